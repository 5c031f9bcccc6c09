#include "interfaces/panels/WorldSelectorPanel.h"

#include <algorithm>

#include "Game.h"
#include "SoundSystem.h"
#include "StringsManager.h"
#include "game_utils/Easings.h"
#include "game_utils/SaveManager.h"
#include "interfaces/HudPictures.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action FLIP_ACTION{"FLIP_ACTION"};
constexpr Action TAP_ACTION{"TAP_ACTION"};
constexpr Action SELECT_ACTION{"SELECT_ACTION"};

// Shares of the screen.
constexpr double kPictureY = 0.4;
constexpr double kNameY = 0.65;
constexpr double kArrowReach = 0.425;
constexpr double kPreviousZone = 0.2;
constexpr double kNextZone = 0.8;
constexpr double kOverscroll = 0.45;  // Under half a page, so that the strip always snaps back.

constexpr int kArrowRow = 2;
constexpr int kArrowDrop = 14;
constexpr int kStepsBadgeDrop = 15;
constexpr double kTapSlack = 4;
constexpr double kWobble = 0.05;
constexpr double kSlideSeconds = 0.33;
constexpr int kRevealPauseFrames = 25;
constexpr double kRevealFadeSeconds = 0.25;
constexpr double kShrinkSeconds = 0.25;
constexpr double kGridDeafSeconds = 0.24;

bool isUnlocked(int world) {
    return Utils::Slot.levelSeqUnlocked.at(world) != 0;
}

bool isRevealed(int world) {
    return (Utils::Variable(GameSlot::VARIABLE_CUTSCENE_INDEX) & (1 << world)) != 0;
}

}  // namespace

WorldSelectorPanel::WorldSelectorPanel()
    : SelectorPanel(Utils::WIDTH, Utils::Variable(GameSlot::VARIABLE_WORLD)),
      buttonsContainer([this](int level) { pressLevel(level); }) {
    stepsPanel.y = clockPanel.y + kStepsBadgeDrop;
    addChild(clockPanel);
    addChild(stepsPanel);
    buildPages();
    buildArrows();
    worldName.y = toInt(Utils::HEIGHT * kNameY) + Utils::TOP_SCREEN_MARGIN;
    worldName.touchable = false;
    addChild(worldName);

    setRules();
    stateMachine.setState(IS_STILL_STATE);
    if (isUnlocked(CAT_INDEX) && !isRevealed(CAT_INDEX)) stateMachine.setState(IS_UNLOCK_STATE);
    worldStateMachine.setState(Utils::COME_FROM_LEVEL ? IS_ZOOMING_OUT_STATE : IS_STILL_STATE);
}

std::unique_ptr<GameSprite> WorldSelectorPanel::GetHeroSprite(int page) {
    using enum SpriteKind;
    constexpr std::array kFirstWorlds{World1HudSprite, World2HudSprite, World3HudSprite};
    return makeSprite(page >= 0 && page < std::ssize(kFirstWorlds) ? kFirstWorlds[page] : World4HudSprite);
}

void WorldSelectorPanel::buildPages() {
    addChild(catsContainer);
    for (int page = 0; page < N_CATS; ++page) {
        cats[page] = &catsContainer.adoptChild(GetHeroSprite(page));
        cats[page]->setPosition(toInt(step_x * (page + 0.5)),
                                toInt(Utils::HEIGHT * kPictureY) + Utils::TOP_SCREEN_MARGIN);
    }
    catsContainer.addChild(buttonsContainer);
    for (int page = 0; page < N_CATS; ++page) {
        locks[page] = &addLock();
        locks[page]->x = cats[page]->x;
    }
}

void WorldSelectorPanel::buildArrows() {
    // The picture points left; the right arrow has its own copy, facing right.
    const platform::Texture left = hudPicture("trail_element");
    for (int side = -1; platform::Image & arrow : trails) {
        arrow.texture = side < 0 ? left : left.mirrored();
        pivotOnCentre(arrow);
        arrow.setPosition(toInt(step_x * 0.5 + side * step_x * kArrowReach), LevelGrid::rowY(kArrowRow) + kArrowDrop);
        addChild(arrow);
        side = -side;
    }
}

