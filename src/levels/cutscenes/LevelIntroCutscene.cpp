/*
 * Plays the intro as a small step machine: PROGRESSION holds the step and framesInStep_ the
 * updates spent in it. The constructor picks the lesson once, and update() sends each frame to the
 * pause, the long first lesson or the shorter one that the other lessons share. Steps move on
 * through advanceWhen() and speak through say(), and overState() ends the intro and starts the
 * level. CAN_PUSH and allowInput() control what the player may try at each step.
 */
#include "levels/cutscenes/LevelIntroCutscene.h"

#include <array>

#include "StringsManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/GameSlot.h"
#include "interfaces/Hud.h"
#include "interfaces/dialogs/Dialog.h"
#include "interfaces/dialogs/DialogsManager.h"
#include "levels/Level.h"
#include "levels/movements/MovementsManager.h"

/// What the hero says in one level, and what the player must do to end the intro.
struct Lesson {
    enum Kind { kFirst, kPush, kSidewaysPush, kWalk, kLateWalk };

    int worldIndex;
    int levelNumber;
    std::string_view textKey;
    Kind kind;
};

namespace {

// A level without a row here gets only the pause.
constexpr auto kLessons = std::to_array<Lesson>({
    {0, 1, "tutorial_0", Lesson::kFirst},
    {0, 2, "tutorial_4", Lesson::kPush},
    {0, 3, "tutorial_5", Lesson::kPush},
    {0, 5, "tutorial_6", Lesson::kWalk},
    {0, 8, "tutorial_7", Lesson::kPush},
    {0, 11, "tutorial_8", Lesson::kPush},
    {1, 1, "tutorial_9", Lesson::kSidewaysPush},
    {1, 8, "tutorial_11", Lesson::kLateWalk},
    {2, 9, "tutorial_12", Lesson::kLateWalk},
    {3, 1, "tutorial_13", Lesson::kLateWalk},
});

constexpr int kPauseFrames = 20;
constexpr int kFramesBeforeLesson = 30;
constexpr int kReadingFrames = 150;
constexpr int kFramesBeforeFirstWalk = 60;
constexpr int kFramesBeforePraise = 60;
constexpr int kLateWalkFrames = 15;

const Lesson* lessonOf(int worldIndex, int levelNumber) {
    for (const Lesson& lesson : kLessons) {
        if (lesson.worldIndex == worldIndex && lesson.levelNumber == levelNumber) return &lesson;
    }
    return nullptr;
}

const Lesson* findLesson(const Level& level) {
    // The entry after this level's own opens once the level has been won, so a non-zero value
    // there drops the lesson.
    const bool wonBefore = Utils::Slot.levelUnlocked[level.slotIndex() + 1] != 0;
    return wonBefore ? nullptr : lessonOf(level.worldIndex, level.levelNumber);
}

}  // namespace

bool LevelIntroCutscene::hasLesson(int worldIndex, int levelNumber) {
    return lessonOf(worldIndex, levelNumber) != nullptr;
}

LevelIntroCutscene::LevelIntroCutscene(Level& owner) : Cutscene(owner), lesson_(findLesson(owner)) {}

void LevelIntroCutscene::update() {
    // Counted before the step runs, so a step sees 1 in its first frame and a test for 30 holds in
    // its thirtieth.
    ++framesInStep_;
    if (lesson_ == nullptr) {
        updatePause();
    } else if (lesson_->kind == Lesson::kFirst) {
        updateFirstLesson();
    } else {
        updateLesson();
    }
}

void LevelIntroCutscene::overState() {
    // Moves on the balloon that the last step of a lesson left open, before the level starts.
    // After a plain pause there is none, and the call does nothing.
    advanceBalloon();
    Cutscene::overState();
    level.startLevel();
}

void LevelIntroCutscene::updatePause() {
    if (framesInStep_ > kPauseFrames) overState();
}

