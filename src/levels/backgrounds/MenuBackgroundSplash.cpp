/*
 * Builds the title scene and animates it: the clouds drift at every update, while the hero rests,
 * hops four times and rests again. One phase drives the whole dance, and each half turn of it is
 * one hop. The hero's place is worked out afresh from `rest_` and the phase, so no error builds
 * up.
 */
#include "levels/backgrounds/MenuBackgroundSplash.h"

#include <cmath>

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr int kCloudsY = 39;
constexpr double kCloudSpeed = 0.25;
constexpr int kCloudPeriod = 240;

constexpr double kRestShare = 0.75;
constexpr double kHeroPivotShare = 0.6;
constexpr int kShadowDrop = 80;

/// Each hop takes half a turn of the phase.
struct Hop {
    double phaseStep;
    double reach;
    double height;
};
// Three big hops of about 31 updates each (pi / 0.1) are followed by a small one of about 21.
constexpr Hop kBigHop{.phaseStep = 0.1, .reach = 16, .height = 40};
constexpr Hop kSmallHop{.phaseStep = 0.15, .reach = 8, .height = 16};
constexpr double kBigHopsEnd = 3 * kPi;
constexpr double kHopsEnd = 4 * kPi;
constexpr double kShortestRestSeconds = 3;
constexpr double kRestSpreadSeconds = 2;

const Hop& hopAt(double phase) {
    return phase < kBigHopsEnd ? kBigHop : kSmallHop;
}

}  // namespace

MenuBackgroundSplash::MenuBackgroundSplash()
    : hero(hudPicture("splash_bg_snorvel")), landscape_(hudPicture("splash_bg_background_layer")) {
    stretchOver(layer_.emplaceChild<platform::Image>(hudPicture("splash_sky")),
                {0, 0, Utils::WIDTH + 1.0, static_cast<double>(Utils::HEIGHT)});

    pivotOnCentre(landscape_);
    landscape_.setPosition(halfOf(Utils::WIDTH), halfOf(Utils::HEIGHT));
    const platform::Texture& cloudBank = hudPicture("splash_bg_clouds");
    // The second bank starts where the first ends, so that sky does not show behind it as the
    // clouds drift left.
    for (const double left : {0.0, cloudBank.width}) {
        clouds.emplaceChild<platform::Image>(cloudBank).setPosition(left, kCloudsY);
    }
    // Sharing the landscape's pivot and position lets the clouds use its coordinates, so the
    // landscape has to be placed first.
    clouds.setPivot(landscape_.pivotX, landscape_.pivotY);
    clouds.setPosition(landscape_.x, landscape_.y);
    layer_.addChild(clouds);
    layer_.addChild(landscape_);

    hero.setPivot(toInt(hero.width() * kHeroPivotShare), toInt(hero.height() * 0.5));
    hero.setPosition(toInt(Utils::WIDTH * kRestShare), toInt(Utils::HEIGHT * kRestShare));
    rest_ = {hero.x, hero.y};
    auto& shadow = layer_.emplaceChild<platform::Image>(hudPicture("splash_bg_snorvel_shadow"));
    pivotOnCentre(shadow);
    shadow.setPosition(rest_.x, rest_.y + kShadowDrop);
    layer_.addChild(hero);
}

void MenuBackgroundSplash::update() {
    driftClouds();
    // Goes on counting below zero during the hops, until `hop` sets a new pause.
    if (pause_-- < 0) hop();
}

void MenuBackgroundSplash::driftClouds() {
    cloudOffset_ -= kCloudSpeed;
    if (cloudOffset_ <= -kCloudPeriod) cloudOffset_ = 0;
    clouds.x = landscape_.x + cloudOffset_;
}

void MenuBackgroundSplash::hop() {
    hopPhase_ += hopAt(hopPhase_).phaseStep;
    if (hopPhase_ >= kHopsEnd) {
        hopPhase_ = 0;
        // In updates: a chance of 0.5 gives (0.5 * 2 + 3) * 60 = 240.
        pause_ = toInt((platform::chance() * kRestSpreadSeconds + kShortestRestSeconds) * 60);
    }
    const Hop& size = hopAt(hopPhase_);
    const double swing = std::sin(hopPhase_);
    // The sign of the swing alternates, so the hops go right and left in turn, while its absolute
    // value keeps each of them upward.
    hero.setPosition(rest_.x + swing * size.reach, rest_.y - std::abs(swing) * size.height);
}
