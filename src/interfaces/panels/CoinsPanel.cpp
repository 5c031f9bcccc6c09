/*
 * Shows the banked coins beside an icon and compares them with the amount last drawn, so that
 * `updateAmount` rebuilds the text only after a change.
 */
#include "interfaces/panels/CoinsPanel.h"

#include "interfaces/HudPictures.h"
#include "interfaces/panels/Badges.h"

// `coinText` is built from `amountShown_`, which therefore has to stay declared before it.
CoinsPanel::CoinsPanel()
    : amountShown_(Utils::BankedCoins()), coinText(std::to_string(amountShown_), GameText::TYPE_NUMBERS) {
    setPosition(badges::kMargin, badges::top());
    const auto& icon = emplaceChild<platform::Image>(hudPicture("coin_icon_1"));
    coinText.setPosition(toInt(icon.width() + badges::kIconGap), toInt((icon.height() - coinText.HEIGHT) / 2));
    addChild(coinText);
}

void CoinsPanel::updateAmount() {
    if (amountShown_ == Utils::BankedCoins()) return;
    amountShown_ = Utils::BankedCoins();
    coinText.updateText(std::to_string(amountShown_));
}
