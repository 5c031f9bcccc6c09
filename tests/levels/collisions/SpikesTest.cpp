/*
 * Checks what spikes do to the hero and to blocks, then the rhythm of timed spikes and the course
 * of a falling rock. Boards with timed spikes keep the intro, so that frame 0 is the start of the
 * cycle. The frame numbers are exact and show the last frame before an event as well as the event
 * itself.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "levels/LevelData.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/collisions/SpikesCastleCollision.h"
#include "levels/items/PowerUpItems.h"
#include "support/Board.h"

namespace {

bool isHurt(Board& board) {
    return board.hero().isIn(Hero::IS_HURT_STATE);
}

TEST(Spikes, HurtOnceTheHerosBodyOverlapsThem) {
    Board board{"@",  //
                "^"};
    // From y 134 a full tile would reach 14 pixels into the spikes' row, which starts at 144, and
    // still the hero is not hurt.
    board.hero().placeAt(4 * 24, 6 * 24 - 10);
    board.wait(1);
    EXPECT_FALSE(isHurt(board));
    board.play("d");
    EXPECT_TRUE(board.lost());
}

TEST(Spikes, SpareAHeroWithTheirPowerUp) {
    Board board({"@^..."}, {.markers = {markerAt("CastleSpikesCollisionScript1", 6, 5)}, .skipIntro = false});
    Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = PowerUpItems::ITEM_LUCK_STATS_6;
    board.play("rr");
    // 240 frames are one full cycle of the timed spikes under the hero, so their raised phase is
    // sure to be met.
    board.wait(240);
    EXPECT_EQ(board.timesHeard("hero_hurt"), 0);
    EXPECT_EQ(board.row(), ".^@..");
}

TEST(Spikes, BreakOnlyWhatIsBreakableAndRestsOnThem) {
    const struct {
        const char* before;
        const char* moves;
        const char* after;
    } cases[] = {{"@v^...", "r", ".@^..."}, {"@c^...", "r", ".@c..."}, {"@cv^..", "rr", "..@cv."}};
    for (const auto& push : cases) {
        Board board{push.before};
        board.play(push.moves);
        board.wait(45);
        EXPECT_EQ(board.row(), push.after);
    }
}

TEST(Spikes, BreakAVaseThatTakesThePlaceOfAnotherBlock) {
    Board board{"@vc^..."};
    board.play("r.");
    // The crate covers the spikes on column 7. The next push moves it on and puts the vase there
    // in the same step, and the vase must still break.
    ASSERT_EQ(board.row(), ".@vc...");
    board.play("r");
    board.wait(45);
    EXPECT_EQ(board.row(), "..@^c..");
}

TEST(Spikes, MarkTheirTileAgainOnceABlockHasGone) {
    Board board{"@v^"};
    const auto mark = [&] { return board.level().levelData->getSpecialTileValueAt(6, 5); };
    EXPECT_EQ(mark(), LevelData::SPECIAL_SPIKES);
    board.play("r");
    // A block on the spikes takes their mark out of the grid, and it must return once the vase has
    // broken.
    EXPECT_EQ(mark(), LevelData::SPECIAL_NONE);
    board.wait(45);
    EXPECT_EQ(mark(), LevelData::SPECIAL_SPIKES);
}

TEST(TimedSpikes, TwoPhasesTakeTurnsInACycleOfFourSeconds) {
    using Spikes = SpikesCastleCollision;
    Board board({"@"}, {.markers = {markerAt("CastleSpikesCollisionScript1", 6, 5),
                                    markerAt("CastleSpikesCollisionScript2", 7, 5)},
                        .skipIntro = false});
    const auto stateOf = [&](int index) {
        return dynamic_cast<Spikes&>(*board.level().collisionsManager->collisions[index]).stateMachine.currentState;
    };
    // Raised for 120 frames, lowered for 80, rising for 40. At frame 130 the first spikes are
    // down, while the second, half a cycle ahead, are at 10 and up.
    const auto expected = [](int frame) {
        frame %= 240;
        return frame < 120 ? Spikes::IS_ON_STATE : frame < 200 ? Spikes::IS_OFF_STATE : Spikes::IS_TURNING_ON_STATE;
    };
    for (int frame = 0; frame <= 480; ++frame, board.wait(1)) {
        ASSERT_EQ(stateOf(0).name(), expected(frame).name()) << frame;
        ASSERT_EQ(stateOf(1).name(), expected(frame + 120).name()) << frame;
    }
}

TEST(TimedSpikes, HurtFromTheFirstRaisedFrame) {
    Board board({"@"}, {.markers = {markerAt("CastleSpikesCollisionScript2", 4, 5)}, .skipIntro = false});
    // These spikes start half a cycle in, so frame 119 is the last one of their rise and frame 120
    // the first one raised.
    board.wait(119);
    EXPECT_FALSE(isHurt(board));
    board.wait(1);
    EXPECT_TRUE(isHurt(board));
}

TEST(FallingRock, BouncesOnceAndStaysAsABlock) {
    Board board{"@.."};
    board.level().collisionsManager->createFallingRock(6 * 24, 5 * 24, 5);
    // The last argument delays the fall: 5 frames and one more pass before it, and the stomp comes
    // 100 frames later.
    board.wait(6 + 99);
    EXPECT_EQ(board.timesHeard("stomp"), 0);
    board.wait(1);
    EXPECT_EQ(board.timesHeard("stomp"), 1);
    EXPECT_EQ(board.row(), "@..");
    board.wait(70);
    EXPECT_EQ(board.row(), "@.#");
    // The falling rock has left its list as a null entry, and a block on column 6 has taken its
    // place.
    EXPECT_EQ(board.level().collisionsManager->collisions.back(), nullptr);
}

TEST(FallingRock, HurtsOnlyNearTheGround) {
    Board board{"@"};
    board.level().collisionsManager->createFallingRock(4 * 24, 5 * 24, 0);
    // With no delay the stomp would come in frame 101, so the hero is hurt four frames before it
    // and not earlier.
    board.wait(1 + 95);
    EXPECT_FALSE(isHurt(board));
    board.wait(1);
    EXPECT_TRUE(isHurt(board));
}

}  // namespace
