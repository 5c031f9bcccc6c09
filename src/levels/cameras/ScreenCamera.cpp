/*
 * Sizes the view as the screen in level pixels and tells which rectangles it shows. The rectangles
 * start from `xPos()` and `yPos()`, so they follow the shake.
 */
#include "levels/cameras/ScreenCamera.h"

#include "Utils.h"

// The halves read WIDTH and HEIGHT, so those must stay declared before them.
ScreenCamera::ScreenCamera()
    : WIDTH(toInt(Utils::SCREEN_WIDTH * Utils::GFX_INV_SCALE)),
      HEIGHT(toInt(Utils::SCREEN_HEIGHT * Utils::GFX_INV_SCALE)),
      HALF_WIDTH(toInt(WIDTH / 2)),
      HALF_HEIGHT(toInt(HEIGHT / 2)) {}

platform::Rect ScreenCamera::getCameraRect() const {
    return {static_cast<double>(xPos()), static_cast<double>(yPos()), WIDTH, HEIGHT};
}

platform::Rect ScreenCamera::getCameraOuterRect() const {
    constexpr double kMargin = 2 * Utils::TILE_WIDTH;
    return {xPos() - kMargin, yPos() - kMargin, WIDTH + 2 * kMargin, HEIGHT + 2 * kMargin};
}

bool ScreenCamera::isInsideScreen(const platform::Rect& aabb) const {
    return getCameraRect().intersects(aabb);
}
