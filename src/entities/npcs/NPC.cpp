/*
 * Holds what villagers share: the talk box, an optional body, the idle and bow cycle, and the
 * start and end of a conversation. A kind's constructor picks the setup helpers it needs, with
 * standReadyToBow setting the first state. Afterwards update replays the finished clips, while
 * checkHeroCollisionDetection compares the boxes and calls heroInteractionStart, where a kind
 * opens its balloon and keeps it in dialog.
 */
#include "entities/npcs/NPC.h"

#include <cmath>

#include "StringsManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "game_utils/Numbers.h"
#include "interfaces/Hud.h"
#include "interfaces/dialogs/Dialog.h"
#include "interfaces/dialogs/DialogsManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "platform/physics/Body.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"
#include "sprites/GameSprite.h"

namespace {

// The gap between the two boxes keeps a balloon from flickering while the hero dithers at the edge.
constexpr platform::Rect kTalkBox{-8, -8, 40, 40};
constexpr platform::Rect kLeaveBox{-24, -24, 72, 72};
constexpr double kCloseAcross = 64;
constexpr double kCloseDown = 16;
constexpr double kBodyRadius = 12;
constexpr int kShadowDrop = 6;
constexpr int kBowSlot = 2;

}  // namespace

NPC::NPC(Level& owner, double x, double y, int direction, int talkId, std::unique_ptr<GameSprite> picture,
         std::string_view namePrefix)
    : Entity(owner, x, y, direction), stringId(talkId) {
    // This box decides when talk begins; bumping is left to the separate body.
    aabb = kTalkBox;
    setSprite(std::move(picture));
    assignRandomName(namePrefix);
}

// Defined here, where Body is a complete type, because the header only declares it and unique_ptr
// needs the full type to delete it.
NPC::~NPC() = default;

// The body is placed at the middle as it is now, so the position has to be set first.
void NPC::initGeometry() {
    body = std::make_unique<platform::Body>(*Utils::m_world,
                                            platform::BodyDefinition{.shape = platform::BodyShape::circle(kBodyRadius),
                                                                     .position = {getMidXPos(), getMidYPos()}});
}

// Suits villagers that stay put: the mark goes on the present tile and does not follow a move.
void NPC::markTileSolid() {
    level.levelData->setTileValueAt(x_t, y_t, LevelData::TILE_SOLID);
}

void NPC::castShadow() {
    setShadow(getShadowName());
    shadow_y_offset = kShadowDrop;
}

void NPC::standReadyToBow() {
    stateMachine.setRule(IS_STANDING_STATE, BOW_ACTION, IS_BOWING_STATE);
    stateMachine.setRule(IS_BOWING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { playSlot(kStandSlot); });
    stateMachine.setFunctionToState(IS_BOWING_STATE, [this] { playSlot(kBowSlot); });
    stateMachine.setState(IS_STANDING_STATE);
}

void NPC::update() {
    Entity::update();
    if (!currentClip().isComplete()) return;
    if (stateMachine.is(IS_STANDING_STATE)) {
        // The pause is drawn anew for each round, from 2 seconds up to 6. States other than
        // standing and bowing are left to the kind.
        idleAgainAfter(toInt(platform::chance() * 5 + 2));
    } else if (stateMachine.is(IS_BOWING_STATE)) {
        stateMachine.performAction(END_ACTION);
    }
}

void NPC::idleAgainAfter(double seconds) {
    // The duration is set by an index from 0 and playback starts by a number from 1; both mean the
    // first picture.
    currentClip().setFrameDuration(0, seconds);
    currentClip().gotoAndPlay(1);
}

void NPC::checkHeroCollisionDetection(const Hero& hero) {
    if (stringId <= 0) return;
    // The larger box applies once they are talking, so the hero must walk further off to end a
    // talk than to begin one.
    const bool near = hero.getAABB().intersects(IS_INTERACTING ? getOuterAABB() : getAABB());
    // Only a change goes further, so a balloon is opened once per visit and not on each frame.
    if (near == IS_INTERACTING) return;
    IS_INTERACTING = near;
    if (near) {
        // The flag is already set here. A kind that opens no balloon leaves dialog empty, hence
        // the test in the other branch.
        heroInteractionStart();
    } else if (dialog) {
        dialog->endRendering();
    }
}

platform::Handle<Dialog> NPC::say(const std::string& key) {
    return level.hud->dialogsManager.createBalloonOn(StringsManager::GetString(key), *this);
}

platform::Rect NPC::getOuterAABB() const {
    return placed(kLeaveBox);
}

bool NPC::isHeroClose() const {
    return std::abs(level.hero->getMidXPos() - getMidXPos()) < kCloseAcross &&
           std::abs(level.hero->getMidYPos() - getMidYPos()) < kCloseDown;
}
