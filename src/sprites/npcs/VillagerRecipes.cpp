/*
 * Describes the villagers as a name stem plus a list of slots, each of which covers the three
 * facings. Six villagers share the one looping stand, so a change to it reaches them all; the shop
 * lady and the chicken have stands of their own.
 */
#include "sprites/FacingGroups.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

constexpr SlotRecipe kStand{.pictures = inEveryFacing("StandFront"), .seconds = {0.5, 0.5}, .loops = true};

// The shop lady and the chicken idle once, and their owners play the clip again after a new wait on its first frame.
constexpr SlotRecipe kShopStand{.pictures = inEveryFacing("StandFront"), .seconds = {1, 0.075, 0.075, 0.075}};
constexpr SlotRecipe kShopBow{.pictures = inEveryFacing("BowFront"), .seconds = {0.1, 0.5}};
constexpr SlotRecipe kShopWorried{.pictures = inEveryFacing("WorriedFront"), .seconds = {0.1}};
// Unlike the shop lady, the chicken has pictures for each facing. The first frame holds for 1
// second, and the whole pass takes 1.3.
constexpr SlotRecipe kChickenStand{.pictures = {"StandFront", "StandSide", "StandBack"}, .seconds = {1, 0.1, 0.1, 0.1}};
constexpr SlotRecipe kChickenWalk{
    .pictures = {"WalkFront", "WalkSide", "WalkBack"}, .seconds = {0.15, 0.15}, .loops = true};

// Front and back borrow the standing pictures for two frames of 0.5 seconds, while the side view
// walks in four of 0.25, so a cycle takes one second in each facing.
constexpr SlotRecipe kOldManWalk{.pictures = {"StandFront", "WalkSide", "StandFront"},
                                 .seconds = {0.5, 0.5},
                                 .loops = true,
                                 .sideSeconds = framesOf(4, 0.25)};
constexpr SlotRecipe kOldManJump{.pictures = inEveryFacing("JumpSide"), .loops = true};

// The stand comes first in each row, with the further poses after it.
constexpr CharacterRow kVillagers[] = {
    {GraveyardNPCSprite, "graveyardKeeperNPC", {kStand}},
    {WoodCutterNPCSprite, "woodCutterNPC", {kStand}},
    {FishermanNPCSprite, "fishermanNPC", {kStand}},
    {MasterNPCSprite, "masterNPC", {kStand}},
    {OldWomanNPCSprite, "oldWomanNPC", {kStand}},
    {ShopLadyNPCSprite, "shopNPC", {kShopStand, kShopBow, kShopWorried}},
    {OldManNPCSprite, "oldManNPC", {kStand, kOldManWalk, kOldManJump}},
    {ChickenNPCSprite, "chickenNPC", {kChickenStand, kChickenWalk}},
};

}  // namespace

bool buildVillagerSprite(GameSprite& sprite, SpriteKind kind, int /*variant*/) {
    return addCharacter(sprite, kind, kVillagers);
}
