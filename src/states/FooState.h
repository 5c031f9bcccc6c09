#pragma once

#include "states/Screen.h"

/// The first screen. It draws nothing, and gives way to the logo on its third frame.
class FooState final : public Screen {
public:
    FooState() : Screen(ScreenKind::FooState) {}

    void enterState(Game&) override {}
    void updateState(Game&) override {}
};
