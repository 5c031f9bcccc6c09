/*
 * Moves a rock by its height offset_z alone, from the drop to a bounce to a second landing, where
 * a block takes its place. update() applies gravity and calls land() at the ground, while the
 * contact check and the drawing read the height it leaves. The shadow is drawn without the offset,
 * so it marks the landing spot throughout.
 */
#include "levels/collisions/FallingRockCollision.h"

#include "SoundSystem.h"
#include "TextureManager.h"
#include "Utils.h"
#include "levels/Level.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/RecipeSprite.h"

namespace {
constexpr platform::Rect kHitBox{20, 16, 8, 8};
constexpr double kDropHeight = 320;
constexpr double kGravity = 0.1;
constexpr double kTopSpeed = 4;
constexpr double kHurtHeight = 16;
constexpr double kLandingShake = 4;
constexpr int kLandings = 2;
constexpr double kShadowDrop = 3;
}  // namespace

FallingRockCollision::FallingRockCollision(Level& owner, double x, double y, int delay)
    : Collision(owner, x, y),
      shadow(TextureManager::sTextureAtlas.getTexture("rock_shadow")),
      offset_z(-kDropHeight),
      delay_counter(delay) {
    aabb = kHitBox;
    sprite = makeSprite(SpriteKind::FallingRockCollisionSprite);
    sprite->name = "top";
    Utils::world->addChild(*sprite);
    shadow.visible = false;
    Utils::darkWorld->addChild(shadow);
}

void FallingRockCollision::update() {
    // The counter is tested before it drops, so a delay of 0 still skips one update and a delay of
    // 10 skips eleven.
    if (delay_counter-- >= 0) return;
    shadow.visible = true;
    zVel = std::min(zVel + kGravity, kTopSpeed);
    offset_z += zVel;
    if (offset_z >= 0) land();
}

void FallingRockCollision::checkEntitiesCollision() {
    // Contact counts only in the last 16 pixels above the ground, which takes in the low part of
    // the bounce.
    if (offset_z > -kHurtHeight) hurtHeroOnContact();
}

void FallingRockCollision::updateScreenPosition(const ScreenCamera& camera) {
    camera.place(shadow, getMidXPos(), getMidYPos() + kShadowDrop);
    camera.place(*sprite, xPos, yPos + offset_z);
}

void FallingRockCollision::land() {
    offset_z = 0;
    zVel = -(1 + platform::chance() * 2);
    SoundSystem::PlaySound("stomp");
    level.camera->shake(kLandingShake);
    if (++hit_counter < kLandings) return;
    level.blocksManager->createRockBlockAt(getMidXPos(), getMidYPos());
    dead = true;
}
