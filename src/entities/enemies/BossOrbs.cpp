/*
 * Keeps three pictures circling a point and puts them out one by one as the boss loses energy.
 * `update` advances the shared angle and the fades, while `placeAround` turns that angle into
 * screen positions.
 */
#include "entities/enemies/BossOrbs.h"

#include <cmath>

#include "Utils.h"
#include "game_utils/Numbers.h"

namespace {

constexpr double kOrbitRadius = 12;
constexpr double kOrbitStep = 0.04;
constexpr int kFramesPerBlink = 2;
constexpr int kFramesPerFade = 5;
constexpr double kFadeStep = 0.2;

}  // namespace

BossOrbs::BossOrbs() {
    int firstPicture = 1;  // So that they glow out of step.
    for (Orb& orb : energies) {
        orb.picture.gfxHandleClip().gotoAndPlay(firstPicture++);
        Utils::topWorld->addChild(orb.picture);
    }
}

void BossOrbs::update(double energy) {
    for (std::size_t i = 0; i < energies.size(); ++i) {
        // Orb `i` needs more than `i` energy: at energy 2 the orb with index 2 fades, and at 0 all
        // three do.
        if (energy <= static_cast<double>(i) && !energies[i].gone) energies[i].fade();
    }
    energiesFloatSin = std::fmod(energiesFloatSin + kOrbitStep, 2 * kPi);
}

void BossOrbs::Orb::fade() {
    // Visibility flips every 2 calls and alpha drops by 0.2 every 5, so an orb at alpha 1 is near
    // 0.2 after 20 calls. `gone` ends the calls, so the flicker cannot show the orb again.
    if (++framesFading % kFramesPerBlink == 0) picture.visible = !picture.visible;
    if (framesFading % kFramesPerFade != 0) return;
    picture.setAlpha(picture.alpha() - kFadeStep);
    if (picture.alpha() > 0) return;
    picture.visible = false;
    gone = true;
}

void BossOrbs::placeAround(platform::Point centre) {
    double angle = energiesFloatSin;
    for (Orb& orb : energies) {
        orb.picture.setPosition(std::floor(centre.x + kOrbitRadius * std::sin(angle)),
                                std::floor(centre.y + kOrbitRadius * std::cos(angle)));
        orb.picture.updateScreenPosition();
        // Orbs that are gone keep their place, so the others do not shift.
        angle += 2 * kPi / static_cast<double>(energies.size());
    }
}

void BossOrbs::setAlpha(double alpha) {
    for (Orb& orb : energies) orb.picture.setAlpha(alpha);
}

void BossOrbs::setAlphaOfLit(double alpha) {
    for (Orb& orb : energies) {
        if (orb.framesFading == 0) orb.picture.setAlpha(alpha);
    }
}
