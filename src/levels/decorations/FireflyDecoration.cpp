/*
 * Moves a firefly by pulling its velocity towards a random point near its home. update() picks the
 * target first, then steers, then adds the velocity to the position.
 */
#include "levels/decorations/FireflyDecoration.h"

#include "Utils.h"

namespace {
constexpr int kRetargetWait = 10;
constexpr double kTargetRadius = 4;
constexpr double kPull = 0.01;
constexpr double kDamping = 0.995;
}  // namespace

FireflyDecoration::FireflyDecoration(Level& owner, platform::Point home, int picture)
    : Decoration(owner, home, *Utils::world, SpriteKind::FireflyDecorationSprite), target(home) {
    sprite->gfxHandleClip().gotoAndStop(picture);
}

void FireflyDecoration::update() {
    // The counter is tested before it is decremented, so a wait of 10 gives a new target every
    // 11th update.
    if (retargetCounter-- <= 0) pickTarget();
    steer();
    xPos += velocity.x;
    yPos += velocity.y;
}

void FireflyDecoration::pickTarget() {
    retargetCounter = kRetargetWait;
    const double angle = platform::chance() * 2 * kPi;
    target = {originalXPos + kTargetRadius * std::sin(angle), originalYPos + kTargetRadius * std::cos(angle)};
}

void FireflyDecoration::steer() {
    const platform::Point way{target.x - xPos, target.y - yPos};
    const double distance = way.length();
    if (distance == 0) return;  // Right on the target there is no direction to steer in.
    // Damping bounds the speed: under a steady pull it approaches 0.01 * 0.995 / 0.005, or 1.99
    // pixels a frame.
    velocity.x = (velocity.x + way.x / distance * kPull) * kDamping;
    velocity.y = (velocity.y + way.y / distance * kPull) * kDamping;
}
