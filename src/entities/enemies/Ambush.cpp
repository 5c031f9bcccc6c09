/*
 * Holds an enemy hidden until few enough are left alive, then brings it up or marks it dead. The
 * constructor adds the hidden and emerging states to the owner's own state machine, and update()
 * moves through them. Once the rise is over, END_ACTION hands the enemy to its standing state.
 */
#include "entities/enemies/Ambush.h"

#include <cmath>
#include <limits>

#include "entities/enemies/EnemiesManager.h"
#include "entities/enemies/Enemy.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/blocks/BlocksManager.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action EMERGE_ACTION{"EMERGE_ACTION"};
constexpr int kEmergeSlot = 6;  // The skeleton has no such slot and shows its last one.

}  // namespace

Ambush::Ambush(Enemy& owner, Threshold threshold, Lair home, int shortestRise)
    : enemy(owner), enemies_to_emerge_counter(threshold.value_or(0)), lair(home), riseFramesLeft(shortestRise) {
    // Without a threshold the machine gets no new rules and keeps the state it had.
    if (!threshold) return;
    StateMachine& machine = enemy.stateMachine;
    machine.setRule(IS_HIDDEN_STATE, EMERGE_ACTION, IS_EMERGING_STATE);
    machine.setRule(IS_EMERGING_STATE, Enemy::END_ACTION, Enemy::IS_STANDING_STATE);
    machine.setFunctionToState(IS_HIDDEN_STATE, [this] { enemy.sprite->visible = false; });
    machine.setFunctionToState(IS_EMERGING_STATE, [this] { emergingAnimation(); });
    machine.setState(IS_HIDDEN_STATE);
}

bool Ambush::isUnderground() const {
    return enemy.isIn(IS_HIDDEN_STATE) || enemy.isIn(IS_EMERGING_STATE);
}

// Call this only while isUnderground() holds: outside the emerging state it goes straight to the
// rise test, and findWayOut() can use up a block and move the enemy.
void Ambush::update() {
    if (enemy.isIn(IS_EMERGING_STATE)) {
        // The countdown stands first so that it runs even while the clip plays. With 30 it allows
        // the end from the 30th frame on, with 0 the clip alone decides.
        if (--riseFramesLeft <= 0 && enemy.currentClip().isComplete()) {
            enemy.stateMachine.performAction(Enemy::END_ACTION);
        }
    } else if (isTimeToRise()) {
        if (findWayOut()) {
            enemy.stateMachine.performAction(EMERGE_ACTION);
        } else {
            enemy.dead = true;
        }
    }
}

bool Ambush::isTimeToRise() const {
    if (lair != Lair::kOwnTile && !enemy.level.isPlaying()) return false;
    return enemy.level.enemiesManager->getEnemiesAlive() <= enemies_to_emerge_counter;
}

bool Ambush::findWayOut() {
    if (lair == Lair::kOwnTile) return enemy.probeTileValue(0, 0) == LevelData::TILE_FREE;

    Block* block = findNearestLairBlock();
    if (!block) return false;
    block->setDisappear(true);
    enemy.xPos = block->xPos;
    enemy.yPos = block->yPos;
    return true;
}

Block* Ambush::findNearestLairBlock() const {
    const BlockKind wanted = lair == Lair::kSkullBlock ? BlockKind::SkullBlock : BlockKind::SnowballBlock;
    Block* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const auto& block : enemy.level.blocksManager->blocks) {
        if (!block || !block->is(wanted) || !block->isIdle()) continue;
        const double distance =
            std::hypot(block->getMidXPos() - enemy.getMidXPos(), block->getMidYPos() - enemy.getMidYPos());
        // A tie keeps the block found first.
        if (distance >= nearestDistance) continue;
        nearest = block.get();
        nearestDistance = distance;
    }
    return nearest;
}

void Ambush::emergingAnimation() {
    enemy.sprite->visible = true;
    enemy.playSoundInView("dig");
    enemy.playSlot(kEmergeSlot);
}
