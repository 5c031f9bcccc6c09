#include "interfaces/panels/PopUpPanel.h"

void PopUpPanel::popUp() {
    GET_OUT_FLAG = CONTINUE_FLAG = QUIT_FLAG = false;
    phase_ = Phase::Entering;
    visible = true;
    startOpening();
}

void PopUpPanel::update() {
    if (phase_ == Phase::Entering) {
        if (stepOpening()) phase_ = Phase::Staying;
    } else if (phase_ == Phase::Exiting) {
        phase_ = Phase::Closed;
        GET_OUT_FLAG = true;
    }
    updateBackdrop();
}

void PopUpPanel::popOut() {
    phase_ = Phase::Exiting;
    lockButtons();
}

void PopUpPanel::hide() {
    removeFromParent();
    visible = false;
}
