/*
 * Builds a sprite by offering its kind to one family after another until a builder returns true.
 * `makeSprite` chooses the class first, since the white flower has its own.
 */
#include "sprites/RecipeSprite.h"

#include <array>
#include <stdexcept>
#include <string>

#include "sprites/SpriteFamilies.h"
#include "sprites/blocks/WhiteFlowerBlockSprite.h"

namespace {

constexpr std::array kFamilies{
    buildParticleSprite,       buildBulletSprite,        buildItemSprite,        buildTiledBlockSprite,
    buildBreakableBlockSprite, buildAnimatedBlockSprite, buildWhiteFlowerSprite, buildCollisionSprite,
    buildDecorationSprite,     buildHeroSprite,          buildVillagerSprite,    buildEnemySprite,
    buildEnemyPartSprite,      buildHudSprite,           buildGachaBallSprite,   buildWorldSpinnerSprite,
    buildIntroSprite,
};

}  // namespace

RecipeSprite::RecipeSprite(SpriteKind kind, int variant) : kind_(kind) {
    for (const auto build : kFamilies) {
        // The base class is complete by now, so a builder can add frames to `*this`. One that
        // returns false should have added nothing, or its clips would stay among those of the next
        // family.
        if (build(*this, kind, variant)) return;
    }
    throw std::logic_error("no family has a recipe for sprite kind " + std::to_string(static_cast<int>(kind)));
}

std::unique_ptr<RecipeSprite> makeSprite(SpriteKind kind, int variant) {
    if (kind == SpriteKind::WhiteFlowerBlockSprite) return std::make_unique<WhiteFlowerBlockSprite>();
    return std::make_unique<RecipeSprite>(kind, variant);
}
