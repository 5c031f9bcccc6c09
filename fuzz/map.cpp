#include "Fuzz.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"

// A map is either refused with a reason, or can be played.
void fuzz(std::string_view bytes) {
    try {
        auto map = platform::MapFile::parse(bytes, platform::assetPath("maps/Fuzz.tmx"));
        Session session;
        enterLevel(session, 1, 4, std::move(map));
        session.down(90, 160);
        session.move(120, 160);
        session.wait(60);
    } catch (const platform::MapError&) {
        return;
    }
}
