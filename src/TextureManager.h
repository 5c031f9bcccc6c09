#pragma once

#include "platform/display/TextureAtlas.h"

/// Every picture of the game.
class TextureManager {
public:
    /// Loads the atlases, once in a process: they never change. Throws std::runtime_error naming a broken file.
    static void Init();

    static inline platform::TextureAtlas sTextureAtlas;     ///< Everything in a level.
    static inline platform::TextureAtlas foodTextureAtlas;  ///< The turning world pictures.
    static inline platform::TextureAtlas gachaTextureAtlas;
    static inline platform::TextureAtlas gachaShadowTextureAtlas;
    static inline platform::TextureAtlas hudTextureAtlas;    ///< The HUD, menus and fonts.
    static inline platform::TextureAtlas introTextureAtlas;  ///< The logo and the story.
    static inline platform::TextureAtlas intro2TextureAtlas;
    static inline platform::TextureAtlas group1TextureAtlas;

    static const platform::TextureAtlas& GetBackgroundTexture() { return group1TextureAtlas; }
};
