/*
 * Lights a star while a neighbouring tile carries a star's mark, and plays its vanishing once
 * `setBonus` is called. Resting stars write their marks into the level's special tiles in every
 * update and count the marks around them, so they find each other through the grid and not through
 * the block list.
 */
#include "levels/blocks/StarBlock.h"

#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/collisions/CollisionsManager.h"
#include "platform/display/Image.h"
#include "sprites/GameMovieClip.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action BONUS_ACTION{"BONUS_ACTION"};

constexpr int kVanishingChild = 2;
constexpr int kOffChild = 3;

}  // namespace

StarBlock::StarBlock(Level& owner, const BlockPlacement& placement) : Block(owner, placement) {
    stateMachine.setRule(IS_IDLE_STATE, BONUS_ACTION, IS_BONUS_STATE);
    stateMachine.setRule(IS_BONUS_STATE, END_ACTION, IS_DESTROYED_STATE);
    stateMachine.setFunctionToState(IS_BONUS_STATE, [this] { bonusAnimation(); });
}

void StarBlock::update() {
    Block::update();
    // Cleared before the state is checked, so a star that is moving, vanishing or switched off
    // counts no neighbours.
    contacts = 0;
    if (isIdle() && !IS_DISABLED) {
        setStarValue();
        lookForNeighbours();
    } else if (stateMachine.is(IS_BONUS_STATE) && sprite->gfxHandleClip().isComplete()) {
        // The triggers stamp their marks again before the star enters its destroyed state.
        level.collisionsManager->updateWaterValues();
        stateMachine.performAction(END_ACTION);
    }
}

void StarBlock::lookForNeighbours() {
    for (const int side : {DOWN, LEFT, UP, RIGHT}) {
        const Step step = stepOf(side);
        const int mark = level.levelData->getSpecialTileValueAt(getTileMidX() + step.x, getTileMidY() + step.y);
        if (mark == LevelData::SPECIAL_STAR) ++contacts;
    }
    // Lit stars take their frame from the shared `star_frame`, so they change in step: 4 shows
    // frame 5, while frame 1 is the unlit picture.
    sprite->gfxHandleClip().gotoAndStop(isHighlighted() ? level.blocksManager->star_frame + 1 : 1);
}

void StarBlock::updateScreenPosition(const ScreenCamera& camera) {
    if (IS_DISABLED) sprite->gotoAndStop(kOffChild);
    Block::updateScreenPosition(camera);
}

void StarBlock::setStarValue() {
    if (isIdle()) level.levelData->setSpecialTileValueAt(getTileMidX(), getTileMidY(), LevelData::SPECIAL_STAR);
}

void StarBlock::setBonus() {
    stateMachine.performAction(BONUS_ACTION);
}

void StarBlock::bonusAnimation() {
    IS_PUSHABLE = false;
    playChild(kVanishingChild);
    shadow->setAlpha(0);
}
