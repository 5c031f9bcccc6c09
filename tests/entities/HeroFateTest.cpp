/*
 * Follows the hero through hits, teleports and wins, and checks which of them prevails when they
 * overlap. The tests call the hero's methods or hold a direction, then step the board until a
 * state is reached and compare the frames. Freezes last 30 frames and appear as a separate term in
 * the expected counts.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/collisions/TeleportCollision.h"
#include "support/Board.h"
#include "support/LiveParticles.h"

namespace {

/// Frames until the condition holds.
std::int64_t framesUntil(Board& board, const std::function<bool()>& condition) {
    const std::int64_t start = board.frame();
    // A condition that never comes true ends the wait with a failure here; the count is returned
    // all the same.
    EXPECT_TRUE(board.waitUntil(condition));
    return board.frame() - start;
}

const TeleportCollision& firstTeleport(Board& board) {
    // The cast to a reference throws if the first collision is of another type, so a board used
    // here needs a teleport at the head of its list.
    return dynamic_cast<const TeleportCollision&>(*board.level().collisionsManager->collisions.front());
}

TEST(HeroFate, AHitFreezesBlinksAndEndsTheAttempt) {
    Board board{"@"};
    Hero& hero = board.hero();
    hero.hurt(0, 0);
    // The second hit lands on a hero who is already hurt and must change nothing, so the sound is
    // heard once.
    hero.hurt(0, 0);
    EXPECT_EQ(board.timesHeard("hero_hurt"), 1);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES), 0);
    EXPECT_TRUE(board.level().BLOCK_INPUT);

    // The freeze takes 30 frames and the first blink comes 4 later. The hurt lasts 72 unfrozen
    // frames in all, of which those 4 have gone, and the loss follows 5 after its end.
    EXPECT_EQ(framesUntil(board, [&] { return !hero.sprite->visible; }), 30 + 4);
    EXPECT_EQ(framesUntil(board, [&] { return hero.isIn(Hero::IS_GAME_OVER_STATE); }), 72 - 4);
    EXPECT_TRUE(hero.sprite->visible);
    EXPECT_EQ(framesUntil(board, [&] { return board.lost(); }), 5);
}

TEST(HeroFate, ASpikedBlockHurtsAfterTheHoldAndMarksTheSideFaced) {
    Board board{"@x.."};
    Hero& hero = board.hero();
    board.hold(Entity::RIGHT);
    board.waitUntil([&] { return hero.isIn(Hero::IS_PUSHING_STATE); });
    EXPECT_EQ(framesUntil(board, [&] { return hero.isIn(Hero::IS_HURT_STATE); }), 17);

    const auto marks = liveParticles(*board.level().particlesManager, SpriteKind::HurtImpactParticleSprite);
    ASSERT_EQ(marks.size(), 1U);
    // The mark sits half a tile from the hero's middle, towards the block he faces.
    EXPECT_EQ(marks[0]->xPos, hero.getMidXPos() + 12);
    EXPECT_EQ(marks[0]->yPos, hero.getMidYPos());
}

TEST(HeroFate, ATeleportSpinsFadesAndTakes34Frames) {
    Board board{"@..T..T"};
    Hero& hero = board.hero();
    hero.teleportTo(firstTeleport(board));
    board.wait(20);
    EXPECT_EQ(hero.DIRECTION, Entity::LEFT);
    EXPECT_EQ(hero.sprite->alpha(), 0.75);
    // At frame 33 the hero is already in place and opaque, but input stays blocked until frame 34
    // returns him to standing.
    board.wait(13);
    EXPECT_EQ(hero.xPos, 7 * 24);
    EXPECT_EQ(hero.sprite->alpha(), 1);
    EXPECT_TRUE(board.level().BLOCK_INPUT);
    board.wait(1);
    EXPECT_TRUE(hero.isIn(Hero::IS_STANDING_STATE));
    EXPECT_FALSE(board.level().BLOCK_INPUT);
}

TEST(HeroFate, ATeleportCannotUndoADeathOrAWin) {
    Board board{"@..T..T"};
    Hero& hero = board.hero();
    // Waits for the state, asks for a teleport in the middle of it and tells whether the state
    // held.
    const auto staysIn = [&](State state) {
        board.waitUntil([&] { return hero.isIn(state); });
        hero.teleportTo(firstTeleport(board));
        return hero.isIn(state);
    };
    hero.hurt(0, 0);
    EXPECT_TRUE(staysIn(Hero::IS_HURT_STATE));
    EXPECT_TRUE(staysIn(Hero::IS_GAME_OVER_STATE));
    // A win takes hold even after the game-over state, and a teleport cannot undo it either.
    hero.levelWon();
    EXPECT_TRUE(staysIn(Hero::IS_LEVEL_WON_STATE));
}

TEST(HeroFate, ALastingContactFreezesAWinnerOnlyOnce) {
    Board board{"@"};
    board.hero().levelWon();
    const auto frames = framesUntil(board, [&] {
        // Stands for a contact that repeats in each unfrozen frame. The win takes 90 frames, and
        // only one freeze of 30 may be added however often it is hit.
        if (!Utils::FreezeOn) board.hero().hurt(0, 0);
        return board.won();
    });
    EXPECT_EQ(frames, 90 + 30);
    EXPECT_TRUE(board.level().BLOCK_INPUT);
}

TEST(HeroFate, AContactShruggedOffInATeleportHurtsOnceItIsOver) {
    Board board{"@..T..T"};
    Hero& hero = board.hero();
    hero.teleportTo(firstTeleport(board));
    const auto frames = framesUntil(board, [&] {
        hero.hurt(0, 0);
        return hero.isIn(Hero::IS_HURT_STATE);
    });
    // The teleport runs its full 34 frames and the 30 of a single freeze come on top, although
    // hurt() was called in every frame.
    EXPECT_EQ(frames, 34 + 30);
}

TEST(HeroFate, TheWinStopsThePushCheersAndAnnouncesARecord) {
    Board board{"@Fo."};
    Hero& hero = board.hero();
    board.hold(Entity::RIGHT);
    board.waitUntil([&] { return hero.isIn(Hero::IS_LEVEL_WON_STATE); });
    EXPECT_EQ(liveParticles(*board.level().topParticlesManager, SpriteKind::RecordParticleSprite).size(), 10U);
    EXPECT_EQ(framesUntil(board, [&] { return board.won(); }), 89);
    // The direction is still held, yet the hero ends exactly one tile on from 96 and has turned to
    // face down.
    EXPECT_EQ(hero.xPos, 120);
    EXPECT_EQ(hero.DIRECTION, Entity::DOWN);
    EXPECT_EQ(board.timesHeard("cheer"), 1);
}

TEST(HeroFate, AWinFoundWhileHurtStillWinsInPlainSight) {
    // With 0 stored as this level's time the win announces no record, unlike the win in the test
    // above.
    Board board({"@"}, {.prepare = [] { Utils::Slot.levelTime[3] = 0; }});
    Hero& hero = board.hero();
    hero.hurt(0, 0);
    // Waits for a blink to hide the hero, so that the win has to make him visible again.
    board.waitUntil([&] { return !hero.sprite->visible; });
    hero.levelWon();
    EXPECT_TRUE(liveParticles(*board.level().topParticlesManager, SpriteKind::RecordParticleSprite).empty());
    // Without the win, the hurt would have ended in a loss within these 90 frames.
    board.wait(90);
    EXPECT_TRUE(board.won());
    EXPECT_FALSE(board.lost());
    EXPECT_TRUE(hero.sprite->visible);
}

}  // namespace
