#pragma once

#include "levels/decorations/Decoration.h"

/// A firefly that drifts around its home, overshooting one nearby target after another.
class FireflyDecoration : public Decoration {
public:
    /// `picture` is 1 or 2.
    FireflyDecoration(Level& owner, platform::Point home, int picture);

    void update() override;

    platform::Point target;

private:
    void pickTarget();
    void steer();

    platform::Point velocity;
    int retargetCounter = 0;
};
