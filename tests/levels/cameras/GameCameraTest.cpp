/*
 * Follows the camera frame by frame as it rests on the board, eases to the hero, keeps to its
 * range and shakes. The tests move the hero by play() or placeAt() and read the camera's corner,
 * margins and shake offsets after a known number of frames, so they depend on when in a frame the
 * camera is updated.
 */
#include "levels/cameras/GameCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Board.h"

namespace {

using platform::Point;

Point cornerOf(const GameCamera& camera) {
    return {camera.x, camera.y};
}

TEST(GameCamera, RestsOnTheBoardAndEasesToAHeroWhoLeavesIt) {
    Board board({"@"}, {.column = 4, .row = 9});
    const GameCamera& camera = *board.level().camera;
    board.play("rrdlul");
    EXPECT_EQ(cornerOf(camera), (Point{90, 68}));

    board.hero().placeAt(120, 96);
    board.wait(1);
    EXPECT_EQ(camera.x, 90);
    board.wait(30);
    // Halfway through a move of 60 frames, 0.875 of the way is done, which is 1 - 0.5 cubed. Of
    // the 48 pixels from 90 to 42, 42 are behind it and x is 48.
    EXPECT_NEAR(camera.x, 90 - 48 * 0.875, 1e-6);
    board.wait(29);
    EXPECT_TRUE(camera.stateMachine.is(GameCamera::IS_MOVING_TO_HERO_STATE));
    board.wait(1);
    EXPECT_TRUE(camera.stateMachine.is(GameCamera::IS_CENTERED_ON_HERO_STATE));
    EXPECT_EQ(cornerOf(camera), (Point{42, 48}));

    board.hero().placeAt(120, 120);
    // The way back also takes 61 frames: one before the camera starts to move and 60 for the move.
    board.wait(60);
    EXPECT_FALSE(camera.isCenteredOnMap());
    board.wait(1);
    EXPECT_TRUE(camera.isCenteredOnMap());
    EXPECT_EQ(cornerOf(camera), (Point{90, 68}));
}

TEST(GameCamera, AlwaysFollowsInABigLevel) {
    Board board({"@"}, {.column = 6, .row = 9, .room = BoardSetup::Room::kWide});
    board.play("rr");
    // The hero's centre on column 8 is at x 204, and the camera's corner stays 90 pixels to the
    // left of it, at 114.
    EXPECT_NEAR(board.level().camera->x, 8 * 24 + 12 - 90, 0.1);
}

TEST(GameCamera, TrimsItsRangeByWholeTilesButShowsTheOuterArea) {
    const std::pair<platform::Marker, std::vector<double>> cases[] = {
        {areaAt("CameraOuterArea", 4, 4, 7, 9), {72, 288, 48, 408}},
        {areaAt("CameraOuterArea", 1, 2, 13, 15), {24, 336, 48, 408}},
        {areaAt("CameraOuterArea", 0, 0, 0, 0), {0, 360, 0, 456}},
    };
    for (const auto& [outerArea, margins] : cases) {
        Board board({"@"}, {.markers = {outerArea}});
        const GameCamera& camera = *board.level().camera;
        EXPECT_EQ((std::vector{camera.LEFT_MARGIN, camera.RIGHT_MARGIN, camera.TOP_MARGIN, camera.BOTTOM_MARGIN}),
                  margins);
    }
}

TEST(GameCamera, AShakeHoldsAndThenDiesAway) {
    Board board{"@"};
    GameCamera& camera = *board.level().camera;
    // Records the length of the offset per frame, whatever its direction, until both parts are
    // zero.
    const auto offsetsOf = [&](double power, int hold) {
        camera.shake(power, hold);
        std::vector<double> offsets;
        for (board.wait(1); camera.xShake != 0 || camera.yShake != 0; board.wait(1)) {
            offsets.push_back(std::hypot(camera.xShake, camera.yShake));
        }
        return offsets;
    };
    // Each frame keeps 0.85 of the last offset. The next value, about 1.04, is already cut to
    // zero, and a shake of 10 likewise ends after 14 frames at about 1.21.
    EXPECT_THAT(offsetsOf(2, -1), testing::Pointwise(testing::DoubleNear(0.001), {2.0, 1.7, 1.445, 1.228}));
    EXPECT_EQ(offsetsOf(10, -1).size(), 14U);
    const std::vector<double> held = offsetsOf(8, 10);
    EXPECT_NEAR(held.at(11), 8, 1e-9);
    EXPECT_NEAR(held.at(12), 6.8, 1e-9);
}

}  // namespace
