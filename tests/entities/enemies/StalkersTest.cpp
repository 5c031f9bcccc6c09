#include <gtest/gtest.h>

#include <set>

#include "entities/bullets/Bullet.h"
#include "entities/enemies/Arena.h"
#include "entities/enemies/OniEnemy.h"
#include "entities/enemies/ShooterEnemy.h"

namespace {

constexpr State kStanding = Enemy::IS_STANDING_STATE;
constexpr State kWalking = WalkerEnemy::IS_WALKING_STATE;
constexpr State kShooting = ShooterEnemy::IS_SHOOTING_STATE;

TEST(Stalkers, StopAfterTheirCountOfTilesAndSetOffAgainTowardTheHero) {
    struct Case {
        const char* marker;
        int stopRow;
        int standFrames;
    };
    // The hero is ten tiles away, and every tile walked brings it one nearer.
    for (const Case& test : {Case{"OneEyedGuyScript1", 8, 122}, Case{"KappaScript1", 8, 122},
                             Case{"SkeletonScript1", 9, 62}, Case{"OniScript1", 5, 122}}) {
        SCOPED_TRACE(test.marker);
        Arena arena{{characterAt(test.marker, 3, 3, DOWN)}, {7, 9}};
        arena.framesTo(kStanding);
        EXPECT_EQ(arena.position(), cornerOf(3, test.stopRow));
        EXPECT_EQ(arena.framesTo(kWalking), test.standFrames);
        EXPECT_EQ(arena.enemy().DIRECTION, test.stopRow == 5 ? DOWN : RIGHT);  // A tie goes to the vertical.
    }
}

TEST(Stalkers, WalkPastATileOnWhichAnotherStands) {
    Arena arena{{characterAt("OneEyedGuyScript1", 3, 3, DOWN), characterAt("OneEyedGuyScript1", 3, 2, DOWN)}};
    arena.framesTo(kStanding, 1);
    EXPECT_EQ(arena.position(0), cornerOf(3, 8));
    EXPECT_EQ(arena.position(1), cornerOf(3, 9));
}

TEST(Oni, GlancesAroundThreeTimesInAStand) {
    Arena arena{{characterAt("OniScript1", 3, 3, DOWN)}};
    arena.framesTo(kStanding);
    for (int glance = 0; glance < 3; ++glance) {
        const int facing = arena.enemy().DIRECTION;
        EXPECT_EQ(arena.framesUntil([&] { return arena.enemy().DIRECTION != facing; }), 32);
        EXPECT_NE(Entity::isHorDirection(facing), Entity::isHorDirection(arena.enemy().DIRECTION));
    }
}

TEST(Oni, SeesFiveTilesAheadUnlessSomethingSolidIsInTheWay) {
    struct Case {
        Tile hero;
        bool wall;
        bool seen;
    };
    for (const Case& test : {Case{{8, 9}, false, true}, Case{{9, 9}, false, false}, Case{{8, 9}, true, false},
                             Case{{8, 8}, false, false}, Case{{2, 9}, false, false}}) {
        Arena arena{{characterAt("OniScript1", 3, 9, RIGHT), wallAt(6, test.wall ? 9 : 12)}, test.hero};
        arena.wait(1);
        EXPECT_EQ(arena.enemy().isIn(OniEnemy::IS_SEEING_HERO_STATE), test.seen) << test.hero.column;
    }
}

TEST(Oni, HopsAndThenChargesUntilItMeetsAWall) {
    Arena arena{{characterAt("OniScript1", 3, 4, RIGHT), wallAt(10, 4)}, {7, 4}};
    arena.protectHero();
    arena.wait(10);
    EXPECT_NEAR(arena.enemy().zOffset, -11, 1e-9);
    EXPECT_EQ(arena.timesHeard("hero_spotted"), 1);
    EXPECT_EQ(arena.framesToMove(), 23);
    EXPECT_EQ(arena.position().x, 73.5);

    EXPECT_EQ(arena.framesTo(WalkerEnemy::IS_TURNING_STATE), 95);
    arena.wait(2);
    EXPECT_NEAR(arena.position().y, 96 - 0.4, 1e-9);
}

/// Puts the first enemy into a stand, facing as it was placed.
void makeStand(Arena& arena) {
    arena.wait(1);
    arena.enemy().stateMachine.setState(kStanding);
}

std::vector<int> everySeventhFrame(int first, int last) {
    std::vector<int> frames;
    for (int frame = first; frame <= last; frame += 7) frames.push_back(frame);
    return frames;
}

TEST(Kappa, ShootsAtAHeroCloseAheadOnTheEdgeOfTheBoard) {
    struct Case {
        int kappaColumn;
        int heroColumn;
        bool shoots;
    };
    for (const Case& test : {Case{2, 4, true}, Case{1, 4, true}, Case{2, 5, false}}) {
        Arena arena{{characterAt("KappaScript1", test.kappaColumn, 9, RIGHT)}, {test.heroColumn, 9}};
        makeStand(arena);
        arena.wait(1);
        EXPECT_EQ(arena.enemy().isIn(kShooting), test.shoots) << test.kappaColumn << ' ' << test.heroColumn;
    }
}

TEST(Kappa, FiresEightShotsWhereverTheHeroGoes) {
    Arena arena{{characterAt("KappaScript1", 2, 9, RIGHT)}, {4, 9}};
    makeStand(arena);
    arena.wait(1);
    arena.moveHeroTo({7, 12});
    const auto start = arena.frame();
    EXPECT_EQ(arena.shotFrames(), everySeventhFrame(23, 72));
    EXPECT_EQ(arena.frame() - start, 78);
}

TEST(Kappa, ItsWaterHurts) {
    Arena arena{{characterAt("KappaScript1", 2, 9, RIGHT)}, {4, 9}};
    makeStand(arena);
    arena.wait(1);
    EXPECT_EQ(arena.framesToHurtHero(), 36);  // From x 72, two pixels a frame, until its box passes 102.
}

TEST(RedOni, BreathesSeventeenFlamesAtAHeroBehindAWall) {
    Arena arena{{characterAt("RedOniEnemyScript1", 2, 9, RIGHT), wallAt(4, 9)}, {5, 9}};
    arena.protectHero();
    makeStand(arena);
    EXPECT_EQ(arena.framesTo(kShooting), 1);
    const auto start = arena.frame();
    EXPECT_EQ(arena.shotFrames(), everySeventhFrame(23, 135));
    EXPECT_EQ(arena.frame() - start, 138);
}

TEST(RedOni, ShootsBlindOnceOnOneOfItsFirstThreeStops) {
    Arena arena{{characterAt("RedOniEnemyScript1", 2, 3, RIGHT)}};
    std::vector<int> shootingStops;
    for (int stop = 1; stop <= 8; ++stop) {
        makeStand(arena);
        arena.wait(1);
        if (arena.enemy().isIn(kShooting)) shootingStops.push_back(stop);
    }
    ASSERT_EQ(shootingStops.size(), 1U);
    EXPECT_LE(shootingStops[0], 3);
}

TEST(Skeleton, TurnsBackWhenTheHeroSideIsClosed) {
    Arena arena{{characterAt("SkeletonScript1", 3, 3, RIGHT), wallAt(4, 3), wallAt(3, 4)}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);
}

TEST(Skeleton, TurnsAtRandomWhenItTurnedLessThanFiveFramesBefore) {
    Arena arena{{characterAt("SkeletonScript1", 4, 5, RIGHT), wallAt(5, 5), wallAt(3, 5), wallAt(4, 4), wallAt(4, 6)}};
    arena.wait(1);
    EXPECT_EQ(arena.enemy().DIRECTION, LEFT);  // The first turn of a level follows the rule: back, away from the wall.
    std::set<int> facings;
    for (int frame = 0; frame < 200; ++frame, arena.wait(1)) facings.insert(arena.enemy().DIRECTION);
    EXPECT_EQ(facings.size(), 4U);  // The rule alone would only ever turn it back.
}

}  // namespace
