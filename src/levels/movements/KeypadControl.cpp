/*
 * Draws the arrow keys and the fire button near the bottom of the screen, and turns a finger on
 * the arrows into an angle. Both parts sit in one container scaled by GFX_SCALE, so their
 * positions are unscaled while touches come in stage pixels. Each update first advances the blink
 * that highlight started, then looks at the touches.
 */
#include "levels/movements/KeypadControl.h"

#include <array>
#include <cmath>

#include "TextureManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "sprites/RecipeSprite.h"

namespace {

struct ArrowKey {
    SpriteKind kind;
    platform::Point position;
    double scaleX = 1;
};

// The right arrow is the left one's sprite, mirrored by a scale of -1.
constexpr auto kArrowKeys = std::to_array<ArrowKey>({
    {SpriteKind::SideKeyButtonSprite, {-27, -1}},
    {SpriteKind::SideKeyButtonSprite, {27, -1}, -1},
    {SpriteKind::TopKeyButtonSprite, {0, -29}},
    {SpriteKind::BottomKeyButtonSprite, {0, 25}},
});

constexpr double kArrowsX = 54;
constexpr double kHeightAboveBottom = 52;
constexpr double kNotchedScreenLift = 7;
constexpr double kFireButtonAcross = 0.8;
constexpr double kFireButtonRadius = 32;
constexpr double kArrowsShareOfScreen = 0.6;  // The rest belongs to the thumb on the fire button.
constexpr double kDeadZone = 8;               // Stage pixels.
constexpr double kRestingAlpha = 0.25;
constexpr double kLitAlpha = 0.75;
constexpr int kBlinkFrames = 10;
// Has to be even, so that the last change leaves the part at its resting alpha.
constexpr int kBlinkChanges = 16;

}  // namespace

KeypadControl::KeypadControl(Level& level)
    : level_(level),
      fireButton_(TextureManager::hudTextureAtlas.getTexture("fireKeyButtonSpriteAnim_a"),
                  TextureManager::hudTextureAtlas.getTexture("fireKeyButtonSpriteAnim_b")) {
    for (const ArrowKey& key : kArrowKeys) {
        RecipeSprite& sprite = arrowKeys.adoptChild(makeSprite(key.kind));
        sprite.setPosition(key.position.x, key.position.y);
        sprite.scaleX = key.scaleX;
        sprite.gfxHandleClip().gotoAndStop(1);
    }
    const double y = Utils::HEIGHT - kHeightAboveBottom - (Utils::IS_IPHONE_X ? kNotchedScreenLift : 0);
    arrowKeys.setPosition(kArrowsX, y);
    arrowKeys.setAlpha(kRestingAlpha);

    fireButton_.setPivot(kFireButtonRadius, kFireButtonRadius);
    fireButton_.setPosition(toInt(Utils::WIDTH * kFireButtonAcross), y);
    fireButton_.setAlpha(kRestingAlpha);

    container_.setScale(Utils::GFX_SCALE);
    container_.addChild(arrowKeys);
    container_.addChild(fireButton_);
    Utils::rootMovie->addChild(container_);
}

void KeypadControl::highlight(Part part) {
    // A part interrupted in mid-blink would otherwise stay lit.
    if (highlighted_ != nullptr) highlighted_->setAlpha(kRestingAlpha);
    highlighted_ = part == Part::kArrows ? &arrowKeys : &fireButton_;
    highlightFrames_ = 0;
}

std::optional<double> KeypadControl::update(std::span<const platform::Point> touches) {
    blink();
    for (const platform::Point touch : touches) {
        // At a scale of 2 the arrows' centre is at x 108, so a finger at 128 on the same height
        // pulls 20 to the right and gives the angle 0.
        const platform::Point pull{touch.x - arrowKeys.x * Utils::GFX_SCALE, touch.y - arrowKeys.y * Utils::GFX_SCALE};
        if (touch.x < Utils::SCREEN_WIDTH * kArrowsShareOfScreen && pull.length() > kDeadZone) {
            return std::atan2(pull.y, pull.x);
        }
    }
    // Reached when no finger qualifies; otherwise the first one in the span that does has decided
    // the angle.
    level_.hero->endInput();
    return std::nullopt;
}

void KeypadControl::blink() {
    if (highlighted_ == nullptr) return;
    // Frames 10 to 19 are lit, 20 to 29 are not, and so on; frame 160 brings change 16 and ends
    // the blink after eight flashes.
    const int changes = ++highlightFrames_ / kBlinkFrames;
    highlighted_->setAlpha(changes % 2 == 1 ? kLitAlpha : kRestingAlpha);
    if (changes == kBlinkChanges) highlighted_ = nullptr;
}
