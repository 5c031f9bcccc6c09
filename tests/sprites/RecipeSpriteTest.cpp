/*
 * Builds sprites from their kind and variant and checks their pictures, offsets, frame times and
 * clocks. A character holds a group for each facing, and each group holds a clip for each slot;
 * select goes through both levels, while simpler sprites give their clip directly. Clips run on
 * one of three jugglers, and the tests either read the frame durations or advance Utils::juggler
 * by hand. The fixture seeds chance, so the tests of random paces draw the same numbers on each
 * run.
 */
#include "sprites/RecipeSprite.h"

#include <gmock/gmock.h>

#include <set>

#include "sprites/SpriteFixture.h"
#include "sprites/blocks/WhiteFlowerBlockSprite.h"
#include "sprites/enemies/LongNeckLadyHeadSprite.h"
#include "sprites/hud/GachaBallHudSprite.h"

namespace {

using Kind = SpriteKind;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;
using testing::SizeIs;
using testing::StartsWith;

using Sprites = SpriteFixture;

// The values serve as frame numbers, which start at 1 in gotoAndStop.
enum Facing { kDown = 1, kLeft, kUp, kRight };

// The facing has to be chosen first, because gfxHandle then gives the group of that facing. The
// clip belongs to the sprite, so the reference is good only while the sprite lives.
GameMovieClip& select(GameSprite& sprite, int facing, int slot) {
    sprite.gotoAndStop(facing);
    sprite.gfxHandle().gotoAndStop(slot);
    return sprite.gfxHandle().gfxHandleClip();
}

std::vector<double> secondsOf(const GameMovieClip& clip) {
    std::vector<double> seconds;
    for (int frame = 0; frame < clip.numFrames(); ++frame) seconds.push_back(clip.frameDuration(frame));
    return seconds;
}

/// The game frames that a clip takes from a restart until it completes or comes round to its first picture.
int framesOfOneRun(GameMovieClip& clip) {
    // gotoAndPlay counts pictures from 1, while currentFrame counts from 0, so this is the picture
    // that the loop below knows as 0.
    clip.gotoAndPlay(1);
    // A clip stays on its first picture for several game frames. Without this flag, that first
    // stay would be taken for having come round.
    bool movedOn = false;
    for (int frames = 1; frames < 1000; ++frames) {
        Utils::juggler.advanceTime(1.0 / 60);
        if (clip.isComplete() || (movedOn && clip.currentFrame() == 0)) return frames;
        movedOn = clip.currentFrame() != 0;
    }
    // Reached after 999 frames, for instance by a looping clip of one picture, which never leaves
    // picture 0, or by a clip on a clock other than Utils::juggler.
    return -1;
}

TEST_F(Sprites, EveryKindInEveryVariantPlaysOnItsClockAndLeavesNothingThere) {
    // These kinds run on freeze_juggler. The heart has the stage's own clock, and every other kind
    // belongs on Utils::juggler.
    const std::set throughFreeze{Kind::GachaBallHudSprite,      Kind::World1HudSprite,     Kind::World2HudSprite,
                                 Kind::World3HudSprite,         Kind::World4HudSprite,     Kind::BossLifeHudSprite,
                                 Kind::ImpactParticleSprite,    Kind::DustParticleSprite,  Kind::PointParticleSprite,
                                 Kind::ExtraLifeParticleSprite, Kind::RecordParticleSprite};
    for (int number = 0; number < kSpriteKindCount; ++number) {
        SCOPED_TRACE(number);
        const Kind kind{number};
        const auto& clock = kind == Kind::HeartHudSprite   ? stage.juggler
                            : throughFreeze.contains(kind) ? Utils::freeze_juggler
                                                           : Utils::juggler;

        // Every kind is given the full range of variants, so numbers beyond a kind's own must
        // still build a sprite.
        for (int variant = 0; variant <= kLastVariant; ++variant) {
            std::unique_ptr<GameSprite> sprite = makeSprite(kind, variant);
            EXPECT_GT(clock.size(), 0U);
            // Nothing else is on the clocks, so the size is the number of clips this sprite added.
            // A clip put on another clock, or added twice, makes the two differ.
            EXPECT_EQ(clock.size(), clipsOf(*sprite).size());
            EXPECT_EQ(sprite->hitTest({4, 4}), nullptr);

            sprite.reset();
            // Destroying the sprite has to take its clips off again. The sum covers all three
            // clocks, and a leftover would also spoil the count of the next variant.
            EXPECT_EQ(Utils::juggler.size() + Utils::freeze_juggler.size() + stage.juggler.size(), 0U) << variant;
        }
    }
}

TEST_F(Sprites, VariantsPickTheirPictureAndOffset) {
    // Where pictures are lettered, variant 0 is a, so 5 gives f and 9 gives j. Several variants
    // share a picture and differ only in offset, such as 16 and 17 of the bush, and some negative
    // variants choose a picture too. Only the start of the name is compared.
    const struct {
        Kind kind;
        int variant;
        const char* picture;
        platform::Point offset;
    } cases[] = {
        {Kind::HouseBlockSprite, 5, "house_block_f", {0, -8}},
        {Kind::MudBlockSprite, 5, "mud_block_f", {0, -3}},
        {Kind::MountainBlockSprite, 9, "mountain_block_j", {-24, -24}},
        {Kind::TrunkBlockSprite, 2, "trunk_block_c", {-2, -16}},
        {Kind::TrunkBlockSprite, 6, "trunk_block_g", {-2, 0}},
        {Kind::BushBlockSprite, 16, "bush_block_q", {0, -8}},
        {Kind::BushBlockSprite, 17, "bush_block_q", {0, 0}},
        {Kind::CastleBlockSprite, 8, "castle_block_i", {0, -7}},
        {Kind::CastleBlockSprite, 18, "castle_block_s", {0, -16}},
        {Kind::CastleBlockSprite, -2, "castle_block_s", {0, 0}},
        {Kind::DeskBlockSprite, 17, "desk_blockComputerAnim_", {0, -16}},
        {Kind::DeskBlockSprite, 20, "desk_block_a", {0, 0}},
        {Kind::TableBlockSprite, 18, "table_block_r", {0, -8}},
        {Kind::CityBlockSprite, 2, "city_block_c", {0, -44}},
        {Kind::CityBlockSprite, 3, "city_block_c", {0, -6}},
        {Kind::TreeBlockSprite, 1, "bamboo_tree", {-10, -44}},
        {Kind::TreeBlockSprite, 2, "cherry_tree", {-27, -48}},
        {Kind::DeadTreeBlockSprite, -1, "tree_block_2", {0, -48}},
        {Kind::FoodBlockSprite, 0, "food1BlockStandAnim_", {0, -8}},
        {Kind::FoodBlockSprite, 12, "food12BlockStandAnim_", {0, -8}},
        {Kind::GrassGreenBlockSprite, -1, "grass2BlockStandAnim_", {0, -8}},
        {Kind::GlassABlockSprite, 1, "glassBlockStandAnim_", {0, -10}},
        {Kind::BrokenVaseParticleSprite, 1, "vasePurpleParticle", {-6, -6}},
        {Kind::BrokenVaseParticleSprite, 2, "vaseYellowParticle", {-6, -6}},
        {Kind::ClothDecorationSprite, 0, "clothDecoration_1", {0, 1}},
        {Kind::ClothDecorationSprite, 5, "clothDecoration_2", {0, 24}},
        {Kind::GachaBallHudSprite, 7, "gatchaBlueBallAnim_", {-120, -120}},
    };
    for (const auto& [kind, variant, picture, offset] : cases) {
        const RecipeSprite sprite{kind, variant};
        const GameMovieClip& clip = sprite.gfxHandleClip();
        EXPECT_THAT(pictureOf(clip), StartsWith(picture));
        EXPECT_EQ((platform::Point{clip.x, clip.y}), offset) << picture;
    }
}

TEST_F(Sprites, FacingAndSlotPickThePictureAndFacingRightMirrorsItInPlace) {
    // Some rows ask for a facing that has no picture of its own: the old man facing up shows his
    // front, and in slot 3 his side even when facing down. The names are those in the atlas, so
    // two of one kind may begin differently.
    const struct {
        Kind kind;
        Facing facing;
        int slot;
        const char* picture;
    } cases[] = {
        {Kind::HatSnorvelHeroSprite, kLeft, 2, "heroHatSnorvelWalkSide"},
        {Kind::HatSnorvelHeroSprite, kRight, 4, "heroHatSnorvelHurtFront"},
        {Kind::HatSnorvelHeroSprite, kUp, 5, "heroMaleSnorvelStandBackWater"},
        {Kind::FemaleSnorvelHeroSprite, kDown, 5, "heroFemaleSnorvelStandFrontWater"},
        {Kind::MasterNPCSprite, kRight, 2, "masterNPCStandFront"},
        {Kind::OldManNPCSprite, kUp, 2, "oldManNPCStandFront"},
        {Kind::OldManNPCSprite, kDown, 3, "oldManNPCJumpSide"},
        {Kind::OniEnemySprite, kRight, 6, "oniEnemySeesHeroSide"},
        {Kind::OniEnemySprite, kUp, 4, "oniEnemySquishedFront"},
        {Kind::MudEnemySprite, kUp, 4, "mudEnemyHurtFront"},
        {Kind::BirdEnemySprite, kLeft, 7, "birdEnemyFlightSide"},
        {Kind::OneEyedGuyEnemySprite, kUp, 1, "oneEyedEnemyStandBack"},
        {Kind::OneEyedGuyEnemySprite, kDown, 4, "onEyedBoyEnemySquishedFront"},
        // These two owners ask for a slot past the last.
        {Kind::SkeletonEnemySprite, kDown, 6, "skeletonEnemyDefeatFront"},
        {Kind::LongNeckLadyEnemySprite, kLeft, 7, "longNeckLadyEnemyPeekFront"},
    };
    for (const auto& [kind, facing, slot, picture] : cases) {
        SCOPED_TRACE(picture);
        RecipeSprite sprite{kind};
        const GameMovieClip& clip = select(sprite, facing, slot);
        EXPECT_THAT(pictureOf(clip), StartsWith(picture));
        // Facing right turns x into 28 - x, so the edges 0 and 32 land on 28 and -4 instead of -4
        // and 28. The character covers the same 32 units either way and does not jump when it
        // turns.
        EXPECT_EQ(clip.stageTransform().apply(platform::Point{0, 0}).x, facing == kRight ? 28 : -4);
        EXPECT_EQ(clip.stageTransform().apply(platform::Point{32, 0}).x, facing == kRight ? -4 : 28);
    }
}

TEST_F(Sprites, TheFifthBossFindsItsDefeatPastItsLastSlot) {
    RecipeSprite boss{Kind::Boss5EnemySprite};
    // The whole name is compared here, so the clip must also begin at the first picture of the
    // defeat.
    EXPECT_EQ(pictureOf(select(boss, 1, 5)), "boss5EnemySpriteDefeatAnim_a");
}

TEST_F(Sprites, ClipsThatTimeTheGameLastTheirNumberOfFrames) {
    // Frames are game frames at 60 a second: 72 are 1.2 seconds and 90 are 1.5. A change of a
    // picture's duration in one of these clips shows up here.
    const struct {
        Kind kind;
        int slot;
        int frames;
        bool loops;
    } cases[] = {
        {Kind::MaleSnorvelHeroSprite, 4, 72, false}, {Kind::ShopLadyNPCSprite, 2, 36, false},
        {Kind::SkeletonEnemySprite, 6, 6, false},    {Kind::KoiCarpEnemySprite, 1, 60, false},
        {Kind::MudEnemySprite, 6, 24, false},        {Kind::MudEnemySprite, 7, 24, false},
        {Kind::RockEnemySprite, 2, 90, true},        {Kind::RockEnemySprite, 6, 24, false},
        {Kind::BambooEnemySprite, 2, 24, true},      {Kind::BambooEnemySprite, 6, 18, false},
        {Kind::LampEnemySprite, 2, 24, true},        {Kind::FireEnemySprite, 6, 18, false},
        {Kind::LongNeckLadyHeadSprite, 1, 20, true},
    };
    for (const auto& [kind, slot, frames, loops] : cases) {
        RecipeSprite sprite{kind};
        GameMovieClip& clip = select(sprite, kDown, slot);
        EXPECT_EQ(framesOfOneRun(clip), frames) << pictureOf(clip);
        // The run has to be played first, by the line above. It ends either because the clip
        // completed or because it came back to its first picture, and this tells which.
        EXPECT_EQ(clip.isComplete(), !loops) << pictureOf(clip);
    }
}

TEST_F(Sprites, HeroClipsDifferByFacingAndSkin) {
    RecipeSprite green{heroSkinKind(3)};
    EXPECT_EQ(green.kind(), Kind::GreenSnorvelHeroSprite);
    // The same slot has four pictures seen from behind and two from the side, so neither durations
    // nor lengths can be carried over from one facing to another.
    EXPECT_THAT(secondsOf(select(green, kUp, 3)), ElementsAre(0.2, 0.2, 0.2, 0.2));
    EXPECT_THAT(secondsOf(select(green, kLeft, 3)), ElementsAre(0.2, 0.2));
    EXPECT_EQ(framesOfOneRun(select(green, kDown, 6)), 30);
    EXPECT_EQ(framesOfOneRun(select(green, kUp, 6)), 25);
    EXPECT_EQ(select(green, kRight, 2).stageTransform().ty, -11);
    EXPECT_EQ(select(green, kDown, 6).stageTransform().ty, -12);

    // Skin 10 still has a kind of its own. Numbers outside the range on either side, such as 11
    // and -1, fall back to the first hero.
    EXPECT_EQ(heroSkinKind(10), Kind::BrutusHeroSprite);
    EXPECT_EQ(heroSkinKind(11), Kind::MaleSnorvelHeroSprite);
    EXPECT_EQ(heroSkinKind(-1), Kind::MaleSnorvelHeroSprite);
}

TEST_F(Sprites, BreakableBlocksBlinkOutOfStep) {
    std::set<double> waits;
    // A set drops equal values, so a size of 20 means that no two blocks drew the same wait for
    // their first picture.
    for (int i = 0; i < 20; ++i) waits.insert(makeSprite(Kind::SkullBlockSprite)->gfxHandleClip().frameDuration(0));
    EXPECT_THAT(waits, AllOf(SizeIs(20), Each(AllOf(Ge(1), Lt(3)))));
}

TEST_F(Sprites, ConfettiComesInFourColoursEachPieceAtAPaceOfItsOwn) {
    std::set<std::string> colours;
    for (int i = 0; i < 50; ++i) {
        const RecipeSprite piece{Kind::ConfettiParticleSprite};
        const auto seconds = secondsOf(piece.gfxHandleClip());
        // Comparing with the piece's own first duration lets the pace differ between pieces but
        // not within one. Fifty pieces are plenty for each of the four colours to turn up.
        EXPECT_THAT(seconds, Each(AllOf(seconds[0], Ge(0.06), Lt(0.1))));
        colours.insert(pictureOf(piece.gfxHandleClip()));
    }
    EXPECT_THAT(colours, SizeIs(4));
}

TEST_F(Sprites, TheWhiteFlowerSwaysEvenlyAndFasterWhenShaken) {
    WhiteFlowerBlockSprite flower;
    // The durations are read again at each call, since the flower changes them in place. The fast
    // range ends at 0.15, below the 0.2 where the normal one starts, so any shaken flower is
    // faster than any calm one.
    const auto expectPace = [&](double least, double most) {
        const auto seconds = secondsOf(flower.gfxHandleClip());
        EXPECT_THAT(seconds, Each(AllOf(seconds[0], Ge(least), Lt(most))));
    };
    expectPace(0.2, 0.4);
    flower.randomizeFastSpeed();
    expectPace(0.075, 0.15);
    flower.randomizeSpeed();
    expectPace(0.2, 0.4);
}

TEST_F(Sprites, TheLadysHeadDrawsEachFrameApart) {
    LongNeckLadyHeadSprite head;
    // The head has a group between itself and its clip, hence the two steps. The same clip is read
    // after both calls, so new paces must be set on it in place.
    const GameMovieClip& clip = head.gfxHandle().gfxHandleClip();
    head.randomizeAnimSpeed(true);
    EXPECT_THAT(secondsOf(clip), Each(AllOf(Ge(0.005), Lt(0.08))));
    head.randomizeAnimSpeed();
    EXPECT_THAT(secondsOf(clip), Each(AllOf(Ge(0.1), Lt(0.4))));
    // The flower draws one duration for all its frames; here each frame gets its own, so
    // neighbours differ.
    EXPECT_NE(clip.frameDuration(0), clip.frameDuration(1));
}

TEST_F(Sprites, ABigBallLiesExactlyOverItsShadow) {
    const GachaBallHudSprite ball{1, /*isShadow=*/false, /*isBig=*/true};
    const GachaBallHudSprite shadow{1, /*isShadow=*/true, /*isBig=*/true};
    EXPECT_THAT(pictureOf(shadow.gfxHandleClip()), StartsWith("gatchaYellowShadowBallAnim_"));
    EXPECT_EQ(ball.gfxHandleClip().y, -152);
    // Equal bounds mean the same place and the same size, so a shift or scale given to only one of
    // the two would fail here.
    EXPECT_EQ(ball.bounds(), shadow.bounds());
}

}  // namespace
