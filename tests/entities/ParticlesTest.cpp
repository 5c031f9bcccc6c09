/*
 * Pushes particles into the level's pool and checks how long they live, where they are drawn and
 * how many there are at once. A particle is alive while it has a sprite, so the tests step the
 * board and watch for that sprite to go. The fixture's board and pool are shared by the steps of a
 * test, which means that frames spent on one particle also pass for the others.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "support/Board.h"
#include "support/LiveParticles.h"

namespace {

using enum SpriteKind;

class Particles : public testing::Test {
protected:
    // Counts from the moment of the call, not from the push, and answers 0 for a particle that has
    // already gone. The cap of 2000 ends the loop for one that never goes, so the comparison fails
    // instead of hanging.
    int lifetimeOf(const Particle& particle) {
        int frames = 0;
        for (; particle.sprite && frames < 2000; ++frames) board.wait(1);
        return frames;
    }

    Board board{"@"};
    // Must stay below board: members are initialised in the order of declaration, and this
    // reference is taken from the board's level.
    ParticlesManager& pool = *board.level().topParticlesManager;
};

TEST_F(Particles, EachKindLastsItsOwnTime) {
    const struct {
        SpriteKind kind;
        double delay;
        int frames;
    } cases[] = {
        {HeroBulletDissolveParticleSprite, 0, 7}, {ImpactParticleSprite, 0, 15},      {HurtImpactParticleSprite, 0, 25},
        {YellowSparkleParticleSprite, 15, 35},    {BrokenVaseParticleSprite, 10, 32}, {WorriedParticleSprite, 0, 61},
        {ConfettiParticleSprite, 0, 110},         {WaterWaveParticleSprite, 0, 14},  // Its clip.
        {ItemExplosionParticleSprite, 0, 26},                                        // Its clip, then three flips.
        {SoulExplosionParticleSprite, 0, 27},                                        // Its clip, then ten.
        {GiantExplosionParticleSprite, 0, 18},                                       // Its clip.
    };
    for (const auto& [kind, delay, frames] : cases) {
        // Counting starts right at the push, so a delay is part of the expected frames.
        EXPECT_EQ(lifetimeOf(pool.pushParticle(makeSprite(kind), 150, 200, 0, 0, 1, delay)), frames)
            << "kind " << static_cast<int>(kind);
    }
}

TEST_F(Particles, ALeafBlinksOutOnlyAfterItHasLanded) {
    Particle& leaf = pool.pushParticle(makeSprite(GrassLeavesParticleSprite), 150, 200, 0, 0, 1, 0, 0, 0.5);
    leaf.z_offset = 20;
    // The height of 20 at 0.5 a frame gives the 40 frames of falling; the blinking takes the other
    // 21.
    EXPECT_EQ(lifetimeOf(leaf), 40 + 21);
}

TEST_F(Particles, OnlyCrushMarksRunThroughAFreeze) {
    const Particle& crush = pool.pushParticle(makeSprite(ImpactParticleSprite), 150, 200, 0, 0, 0);
    const Particle& mark = pool.pushParticle(makeSprite(HurtImpactParticleSprite), 150, 200, 0, 0, 0);
    board.level().freezeAction(30);
    EXPECT_EQ(lifetimeOf(crush), 15);
    // Measuring the crush mark has used up 15 of the 30 frozen frames. The other 15 still hold
    // this one back before its usual 25 begin.
    EXPECT_EQ(lifetimeOf(mark), 15 + 25);
}

TEST_F(Particles, AFullPoolGivesUpItsOldest) {
    const int before = Utils::topWorld->numChildren();
    // The bound is inclusive, so one particle more than the pool holds is pushed. The last, with x
    // 256, takes the first slot, and the sprite it replaces leaves the world.
    for (int i = 0; i <= ParticlesManager::particlesAmount; ++i) {
        pool.pushParticle(makeSprite(FrogBulletSparkleParticleSprite), i, 0, 0, 0, 0);
    }
    EXPECT_EQ(pool.particles.front().xPos, 256);
    EXPECT_EQ(Utils::topWorld->numChildren(), before + 256);
}

TEST_F(Particles, ConfettiComesAsABurstOfFiveAndAStreamOfEleven) {
    pool.confettiExplosion(150, 200);
    // The waits add up: the checks fall on frames 1, 2, 5, 100 and 180. Five pieces come at once,
    // the stream's first on frame 2, and 5 + 11 = 16 are alive at frame 100.
    for (const auto& [frames, pieces] : {std::pair{1, 5U}, {1, 6U}, {3, 6U}, {95, 16U}, {80, 0U}}) {
        board.wait(frames);
        EXPECT_EQ(liveParticles(pool, ConfettiParticleSprite).size(), pieces);
    }
}

TEST_F(Particles, AGlyphRowIsCentredAppearsInTurnAndSettlesOnOneLine) {
    pool.pointsParticles(150, 200, 3175);
    // Glyphs that are not visible yet have a sprite too, so all four are found before any frame
    // has run.
    const auto glyphs = liveParticles(pool, PointParticleSprite);
    ASSERT_EQ(glyphs.size(), 4U);
    board.wait(9);
    EXPECT_TRUE(glyphs[1]->sprite->visible);
    EXPECT_FALSE(glyphs[2]->sprite->visible);

    board.wait(50);
    std::vector<std::tuple<double, double, int>> shown;
    // Sprite frames count from one, so taking 1 away gives the digit shown: 3, 1, 7, 5.
    for (const Particle* glyph : glyphs) shown.emplace_back(glyph->xPos, glyph->yPos, glyph->sprite->frame - 1);
    EXPECT_EQ(shown, (decltype(shown){{136, 179, 3}, {144, 179, 1}, {152, 179, 7}, {156, 179, 5}}));
    EXPECT_NEAR(lifetimeOf(*glyphs[0]), 1000, 50);
}

TEST_F(Particles, AnAttachedParticleFollowsItsEntity) {
    Hero& hero = board.hero();
    Particle& particle = pool.pushParticle(makeSprite(FrogBulletSparkleParticleSprite), 3, -4, 0, 0, 1);
    // From here on the 3 and -4 given as a position act as an offset from the hero's sprite.
    particle.setEntity(&hero);
    board.play("rd");
    EXPECT_EQ(particle.sprite->x, hero.sprite->x + 3);
    EXPECT_EQ(particle.sprite->y, hero.sprite->y - 4);
}

TEST_F(Particles, TheBossesDustAndEnergyClearAway) {
    pool.createDust(150, 200, 12);
    pool.pushParticle(makeSprite(RedEnergyParticleSprite), 120, 190, 0, 0, 0, 150, 200);
    // A lower bound, so the exact number of dust particles is left open.
    EXPECT_GE(liveParticles(pool, DustParticleSprite).size(), 3U);
    board.wait(60);
    EXPECT_TRUE(liveParticles(pool, DustParticleSprite).empty());
    EXPECT_TRUE(liveParticles(pool, RedEnergyParticleSprite).empty());
}

}  // namespace
