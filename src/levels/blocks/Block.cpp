/*
 * Runs a block through its life: idle, pushed, then blinking away or crushed, and at last
 * destroyed. The state machine calls one function on entering each state, and these keep the tile
 * grid, the physics bodies and the sounds in step with the block. An idle block owns the tile
 * under its centre; a moving one has given it up and follows its pusher. Entities caught on the
 * way ride along in `squishedEntities` until a wall ends the push and defeats them.
 */
#include "levels/blocks/Block.h"

#include <cmath>
#include <string>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/BlockLook.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "levels/collisions/CollisionsManager.h"
#include "levels/items/ItemsManager.h"
#include "platform/display/Image.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action STOP_ACTION{"STOP_ACTION"};
constexpr Action DISAPPEAR_ACTION{"DISAPPEAR_ACTION"};
constexpr Action CRUSH_ACTION{"CRUSH_ACTION"};

constexpr int kTile = Utils::TILE_WIDTH;

constexpr double kHopHeight = 4;
constexpr double kHopGravity = 0.25;

constexpr int kFramesPerBlink = 5;
constexpr int kBlinks = 8;

constexpr int kPointsForOneSquished = 1000;  // Doubled for each further one.
constexpr double kSquishShake = 2;
constexpr double kSquishedSpacing = 4;
/// Where the first carried entity lies, by the block's direction from DOWN to RIGHT.
constexpr platform::Point kSquishedOffsets[] = {{0, 8}, {-12, 1}, {0, -16}, {12, 1}};

// Returns a reference, so the same call can read the coordinate or assign it.
double& coordinateAlong(Entity& entity, int direction) {
    return Entity::isHorDirection(direction) ? entity.xPos : entity.yPos;
}

}  // namespace

Block::Block(Level& owner, const BlockPlacement& placement) : Block(owner, placement, blockTraitsOf(placement.type)) {}

// The idle state comes last, because entering it marks the tile, places the body and uses the
// sprite, all of which need the steps before it.
Block::Block(Level& owner, const BlockPlacement& placement, const BlockTraits& traitsOfType)
    : Entity(owner, placement.x - (placement.flipped && traitsOfType.followsMirror ? kTile : 0),
             placement.y - traitsOfType.lift, DOWN),
      type(placement.type),
      traits(traitsOfType) {
    kind = blockKindName(type.kind);
    dress(placement);
    markExtraTiles(placement.flipped);
    defineStates();
    stateMachine.setState(IS_IDLE_STATE);
}

// Disappearing and being crushed start from idle only. A moving block has just the rule for
// stopping, so `destroyImpactCollision` sets its state directly.
void Block::defineStates() {
    stateMachine.setRule(IS_MOVING_STATE, STOP_ACTION, IS_IDLE_STATE);
    stateMachine.setRule(IS_IDLE_STATE, DISAPPEAR_ACTION, IS_DISAPPEARING_STATE);
    stateMachine.setRule(IS_DISAPPEARING_STATE, END_ACTION, IS_DESTROYED_STATE);
    stateMachine.setRule(IS_IDLE_STATE, CRUSH_ACTION, IS_CRUSHING_STATE);
    stateMachine.setRule(IS_CRUSHING_STATE, END_ACTION, IS_DESTROYED_STATE);

    stateMachine.setFunctionToState(IS_IDLE_STATE, [this] { idleAnimation(); });
    stateMachine.setFunctionToState(IS_MOVING_STATE, [this] { movingAnimation(); });
    stateMachine.setFunctionToState(IS_DISAPPEARING_STATE, [this] { disappearingAnimation(); });
    stateMachine.setFunctionToState(IS_CRUSHING_STATE, [this] { crushingAnimation(); });
    stateMachine.setFunctionToState(IS_DESTROYED_STATE, [this] { destroyedAnimation(); });
}

