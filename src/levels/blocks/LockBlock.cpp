#include "levels/blocks/LockBlock.h"

#include <algorithm>
#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/ScreenCamera.h"
#include "levels/collisions/CollisionsManager.h"
#include "platform/display/Image.h"
#include "sprites/GameMovieClip.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action OPEN_ACTION{"OPEN_ACTION"};
constexpr Action CLOSE_ACTION{"CLOSE_ACTION"};

constexpr int kClosedChild = 1;
constexpr int kOpeningChild = 2;
constexpr double kPictureLift = 8;
constexpr int kClosedShadowOffset = 18;
constexpr int kShadowShrinkPerPicture = 2;  // The door sinks into the floor.
constexpr double kOffTheLevel = -100;       // Where no query by position finds the open door.

}  // namespace

LockBlock::LockBlock(Level& owner, const BlockPlacement& placement)
    : Block(owner, placement), backImage(makeImage("lockedBlockSpriteAnim_e", *Utils::backWorld)) {
    // The shadows of the first and last worlds are the crates', whose picture keeps a margin above it for their
    // shorter offset. The door's offset counts from the shadow itself, so that it lies under the door in every world.
    if (shadow) shadow->pivotY = shadow->texture.offset.y;
    stateMachine.setRule(IS_CLOSED_STATE, OPEN_ACTION, IS_OPENING_STATE);
    stateMachine.setRule(IS_OPENING_STATE, END_ACTION, IS_OPEN_STATE);
    stateMachine.setRule(IS_OPEN_STATE, CLOSE_ACTION, IS_CLOSED_STATE);
    stateMachine.setFunctionToState(IS_CLOSED_STATE, [this] { closedAnimation(); });
    stateMachine.setFunctionToState(IS_OPENING_STATE, [this] { openingAnimation(); });
    stateMachine.setFunctionToState(IS_OPEN_STATE, [this] { openAnimation(); });
    stateMachine.setState(IS_CLOSED_STATE);
}

LockBlock::~LockBlock() = default;

void LockBlock::update() {
    Block::update();
    KEYS_AMOUNT = 0;
    if (!stateMachine.is(IS_OPENING_STATE)) return;

    const GameMovieClip& opening = sprite->gfxHandleClip();
    shadow_y_offset = kClosedShadowOffset - kShadowShrinkPerPicture * opening.currentFrame();
    if (opening.isComplete()) stateMachine.performAction(END_ACTION);
}

void LockBlock::updateScreenPosition(const ScreenCamera& camera) {
    Block::updateScreenPosition(camera);
    backImage->x = std::floor(originalXPos - camera.xPos());
    backImage->y = std::floor(originalYPos - kPictureLift - camera.yPos());
}

void LockBlock::setOpen() {
    if (++KEYS_AMOUNT >= level.collisionsManager->KEY_AMOUNTS) stateMachine.performAction(OPEN_ACTION);
}

void LockBlock::setClose() {
    KEYS_AMOUNT = std::max(KEYS_AMOUNT - 1, 0);
    if (!stateMachine.is(IS_OPEN_STATE) || isInDoorway(*level.hero)) return;

    const auto holdsItOpen = [this](const Block& block) { return block.IS_PUSHABLE && isInDoorway(block); };
    if (!level.blocksManager->findBlock(holdsItOpen)) stateMachine.performAction(CLOSE_ACTION);
}

bool LockBlock::isInDoorway(const Entity& entity) const {
    return entity.getTileMidX() == tileOf(originalXPos + Utils::HALF_TILE_WIDTH) &&
           entity.getTileMidY() == tileOf(originalYPos + Utils::HALF_TILE_HEIGHT);
}

void LockBlock::closedAnimation() {
    if (closeSoundFlag) SoundSystem::PlaySound("door_closed");
    playChild(kClosedChild);
    sprite->visible = true;
    shadow_y_offset = kClosedShadowOffset;
    reset();
    // The star mark is not put back: a door that has been open no longer lights up stars.
    level.levelData->setTileValueAt(getTileMidX(), getTileMidY(), LevelData::TILE_SOLID);
    placeMainBody();
}

void LockBlock::openingAnimation() {
    closeSoundFlag = true;
    SoundSystem::PlaySound("door_open");
    playChild(kOpeningChild);
}

void LockBlock::openAnimation() {
    markTile(LevelData::TILE_FREE, LevelData::SPECIAL_NONE);
    bodies.parkAll();
    xPos = yPos = kOffTheLevel;
    sprite->visible = false;  // A large window sees that far.
    level.collisionsManager->updateWaterValues();
}