void WorldSelectorPanel::setRules() {
    stateMachine.setRule(IS_STILL_STATE, FLIP_ACTION, IS_FLIPPING_PAGE_STATE);
    stateMachine.setRule(IS_FLIPPING_PAGE_STATE, END_ACTION, IS_SNAPPING_STATE);
    stateMachine.setRule(IS_UNLOCK_STATE, END_ACTION, IS_STILL_STATE);
    stateMachine.setFunctionToState(IS_FLIPPING_PAGE_STATE, [this] { startSlide(); });

    worldStateMachine.setRule(IS_STILL_STATE, TAP_ACTION, IS_ZOOMING_OUT_STATE);
    worldStateMachine.setRule(IS_STILL_STATE, SELECT_ACTION, IS_SELECTING_LEVEL_STATE);
    worldStateMachine.setFunctionToState(IS_STILL_STATE, [this] { closeGrid(); });
    worldStateMachine.setFunctionToState(IS_ZOOMING_OUT_STATE, [this] { openGrid(); });
    worldStateMachine.setFunctionToState(IS_SELECTING_LEVEL_STATE, [this] { pickLevel(1); });
}

void WorldSelectorPanel::update() {
    clockPanel.update();
    worldName.updateWave();
    stepPages();
    if (worldStateMachine.is(IS_ZOOMING_OUT_STATE)) stepGridOpening();
    advanceSwing();
    animatePages();
}

void WorldSelectorPanel::touchedAt(const platform::Touch& touch, double fingerX) {
    if (touch.phase == platform::TouchPhase::Began) {
        IS_TAP = true;
    } else if (touch.phase == platform::TouchPhase::Ended) {
        if (std::exchange(IS_TAP, false) && !touch.cancelled) tapAt(fingerX);
    } else if (std::abs(fingerLead()) > kTapSlack) {
        IS_TAP = false;
        stateMachine.performAction(MOVE_ACTION);
    }
}

void WorldSelectorPanel::tapAt(double fingerX) {
    if (fingerX > step_x * kNextZone) {
        flip(/*toPrevious=*/false);
    } else if (fingerX < step_x * kPreviousZone) {
        flip(/*toPrevious=*/true);
    } else if (isUnlocked(CAT_INDEX)) {
        SoundSystem::PlaySound("confirmShort");
        const bool hasChoice = Utils::Slot.levelUnlocked.at(GameSlot::levelIndex(CAT_INDEX, 2)) != 0;
        worldStateMachine.performAction(hasChoice ? TAP_ACTION : SELECT_ACTION);
    }
}

void WorldSelectorPanel::flip(bool toPrevious) {
    if (stateMachine.is(IS_FLIPPING_PAGE_STATE) || CAT_INDEX == (toPrevious ? 0 : N_CATS - 1)) return;
    SoundSystem::PlaySound("cat_scroll");
    stateMachine.performAction(FLIP_ACTION);
    IS_MOVING_RIGHT = toPrevious;
}

double WorldSelectorPanel::confined(double offset) const {
    return std::clamp(offset, -(step_x * (N_CATS - 1) + step_x * kOverscroll), step_x * kOverscroll);
}

void WorldSelectorPanel::cameToRest() {
    if (stateMachine.lastState == IS_SNAPPING_STATE && CAT_INDEX != ZOOM_INDEX) {
        worldStateMachine.setState(IS_STILL_STATE);
    }
    worldName.updateText(StringsManager::GetString("world_name_" + std::to_string(CAT_INDEX)));
    worldName.x = toInt(step_x * 0.5 - worldName.WIDTH * 0.5);
    Utils::Variable(GameSlot::VARIABLE_HERO_INDEX) = CAT_INDEX;
    stepsPanel.updateSteps(CAT_INDEX);
}

void WorldSelectorPanel::stepPages() {
    if (!stateMachine.is(IS_SNAPPING_STATE)) fadeLabels(stateMachine.is(IS_STILL_STATE) ? kFadeStep : -kFadeStep);

    if (stateMachine.is(IS_STILL_STATE)) {
        trails.front().visible = CAT_INDEX > 0;
        trails.back().visible = CAT_INDEX < N_CATS - 1;
    } else if (stateMachine.is(IS_FLIPPING_PAGE_STATE)) {
        if (advanceSlide()) stateMachine.performAction(END_ACTION);
        placeSlide(IS_MOVING_RIGHT ? step_x : -step_x);
    } else if (stateMachine.is(IS_UNLOCK_STATE)) {
        stepReveal();
    } else {
        moveStrip();
    }
}

void WorldSelectorPanel::fadeLabels(double change) {
    fadeTrails(change);
    if (worldStateMachine.is(IS_STILL_STATE)) worldName.setAlpha(worldName.alpha() + change);
}

void WorldSelectorPanel::startSlide() {
    x_start = catsContainer.x;
    x_tick = 0;
}

