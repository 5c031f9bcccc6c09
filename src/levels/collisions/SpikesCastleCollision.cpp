/*
 * Runs a cycle of three phases from a table: sunk for 80 updates, rising for 40 and raised for
 * 120. update() counts the phase down and fires END_ACTION, the state machine moves to the next
 * state, and that state's function calls enterPhase(), which sets the new countdown and picture.
 */
#include "levels/collisions/SpikesCastleCollision.h"

#include "Utils.h"
#include "levels/items/PowerUpItems.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action END_ACTION{"END_ACTION"};

struct Phase {
    State state;
    int picture;
    int frames;
    State next;
};

using Spikes = SpikesCastleCollision;
constexpr Phase kPhases[] = {
    {Spikes::IS_OFF_STATE, 1, 80, Spikes::IS_TURNING_ON_STATE},
    {Spikes::IS_TURNING_ON_STATE, 2, 40, Spikes::IS_ON_STATE},
    {Spikes::IS_ON_STATE, 3, 120, Spikes::IS_OFF_STATE},
};

}  // namespace

SpikesCastleCollision::SpikesCastleCollision(Level& owner, double x, double y, bool startsRaised)
    : Collision(owner, x, y) {
    aabb = kInsetBox;
    layOn(*Utils::world, SpriteKind::CastleSpikeCollisionSprite);
    for (const Phase& phase : kPhases) {
        stateMachine.setRule(phase.state, END_ACTION, phase.next);
        // The captured reference stays valid after the loop because kPhases has static storage.
        stateMachine.setFunctionToState(phase.state, [this, &phase] { enterPhase(phase.picture, phase.frames); });
    }
    // This comes last: entering the first state needs its function registered and the sprite in
    // place.
    stateMachine.setState(startsRaised ? IS_ON_STATE : IS_OFF_STATE);
}

void SpikesCastleCollision::update() {
    if (--framesLeft == 0) stateMachine.performAction(END_ACTION);
}

void SpikesCastleCollision::checkEntitiesCollision() {
    if (stateMachine.is(IS_ON_STATE)) hurtHeroOnContact(PowerUpItems::ITEM_LUCK_STATS_6);
}

void SpikesCastleCollision::enterPhase(int picture, int frames) {
    framesLeft = frames;
    sprite->gotoAndStop(picture);
    if (stateMachine.is(IS_ON_STATE)) sprite->gfxHandleClip().gotoAndPlay(1);
}
