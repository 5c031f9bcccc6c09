/*
 * Animates a wisp through two independent phases, one for its sideways sway and one for its
 * opacity. A shared counter in Utils gives each new wisp a different starting sway.
 */
#include "levels/decorations/FogDecoration.h"

#include "Utils.h"

namespace {
constexpr double kSwayStagger = 2;  // Keeps neighbouring wisps out of step.
constexpr double kSwaySpeed = 0.05;
constexpr double kSwayDistance = 4;
constexpr double kFadeSpeed = 0.015;
}  // namespace

FogDecoration::FogDecoration(Level& owner, platform::Point position, int picture, DecorationMirror axes)
    : Decoration(owner, position, *Utils::world, SpriteKind::FogDecorationSprite),
      swayPhase(Utils::FogDecorationSinShift),
      fadePhase(platform::chance() * 2 * kPi) {
    Utils::FogDecorationSinShift += kSwayStagger;
    // Records count pictures from 0, clip frames from 1.
    sprite->gfxHandleClip().gotoAndStop(picture + 1);
    mirror(axes);
}

void FogDecoration::update() {
    sway();
    fade();
    sprite->visible = !sprite->visible;
}

void FogDecoration::sway() {
    swayPhase += kSwaySpeed;
    if (swayPhase > 2 * kPi) swayPhase -= 2 * kPi;
    xPos = originalXPos + kSwayDistance * std::sin(swayPhase);
}

void FogDecoration::fade() {
    fadePhase += kFadeSpeed;
    // At 0.015 a frame the visible half lasts about 209 frames, the other half about 105.
    if (std::sin(fadePhase) < 0) fadePhase += kFadeSpeed;  // The invisible half passes twice as fast.
    if (fadePhase > 2 * kPi) fadePhase -= 2 * kPi;
    sprite->setAlpha(std::sin(fadePhase));
}
