/*
 * Lays out the panels, step counter, hints and dialogs over a level and refreshes them in update.
 * The show and set methods mostly switch visibility and starting values; the fades then advance by
 * counting calls of update, so their speed depends on how often it runs. Messages link back to the
 * level: showMessage can freeze it, and the banner's callback unfreezes it and brings the boss
 * lives back.
 */
#include "interfaces/Hud.h"

#include <algorithm>
#include <utility>

#include "Utils.h"
#include "interfaces/panels/BossLivesPanel.h"
#include "interfaces/panels/LivesPanel.h"
#include "interfaces/panels/MessageBanner.h"
#include "interfaces/panels/SlotPanel.h"
#include "interfaces/panels/TutorialTextPanel.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kTopMargin = 5;
constexpr int kSlotX = 6;
constexpr int kLivesX = kSlotX + SlotPanel::WIDTH + 2;
constexpr int kBossLivesY = 20;
constexpr int kTutorialTextSize = 10;
constexpr double kSwipeHintHeight = 0.8;  // Of the screen's, where a thumb rests.

constexpr int kCounterHalfWidth = 13;
constexpr int kDigitDistance = 12;
constexpr int kPlainDigits = 1;
constexpr int kRecordDigits = 2;

constexpr double kFadeStep = 0.3;
constexpr int kSwipeHintFadeFrames = 3;
constexpr int kTutorialTextFadeFrames = 7;

void showDigit(GameSprite& sprite, int digit, bool isRecord) {
    sprite.gotoAndStop(isRecord ? kRecordDigits : kPlainDigits);
    // Clip frames count from 1, so digit 0 is on frame 1.
    sprite.gfxHandleClip().gotoAndStop(digit + 1);
    sprite.updateScreenPosition();
}

}  // namespace

Hud::Hud(Level& owner)
    : level(owner),
      dialogsManager(owner, top_container),
      slotPanel(container.emplaceChild<SlotPanel>()),
      livesPanel(container.emplaceChild<LivesPanel>()),
      messageTextPanel(container.emplaceChild<MessageBanner>([this] { onMessageLeaving(); })),
      bossLivesPanel(container.emplaceChild<BossLivesPanel>()),
      tutorialTextPanel(container.emplaceChild<TutorialTextPanel>(kTutorialTextSize, kTutorialTextSize)),
      digit0(container.adoptChild(makeSprite(SpriteKind::HudDigitSprite))),
      digit1(container.adoptChild(makeSprite(SpriteKind::HudDigitSprite))),
      tutorialSprite(container.adoptChild(makeSprite(SpriteKind::TutorialHudSprite))) {
    Utils::gameMovie->addChild(container);
    // top_container hangs on rootMovie rather than gameMovie and is given its scale here.
    top_container.setScale(Utils::GFX_SCALE);
    Utils::rootMovie->addChild(top_container);

    placePanels();
    slotPanel.visible = livesPanel.visible = bossLivesPanel.visible = false;
    tutorialTextPanel.visible = tutorialSprite.visible = false;
    // Both digits show 0 in the record style until updateDigits is first called.
    showDigit(digit0, 0, true);
    showDigit(digit1, 0, true);
}

Hud::~Hud() = default;

void Hud::placePanels() {
    const double top = kTopMargin + Utils::TOP_SCREEN_MARGIN;
    const int middle = Utils::WIDTH / 2;
    slotPanel.setPosition(kSlotX, top);
    livesPanel.setPosition(kLivesX, top);
    bossLivesPanel.setPosition(halfOf(Utils::WIDTH - BossLivesPanel::WIDTH), kBossLivesY);
    digit0.setPosition(middle - kCounterHalfWidth, top);
    // Measured from digit0, which therefore has to be placed first.
    digit1.setPosition(digit0.x + kDigitDistance, top);
    tutorialSprite.setPosition(middle, toInt(Utils::HEIGHT * kSwipeHintHeight));
}

void Hud::update() {
    slotPanel.visible = livesPanel.visible = false;  // One hit ends an attempt, and no level hands out items.
    slotPanel.update();
    fadeTutorialSpriteIn();
    fadeTutorialTextOut();
    livesPanel.update();
    messageTextPanel.update();
    if (bossLivesPanel.visible) bossLivesPanel.update();

    dialogsManager.update();
    dialogsManager.updateScreenPositions(*level.camera);
    Utils::rootMovie->addChild(top_container);
    tutorialSprite.updateScreenPosition();
}

void Hud::fadeTutorialSpriteIn() {
    if (!tutorialSprite.visible) {
        // Starting again from 0 gives the next hint a full wait before its first step; nine
        // visible updates then add three steps of 0.3, or 0.9.
        tutorial_counter_1 = 0;
    } else if (++tutorial_counter_1 == kSwipeHintFadeFrames) {
        tutorial_counter_1 = 0;
        tutorialSprite.setAlpha(tutorialSprite.alpha() + kFadeStep);
    }
}

void Hud::fadeTutorialTextOut() {
    if (!tutorialTextPanel.visible) return;
    tutorialTextPanel.update();
    // Only each seventh update passes: from alpha 1 the steps lead to 0.7, 0.4, 0.1 and then past
    // 0, which hides the panel after 28 updates.
    if (++alpha_tutorial_counter_1 < kTutorialTextFadeFrames) return;
    alpha_tutorial_counter_1 = 0;
    tutorialTextPanel.setAlpha(tutorialTextPanel.alpha() - kFadeStep);
    tutorialTextPanel.visible = tutorialTextPanel.alpha() > 0;
}

void Hud::updateDigits(int value) {
    // Two digits hold at most 99, so kMaxSteps must not exceed that; 7 shows as 0 and 7, 42 as 4
    // and 2.
    const int shown = std::clamp(value, 0, Level::kMaxSteps);
    const bool isRecord = level.isStepsRecord();
    showDigit(digit0, shown / 10, isRecord);
    showDigit(digit1, shown % 10, isRecord);
}

void Hud::showMessage(std::string_view text, int delay, int duration, bool freeze, bool fadeIntro, bool shake,
                      bool changeBannerSize) {
    messageTextPanel.updateText(text, changeBannerSize, shake);
    messageTextPanel.show(
        {.delay = delay, .duration = duration, .dropsIn = fadeIntro, .blinks = MessageBanner::isHurryMessage(text)});
    // The freeze is lifted by onMessageLeaving, when the banner calls back.
    if (freeze) level.freezeAction(-1);
    container.addChild(messageTextPanel);
    // Hides the boss lives while the message is up and remembers whether they were showing, for
    // onMessageLeaving to restore.
    SHOW_BOSS_LIVES = std::exchange(bossLivesPanel.visible, false);
}

void Hud::onMessageLeaving() {
    if (SHOW_BOSS_LIVES) bossLivesPanel.visible = true;
    // Runs for messages shown without a freeze too.
    level.unfreeze();
}

void Hud::showTutorial() {
    // Alpha starts at 0 because fadeTutorialSpriteIn only ever adds to it.
    tutorialSprite.setAlpha(0);
    tutorialSprite.visible = true;
}

void Hud::showBossLives() {
    bossLivesPanel.visible = true;
    bossLivesPanel.init();
}

void Hud::setTutorial(bool on) {
    livesPanel.visible = !on;
    if (on) {
        tutorialTextPanel.visible = true;
    } else {
        // Turning the tutorial off leaves the text's visibility alone; fadeTutorialTextOut hides
        // it once its alpha has run down.
        container.addChild(tutorialTextPanel);
    }
}

void Hud::setTutorialText(int index) {
    tutorialTextPanel.setTutorialText(index);
}
