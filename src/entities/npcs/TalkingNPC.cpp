/*
 * Sets up a standing villager from a table row; the count of game sessions modulo kLines picks the
 * line, so it changes from session to session, not within one.
 */
#include "entities/npcs/TalkingNPC.h"

#include "Utils.h"
#include "sprites/RecipeSprite.h"

TalkingNPC::TalkingNPC(Level& owner, double x, double y, int direction, const Role& role)
    : NPC(owner, x, y, direction, 1, makeSprite(role.look)), linePrefix(role.linePrefix) {
    kind = role.kind;
    initGeometry();
    markTileSolid();
    castShadow();
    standReadyToBow();
}

void TalkingNPC::heroInteractionStart() {
    const int line = Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS) % kLines;
    dialog = say(std::string(linePrefix) + std::to_string(line));
}
