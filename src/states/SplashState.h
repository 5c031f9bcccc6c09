#pragma once

#include <optional>

#include "game_utils/StateMachine.h"
#include "interfaces/buttons/PictureButton.h"
#include "interfaces/panels/GameTitlePanel.h"
#include "interfaces/panels/QuitGamePanel.h"
#include "interfaces/panels/TapToPlayPanel.h"
#include "levels/backgrounds/MenuBackgroundSplash.h"
#include "platform/Signal.h"
#include "platform/display/Tween.h"
#include "states/Screen.h"

/// The title. A tap starts the game, the back key asks whether to quit, and left alone it goes back to the story.
class SplashState final : public Screen {
public:
    enum Choice { kLevelSelection = 0, kStory = 1, kBook = 2, kSettings = 3 };

    static constexpr State IS_NORMAL_STATE{"IS_NORMAL_STATE"};
    static constexpr State IS_PLAY_STATE{"IS_PLAY_STATE"};
    static constexpr State IS_SETTINGS_STATE{"IS_SETTINGS_STATE"};
    static constexpr State IS_EXIT_GAME_STATE{"IS_EXIT_GAME_STATE"};
    static constexpr State IS_QUIT_STATE{"IS_QUIT_STATE"};
    // The game opens the title in its normal state, and so never passes through these.
    static constexpr State IS_INTRO_STATE{"IS_INTRO_STATE"};
    static constexpr State IS_INTRO_SHORTCUT_STATE{"IS_INTRO_SHORTCUT_STATE"};
    static constexpr State IS_CUTSCENE_STATE{"IS_CUTSCENE_STATE"};
    static constexpr State IS_BOOK_STATE{"IS_BOOK_STATE"};
    static constexpr State IS_SCORES_STATE{"IS_SCORES_STATE"};

    SplashState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void setState(State state) { stateMachine.setState(state); }

    MenuBackgroundSplash menuBackgroundSplash;
    GameTitlePanel gameTitle;
    TapToPlayPanel playPanel;
    PictureButton settingsButton;
    PictureButton scoresButton;
    PictureButton achievementsButton;
    PictureButton googlePlayButton;
    QuitGamePanel quitGamePanel;
    StateMachine stateMachine;

private:
    void layOut();
    void setRules();

    /// A button's handler: it sounds and acts in the normal state only.
    std::function<void()> whileNormal(std::function<void()> action);
    void onClick();
    void onKeyDown();
    void setGoogleSignedIn(bool signedIn);
    void enableButtons(bool enabled);

    void normalState();
    void playState();
    void headFor(Choice where);
    void introState();
    void introShortcutState();

    void updateNormal();
    void updatePlay();
    void updateExitGame();
    void updateIntro();
    void updateIntroShortcut();

    void flashTitle();
    /// One frame of the flash wearing off. Answers whether it is gone.
    bool fadeFlash();
    /// True on every third frame.
    bool isFadeStepDue();

    ScreenLayer container;
    platform::Image whiteOverlay;
    std::optional<platform::Tween> bounceTween;
    platform::Connection taps_;
    platform::Connection keys_;
    platform::Connection signIns_;
    int normal_delay = 0;  ///< Frames since the screen's entry.
    int counter_1 = 0;
    int counter_2 = 0;
    bool musicDelayed = false;
};
