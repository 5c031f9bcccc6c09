/*
 * Runs the draws of hero skins. pressBuy starts the gacha state, whose entry function gachaState
 * pays, picks and saves at once, while the panel plays the draw. fadeTabs hides the tabs meanwhile
 * and ends the state when the machine goes up; the tabs then return, and takesPresses lets the
 * player act again.
 */
#include "states/GachaponState.h"

#include <array>

#include "SoundSystem.h"
#include "game_utils/SaveManager.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr State IS_NORMAL_STATE{"IS_NORMAL_STATE"};
constexpr State IS_GACHA_STATE{"IS_GACHA_STATE"};
constexpr Action GET_GACHA_ACTION{"GET_GACHA_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr int kLevelSelection = 0;
constexpr int kBuyTab = 1;
constexpr int kWhiteFrames = 10;
constexpr double kFadeStep = 0.1;

// Returns a reference, so that callers can count up in place. The counters of the skins lie side
// by side in the slot, from VARIABLE_GACHA_1 on.
int& drawsOf(int skin) {
    return Utils::Variable(GameSlot::VARIABLE_GACHA_1 + skin);
}

/// Every second time that a skin has been won, it must come up once more before it is accepted.
int pickFavouringRareSkins() {
    // Holds the refusals that each skin has left. A skin won five times gets 5 / 2 = 2, so its
    // first two hits are refused and the third is taken. Each refusal uses one up, so no skin is
    // refused without end.
    std::array<int, Utils::HERO_AMOUNTS> rolls_amount{};
    for (int skin = 0; skin < Utils::HERO_AMOUNTS; ++skin) rolls_amount[skin] = drawsOf(skin) / 2;
    while (true) {
        const int skin = Utils::RandomIndex(rolls_amount.size());
        if (rolls_amount[skin]-- <= 0) return skin;
    }
}

}  // namespace

GachaponState::GachaponState()
    : TabbedScreen(ScreenKind::GachaponState,
                   {
                       exitTab([this] { pressExit(); }),
                       {"buy", "gacha_coin_icon", "green", [this] { pressBuy(); }},
                   }),
      gachaponPanel(*this),
      fadeQuad(hudPicture("whiteQuad")) {}

void GachaponState::enterState(Game&) {
    addPanel(gachaponPanel);
    stretchOver(fadeQuad, {0, 0, Utils::WIDTH + 1.0, Utils::HEIGHT + 1.0});
    fadeQuad.touchable = fadeQuad.visible = false;
    container.addChild(fadeQuad);

    stateMachine.setRule(IS_NORMAL_STATE, GET_GACHA_ACTION, IS_GACHA_STATE);
    stateMachine.setRule(IS_GACHA_STATE, END_ACTION, IS_NORMAL_STATE);
    stateMachine.setFunctionToState(IS_GACHA_STATE, [this] { gachaState(); });
    stateMachine.setState(IS_NORMAL_STATE);
}

void GachaponState::updateState(Game&) {
    gachaponPanel.update();
    updateSurroundings();
    fadeLightUp();
    // Nothing here enables the tab again, so it stays off once the limit is reached.
    if (gachaponPanel.DROP_AMOUNT >= kDrawsPerVisit) tabs.tab(kBuyTab).setEnabled(false);
    fadeTabs();
}

bool GachaponState::takesPresses() const {
    // The test of alpha keeps presses out while the tabs are still fading in.
    return !hasChosen() && stateMachine.is(IS_NORMAL_STATE) && tabs.alpha() >= 1;
}

void GachaponState::pressExit() {
    if (takesPresses()) choose(kLevelSelection);
}

void GachaponState::pressBuy() {
    // The tabs are back before the machine is, and a machine still rising would take the coins and show no draw.
    if (!takesPresses() || !gachaponPanel.stateMachine.is(GachaponPanel::IS_NORMAL_STATE)) return;
    SoundSystem::PlaySound("select");
    // With too few coins the state stays as it is, though the sound has already played.
    if (Utils::BankedCoins() >= kPrice) stateMachine.performAction(GET_GACHA_ACTION);
}

void GachaponState::gachaState() {
    gachaponPanel.getGacha();
    Utils::BankedCoins() -= kPrice;
    RANDOM_PRIZE = selectRandomPrize();
    Utils::Slot.heroUnlocked.at(RANDOM_PRIZE) = 1;
    Utils::Variable(GameSlot::VARIABLE_HERO_SKIN) = RANDOM_PRIZE;
    // Saved last, so that the price, the counters, the unlocked skin and its selection reach the
    // file together.
    SaveManager::SaveSlot();
}

int GachaponState::selectRandomPrize() {
    int& draws = Utils::Variable(GameSlot::VARIABLE_GACHA_TOTAL_AMOUNT);
    // The first draw picks from 1 upwards, which leaves out skin 0. Both counters rise after the
    // pick, so a draw does not weigh on itself.
    const int prize = draws == 0 ? Utils::RandomIndex(Utils::HERO_AMOUNTS - 1) + 1 : pickFavouringRareSkins();
    ++drawsOf(prize);
    ++draws;
    return prize;
}

void GachaponState::lightUp() {
    fadeQuad.visible = true;
    fadeQuad.setAlpha(1);
    light_counter_1 = 0;
}

void GachaponState::fadeLightUp() {
    // The counter is compared before it rises: the values 0 to 10 keep the quad white for eleven
    // updates, and the twelfth starts the fade.
    if (!fadeQuad.visible || light_counter_1++ <= kWhiteFrames) return;
    fadeQuad.setAlpha(fadeQuad.alpha() - kFadeStep);
    fadeQuad.visible = fadeQuad.alpha() > 0;
}

void GachaponState::fadeTabs() {
    const bool isDrawing = stateMachine.is(IS_GACHA_STATE);
    tabs.setAlpha(tabs.alpha() + (isDrawing ? -kFadeStep : kFadeStep));
    if (isDrawing && gachaponPanel.stateMachine.is(GachaponPanel::IS_GOING_UP_STATE)) {
        stateMachine.performAction(END_ACTION);
    }
}
