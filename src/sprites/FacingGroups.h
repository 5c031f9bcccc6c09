#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "sprites/ClipRecipe.h"

/// The words that name a slot's pictures in each facing. Side pictures are drawn facing left.
struct FacingWords {
    std::string_view front;
    std::string_view side;
    std::string_view back;
};

constexpr FacingWords inEveryFacing(std::string_view word) {
    return {word, word, word};
}

/// One animation slot of a character. A clip's prefix is the stem, the facing's word and "SpriteAnim_", as in
/// "oniEnemy" + "StandFront" + "SpriteAnim_".
struct SlotRecipe {
    FacingWords pictures{};
    FrameSeconds seconds{};
    bool loops = false;
    double y = 0;

    // Departures from the character's stem and from `seconds`.
    std::optional<std::string_view> stem{};
    std::optional<FrameSeconds> sideSeconds{};
    std::optional<FrameSeconds> backSeconds{};
};

/// Gives `sprite` its four facing groups, in the order of the direction codes, each with one clip for every slot.
/// The right-facing group mirrors whatever it shows, front pictures included.
void addFacingGroups(GameSprite& sprite, std::string_view stem, std::span<const SlotRecipe> slots);

struct CharacterRow {
    SpriteKind kind;
    std::string_view stem;
    std::initializer_list<SlotRecipe> slots;
};

/// Adds the facing groups that `table` gives `kind`. Returns whether the table knows the kind.
bool addCharacter(GameSprite& sprite, SpriteKind kind, std::span<const CharacterRow> table);
