/*
 * Turns recipes into clips that play. `addRows` picks the rows of a table for a kind and variant,
 * lets the style adjust a copy of each, and passes it to `addClip`, which finds the pictures,
 * builds the clip and puts it on a juggler. Atlases and jugglers are shared statics of
 * `TextureManager` and `Utils`; `Utils::rootStage` must be set before a real-time clip is added.
 */
#include "sprites/ClipRecipe.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "TextureManager.h"
#include "Utils.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameSprite.h"

namespace {

const platform::TextureAtlas& atlasOf(ClipAtlas atlas) {
    switch (atlas) {
        case ClipAtlas::Hud:
            return TextureManager::hudTextureAtlas;
        case ClipAtlas::Food:
            return TextureManager::foodTextureAtlas;
        case ClipAtlas::Gacha:
            return TextureManager::gachaTextureAtlas;
        case ClipAtlas::GachaShadow:
            return TextureManager::gachaShadowTextureAtlas;
        case ClipAtlas::Intro:
            return TextureManager::introTextureAtlas;
        case ClipAtlas::Main:
            // Leaves the switch for the return below it, which serves the main atlas.
            break;
    }
    return TextureManager::sTextureAtlas;
}

platform::Juggler& jugglerOf(ClipClock clock) {
    if (clock == ClipClock::RealTime) return Utils::rootStage->juggler;
    return clock == ClipClock::Freeze ? Utils::freeze_juggler : Utils::juggler;
}

std::span<const platform::Texture> picturesOf(const ClipRecipe& recipe) {
    const auto pictures = atlasOf(recipe.atlas).getTextures(recipe.prefix);
    // A recipe without durations still needs one picture. Three durations need three, and pictures
    // beyond them are welcome; fewer would leave `setFrameSeconds` naming a frame that the clip
    // does not have.
    const int needed = std::max(recipe.seconds.count(), 1);
    if (std::ssize(pictures) < needed) {
        throw std::runtime_error("the atlas has " + std::to_string(pictures.size()) + " pictures that begin with \"" +
                                 std::string(recipe.prefix) + "\", and the clip needs " + std::to_string(needed));
    }
    return pictures;
}

}  // namespace

double RandomSeconds::draw() const {
    // With `least` 2 and `spread` 3, a chance of 0.5 gives 3.5 seconds.
    return least + spread * platform::chance();
}

GameMovieClip& addClip(GameSprite& parent, const ClipRecipe& recipe) {
    GameMovieClip& clip = parent.addFrame(std::make_unique<GameMovieClip>(picturesOf(recipe), recipe.fps));
    setFrameSeconds(clip, recipe.seconds);
    clip.touchable = false;
    clip.setPosition(recipe.offset.x, recipe.offset.y);
    clip.setPivot(recipe.pivot.x, recipe.pivot.y);
    clip.loop = recipe.loops;
    jugglerOf(recipe.clock).add(clip);
    return clip;
}

GameSprite& addGroup(GameSprite& parent) {
    GameSprite& group = parent.addFrame(std::make_unique<GameSprite>());
    group.touchable = false;
    return group;
}

void setFrameSeconds(GameMovieClip& clip, const FrameSeconds& seconds) {
    // The clip must have at least `seconds.count()` frames. `picturesOf` sees to that for
    // `addClip`; other callers must do so themselves.
    for (int i = 0; i < seconds.count(); ++i) clip.setFrameDuration(i, seconds[i]);
}

bool hasRows(std::span<const ClipRow> table, SpriteKind kind) {
    // Looks at the kind alone, so a row for a single variant is enough.
    return std::ranges::find(table, kind, &ClipRow::kind) != table.end();
}

bool addRows(GameSprite& parent, SpriteKind kind, int variant, std::span<const ClipRow> table, TableStyle style) {
    const auto addVariant = [&](int wanted) {
        bool found = false;
        for (const ClipRow& row : table) {
            if (row.kind != kind || row.variant != wanted) continue;
            // A copy, since the table is constant and shared: what the style changes must last for
            // this one clip only.
            ClipRecipe recipe = row.clip;
            if (style) style(recipe);
            addClip(parent, recipe);
            found = true;
        }
        return found;
    };
    // The second search runs only if the first adds nothing, so the two sets never mix. If a kind
    // has rows for variant 2 and for `kOtherVariants`, variant 2 gets just its own and variant 5
    // gets the others. False means that the parent was left unchanged.
    return addVariant(variant) || addVariant(ClipRow::kOtherVariants);
}
