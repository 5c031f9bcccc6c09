/*
 * Passes stage touches to the stick according to their phase, and shows or hides the keypad. A
 * touch that begins or moves just updates the stick's record, from which the hero is steered once
 * per update, while a lifted finger ends the input at once.
 */
#include "levels/movements/MovementsManager.h"

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/movements/KeypadControl.h"
#include "platform/display/Stage.h"

MovementsManager::MovementsManager(Level& level)
    : swipeControl(level), keypadControl(std::make_unique<KeypadControl>(level)), level_(level) {
    // A finger still held from the last screen must not steer.
    Utils::rootStage->cancelTouches();
    touches_ = Utils::rootStage->touched.connect([this](const platform::Touch& touch) { onClick(touch); });
}

// KeypadControl is a complete type here, which its unique_ptr needs to delete it.
MovementsManager::~MovementsManager() = default;

void MovementsManager::init() {
    enableKeypad(false);
}

void MovementsManager::update() {
    if (level_.BLOCK_INPUT) return;
    if (Utils::Variable(GameSlot::VARIABLE_CONTROL_TYPE) != CONTROL_SWIPES) enableKeypad(false);
    swipeControl.update();
}

void MovementsManager::onClick(const platform::Touch& touch) {
    if (level_.BLOCK_INPUT || touch.onButton) return;
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            return swipeControl.touchBegan(touch.position);
        case platform::TouchPhase::Moved:
            return swipeControl.touchMoved(touch.position);
        case platform::TouchPhase::Ended:
            return swipeControl.touchEnded();
    }
}

void MovementsManager::clearInput() {
    // Unlike a lifted finger, this does not tell the hero that the input has ended, and the lift
    // that follows then does nothing.
    swipeControl.clearInput();
}

void MovementsManager::enableKeypad(bool show) {
    // The hero must exist by the time init gets here; the constructor does not need it.
    level_.hero->setKeypad(show);
    keypadControl->setVisible(show);
}

void MovementsManager::highlightArrowKeys() {
    keypadControl->highlight(KeypadControl::Part::kArrows);
}

void MovementsManager::disableFireButton(bool disabled) {
    keypadControl->disableFireButton(disabled);
}
