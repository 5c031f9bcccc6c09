#include <gtest/gtest.h>

#include "entities/enemies/Arena.h"
#include "entities/enemies/BirdEnemy.h"
#include "entities/enemies/LongNeckLadyEnemy.h"
#include "entities/enemies/SmallDarumaDollEnemy.h"
#include "levels/LevelData.h"
#include "sprites/GameSprite.h"

namespace {

struct Kind {
    const char* marker;
    const char* name;
    double pixelsIn24Frames;
    bool swims;
    int firstTurn;  ///< Walking right, with both sides open and the hero below.
    int framesLostAtWall;
    int shadowBelow;  ///< Pixels from the sprite down to its shadow.
};

constexpr Kind kKinds[] = {
    {"GhostScript1", "GhostEnemy", 12, true, DOWN, 2, 6},
    {"PurpleGhostScript1", "PurpleGhostEnemy", 18, true, DOWN, 2, 6},
    {"DarumaDollScript1", "DarumaDollEnemy", 9.6, false, DOWN, 2, 6},
    {"BirdEnemyScript1", "BirdEnemy", 18, true, DOWN, 2, 6},
    {"LongNeckLadyEnemyScript1", "LongNeckLadyEnemy", 12, true, DOWN, 2, 6},
    {"WallEnemyScript1", "LongNeckLadyEnemy", 12, true, DOWN, 2, 6},
    {"BoarEnemyScript1", "BoarEnemy", 30, false, DOWN, 2, 6},
    {"OneEyedGuyScript1", "OneEyedGuyEnemy", 24, false, UP, 2, 6},
    {"OniScript1", "OniEnemy", 9.6, false, UP, 2, 6},
    {"RedOniEnemyScript1", "RedOniEnemy", 24, false, UP, 2, 6},
    {"KappaScript1", "KappaEnemy", 18, false, UP, 2, 2},
    {"SkeletonScript1", "SkeletonEnemy", 24, false, DOWN, 2, 6},
    {"LampScript1", "LampEnemy", 12, false, LEFT, 16, 6},
    {"BambooEnemyScript1", "BambooEnemy", 12, false, LEFT, 16, 4},
    {"FireEnemyScript1", "FireEnemy", 18, false, LEFT, 16, 4},
    {"MudEnemyScript1", "MudEnemy", 12, true, LEFT, 1, 6},
    {"RockEnemyScript1", "RockEnemy", 11, true, LEFT, 1, 6},
};

TEST(EnemyKinds, WaitForTheIntroAndThenWalkAtTheirOwnPace) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.marker);
        Arena arena{{characterAt(kind.marker, 2, 3, RIGHT)}};
        EXPECT_EQ(arena.enemy().kind, kind.name);
        EXPECT_EQ(arena.position(), cornerOf(2, 3));
        arena.wait(24);
        EXPECT_NEAR(arena.position().x, 48 + kind.pixelsIn24Frames, 1e-9);
        EXPECT_EQ(arena.enemy().shadow->y - arena.enemy().sprite->y, kind.shadowBelow);
    }
}

TEST(EnemyKinds, TurnTheirOwnWayAtAWall) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.marker);
        Arena arena{{characterAt(kind.marker, 3, 3, RIGHT), wallAt(4, 3)}};
        arena.wait(1);
        EXPECT_EQ(arena.position(), cornerOf(3, 3));
        EXPECT_EQ(arena.enemy().DIRECTION, kind.firstTurn);
        EXPECT_EQ(arena.framesToMove(), kind.framesLostAtWall);
    }
}

TEST(EnemyKinds, EnterWaterOnlyIfTheySwim) {
    for (const Kind& kind : kKinds) {
        Arena arena{{characterAt(kind.marker, 3, 3, RIGHT), areaAt("WaterCollisionArea", 4, 3, 1, 1)}};
        arena.wait(1);
        EXPECT_EQ(arena.enemy().DIRECTION == RIGHT, kind.swims) << kind.marker;
    }
}

TEST(EnemyKinds, HurtTheHeroOnTouchButNotDuringTheIntro) {
    for (const Kind& kind : kKinds) {
        Arena arena{{characterAt(kind.marker, 3, 9, UP)}, {3, 9}};
        EXPECT_FALSE(arena.hero().isIn(Hero::IS_HURT_STATE)) << kind.marker;
        EXPECT_EQ(arena.framesToHurtHero(), 1) << kind.marker;
    }
}

TEST(Ghost, HurtsOnceTheBoxesOverlap) {
    Arena arena{{characterAt("GhostScript1", 2, 4, RIGHT)}, {4, 4}};
    EXPECT_EQ(arena.framesToHurtHero(), 73);  // 36 pixels of gap at half a pixel a frame.
}

TEST(Ghost, KeepsTheSideItLastHadToTake) {
    Arena arena{{characterAt("GhostScript1", 3, 4, RIGHT), wallAt(4, 4), wallAt(3, 5), wallAt(3, 2)}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, UP);
    arena.framesTo(WalkerEnemy::IS_TURNING_STATE);
    EXPECT_EQ(arena.position(), cornerOf(3, 3));
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
}

