#pragma once

#include "platform/Signal.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "states/Screen.h"

/// The maker's logo fades in and lifts off its shadow. It is laid out in device pixels, and Game times its end.
class LogoState final : public Screen {
public:
    LogoState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    platform::Image logoShadow;
    platform::Image logoImage;

private:
    void fadeInShadow();
    void raiseLogo();
    void onClick(const Game& game);

    const double scale;
    platform::Container container;
    platform::Quad whiteBackground;
    platform::Connection taps_;
    bool ALREADY_OUT = false;
    int counter = -5;  ///< Paces the fades, after a short wait.
    int counter2 = 0;  ///< Paces the lift.
    int touch_counter = 0;
};
