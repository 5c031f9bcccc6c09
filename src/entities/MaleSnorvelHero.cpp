/*
 * Picks the hero's sprite from the skin variable before the Hero base has been built, hence the
 * static helper.
 */
#include "entities/MaleSnorvelHero.h"

#include "Utils.h"
#include "sprites/RecipeSprite.h"

MaleSnorvelHero::MaleSnorvelHero(Level& owner, double x, double y, int direction)
    : Hero(owner, x, y, direction, getHeroSprite()) {
    kind = "MaleSnorvelHero";
}

std::unique_ptr<GameSprite> MaleSnorvelHero::getHeroSprite() {
    return makeSprite(heroSkinKind(Utils::Variable(GameSlot::VARIABLE_HERO_SKIN)));
}
