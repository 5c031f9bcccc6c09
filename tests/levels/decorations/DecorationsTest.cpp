/*
 * Checks how level ornaments are placed, sorted, mirrored and animated, by building a level from
 * markers and stepping it frame by frame. Garden hands the markers to Board, and the decorations
 * come out in marker order; ornament picks one by that index, and seen adds the camera position to
 * its bounds so that expectations can use the marker's own numbers. Nothing runs before the first
 * wait, so a test's frame count starts with the ornament's first update.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "levels/cameras/GameCamera.h"
#include "levels/decorations/DecorationsManager.h"
#include "levels/decorations/FireflyDecoration.h"
#include "levels/decorations/WaterfallDecoration.h"
#include "playtest/LevelCommands.h"
#include "support/Board.h"

namespace {

/// A level that has not run yet, with ornaments.
struct Garden : Board {
    explicit Garden(std::vector<platform::Marker> ornaments)
        : Board({"@"}, {.markers = std::move(ornaments), .skipIntro = false}) {}

    // A wrong Kind makes the reference cast throw std::bad_cast and a wrong index makes at throw,
    // so a mismatch ends the test.
    template <class Kind = Decoration>
    Kind& ornament(int index = 0) {
        return dynamic_cast<Kind&>(*level().decorationsManager->decorations.at(index));
    }
    /// Where a picture is drawn, in level pixels.
    platform::Rect seen(const platform::DisplayObject& picture) {
        const platform::Rect box = picture.bounds();
        return {box.x + level().camera->xPos(), box.y + level().camera->yPos(), box.width, box.height};
    }
};

TEST(Decorations, StillOnesAreDrawnAtTheirMarkerButSortByTheirFoot) {
    const struct {
        const char* marker;
        platform::Point drawnAt;
        // Compared with yPos, which can differ from the drawn y: the flag's picture starts at 196
        // but it sorts at 232.
        double sortsAt;
    } kinds[] = {
        {"LeavesDecorationScript", {100, 200}, 200},  {"ClothDecorationScript1", {100, 200}, 199},
        {"ClothDecorationScript2", {100, 200}, 176},  {"FountainDecorationScript1", {84, 168}, 208},
        {"OfficeDecorationScript1", {100, 200}, 208}, {"OfficeDecorationScript2", {100, 200}, 208},
        {"FlagDecorationScript1", {96, 196}, 232},    {"ForkDecorationScript1", {100, 200}, 224},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.marker);
        Garden garden({{kind.marker, "", 100, 200}});
        garden.wait(1);
        const platform::Rect box = garden.seen(*garden.ornament().sprite);
        EXPECT_EQ((platform::Point{box.x, box.y}), kind.drawnAt);
        EXPECT_EQ(garden.ornament().yPos, kind.sortsAt);
    }
}

TEST(Decorations, MirroredFurnitureAndFogAreReflectedAboutTheirPosition) {
    Garden garden({{.className = "OfficeDecorationScript1", .x = 100, .y = 200, .flipX = true},
                   {.className = "FogDecorationScript3", .flipY = true}});
    garden.wait(1);
    // Unmirrored, this piece has its left edge at 100; the flip puts its right edge there instead.
    EXPECT_EQ(garden.seen(*garden.ornament(0).sprite).right(), 100);
    const GameSprite& fog = *garden.ornament(1).sprite;
    EXPECT_EQ((platform::Point{fog.scaleX, fog.scaleY}), (platform::Point{1, -1}));
    EXPECT_EQ(fog.gfxHandleClip().currentFrame(), 2);
}

TEST(Decorations, LampStringsCoverTheirGlow) {
    Garden garden({{"LampDecorationScript", "", 100, 200}});
    garden.wait(1);
    const GameSprite& first = *garden.ornament().sprite;
    // The neighbours are found by draw order: the 48 by 48 glow must lie directly beneath this
    // sprite, with another picture directly above it.
    const int index = Utils::topWorld->getChildIndex(first);
    EXPECT_EQ(garden.seen(Utils::topWorld->getChildAt(index - 1)), (platform::Rect{109, 204, 48, 48}));
    EXPECT_EQ(garden.seen(Utils::topWorld->getChildAt(index + 1)).right(), 166);
}

TEST(Decorations, FireflyOnItsTargetFliesOnAndStaysNearHome) {
    Garden garden({{"FireflyDecorationScript2", "", 100, 200}});
    auto& firefly = garden.ornament<FireflyDecoration>();
    garden.wait(2);
    // With the target on the firefly itself, the distance to go is zero. If that led to NaN, the
    // comparison below would be false and fail the test.
    firefly.target = {firefly.xPos, firefly.yPos};
    garden.wait(600);
    EXPECT_LT(std::hypot(firefly.xPos - 100, firefly.yPos - 200), 24);
    EXPECT_EQ(firefly.sprite->gfxHandleClip().currentFrame(), 1);
}

TEST(Decorations, FogIsGoneForAThirdOfItsCycleAndFlickersThroughout) {
    Garden garden({{"FogDecorationScript1", "", 100, 200}});
    const GameSprite& fog = *garden.ornament().sprite;
    int framesGone = 0;
    for (int frame = 1; frame <= 314; ++frame) {
        garden.wait(1);
        framesGone += fog.alpha() == 0;
        ASSERT_EQ(fog.visible, frame % 2 == 0);
    }
    EXPECT_NEAR(framesGone, 105, 2);
}

TEST(Decorations, FogSwaysOutOfStepAcrossLevelsButAlikeInEveryRun) {
    for (int run = 0; run < 2; ++run) {
        const platform::Marker wisp{"FogDecorationScript1"};
        Garden garden({wisp});
        enterLevel(garden, 1, 4, Board::mapOf({"@"}, {.markers = {wisp}}));
        garden.wait(1);
        // The second pass repeats the whole setup in the same process, so a phase taken from
        // chance or from a counter that keeps running would miss this exact value.
        EXPECT_DOUBLE_EQ(garden.ornament().xPos, 4 * std::sin(2.05));
    }
}

TEST(Decorations, FlowersLeanApartInEveryOtherSecond) {
    Garden garden({{"FlowerDecorationScript1", "", 100, 200}, {"FlowerDecorationScript1", "", 101, 200}});
    for (int frame = 1; frame <= 240; ++frame) {
        garden.wait(1);
        // Frames 1 to 59 give 0 and 60 to 120 give 1, then it repeats. The flowers start at 100
        // and 101 and lean opposite ways, so they trade x positions.
        const int lean = (frame - 1) % 120 >= 59;
        ASSERT_EQ(garden.seen(*garden.ornament(0).sprite).x, 100 + lean) << frame;
        ASSERT_EQ(garden.seen(*garden.ornament(1).sprite).x, 101 - lean) << frame;
    }
}

TEST(Decorations, WaterfallFillsItsMarkerWithWholePieces) {
    const struct {
        double height;
        int pieces;
        // Whole 24-pixel pieces only, with the foam 8 pixels above their lower end: 60 holds 2
        // pieces, so 200 + 48 - 8 = 240.
        double foamY;
    } falls[] = {{72, 3, 264}, {60, 2, 240}, {24, 1, 216}, {20, 0, 192}};
    for (const auto& fall : falls) {
        SCOPED_TRACE(fall.height);
        Garden garden({{"WaterfallDecorationScript", "", 100, 200, 24, fall.height}});
        garden.wait(1);
        auto& waterfall = garden.ornament<WaterfallDecoration>();
        EXPECT_EQ(waterfall.container.numChildren(), fall.pieces);
        EXPECT_EQ(garden.seen(*waterfall.sprite).y, fall.foamY);
        if (fall.pieces > 0) {
            EXPECT_EQ(garden.seen(waterfall.container).y, 200);
        }
    }
}

}  // namespace
