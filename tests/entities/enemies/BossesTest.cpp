/*
 * Fights three bosses from entrance to defeat and checks the length of their phases in frames. A
 * Fight adds the boss to an empty arena and starts its entrance; begin skips to the end of that
 * and sets the boss going, and ram hurts it with a pushed block. Phase lengths are measured with
 * framesTo, which continues from the frame where the last call stopped. An extra frame between two
 * calls therefore changes the next number.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "entities/bullets/Bullet.h"
#include "entities/enemies/Arena.h"
#include "entities/enemies/Boss3Enemy.h"
#include "entities/enemies/Boss4Enemy.h"
#include "entities/enemies/Boss5Enemy.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/items/PowerUpItems.h"

namespace {

constexpr State kStanding = Enemy::IS_STANDING_STATE;
constexpr State kWaiting = BossEnemy::IS_WAITING_STATE;

/// An arena with a boss that has just begun its entrance, and a hero that it cannot hurt.
template <typename Boss>
class Fight : public Arena {
public:
    // The hero is protected before the boss exists, so no frame passes in which the boss could
    // hurt it. Walls and blocks for a test have to come as markers, while the boss is added by
    // code.
    explicit Fight(Tile place, std::vector<platform::Marker> markers = {}) : Arena(std::move(markers), {4, 13}) {
        wait(1);
        protectHero();
        const platform::Point corner = cornerOf(place.column, place.row);
        roster().template add<Boss>(corner.x, corner.y, DOWN).enterScreen();
    }

    void begin() {
        // Skipped when the boss is waiting already: framesTo runs at least one frame, which would
        // shift the counts that follow.
        if (!enemy().isIn(kWaiting)) framesTo(kWaiting);
        enemy().startLevel();
    }

    int count(BlockKind kind) {
        // The list can hold null entries, hence the test before is.
        const auto matches = [kind](const auto& block) { return block && block->is(kind); };
        return static_cast<int>(std::ranges::count_if(level().blocksManager->blocks, matches));
    }

    /// The hero pushes a fresh block up into the boss.
    void ram() {
        const platform::Rect target = enemy().getAABBPhysics();
        const int column = Entity::tileOf(target.x + target.width / 2);
        // Adding 23 rounds up to the first tile that lies wholly below the boss. A bottom edge at
        // 168 gives 191 and row 7; at 170 it gives 193 and row 8.
        const int row = Entity::tileOf(target.bottom() + 23);
        level().blocksManager->createSnowBlockAt(column * 24, row * 24);
        // Boss, block and hero now stand in one column, so holding UP drives the block into the
        // boss.
        moveHeroTo({column, row + 1});
        hold(UP);
        // framesTo answers -1 when the boss is never hit, which fails here rather than in a later
        // count.
        EXPECT_GT(framesTo(Enemy::IS_HURT_STATE), 0);
        up();
    }
};

template <typename Boss>
void fightToTheEnd(Tile place, int burnFrames) {
    Fight<Boss> fight{place};
    fight.begin();
    fight.roster().setAllMinionsStunnedDead();
    // The first two hits leave 2 and then 1 energy, and the boss is back on its feet after 60
    // frames. The third is handled apart because it ends in defeat.
    for (int energy : {2, 1}) {
        fight.ram();
        EXPECT_EQ(fight.enemy().energy, energy);
        EXPECT_EQ(fight.framesTo(kStanding), 60);
    }
    fight.ram();
    EXPECT_EQ(fight.framesTo(Enemy::IS_DEFEATED_STATE), 60);
    // Gone means that the boss's entry in the roster is null, which happens once the burning is
    // over.
    EXPECT_EQ(fight.framesUntil([&] { return fight.isGone(); }), burnFrames);
    EXPECT_EQ(fight.timesHeard("boss_hit"), 3);
    EXPECT_FALSE(fight.won());
}

TEST(Bosses, BurnAwayAfterThreeBlocks) {
    fightToTheEnd<Boss5Enemy>({7, 6}, 116);
    fightToTheEnd<Boss4Enemy>({7, 6}, 256);
    fightToTheEnd<Boss3Enemy>({5, 4}, 200);
}

TEST(Bosses, StartWeakerAgainstAPowerUp) {
    Arena arena{{}};
    // Set before the boss is added, since its energy is read straight after, with no frame
    // between. Without the item it takes three hits.
    Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX) = PowerUpItems::ITEM_ATTACK_9;
    EXPECT_EQ(arena.roster().add<Boss5Enemy>(120, 144, DOWN).energy, 2);
}

TEST(Bosses, FlashRedFourTimesAfterAHit) {
    Fight<Boss5Enemy> fight{{7, 6}};
    fight.begin();
    fight.ram();
    std::string flashes;
    // The frame is sampled before the wait, so the first letter belongs to the frame of the hit.
    // Four bursts of 4 on and 4 off make 32 letters, and the last 4 show that no fifth follows.
    for (int frame = 0; frame < 36; ++frame, fight.wait(1)) flashes += fight.enemy().sprite->filter ? 'R' : '.';
    EXPECT_EQ(flashes, "RRRR....RRRR....RRRR....RRRR........");
}

TEST(Boss5, ShootsFadesAndComesBackOnceItsShotsHaveLeftTheLevel) {
    Fight<Boss5Enemy> fight{{7, 6}};
    EXPECT_EQ(fight.framesTo(kWaiting), 151);
    fight.begin();
    EXPECT_EQ(fight.framesTo(Boss5Enemy::IS_SHOOTING_STATE), 90);
    EXPECT_EQ(fight.framesUntil([&] { return fight.bullets().size() == 2; }), 30);
    EXPECT_EQ(fight.framesTo(Boss5Enemy::IS_DISAPPEARING_STATE), 90);
    // With no shots in the air this takes 62 frames, as the next test shows. Here it takes longer,
    // and no bullet is left when the boss comes back.
    EXPECT_GT(fight.framesTo(Boss5Enemy::IS_APPEARING_STATE), 62);
    EXPECT_TRUE(fight.bullets().empty());
    EXPECT_TRUE(fight.level().levelData->INNER_AREA.contains(fight.position()));
    EXPECT_EQ(fight.framesTo(kStanding), 60);
}

TEST(Boss5, HoldsFireBetweenWallsAndStaysPutWithNowhereToGo) {
    Fight<Boss5Enemy> fight{{7, 6}, {wallAt(6, 7), wallAt(8, 6)}};
    fight.begin();
    fight.framesTo(Boss5Enemy::IS_DISAPPEARING_STATE);
    // Shrinks the area to tile (6, 7), which holds a wall, so there is no free place to appear in.
    // It has to happen while the boss is fading, before it comes back.
    fight.level().levelData->INNER_AREA = {144, 168, 24, 24};
    EXPECT_EQ(fight.framesTo(Boss5Enemy::IS_APPEARING_STATE), 62);
    EXPECT_EQ(fight.position(), cornerOf(7, 6));
}

TEST(Boss4, BreaksTheSkullsAsItLandsAndEndsAVolleyWithANewOne) {
    Fight<Boss4Enemy> fight{{7, 6}, {markerAt("SkullBlockScript1", 9, 12)}};
    fight.framesUntil([&] { return fight.position().y == 144; });
    EXPECT_EQ(fight.framesTo(kWaiting), 29 + 34);
    EXPECT_EQ(fight.count(BlockKind::SkullBlock), 0);

    fight.begin();
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_ATTACKING_STATE), 60 + 32);
    // This count works because the boss has left its attacking state by the next frame; otherwise
    // framesTo would answer 1. A round is 2 + 60 + 32 = 94 frames.
    for (int shot = 2; shot <= 4; ++shot) EXPECT_EQ(fight.framesTo(BossEnemy::IS_ATTACKING_STATE), 2 + 60 + 32);
    fight.moveHeroTo({9, 13});
    EXPECT_EQ(fight.count(BlockKind::SkullBlock), 0);
    fight.wait(200);
    // The skull is where the hero stood when the fourth shot was fired, not where it was moved to
    // afterwards.
    EXPECT_NE(fight.blockAt(4, 13), nullptr);
    // The whole pause is 302 frames, of which 200 have passed, so 102 remain.
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_PRE_ATTACKING_STATE), 2 + 240 + 60 - 200);
    EXPECT_EQ(fight.count(BlockKind::SkullBlock), 0);
}

TEST(Boss4, WaitsWhileTheHeroIsOutsideAndItsShotAtItsOwnMouthLandsAtOnce) {
    Fight<Boss4Enemy> fight{{7, 6}};
    fight.begin();
    fight.moveHeroTo({3, 13});
    // Longer than the 92 frames an attack needs. The full 92 are expected again below, so time
    // spent outside does not count towards it.
    fight.wait(100);
    // Puts the hero's middle at (168, 128), 16 pixels above the boss's corner at (168, 144).
    fight.hero().placeAt(168 - 12, 144 - 16 - 12);
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_ATTACKING_STATE), 60 + 32);
    EXPECT_TRUE(fight.bullets().empty());
}

TEST(Boss3, BringsDownRocksAndWaitsUntilTheyAreGone) {
    Fight<Boss3Enemy> fight{{5, 4}};
    EXPECT_EQ(fight.framesTo(kWaiting), 78);
    fight.begin();
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_PRE_ATTACKING_STATE), 60);
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_ATTACKING_STATE), 66);
    EXPECT_EQ(fight.framesTo(BossEnemy::IS_POST_ATTACKING_STATE), 48);
    fight.wait(182);
    EXPECT_EQ(fight.count(BlockKind::RockBlock), 5);
    // How long the rocks last is left open; the check is that the boss does stand up again.
    EXPECT_GT(fight.framesTo(kStanding), 0);
    EXPECT_EQ(fight.count(BlockKind::RockBlock), 0);
}

}  // namespace
