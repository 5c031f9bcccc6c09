#pragma once

#include <string_view>

#include "interfaces/dialogs/DialogsManager.h"
#include "platform/display/Container.h"
#include "sprites/GameSprite.h"

class BossLivesPanel;
class Level;
class LivesPanel;
class MessageBanner;
class SlotPanel;
class TutorialTextPanel;

/// What stays in place over a level: the step counter, the swipe hint, the message banner and the dialogs.
/// It also keeps panels for lives, a held item, a boss and a lesson text, which no level shows.
class Hud {
public:
    explicit Hud(Level& owner);
    ~Hud();

    /// Once a frame, also while the level is frozen, after everything else has been placed on the screen.
    void update();
    /// Shows a step count, in gold while it beats the level's best.
    void updateDigits(int value);

    /// Hangs a banner from the top of the screen. `delay` and `duration` count frames. The level is unfrozen when the
    /// banner starts to leave.
    void showMessage(std::string_view text, int delay = -1, int duration = 30, bool freeze = true,
                     bool fadeIntro = false, bool shake = false, bool changeBannerSize = true);
    /// Fades the swipe hint in.
    void showTutorial();
    void hideTutorial() { tutorialSprite.visible = false; }
    void showBossLives();
    /// Shows the lesson text in place of the lives, or the other way round.
    void setTutorial(bool on);
    void setTutorialText(int index = 0);

    Level& level;
    platform::Container container;      ///< Over the level's layers.
    platform::Container top_container;  ///< The dialogs, over the buttons too.
    DialogsManager dialogsManager;

    // Back to front.
    SlotPanel& slotPanel;
    LivesPanel& livesPanel;
    MessageBanner& messageTextPanel;
    BossLivesPanel& bossLivesPanel;
    TutorialTextPanel& tutorialTextPanel;
    GameSprite& digit0;
    GameSprite& digit1;
    GameSprite& tutorialSprite;  ///< The swipe hint.

private:
    void placePanels();
    void fadeTutorialSpriteIn();
    void fadeTutorialTextOut();
    void onMessageLeaving();

    bool SHOW_BOSS_LIVES = false;  ///< A message has hidden the boss's lives for its stay.
    int tutorial_counter_1 = 0;
    int alpha_tutorial_counter_1 = 0;
};