void Block::dress(const BlockPlacement& placement) {
    const BlockLook look = blockLookOf(placement, level.worldIndex);

    setSprite(makeSprite(look.sprite, look.spriteVariant));
    sprite->name = "block_" + std::to_string(toInt(xPos)) + "_" + std::to_string(toInt(yPos));
    if (look.heldFrame > 0) sprite->gfxHandleClip().gotoAndStop(look.heldFrame);
    if (look.aboveEverything) Utils::topWorld->addChild(*sprite);
    // Mirroring around a pivot one tile in keeps the picture on the same tile.
    if (look.mirrored) {
        sprite->scaleX = -1;
        sprite->pivotX = kTile;
    }

    if (!look.shadow) return;
    setShadow(look.shadow->picture);
    shadow->scaleX = look.shadow->reflected ? -1 : 1;
    shadow_x_offset = look.shadow->x;
    shadow_y_offset = look.shadow->y;
}

void Block::playChild(int child) {
    sprite->gotoAndStop(child);
    sprite->gfxHandleClip().gotoAndPlay(1);
}

void Block::markExtraTiles(bool flipped) {
    for (const TileOffset& offset : traits.extraTiles) {
        // A flipped block counts its columns the other way: an offset of 1 marks the tile to its
        // left.
        const int column = getTileMidX() + (flipped ? -offset.columns : offset.columns);
        level.levelData->setTileValueAt(column, getTileMidY() + offset.rows, traits.tileValue);
    }
}

void Block::update() {
    if (isIdle()) {
        updateIdle();
    } else if (stateMachine.is(IS_DISAPPEARING_STATE)) {
        updateDisappearing();
    }
    updateHop();
    updateSquishedEntitiesPositions();
}

void Block::updateIdle() {
    // Zero means no timer. With 3, the block starts to disappear on its third idle update.
    if (destroy_time > 0 && --destroy_time == 0) stateMachine.performAction(DISAPPEAR_ACTION);

    const platform::Point centre = bodyCentre();
    // Asked again at each idle update, since a neighbour may have been pushed away or destroyed.
    for (const int side : {DOWN, LEFT, UP, RIGHT}) bodies.setSeam(side, isNextToSolidTile(side), centre);
}

void Block::updateDisappearing() {
    // Eight changes of visibility, five updates apart, take 40 updates; the even number leaves the
    // sprite as it was at the start.
    if (!insta_disappear && ++counter_1 == kFramesPerBlink) {
        counter_1 = 0;
        ++counter_2;
        sprite->visible = !sprite->visible;
    }
    if (insta_disappear || counter_2 == kBlinks) stateMachine.performAction(END_ACTION);
}

void Block::smallJump() {
    zOffset = -kHopHeight;
}

void Block::updateHop() {
    // The last step overshoots into the ground for one frame, which gives the landing its thud.
    if (zOffset < 0) {
        // From -4 at rest, the offset runs -3.75, -3.25, -2.5, -1.5, -0.25 and 1.25, and the next
        // update resets it to 0.
        zVel += kHopGravity;
        zOffset += zVel;
    } else {
        zOffset = zVel = 0;
    }
}

void Block::updateScreenPosition(const ScreenCamera& camera) {
    sprite->x = std::floor(xPos - camera.xPos());
    // The hop lifts the picture alone; the tile and the body go by `yPos`.
    sprite->y = std::floor(yPos + zOffset - camera.yPos());
    sprite->updateScreenPosition();

    if (!shadow) return;
    shadow->x = sprite->x + shadow_x_offset;
    shadow->y = sprite->y + shadow_y_offset;
    // Makes the shadow blink together with the block.
    shadow->visible = sprite->visible;
}

void Block::idleAnimation() {
    pushingEntity = nullptr;
    // Uses the current position, so the block must have reached its final place before it turns
    // idle.
    markTile(traits.tileValue, traits.specialValue);
    placeMainBody();
    sprite->gotoAndStop(1);
    level.collisionsManager->updateWaterValues();
}

