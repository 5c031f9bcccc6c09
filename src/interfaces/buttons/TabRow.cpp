/*
 * Sizes and places the tabs from the screen's width and height, then passes updates and locking on
 * to each of them.
 */
#include "interfaces/buttons/TabRow.h"

#include "Utils.h"

namespace {

constexpr int kOverlap = 2;  // Neighbours share their outline.
constexpr double kTopShare = 0.8;
constexpr double kHeightShare = 0.2;

}  // namespace

TabRow::TabRow(std::initializer_list<Tab> row) {
    // Three tabs share two seams. At a width of 240 a third is 81, the tabs start at 0, 79 and
    // 158, and the last is 82 wide.
    const int third = (Utils::WIDTH + 2 * kOverlap) / 3;
    const int tabHeight = toInt(Utils::HEIGHT * kHeightShare) + 1;
    int left = 0;
    for (const Tab& entry : row) {
        const bool isLast = tabs.size() + 1 == row.size();
        auto& button =
            emplaceChild<TabButton>(entry.icon, isLast ? Utils::WIDTH - left : third, tabHeight, entry.color);
        button.name = entry.name;
        button.setPosition(left, toInt(Utils::HEIGHT * kTopShare));
        button.onTriggered = [press = entry.onPress](platform::Button&) { press(); };
        tabs.push_back(&button);
        left += third - kOverlap;
    }
}

void TabRow::update() {
    for (TabButton* button : tabs) button->update();
}

void TabRow::lock() {
    for (TabButton* button : tabs) button->touchable = false;
}
