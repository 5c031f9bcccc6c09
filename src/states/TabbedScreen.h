#pragma once

#include "interfaces/buttons/TabRow.h"
#include "interfaces/panels/CoinsPanel.h"
#include "interfaces/panels/FireQuadPanel.h"
#include "levels/backgrounds/MenuBackground.h"
#include "states/Screen.h"
#include "states/ScreenLayer.h"

/// Base of level selection and the two screens behind it: the drifting backdrop, a glow, tabs and the coin badge.
class TabbedScreen : public Screen {
public:
    TabRow tabs;

protected:
    TabbedScreen(ScreenKind screenKind, std::initializer_list<TabRow::Tab> row);

    /// The first tab of each of these screens.
    static TabRow::Tab exitTab(std::function<void()> onPress);

    /// Shows the screen's own panel, behind the tabs and the badge.
    void addPanel(platform::DisplayObject& panel);
    void updateSurroundings();
    bool hasChosen() const { return choice >= 0; }
    /// Leaves with a sound, unless the screen is being left already.
    void choose(int where, std::string_view sound = "select");

    MenuBackground menuBackground;
    ScreenLayer container;

private:
    FireQuadPanel fireQuadPanel;
    CoinsPanel coinsPanel;
};
