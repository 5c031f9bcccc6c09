/*
 * Drives the swipe stick with simulated touches and reads its power, origin and angle, or whether
 * the hero walks. A drag begins with down or hold, is changed with move, and is read after wait
 * has run some frames. The later tests check that a finger kept down through blocked input or a
 * restart, or first put down on a button, does not steer.
 */
#include "levels/movements/SwipeControl.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "interfaces/SoundHud.h"
#include "levels/movements/MovementsManager.h"
#include "support/Board.h"
#include "support/Finger.h"

namespace {

const SwipeControl& stickOf(Board& board) {
    return board.level().movementsManager->swipeControl;
}

TEST(SwipeControl, TheDragsLengthInLogicalPixelsSetsThePower) {
    const std::pair<double, double> cases[] = {{0.5, 0}, {3, 0.5}, {5, 0.625}, {6.5, 1}, {30, 1}};
    for (const auto& [drag, power] : cases) {
        Board board({"@"}, {.options = {.width = 360, .height = 640}});
        board.down(100, 300);
        // On this screen a logical pixel spans two screen pixels, so a drag of 5 moves the finger
        // by 10 and gives 0.625.
        board.move(100, 300 + 2 * drag);
        board.wait(1);
        EXPECT_EQ(stickOf(board).POWER, power) << drag;
    }
}

TEST(SwipeControl, TheOriginTrailsTheFingerAndStraightensTheDrag) {
    Board board{"@"};
    board.down(50, 200);
    board.move(80, 200);
    board.wait(40);
    EXPECT_NEAR(stickOf(board).origin().x, 72.4, 0.4);
    EXPECT_EQ(stickOf(board).POWER, 1);

    board.up();
    board.down(50, 200);
    board.move(57, 203);
    board.wait(40);
    EXPECT_EQ(stickOf(board).origin().x, 50);
    // The drag of 7 by 3 starts about 0.4 radians off the axis; as the origin drifts, the angle
    // settles near pi, which stands for right here.
    EXPECT_NEAR(stickOf(board).DIRECTION_ANGLE, 3.14, 0.02);
}

TEST(SwipeControl, AFingerHeldThroughBlockedInputMustBePutDownAgain) {
    Board board{"@"};
    board.hold(Entity::RIGHT);
    board.wait(3);
    // No frame runs while input is blocked, yet the held finger must still be forgotten.
    board.level().blockInput();
    board.level().allowInput();
    board.move(170, 160);
    board.wait(3);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_STANDING_STATE));

    board.hold(Entity::RIGHT);
    board.wait(1);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_WALKING_STATE));
}

TEST(SwipeControl, ADragThatStartsOnAButtonSteersNothing) {
    Board board{"@"};
    board.down(175, 5);
    board.move(175, 200);
    board.wait(5);
    EXPECT_TRUE(board.hero().isIn(Hero::IS_STANDING_STATE));
}

}  // namespace

namespace {

TEST(SwipeControl, AFingerHeldThroughARestartMustBePutDownAgain) {
    constexpr int kSecondFinger = 2;
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "a second finger taps the restart button" : "the drag walks the hero onto spikes");
        Board board({byButton ? "@..." : "@^.."}, {});
        board.hold(Entity::RIGHT);
        board.wait(5);
        if (byButton) {
            const platform::Rect button = onStage(board.level().soundHud->hudPanel.helpButton);
            const platform::Point middle{button.x + button.width / 2, button.y + button.height / 2};
            board.runtime().touch(platform::TouchPhase::Began, middle, kSecondFinger);
            board.runtime().touch(platform::TouchPhase::Ended, middle, kSecondFinger);
            ASSERT_TRUE(Utils::RepeatOn);
        } else {
            ASSERT_TRUE(board.waitUntil([&] { return board.lost(); }));
        }
        // The restart is over only when the loss, the pending repeat and the input block have all
        // cleared; checking sooner could pass merely because input is blocked.
        ASSERT_TRUE(board.waitUntil([&] { return !board.lost() && !Utils::RepeatOn && !board.level().BLOCK_INPUT; }));
        const double start = board.hero().xPos;
        for (int i = 0; i < 30; ++i) {
            // Alternating between 170 and 171 gives every frame a finger that has really moved.
            board.move(170 + i % 2, 160);  // Still held, and further right.
            board.wait(1);
        }
        EXPECT_EQ(board.hero().xPos, start);
        EXPECT_EQ(board.steps(), 0);
    }
}

}  // namespace
