/*
 * Describes the clips of the head-up display as table rows and lets addRows pick those of the
 * requested kind. The atlas is the same for the whole table, so it is filled in on the way through
 * rather than repeated in each row.
 */
#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

// A kind may have several rows: the heart has full, half and empty, in that order. The swipe hint
// rests for 0.5 seconds on its third and sixth frames, which makes a loop of 1.4 seconds; the tap
// hint loops in 0.6.
constexpr ClipRow kHudPieces[] = {
    // The first prefix also collects the record digits, which sort after the ten plain ones.
    {HudDigitSprite, {.prefix = "hud_digits_"}},
    {HudDigitSprite, {.prefix = "hud_digits_record_"}},
    {TutorialHudSprite,
     {.prefix = "tutorialSwipeSpriteAnim_",
      .seconds = {0.1, 0.1, 0.5, 0.1, 0.1, 0.5},
      .offset = {-24, -36},
      .loops = true}},
    {TutorialHudSprite,
     {.prefix = "tutorialTapSpriteAnim_", .seconds = {0.5, 0.1}, .offset = {-24, -36}, .loops = true}},
    {SideKeyButtonSprite, {.prefix = "sideKeyButtonSpriteAnim_", .offset = {-20, -20}}},
    {TopKeyButtonSprite, {.prefix = "topKeyButtonSpriteAnim_", .offset = {-20, -20}}},
    {BottomKeyButtonSprite, {.prefix = "bottomKeyButtonSpriteAnim_", .offset = {-20, -20}}},
    {FireKeyButtonSprite, {.prefix = "fireKeyButtonSpriteAnim_", .offset = {-20, -20}}},
    {HeartHudSprite, {.prefix = "hudHeartSpriteFullAnim_", .clock = ClipClock::RealTime}},
    {HeartHudSprite, {.prefix = "hudHeartSpriteHalfAnim_", .clock = ClipClock::RealTime}},
    {HeartHudSprite, {.prefix = "hudHeartSpriteEmptyAnim_", .clock = ClipClock::RealTime}},
    {BossLifeHudSprite, {.prefix = "hudBossLifeSpriteAnim_", .clock = ClipClock::Freeze}},
};

}  // namespace

bool buildHudSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // This writes over whatever atlas the row holds, so naming another one in the table would have
    // no effect.
    return addRows(sprite, kind, variant, kHudPieces, [](ClipRecipe& clip) { clip.atlas = ClipAtlas::Hud; });
}
