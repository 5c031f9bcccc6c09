/*
 * Plays the prize machine's screen by taps in a real session and checks its timing, what it stores
 * and how it draws. A purchase costs 5 coins; the machine then goes down, waits for five taps on
 * the capsule, rises and returns to normal, and the helpers wait for these states in that order.
 * The last two tests leave the screen aside and call the choice of prize and the machine directly.
 */
#include "states/GachaponState.h"

#include <gtest/gtest.h>

#include "Utils.h"
#include "game_utils/LevelItems.h"
#include "game_utils/ServiceIds.h"
#include "support/Menu.h"

namespace {

class Gachapon : public testing::Test {
protected:
    static int& coins() { return Utils::Slot.playerInventory[LevelItems::ITEM_COIN]; }
    // The coins are set before the screen is entered. The test that relaunches comes through here
    // again, which points screen at the new one.
    void openWith(int amount) {
        coins() = amount;
        screen = &enterScreen<GachaponState>(session);
        session.wait(30);
    }
    void buy() { tapOn(session, screen->tabs.tab(1)); }
    bool machineIs(State state) const { return screen->gachaponPanel.stateMachine.is(state); }
    // Gives the frames spent waiting. After 400 frames without the state it records a failure and
    // still returns, so the test goes on.
    int framesUntil(State state) {
        const std::int64_t start = session.frame();
        EXPECT_TRUE(session.waitUntil([&] { return machineIs(state); }, 400)) << state.name();
        return static_cast<int>(session.frame() - start);
    }
    void tapCapsule(int times) {
        for (int i = 0; i < times; ++i) session.tap(90, 300);  // Over the faded buy tab, which must not take it.
    }
    void drawUntilTheMachineRises() {
        buy();
        framesUntil(GachaponPanel::IS_TAP_STATE);
        tapCapsule(5);
        framesUntil(GachaponPanel::IS_GOING_UP_STATE);
    }

