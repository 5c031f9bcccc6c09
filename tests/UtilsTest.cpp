/*
 * Checks how a device's size becomes a scale and a logical screen, and which variables a new
 * tutorial game resets. Each case starts a Session, which leaves its results in the static members
 * of Utils.
 */
#include "Utils.h"

#include <gtest/gtest.h>

#include "playtest/Session.h"

TEST(Utils, TheLogicalScreenIsAtLeast168By300) {
    // The logical size is the device size divided by the scale and rounded up. 1794 rows at scale
    // 6 would be 299, one too few, so the scale drops to 5 and gives 359. In the same way 1008
    // columns reach 168 at scale 6, but 1007 do not.
    const struct {
        int deviceWidth, deviceHeight;
        double scale;
        int width, height;
    } cases[] = {
        {1080, 1920, 6, 180, 320}, {1080, 1794, 5, 216, 359}, {768, 1024, 3, 256, 342},  {320, 480, 1.5, 214, 320},
        {300, 400, 0.5, 600, 800}, {1008, 1920, 6, 168, 320}, {1007, 1920, 5, 202, 384}, {10, 50, 0.5, 20, 100},
        {180, 250, 0.5, 360, 500}, {960, 540, 1, 405, 540},  // Wider than a phone: the widest one's screen.
    };
    for (const auto& device : cases) {
        const Session session({.width = device.deviceWidth, .height = device.deviceHeight});
        EXPECT_EQ(std::tuple(Utils::GFX_SCALE, Utils::WIDTH, Utils::HEIGHT),
                  std::tuple(device.scale, device.width, device.height));
    }
    EXPECT_EQ(Utils::EvaluateGfxScale(320, 400), 0.5);  // A phone of 1.5 would have only 266 rows.
}

TEST(Utils, ARunFromTheTitleTakesItsLivesFromThePageShownBefore) {
    const Session session;
    // The values planted here must not survive into the new game: both variables read 0 at the
    // end.
    Utils::Variable(GameSlot::VARIABLE_HERO_INDEX) = 2;
    Utils::Variable(GameSlot::VARIABLE_GACHA_15) = 3;
    Utils::StartNewTutorialGame();
    Utils::AddLives(5);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_PLAYER_LIVES), 4);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_INDEX), 0);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_GACHA_15), 0);
}
