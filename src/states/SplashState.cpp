/*
 * Runs the title screen as a state machine. Taps, buttons and the back key perform actions, the
 * rules turn these into states, and updateState() runs the current state's frame work until a
 * state ends itself with END_ACTION or QUIT_ACTION. The way out goes through IS_QUIT_STATE, which
 * raises the exit flag, so `choice` must be set before that. The states share counter_1 and
 * counter_2 for different purposes, so a state that counts has to start them from zero.
 */
#include "states/SplashState.h"

#include <utility>

#include "SoundSystem.h"
#include "Utils.h"
#include "game_utils/Easings.h"
#include "game_utils/SaveManager.h"
#include "platform/runtime/Runtime.h"
#include "states/ScreenInput.h"

namespace {

constexpr Action TOUCH_ACTION{"TOUCH_ACTION"};
constexpr Action SETTINGS_ACTION{"SETTINGS_ACTION"};
constexpr Action EXIT_GAME_ACTION{"EXIT_GAME_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};
constexpr Action QUIT_ACTION{"QUIT_ACTION"};
constexpr Action BOOK_ACTION{"BOOK_ACTION"};
constexpr Action SCORES_ACTION{"SCORES_ACTION"};
constexpr Action CUTSCENE_ACTION{"CUTSCENE_ACTION"};

constexpr double kTitleShare = 0.14;
constexpr double kTitleMarginShare = 0.8;
constexpr double kPromptShare = 0.85;
constexpr int kSignInX = 4;
constexpr double kSignedOutAlpha = 0.5;

constexpr int kFirstTapFrame = 10;  // The tap that led here must not start the game as well.
constexpr int kIdleFrames = 900;
constexpr int kStartFrames = 60;
constexpr int kBounceHeight = 16;
constexpr double kBounceSeconds = 0.5;
constexpr int kFadeStepFrames = 3;
constexpr double kFadeStep = 0.2;

constexpr int kTitleAppearsFrame = 120;
constexpr int kMusicDelayFrames = 360;
constexpr int kOverlayHoldFrames = 10;
constexpr int kDelayAfterShortcut = 20;

platform::GameServices& services() {
    return Utils::runtime->gameServices;
}

void showLeaderboards() {
    if (services().isSupported()) services().showLeaderboards();
}

// The buttons' look is not touched here: setGoogleSignedIn() changes it when signInFinished
// reports.
void toggleSignIn() {
    if (services().isSignedIn()) {
        services().signOut();
    } else {
        services().signIn();
    }
}

}  // namespace

SplashState::SplashState()
    : Screen(ScreenKind::SplashState),
      settingsButton("optionsButton", "settings", whileNormal([this] { stateMachine.performAction(SETTINGS_ACTION); })),
      scoresButton("leaderboardsButton", "scores", whileNormal(showLeaderboards)),
      achievementsButton("achievementsButton", "achievements", whileNormal([] { services().showAchievements(); })),
      googlePlayButton("googleButton", "google", whileNormal(toggleSignIn)),
      whiteOverlay(hudPicture("whiteQuad")) {
    choice = kLevelSelection;
    layOut();
    setRules();
}

void SplashState::layOut() {
    const double margin = Utils::TOP_SCREEN_MARGIN;
    // The title is centred across and hangs at 14% of the height plus 0.8 of the top margin: a
    // height of 200 and a margin of 10 give 28 + 8 = 36.
    gameTitle.setPosition(roundHalfUp((Utils::WIDTH - gameTitle.width()) * 0.5),
                          toInt(roundHalfUp(Utils::HEIGHT * kTitleShare) + margin * kTitleMarginShare));
    container.addChild(gameTitle);

    playPanel.pivotY = halfOf(playPanel.HEIGHT);
    playPanel.setPosition(halfOf(Utils::WIDTH), toInt(Utils::HEIGHT * kPromptShare));
    container.addChild(playPanel);

    // The row is built from the right edge inwards. Each x is derived from the button placed
    // before it, so the order of these lines matters.
    settingsButton.setPosition(toInt(Utils::WIDTH - settingsButton.width()), toInt(margin));
    scoresButton.setPosition(toInt(settingsButton.x - scoresButton.width()), toInt(margin));
    achievementsButton.x = toInt(scoresButton.x - achievementsButton.width());
    googlePlayButton.x = kSignInX;
    for (auto* button : {&settingsButton, &scoresButton, &achievementsButton, &googlePlayButton}) {
        container.addChild(*button);
    }

    // Added last so that it covers the title, the prompt and the buttons while it is visible.
    stretchOver(whiteOverlay, {0, 0, static_cast<double>(Utils::WIDTH), static_cast<double>(Utils::HEIGHT)});
    whiteOverlay.visible = false;
    container.addChild(whiteOverlay);
}

// A tap in the normal state, for example, leads to IS_PLAY_STATE, whose function starts the flash
// and the bounce. After 60 frames updatePlay() performs QUIT_ACTION, and IS_QUIT_STATE raises the
// flag for Game.
void SplashState::setRules() {
    stateMachine.setRule(IS_NORMAL_STATE, TOUCH_ACTION, IS_PLAY_STATE);
    stateMachine.setRule(IS_NORMAL_STATE, SETTINGS_ACTION, IS_SETTINGS_STATE);
    stateMachine.setRule(IS_NORMAL_STATE, EXIT_GAME_ACTION, IS_EXIT_GAME_STATE);
    stateMachine.setRule(IS_NORMAL_STATE, BOOK_ACTION, IS_BOOK_STATE);
    stateMachine.setRule(IS_NORMAL_STATE, SCORES_ACTION, IS_SCORES_STATE);
    stateMachine.setRule(IS_NORMAL_STATE, CUTSCENE_ACTION, IS_CUTSCENE_STATE);
    stateMachine.setRule(IS_INTRO_STATE, TOUCH_ACTION, IS_INTRO_SHORTCUT_STATE);
    stateMachine.setRule(IS_INTRO_STATE, CUTSCENE_ACTION, IS_CUTSCENE_STATE);
    stateMachine.setRule(IS_CUTSCENE_STATE, END_ACTION, IS_INTRO_STATE);
    for (const State from : {IS_EXIT_GAME_STATE, IS_INTRO_STATE, IS_INTRO_SHORTCUT_STATE, IS_SCORES_STATE}) {
        stateMachine.setRule(from, END_ACTION, IS_NORMAL_STATE);
    }
    for (const State from : {IS_NORMAL_STATE, IS_PLAY_STATE, IS_SETTINGS_STATE, IS_BOOK_STATE}) {
        stateMachine.setRule(from, QUIT_ACTION, IS_QUIT_STATE);
    }

    stateMachine.setFunctionToState(IS_NORMAL_STATE, [this] { normalState(); });
    stateMachine.setFunctionToState(IS_PLAY_STATE, [this] { playState(); });
    stateMachine.setFunctionToState(IS_SETTINGS_STATE, [this] { headFor(kSettings); });
    stateMachine.setFunctionToState(IS_BOOK_STATE, [this] { headFor(kBook); });
    stateMachine.setFunctionToState(IS_EXIT_GAME_STATE, [this] { quitGamePanel.popUp(); });
    stateMachine.setFunctionToState(IS_QUIT_STATE, [this] { GET_OUT_FLAG = true; });
    stateMachine.setFunctionToState(IS_INTRO_STATE, [this] { introState(); });
    stateMachine.setFunctionToState(IS_INTRO_SHORTCUT_STATE, [this] { introShortcutState(); });
    stateMachine.setFunctionToState(IS_CUTSCENE_STATE, [this] { gameTitle.visible = false; });
}

void SplashState::enterState(Game&) {
    taps_ = onScreenTap([this] { onClick(); });
    keys_ = onBackKey([this] { onKeyDown(); });
    signIns_ = services().signInFinished.connect([this](bool signedIn) { setGoogleSignedIn(signedIn); });
    setState(IS_NORMAL_STATE);
}

void SplashState::updateState(Game&) {
    ++normal_delay;
    menuBackgroundSplash.update();
    gameTitle.update();
    playPanel.update();

    if (stateMachine.is(IS_NORMAL_STATE)) {
        updateNormal();
    } else if (stateMachine.is(IS_PLAY_STATE)) {
        updatePlay();
    } else if (stateMachine.isAnyOf(IS_SETTINGS_STATE, IS_BOOK_STATE)) {
        // These two states have nothing to animate. Their functions have already set `choice`
        // through headFor(), so the next frame can leave.
        stateMachine.performAction(QUIT_ACTION);
    } else if (stateMachine.is(IS_EXIT_GAME_STATE)) {
        updateExitGame();
    } else if (stateMachine.is(IS_INTRO_STATE)) {
        updateIntro();
    } else if (stateMachine.is(IS_INTRO_SHORTCUT_STATE)) {
        updateIntroShortcut();
    } else if (stateMachine.is(IS_SCORES_STATE)) {
        stateMachine.performAction(END_ACTION);
    }
}

std::function<void()> SplashState::whileNormal(std::function<void()> action) {
    return [this, act = std::move(action)] {
        // The state is checked at the press, not when the handler is built. The constructor relies
        // on this, as it builds the handlers before stateMachine, a later member, exists.
        if (!stateMachine.is(IS_NORMAL_STATE)) return;
        SoundSystem::PlaySound("select");
        act();
    };
}

void SplashState::onClick() {
    // normal_delay grows by one a frame, whatever the state, so only the first nine frames of the
    // screen ignore taps.
    if (normal_delay < kFirstTapFrame) return;
    if (stateMachine.is(IS_NORMAL_STATE)) SoundSystem::PlaySound("confirmLong");
    stateMachine.performAction(TOUCH_ACTION);
}

void SplashState::onKeyDown() {
    if (!stateMachine.isAnyOf(IS_NORMAL_STATE, IS_EXIT_GAME_STATE)) return;
    SoundSystem::PlaySound("select");
    if (stateMachine.is(IS_EXIT_GAME_STATE)) {
        // The panel is only asked to close here. updateExitGame() waits for its flag, then hides
        // it and returns to the normal state.
        quitGamePanel.quitPanel();
    } else {
        stateMachine.performAction(EXIT_GAME_ACTION);
    }
}

// Stores the outcome at once, signed in or not. The two buttons are only dimmed when signed out;
// their `touchable` is left alone.
void SplashState::setGoogleSignedIn(bool signedIn) {
    Utils::Variable(GameSlot::VARIABLE_GOOGLE_SIGN_IN) = signedIn ? 1 : 0;
    SaveManager::SaveGameVariables();
    for (auto* button : {&scoresButton, &achievementsButton}) button->setAlpha(signedIn ? 1 : kSignedOutAlpha);
}

void SplashState::enableButtons(bool enabled) {
    settingsButton.touchable = scoresButton.touchable = enabled;
}

void SplashState::normalState() {
    enableButtons(true);
    // Zeroing both counters restarts the idle wait, and the wait for delayed music, each time the
    // normal state is entered, as after the quit panel closes.
    counter_1 = counter_2 = 0;
}

void SplashState::playState() {
    SoundSystem::StopMusic();
    // A zero here means that a new tutorial game is set up before the screen leaves for level
    // selection.
    if (Utils::Variable(GameSlot::VARIABLE_TUTORIAL) == 0) Utils::StartNewTutorialGame();
    flashTitle();
    gameTitle.speedUp();

    bounceTween.emplace(Utils::rootStage->juggler, kBounceSeconds,
                        [](double share) { return Easings::easeOutBounce(share, 0, 1, 1); });
    // The resting height is handed over as the target before the title is lifted by 16, so the
    // bounce ends where layOut() put it. Lifting first would make the raised height the target.
    bounceTween->animate(gameTitle.y, gameTitle.y);
    gameTitle.y -= kBounceHeight;

    headFor(kLevelSelection);
    playPanel.blink();
}

// Sets the destination and blocks the settings and scores buttons until normalState() enables them
// again.
void SplashState::headFor(Choice where) {
    choice = where;
    enableButtons(false);
}

void SplashState::introState() {
    gameTitle.visible = false;
    flashTitle();
}

void SplashState::introShortcutState() {
    counter_1 = counter_2 = 0;
    whiteOverlay.visible = true;
    whiteOverlay.setAlpha(1);
    SoundSystem::StopMusic();
    SoundSystem::PlayMusic("splash");
    gameTitle.visible = true;
    gameTitle.filter.reset();
}

void SplashState::updateNormal() {
    // Here counter_2 times the music and counter_1 the idleness. The music counter stops once the
    // music has started, while the idle counter runs on to 900 and sends the player back to the
    // story.
    if (musicDelayed && ++counter_2 >= kMusicDelayFrames) {
        musicDelayed = false;
        SoundSystem::PlayMusic("splash");
    }
    if (++counter_1 < kIdleFrames) return;
    choice = kStory;
    stateMachine.performAction(QUIT_ACTION);
}

void SplashState::updatePlay() {
    fadeFlash();
    // The flash is gone after five or six steps of three frames, well within the 60 frames that
    // this state lasts.
    if (++counter_2 >= kStartFrames) stateMachine.performAction(QUIT_ACTION);
}

void SplashState::updateExitGame() {
    quitGamePanel.update();
    if (!quitGamePanel.GET_OUT_FLAG) return;
    quitGamePanel.hide();
    stateMachine.performAction(END_ACTION);
}

void SplashState::updateIntro() {
    // Until frame 120 the title is hidden, and the visibility test keeps fadeFlash() from running,
    // so the title appears at full brightness. Once the flash has worn off, the normal state takes
    // over and starts the music 360 frames later.
    if (++counter_2 == kTitleAppearsFrame) {
        SoundSystem::PlaySound("splash_appear");
        gameTitle.visible = true;
    } else if (gameTitle.visible && fadeFlash()) {
        musicDelayed = true;
        stateMachine.performAction(END_ACTION);
    }
}

void SplashState::updateIntroShortcut() {
    // Already above the first-tap limit of 10, so the normal state takes taps as soon as it
    // returns.
    normal_delay = kDelayAfterShortcut;
    // While the overlay is held, the short circuit keeps isFadeStepDue() from advancing counter_1.
    // The first fade step therefore comes on frame 13, after 10 held frames and 3 counted ones.
    if (++counter_2 <= kOverlayHoldFrames || !isFadeStepDue()) return;
    whiteOverlay.setAlpha(whiteOverlay.alpha() - kFadeStep);
    if (whiteOverlay.alpha() > 0) return;
    whiteOverlay.visible = false;
    stateMachine.performAction(END_ACTION);
}

void SplashState::flashTitle() {
    counter_1 = counter_2 = 0;
    gameTitle.filter = platform::ColorFilter{.brightness = 1};
}

bool SplashState::fadeFlash() {
    // An empty filter means no flash, so the fade counter does not advance then and the answer is
    // true at once. Dropping the filter at zero brightness is what ends the flash.
    if (gameTitle.filter && isFadeStepDue()) {
        gameTitle.filter->brightness -= kFadeStep;
        if (gameTitle.filter->brightness <= 0) gameTitle.filter.reset();
    }
    return !gameTitle.filter;
}

bool SplashState::isFadeStepDue() {
    // Each call advances the counter, so it must be called no more than once a frame to keep the
    // pace. From zero it runs 1, 2, 0 and is due on the third call.
    counter_1 = (counter_1 + 1) % kFadeStepFrames;
    return counter_1 == 0;
}
