#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TextureManager.h"
#include "Utils.h"
#include "platform/display/Stage.h"
#include "sprites/RecipeSprite.h"

inline constexpr int kLastVariant = 27;  // The last food type; no other kind has as many variants.

/// All that a sprite needs of the game: the shipped atlases and the three clocks.
class SpriteFixture : public testing::Test {
protected:
    SpriteFixture() {
        TextureManager::Init();
        Utils::rootStage = &stage;
        platform::seedChance(1);
    }
    ~SpriteFixture() override { Utils::rootStage = nullptr; }

    /// Every clip under `parent`, in child order.
    static std::vector<GameMovieClip*> clipsOf(platform::Container& parent) {
        std::vector<GameMovieClip*> clips;
        for (platform::DisplayObject* child : parent.children()) {
            if (auto* clip = dynamic_cast<GameMovieClip*>(child)) {
                clips.push_back(clip);
            } else {
                for (auto* inGroup : clipsOf(dynamic_cast<GameSprite&>(*child))) clips.push_back(inGroup);
            }
        }
        return clips;
    }

    /// The atlas name of a clip's frame, counted from 0.
    static std::string pictureOf(const GameMovieClip& clip, int frame = 0) {
        const platform::Texture* picture = &clip.pictures()[frame];
        for (const auto* atlas : {&TextureManager::sTextureAtlas, &TextureManager::hudTextureAtlas,
                                  &TextureManager::foodTextureAtlas, &TextureManager::gachaTextureAtlas,
                                  &TextureManager::gachaShadowTextureAtlas, &TextureManager::introTextureAtlas}) {
            const auto all = atlas->getTextures("");
            const std::less<const platform::Texture*> before;
            if (!before(picture, all.data()) && before(picture, all.data() + all.size()))
                return atlas->names()[picture - all.data()];
        }
        return "a picture of no atlas";
    }

    platform::Stage stage{180, 320};
};
