#pragma once

#include <memory>
#include <string_view>

#include "states/Screen.h"
#include "states/fading/FadeState.h"

/// One way out of a screen.
struct Transition {  // NOLINT(clang-analyzer-optin.performance.Padding): a row reads in this order, and there are few.
    ScreenKind from;
    int choice;
    bool stopsMusic;
    const FadeStyle* fade;
    ScreenKind to;
};

/// The way out that the screen's present `choice` names.
const Transition& transitionFrom(const Screen& screen);
/// The music that starts when the screen is entered, or an empty name.
std::string_view musicOf(ScreenKind kind);
std::unique_ptr<Screen> makeScreen(ScreenKind kind);