TEST(Ghost, TurnsBackInADeadEndAndChangesItsSide) {
    Arena arena{{characterAt("GhostScript1", 3, 3, RIGHT), wallAt(4, 3), wallAt(3, 2), wallAt(3, 4), wallAt(1, 3)}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
    arena.framesTo(WalkerEnemy::IS_TURNING_STATE);
    EXPECT_EQ(arena.enemy().DIRECTION, DOWN);
}

TEST(Ghost, TurnsTowardTheBoardAndBumpsIntoIt) {
    Arena arena{{characterAt("GhostScript1", 5, 4, RIGHT), wallAt(6, 4)}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, DOWN);
    arena.wait(2);
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
    EXPECT_EQ(arena.position(), cornerOf(5, 4));
}

TEST(Ghost, IsRemovedOnceItHasLeftTheOuterArea) {
    Arena arena{{characterAt("GhostScript1", 3, 2, UP)}};
    EXPECT_EQ(arena.framesUntil([&] { return arena.isGone(); }), 49);
}

TEST(Ghost, SpinsWhileStuck) {
    Arena arena{{characterAt("GhostScript1", 5, 5, DOWN), wallAt(4, 5), wallAt(6, 5), wallAt(5, 6)}};
    arena.enemy().stateMachine.setState(WalkerEnemy::IS_STUCK_STATE);
    arena.wait(1);  // The end of the intro frees it once.
    arena.enemy().stateMachine.performAction(WalkerEnemy::STUCK_ACTION);
    const int facing = arena.enemy().DIRECTION;
    arena.wait(10);
    EXPECT_EQ(arena.enemy().DIRECTION, Entity::wrapDirection(facing + 1));
    arena.level().levelData->setTileValueAt(5, 6, LevelData::TILE_FREE);
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 1);
}

class Poltergeist : public WalkerEnemy {
public:
    Poltergeist(Level& owner, double x, double y, int facing)
        : WalkerEnemy(owner, x, y, facing, EnemyTable::GhostEnemy) {}
    bool isBlockAheadJumpable() const override { return true; }
};

TEST(Walker, PassesThroughADeadEndIfItsKindMay) {
    Arena arena{{wallAt(4, 3), wallAt(3, 2), wallAt(3, 4)}};
    arena.roster().add<Poltergeist>(72, 72, RIGHT);
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_THRU_BLOCK_STATE), 1);
    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_WALKING_STATE), 97);
    EXPECT_EQ(arena.position().x, 120.5);
    EXPECT_TRUE(arena.enemy().sprite->visible);
}

TEST(Dodgers, TurnBackFromABlockThatTheHeroIsAboutToPushIntoTheirWay) {
    struct Case {
        const char* marker;
        int heroFacing;
        bool wayBackClosed;
        bool dodges;
    };
    for (const Case& test :
         {Case{"PurpleGhostScript1", UP, false, true}, Case{"BirdEnemyScript1", UP, false, true},
          Case{"LongNeckLadyEnemyScript1", UP, false, true}, Case{"GhostScript1", UP, false, false},
          Case{"PurpleGhostScript1", LEFT, false, false}, Case{"PurpleGhostScript1", UP, true, false}}) {
        Arena arena{{characterAt(test.marker, 5, 4, RIGHT), wallAt(6, 5)}};
        arena.level().levelData->INNER_AREA = {0, 0, 336, 432};
        arena.level().levelData->setTileValueAt(4, 4, test.wayBackClosed);
        arena.moveHeroTo({6, 6}, test.heroFacing);
        arena.wait(1);
        EXPECT_EQ(arena.position().x < 120, test.dodges) << test.marker << ' ' << test.heroFacing;
    }
}

TEST(Watchers, TurnOntoTheLineOfAHeroInSight) {
    struct Case {
        int heroRow;
        bool hidden;
        int facing;
    };
    for (const char* marker : {"BirdEnemyScript1", "LongNeckLadyEnemyScript1"}) {
        for (const Case& test : {Case{8, false, DOWN}, Case{9, false, RIGHT}, Case{8, true, RIGHT}}) {
            Arena arena{{characterAt(marker, 6, 3, RIGHT)}, {7, test.heroRow}};
            arena.level().levelData->setTileValueAt(7, 6, test.hidden);
            arena.framesUntil([&] { return arena.position().x >= 168; });
            EXPECT_EQ(arena.enemy().DIRECTION, test.facing) << marker << ' ' << test.heroRow;
            EXPECT_EQ(arena.position().x, 168);
        }
    }
}

