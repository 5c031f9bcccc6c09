/*
 * Draws two strings of lamps and a glow whose top corners flicker independently. update() changes
 * only the opacity of the glow, and updateScreenPosition() lines up the second string and the glow
 * with the first string's sprite.
 */
#include "levels/decorations/LampsDecoration.h"

#include "Utils.h"
#include "sprites/RecipeSprite.h"

using platform::Quad;

namespace {
constexpr double kSpan = 66;
constexpr double kGlowSize = 48;
constexpr platform::Point kGlowOffset{9, 4};
constexpr platform::Color kGlowColor = 0xF2DD60;
constexpr double kGlowStartAlpha = 0.25;
constexpr double kGlowMeanAlpha = 0.4;
constexpr double kGlowSwing = 0.2;
constexpr double kSlowestFlicker = 0.025;  // Radians a frame.
}  // namespace

LampsDecoration::LampsDecoration(Level& owner, platform::Point position)
    : Decoration(owner, position, *Utils::topWorld, SpriteKind::LampsDecorationSprite),
      secondSprite(makeSprite(SpriteKind::LampsDecorationSprite)),
      fireQuad(kGlowSize, kGlowSize, kGlowColor) {
    fireQuad.fadeDownward(kGlowStartAlpha);
    secondSprite->scaleX = -1;
    // The top layer is not sorted, and both strings have to cover the glow.
    Utils::topWorld->addChild(fireQuad);
    // The base constructor has already added this sprite, below the glow. Adding it again brings
    // it to the front.
    Utils::topWorld->addChild(*sprite);
    Utils::topWorld->addChild(*secondSprite);
}

void LampsDecoration::update() {
    fireQuad.setCornerAlpha(Quad::TopLeft, leftFlicker.advance());
    fireQuad.setCornerAlpha(Quad::TopRight, rightFlicker.advance());
}

void LampsDecoration::updateScreenPosition(const ScreenCamera& camera) {
    // This has to run first, since the other two positions are derived from the sprite's new one.
    Decoration::updateScreenPosition(camera);
    secondSprite->setPosition(sprite->x + kSpan, sprite->y);
    fireQuad.setPosition(sprite->x + kGlowOffset.x, sprite->y + kGlowOffset.y);
}

LampsDecoration::Flicker::Flicker()
    : phase(platform::chance() * 2 * kPi), speed(kSlowestFlicker + platform::chance() * 0.025) {}

double LampsDecoration::Flicker::advance() {
    phase += speed;
    if (phase > 2 * kPi) {
        phase -= 2 * kPi;
        // A new pace is drawn only as the phase wraps, where the sine is near 0, so the opacity
        // does not jump.
        speed = kSlowestFlicker + platform::chance() * 0.04;
    }
    // The opacity swings between 0.2 and 0.6.
    return kGlowMeanAlpha + kGlowSwing * std::sin(phase);
}
