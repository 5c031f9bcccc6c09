#pragma once

#include <memory>

#include "platform/Geometry.h"
#include "sprites/GameSprite.h"
#include "sprites/SpriteKind.h"

class Level;
class ScreenCamera;

/// Which ways an ornament is reflected about its position.
struct DecorationMirror {
    bool x = false;
    bool y = false;
};

/// An ornament: a picture placed by the map that marks no tile, blocks nothing and is touched by nothing.
class Decoration {
public:
    Decoration(const Decoration&) = delete;
    Decoration& operator=(const Decoration&) = delete;
    virtual ~Decoration() = default;

    virtual void update() {}
    virtual void updateScreenPosition(const ScreenCamera& camera);

    /// Moves the picture behind the rest of its layer.
    void setOnBack();
    bool isInsideScreen() const;
    bool isOutsideScreen() const { return !isInsideScreen(); }

    double xPos;
    double yPos;  ///< On the world layer, this decides what the ornament stands in front of.
    const double originalXPos;
    const double originalYPos;
    double WIDTH = 0;
    double HEIGHT = 0;
    bool dead = false;  ///< The roster removes it in the same pass.
    const std::unique_ptr<GameSprite> sprite;

protected:
    /// Puts the picture in front of what the layer holds so far.
    Decoration(Level& owner, platform::Point position, platform::Container& layer, SpriteKind picture, int variant = 0);

    void mirror(DecorationMirror axes);

private:
    Level& level;
};
