/*
 * Describes the spinning worlds, one clip each. The spinner function fills in what the four share,
 * so a row needs just a kind and a picture prefix, and addRows picks the row by kind.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// Being constexpr, it can fill the constexpr table below; a value changed here reaches all four
// worlds.
constexpr ClipRecipe spinner(std::string_view prefix) {
    return {.prefix = prefix,
            .offset = {-80, -80},
            .loops = true,
            .fps = 20,
            .clock = ClipClock::Freeze,
            .atlas = ClipAtlas::Food};
}

constexpr ClipRow kSpinners[] = {
    {World1HudSprite, spinner("world1SpinSpriteAnim_")},
    {World2HudSprite, spinner("world2SpinSpriteAnim_")},
    {World3HudSprite, spinner("world3SpinSpriteAnim_")},
    {World4HudSprite, spinner("world4SpinSpriteAnim_")},
};

}  // namespace

bool buildWorldSpinnerSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    return addRows(sprite, kind, variant, kSpinners);
}
