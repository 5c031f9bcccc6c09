/*
 * Sways a picture by moving `xPos` along a sine around its first position; the base class then
 * draws it there. One full sway takes about 251 updates (2 * pi / 0.025).
 */
#include "levels/backgrounds/elements/SwayingElement.h"

#include "Utils.h"

namespace {

constexpr double kSwaySpeed = 0.025;
constexpr double kSwayDistance = 2;
constexpr double kWaveStagger = 0.2;

double takeStartPhase(SwayingElement::Kind kind) {
    if (kind == SwayingElement::KomorebiElement) return platform::chance() * kPi;
    // Returns the shared shift as it was and moves it on for the next wave.
    return std::exchange(Utils::WavesDecorationSinShift, Utils::WavesDecorationSinShift + kWaveStagger);
}

}  // namespace

SwayingElement::SwayingElement(const platform::Marker& marker, std::string_view textureName, platform::Container& layer,
                               Kind kind)
    : BackgroundElement(marker, textureName, layer), originalXPos(xPos), phase(takeStartPhase(kind)) {}

void SwayingElement::update() {
    phase += kSwaySpeed;
    if (phase >= 2 * kPi) phase -= 2 * kPi;
    xPos = originalXPos + kSwayDistance * std::sin(phase);
}
