/*
 * Draws a tree's crown as a separate picture on the top world layer and moves it with the block's
 * sprite. `shake` starts a sideways wobble that dies away, some kinds also bob by one pixel, and
 * `updateScreenPosition` adds both offsets. `updateFreeze` calls `updateShake` alone, so the bob
 * halts there while the wobble goes on.
 */
#include "levels/blocks/TreeBlock.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "game_utils/Numbers.h"
#include "platform/display/Image.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameSprite.h"

namespace {

constexpr double kWobblePower = 3;  // Plus up to one pixel.
constexpr double kWobbleDecay = 0.96;
constexpr double kWobbleSpeed = 0.5;
constexpr double kWeakestWobble = 1;
constexpr int kBobPeriod = 120;

}  // namespace

struct TreeBlock::Crown {
    BlockType tree;
    std::string_view picture;
    int x;
    int y;
    bool bobs;
};

// Kind and number must both match a row, so a new kind of tree needs its own entry here.
const TreeBlock::Crown& TreeBlock::crownOf(BlockType tree) {
    static constexpr Crown kCrowns[] = {
        {{BlockKind::TreeBlock, 0}, "tree_test_top", -27, -48, true},
        {{BlockKind::UmbrellaBlock, 0}, "umbrella_top", -27, -48, true},
        {{BlockKind::UmbrellaBlock, 1}, "umbrella_top_2", -27, -48, true},
        {{BlockKind::TreeBambooBlock, 0}, "tree_bamboo_top", -10, -44, false},
        {{BlockKind::TreePineBlock, 0}, "snow_tree_top", -16, -57, false},
        {{BlockKind::TreePineBlock, 1}, "snow_tree_top", -16, -68, false},
    };
    return *std::ranges::find(kCrowns, tree, &Crown::tree);
}

TreeBlock::TreeBlock(Level& owner, const BlockPlacement& placement)
    : Block(owner, placement), crown(crownOf(type)), treeTop(makeImage(crown.picture, *Utils::topWorld)) {}

TreeBlock::~TreeBlock() = default;

void TreeBlock::update() {
    Block::update();
    updateShake();
    if (crown.bobs) updateBob();
}

void TreeBlock::shake() {
    IS_SHAKING = true;
    shake_power = kWobblePower + platform::chance();
    shake_sin = platform::chance() * 2 * kPi;
}

void TreeBlock::updateShake() {
    if (!IS_SHAKING) return;
    // A power of 3 falls below 1 on the 27th update, which ends the wobble and sets the offset to
    // 0, so the crown comes to rest exactly in place.
    shake_power *= kWobbleDecay;
    shake_sin += kWobbleSpeed;
    IS_SHAKING = shake_power > kWeakestWobble;
    shake_offset = IS_SHAKING ? std::sin(shake_sin) * shake_power : 0;
}

void TreeBlock::updateBob() {
    ++counter_1;
    // Counts 1 to 59 leave the crown up and 60 to 120 lower it by a pixel; then the count
    // restarts.
    tree_y_offset = counter_1 >= kBobPeriod / 2 ? 1 : 0;
    if (counter_1 >= kBobPeriod) counter_1 = 0;
}

void TreeBlock::updateScreenPosition(const ScreenCamera& camera) {
    Block::updateScreenPosition(camera);
    treeTop->x = sprite->x + crown.x + toInt(shake_offset);
    treeTop->y = sprite->y + crown.y + tree_y_offset;
}
