/*
 * Takes a message through waiting, staying and leaving, told apart by `visible` and
 * `IS_MESSAGE_EXITING`. `show` resets this state, and `update` runs one step of the current phase.
 * Dropping in and leaving share `slide`, which starts from `t_start`.
 */
#include "interfaces/panels/MessageBanner.h"

#include <algorithm>

#include "Game.h"
#include "SoundSystem.h"
#include "StringsManager.h"
#include "Utils.h"
#include "game_utils/Easings.h"

namespace {

constexpr double kDropShareOfScreen = 0.1;
constexpr double kDropInSeconds = 0.25;
constexpr double kLeaveSeconds = 0.1;
constexpr int kBlinkFrames = 15;
constexpr platform::Color kAlarmColor = 0xFF004D;

}  // namespace

bool MessageBanner::isHurryMessage(std::string_view text) {
    return text == "hurry up!" || text == StringsManager::GetString("hurry");
}

MessageBanner::MessageBanner(std::function<void()> onLeaving)
    : onLeaving_(std::move(onLeaving)), drop_(toInt(Utils::HEIGHT * kDropShareOfScreen)) {
    visible = false;
}

void MessageBanner::show(const Timing& timing) {
    timing_ = timing;
    IS_MESSAGE_EXITING = false;
    blinkCounter_ = 0;
    t_start = t_tick = 0;
    setPosition(halfOf(Utils::WIDTH), drop_);
    setAlpha(1);
    // A delay of 0 shows the banner at once, and a delay of 3 on the third update.
    visible = timing.delay < 1;
}

void MessageBanner::update() {
    updateShake();
    if (!visible) {
        // After leaving, the delay is already used up, so the banner stays hidden until the next
        // `show`.
        if (timing_.delay > 0) visible = --timing_.delay == 0;
    } else if (IS_MESSAGE_EXITING) {
        leave();
    } else {
        stay();
    }
}

void MessageBanner::stay() {
    if (timing_.dropsIn) setAlpha(slide(kDropInSeconds));
    // The test comes after the decrement, so a duration of 60 ends on the 61st update.
    if (--timing_.duration < 0) {
        IS_MESSAGE_EXITING = true;
        t_start = y;
        t_tick = 0;
        // Called after the leaving state is set. A `show` from inside the callback would thus not
        // be overwritten.
        onLeaving_();
    }
    if (timing_.blinks) blink();
}

void MessageBanner::blink() {
    if (++blinkCounter_ < kBlinkFrames) return;
    blinkCounter_ = 0;
    // The colour itself remembers the half of the blink, so the siren sounds on every second
    // change.
    const bool turnsRed = getColor() == platform::kWhite;
    if (turnsRed) SoundSystem::PlaySound("siren");
    setColor(turnsRed ? kAlarmColor : platform::kWhite);
}

void MessageBanner::leave() {
    setAlpha(1 - slide(kLeaveSeconds));
    if (t_tick >= kLeaveSeconds) visible = IS_MESSAGE_EXITING = false;
}

// The tick stops exactly at `seconds`, so the share ends at 1 and further calls hold the banner in
// place.
double MessageBanner::slide(double seconds) {
    t_tick = std::min(t_tick + Game::TIME_PER_FRAME, seconds);
    y = toInt(Easings::easeOutSine(t_tick, t_start, drop_, seconds));
    return t_tick / seconds;
}
