#pragma once

#include "game_utils/StateMachine.h"
#include "interfaces/panels/intro/IntroScene1Panel.h"
#include "platform/Signal.h"
#include "states/Screen.h"
#include "states/ScreenLayer.h"

/// Plays the wordless story. A tap or the back key skips it, but not in its first second.
class IntroState final : public Screen {
public:
    enum Choice { kEnded = 0, kSkipped = 1 };

    IntroState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    IntroScene1Panel introScene1Panel;
    bool ALREADY_OUT = false;

private:
    void skip();
    void leaveOnce(Choice how);

    ScreenLayer container;
    StateMachine stateMachine;
    platform::Connection taps_;
    platform::Connection keys_;
    int intro_counter_1 = 0;
};
