/*
 * Stacks the parts that tabbed screens share, keeps them updated, and turns a choice into a sound
 * and an exit request.
 */
#include "states/TabbedScreen.h"

#include "SoundSystem.h"

namespace {

constexpr platform::Color kGlowColor = 0xFFF1E8;

}  // namespace

TabbedScreen::TabbedScreen(ScreenKind screenKind, std::initializer_list<TabRow::Tab> row)
    : Screen(screenKind), tabs(row), fireQuadPanel(kGlowColor) {
    container.addChild(fireQuadPanel);
    container.addChild(tabs);
    container.addChild(coinsPanel);
}

TabRow::Tab TabbedScreen::exitTab(std::function<void()> onPress) {
    return {.name = "exit", .icon = "level_select_icon", .onPress = std::move(onPress)};
}

void TabbedScreen::addPanel(platform::DisplayObject& panel) {
    // Inserting at the tabs' index puts the panel behind the tabs and the coins, but in front of
    // the glow and of panels added earlier.
    container.addChildAt(panel, container.getChildIndex(tabs));
}

void TabbedScreen::updateSurroundings() {
    menuBackground.update();
    tabs.update();
    coinsPanel.updateAmount();
}

void TabbedScreen::choose(int where, std::string_view sound) {
    // Once a choice stands, later ones are dropped without a sound, so the first destination is
    // kept.
    if (hasChosen()) return;
    SoundSystem::PlaySound(sound);
    leave(where);
}
