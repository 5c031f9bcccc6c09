#pragma once

#include <array>

#include "game_utils/StateMachine.h"
#include "platform/Signal.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

/// Base of the world and the skin selector: a strip of evenly spaced things that follows a finger, glides on when it
/// is let go, and snaps so that one of them stands in the middle of the screen.
class SelectorPanel : public platform::Container {
public:
    static constexpr State IS_STILL_STATE{"IS_STILL_STATE"};
    static constexpr State IS_MOVING_STATE{"IS_MOVING_STATE"};
    static constexpr State IS_SNAPPING_STATE{"IS_SNAPPING_STATE"};

    StateMachine stateMachine;
    /// The strip. Place p is in the middle when its x is -p steps.
    platform::Container catsContainer;
    /// What stood in the middle at the last rest.
    int CAT_INDEX = 0;

protected:
    static constexpr Action MOVE_ACTION{"MOVE_ACTION"};
    static constexpr Action END_ACTION{"END_ACTION"};
    static constexpr double kFadeStep = 0.2;

    /// The subclass sets the machine to its still state once it is built.
    SelectorPanel(double step, int firstPlace);

    /// A touch that is not on a button, at a logical x. The drag has already taken note of its position.
    virtual void touchedAt(const platform::Touch& touch, double fingerX) = 0;
    virtual bool takesTouches() const { return true; }
    /// Where the strip may be, when a drag or a glide has taken it to `offset`.
    virtual double confined(double offset) const = 0;
    /// What stands in the middle when the strip rests on `place`.
    virtual int indexAt(int place) const { return place; }
    /// `CAT_INDEX` is up to date.
    virtual void cameToRest() = 0;

    /// One frame of the drag, the glide or the snap.
    void moveStrip();
    /// How far the finger is from where the strip has followed it to.
    double fingerLead() const { return x_new - x_key; }
    void fadeTrails(double change);

    /// A lock for the strip, which swings in front of whatever was added before it.
    platform::Image& addLock();
    void advanceSwing();
    void swing(platform::Image& lock, double restY) const;

    const double step_x;
    double lock_sin = 0;
    /// The marks to the left and to the right of the middle.
    std::array<platform::Image, 2> trails;

private:
    void hear(const platform::Touch& touch);
    void glide();
    void clickBetweenPlaces();
    void snap();
    void rest();

    double x_key = 0;   ///< The finger position that has been followed.
    double x_new = 0;   ///< The latest finger position.
    double x_diff = 0;  ///< The movement still to be made.
    bool IS_PRESSED = false;
    double snap_target_x = 0;
    int sound_index = 0;
    platform::Connection touches_;
};
