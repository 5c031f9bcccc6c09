/*
 * Builds the hero sprite for a skin out of one shared set of clips. heroSkinKind turns a skin
 * number into a sprite kind, and buildHeroSprite finds the table row again by that kind. The row
 * supplies what differs between skins: the stem of the picture names, two vertical shifts and the
 * stem for the water pictures.
 */
#include <algorithm>
#include <iterator>

#include "sprites/FacingGroups.h"
#include "sprites/RecipeSprite.h"
#include "sprites/SpriteFamilies.h"

namespace {

using enum SpriteKind;

struct HeroSkin {
    SpriteKind kind;
    std::string_view stem;
    double walkY;
    double wonY;
    std::string_view waterStem = "heroMaleSnorvel";  // Little of a swimmer shows, so most skins share these pictures.
};

// In the order of the skin numbers.
constexpr HeroSkin kSkins[] = {
    {MaleSnorvelHeroSprite, "heroMaleSnorvel", 0, 0},
    {FemaleSnorvelHeroSprite, "heroFemaleSnorvel", 0, -2, "heroFemaleSnorvel"},
    {YellowSnorvelHeroSprite, "heroYellowSnorvel", 0, 0},
    {GreenSnorvelHeroSprite, "heroGreenSnorvel", -1, -2},
    {HatSnorvelHeroSprite, "heroHatSnorvel", -1, -2},
    {PirateSnorvelHeroSprite, "heroPirateSnorvel", -1, -2},
    {GreySnorvelHeroSprite, "heroGreySnorvel", -1, -2},
    {RedSnorvelHeroSprite, "heroRedSnorvel", -1, -2},
    {PartySnorvelHeroSprite, "heroPartySnorvel", -1, -2},
    {BrownSnorvelHeroSprite, "heroBrownSnorvel", -1, -2},
    {BrutusHeroSprite, "heroBrutus", 0, 0},
};

constexpr double kHurtSeconds = 1.2;  // The hero stays hurt until this clip completes.

void addSkin(GameSprite& sprite, const HeroSkin& skin) {
    // Built anew for each call, because two shifts and the water stem come from the skin. The push
    // clip has four durations of 0.2 but its side view two, so a cycle lasts 0.8 or 0.4 seconds.
    const SlotRecipe slots[] = {
        {.pictures = {"StandFront", "StandSide", "StandBack"}, .seconds = framesOf(2, 0.25), .loops = true},
        {.pictures = {"WalkFront", "WalkSide", "WalkBack"},
         .seconds = framesOf(4, 0.1),
         .loops = true,
         .y = skin.walkY},
        {.pictures = {"PushFront", "PushSide", "PushBack"},
         .seconds = framesOf(4, 0.2),
         .loops = true,
         .sideSeconds = framesOf(2, 0.2)},
        {.pictures = inEveryFacing("HurtFront"), .seconds = {kHurtSeconds}},
        {.pictures = {"StandFrontWater", "StandSideWater", "StandBackWater"},
         .seconds = framesOf(2, 0.25),
         .loops = true,
         .stem = skin.waterStem},
        {.pictures = inEveryFacing("LevelWonFront"),
         .seconds = framesOf(5, 0.1),
         .loops = true,
         .y = skin.wonY,
         .sideSeconds = FrameSeconds{},
         .backSeconds = FrameSeconds{}},
    };
    addFacingGroups(sprite, skin.stem, slots);
}

}  // namespace

SpriteKind heroSkinKind(int skin) {
    // A number outside the table falls back to row 0 instead of reading past the array: with
    // eleven rows, 10 gives BrutusHeroSprite, while -1 and 11 give MaleSnorvelHeroSprite.
    return kSkins[skin >= 0 && skin < std::ssize(kSkins) ? skin : 0].kind;
}

bool buildHeroSprite(GameSprite& sprite, SpriteKind kind, int /*variant*/) {
    const auto* skin = std::ranges::find(kSkins, kind, &HeroSkin::kind);
    // A kind that is not in the table leaves the sprite untouched, and false tells the caller so.
    if (skin == std::end(kSkins)) return false;
    addSkin(sprite, *skin);
    return true;
}
