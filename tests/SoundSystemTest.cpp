/*
 * Asks SoundSystem for effects and music by name and watches the result from outside, through the
 * sounds and the audio that a live Session records. Each call to Update() counts as one frame, so
 * the tests can state cool-downs and fades to the exact frame.
 */
#include "SoundSystem.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "playtest/Session.h"

namespace {

struct Sound : testing::Test {
    bool plays(std::string_view name) {
        SoundSystem::PlaySound(name);
        // The take also empties the record, so the answer concerns this request alone and not an
        // earlier effect.
        return !session.takeSounds().empty();
    }
    static void update(int frames) {
        for (int i = 0; i < frames; ++i) SoundSystem::Update();
    }
    platform::Audio& audio() { return session.runtime().audio; }

    Session session;
};

TEST_F(Sound, EffectsOfOneSlotBlockEachOtherAndAFreezeHoldsTheCoolDown) {
    EXPECT_TRUE(plays("block_push"));
    update(5);
    EXPECT_FALSE(plays("block_impact"));
    EXPECT_TRUE(plays("selectBack"));
    // Frozen frames do not count towards the cool-down. Five had passed before the freeze, so
    // after 30 more the slot still refuses, and a single unfrozen frame, the sixth, opens it.
    Utils::FreezeOn = true;
    update(30);
    EXPECT_FALSE(plays("block_impact"));
    Utils::FreezeOn = false;
    update(1);
    EXPECT_TRUE(plays("block_impact"));

    EXPECT_FALSE(plays("boar"));
    EXPECT_FALSE(plays(""));
    Utils::SoundOn = false;
    EXPECT_FALSE(plays("coin"));
}

TEST_F(Sound, MusicFadesOutInTwentyFramesUnlessItIsAskedForAgain) {
    SoundSystem::PlayMusic("menu");
    SoundSystem::StopMusic();
    update(19);
    EXPECT_TRUE(audio().isMusicPlaying());
    update(1);
    EXPECT_FALSE(audio().isMusicPlaying());

    SoundSystem::PlayMusic("menu");
    SoundSystem::StopMusic();
    update(10);
    // Asked for again ten frames into the fade, the music must outlive the remaining ten and be
    // back at its full 0.1.
    SoundSystem::PlayMusic("menu");
    update(30);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().musicVolume(), 0.1);
}

TEST_F(Sound, TheBackgroundStopsTheMusicAndTheForegroundBringsItBack) {
    SoundSystem::PlayMusic("world_2");
    session.background();
    EXPECT_FALSE(audio().isMusicPlaying());
    session.foreground();
    update(30);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(SoundSystem::LastMusicName, "world_2");
}

}  // namespace