void Block::movingAnimation() {
    SoundSystem::PlaySound("block_push");
    bodies.parkAll();
    // Runs before the push has moved the block, so this frees the tile it is leaving.
    markTile(LevelData::TILE_FREE, LevelData::SPECIAL_NONE);
    level.collisionsManager->updateWaterValues();
}

void Block::disappearingAnimation() {
    counter_1 = counter_2 = 0;
    IS_PUSHABLE = IS_DESTRUCTIBLE = false;
}

void Block::crushingAnimation() {
    // Parks just the main body; the others follow when the block is destroyed.
    bodies.parkMain();
    const bool isSeen = level.camera->getCameraRect().contains({getMidXPos(), getMidYPos()});
    if (IS_DESTRUCTIBLE && isSeen) SoundSystem::PlaySound("block_destroy");
}

void Block::destroyedAnimation() {
    bodies.parkAll();
    if (traits.breakable && isInsideInnerScreen()) SoundSystem::PlaySound("block_destroy");
    // A knocked-out block was moving and gave up its tile when the push began. The tile now under
    // it may belong to something else, so it is left alone.
    if (!knockedOut) level.levelData->setTileValueAt(getTileMidX(), getTileMidY(), LevelData::TILE_FREE);
    dead = true;
}

void Block::markTile(int value, int specialValue) {
    level.levelData->setTileValueAt(getTileMidX(), getTileMidY(), value);
    level.levelData->setSpecialTileValueAt(getTileMidX(), getTileMidY(), specialValue);
}

void Block::placeMainBody() {
    bodies.placeMain(bodyCentre());
}

platform::Point Block::bodyCentre() const {
    return {getMidXPos(), getMidYPos() + traits.bodyShift};
}

bool Block::isNextToSolidTile(int direction) const {
    const Step step = stepOf(direction);
    return level.levelData->getTileValueAt(getTileMidX() + step.x, getTileMidY() + step.y) == LevelData::TILE_SOLID;
}

bool Block::isAnotherBlockNextToPushingDirection() const {
    return isNextToSolidTile(DIRECTION);
}

void Block::pushIt(Entity& pusher) {
    DIRECTION = pusher.DIRECTION;
    pushingEntity = &pusher;
    IS_PUSHED_BY_HERO = &pusher == level.hero.get();
    // Comes before any movement, because entering the state frees the tile at the present
    // position.
    stateMachine.setState(IS_MOVING_STATE);

    const double distance = coordinateAlong(*this, DIRECTION) - coordinateAlong(pusher, DIRECTION);
    // Snaps the gap to whole tiles, so the block keeps an even distance: 0.9 of a tile to the
    // right becomes 1 tile, and 1.1 to the left becomes -1.
    push_offset = roundHalfUp(distance / kTile) * kTile;
}

void Block::updatePush() {
    // Only the axis of the push follows the pusher; the other coordinate stays as it is.
    if (pushingEntity) coordinateAlong(*this, DIRECTION) = coordinateAlong(*pushingEntity, DIRECTION) + push_offset;
}

void Block::endPush(int /*code*/) {
    // The block may already have hit a wall or been knocked out during the push, and must not turn
    // idle again.
    if (!isMoving()) return;
    // Catches up with the pusher first, so that the idle state marks the tile where the block
    // really ends.
    updatePush();
    stateMachine.setState(IS_IDLE_STATE);
}

bool Block::canBePushed() const {
    // Goes by the way the hero faces, whoever else may push.
    const PushAxis facing = isHorDirection(level.hero->DIRECTION) ? PushAxis::Horizontal : PushAxis::Vertical;
    return traits.axis == PushAxis::Both || traits.axis == facing;
}

Block* Block::getOtherBlock() const {
    if (!traits.otherHalf) return nullptr;
    const int column = getTileMidX() + traits.otherHalf->offset.columns;
    const int row = getTileMidY() + traits.otherHalf->offset.rows;
    // Found by type and tile, so the result is null once the other half has moved off or gone.
    return level.blocksManager->findBlock([&](const Block& other) {
        return other.type == traits.otherHalf->type && other.getTileMidX() == column && other.getTileMidY() == row;
    });
}

