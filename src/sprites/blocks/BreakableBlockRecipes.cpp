/*
 * Builds the blocks that can be broken, giving them an idle clip and then a breaking clip. Most
 * names come from a table with one or two colours for a kind, while food works out its idle name
 * from the variant. Both ways end in addBreakable, which sets the timing and the order of the
 * children.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

constexpr RandomSeconds kFirstBlinkWait{.least = 1, .spread = 2};  // Keeps neighbours from blinking in step.
constexpr double kQuickFrame = 0.075;

struct Breakable {
    std::string_view idle;
    std::string_view breaking;
    // Both clips use this height, so the block does not jump when it breaks; the two glass blocks
    // pass -10 instead.
    double y = -8;
};

// A row that gives one colour copies it into the second, so such a kind looks the same for any
// variant.
struct BreakableRow {
    SpriteKind kind;
    Breakable firstColor;
    Breakable secondColor = firstColor;  // For every variant but 0.
};

constexpr BreakableRow kBreakables[] = {
    {SkullBlockSprite, {"skullBlockStandAnim_", "skullBlockBreakAnim_"}},
    {SkullWhiteBlockSprite, {"skullWhiteBlockStandAnim_", "skullWhiteBlockBreakAnim_"}},
    {GrassGreenBlockSprite,
     {"grassBlockStandAnim_", "grassBlockBreakAnim_"},
     {"grass2BlockStandAnim_", "grass2BlockBreakAnim_"}},
    {SnowballPinkBlockSprite, {"snowballPinkBlockStandAnim_", "snowballBlockBreakAnim_a"}},
    {SnowballBlockSprite, {"snowballBlockStandAnim_", "snowballBlockBreakAnim_a"}},
    {GlassABlockSprite, {"glassBlockStandAnim_", "glassBlockBreakAnim_", -10}},
    {GlassBBlockSprite, {"glassBlockBStandAnim_", "glassBlockBBreakAnim_", -10}},
    {FlowerBlockSprite,
     {"flowerBlockStandAnim_", "flowerBlockBreakAnim_"},
     {"flower2BlockStandAnim_", "flower2BlockBreakAnim_"}},
    {VasePurpleBlockSprite, {"vasePurpleBlockStandAnim_", "vasePurpleBlockBreakAnim_"}},
    {VaseYellowBlockSprite, {"vaseBlockStandAnim_", "vaseBlockBreakAnim_"}},
};

void addBreakable(GameSprite& sprite, const Breakable& block) {
    // The wait is drawn once for each sprite and becomes the length of frame 1; the blink itself
    // takes 2 x 0.075 = 0.15 seconds.
    const FrameSeconds waitThenBlink{kFirstBlinkWait.draw(), kQuickFrame, kQuickFrame};
    // The idle clip must be added first, because owners count it as child 1 and the breaking clip
    // as child 2.
    addClip(sprite, {.prefix = block.idle, .seconds = waitThenBlink, .offset = {0, block.y}});
    addClip(sprite, {.prefix = block.breaking, .seconds = {kQuickFrame}, .offset = {0, block.y}});
}

// Food has no break picture of its own and borrows the yellow vase's.
void addFood(GameSprite& sprite, int foodType) {
    // Types 0 and 1 both give "food1BlockStandAnim_", and 27 gives "food27BlockStandAnim_".
    // Breakable only views this string, so it must live until addBreakable returns.
    const std::string idle = "food" + std::to_string(foodType == 0 ? 1 : foodType) + "BlockStandAnim_";
    addBreakable(sprite, {idle, "vaseBlockBreakAnim_"});
}

}  // namespace

bool buildBreakableBlockSprite(GameSprite& sprite, SpriteKind kind, int variant) {
    // Food has no row in kBreakables, so it has to be caught before the search, which would
    // otherwise return false for it.
    if (kind == FoodBlockSprite) {
        addFood(sprite, variant);
        return true;
    }
    const auto* row = std::ranges::find(kBreakables, kind, &BreakableRow::kind);
    if (row == std::end(kBreakables)) return false;
    addBreakable(sprite, variant == 0 ? row->firstColor : row->secondColor);
    return true;
}
