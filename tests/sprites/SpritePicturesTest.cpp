// Holds the shipped atlases to what the sprites expect of them. A failure here is usually mended in art/pictures.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "sprites/ClipRecipe.h"
#include "sprites/SpriteFixture.h"
#include "sprites/hud/GachaBallHudSprite.h"

namespace {

using enum SpriteKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds the sprites once for each test and sorts their clips by first picture, so that the tests
// can go through the atlases without naming kinds. The map only points at clips; the sprites that
// own them are held alongside.
class SpritePictures : public SpriteFixture {
protected:
    SpritePictures() {
        for (int kind = 0; kind < kSpriteKindCount; ++kind) {
            // Variants beyond a kind's own give clips already seen, which keep leaves out of the
            // map.
            for (int variant = 0; variant <= kLastVariant; ++variant) keep(makeSprite(SpriteKind(kind), variant));
        }
        // The variants above do not cover the shadows, so they are made directly. The leading ::
        // is needed because the enumerator of the same name, brought in by using enum, would
        // otherwise be found first.
        for (int color = 0; color < 4; ++color) keep(std::make_unique<::GachaBallHudSprite>(color, /*isShadow=*/true));
    }

    /// The clips of every sprite, one for each run of pictures, by the name of the first.
    std::multimap<std::string, const GameMovieClip*> clips;

private:
    void keep(std::unique_ptr<RecipeSprite> sprite) {
        for (const GameMovieClip* clip : clipsOf(*sprite)) {
            const std::string first = pictureOf(*clip);
            const auto [begin, end] = clips.equal_range(first);
            // Clips with the same first picture are told apart by their length. The door's closed
            // picture and its opening both start with one picture but have 1 and 5 frames, so both
            // are kept.
            const bool known = std::any_of(
                begin, end, [&](const auto& entry) { return entry.second->numFrames() == clip->numFrames(); });
            if (!known) clips.emplace(first, clip);
        }
        // The sprite is stored even if it brought nothing new. Growing the vector moves only the
        // pointers, so the clips in the map stay where they are.
        sprites_.push_back(std::move(sprite));
    }