void LevelIntroCutscene::updateFirstLesson() {
    enum Step { kGreet, kReadGreeting, kShowSwipe, kAwaitWalk, kPraise, kReadPraise, kShowGoal, kReadGoal, kAwaitPush };
    Hero& hero = *level.hero;
    switch (PROGRESSION) {
        case kGreet:
            if (!advanceWhen(framesInStep_ == kFramesBeforeLesson)) break;
            // Pushing stays off until the goal text is complete in kReadGoal.
            hero.CAN_PUSH = false;
            say(lesson_->textKey, false);
            break;
        case kReadGreeting:
        case kReadPraise:
            if (advanceWhen(framesInStep_ == kReadingFrames)) advanceBalloon();
            break;
        case kShowSwipe:
            // The condition is constant, so this step lasts a single frame and its balloon appears
            // one frame after the greeting was moved on.
            advanceWhen(true);
            say("tutorial_1", false);
            level.hud->showTutorial();
            level.movementsManager->highlightArrowKeys();
            break;
        case kAwaitWalk:
            // The equality makes this call happen at most once, while the step itself lasts until
            // the hero leaves its standing state.
            if (framesInStep_ == kFramesBeforeFirstWalk) level.allowInput();
            if (!advanceWhen(!hero.isIn(Hero::IS_STANDING_STATE))) break;
            level.hud->hideTutorial();
            advanceBalloon();
            break;
        case kPraise:
            if (advanceWhen(framesInStep_ == kFramesBeforePraise)) say("tutorial_2", true);
            break;
        case kShowGoal:
            advanceWhen(true);
            say("tutorial_3", true);
            break;
        case kReadGoal:
            if (advanceWhen(isBalloonComplete())) hero.CAN_PUSH = true;
            break;
        // This is kAwaitPush. The kind kFirst has no case of its own in hasTriedLesson(), so its
        // default applies and waits for a push.
        default:
            if (hasTriedLesson()) overState();
    }
}

void LevelIntroCutscene::updateLesson() {
    enum Step { kExplain, kRead, kAwaitTry };
    switch (PROGRESSION) {
        case kExplain:
            if (!advanceWhen(framesInStep_ == kFramesBeforeLesson)) break;
            // Walking lessons leave pushing on from the start. Push lessons hold it back until the
            // text is complete, although input is already allowed.
            level.hero->CAN_PUSH = lesson_->kind == Lesson::kWalk || lesson_->kind == Lesson::kLateWalk;
            say(lesson_->textKey, true);
            level.allowInput();
            break;
        case kRead:
            if (advanceWhen(isBalloonComplete())) level.hero->CAN_PUSH = true;
            break;
        default:
            if (hasTriedLesson()) overState();
    }
}

bool LevelIntroCutscene::hasTriedLesson() const {
    const Hero& hero = *level.hero;
    const bool pushing = hero.isIn(Hero::IS_PUSHING_STATE);
    const bool walking = hero.isIn(Hero::IS_WALKING_STATE);
    switch (lesson_->kind) {
        case Lesson::kWalk:
            return walking;
        case Lesson::kLateWalk:
            // The frames count from the start of the step, not of the walk: a hero that sets off
            // at frame 3 ends the intro at frame 15 if it is walking then.
            return walking && framesInStep_ >= kLateWalkFrames;
        case Lesson::kSidewaysPush:
            return pushing && Entity::isHorDirection(hero.DIRECTION);
        default:
            return pushing;
    }
}

bool LevelIntroCutscene::advanceWhen(bool condition) {
    if (condition) {
        ++PROGRESSION;
        framesInStep_ = 0;
    }
    return condition;
}

void LevelIntroCutscene::say(std::string_view textKey, bool followHero) {
    Dialog& balloon = level.hud->dialogsManager.createBalloonOn(StringsManager::GetString(textKey), *level.hero);
    // The balloon takes no input of its own here; advanceBalloon() moves it on when the script
    // says so.
    balloon.ALLOW_INPUT = false;
    balloon.FOLLOW_ENTITY = followHero;
    dialog = &balloon;
}

void LevelIntroCutscene::advanceBalloon() {
    if (dialog) dialog->processInput();
}

bool LevelIntroCutscene::isBalloonComplete() const {
    // A balloon that is gone counts as complete, so that a step does not wait for it forever.
    return !dialog || dialog->stateMachine.is(Dialog::IS_WAITING_INPUT_STATE);
}
