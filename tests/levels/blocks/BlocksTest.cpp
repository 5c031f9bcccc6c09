/*
 * Plays small boards frame by frame and checks how blocks fall, vanish, open, break, respawn and
 * swing. A Board is drawn as text whose first character stands, unless the setup says otherwise,
 * on column 4, row 5, with tiles of 24 pixels. Moves are played as letters, and the outcome is
 * read from the row's text, the sounds heard, the tile grid and the state machines. Many
 * expectations are exact frame counts, so a change in update order can fail them even if the final
 * board is the same.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/blocks/BreakableBlock.h"
#include "levels/blocks/LockBlock.h"
#include "levels/blocks/StarBlock.h"
#include "levels/items/PowerUpItems.h"
#include "platform/display/Image.h"
#include "platform/physics/PhysicsWorld.h"
#include "sprites/GameSprite.h"
#include "support/Board.h"

namespace {

using Picture = std::vector<std::string_view>;

// Removed blocks stay in the list as null entries, hence the test of the pointer before its kind
// is asked for.
int countBlocks(Board& board, BlockKind kind) {
    return std::ranges::count_if(board.level().blocksManager->blocks,
                                 [&](const auto& block) { return block && block->is(kind); });
}

/// Runs frames until the condition holds, and tells how many it took.
int framesUntil(Board& board, const std::function<bool()>& condition) {
    const auto start = board.frame();
    // A condition that never holds marks the test as failed but does not stop it, so the number
    // returned is then just the time waited.
    EXPECT_TRUE(board.waitUntil(condition));
    return static_cast<int>(board.frame() - start);
}

TEST(Block, ClosesTheNotchToANeighbourOnlyWhileItIsThere) {
    Board board{"@c.", ".#."};
    // This is the pixel one step inside the top left corner of the lower block at column 5, row 6.
    // It is covered while the crate stands above and bare once the crate is pushed to column 6.
    const platform::Point notch{5 * 24 + 1, 6 * 24 + 1};
    EXPECT_NE(Utils::m_world->bodyAt(notch), nullptr);
    ASSERT_TRUE(board.play("r"));
    EXPECT_EQ(Utils::m_world->bodyAt(notch), nullptr);
}

TEST(Block, AFallenRockBlinksAwayAfterThreeSecondsAndLeavesNothing) {
    Board board{"@..", ".#."};
    board.level().blocksManager->createRockBlockAt(5 * 24, 5 * 24);
    const Block& rock = *board.blockAt(5, 5);
    // 180 frames are three seconds at 60 frames a second. The first blink comes 5 frames later,
    // and the block is gone after another 35.
    EXPECT_EQ(framesUntil(board, [&] { return !rock.isIdle(); }), 180);
    EXPECT_EQ(framesUntil(board, [&] { return !rock.sprite->visible; }), 5);
    // Asks the board rather than the rock, since the reference must not be used once the block has
    // been removed.
    EXPECT_EQ(framesUntil(board, [&] { return !board.blockAt(5, 5); }), 35);
    EXPECT_EQ(board.timesHeard("block_destroy"), 0);
    EXPECT_TRUE(board.play("rr"));
}

TEST(Block, TheHeroWalksThroughAWhiteFlowerButNotThroughTheTopOfAStack) {
    Board board{{"@..."}, {.markers = {markerAt("WhiteFlowerBlockScript1", 5, 5), markerAt("BoxBlockScript2", 7, 5)}}};
    // The grid calls this tile free, yet the hero is stopped on column 6, so something other than
    // the grid's tile value has to hold the hero back.
    EXPECT_EQ(board.level().levelData->getTileValueAt(7, 5), 0);
    board.hold(Entity::RIGHT);
    board.wait(120);
    EXPECT_EQ(board.hero().getTileMidX(), 6);
}

// The expected results fit a count: the stars vanish if they have at least one contact fewer than
// there are stars. Two separate pairs have 2 contacts for 4 stars, one too few. Two separate
// squares have 8 contacts for 8 stars, enough even though the squares never touch. A lone star
// needs none.
TEST(Stars, VanishOnlyWhenTheirContactsCouldLinkThemAll) {
    const std::tuple<std::string_view, Picture, bool> cases[] = {
        {"two side by side", {"@*.*"}, true},
        {"an L", {"@*.*", "...*"}, true},
        {"one apart", {"@*.*", "*..."}, false},
        {"two separate pairs", {"@*.*", "....", "**.."}, false},
        {"two separate squares", {"@*.*.**", "..**.**"}, true},
        {"a lone star at a door", {"@*.D"}, true},
        {"a star that leaves another, near water", {"@*...", "....~", "*...."}, false},
    };
    for (const auto& [name, picture, vanish] : cases) {
        SCOPED_TRACE(name);
        Board board{picture, {}};
        // The push moves the star from column 5 to column 6, and each case is judged from there;
        // the dots leave time for the stars to vanish.
        ASSERT_TRUE(board.play("r...."));
        EXPECT_EQ(countBlocks(board, BlockKind::StarBlock) == 0, vanish);
        EXPECT_EQ(board.timesHeard("stars"), vanish ? 1 : 0);
    }
}

TEST(Stars, LeaveNoMarkBehindThemNearWater) {
    // The second star is never touched by the pushed one, which keeps the pair from vanishing
    // while the first star is moved from column 5 to 8.
    Board board{"@*....", "......", "..*...", "~....."};
    ASSERT_TRUE(board.play("rrr"));
    EXPECT_EQ(board.level().levelData->getSpecialTileValueAt(5, 5), LevelData::SPECIAL_NONE);
}

TEST(Stars, StartToVanishTwoFramesAfterThePushAndGiveTheWaterBack) {
    Board board{"@*~*#"};
    const Block& star = *board.blockAt(5, 5);
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return board.steps() == 1; }));
    // Letting go after one step leaves the star on the water at column 6, beside the star on
    // column 7.
    board.up();
    ASSERT_TRUE(board.waitUntil([&] { return star.isIdle(); }));

    EXPECT_EQ(framesUntil(board, [&] { return star.stateMachine.is(StarBlock::IS_BONUS_STATE); }), 2);
    EXPECT_FALSE(star.IS_PUSHABLE);
    // Waits on the row's text because both stars leave the board here; the water mark that the
    // star had covered must be back by then.
    EXPECT_EQ(framesUntil(board, [&] { return board.row() == ".@~.#"; }), 23);
    EXPECT_EQ(board.level().levelData->getSpecialTileValueAt(6, 5), LevelData::SPECIAL_WATER);
    EXPECT_TRUE(board.play("rr"));
}

TEST(Stars, DoNotVanishWithoutOneThatIsPushedOnAtOnce) {
    Board board{"@*.....", "..*...."};
    board.hold(Entity::RIGHT);
    ASSERT_TRUE(board.waitUntil([&] { return board.steps() == 1; }));
    board.hold(Entity::RIGHT);  // Lifted and down again: the push ends beside the other star and starts anew.
    // The pushed star now stands right above the other one. 100 frames are far more than the 2 and
    // 23 that vanishing takes in the test before.
    board.wait(100);
    EXPECT_EQ(countBlocks(board, BlockKind::StarBlock), 2);
}

TEST(Door, OpensWhileEveryPlateIsPressedAndIsHiddenMeanwhile) {
    Board board{"@ck.D", "k...."};
    const Block& door = *board.blockAt(8, 5);
    // The crate goes onto the plate at column 6 and the hero steps back to column 4, so the second
    // plate, just below the hero, is still free and the door stays shut.
    ASSERT_TRUE(board.play("r..l"));
    EXPECT_TRUE(door.stateMachine.is(LockBlock::IS_CLOSED_STATE));

    board.hold(Entity::DOWN);
    ASSERT_TRUE(board.waitUntil([&] { return door.stateMachine.is(LockBlock::IS_OPENING_STATE); }));
    board.up();
    EXPECT_EQ(framesUntil(board, [&] { return door.stateMachine.is(LockBlock::IS_OPEN_STATE); }), 18);
    // The open door is left out of the row's text, and the hero is now on the row below.
    EXPECT_EQ(board.row(), "..c..");
    EXPECT_FALSE(door.sprite->visible || door.shadow->visible);
    EXPECT_EQ(board.timesHeard("door_closed"), 0);

    ASSERT_TRUE(board.play("r"));
    EXPECT_EQ(board.row(), "..c.D");
    EXPECT_TRUE(door.sprite->visible);
    EXPECT_EQ(board.timesHeard("door_closed"), 1);
    EXPECT_EQ(board.level().levelData->getSpecialTileValueAt(8, 5), LevelData::SPECIAL_NONE);
    // The hero walks under the door to column 8 and then fails to go up into it, which makes
    // play() return false.
    EXPECT_FALSE(board.play("rrru"));
}

TEST(Door, WaitsForTheDoorwayToBeEmpty) {
    Board board{"@kcD..."};
    // Standing on the plate opens the door. The next push moves the crate into the doorway and
    // takes the hero off the plate, so only the crate now keeps the door from closing.
    ASSERT_TRUE(board.play("r..r.."));
    EXPECT_EQ(board.row(), ".k@c...");
    ASSERT_TRUE(board.play("r.."));
    EXPECT_EQ(board.row(), ".k.@c..");
    EXPECT_EQ(board.timesHeard("door_closed"), 0);
    // First the crate and then the hero passed through column 7; the door returns as soon as the
    // hero steps on to column 8.
    ASSERT_TRUE(board.play("r"));
    EXPECT_EQ(board.row(), ".k.D@c.");
}

/// The rows of the window that an image's own pixels cover, without the margin that its picture was trimmed of.
std::pair<double, double> rowsDrawn(const platform::Image& image) {
    const platform::Texture& picture = image.texture;
    const platform::Rect drawn = image.stageTransform().apply(
        platform::Rect{picture.offset.x, picture.offset.y, picture.region.width, picture.region.height});
    return {drawn.y, drawn.bottom()};
}

// Two worlds' shadow pictures are the crates', trimmed with a margin above them that the door must not add.
TEST(Door, CastsItsShadowAtItsFootInEveryWorld) {
    for (int world = 1; world <= 4; ++world) {
        Board board({"@.D"}, {.world = world});
        const Block& door = *board.blockAt(6, 5);
        const auto [doorTop, doorBottom] = rowsDrawn(door.sprite->gfxHandleClip());
        const auto [shadowTop, shadowBottom] = rowsDrawn(*door.shadow);
        EXPECT_EQ(doorBottom - doorTop, 32) << "world " << world;
        // The shadow starts 26 rows below the door's top and ends 4 below its foot. With a door of
        // 32 rows that leaves a shadow of 10 rows, 6 of them behind or over the door.
        EXPECT_EQ(shadowTop - doorTop, 26) << "world " << world;
        EXPECT_EQ(shadowBottom - doorBottom, 4) << "world " << world;
    }
}

// A particle may have no sprite, so that is tested before its name is read.
int debrisOf(Board& board) {
    return std::ranges::count_if(board.level().particlesManager->particles,
                                 [](const Particle& piece) { return piece.sprite && piece.sprite->name == "bottom"; });
}

TEST(Breakables, BreakIntoFourPiecesOnSpikesAndBrokenFoodLosesTheAttempt) {
    Board board{{"@F^", ".Fo"}, {.column = 6, .row = 8}};
    ASSERT_TRUE(board.play("r"));
    ASSERT_TRUE(board.waitUntil([&] { return !board.blockAt(8, 8); }, 45));
    EXPECT_EQ(debrisOf(board), 4);
    EXPECT_EQ(board.timesHeard("block_destroy"), 1);

    // The hero goes back and around to push the second food onto the blanket at column 8. Every
    // food left is then on a blanket, but the broken one still rules out a win.
    ASSERT_TRUE(board.play("ldr........"));
    EXPECT_EQ(board.row(1), ".@f");
    EXPECT_FALSE(board.hero().isIn(Hero::IS_LEVEL_WON_STATE));
}

TEST(Breakables, ACountdownCrushesInThreeUpdates) {
    Board board{{"@"}, {.markers = {markerAt("SkullBlockScript1", 7, 9)}}};
    // The cast to a reference throws if the marker built another kind of block, so the test fails
    // here instead of going on with a wrong object.
    auto& skull = dynamic_cast<BreakableBlock&>(*board.blockAt(7, 9));
    skull.auto_destroy_counter = 2;
    EXPECT_EQ(framesUntil(board, [&] { return skull.stateMachine.is(Block::IS_CRUSHING_STATE); }), 2);
    EXPECT_EQ(framesUntil(board, [&] { return !board.blockAt(7, 9); }), 3);
}

TEST(Breakables, AreTheOnlyBlocksThatACrushOfAllRemoves) {
    Board board{"@cvF"};
    board.level().blocksManager->destroyAllDestructibleBlocks();
    // Three frames are enough because a crush lasts three updates, as the countdown test measures.
    board.wait(3);
    EXPECT_EQ(board.row(), "@c..");
    EXPECT_TRUE(board.blockAt(5, 5)->isIdle());
}

TEST(Respawn, TopsUpWithTheWorldsKindUntilAboveTwoFifths) {
    Board board{{"@vvvv"}, {.world = 2}};
    // Two of four breakables are left, a half, which is above two fifths, so nothing may appear in
    // 300 frames.
    for (const int column : {5, 6}) board.blockAt(column, 5)->setDisappear(true);
    board.wait(300);
    EXPECT_EQ(countBlocks(board, BlockKind::GrassBlock), 0);

    // One of four is a quarter, so a block is due. The new one brings the count back to a half,
    // and the further 600 frames must add no second one.
    board.blockAt(7, 5)->setDisappear(true);
    EXPECT_GT(framesUntil(board, [&] { return countBlocks(board, BlockKind::GrassBlock) > 0; }), 60);
    board.wait(600);
    EXPECT_EQ(countBlocks(board, BlockKind::GrassBlock), 1);
    EXPECT_EQ(board.timesHeard("block_appear"), 1);
}

TEST(Respawn, NeverLandsUnderAMovingBlock) {
    Board board{{"@|"}, {.column = 6, .row = 9}};
    board.level().levelData->INNER_AREA = {7 * 24, 9 * 24, 24, 24};  // No tile to choose but the block's.
    board.hold(Entity::RIGHT);  // Across its axis, so it stays where it is, moving.
    board.wait(20);
    board.level().blocksManager->respawner.spawnBlock();
    board.wait(300);
    // The block has to be moving still at the end; otherwise the tile might have come free and the
    // missing vase would prove nothing.
    ASSERT_TRUE(board.blockAt(7, 9)->isMoving());
    EXPECT_EQ(countBlocks(board, BlockKind::VaseBlock), 0);
}

TEST(Engine, SwingsItsOrbsIntoTheHeroFromEitherSide) {
    // The arm starts pointing down; the hero stands to the left.
    const auto framesUntilHurt = [](std::string name, int powerUp = 0) {
        Board board{{"@"},
                    {.markers = {markerAt("EngineBlockScript2", 7, 9, std::move(name))},
                     .column = 6,
                     .row = 9,
                     .skipIntro = false}};
        Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = powerUp;
        const auto start = board.frame();
        const bool hurt = board.waitUntil([&] { return board.hero().isIn(Hero::IS_HURT_STATE); }, 300);
        return hurt ? board.frame() - start : -1;
    };
    EXPECT_EQ(framesUntilHurt("engine"), 56);
    // The other name turns the arm the other way. The gap of 125 frames fits a quarter turn on one
    // side against three quarters on the other.
    EXPECT_EQ(framesUntilHurt("engine_1"), 181);
    EXPECT_EQ(framesUntilHurt("engine", PowerUpItems::ITEM_LUCK_STATS_7), -1);
}

TEST(Tree, ItsCrownWobblesThroughAFreezeAndComesToRest) {
    Board board{{"@"}, {.markers = {markerAt("TreeBlock2", 7, 9)}}};
    const auto& trunk = *board.blockAt(7, 9)->sprite;
    const auto& crown = Utils::topWorld->getChildAt(1);
    // At rest the crown sits exactly 10 pixels left of the trunk, and any other distance counts as
    // wobbling.
    const auto isStill = [&] { return crown.x == trunk.x - 10; };
    ASSERT_TRUE(isStill());

    board.level().freezeAction(60);
    board.level().shake();
    EXPECT_TRUE(board.waitUntil(std::not_fn(isStill), 10));
    // At most 10 and 34 frames have passed by now, fewer than the 60 of the freeze, so the whole
    // wobble must run while the level is frozen. The last wait then covers the thaw as well.
    board.wait(34);
    EXPECT_FALSE(board.waitUntil(std::not_fn(isStill), 60));
}

}  // namespace
