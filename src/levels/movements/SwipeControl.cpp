/*
 * Turns a finger's drag into hero movement. Touches that begin or move just store the finger in
 * unscaled pixels; update measures the drag from the origin, steers the hero with it, and then
 * lets the origin drift after the finger for the next frame.
 */
#include "levels/movements/SwipeControl.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"

namespace {

constexpr double kDeadZone = 0.5;
constexpr double VIRTUAL_PAD_SIZE = 8;  // The drag that counts as a full stick.
constexpr double kLeastPower = 0.5;
constexpr double kFullPowerFrom = 0.8;
constexpr double kDriftPerFrame = 0.1;
// The origin follows sooner across the hero's facing than along it, which straightens a slanted drag.
constexpr double kDriftAlongFrom = 8;
constexpr double kDriftAcrossFrom = 4;

}  // namespace

void SwipeControl::touchBegan(platform::Point position) {
    touchMoved(position);
    // Another finger put down during a drag counts as a move and keeps the origin.
    if (fingerDown_) return;
    fingerDown_ = true;
    origin_ = target_ = finger_;
}

void SwipeControl::touchMoved(platform::Point position) {
    finger_ = {position.x * Utils::GFX_INV_SCALE, position.y * Utils::GFX_INV_SCALE};
}

void SwipeControl::touchEnded() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    level_.hero->endInput();
}

void SwipeControl::update() {
    if (fingerDown_) target_ = finger_;
    const platform::Point drag{target_.x - origin_.x, target_.y - origin_.y};
    const double distance = drag.length();
    if (fingerDown_ && distance > kDeadZone) steerHero(drag, distance);
    DIRECTION_ANGLE = std::abs(kPi - std::atan2(drag.y, drag.x));
    driftOrigin(drag, distance);
}

void SwipeControl::steerHero(platform::Point drag, double distance) {
    // A drag of 2 is raised to half power, 5 gives 0.625, and from 6.4 on the power is full. The
    // caller's dead zone keeps distance above zero for the division below.
    const double power = distance / VIRTUAL_PAD_SIZE;
    POWER = power >= kFullPowerFrom ? 1 : std::max(power, kLeastPower);
    level_.hero->moveInput(drag.x / distance * POWER, drag.y / distance * POWER);
}

void SwipeControl::driftOrigin(platform::Point drag, double distance) {
    const bool sideways = Entity::isHorDirection(level_.hero->DIRECTION);
    // Facing sideways, a drag of (6, 3) is about 6.7 long: too short to move the origin in x, but
    // y drifts by 0.3.
    if (distance > (sideways ? kDriftAlongFrom : kDriftAcrossFrom)) origin_.x += kDriftPerFrame * drag.x;
    if (distance > (sideways ? kDriftAcrossFrom : kDriftAlongFrom)) origin_.y += kDriftPerFrame * drag.y;
}
