/*
 * Runs a market slot through three states: standing, swapped and rattling chest. A touch in the
 * standing state trades the hero's power-up for the slot's, and the slot then waits for the hero
 * to leave its tile before it shows the new offer. A slot built inside a chest also makes its tile
 * solid, and gives nothing until an open request has played the rattle to its end. ITEM_INDEX is a
 * copy of the stored stock, so a swap has to be written back.
 */
#include "levels/items/MarketItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/particles/ParticlesManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/items/PowerUpItems.h"
#include "platform/physics/Body.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"

namespace {

constexpr Action OPEN_CHEST_REQUEST_ACTION{"OPEN_CHEST_REQUEST_ACTION"};

constexpr std::array kGleamPauses{100, 5, 100};
constexpr double kGleamRate = 0.2;
constexpr double kBrightestGleam = 0.6;
constexpr double kChestRadius = 10;
constexpr int kFramesPerRattle = 4;
constexpr int kRattles = 9;
constexpr double kRattleWidth = 2;

// Returns a reference, so an assignment to the result changes the stored stock. Any index other
// than 0 or 1 means the third slot.
int& stockOf(int slotIndex) {
    if (slotIndex == 0) return Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_0);
    if (slotIndex == 1) return Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_1);
    return Utils::Variable(GameSlot::VARIABLE_MARKET_ITEM_2);
}

}  // namespace

MarketItem::MarketItem(Level& owner, double x, double y, int slotIndex, bool inChest)
    : Item(owner, x, y),
      SLOT_INDEX(slotIndex),
      ITEM_INDEX(stockOf(slotIndex)),
      IS_CHEST_ITEM(inChest),
      gold_sin_1(kPi / 2) {
    kind = "MarketItem";
    if (inChest) closeInChest();
    sprite = makeSprite(SpriteKind::MarketItemSprite);
    Utils::backWorld->addChild(*sprite);
    defineStates();
    // Comes last, because showing the offer needs both the sprite and the functions that
    // defineStates registers.
    stateMachine.setState(IS_STANDING_STATE);
}

MarketItem::~MarketItem() = default;

void MarketItem::defineStates() {
    stateMachine.setRule(IS_STANDING_STATE, COLLECTED_ACTION, IS_SWAPPED_STATE);
    stateMachine.setRule(IS_SWAPPED_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, OPEN_CHEST_REQUEST_ACTION, IS_OPEN_CHEST_REQUEST_STATE);
    stateMachine.setRule(IS_OPEN_CHEST_REQUEST_STATE, END_ACTION, IS_STANDING_STATE);

    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_SWAPPED_STATE, [this] { collectedAnimation(); });
    stateMachine.setFunctionToState(IS_OPEN_CHEST_REQUEST_STATE, [this] { counter_1 = 0; });
}

void MarketItem::update() {
    if (stateMachine.is(IS_OPEN_CHEST_REQUEST_STATE)) {
        rattle();
    } else if (stateMachine.is(IS_STANDING_STATE) && !IS_CHEST_ITEM) {
        glitter();
    }
}

void MarketItem::updateScreenPosition(const ScreenCamera& camera) {
    Item::updateScreenPosition(camera);
    if (!chestSprite) return;
    chestSprite->x = sprite->x;
    chestSprite->y = sprite->y;
    chestSprite->updateScreenPosition();
}

void MarketItem::checkEntitiesCollision() {
    // A swap with empty hands leaves 0 here, so the slot stops at this line and stays hidden in
    // the swapped state.
    if (ITEM_INDEX == 0 || IS_CHEST_ITEM) return;
    if (!stateMachine.is(IS_SWAPPED_STATE)) {
        if (isTouchedByHero()) collected();
    } else if (!placed({0, 0, Utils::TILE_WIDTH, Utils::TILE_HEIGHT}).intersects(level.hero->getAABB())) {
        // The hero has to step off first, or the two power-ups would swap back and forth.
        stateMachine.performAction(END_ACTION);
    }
}

void MarketItem::standingAnimation() {
    sprite->gfxHandleClip().gotoAndStop(ITEM_INDEX);
    sprite->visible = ITEM_INDEX != 0;
}

void MarketItem::collectedAnimation() {
    SoundSystem::PlaySound("select");
    // If the hero holds 5 and the slot offers 18, the hero ends up with 18, and both ITEM_INDEX
    // and the stored stock become 5.
    std::swap(Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX), ITEM_INDEX);
    stockOf(SLOT_INDEX) = ITEM_INDEX;
    sprite->visible = false;
}

void MarketItem::glitter() {
    sprite->filter.reset();
    // The pause counts down for rare items alone. Set to 100, it skips 100 frames; the gleam then
    // runs with the counter below zero until a new pause is set.
    if (!PowerUpItems::IsRare(ITEM_INDEX) || glitter_var_1-- > 0) return;
    gold_sin_1 += kGleamRate;
    if (gold_sin_1 >= kPi) {
        gold_sin_1 = kPi / 2;
        glitter_var_1 = kGleamPauses[glitter_var_2];
        glitter_var_2 = (glitter_var_2 + 1) % kGleamPauses.size();
    }
    // The phase starts at the sine's peak, so a gleam begins at its brightest and fades: the cap
    // holds four frames at 0.6, then about 0.54, 0.36 and 0.17 follow.
    sprite->filter = platform::ColorFilter{.brightness = std::min(std::sin(gold_sin_1), kBrightestGleam)};
}

void MarketItem::closeInChest() {
    // openChest has to undo all that is set up here: the tile marks, the sprite and the body.
    markTile(LevelData::TILE_SOLID, LevelData::SPECIAL_CHEST);
    chestSprite = makeSprite(SpriteKind::ChestItemSprite);
    Utils::world->addChild(*chestSprite);
    body = std::make_unique<platform::Body>(*Utils::m_world,
                                            platform::BodyDefinition{.shape = platform::BodyShape::circle(kChestRadius),
                                                                     .position = {getMidXPos(), getMidYPos()}});
}

void MarketItem::markTile(int value, int specialValue) {
    level.levelData->setTileValueAt(x_t, y_t, value);
    level.levelData->setSpecialTileValueAt(x_t, y_t, specialValue);
}

void MarketItem::openChestRequest() {
    if (IS_CHEST_ITEM) stateMachine.performAction(OPEN_CHEST_REQUEST_ACTION);
}

void MarketItem::rattle() {
    // The chest jumps to its other side every fourth frame. On frame 36, 9 times 4, it is put back
    // in place and opens.
    if (++counter_1 % kFramesPerRattle != 0) return;
    xPos = originalXPos + (xPos >= originalXPos ? -kRattleWidth : kRattleWidth);
    if (counter_1 < kRattles * kFramesPerRattle) return;
    xPos = originalXPos;
    stateMachine.performAction(END_ACTION);
    openChest();
}

void MarketItem::openChest() {
    IS_CHEST_ITEM = false;
    chestSprite.reset();
    body.reset();
    markTile(LevelData::TILE_FREE, LevelData::SPECIAL_NONE);
    SoundSystem::PlaySound("chest");
    level.particlesManager->pushParticle(makeSprite(SpriteKind::ImpactParticleSprite), getMidXPos(), getMidYPos(), 0, 0,
                                         0);
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::ChestParticleSprite), getMidXPos(), yPos,
                                            platform::chance() * 4 - 2, -4, 0.9, 20);
}