    Session session;
    GachaponState* screen = nullptr;
};

TEST_F(Gachapon, ADrawPlaysOutOnTime) {
    openWith(5);
    const std::int64_t start = session.frame();
    const double machineY = screen->gachaponPanel.machine.y;
    buy();
    EXPECT_EQ(framesUntil(GachaponPanel::IS_GOING_DOWN_STATE), 136);
    EXPECT_EQ(framesOfSound(session, "gacha", start), (std::vector{1, 46, 91}));
    // If these three counted, the four taps further down would already release the capsule, and
    // the check after them would fail.
    tapCapsule(3);  // Too early to count.
    framesUntil(GachaponPanel::IS_TAP_STATE);
    EXPECT_EQ(framesOfSound(session, "impact").size(), 4U);

    tapCapsule(4);
    EXPECT_TRUE(machineIs(GachaponPanel::IS_TAP_STATE));
    tapCapsule(1);
    // The list of achievements has none for skin 0, so prize 1 is entry 0. This relies on a first
    // draw not giving skin 0, which a later test checks.
    EXPECT_TRUE(session.runtime().gameServices.isUnlocked(kAchievements.at(screen->RANDOM_PRIZE - 1).id));
    EXPECT_EQ(framesUntil(GachaponPanel::IS_GOING_UP_STATE), 122);
    EXPECT_EQ(framesUntil(GachaponPanel::IS_NORMAL_STATE), 31);
    EXPECT_EQ(screen->gachaponPanel.machine.y, machineY);

    session.back();
    EXPECT_EQ(screen->choice, -1);
    tapOn(session, screen->tabs.tab(0));
    EXPECT_TRUE(reaches(session, ScreenKind::LevelSelectionState));
}

TEST_F(Gachapon, ThePrizeIsStoredAtThePress) {
    openWith(7);
    buy();
    const int prize = screen->RANDOM_PRIZE;
    // The game is restarted right after the purchase, long before the capsule opens, so price and
    // prize must both be stored by then: 7 coins less 5 leaves 2.
    session.relaunch();
    EXPECT_EQ(coins(), 2);
    EXPECT_EQ(Utils::Slot.heroUnlocked.at(prize), 1);
    EXPECT_EQ(Utils::Variable(GameSlot::VARIABLE_HERO_SKIN), prize);

    // One coin short of the price, so nothing is taken and the machine stays at rest.
    openWith(4);
    buy();
    EXPECT_EQ(coins(), 4);
    EXPECT_TRUE(machineIs(GachaponPanel::IS_NORMAL_STATE));
}

TEST_F(Gachapon, BuyWaitsForTheRisingMachine) {
    openWith(10);
    drawUntilTheMachineRises();
    // Buy is pressed on each round while the machine rises. Had one press been accepted, the coins
    // would be 0 and not 5.
    while (machineIs(GachaponPanel::IS_GOING_UP_STATE)) {
        buy();
        session.wait(1);
    }
    EXPECT_EQ(coins(), 5);
    drawUntilTheMachineRises();
    EXPECT_EQ(coins(), 0);
}

TEST_F(Gachapon, AVisitAllowsFifteenDraws) {
    openWith(100);
    for (int draw = 0; draw < 15; ++draw) {
        drawUntilTheMachineRises();
        framesUntil(GachaponPanel::IS_NORMAL_STATE);
    }
    buy();
    // Fifteen draws take 75 of the 100 coins. The sixteenth press takes none, although there is
    // money enough.
    EXPECT_EQ(coins(), 25);
}

TEST_F(Gachapon, TheFirstPrizeIsNeverTheStartingSkinAndFrequentOnesGrowRare) {
    const auto tally = [](int drawsOfSkin3) {
        std::array<int, Utils::HERO_AMOUNTS> wins{};
        for (int i = 0; i < 2000; ++i) {
            // The counters are reset before each of the 2000 choices, so that each is made from
            // the same history: the given number of draws, all of them skin 3.
            Utils::Slot.gameVariables = {};
            Utils::Variable(GameSlot::VARIABLE_GACHA_TOTAL_AMOUNT) = drawsOfSkin3;
            Utils::Variable(GameSlot::VARIABLE_GACHA_1 + 3) = drawsOfSkin3;
            ++wins.at(GachaponState::selectRandomPrize());
        }
        return wins;
    };
    const auto first = tally(0);
    EXPECT_EQ(first[0], 0);
    // An even share among ten prizes would be 200 of 2000, so 150 leaves room for chance. After
    // two draws skin 3 must fall below 40, or 2 percent.
    EXPECT_GT(first[10], 150);
    EXPECT_GT(tally(1)[3], 130);
    const auto later = tally(2);
    EXPECT_GT(later[0], 150);
    EXPECT_LT(later[3], 40);
}

TEST_F(Gachapon, EveryMachineKeepsItsBallsInAndHasOneForEachDraw) {
    for (int layout = 0; layout < GachaponMachine::kLayouts; ++layout) {
        GachaponMachine machine{layout};
        const platform::Rect outline = machine.gachaContainer.bounds();
        EXPECT_GE(outline.x, 0);
        EXPECT_LE(outline.right(), GachaponMachine::WIDTH);
        EXPECT_LE(outline.bottom(), 195);

        const auto ballsInside = [&] {
            // The 90 updates give the balls time to fall and settle before they are counted, so
            // one that slips through a wall is missed.
            for (int frame = 0; frame < 90; ++frame) machine.update();
            return std::ranges::count_if(machine.ballsContainer.children(), [&](const auto* ball) {
                return outline.contains({ball->x, ball->y});
            });
        };
        const int balls = machine.ballsContainer.numChildren();
        EXPECT_GE(balls, GachaponState::kDrawsPerVisit);
        // The last round finds no ball and still calls dropBall, which must therefore cope with an
        // empty machine.
        for (int left = balls; left >= 0; --left) {
            ASSERT_EQ(ballsInside(), left) << "layout " << layout;
            machine.dropBall();
        }
    }
}

}  // namespace
