#pragma once

#include <optional>

#include "game_utils/StateMachine.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

/// The frame behind a dialog's text. It grows in from a tenth of its size and shrinks away again, on the game clock.
class Balloon : public platform::Container {
public:
    static constexpr State IS_WAITING_STATE{"IS_WAITING_STATE"};
    static constexpr State IS_ENTERING_STATE{"IS_ENTERING_STATE"};
    static constexpr State IS_STAYING_STATE{"IS_STAYING_STATE"};
    static constexpr State IS_EXITING_STATE{"IS_EXITING_STATE"};
    static constexpr State IS_OVER_STATE{"IS_OVER_STATE"};

    void fadeIn();
    /// Shows the whole frame at once, with no growing.
    void showOpen();
    void fadeOut();
    void update();

    /// Moves the arrow, where there is one, that far from the middle.
    virtual void updateArrow(double /*amount*/) {}
    /// Makes the frame grow from, and shrink to, a point that far to the side.
    void setOffset(double amount);
    double getOffset() const { return shift_; }

    const int WIDTH;
    const int HEIGHT;
    StateMachine stateMachine;

protected:
    /// `growsFrom` is the share of the height that stays in place while the frame grows: 1 for its bottom edge.
    Balloon(int fullWidth, int fullHeight, double growsFrom);

private:
    void defineStates();
    void startTween(std::optional<platform::Tween>& tween, double share, double shift);
    void adaptToArea();

    const double growsFrom_;
    platform::Point area;
    double shift_ = 0;
    double closedShift_ = 0;
    bool IS_TWEEN_OVER = false;
    // Two, because a balloon that is closed early goes on growing underneath, and is gone when that ends.
    std::optional<platform::Tween> growing_;
    std::optional<platform::Tween> shrinking_;
};
