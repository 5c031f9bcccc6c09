#pragma once

#include "interfaces/dialogs/Dialog.h"

/// A framed text, centred on its anchor.
class CaptionDialog : public Dialog {
public:
    explicit CaptionDialog(Script script);

protected:
    CaptionDialog(Script script, const DialogStyle& style);
};
