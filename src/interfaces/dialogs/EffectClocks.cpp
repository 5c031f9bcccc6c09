/*
 * Steps the shared shake and wave by one frame per `advance`, with a new shake every fourth call.
 */
#include "interfaces/dialogs/EffectClocks.h"

#include <cmath>

#include "game_utils/Numbers.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr int kShakeFrames = 4;
constexpr double kLeastShakeTurn = 0.75 * kPi;  // A smaller turn would look like drifting.
constexpr double kWaveStep = 0.15;

}  // namespace

void EffectClocks::advance() {
    if (++anim_counter1 >= kShakeFrames) {
        anim_counter1 = 0;
        shakeAnew();
    }
    wave_sin_counter += kWaveStep;
    if (wave_sin_counter >= 2 * kPi) wave_sin_counter -= 2 * kPi;
}

void EffectClocks::shakeAnew() {
    double angle = 0;
    // Some angle always qualifies: even after a last angle of pi, those up to a quarter pi and
    // from 1.75 pi on are far enough away.
    do {
        angle = platform::chance() * 2 * kPi;
    } while (std::abs(angle - last_random_angle) < kLeastShakeTurn);
    last_random_angle = angle;
    anim_x = roundHalfUp(std::sin(angle));
    anim_y = roundHalfUp(std::cos(angle));
}
