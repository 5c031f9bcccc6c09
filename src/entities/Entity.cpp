/*
 * Keeps a grid entity's position, facing and pictures in step. Game code moves the entity in level
 * pixels, update derives its tile and water state from the middle of its box, and
 * updateScreenPosition turns the result into screen coordinates for the sprite and the optional
 * shadow. The tile probes all go through probedTile, which turns steps relative to the facing into
 * a column and row. A sprite has to be set before anything here that draws, turns or names the
 * entity.
 */
#include "entities/Entity.h"

#include <cmath>

#include "TextureManager.h"
#include "Utils.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/cameras/GameCamera.h"
#include "platform/display/Image.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr double kFeetInset = 8;
constexpr int kTileCentreSlack = 2;
constexpr double kOuterScreenMargin = 48;
constexpr double kInnerScreenMargin = -32;

int pixelsIntoTile(double coordinate) {
    return toInt(std::fmod(coordinate, Utils::TILE_WIDTH));
}

// For a tile 24 pixels wide this accepts 0 to 2 and 22 upward, so an entity just short of an edge
// counts as well as one just past it.
bool isNearTileEdge(int pixels) {
    return pixels <= kTileCentreSlack || pixels >= Utils::TILE_WIDTH - kTileCentreSlack;
}

}  // namespace

int Entity::tileOf(double coordinate) {
    return toInt(coordinate / Utils::TILE_WIDTH);
}

// The mid tile is worked out from xPos, yPos, WIDTH and HEIGHT. These are declared before x_t and
// y_t and so already hold their values; keep that order in the class.
Entity::Entity(Level& owner, double x, double y, int direction)
    : level(owner),
      xPos(x),
      yPos(y),
      originalXPos(x),
      originalYPos(y),
      DIRECTION(direction),
      x_t(getTileMidX()),
      y_t(getTileMidY()) {}

// Defined here because the owning pointers need the complete picture types to delete them.
Entity::~Entity() = default;

void Entity::update() {
    const bool inWater =
        level.levelData->getSpecialTileValueAt(getTileMidX(), getTileMidY()) == LevelData::SPECIAL_WATER;
    // During this call x_t and y_t still hold the tile of the previous update.
    if (inWater != IS_IN_WATER) setInsideWater(inWater);
    IS_IN_WATER = inWater;
    x_t = getTileMidX();
    y_t = getTileMidY();
}

void Entity::updateScreenPosition(const ScreenCamera& camera) {
    sprite->x = std::floor(xPos - camera.xPos());
    sprite->y = std::floor(yPos - camera.yPos());
    sprite->gotoAndStop(DIRECTION);
    sprite->updateScreenPosition();
    if (!shadow) return;
    // The shadow copies the sprite's final place, so it comes last, and it also vanishes with the
    // sprite while that blinks.
    shadow->x = sprite->x + shadow_x_offset;
    shadow->y = sprite->y + shadow_y_offset;
    shadow->visible = sprite->visible && !IS_IN_WATER;
}

void Entity::changeDirection(int direction) {
    // Slot and picture are read before the turn, because each facing has its own group of clips
    // and the old group is no longer current afterwards.
    const int slot = currentSlot();
    const int picture = currentClip().currentFrame() + 1;
    DIRECTION = wrapDirection(direction);
    sprite->gotoAndStop(DIRECTION);
    selectSlot(slot);
    currentClip().gotoAndPlay(picture);
    setZeroVelocity();
}

int Entity::getOppositeDirection() const {
    return wrapDirection(DIRECTION + 2);
}

int Entity::getSxDirection() const {
    // Facing DOWN, 1 - 1 = 0 wraps to 4, RIGHT, which is the left hand of someone looking down the
    // screen.
    return wrapDirection(DIRECTION - 1);
}

int Entity::getDxDirection() const {
    return wrapDirection(DIRECTION + 1);
}

void Entity::setVelocityAhead(double amount) {
    // The other axis becomes zero, so any sideways drift ends here.
    const Step ahead = stepOf(DIRECTION);
    xVel = ahead.x * amount;
    yVel = ahead.y * amount;
}

double Entity::getBottomYPos() const {
    return yPos + HEIGHT - kFeetInset;
}

int Entity::getTileXDiff(double offset) const {
    return pixelsIntoTile(xPos + offset);
}

int Entity::getTileYDiff(double offset) const {
    return pixelsIntoTile(yPos + offset);
}

bool Entity::isAtCenterOfTile() const {
    // The position is a corner, so a corner near a tile edge on both axes means that the entity
    // fills its cell.
    return isNearTileEdge(getTileXDiff()) && isNearTileEdge(getTileYDiff());
}

void Entity::snapToClosestTile() {
    // Going by the middle picks the nearer tile. With 24-pixel tiles and width, x = 35 has its
    // middle at 47 and goes back to 24, while x = 36 goes on to 48.
    xPos = getTileMidX() * Utils::TILE_WIDTH;
    yPos = getTileMidY() * Utils::TILE_HEIGHT;
}

Entity::Step Entity::probedTile(int ahead, int toDx) const {
    // The right hand is the front step turned a quarter: (-front.y, front.x). Facing UP from tile
    // (5, 5), one ahead and one to the right gives (6, 4). A facing outside 1 to 4 is probed as
    // DOWN.
    const Step front = stepOf(DIRECTION >= DOWN && DIRECTION <= RIGHT ? DIRECTION : DOWN);
    return {getTileMidX() + front.x * ahead - front.y * toDx, getTileMidY() + front.y * ahead + front.x * toDx};
}

