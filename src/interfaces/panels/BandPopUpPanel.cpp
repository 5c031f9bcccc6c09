/*
 * Keeps the veil and the band in step through one opening. `startOpening` puts both in their
 * closed look and locks the buttons; `stepOpening` then moves them on by one frame a call and
 * unlocks the band when it answers true. `horPanel.touchable` is the lock that the steps,
 * `lockButtons` and the button handlers share.
 */
#include "interfaces/panels/BandPopUpPanel.h"

#include <algorithm>

#include "Game.h"
#include "SoundSystem.h"
#include "Utils.h"
#include "game_utils/Easings.h"
#include "interfaces/buttons/PictureButton.h"

namespace {

constexpr double kOpeningSeconds = 0.125;
constexpr double kVeilAlpha = 0.25;

}  // namespace

BandPopUpPanel::BandPopUpPanel(double bandHeight) : horPanel(bandHeight) {
    setScale(Utils::GFX_SCALE);
    horPanel.setPosition(halfOf(Utils::WIDTH), halfOf(Utils::HEIGHT));
    addChild(backgroundQuad);
    addChild(horPanel);
}

platform::Button& BandPopUpPanel::addButton(std::string_view picturePrefix, std::string_view buttonName,
                                            std::function<void()> onPress) {
    // A finger that went down before the buttons were locked still reports its lift.
    return horPanel.emplaceChild<PictureButton>(picturePrefix, buttonName, [this, press = std::move(onPress)] {
        if (horPanel.touchable) press();
    });
}

void BandPopUpPanel::keyDownPressed() {
    CONTINUE_FLAG = true;
    popOut();
}

void BandPopUpPanel::pressContinue() {
    SoundSystem::PlaySound("selectGo");
    keyDownPressed();
}

void BandPopUpPanel::startOpening() {
    Utils::rootMovie->addChild(*this);
    lockButtons();
    backgroundQuad.setAlpha(0);
    horPanel.scaleY = 0;
    t_tick = 0;
}

bool BandPopUpPanel::stepOpening() {
    // The cap makes the last step land on the end of both curves, a scale of 1 and an alpha of
    // 0.25, whatever remainder the frame time leaves.
    t_tick = std::min(t_tick + Game::TIME_PER_FRAME, kOpeningSeconds);
    // The curve overshoots 1 before it settles, which gives the band its spring.
    horPanel.scaleY = Easings::easeOutBack(t_tick, 0, 1, kOpeningSeconds);
    backgroundQuad.setAlpha(Easings::easeOutSine(t_tick, 0, 1, kOpeningSeconds) * kVeilAlpha);
    const bool isOpen = t_tick >= kOpeningSeconds;
    horPanel.touchable = isOpen;
    return isOpen;
}
