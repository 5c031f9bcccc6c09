#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "interfaces/buttons/TabButton.h"

/// The tabs along the bottom of a menu. Each takes a third of the width, and the last one all that is left.
/// The row belongs at (0, 0) of a layer in logical pixels.
class TabRow : public platform::Container {
public:
    struct Tab {
        std::string_view name;
        std::string_view icon;
        std::string_view color = "yellow";
        std::function<void()> onPress;
    };

    /// From left to right.
    TabRow(std::initializer_list<Tab> row);

    TabButton& tab(int index) const { return *tabs.at(index); }
    void update();
    /// No tab takes a touch from now on, not even one that is already held.
    void lock();

private:
    std::vector<TabButton*> tabs;
};
