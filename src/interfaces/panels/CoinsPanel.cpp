#include "interfaces/panels/CoinsPanel.h"

#include "game_utils/LevelItems.h"
#include "interfaces/HudPictures.h"
#include "interfaces/panels/Badges.h"

namespace {

int coinsHeld() {
    return Utils::Slot.playerInventory[LevelItems::ITEM_COIN];
}

}  // namespace

CoinsPanel::CoinsPanel() : amountShown_(coinsHeld()), coinText(std::to_string(amountShown_), GameText::TYPE_NUMBERS) {
    setPosition(badges::kMargin, badges::top());
    const auto& icon = emplaceChild<platform::Image>(hudPicture("coin_icon_1"));
    coinText.setPosition(toInt(icon.width() + badges::kIconGap), toInt((icon.height() - coinText.HEIGHT) / 2));
    addChild(coinText);
}

void CoinsPanel::updateAmount() {
    if (amountShown_ == coinsHeld()) return;
    amountShown_ = coinsHeld();
    coinText.updateText(std::to_string(amountShown_));
}
