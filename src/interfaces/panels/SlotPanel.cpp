#include "interfaces/panels/SlotPanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "sprites/RecipeSprite.h"

SlotPanel::SlotPanel() : item_(adoptChild(makeSprite(SpriteKind::MarketItemSprite))) {
    emplaceChild<platform::Image>(hudPicture("slot_panel")).touchable = false;
    item_.setPosition(2, 4);
    addChild(item_);
}

void SlotPanel::update() {
    const int held = Utils::Variable(GameSlot::VARIABLE_PLAYER_ITEM_INDEX);
    item_.gfxHandleClip().gotoAndStop(held);
    item_.visible = held != 0;
}
