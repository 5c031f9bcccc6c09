#pragma once

#include <memory>
#include <vector>

#include "entities/particles/ParticlesManager.h"
#include "levels/backgrounds/elements/BackgroundElement.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"

/// What lies under a level and in front of it: the floor pieces of its map, a glow across the top of the screen and a
/// pool for particles above everything else. It takes no part in play.
class Background {
public:
    explicit Background(Level& owner);
    virtual ~Background() = default;

    /// Builds the pieces of the map; a later piece covers an earlier one, as in the editor.
    void init();
    virtual void update();
    void updateScreenPosition(const ScreenCamera& camera);

private:
    Level& level;
    platform::Container floorLayer;
    platform::Container particleLayer;

public:
    std::vector<std::unique_ptr<BackgroundElement>> elements;
    ParticlesManager particlesManager;
    platform::Quad fireQuad;  ///< The glow. It is fixed to the screen.
};
