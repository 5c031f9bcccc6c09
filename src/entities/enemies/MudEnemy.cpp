/*
 * While walking it follows side openings and performs HIDE_ACTION as soon as a block comes at it;
 * while lying low it dies if its own tile turns solid.
 */
#include "entities/enemies/MudEnemy.h"

#include "levels/LevelData.h"
#include "sprites/GameSprite.h"

MudEnemy::MudEnemy(Level& owner, double x, double y, int direction)
    : WallFollowerEnemy(owner, x, y, direction, EnemyTable::MudEnemy) {}

void MudEnemy::walk() {
    setVelocityAhead(speed);
    takeSideOpening();
    if (isBlockComingAtEnemy()) stateMachine.performAction(HIDE_ACTION);
}

void MudEnemy::lieLow() {
    // The sprite is renamed only after the clip has played out.
    if (currentClip().isComplete()) sprite->name = "bottom";
    if (probeTileValue(0, 0) == LevelData::TILE_SOLID) dead = true;  // A block has come to rest on it.
}
