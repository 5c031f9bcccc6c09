/*
 * Builds a character as four facing groups that hold the same slots in the same order, so a slot's
 * frame number means the same in each facing. `addCharacter` finds the table row,
 * `addFacingGroups` makes the groups, and `addSlot` fills them with clips through `addClip`.
 */
#include "sprites/FacingGroups.h"

#include <algorithm>
#include <string>

#include "sprites/GameMovieClip.h"
#include "sprites/GameSprite.h"

namespace {

constexpr double kPictureWidth = 32;
constexpr platform::Point kGroupOffset{-4, -10};  // Centres the picture over the 24-pixel cell, with the head above it.

enum class Facing { Front, Left, Back, Right };

struct FacingClip {
    std::string_view word;
    FrameSeconds seconds;
};

FacingClip clipFacing(Facing facing, const SlotRecipe& slot) {
    if (facing == Facing::Front) return {slot.pictures.front, slot.seconds};
    if (facing == Facing::Back) return {slot.pictures.back, slot.backSeconds.value_or(slot.seconds)};
    // Left and right share the side pictures and durations; a slot without durations of its own
    // for the side uses the common ones.
    return {slot.pictures.side, slot.sideSeconds.value_or(slot.seconds)};
}

void addSlot(GameSprite& group, Facing facing, std::string_view stem, const SlotRecipe& slot) {
    const auto [word, seconds] = clipFacing(facing, slot);
    // The recipe holds only a view of the prefix, so the string needs a name to outlive the call
    // to `addClip`.
    const std::string prefix = std::string(slot.stem.value_or(stem)).append(word).append("SpriteAnim_");
    GameMovieClip& clip =
        addClip(group, {.prefix = prefix, .seconds = seconds, .offset = {0, slot.y}, .loops = slot.loops});
    if (facing == Facing::Right) {
        // Mirrors the picture within its own box: with the pivot at 32 and a scale of -1, x
        // becomes 32 - x, so 0 lands on 32 and 32 on 0.
        clip.pivotX = kPictureWidth;
        clip.scaleX = -1;
    }
}

}  // namespace

void addFacingGroups(GameSprite& sprite, std::string_view stem, std::span<const SlotRecipe> slots) {
    for (const Facing facing : {Facing::Front, Facing::Left, Facing::Back, Facing::Right}) {
        GameSprite& group = addGroup(sprite);
        group.setPosition(kGroupOffset.x, kGroupOffset.y);
        for (const SlotRecipe& slot : slots) addSlot(group, facing, stem, slot);
    }
}

bool addCharacter(GameSprite& sprite, SpriteKind kind, std::span<const CharacterRow> table) {
    const auto row = std::ranges::find(table, kind, &CharacterRow::kind);
    // Returns before any group is added, so the caller may try another table with the same sprite.
    if (row == table.end()) return false;
    addFacingGroups(sprite, row->stem, row->slots);
    return true;
}
