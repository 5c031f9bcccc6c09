#pragma once

#include "platform/display/Image.h"
#include "sprites/hud/GachaBallHudSprite.h"

/// The big capsule of a draw. It waits above the screen, falls, bounces to rest, and wobbles until it is opened.
class Capsule : public platform::Container {
public:
    explicit Capsule(int color);

    void letFall();
    bool hasSettled() const;
    /// One frame of falling and turning.
    void update();
    /// One frame of the fidgeting that asks for a tap.
    void wobble();
    /// Shakes the capsule, harder with every tap. Answers the number of taps so far.
    int tap();

    GachaBallHudSprite bigBall;

private:
    void fall();
    void spin();
    void showTurn();
    void squash(double across, double down);

    GachaBallHudSprite bigBallShadow;
    platform::Image bigBallLight;
    double bigBall_yPos;
    double bigBall_yVel = 0;
    double gravity = 0;
    int bounce_amounts = 0;
    double drop_ball_frame;  ///< The capsule's angle, in pictures.
    double drop_ball_speed = 0;
    int tap_amount = 0;
    int framesToWobble_;
    double bounce_sin = 0;
    double scale_mult = 1;
};
