/*
 * Checks the backdrop from a marker's class name to its place on the screen. The first tests ask
 * the lookup which picture and kind belong to a name and whether the atlas has that picture. The
 * rest build a level from markers and look at the images: their size, their layer, how they follow
 * the camera and how the waves move. Floor starts the level without skipping the intro, so each
 * test decides how many frames have run.
 */
#include "levels/backgrounds/Background.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TextureManager.h"
#include "Utils.h"
#include "levels/backgrounds/BackgroundPieces.h"
#include "levels/backgrounds/BackgroundsManager.h"
#include "levels/cameras/GameCamera.h"
#include "support/Board.h"

namespace {

using Kind = BackgroundPiece::Kind;

/// A level that has not run yet, with backdrop pieces.
struct Floor : Board {
    explicit Floor(std::vector<platform::Marker> pieces)
        : Board({"@"}, {.markers = std::move(pieces), .skipIntro = false}) {}

    Background& backdrop() { return *level().backgroundsManager->background; }
    // Pieces are numbered in the order of the markers given to the constructor.
    BackgroundElement& piece(int index) { return *backdrop().elements.at(index); }
};

TEST(BackgroundPieces, EveryClassHasAPictureOfItsOwnInEveryWorld) {
    TextureManager::Init();
    const auto stems = {"Background1Element",   "BackgroundOuterTile",    "BackgroundGrassTile",
                        "BackgroundTile",       "BackgroundPetal",        "BackgroundTatamiTile",
                        "BackgroundPillowTile", "BackgroundWoodTile",     "Background2Element",
                        "BackgroundSwamp",      "BackgroundKomorebiTile", "BackgroundKomorebiShadow",
                        "BackgroundWave",       "Background4Tile",        "BackgroundDeepWaterTile",
                        "Background5Tile",      "BackgroundSnowTile",     "Background5Element",
                        "BackgroundIceTile",    "Background6Tile",        "BackgroundLavaTile",
                        "BackgroundParkTile",   "CarpetScript",           "BackgroundShell",
                        "BackgroundPlank",      "RedCarpetScript",        "BackgroundCrack"};
    for (int world = 0; world <= Utils::MAX_WORLD; ++world) {
        std::map<Kind, std::set<std::string>> pictures;
        for (const std::string stem : stems) {
            // Tries more numbers than a stem has and passes over those that are not found. The
            // exact counts below are what catches a lost class.
            for (int number = 0; number < 20; ++number) {
                const auto piece = findBackgroundPiece(stem + std::to_string(number), world);
                if (!piece) continue;
                // Being sets, these count a picture used by two classes only once, so the totals
                // also prove that no two share one.
                pictures[piece->kind].insert(piece->textureName);
                EXPECT_NE(TextureManager::sTextureAtlas.findTexture(piece->textureName), nullptr) << piece->textureName;
            }
        }
        // The same totals are expected in each world, so no piece may be missing from just one of
        // them.
        EXPECT_EQ(pictures[Kind::kPlain].size(), 126U);
        EXPECT_EQ(pictures[Kind::kSway].size(), 3U);
        EXPECT_EQ(pictures[Kind::kWave], std::set<std::string>{"background_wave_1"});
        EXPECT_EQ(pictures[Kind::kWorld], std::set<std::string>{"background_outer_tile_6"});
    }
}

TEST(BackgroundPieces, IrregularNamesAndNearMisses) {
    const std::pair<const char*, const char*> cases[] = {
        {"BackgroundOuterTile3", "background_outer_tile_3_2"},
        {"Background2Element3", "background_floor_2element_3"},
        {"BackgroundDeepWaterTile1", "background_3element_3"},
        {"Background5Element2", ""},
        {"BackgroundTile", ""},
        {"BackgroundTile01", ""},
        {"BackgroundTile1b", ""},
    };
    for (const auto& [className, picture] : cases) {
        // An unknown name gives no piece, which is read here as an empty picture name. The number
        // must be there, without a leading zero and with nothing after it.
        EXPECT_EQ(findBackgroundPiece(className, 2).value_or(BackgroundPiece{}).textureName, picture) << className;
    }
}

TEST(Background, PiecesFillTheirMarkersUnlessMirroredOrWithoutSize) {
    // Halves round up, also below zero: 10.5 becomes 11, -10.5 becomes -10 and 47.5 becomes 48.
    Floor floor({{"BackgroundTile1", "", 10.5, -10.5, 96, 47.5},
                 {"BackgroundTile1", "", 100, 40, 96, 0.4},
                 {.className = "BackgroundTile1", .x = 100, .y = 40, .width = 96, .height = 96, .flipX = true}});
    const platform::Texture& tile = floor.piece(0).image.texture;
    const std::vector<platform::Rect> expected{
        {11, -10, 96, 48}, {100, 40, 96, tile.height}, {100 - tile.width, 40, tile.width, 96}};
    for (int i = 0; i < 3; ++i) {
        const platform::Image& image = floor.piece(i).image;
        EXPECT_EQ(image.bounds(), expected[i]) << i;
        // Later markers lie on top of earlier ones.
        EXPECT_EQ(image.parent()->getChildIndex(image), i);
    }
}

TEST(Background, FloorAndStandingPiecesFollowTheCameraThroughAShake) {
    Floor floor({{"BackgroundTile1", "", 100, 50}, {"BackgroundOuterTile6", "", 100, 50}});
    // The floor tile and this piece have different parents, so the camera has to reach both layers
    // by the same amount in the same frame.
    EXPECT_EQ(floor.piece(1).image.parent(), Utils::world);
    GameCamera& camera = *floor.level().camera;
    camera.shake(10);
    for (int frame = 0; frame < 5; ++frame) {
        floor.wait(1);
        for (int i = 0; i < 2; ++i) {
            // The image's origin is taken through all its parents, which shows a layer that lags
            // even by one frame.
            EXPECT_EQ(floor.piece(i).image.stageTransform().apply(platform::Point{}),
                      (platform::Point{100.0 - camera.xPos(), 50.0 - camera.yPos()}));
        }
    }
    EXPECT_FALSE(floor.backdrop().fireQuad.visible);
}

TEST(Background, WavesRippleAlikeInEveryRunAndStandStillInAFreeze) {
    // The second run would differ if the ripple kept anything from the first.
    for (int run = 0; run < 2; ++run) {
        Floor floor({{"BackgroundWave1", "", 100, 0}, {"BackgroundWave1", "", 100, 24}});
        floor.wait(40);
        floor.level().freezeAction(30);
        // These 20 frames lie within the freeze of 30, so the phase stays at the 1.0 reached after
        // 40 frames.
        floor.wait(20);
        EXPECT_NEAR(floor.piece(0).xPos, 100 + 2 * std::sin(1.0), 1e-9);
        EXPECT_NEAR(floor.piece(1).xPos, 100 + 2 * std::sin(1.2), 1e-9);
        // The piece is at 100 + 2 * sin(1.0), about 101.68, but its image is drawn at the whole
        // pixel below.
        EXPECT_EQ(floor.piece(0).image.x, 101);
    }
}

}  // namespace
