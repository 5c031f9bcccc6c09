#pragma once

#include "levels/decorations/Decoration.h"
#include "platform/display/Quad.h"

/// Two mirrored strings of lamps overhead, with a flickering glow below them.
class LampsDecoration : public Decoration {
public:
    LampsDecoration(Level& owner, platform::Point position);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    /// The light of one top corner of the glow, which changes its pace after every pulse.
    class Flicker {
    public:
        Flicker();
        /// Runs one frame and answers the opacity.
        double advance();

    private:
        double phase;
        double speed;
    };

    std::unique_ptr<GameSprite> secondSprite;
    platform::Quad fireQuad;
    Flicker leftFlicker;
    Flicker rightFlicker;
};
