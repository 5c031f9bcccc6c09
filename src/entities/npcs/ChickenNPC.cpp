/*
 * Runs a chicken that switches between standing and walking to a target one or two tiles ahead.
 * Each update checks the hero's distance first, so a scare affects the state step of the same
 * frame; then it moves and tests the map, where a wall can stop it. Fear cuts the standing short
 * and quickens the walk, but does not choose the direction.
 */
#include "entities/npcs/ChickenNPC.h"

#include <algorithm>
#include <cmath>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/npcs/NPCsManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelPhysics.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

using platform::chance;

constexpr Action WALK_ACTION{"WALK_ACTION"};
constexpr Action STOP_ACTION{"STOP_ACTION"};

constexpr int kWalkSlot = 2;
constexpr double kStrollSpeed = 0.3;
constexpr double kFleeSpeed = 2;
constexpr double kPicturesPerPixel = 0.25;
constexpr double kScareDistance = 24;
constexpr int kScaredFrames = 30;

double peckPause() {
    return chance() * 0.5 + 0.5;
}

}  // namespace

// The name puts it behind whoever stands on the same line.
ChickenNPC::ChickenNPC(Level& owner, double x, double y, int direction, int talkId)
    : NPC(owner, x, y, direction, talkId, makeSprite(SpriteKind::ChickenNPCSprite), "z_randomSprite_") {
    // No initGeometry here, so the chicken has no body and the hero is not stopped by it. The
    // random turn replaces the direction passed in.
    kind = "ChickenNPC";
    castShadow();
    turnAtRandom();
    stateMachine.setRule(IS_STANDING_STATE, WALK_ACTION, IS_WALKING_STATE);
    stateMachine.setRule(IS_WALKING_STATE, STOP_ACTION, IS_STANDING_STATE);
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { startStanding(); });
    stateMachine.setFunctionToState(IS_WALKING_STATE, [this] { startWalking(); });
    // Set last, once the entry functions are in place, because startStanding prepares the clip and
    // the timer.
    stateMachine.setState(IS_STANDING_STATE);
}

void ChickenNPC::update() {
    // Not a villager's update: a chicken idles and walks its own way.
    Entity::update();  // NOLINT(bugprone-parent-virtual-call)
    watchHero();
    if (stateMachine.is(IS_STANDING_STATE)) {
        stand();
    } else {
        walk();
    }
    xPos += xVel;
    yPos += yVel;
    level.levelPhysics->collisionDetectionMap(*this);
}

void ChickenNPC::updateScreenPosition(const ScreenCamera& camera) {
    NPC::updateScreenPosition(camera);
    // The clip is stopped on a picture picked by walk_frame, so the steps keep pace with the
    // speed: a walk_frame of 0.5 shows picture 1 and 1.5 shows picture 2.
    if (currentSlot() == kWalkSlot) currentClip().gotoAndStop(toInt(walk_frame + 1));
}

void ChickenNPC::watchHero() {
    const Hero& hero = *level.hero;
    if (std::hypot(hero.getMidXPos() - getMidXPos(), hero.getMidYPos() - getMidYPos()) < kScareDistance) {
        // The delay is held at 30 while the hero is near and runs down afterwards, so coming back
        // within that time makes no new sound. The scare itself ends on the frame after the delay
        // reaches 0.
        if (hero_close_delay == 0) SoundSystem::PlaySound("chicken");
        IS_HERO_CLOSE = true;
        hero_close_delay = kScaredFrames;
    } else if (hero_close_delay > 0) {
        --hero_close_delay;
    } else {
        IS_HERO_CLOSE = false;
    }
}

void ChickenNPC::startStanding() {
    selectSlot(kStandSlot);
    idleAgainAfter(peckPause());
    standTimer = toInt(chance() * 2 + 2) * 60;
}

void ChickenNPC::stand() {
    if (currentClip().isComplete()) idleAgainAfter(peckPause());
    // The timer is tested before it is lowered: from 120, an undisturbed chicken sets off on the
    // 122nd call.
    if (standTimer-- < 0 || IS_HERO_CLOSE) stateMachine.performAction(WALK_ACTION);
}

void ChickenNPC::startWalking() {
    selectSlot(kWalkSlot);
    const int tiles = chance() > 0.5 ? 2 : 1;
    target = travelled() + heading() * tiles * Utils::TILE_WIDTH;
}

void ChickenNPC::walk() {
    speed = IS_HERO_CLOSE ? kFleeSpeed : kStrollSpeed;
    // Fleeing adds 0.5 a frame, so the picture changes every two frames; strolling adds 0.075,
    // about 13 frames a picture.
    walk_frame = std::fmod(walk_frame + speed * kPicturesPerPixel, 2);
    setVelocityAhead(speed);
    // Multiplying by heading makes one test serve both ways. Walking left to 84, a position of
    // 84.2 gives 0.2 and goes on; 83.9 gives -0.1 and is set back to 84.
    if ((target - travelled()) * heading() > 0) return;
    travelled() = target;
    setZeroVelocity();
    // Must follow the snap to the target, since travelled() and heading() depend on DIRECTION and
    // a turn could switch the axis. Turning here lets the next walk lead off the shared tile.
    if (sharesTileWithVillager()) turnAtRandom();
    stateMachine.performAction(STOP_ACTION);
}

void ChickenNPC::wallCollision() {
    stateMachine.performAction(STOP_ACTION);
    turnAtRandom();
}

void ChickenNPC::turnAtRandom() {
    Entity::changeDirection(toInt(chance() * 4));
}

bool ChickenNPC::sharesTileWithVillager() const {
    return std::ranges::any_of(level.npcsManager->npcs, [this](const auto& other) {
        return other.get() != this && other->getTileMidX() == getTileMidX() && other->getTileMidY() == getTileMidY();
    });
}
