/*
 * Opens the achievements and the leaderboards through the game services and reads back the lines
 * that the game drew for them, then follows a sign-in notice from its entry to its end. The lists
 * are checked for text and for room on a narrow screen, the notice for its place, its lifetime and
 * for letting touches through.
 */
#include "interfaces/panels/ServicePanels.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "game_utils/ServiceIds.h"
#include "platform/services/ServiceView.h"
#include "playtest/Session.h"
#include "support/Glyphs.h"

namespace {

/// The list that the services' view shows, as the game drew it.
ServiceListPanel& openList(platform::Runtime& runtime) {
    // Takes the first services' view on the overlay. Its first child must be the game's list, or
    // the cast to a reference throws std::bad_cast.
    for (platform::DisplayObject* child : runtime.stage.overlay.children()) {
        if (auto* view = dynamic_cast<platform::ServiceView*>(child)) {
            return dynamic_cast<ServiceListPanel&>(view->getChildAt(0));
        }
    }
    throw std::logic_error("no list is open");
}

TEST(ServiceLists, EveryEntryReadsInTheGamesFontBesideItsValueOnTheNarrowestScreen) {
    Session session({.width = 168, .height = 300});
    auto& services = session.runtime().gameServices;
    // These two calls give each list one entry that differs from the rest: achievement 1 reads
    // "won" where the others read "---", and leaderboard 3 reads 1234.
    services.unlockAchievement("skin_2");
    services.submitScore("steps_world_4", 1234);

    services.showAchievements();
    const auto& achievements = openList(session.runtime()).lines;
    ASSERT_EQ(achievements.size(), kAchievements.size());
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        SCOPED_TRACE(kAchievements[i].title);
        EXPECT_TRUE(reads(achievements[i].label, kAchievements[i].title));
        EXPECT_TRUE(reads(achievements[i].value, i == 1 ? "won" : "---"));
    }
    // openList answers the first view that it meets, so this one is closed before the next is
    // opened. The lines taken from it are not used after this.
    services.closeView();

    services.showLeaderboards();
    const auto& scores = openList(session.runtime()).lines;
    ASSERT_EQ(scores.size(), kLeaderboards.size());
    EXPECT_TRUE(reads(scores[3].value, "1234"));

    // The widest texts there are, on the narrowest screen: nothing may run into its neighbour or off the screen.
    platform::GameServices::List widest{.kind = platform::GameServices::List::Achievements, .title = "Achievements"};
    for (const auto& [id, title] : kAchievements) widest.rows.push_back({title, "won", true});
    for (const auto& [id, title] : kLeaderboards) widest.rows.push_back({title, "9999", true});
    const ServiceListPanel panel(widest);
    for (const auto& [label, value] : panel.lines) {
        // A label must end short of its value, while a value may reach right up to the edge of the
        // screen.
        EXPECT_LT(label.x + label.WIDTH, value.x);
        EXPECT_LE(value.x + value.WIDTH, Utils::WIDTH);
    }
}

TEST(ServiceNotice, SlidesInUnderTheButtonsTakesNoTouchAndGoesAgain) {
    Session session;
    auto& services = session.runtime().gameServices;
    int touches = 0;
    const auto heard = session.runtime().stage.touched.connect([&](const platform::Touch&) { ++touches; });
    services.signIn();
    session.wait(1);
    ASSERT_TRUE(services.notice());
    // After one frame the notice is still partly or wholly above the screen; 20 frames later it
    // rests at 28.
    EXPECT_LT(services.notice()->y, 0);
    session.wait(20);
    const platform::Rect place = services.notice()->bounds();
    EXPECT_EQ(place.y, 28);
    session.tap(place.x + place.width / 2, place.y + place.height / 2);
    // A tap is a press and a release, so a count of 2 means that both got past the notice on which
    // they landed.
    EXPECT_EQ(touches, 2);

    session.wait(130);
    EXPECT_FALSE(services.notice());
    // Signing out brings a notice at once, without a frame in between.
    services.signOut();
    EXPECT_TRUE(services.notice());
}

}  // namespace
