/*
 * Fills the shared atlases, each from a picture and an XML file that have the same name.
 */
#include "TextureManager.h"

#include "platform/runtime/Files.h"

namespace {

platform::TextureAtlas loadAtlas(const std::string& sheet) {
    const std::string stem = platform::assetPath("atlases/" + sheet);
    return {stem + ".png", stem + ".xml"};
}

}  // namespace

void TextureManager::Init() {
    static bool loaded = false;
    if (loaded) return;
    sTextureAtlas = loadAtlas("SpriteSheet");
    foodTextureAtlas = loadAtlas("FoodSpriteSheet");
    gachaTextureAtlas = loadAtlas("GachaSpriteSheet");
    gachaShadowTextureAtlas = loadAtlas("GachaShadowSpriteSheet");
    hudTextureAtlas = loadAtlas("HudSpriteSheet");
    introTextureAtlas = loadAtlas("IntroSpriteSheet");
    intro2TextureAtlas = loadAtlas("Intro2SpriteSheet");
    group1TextureAtlas = loadAtlas("Group1Sheet");
    // Set last: if a sheet throws, the flag stays false and the next call loads them all again.
    loaded = true;
}
