/*
 * Moves one capsule by simple frame-by-frame physics and picks the clip picture that matches its
 * angle. update() falls first and spins second, since the spin is fed by the falling speed. Once
 * the bounces are used up that speed stays 0, and only tap() sets the capsule turning again.
 * wobble() is separate from update() and changes nothing but the scale of the ball and its shadow,
 * so the glint keeps its shape.
 */
#include "interfaces/panels/gachapon/Capsule.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kFramesPerTurn = GachaBallHudSprite::kFramesPerTurn;
constexpr double kStartY = -64;
constexpr double kFloorY = 0.65;  // Of the screen.
constexpr double kGravity = 0.5;
constexpr double kTopSpeed = 16;
constexpr double kBounciness = 0.5;
constexpr int kBounces = 4;
constexpr double kSpinPerSpeed = 0.05;
constexpr double kSpinFriction = 0.9;
constexpr platform::Point kGlintOffset{24, -56};
constexpr double kGlintPivot = 16;

constexpr int kWobblePauseFrames = 30;
constexpr double kWobbleSpeed = 0.5;
constexpr double kWobbleDepth = 0.05;
constexpr double kWobbleCalming = 0.8;

}  // namespace

Capsule::Capsule(int color)
    : bigBall(color, /*isShadow=*/false, /*isBig=*/true),
      bigBallShadow(color, /*isShadow=*/true, /*isBig=*/true),
      bigBallLight(hudPicture("light_1")),
      bigBall_yPos(kStartY),
      drop_ball_frame(Utils::RandomIndex(kFramesPerTurn)),
      framesToWobble_(kWobblePauseFrames) {
    setPosition(toInt(Utils::WIDTH * 0.5), kStartY);
    bigBallLight.setPivot(kGlintPivot, kGlintPivot);
    bigBallLight.setPosition(kGlintOffset.x, kGlintOffset.y);
    addChild(bigBallShadow);
    addChild(bigBall);
    addChild(bigBallLight);
    showTurn();
}

void Capsule::letFall() {
    // Until this is set the speed stays 0, so update() may run while the capsule waits above the
    // screen.
    gravity = kGravity;
}

bool Capsule::hasSettled() const {
    return bounce_amounts >= kBounces;
}

void Capsule::update() {
    fall();
    spin();
}

void Capsule::fall() {
    if (hasSettled()) {
        bigBall_yVel = 0;
        return;
    }
    bigBall_yPos += bigBall_yVel;
    bigBall_yVel = std::min(bigBall_yVel + gravity, kTopSpeed);
    const double floorY = Utils::HEIGHT * kFloorY + Utils::TOP_SCREEN_MARGIN;
    if (bigBall_yPos >= floorY) {
        bigBall_yPos = floorY;
        // A landing at the top speed of 16 rebounds at -8. The fourth landing settles the capsule,
        // and the next call clears the speed left over.
        bigBall_yVel *= -kBounciness;
        ++bounce_amounts;
        SoundSystem::PlaySound("impact");
    }
    y = toInt(bigBall_yPos);
}

void Capsule::spin() {
    // Friction also limits the spin: at a steady speed of 16 it approaches 7.2 pictures a frame,
    // where (7.2 + 0.8) * 0.9 is 7.2 again.
    drop_ball_speed = (drop_ball_speed + std::abs(bigBall_yVel) * kSpinPerSpeed) * kSpinFriction;
    drop_ball_frame += drop_ball_speed;
    if (drop_ball_frame >= kFramesPerTurn) drop_ball_frame -= kFramesPerTurn;
    if (drop_ball_frame < 0) drop_ball_frame += kFramesPerTurn;
    showTurn();
}

void Capsule::showTurn() {
    for (GameSprite* sprite : {&bigBall, &bigBallShadow}) {
        sprite->gfxHandleClip().gotoAndStop(toInt(drop_ball_frame) + 1);
    }
}

void Capsule::wobble() {
    if (framesToWobble_-- < 0) {
        bounce_sin += kWobbleSpeed;
        // The cosine shifted by a quarter turn is the negative sine, so the capsule narrows as it
        // grows taller and the other way round.
        squash(1 + std::cos(bounce_sin + kPi / 2) * kWobbleDepth * scale_mult,
               1 + std::sin(bounce_sin) * kWobbleDepth * scale_mult);
        // Steps of 0.5 pass a full circle at 6.5, slightly beyond the neutral shape, hence the
        // reset to 1. The next wobble waits 60 to 120 frames.
        if (bounce_sin >= 2 * kPi) {
            framesToWobble_ = toInt((platform::chance() * 2 + 2) * kWobblePauseFrames);
            bounce_sin = 0;
            squash(1, 1);
        }
    }
    scale_mult = std::max(scale_mult * kWobbleCalming, 1.0);
}

void Capsule::squash(double across, double down) {
    bigBall.scaleX = bigBallShadow.scaleX = across;
    bigBall.scaleY = bigBallShadow.scaleY = down;
}

int Capsule::tap() {
    ++tap_amount;
    framesToWobble_ = 0;
    // The fifth tap starts at 10 times the normal depth. wobble() takes a fifth off in each call
    // until 1 is reached.
    scale_mult = 2 * tap_amount;
    bounce_sin = 0;
    // With no falling speed to feed it, the spin dies away after about nine times this value, so a
    // tap turns the ball by one to three pictures.
    drop_ball_speed = 0.1 + platform::chance() * 0.25;
    if (platform::chance() <= 0.5) drop_ball_speed = -drop_ball_speed;
    return tap_amount;
}
