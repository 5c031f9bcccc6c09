/*
 * Checks the texts of two badges, one fed by the session's settable clock and the other by the
 * step counts in the static save slot.
 */
#include <gtest/gtest.h>

#include "Utils.h"
#include "interfaces/panels/ClockPanel.h"
#include "interfaces/panels/StepsPanel.h"
#include "playtest/Session.h"
#include "support/Glyphs.h"

namespace {

TEST(ClockBadge, ShowsTwelveHourTimeAgainstTheRightEdge) {
    struct Case {
        int hour, minute, second;
        const char *hours, *minutes;
        bool afternoon;
    };
    Session session;
    ClockPanel clock;
    for (const Case& time : {Case{0, 7, 0, "12", "07", false}, Case{11, 59, 1, "11", "59", false},
                             Case{12, 30, 2, "12", "30", true}, Case{13, 5, 3, "1", "05", true}}) {
        SCOPED_TRACE(time.hour);
        session.runtime().clock.set(platform::fromLocalTime({2020, 6, 1, time.hour, time.minute, time.second}));
        clock.update();
        EXPECT_TRUE(reads(clock.hoursText, time.hours));
        EXPECT_TRUE(reads(clock.minutesText, time.minutes));
        EXPECT_EQ(clock.pmText.visible, time.afternoon);
        EXPECT_NE(clock.amText.visible, time.afternoon);
        EXPECT_EQ(clock.dotsImage.visible, time.second % 2 == 0);
        // The right edge stays at 175 whatever the width, so x must move when the hour goes from
        // two digits to one.
        EXPECT_EQ(clock.x + clock.WIDTH, 175);
    }
}

TEST(StepsBadge, SumsAWorldOnlyWhenEveryLevelIsWon) {
    Session session;
    // Fills 19 of the 20 levels with 10 steps, which leaves the last one not won.
    std::fill_n(Utils::Slot.levelTime.begin() + GameSlot::levelIndex(1, 1), 19, 10);
    EXPECT_EQ(StepsPanel::totalOf(1), "---");
    // Zero steps count as a win, so the total appears: 19 * 10 + 0 = 190.
    Utils::Slot.levelTime[GameSlot::levelIndex(1, 20)] = 0;
    EXPECT_EQ(StepsPanel::totalOf(1), "190");
    EXPECT_EQ(StepsPanel::totalOf(0), "---");
}

}  // namespace
