/*
 * Wraps the root stage's touch and key signals so that a screen's listener runs only for a
 * finished tap off the buttons, or for the back key.
 */
#include "states/ScreenInput.h"

#include "Utils.h"
#include "platform/display/Stage.h"

platform::Connection onScreenTap(std::function<void()> listener) {
    return Utils::rootStage->touched.connect([listener = std::move(listener)](const platform::Touch& touch) {
        if (touch.hasLifted() && !touch.onButton) listener();
    });
}

platform::Connection onBackKey(std::function<void()> listener) {
    return Utils::rootStage->keyDown.connect([listener = std::move(listener)](platform::Key key) {
        if (key == platform::Key::Back) listener();
    });
}
