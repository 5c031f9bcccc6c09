/*
 * Plays the intro scene and leaves it once, by its end or by a skip. Entering the first state puts
 * the panel on the screen, and updateState runs it until IS_DONE. Both ways out meet in leaveOnce,
 * where the first to arrive sets the choice.
 */
#include "states/IntroState.h"

#include <utility>

#include "SoundSystem.h"
#include "platform/runtime/MapFile.h"
#include "states/ScreenInput.h"

namespace {

constexpr State IS_SCENE_1_STATE{"IS_SCENE_1_STATE"};
constexpr State IS_END_STATE{"IS_END_STATE"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr int kFirstSkipFrame = 60;

}  // namespace

IntroState::IntroState() : Screen(ScreenKind::IntroState), introScene1Panel(platform::MapFile::loadAsset("IntroMap")) {
    stateMachine.setRule(IS_SCENE_1_STATE, END_ACTION, IS_END_STATE);
    stateMachine.setFunctionToState(IS_SCENE_1_STATE, [this] { container.addChild(introScene1Panel); });
    stateMachine.setFunctionToState(IS_END_STATE, [this] { leaveOnce(kEnded); });
}

void IntroState::enterState(Game&) {
    taps_ = onScreenTap([this] { skip(); });
    keys_ = onBackKey([this] { skip(); });
    stateMachine.setState(IS_SCENE_1_STATE);
}

void IntroState::updateState(Game&) {
    ++intro_counter_1;
    if (!stateMachine.is(IS_SCENE_1_STATE)) return;
    introScene1Panel.update();
    if (introScene1Panel.IS_DONE) stateMachine.performAction(END_ACTION);
}

void IntroState::skip() {
    // The counter rises once an update, so a press before the 60th is ignored. ALREADY_OUT is
    // tested here as well as in leaveOnce, or a further press on the way out would play the sound
    // again.
    if (intro_counter_1 < kFirstSkipFrame || ALREADY_OUT) return;
    leaveOnce(kSkipped);
    SoundSystem::PlaySound("confirmShort");
}

void IntroState::leaveOnce(Choice how) {
    if (!std::exchange(ALREADY_OUT, true)) leave(how);
}