bool WorldSelectorPanel::advanceSlide() {
    x_tick = std::min(x_tick + Game::TIME_PER_FRAME, kSlideSeconds);
    return x_tick >= kSlideSeconds;
}

void WorldSelectorPanel::placeSlide(double distance) {
    catsContainer.x = Easings::easeOutBack(x_tick, x_start, distance, kSlideSeconds);
}

void WorldSelectorPanel::stepReveal() {
    switch (UNLOCK_PROGRESSION) {
        case Reveal::StepBack:
            catsContainer.x += step_x;
            startSlide();
            UNLOCK_PROGRESSION = Reveal::PauseBefore;
            break;
        case Reveal::PauseBefore:
            if (pauseIsOver()) UNLOCK_PROGRESSION = Reveal::Slide;
            break;
        case Reveal::Slide:
            if (advanceSlide()) UNLOCK_PROGRESSION = Reveal::PauseLocked;
            placeSlide(-step_x);
            break;
        case Reveal::PauseLocked:
            if (pauseIsOver()) unveilWorld();
            break;
        case Reveal::FadeFromWhite:
            fadeFromWhite();
            break;
        case Reveal::Finish:
            cats.at(CAT_INDEX)->filter.reset();
            SaveManager::SaveGameVariables();
            stateMachine.performAction(END_ACTION);
            break;
    }
}

bool WorldSelectorPanel::pauseIsOver() {
    counter_1 = (counter_1 + 1) % kRevealPauseFrames;
    return counter_1 == 0;
}

void WorldSelectorPanel::unveilWorld() {
    SoundSystem::PlaySound("stars");
    Utils::Variable(GameSlot::VARIABLE_CUTSCENE_INDEX) |= 1 << CAT_INDEX;
    cats.at(CAT_INDEX)->filter = platform::ColorFilter{.brightness = 1};
    x_tick = 0;
    UNLOCK_PROGRESSION = Reveal::FadeFromWhite;
}

void WorldSelectorPanel::fadeFromWhite() {
    x_tick = std::min(x_tick + Game::TIME_PER_FRAME, kRevealFadeSeconds);
    if (x_tick >= kRevealFadeSeconds) UNLOCK_PROGRESSION = Reveal::Finish;
    cats.at(CAT_INDEX)->filter->brightness = Easings::linear(x_tick, 1, -1, kRevealFadeSeconds);
}

void WorldSelectorPanel::animatePages() {
    for (int page = 0; page < N_CATS; ++page) {
        GameSprite& picture = *cats[page];
        if (!worldStateMachine.is(IS_ZOOMING_OUT_STATE)) {
            picture.scaleX = 1 + kWobble * std::sin(lock_sin);
            picture.scaleY = 1 + kWobble * std::cos(lock_sin);
        }
        picture.updateScreenPosition();
        swing(*locks[page], picture.y);

        const bool isOpen = isUnlocked(page) && isRevealed(page);
        locks[page]->visible = !isOpen;
        picture.gfxHandleClip().color = isOpen ? platform::kWhite : 0;
    }
}

void WorldSelectorPanel::openGrid() {
    z_tick = 0;
    ZOOM_INDEX = CAT_INDEX;
    buttonsContainer.x = ZOOM_INDEX * step_x;
    buttonsContainer.open(CAT_INDEX);
}

void WorldSelectorPanel::closeGrid() {
    for (GameSprite* picture : cats) picture->setScale(1);
    buttonsContainer.close();
}

void WorldSelectorPanel::stepGridOpening() {
    if (std::exchange(Utils::COME_FROM_LEVEL, false)) {
        z_tick = kShrinkSeconds;
        buttonsContainer.skipRise();
    }
    z_tick = std::min(z_tick + Game::TIME_PER_FRAME, kShrinkSeconds);
    cats.at(ZOOM_INDEX)->setScale(Easings::easeInBack(z_tick, 1, -1, kShrinkSeconds));
    buttonsContainer.rise();
    worldName.setAlpha(worldName.alpha() - kFadeStep);
}

void WorldSelectorPanel::pressLevel(int level) {
    if (!GET_OUT_FLAG && z_tick > kGridDeafSeconds) pickLevel(level);
}

void WorldSelectorPanel::pickLevel(int level) {
    Utils::Variable(GameSlot::VARIABLE_WORLD) = CAT_INDEX;
    SaveManager::SaveGameVariables();
    Utils::CurrentLevel = level;
    GET_OUT_FLAG = CONTINUE_FLAG = true;
    SoundSystem::PlaySound("select");
}
