#pragma once

#include <memory>
#include <optional>

#include "game_utils/StateMachine.h"
#include "interfaces/panels/ClockPanel.h"
#include "interfaces/panels/gachapon/Capsule.h"
#include "interfaces/panels/gachapon/GachaponMachine.h"
#include "interfaces/panels/gachapon/LightSource.h"
#include "platform/Signal.h"
#include "platform/display/Touch.h"

class GachaponState;

/// Plays out a draw that its owner has decided: the crank turns, the machine makes way for the capsule, taps open it,
/// and the prize stands in rays of light until the machine comes back.
class GachaponPanel : public platform::Container {
public:
    static constexpr State IS_NORMAL_STATE{"IS_NORMAL_STATE"};
    static constexpr State IS_GETTING_BALL_STATE{"IS_GETTING_BALL_STATE"};
    static constexpr State IS_GOING_DOWN_STATE{"IS_GOING_DOWN_STATE"};
    static constexpr State IS_TAP_STATE{"IS_TAP_STATE"};
    static constexpr State IS_OPEN_STATE{"IS_OPEN_STATE"};
    static constexpr State IS_GOING_UP_STATE{"IS_GOING_UP_STATE"};

    explicit GachaponPanel(GachaponState& screen);

    /// Starts a draw, if the machine is idle.
    void getGacha();
    void update();

    StateMachine stateMachine;
    int DROP_AMOUNT = 0;  ///< Capsules released since the panel was built.
    GachaponMachine machine;

private:
    /// The one movement under way: a turn of the crank, or a slide of the machine.
    struct Motion {
        double start = 0;
        double change = 0;
        double seconds = 0;
        double elapsed = 0;

        void advance();
        bool isOver() const { return elapsed >= seconds; }
        double at(double (*easing)(double, double, double, double)) const {
            return easing(elapsed, start, change, seconds);
        }
    };

    void setRules();
    void stepState();
    void startCranking();
    void startTurn(double from);
    void stepCrank();
    void dropBall();
    void startSlide(double distance);
    void slideDown();
    void slideUp();
    void tapHandler(const platform::Touch& touch);
    void openCapsule();
    void showPrize();

    GachaponState& owner;
    ClockPanel clockPanel;
    LightSource light;
    std::optional<Capsule> capsule_;
    std::unique_ptr<GameSprite> prizeSprite;
    Motion motion_;
    int frames_ = 0;  ///< Of the pause after a turn, or of the prize's showing.
    int turnsMade_ = 0;
    platform::Connection touches_;
};
