#pragma once

#include <memory>

#include "sprites/GameSprite.h"
#include "sprites/SpriteKind.h"

/// A sprite built from the recipe of its kind. It owns its clips, which play on their clocks from the start, shown or
/// not, and leave them when the sprite dies. The particle and bullet pools choose behaviour by `kind()`.
class RecipeSprite : public GameSprite {
public:
    /// `variant` is the tile index, colour or food type of the kinds that have one (see SpriteKind).
    /// Throws std::runtime_error, naming the prefix, if the atlas lacks pictures that the recipe needs.
    explicit RecipeSprite(SpriteKind kind, int variant = 0);

    SpriteKind kind() const { return kind_; }

protected:
    /// For a kind whose recipe needs more than a variant, and which adds its clips itself.
    struct WithoutClips {};
    RecipeSprite(SpriteKind kind, WithoutClips) : kind_(kind) {}

private:
    SpriteKind kind_;
};

std::unique_ptr<RecipeSprite> makeSprite(SpriteKind kind, int variant = 0);

/// The sprite of hero skin 0 to 10. Any other number gives the starting skin.
SpriteKind heroSkinKind(int skin);
