#pragma once

#include "game_utils/Numbers.h"
#include "platform/Geometry.h"
#include "platform/display/DisplayObject.h"

/// A view of the size of the screen. Objects are drawn at their position less `xPos()` and `yPos()`.
class ScreenCamera {
public:
    ScreenCamera();

    /// The top-left corner of the view, shake included.
    int xPos() const { return toInt(x + xShake); }
    int yPos() const { return toInt(y + yShake); }

    /// Puts a picture on the whole pixel of the screen that shows a point of the level.
    void place(platform::DisplayObject& picture, double levelX, double levelY) const {
        picture.setPosition(std::floor(levelX - xPos()), std::floor(levelY - yPos()));
    }

    platform::Rect getCameraRect() const;
    /// The view grown by two tiles on every side.
    platform::Rect getCameraOuterRect() const;
    bool isInsideScreen(const platform::Rect& aabb) const;

    /// The top-left corner of the view without shake.
    double x = 0;
    double y = 0;
    double xShake = 0;
    double yShake = 0;
    const double WIDTH;
    const double HEIGHT;
    const double HALF_WIDTH;
    const double HALF_HEIGHT;
};
