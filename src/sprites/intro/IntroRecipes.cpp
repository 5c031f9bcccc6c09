/*
 * Describes the rays of the intro, a loop of two frames of 0.25 seconds, and assigns the intro
 * atlas to the clip on its way through addRows.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

constexpr ClipRow kIntroPieces[] = {
    {RaysIntroSprite, {.prefix = "introRaysSpriteAnim_", .seconds = {0.25, 0.25}, .loops = true}},
};

}  // namespace

bool buildIntroSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    return addRows(sprite, kind, variant, kIntroPieces, [](ClipRecipe& clip) { clip.atlas = ClipAtlas::Intro; });
}
