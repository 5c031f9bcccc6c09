/*
 * Flags the cutscene for removal, then tells the level that it is over.
 */
#include "levels/cutscenes/Cutscene.h"

#include "levels/Level.h"

void Cutscene::overState() {
    dead = true;
    level.endCutscene();
}
