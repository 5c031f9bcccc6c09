#pragma once

#include <string_view>

#include "levels/cutscenes/Cutscene.h"
#include "platform/Handle.h"

class Dialog;
struct Lesson;

/// The start of every attempt: a short pause or, in a level that brings something new and has never been won,
/// a lesson in which the hero explains it and the player tries it out.
class LevelIntroCutscene : public Cutscene {
public:
    explicit LevelIntroCutscene(Level& owner);

    /// Whether the level has a lesson, which it gives only until the level after it is open.
    static bool hasLesson(int worldIndex, int levelNumber);

    void update() override;

private:
    void overState() override;
    void updatePause();
    void updateFirstLesson();
    void updateLesson();
    bool hasTriedLesson() const;

    /// Moves on to the next step if the condition holds, and says whether it did.
    bool advanceWhen(bool condition);
    void say(std::string_view textKey, bool followHero);
    void advanceBalloon();
    bool isBalloonComplete() const;

    const Lesson* lesson_;
    platform::Handle<Dialog> dialog;
    int PROGRESSION = 0;
    int framesInStep_ = 0;
};
