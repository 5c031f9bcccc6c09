#include "Fuzz.h"
#include "entities/Hero.h"
#include "interfaces/Hud.h"
#include "levels/Level.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"

// Any text can be laid out and typed, in every kind of dialog.
void fuzz(std::string_view text) {
    Session session;
    enterLevel(session, 1, 1);
    const Level& level = *currentLevel(session);
    DialogsManager& dialogs = level.hud->dialogsManager;
    dialogs.createQuestionBalloonOn(text, *level.hero);
    dialogs.createCaptionAt(text);
    dialogs.createNarrationAt(text);
    for (int tap = 0; tap < 3; ++tap) {
        session.wait(12);
        session.tap(90, 160);
    }
}
