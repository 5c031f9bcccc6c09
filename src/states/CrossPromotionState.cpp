/*
 * Shows a promotion panel until it closes or the back key is pressed. IsTimeForCrossPromotion
 * decides whether the screen is due, and it changes the count in the slot as it answers, so asking
 * twice counts twice.
 */
#include "states/CrossPromotionState.h"

#include "Utils.h"
#include "states/ScreenInput.h"
#include "velloran/VelloranServices.h"

bool CrossPromotionState::IsTimeForCrossPromotion() {
    const VelloranServices& services = VelloranServices::getInstance();
    const auto& feed = services.crossPromotionXML;
    if (!services.IMAGE_LOADED || !feed || Utils::CROSS_PROMOTION_SHOWN) return false;
    if (Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS) <= feed->startCrossPromotion) return false;

    int& eligibleStarts = Utils::Variable(GameSlot::VARIABLE_FREQ_CROSS_PROMOTION);
    // With a frequency of 3, eligible starts 1 to 3 only count up; the fourth returns true and
    // resets the count.
    if (++eligibleStarts > feed->frequencyCrossPromotion) return false;
    eligibleStarts = 0;
    Utils::CROSS_PROMOTION_SHOWN = true;
    return true;
}

void CrossPromotionState::enterState(Game&) {
    crossPromotionPanel.popUp();
    keys_ = onBackKey([this] {
        // Spent here so that the panel's own closing does not raise the flag a second time.
        justOnce = false;
        GET_OUT_FLAG = true;
    });
}

void CrossPromotionState::updateState(Game&) {
    menuBackground.update();
    crossPromotionPanel.update();
    if (crossPromotionPanel.GET_OUT_FLAG && std::exchange(justOnce, false)) GET_OUT_FLAG = true;
}
