/*
 * Turns what stands on the plate into a picture and an open or close call to the door. update()
 * reports the value that checkEntitiesCollision() stored, and also settles IS_WORKING, which
 * decides whether the next check may change that value. The constructor needs the collisions
 * manager and the blocks in place, since it adds to the count of one and searches the other.
 */
#include "levels/collisions/KeyCollision.h"

#include "Utils.h"
#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/blocks/LockBlock.h"
#include "levels/collisions/CollisionsManager.h"
#include "sprites/RecipeSprite.h"

namespace {
constexpr int kRaisedFrame = 1;
constexpr int kPressedFrame = 2;
}  // namespace

KeyCollision::KeyCollision(Level& owner, double x, double y) : Collision(owner, x, y) {
    ++level.collisionsManager->KEY_AMOUNTS;
    layOn(*Utils::world, SpriteKind::KeyCollisionSprite);
    for (const auto& block : level.blocksManager->blocks) {
        if (auto* door = dynamic_cast<LockBlock*>(block.get())) lockBlock = door;
    }
}

void KeyCollision::update() {
    // A block that starts on the plate has already made the tile solid, and would never be seen.
    if (std::exchange(first_frame_check, false)) checkEntitiesCollision();
    IS_WORKING = isTileFree();
    sprite->gfxHandleClip().gotoAndStop(IS_HERO_INSIDE ? kPressedFrame : kRaisedFrame);
    reportToDoor();
}

void KeyCollision::checkEntitiesCollision() {
    // With a block at rest the last result stands, so a plate that saw a pushable block arrive
    // stays pressed under it.
    if (!IS_WORKING) return;
    IS_HERO_INSIDE = isHeroOnTile() || blocks().any(tile(), [](const Block& block) { return block.IS_PUSHABLE; });
}

void KeyCollision::reportToDoor() const {
    if (!lockBlock) return;
    if (IS_HERO_INSIDE) {
        lockBlock->setOpen();
    } else {
        lockBlock->setClose();
    }
}
