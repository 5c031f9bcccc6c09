#pragma once

#include "platform/display/Container.h"

/// Base of the pop-ups. The owner pops one up, updates it every frame and, when `GET_OUT_FLAG` is up, reads the other
/// flags and hides or frees it.
class PopUpPanel : public platform::Container {
public:
    enum class Phase { Closed, Entering, Staying, Exiting };

    /// Shows the panel and starts its opening afresh.
    void popUp();
    void update();
    /// Starts the closing, which has no animation: the next update raises `GET_OUT_FLAG`.
    void popOut();
    /// Takes the panel off the screen.
    void hide();

    Phase phase() const { return phase_; }

    bool GET_OUT_FLAG = false;
    bool CONTINUE_FLAG = false;  ///< The player wants to go on with what lies under the panel.
    bool QUIT_FLAG = false;

protected:
    /// Hidden, and not yet on the screen.
    PopUpPanel() { visible = false; }

    /// Puts the panel on the screen in its first pose.
    virtual void startOpening() = 0;
    /// One frame of the opening. Answers whether the panel is now open.
    virtual bool stepOpening() = 0;
    /// The player has decided: nothing is to take touches any more.
    virtual void lockButtons() = 0;
    /// One frame, in every phase.
    virtual void updateBackdrop() {}

private:
    Phase phase_ = Phase::Closed;
};