int Entity::probeTileValue(int ahead, int toDx, bool innerOnly) const {
    const auto [column, row] = probedTile(ahead, toDx);
    if (innerOnly && !level.levelData->isTileInsideInnerArea(column, row)) return LevelData::OUTSIDE;
    return level.levelData->getTileValueAt(column, row);
}

int Entity::probeSpecialTileValue(int ahead, int toDx, bool innerOnly) const {
    // The plain probe decides first whether the tile is outside, so both kinds of probe agree on
    // the limits.
    if (probeTileValue(ahead, toDx, innerOnly) == LevelData::OUTSIDE) return LevelData::OUTSIDE;
    const auto [column, row] = probedTile(ahead, toDx);
    return level.levelData->getSpecialTileValueAt(column, row);
}

int Entity::getFrontTileValue(int distance, bool innerOnly) const {
    return probeTileValue(distance, 0, innerOnly);
}

int Entity::getBackTileValue(bool innerOnly, int distance) const {
    return probeTileValue(-distance, 0, innerOnly);
}

int Entity::getSxTileValue(bool innerOnly, int distance) const {
    return probeTileValue(0, -distance, innerOnly);
}

int Entity::getDxTileValue(bool innerOnly, int distance) const {
    return probeTileValue(0, distance, innerOnly);
}

int Entity::getFrontSpecialTileValue(int distance, bool innerOnly) const {
    return probeSpecialTileValue(distance, 0, innerOnly);
}

int Entity::getBackSpecialTileValue(bool innerOnly, int distance) const {
    return probeSpecialTileValue(-distance, 0, innerOnly);
}

int Entity::getSxSpecialTileValue(bool innerOnly, int distance) const {
    return probeSpecialTileValue(0, -distance, innerOnly);
}

int Entity::getDxSpecialTileValue(bool innerOnly, int distance) const {
    return probeSpecialTileValue(0, distance, innerOnly);
}

bool Entity::isFrontTileValueInsideInnerArea(int distance) const {
    const auto [column, row] = probedTile(distance, 0);
    return level.levelData->isTileInsideInnerArea(column, row);
}

bool Entity::isStuck(bool /*innerOnly*/) const {
    // Whatever is not free blocks, including the outside of the grid, so an entity in a corner
    // needs only two blocked neighbours to be stuck.
    return getDxTileValue() != LevelData::TILE_FREE && getSxTileValue() != LevelData::TILE_FREE &&
           getBackTileValue() != LevelData::TILE_FREE && getFrontTileValue() != LevelData::TILE_FREE;
}

bool Entity::isInView(double margin) const {
    const platform::Rect view = level.camera->getCameraRect();
    // The margin is added on both sides, hence twice in the size. A negative one shrinks the view:
    // with -32 the box must reach more than 32 pixels into it.
    return getAABB().intersects({view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin});
}

bool Entity::isInsideScreen() const {
    return isInView(kOuterScreenMargin);
}

bool Entity::isInsideInnerScreen() const {
    return isInView(kInnerScreenMargin);
}

void Entity::setEmotionParticle(Emotion emotion) {
    // The other emotions show nothing here.
    if (emotion != EMOTION_WORRIED) return;
    const double brow = DIRECTION == LEFT ? 8 : 1;
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::WorriedParticleSprite), brow, -4, 0, 0, 1).entity =
        this;
}

void Entity::waterParticle(double x, double y) {
    level.particlesManager->pushRipple(x, y);
}

void Entity::setSprite(std::unique_ptr<GameSprite> picture) {
    // A previous picture is destroyed by this assignment, so no pointer to it may be kept.
    sprite = std::move(picture);
    sprite->gotoAndStop(DIRECTION);
    Utils::world->addChild(*sprite);
}

std::unique_ptr<platform::Image> Entity::makeImage(std::string_view pictureName, platform::Container& layer) {
    auto image = std::make_unique<platform::Image>(TextureManager::sTextureAtlas.getTexture(pictureName));
    image->touchable = false;
    // The layer gets a reference while the returned pointer owns the image, so the caller has to
    // hold on to it.
    layer.addChild(*image);
    return image;
}

void Entity::setShadow(std::string_view pictureName) {
    shadow = makeImage(pictureName, *Utils::darkWorld);
}

std::string Entity::getShadowName() {
    return "entity_shadow_1_" + std::to_string(Utils::Variable(GameSlot::VARIABLE_WORLD));
}

void Entity::assignRandomName(std::string_view prefix) {
    sprite->name = std::string(prefix) + std::to_string(platform::chance() * 1000) + '_' + std::to_string(xPos) + '_' +
                   std::to_string(yPos) + '_';
    sprite->name += std::to_string(platform::chance() * 1000);
}

int Entity::currentSlot() const {
    return sprite->gfxHandle().frame;
}

GameMovieClip& Entity::currentClip() const {
    return sprite->gfxHandle().gfxHandleClip();
}

void Entity::selectSlot(int slot) {
    sprite->gfxHandle().gotoAndStop(slot);
}

void Entity::playSlot(int slot) {
    // Selecting alone does not rewind the slot's clip; the play call below does.
    selectSlot(slot);
    currentClip().gotoAndPlay(1);
}