TEST(Watchers, SplitUpWhenTwoOfAKindWalkTogether) {
    Arena arena{{characterAt("BirdEnemyScript1", 5, 3, RIGHT), characterAt("BirdEnemyScript1", 5, 3, RIGHT),
                 characterAt("WallEnemyScript1", 5, 3, RIGHT), characterAt("LongNeckLadyEnemyScript1", 5, 3, RIGHT)}};
    arena.wait(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(arena.enemy(i).DIRECTION, i % 2 == 0 ? LEFT : RIGHT) << i;
}

/// Walled in on a tile beside the board, so that it turns every other frame.
std::vector<platform::Marker> pennedIn(const char* marker) {
    return {characterAt(marker, 4, 5, RIGHT), wallAt(5, 5), wallAt(3, 5), wallAt(4, 4), wallAt(4, 6)};
}

TEST(Bird, TakesOffAfterEightTurnsFliesHarmlesslyAndLandsOnAFreeTile) {
    Arena arena{pennedIn("BirdEnemyScript1")};
    const int takeOff = arena.framesTo(BirdEnemy::IS_FLYING_START_STATE);
    EXPECT_TRUE(takeOff >= 10 && takeOff <= 16) << takeOff;
    EXPECT_EQ(arena.framesTo(BirdEnemy::IS_FLYING_STATE), 48);
    EXPECT_EQ(arena.enemy().shadow_y_offset - arena.enemy().zOffset, 54);

    const bool overHero = arena.waitUntil([&] {
        arena.hero().placeAt(arena.position().x, arena.position().y);
        return arena.enemy().isIn(BirdEnemy::IS_FLYING_END_STATE);
    });
    EXPECT_TRUE(overHero);
    EXPECT_FALSE(arena.hero().isIn(Hero::IS_HURT_STATE));
    EXPECT_EQ(arena.enemy().probeTileValue(0, 0), LevelData::TILE_FREE);
    arena.protectHero();
    EXPECT_EQ(arena.framesTo(BirdEnemy::IS_WALKING_STATE), 48);
}

TEST(LongNeckLady, PeeksAfterThreeTurns) {
    Arena arena{pennedIn("LongNeckLadyEnemyScript1")};
    EXPECT_EQ(arena.framesTo(LongNeckLadyEnemy::IS_PEEKING_START_STATE), 6);
    EXPECT_EQ(arena.framesTo(LongNeckLadyEnemy::IS_PEEKING_STATE), 24);
    EXPECT_EQ(arena.framesTo(LongNeckLadyEnemy::IS_PEEKING_END_STATE), 82);
    EXPECT_EQ(arena.framesTo(LongNeckLadyEnemy::IS_WALKING_STATE), 24);
}

TEST(LongNeckLady, StillHurtsAndCanBeCaughtWhilePeeking) {
    std::vector markers = pennedIn("LongNeckLadyEnemyScript1");
    markers.push_back(markerAt("ArcadeBlockScript1", 9, 12));
    Arena arena{markers};
    arena.framesTo(LongNeckLadyEnemy::IS_PEEKING_STATE);
    Block& block = *arena.blockAt(9, 12);
    block.xPos = arena.position().x;
    block.yPos = arena.position().y;
    EXPECT_TRUE(arena.enemy().blockToEnemyCollisionDetection(block));
    arena.moveHeroTo({4, 5});
    EXPECT_EQ(arena.framesToHurtHero(), 1);
}

TEST(LongNeckLady, ChasesTileByTileAndGivesUpWhenTheHeroSlipsPast) {
    Arena arena{{characterAt("LongNeckLadyEnemyScript1", 5, 2, RIGHT)}, {5, 6}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, DOWN);

    arena.moveHeroTo({10, 6});
    EXPECT_EQ(arena.framesUntil([&] { return arena.enemy().DIRECTION == RIGHT; }), 48);
    arena.moveHeroTo({2, 4});
    EXPECT_EQ(arena.framesUntil([&] { return arena.enemy().DIRECTION == LEFT; }), 48);
    arena.moveHeroTo({10, 13});
    arena.wait(60);
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
}

TEST(DarumaDoll, ShowsItsFrontAndSplitsOnlyWhenKnockedOut) {
    Arena arena{{characterAt("DarumaDollScript1", 6, 3, LEFT), characterAt("DarumaDollScript1", 6, 15, LEFT)}};
    arena.wait(5);
    EXPECT_EQ(arena.enemy().sprite->frame, DOWN);

    arena.enemy(0).bombHurt();
    arena.enemy(1).setDead();
    const double x = arena.position().x;
    EXPECT_EQ(arena.framesUntil([&] { return arena.isGone(); }), 40);
    ASSERT_EQ(arena.roster().enemies.size(), 4U);
    EXPECT_EQ(arena.enemy(2).kind, "SmallDarumaDollEnemy");
    EXPECT_EQ(arena.position(2).x, x - 0.5);
    EXPECT_EQ(arena.position(3).x, x + 0.5);
}

TEST(SmallDarumaDoll, HurtsOnlyOnceTheHeroReachesItsSmallHurtBox) {
    Arena arena{{}, {4, 4}};
    arena.roster().add<SmallDarumaDollEnemy>(48, 96, RIGHT).startLevel();
    EXPECT_EQ(arena.framesToHurtHero(), 79);  // Its box ends 3 pixels short of a ghost's: 6 frames later.
}

}  // namespace
