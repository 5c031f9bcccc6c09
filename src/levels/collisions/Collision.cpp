/*
 * Gives triggers their place, box and picture, and the tests they share against the hero, the grid
 * and the blocks. `isHeroOnTile` compares the tiles of the two centres, while `hurtHeroOnContact`
 * compares boxes, so a trigger can hurt a hero who is not on its tile.
 */
#include "levels/collisions/Collision.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/cameras/GameCamera.h"
#include "levels/collisions/CollisionsManager.h"
#include "sprites/RecipeSprite.h"

namespace {
constexpr double kInnerScreenMargin = 16;
}

Collision::Collision(Level& owner, double x, double y)
    : Collision(owner, {x, y, Utils::TILE_WIDTH, Utils::TILE_HEIGHT}) {}

Collision::Collision(Level& owner, const platform::Rect& area)
    : xPos(area.x),
      yPos(area.y),
      originalXPos(area.x),
      originalYPos(area.y),
      WIDTH(area.width),
      HEIGHT(area.height),
      level(owner) {}

// Defined here because the header only declares `GameSprite`, and `unique_ptr` needs the full type
// to delete it.
Collision::~Collision() = default;

void Collision::updateScreenPosition(const ScreenCamera& camera) {
    if (!sprite) return;
    camera.place(*sprite, xPos, yPos);
    sprite->updateScreenPosition();
}

// Only the position goes back; `dead`, `active` and the sprite stay as they are.
void Collision::reset() {
    xPos = originalXPos;
    yPos = originalYPos;
}

bool Collision::isInsideScreen() const {
    // A trigger up to two tiles outside the view still counts as inside.
    return area().intersects(level.camera->getCameraOuterRect());
}

bool Collision::isInsideInnerScreen() const {
    return area().intersects(level.camera->getCameraRect().grown(-kInnerScreenMargin));
}

void Collision::layOn(platform::Container& layer, SpriteKind picture) {
    sprite = makeSprite(picture);
    sprite->name = "bottom";
    layer.addChild(*sprite);
}

const BlocksByTile& Collision::blocks() const {
    // The manager rebuilds this at the start of its update, so block moves made later in the frame
    // do not show in it.
    return level.collisionsManager->blocksByTile;
}

bool Collision::isTileFree() const {
    const auto [column, row] = tile();
    return level.levelData->getTileValueAt(column, row) == LevelData::TILE_FREE;
}

bool Collision::isHeroOnTile() const {
    return TriggerTile::at(level.hero->getMidXPos(), level.hero->getMidYPos()) == tile();
}

void Collision::hurtHeroOnContact(int protection) const {
    Hero& hero = *level.hero;
    if (hero.getAABBPhysics().intersects(getAABB()) && hero.isEnemyToHeroCollisionDetectionAllowed() &&
        hero.getPowerUp() != protection) {
        hero.hurt(getMidXPos(), getMidYPos());
    }
}
