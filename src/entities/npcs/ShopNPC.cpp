/*
 * Runs the shopkeeper's two extra behaviours on top of bowing and talking. While she stands,
 * watchHero counts how long the hero is behind the stall and switches her worried look on and off.
 * The welcome is a timed pair of balloons, kept in its own handle so that the hero's walking off
 * does not end it.
 */
#include "entities/npcs/ShopNPC.h"

#include "entities/Hero.h"
#include "interfaces/dialogs/Dialog.h"
#include "levels/Level.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kWorriedSlot = 3;
constexpr int kBehindStallColumn = 7;
constexpr int kBehindStallRow = 6;
constexpr int kPatienceFrames = 120;
constexpr int kCalmingFrames = 60;
constexpr int kWelcomeFrames = 90;
constexpr int kAdviceFrames = 120;

}  // namespace

ShopNPC::ShopNPC(Level& owner, double x, double y, int direction, int talkId)
    : NPC(owner, x, y, direction, talkId, makeSprite(SpriteKind::ShopLadyNPCSprite)) {
    kind = "ShopNPC";
    initGeometry();
    markTileSolid();
    standReadyToBow();
}

void ShopNPC::update() {
    NPC::update();
    if (stateMachine.is(IS_STANDING_STATE)) watchHero();
    if (welcomeDialog) updateWelcome();
}

void ShopNPC::watchHero() {
    const Hero& hero = *level.hero;
    const bool behindStall =
        hero.DIRECTION == DOWN && hero.getTileMidX() == kBehindStallColumn && hero.getTileMidY() == kBehindStallRow;
    if (IS_BLUSHING) {
        // Once she is worried, the counter runs the other way: each frame with the hero behind the
        // stall resets it to 60, and she calms down 60 frames after he leaves.
        hero_behind_counter = behindStall ? kCalmingFrames : hero_behind_counter - 1;
        IS_BLUSHING = hero_behind_counter > 0;
        if (!IS_BLUSHING) playSlot(kStandSlot);
        return;
    }
    // The frames must be consecutive; one frame away from the spot starts the count again.
    hero_behind_counter = behindStall ? hero_behind_counter + 1 : 0;
    if (hero_behind_counter < kPatienceFrames) return;
    IS_BLUSHING = true;
    setEmotionParticle(EMOTION_WORRIED);
    playSlot(kWorriedSlot);
}

void ShopNPC::setShopWelcome() {
    dialog_time = kWelcomeFrames;
    welcomeDialog = say("shop_welcome");
    stateMachine.setState(IS_BOWING_STATE);
}

void ShopNPC::updateWelcome() {
    if (--dialog_time > 0) return;
    welcomeDialog->endRendering();
    // Emptying the handle is what stops update from calling this once the second balloon is done.
    welcomeDialog = {};
    if (LAST_MESSAGE) return;
    LAST_MESSAGE = true;
    dialog_time = kAdviceFrames;
    welcomeDialog = say("shop_3");
}

void ShopNPC::heroInteractionStart() {
    dialog = say("npc_acorn_" + std::to_string(stringId));
}
