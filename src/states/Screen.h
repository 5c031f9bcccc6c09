#pragma once

#include <string_view>

#include "states/IState.h"

enum class ScreenKind {
    FooState,
    LogoState,
    CrossPromotionState,
    IntroState,
    SplashState,
    SettingsState,
    LevelSelectionState,
    GachaponState,
    WizardSelectionState,
    LevelState,
};

/// The screen's class name.
std::string_view nameOf(ScreenKind kind);

/// A screen never switches itself: it sets `choice` and raises `GET_OUT_FLAG`. Game looks after each of its updates,
/// and does the rest: music, fade and the next screen. The old screen is gone before the next is constructed.
class Screen : public IState {
public:
    explicit Screen(ScreenKind screenKind) : kind(screenKind) {}

    void leave(int where) {
        choice = where;
        GET_OUT_FLAG = true;
    }

    const ScreenKind kind;
    bool GET_OUT_FLAG = false;
    int choice = -1;
};
