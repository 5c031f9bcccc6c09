#pragma once

#include "interfaces/dialogs/balloons/Balloon.h"

/// A speech balloon: it grows up from its bottom edge, under which an arrow points at the speaker.
class CharacterBalloon final : public Balloon {
public:
    CharacterBalloon(int fullWidth, int fullHeight);

    void updateArrow(double amount) override;

private:
    platform::Image arrow_;
};
