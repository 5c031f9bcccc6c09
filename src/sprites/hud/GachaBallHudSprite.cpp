/*
 * Assembles the clip of a gachapon ball from a colour, a shadow flag and a size flag. The
 * constructor takes all three; buildGachaBallSprite gets a kind and a variant, so it reads the
 * variant as the colour and makes a small ball without the shadow pictures. Both go through
 * addBall, which keeps their clips alike.
 */
#include "sprites/hud/GachaBallHudSprite.h"

#include <string>

#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

constexpr platform::Point kOffset{-120, -120};
constexpr platform::Point kBigOffset{-120, -152};

std::string colorWord(int colorIndex) {
    switch (colorIndex) {
        case 0:
            return "Red";
        case 1:
            return "Yellow";
        case 2:
            return "Green";
        default:
            return "Blue";
    }
}

void addBall(GameSprite& sprite, int colorIndex, bool isShadow, bool isBig) {
    // Colour 2 gives gatchaGreenBallAnim_, or gatchaGreenShadowBallAnim_ for the shadow.
    const std::string prefix = "gatcha" + colorWord(colorIndex) + (isShadow ? "ShadowBallAnim_" : "BallAnim_");
    addClip(sprite, {.prefix = prefix,
                     .offset = isBig ? kBigOffset : kOffset,
                     .fps = 24,
                     .clock = ClipClock::Freeze,
                     .atlas = isShadow ? ClipAtlas::GachaShadow : ClipAtlas::Gacha});
}

}  // namespace

GachaBallHudSprite::GachaBallHudSprite(int colorIndex, bool isShadow, bool isBig)
    : RecipeSprite(SpriteKind::GachaBallHudSprite, WithoutClips{}), COLOR_INDEX(colorIndex) {
    // The base was told WithoutClips, so the clip has to be added here.
    addBall(*this, colorIndex, isShadow, isBig);
}

bool buildGachaBallSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    if (kind != SpriteKind::GachaBallHudSprite) return false;
    addBall(sprite, variant, /*isShadow=*/false, /*isBig=*/false);
    return true;
}