void Block::setDisappear(bool insta) {
    // The flag is read by `updateDisappearing`, which then ends the block on its first update
    // instead of blinking.
    insta_disappear = insta;
    stateMachine.performAction(DISAPPEAR_ACTION);
}

void Block::crush() {
    stateMachine.performAction(CRUSH_ACTION);
}

void Block::destroyImpactCollision() {
    if (!isMoving()) return;
    knockedOut = true;
    // Without a pusher, `updatePush` no longer moves the block.
    pushingEntity = nullptr;
    stateMachine.setState(IS_DISAPPEARING_STATE);
}

void Block::wallCollision() {
    // Has to come first: `setDisappear` below works through a rule that starts from idle.
    stateMachine.performAction(STOP_ACTION);
    SoundSystem::PlaySound("block_impact");
    // Brings the riders to the block's final place before they are defeated there.
    updateSquishedEntitiesPositions();
    purgeSquishedEntities();

    const platform::Rect& inner = level.levelData->INNER_AREA;
    // One tile wider on each side: an area 10 tiles wide starting at 0 becomes 12 wide starting at
    // -1. A pushable block that stops beyond it disappears.
    const platform::Rect reach{inner.x - kTile, inner.y - kTile, inner.width + 2 * kTile, inner.height + 2 * kTile};
    if (IS_PUSHABLE && !reach.contains({getMidXPos(), getMidYPos()})) setDisappear();
}

void Block::boundariesCheck() {
    const LevelData& data = *level.levelData;
    const double x = getMidXPos();
    const double y = getMidYPos();
    if (x < data.START_X || x > data.END_X || y < data.START_Y || y > data.END_Y) dead = true;
    // Also passes for a block that died for another reason, so its riders are told in that case
    // too.
    if (!dead) return;
    for (const auto& entity : squishedEntities) {
        if (entity) entity->blockWentOutside();
    }
}

// Restores the position alone; the state and the marked tiles stay as they are.
void Block::reset() {
    xPos = originalXPos;
    yPos = originalYPos;
}

void Block::assignSquishedEntity(BrainEntity& entity) {
    squishedEntities.emplace_back(&entity);
    entity.changeDirection(DIRECTION);
}

void Block::updateSquishedEntitiesPositions() {
    const Step ahead = stepOf(DIRECTION);
    // `DIRECTION` must be one of the four directions, as it picks the entry of the table.
    const platform::Point first = kSquishedOffsets[DIRECTION - DOWN];
    double distance = 0;
    for (const auto& entity : squishedEntities) {
        if (entity) {
            entity->changeDirection(DIRECTION);
            // Pushed right from x = 100, the first rider lies at 112, the second at 116 and the
            // third at 120.
            entity->xPos = xPos + first.x + ahead.x * distance;
            entity->yPos = yPos + first.y + ahead.y * distance;
        }
        // Grows for an empty entry too, so the others keep their places when one is gone.
        distance += kSquishedSpacing;
    }
}

void Block::purgeSquishedEntities() {
    const int amount = static_cast<int>(squishedEntities.size());
    // The count is tested first because `back` needs a list that is not empty.
    if (amount > 0 && squishedEntities.back()) {
        level.itemsManager->spawnAction(ItemsManager::ACTION_ENEMIES_SQUISHED, nullptr, amount);
        // Doubles with each rider: three give 1000 * 2 * 2 = 4000, shown once, on the last of
        // them.
        squishedEntities.back()->setPointFlag(toInt(std::ldexp(kPointsForOneSquished, amount - 1)));
        level.camera->shake(kSquishShake);
    }
    for (const auto& entity : squishedEntities) {
        if (entity) entity->defeated();
    }
    // Keeps a later impact from counting the same riders again.
    squishedEntities.clear();
}
