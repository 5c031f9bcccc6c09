/*
 * Swings two fire orbs round a block and hurts a hero they touch. Each update flares and places
 * the orbs by the current angle and only then turns the arm, so a new angle reaches them one
 * update later. Orb positions are kept in level coordinates, and updateScreenPosition turns them
 * into screen ones.
 */
#include "levels/blocks/EngineBlock.h"

#include <cmath>
#include <string>

#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/cameras/ScreenCamera.h"
#include "levels/items/PowerUpItems.h"
#include "platform/display/Image.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr double kFullTurn = 2 * kPi;
constexpr double kTurnPerFrame = 0.025;
constexpr double kTurnPerPicture = kFullTurn / 8;
constexpr int kEnginePictures = 4;  // Half a turn, after which the engine looks the same again.

constexpr double kInnerRadius = 18;
constexpr double kOuterRadius = 28;
constexpr double kOrbHeight = 4;

constexpr int kFlarePeriod = 120;
constexpr int kInnerFlareFrame = 60;
constexpr int kOuterFlareFrame = 65;

}  // namespace

EngineBlock::EngineBlock(Level& owner, const BlockPlacement& placement)
    : Block(owner, placement),
      rotation_angle(type.variant * kFullTurn / 4),
      IS_CLOCKWISE(placement.nameNumber <= 0),
      fireOrbs{makeOrb(kInnerRadius, kInnerFlareFrame), makeOrb(kOuterRadius, kOuterFlareFrame)} {}

EngineBlock::~EngineBlock() = default;

EngineBlock::Orb EngineBlock::makeOrb(double radius, int flareFrame) const {
    Orb orb{.radius = radius,
            .flareFrame = flareFrame,
            .position = {getMidXPos(), getMidYPos()},
            .sprite = makeSprite(SpriteKind::HeroFireBulletSprite),
            .shadow = makeImage("bullet_shadow_1_" + std::to_string(level.worldIndex), *Utils::darkWorld)};
    // A clip that does not loop can complete, which is how flare knows when to put it back on its
    // first frame.
    orb.sprite->gfxHandleClip().loop = false;
    orb.sprite->gfxHandleClip().gotoAndStop(1);
    Utils::world->addChild(*orb.sprite);
    orb.shadow->pivotX = orb.shadow->pivotY = toInt(orb.shadow->width() / 2);
    return orb;
}

void EngineBlock::update() {
    Block::update();
    anim_counter = (anim_counter + 1) % kFlarePeriod;
    for (Orb& orb : fireOrbs) {
        flare(orb);
        swing(orb);
    }
    turn();
}

void EngineBlock::flare(Orb& orb) const {
    GameMovieClip& clip = orb.sprite->gfxHandleClip();
    // The outer orb flares five updates after the inner one, so the flare seems to run outwards
    // along the arm.
    if (anim_counter == orb.flareFrame) clip.gotoAndPlay(1);
    if (clip.isComplete()) clip.gotoAndStop(1);
}

void EngineBlock::swing(Orb& orb) const {
    // At angle 0 the inner orb lies 18 - 4 = 14 pixels below the middle.
    orb.position = {getMidXPos() + std::sin(rotation_angle) * orb.radius,
                    getMidYPos() + std::cos(rotation_angle) * orb.radius - kOrbHeight};

    Hero& hero = *level.hero;
    const bool isFireproof = hero.getPowerUp() == PowerUpItems::ITEM_LUCK_STATS_7;
    if (!isFireproof && hero.getAABBPhysics().contains(orb.position)) {
        hero.hurt(orb.position.x, orb.position.y);
    }
}

void EngineBlock::turn() {
    // The remainder keeps its sign, so a clockwise arm runs on below 0 and the picture goes by the
    // size of the angle. An angle of 2.4 is in sector 3 and shows frame 4; 3.2 is in sector 4 and
    // shows frame 1 again.
    rotation_angle = std::fmod(rotation_angle + (IS_CLOCKWISE ? -kTurnPerFrame : kTurnPerFrame), kFullTurn);
    const int sector = toInt(std::abs(rotation_angle) / kTurnPerPicture);
    sprite->gfxHandleClip().gotoAndStop(sector % kEnginePictures + 1);
}

void EngineBlock::updateScreenPosition(const ScreenCamera& camera) {
    Block::updateScreenPosition(camera);
    for (const Orb& orb : fireOrbs) {
        orb.sprite->x = orb.shadow->x = std::floor(orb.position.x - camera.xPos());
        orb.sprite->y = std::floor(orb.position.y - camera.yPos());
        // Takes back the lift given in swing, so the shadow lies on the floor.
        orb.shadow->y = orb.sprite->y + kOrbHeight;
    }
}
