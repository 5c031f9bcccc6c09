/*
 * Runs a draw as a cycle of states, from idle through cranking, sliding down, tapping and showing
 * the prize to sliding back up. Entering a state sets up its motion or objects, stepState()
 * advances it once per frame, and END_ACTION leads on when it is finished. Only the tapping state
 * waits for the player, through tapHandler(). The crank and the slides share motion_, and the
 * pauses and the prize share frames_, which works because no two of them run at once. The capsule
 * exists from the second turn of the crank until it is opened.
 */
#include "interfaces/panels/gachapon/GachaponPanel.h"

#include <algorithm>

#include "Game.h"
#include "SoundSystem.h"
#include "Utils.h"
#include "game_utils/AchievementsManager.h"
#include "game_utils/Easings.h"
#include "platform/display/Stage.h"
#include "states/GachaponState.h"

namespace {

constexpr Action START_ACTION{"START_ACTION"};
constexpr Action OPEN_ACTION{"OPEN_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

// Shares of the screen's height.
constexpr double kMachineY = 0.15;
constexpr double kLightY = 0.55;
constexpr double kLightRadius = 0.25;

constexpr int kTurns = 3;
constexpr int kTurnsBeforeRelease = 2;
constexpr double kTurnSeconds = 0.4;
constexpr int kTurnPauseFrames = 20;
constexpr double kSlideSeconds = 0.5;
constexpr int kTapsToOpen = 5;
constexpr double kPrizeScale = 2;
constexpr int kPrizeSoundFrame = 10;
constexpr int kPrizeFrames = 120;

}  // namespace

void GachaponPanel::Motion::advance() {
    // Stopping at exactly `seconds` lets the easing end on its target instead of running past it.
    elapsed = std::min(elapsed + Game::TIME_PER_FRAME, seconds);
}

GachaponPanel::GachaponPanel(GachaponState& screen)
    : machine(Utils::RandomIndex(GachaponMachine::kLayouts)),
      owner(screen),
      light(Utils::WIDTH * 0.5, Utils::HEIGHT * 0.5, Utils::HEIGHT * kLightRadius) {
    // Taps are taken from the root stage instead, so they count anywhere on the screen.
    touchable = false;
    machine.setPosition(toInt((Utils::WIDTH - GachaponMachine::WIDTH) * 0.5),
                        toInt(Utils::HEIGHT * kMachineY + Utils::TOP_SCREEN_MARGIN));
    light.setPosition(toInt(Utils::WIDTH * 0.5), toInt(Utils::HEIGHT * kLightY + Utils::TOP_SCREEN_MARGIN));
    light.start();  // It grows unseen, and is in full spin whenever a prize needs it.
    addChild(clockPanel);
    addChild(machine);
    addChild(light);

    setRules();
    stateMachine.setState(IS_NORMAL_STATE);
    touches_ = Utils::rootStage->touched.connect([this](const platform::Touch& touch) { tapHandler(touch); });
}

void GachaponPanel::setRules() {
    stateMachine.setRule(IS_NORMAL_STATE, START_ACTION, IS_GETTING_BALL_STATE);
    stateMachine.setRule(IS_GETTING_BALL_STATE, END_ACTION, IS_GOING_DOWN_STATE);
    stateMachine.setRule(IS_GOING_DOWN_STATE, END_ACTION, IS_TAP_STATE);
    stateMachine.setRule(IS_TAP_STATE, OPEN_ACTION, IS_OPEN_STATE);
    stateMachine.setRule(IS_OPEN_STATE, END_ACTION, IS_GOING_UP_STATE);
    stateMachine.setRule(IS_GOING_UP_STATE, END_ACTION, IS_NORMAL_STATE);
    stateMachine.setFunctionToState(IS_GETTING_BALL_STATE, [this] { startCranking(); });
    stateMachine.setFunctionToState(IS_GOING_DOWN_STATE, [this] {
        SoundSystem::PlaySound("fall");
        // The machine leaves by one screen height, and the slide up takes the same distance off
        // again, which brings it back to where it began.
        startSlide(Utils::HEIGHT);
    });
    stateMachine.setFunctionToState(IS_OPEN_STATE, [this] { openCapsule(); });
    stateMachine.setFunctionToState(IS_GOING_UP_STATE, [this] { startSlide(-Utils::HEIGHT); });
}

void GachaponPanel::getGacha() {
    stateMachine.performAction(START_ACTION);
}

void GachaponPanel::update() {
    clockPanel.update();
    stepState();
    light.update();
    // Must follow light.update(), because the light's own states also set its visibility.
    light.visible = stateMachine.is(IS_OPEN_STATE);
    machine.update();
    if (capsule_) capsule_->update();
}

void GachaponPanel::stepState() {
    // One branch runs per update, so a state entered during a step gets its own first step in the
    // next frame.
    if (stateMachine.is(IS_GETTING_BALL_STATE)) {
        stepCrank();
    } else if (stateMachine.is(IS_GOING_DOWN_STATE)) {
        slideDown();
    } else if (stateMachine.is(IS_TAP_STATE)) {
        capsule_->wobble();
    } else if (stateMachine.is(IS_OPEN_STATE)) {
        showPrize();
    } else if (stateMachine.is(IS_GOING_UP_STATE)) {
        slideUp();
    }
}

void GachaponPanel::startCranking() {
    turnsMade_ = 0;
    // Three turns of 120 degrees make a full circle, so starting again from 0 causes no visible
    // jump.
    startTurn(0);
}

void GachaponPanel::startTurn(double from) {
    motion_ = {.start = from, .change = 2 * kPi / kTurns, .seconds = kTurnSeconds};
    frames_ = 0;
}

void GachaponPanel::stepCrank() {
    // turnsMade_ counts a turn when its pause is over. The capsule is therefore released just
    // before the third turn, and the turn set up after the third pause is never played.
    if (turnsMade_ == kTurns) {
        stateMachine.performAction(END_ACTION);
    } else if (!motion_.isOver()) {
        // Nothing has elapsed only on a turn's first frame, so the sound plays once per turn.
        if (motion_.elapsed == 0) SoundSystem::PlaySound("gacha");
        motion_.advance();
        machine.turn->rotation = motion_.at(Easings::easeOutBack);
    } else if (++frames_ == kTurnPauseFrames) {
        startTurn(machine.turn->rotation);
        if (++turnsMade_ == kTurnsBeforeRelease) dropBall();
    }
}

void GachaponPanel::dropBall() {
    ++DROP_AMOUNT;
    addChild(capsule_.emplace(machine.dropBall()));
}

void GachaponPanel::startSlide(double distance) {
    motion_ = {.start = machine.y, .change = distance, .seconds = kSlideSeconds};
}

void GachaponPanel::slideDown() {
    // The capsule is let go after 0.25 seconds, when the machine is half way down. Repeating the
    // call each frame is harmless, as it only sets the gravity.
    if (motion_.elapsed >= kSlideSeconds / 2) capsule_->letFall();
    motion_.advance();
    machine.y = motion_.at(Easings::easeInOutSine);
    // Both must be finished, since the bounces may outlast the slide.
    if (motion_.isOver() && capsule_->hasSettled()) stateMachine.performAction(END_ACTION);
}

void GachaponPanel::slideUp() {
    motion_.advance();
    machine.y = motion_.at(Easings::easeOutBack);
    if (motion_.isOver()) stateMachine.performAction(END_ACTION);
}

void GachaponPanel::tapHandler(const platform::Touch& touch) {
    // This state also guarantees that capsule_ holds a value: it is filled while cranking and
    // emptied only on opening.
    if (!stateMachine.is(IS_TAP_STATE) || touch.phase != platform::TouchPhase::Began) return;
    const bool opens = capsule_->tap() == kTapsToOpen;
    SoundSystem::PlaySound(opens ? "pop" : "gacha_tap");
    // Entering the open state destroys the capsule, so it must not be used after this call.
    if (opens) stateMachine.performAction(OPEN_ACTION);
}

void GachaponPanel::openCapsule() {
    prizeSprite = makeSprite(heroSkinKind(owner.RANDOM_PRIZE));
    AchievementsManager::SubmitAchievement(owner.RANDOM_PRIZE);
    prizeSprite->setScale(kPrizeScale);
    // The position is the sprite's corner, so half of its doubled size is taken off to centre it
    // on the light.
    prizeSprite->setPosition(light.x - Utils::HALF_TILE_WIDTH * kPrizeScale,
                             light.y - Utils::HALF_TILE_HEIGHT * kPrizeScale);
    prizeSprite->updateScreenPosition();
    addChild(*prizeSprite);
    frames_ = 0;
    owner.lightUp();
    capsule_.reset();
    // A tap arrives outside update(), so the light is shown here without waiting for the next one.
    light.visible = true;
}

void GachaponPanel::showPrize() {
    if (frames_ == kPrizeSoundFrame) SoundSystem::PlaySound("iteam_appear");
    // The count is tested before it is raised: the first 121 calls return here, and the next one
    // removes the prize.
    if (frames_++ <= kPrizeFrames) return;
    prizeSprite.reset();
    stateMachine.performAction(END_ACTION);
}