    std::vector<std::unique_ptr<RecipeSprite>> sprites_;
};

// Exactly 1/12 or 1/24 of a second counts as a common pace, and anything else as a duration given
// to that frame.
bool hasOwnDuration(const GameMovieClip& clip, int frame) {
    return clip.frameDuration(frame) != 1.0 / 12 && clip.frameDuration(frame) != 1.0 / 24;
}

// A spare frame lengthens a clip, and with it a hurt, a step or a wait that the game times by that clip.
TEST_F(SpritePictures, TimedClipsHaveNoSpareFrames) {
    const std::array mayRunOn{"teleport_block_", "spikesSpotCollision", "spikesCastleCollisionOnAnim_", "keyCollision"};
    for (const auto& entry : clips) {
        const auto& [first, clip] = entry;
        if (std::ranges::any_of(mayRunOn, [&](const char* prefix) { return entry.first.starts_with(prefix); }))
            continue;
        // A clip that starts with a frame of 0.2 seconds and ends with one of 1/12 fails, as it
        // would when the atlas holds one more picture than there are durations.
        EXPECT_EQ(hasOwnDuration(*clip, clip->numFrames() - 1), hasOwnDuration(*clip, 0))
            << first << " has " << clip->numFrames() << " frames";
    }
}

TEST_F(SpritePictures, ClipsThatOwnersStepThroughHaveTheFramesTheyAskFor) {
    // The key is the number of frames that each clip starting with one of these names must have.
    // The last entry covers balls and shadows alike, since the names of both begin with gatcha.
    const std::map<int, std::vector<std::string>> prefixesByCount{
        {2,
         {"locked_block_", "keyCollisionSpriteAnim_", "fireflyDecorationSpriteAnim_", "oldManNPCJumpSide",
          "yellowSparkle", "blueSparkle", "redSparkle", "frogBulletSparkle", "snowPinkParticle", "snowBlueParticle",
          "pointParticle", "recordParticle", "redEnergyParticle", "hudHeartSprite", "hudBossLife", "fireKeyButton"}},
        {3, {"lavalBubbleParticle", "prisonFogBackground"}},
        {4,
         {"arcade_", "longNeckLadyHead", "skullParticle", "skullWhiteParticle", "grassLeavesParticle",
          "grassLightLeavesParticle", "vasePurpleParticle", "vaseYellowParticle", "glassParticle",
          "flowerPetalsParticle"}},
        {5, {"starBlockStandAnim_"}},
        {55, {"marketItemSpriteAnim_"}},
        {::GachaBallHudSprite::kFramesPerTurn, {"gatcha"}},
    };
    for (const auto& [count, prefixes] : prefixesByCount) {
        for (const std::string& prefix : prefixes) {
            int found = 0;
            for (const auto& [first, clip] : clips) {
                if (!first.starts_with(prefix)) continue;
                EXPECT_EQ(clip->numFrames(), count) << first;
                ++found;
            }
            // Without this, a prefix that matches nothing, say after a picture was renamed, would
            // pass unnoticed.
            EXPECT_GT(found, 0) << prefix;
        }
    }
}

// The frames of one animation have names of one length. That rules out both a sibling that a prefix swept up
// ("column_block_shadow") and numbers that sort out of order ("_10" before "_2").
TEST_F(SpritePictures, NoClipCollectsAStranger) {
    for (const auto& [first, clip] : clips) {
        if (first == "hud_digits_a") continue;  // Takes the record digits too, by design.
        for (int frame = 1; frame < clip->numFrames(); ++frame) {
            EXPECT_EQ(pictureOf(*clip, frame).size(), first.size()) << pictureOf(*clip, frame) << " follows " << first;
        }
    }
}

TEST_F(SpritePictures, CharactersAreAsWideAsTheirMirror) {
    for (const auto& [first, clip] : clips) {
        if (clip->parent()->x != -4) continue;  // Not in a facing group.
        // Mirroring turns x into 28 - x, which keeps the span from -4 to 28 only for a width of
        // 32. A picture 30 wide would cover -4 to 26 one way and -2 to 28 the other, and so shift
        // by 2 at each turn.
        for (const auto& picture : clip->pictures()) EXPECT_EQ(picture.width, 32) << first;
    }
}

using SpriteFrames = SpriteFixture;

TEST_F(SpriteFrames, DigitsStandInOrderWithTheRecordSetAfterThePlain) {
    RecipeSprite digit{HudDigitSprite};
    const auto sets = clipsOf(digit);
    ASSERT_EQ(sets[0]->numFrames(), 20);
    ASSERT_EQ(sets[1]->numFrames(), 10);
    for (int value = 0; value < 10; ++value) {
        // The letters skip j and k, so 9 is l. The second set repeats frames 10 to 19 of the
        // first: record digit 3 is frame 13 there.
        EXPECT_EQ(pictureOf(*sets[0], value), std::string("hud_digits_") + "abcdefghil"[value]);
        EXPECT_EQ(pictureOf(*sets[1], value), pictureOf(*sets[0], 10 + value));
    }
}

TEST_F(SpriteFrames, TheDoorOpensFromItsClosedPictureToTheOneLeftOnTheFloor) {
    RecipeSprite door{LockBlockSprite};
    const auto states = clipsOf(door);
    EXPECT_EQ(states[0]->numFrames(), 1);
    ASSERT_EQ(states[1]->numFrames(), 5);
    // Both states share the closed picture, so the door does not change its look at the moment it
    // begins to open.
    EXPECT_EQ(pictureOf(*states[1], 0), pictureOf(*states[0]));
    EXPECT_EQ(pictureOf(*states[1], 4), "lockedBlockSpriteAnim_e");
}

TEST_F(SpriteFrames, MissingPicturesAreReportedByPrefix) {
    EXPECT_THAT([] { makeSprite(FoodBlockSprite, 99); },
                ThrowsMessage<std::runtime_error>(HasSubstr("food99BlockStandAnim_")));

    GameSprite sprite;
    // Two durations are asked for under a prefix with too few pictures. That has to fail when the
    // clip is added, with the prefix in the message.
    const ClipRecipe tooLong{.prefix = "rock_block_1", .seconds = {0.1, 0.1}};
    EXPECT_THAT([&] { addClip(sprite, tooLong); }, ThrowsMessage<std::runtime_error>(HasSubstr("rock_block_1")));
}

}  // namespace
