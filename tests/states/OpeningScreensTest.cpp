/*
 * Steps the logo and the intro story frame by frame and checks when pictures change, sounds play
 * and the screen leaves. heard() gives the sounds since its last call, so the order of these calls
 * matters, and framesUntilLeaving() is added to the frames already waited to get a total.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/runtime/MapFile.h"
#include "states/IntroState.h"
#include "states/LogoState.h"
#include "support/AtScreen.h"

namespace {

using Names = std::vector<std::string>;

TEST(Logo, FadesInAfterItsShadowAndLiftsOffIt) {
    AtScreen<LogoState> game(ScreenKind::LogoState, 1080, 1920);
    // Maps 0 for the shadow's alpha, 1 for the image's alpha and 2 for its y to the frames in
    // which that value changed.
    std::map<int, std::vector<int>> changes;
    for (int frame = 1; frame <= 100; ++frame) {
        const auto look = [&] {
            return std::array{game->logoShadow.alpha(), game->logoImage.alpha(), game->logoImage.y};
        };
        const auto before = look();
        game.wait(1);
        for (const int part : {0, 1, 2}) {
            if (look()[part] != before[part]) changes[part].push_back(frame);
        }
    }
    EXPECT_EQ(changes[0], (std::vector{13, 21, 29, 37}));
    EXPECT_EQ(changes[1], (std::vector{40, 46, 52, 58}));
    EXPECT_EQ(changes[2], (std::vector{41, 45, 49, 53, 57, 61, 65, 69}));
    EXPECT_EQ(game->logoShadow.y - game->logoImage.y, 24);
}

TEST(Logo, TakesOneTapBetweenItsThirtiethFrameAndItsTimeOut) {
    for (const auto& [frame, taken] : {std::pair(29, false), {30, true}, {179, true}, {180, false}}) {
        AtScreen<LogoState> game(ScreenKind::LogoState);
        game.wait(frame);
        EXPECT_EQ(game.heard(), Names{"logo"});
        game.tap(90, 160);
        game.tap(90, 160);
        EXPECT_EQ(game.heard(), taken ? Names{"select"} : Names{}) << frame;
        // An accepted tap leaves on the next frame; otherwise the logo leaves at 180, so from 29
        // there are 151 to go.
        EXPECT_EQ(frame + game.framesUntilLeaving(), taken ? frame + 1 : 180) << frame;
    }
}

TEST(Story, PansDownToTheHeroWhoLightsUpAndThenEnds) {
    AtScreen<IntroState> game(ScreenKind::IntroState);
    const IntroScene1Panel& scene = game->introScene1Panel;
    game.wait(121);
    const double start = scene.hero.y;
    EXPECT_GT(start, 600);  // Below even a tall screen.
    game.wait(482 - 121);
    EXPECT_NEAR(start - scene.hero.y, 368 * 1.6, 1);
    EXPECT_GT(scene.hero.y, 0);
    EXPECT_FALSE(scene.hero1.visible);
    EXPECT_EQ(game.heard(), Names{});

    game.wait(1);
    EXPECT_TRUE(scene.hero1.visible && scene.raysContainer.visible && !scene.hero.visible);
    EXPECT_EQ(game.heard(), Names{"quellan"});
    EXPECT_EQ(483 + game.framesUntilLeaving(), 603);
    EXPECT_EQ(game->choice, IntroState::kEnded);
    // By now the screen is leaving, so the key is ignored; at frame 600 the next test can still
    // skip.
    game.back();
    EXPECT_EQ(game.heard(), Names{});
}

TEST(Story, IsSkippedOnceByATapOrTheBackKeyFromItsSixtiethFrame) {
    for (const bool byKey : {false, true}) {
        // At 59 the skip is refused, at 60 it counts, and at 600, three frames before the story
        // ends by itself, it still does.
        for (const int frame : {60, 600}) {
            AtScreen<IntroState> game(ScreenKind::IntroState);
            const auto skip = [&] { byKey ? game.back() : game.tap(90, 160); };
            game.wait(59);
            skip();
            game.wait(frame - 59);
            EXPECT_FALSE(game->ALREADY_OUT);
            // Drops the sounds so far, such as the one at frame 483, so that only the skip's is
            // compared.
            game.heard();
            skip();
            skip();
            game.wait(10);  // The later skip lets the scene end under the fade.
            EXPECT_EQ(game.heard(), Names{"confirmShort"});
            EXPECT_EQ(game->choice, IntroState::kSkipped);
            EXPECT_EQ(game.nextScreen(), ScreenKind::SplashState);
        }
    }
}

TEST(Story, TakesTheLastMarkerOfALayerAndDoesWithoutMissingOnes) {
    const Session session;
    // The hill takes its place from the second marker; the other layers have none and must still
    // be built and updated.
    IntroScene1Panel scene({.markers = {{.className = "IntroHill", .y = 5}, {.className = "IntroHill", .y = 100}}});
    scene.update();
    EXPECT_EQ(scene.hill.y, 253);
    EXPECT_EQ(scene.bushes.y, 146 + 128);
    EXPECT_EQ(scene.introAir.y, 0);
    EXPECT_EQ(scene.rainbowImage.y, 0);
}

}  // namespace
