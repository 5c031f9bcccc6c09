#pragma once

#include "interfaces/dialogs/CaptionDialog.h"

/// A caption without a frame. It types slowly, ignores taps and moves on by itself.
class NarrationDialog final : public CaptionDialog {
public:
    /// Each paragraph stays for `framesAlive` once it is complete; with 0 or less, until `endRendering`.
    explicit NarrationDialog(Script script, int framesAlive = 60);

    void update() override;
    void processInput() override {}

private:
    const int time_alive;
    int framesShown_ = 0;
};
