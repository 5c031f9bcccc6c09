#pragma once

#include "interfaces/panels/gachapon/GachaponPanel.h"
#include "states/TabbedScreen.h"

/// The screen that turns coins into hero skins. A draw is paid, decided and stored at the press of the buy tab, so
/// nothing is lost if the game ends while the machine plays it out.
class GachaponState final : public TabbedScreen {
public:
    static constexpr int kPrice = 5;
    /// A machine holds at least this many balls.
    static constexpr int kDrawsPerVisit = 15;

    GachaponState();

    /// Draws a skin and counts it. The first of a run is never the starting skin, and those drawn often become rarer.
    static int selectRandomPrize();

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    /// Turns the screen white for a moment.
    void lightUp();

    int RANDOM_PRIZE = 0;  ///< The skin that the latest draw won.
    GachaponPanel gachaponPanel;

private:
    bool takesPresses() const;
    void pressExit();
    void pressBuy();
    void gachaState();
    void fadeLightUp();
    void fadeTabs();

    StateMachine stateMachine;
    platform::Image fadeQuad;
    int light_counter_1 = 0;
};
