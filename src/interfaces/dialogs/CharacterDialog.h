#pragma once

#include "interfaces/dialogs/Dialog.h"

/// A speech balloon that stands on its anchor. Near a side of the screen the box steps aside, and the arrow stays.
class CharacterDialog final : public Dialog {
public:
    explicit CharacterDialog(Script script);

    /// How far the box stands to the side of the anchor.
    int BALLOON_OFFSET = 0;

private:
    void placeAt(int screenX, int screenY) override;
    void keepClearOfEdges(int screenX);
    int offsetIntoMargins(int screenX) const;
};
