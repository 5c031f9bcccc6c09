/*
 * Places and fades the arrow. The reach and the stick's power scale its distance from the hero,
 * and the drag angle sets both its side and its rotation.
 */
#include "entities/DirectionArrow.h"

#include <algorithm>
#include <cmath>

#include "TextureManager.h"
#include "game_utils/Numbers.h"
#include "levels/movements/SwipeControl.h"

namespace {

constexpr int kFramesPerFadeStep = 2;
constexpr double kFadeStep = 0.25;
constexpr double kFullDistance = 24;
constexpr double kLift = 6;  // The hero's picture stands above the middle of its cell.
constexpr double kShortestReach = 0.125;

}  // namespace

DirectionArrow::DirectionArrow() : Image(TextureManager::sTextureAtlas.getTexture("directionArrow")) {
    touchable = false;
    pivotX = toInt(width() / 2);
    pivotY = toInt(height() / 2);
}

void DirectionArrow::fade(bool in) {
    if (++framesSinceFade_ >= kFramesPerFadeStep) {
        framesSinceFade_ = 0;
        // Four steps lead from 0 to 1, so a full fade takes eight frames.
        setAlpha(alpha() + (in ? kFadeStep : -kFadeStep));
    }
    visible = alpha() > 0;
}

void DirectionArrow::follow(platform::Point heroMiddle, const SwipeControl& stick) {
    const double distance = kFullDistance * stick.POWER * reach_;
    // At angle 0 the arrow stands left of the hero, at pi / 2 below him.
    rotation = 3 * kPi / 2 - stick.DIRECTION_ANGLE;
    x = toInt(std::floor(heroMiddle.x) + std::sin(stick.DIRECTION_ANGLE - kPi / 2) * distance);
    y = toInt(std::floor(heroMiddle.y) + std::cos(stick.DIRECTION_ANGLE - kPi / 2) * distance - kLift);
}

void DirectionArrow::setReach(double factor) {
    // At power 1 the arrow stays at least 24 * 0.125 = 3 pixels away.
    reach_ = std::clamp(factor, kShortestReach, 1.0);
}
