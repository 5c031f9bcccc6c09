#include "interfaces/panels/SelectorPanel.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "platform/display/Stage.h"

namespace {

constexpr Action SNAP_ACTION{"SNAP_ACTION"};

constexpr double kFollowShare = 0.5;
constexpr double kReleaseShare = 0.75;
constexpr double kGlideFriction = 0.89;
constexpr double kTopSpeed = 16;
constexpr double kSlowestGlide = 2;
constexpr double kSnapShare = 0.25;
constexpr double kSnapReach = 4;

constexpr double kSwingSpeed = 0.1;
constexpr double kSwingHeight = 4;
constexpr double kSwingAngle = 0.25;

}  // namespace

SelectorPanel::SelectorPanel(double step, int firstPlace) : step_x(step) {
    catsContainer.x = -firstPlace * step_x;
    for (platform::Image& trail : trails) trail.touchable = false;

    stateMachine.setRule(IS_STILL_STATE, MOVE_ACTION, IS_MOVING_STATE);
    stateMachine.setRule(IS_SNAPPING_STATE, MOVE_ACTION, IS_MOVING_STATE);
    stateMachine.setRule(IS_MOVING_STATE, SNAP_ACTION, IS_SNAPPING_STATE);
    stateMachine.setRule(IS_SNAPPING_STATE, END_ACTION, IS_STILL_STATE);
    stateMachine.setFunctionToState(IS_STILL_STATE, [this] { rest(); });
    stateMachine.setFunctionToState(IS_SNAPPING_STATE,
                                    [this] { snap_target_x = roundHalfUp(catsContainer.x / step_x) * step_x; });

    touches_ = Utils::rootStage->touched.connect([this](const platform::Touch& touch) { hear(touch); });
}

void SelectorPanel::hear(const platform::Touch& touch) {
    if (touch.onButton || !takesTouches()) return;
    const double fingerX = touch.position.x * Utils::GFX_INV_SCALE;
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            IS_PRESSED = true;
            x_key = x_new = fingerX;
            x_diff = 0;
            break;
        case platform::TouchPhase::Moved:
            x_new = fingerX;
            break;
        case platform::TouchPhase::Ended:
            IS_PRESSED = false;
            x_diff *= kReleaseShare;
            break;
    }
    touchedAt(touch, fingerX);
}

void SelectorPanel::moveStrip() {
    if (stateMachine.is(IS_MOVING_STATE)) {
        glide();
    } else if (stateMachine.is(IS_SNAPPING_STATE)) {
        snap();
    }
}

void SelectorPanel::glide() {
    clickBetweenPlaces();
    double offset_x = x_diff;
    if (IS_PRESSED) {
        x_diff = fingerLead();
        offset_x = x_diff * kFollowShare;
        x_key += offset_x;
    } else {
        x_diff *= kGlideFriction;
    }
    offset_x = std::clamp(offset_x, -kTopSpeed, kTopSpeed);
    catsContainer.x = confined(catsContainer.x + offset_x);
    if (!IS_PRESSED && std::abs(offset_x) < kSlowestGlide) stateMachine.performAction(SNAP_ACTION);
}

void SelectorPanel::clickBetweenPlaces() {
    const int place = std::abs(toInt((catsContainer.x - step_x * 0.5) / step_x));
    if (std::exchange(sound_index, place) != place) SoundSystem::PlaySound("cat_scroll");
}

void SelectorPanel::snap() {
    const double distance = snap_target_x - catsContainer.x;
    catsContainer.x += distance * kSnapShare;
    if (std::abs(distance) > kSnapReach) return;
    catsContainer.x = snap_target_x;
    stateMachine.performAction(END_ACTION);
}

void SelectorPanel::rest() {
    sound_index = CAT_INDEX = indexAt(roundHalfUp(-catsContainer.x / step_x));
    cameToRest();
}

void SelectorPanel::fadeTrails(double change) {
    for (platform::Image& trail : trails) trail.setAlpha(trail.alpha() + change);
}

platform::Image& SelectorPanel::addLock() {
    auto& lock = catsContainer.emplaceChild<platform::Image>(hudPicture("lock_element"));
    pivotOnCentre(lock);
    lock.touchable = false;
    return lock;
}

void SelectorPanel::advanceSwing() {
    lock_sin += kSwingSpeed;
    if (lock_sin >= 2 * kPi) lock_sin -= 2 * kPi;
}

void SelectorPanel::swing(platform::Image& lock, double restY) const {
    lock.y = restY + kSwingHeight * std::sin(lock_sin);
    lock.rotation = kSwingAngle * std::cos(lock_sin);
}
