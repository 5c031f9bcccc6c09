#pragma once

#include "interfaces/panels/CrossPromotionPanel.h"
#include "levels/backgrounds/MenuBackground.h"
#include "platform/Signal.h"
#include "states/Screen.h"

/// Shows a banner for one of the maker's other games, between the logo and the story.
class CrossPromotionState final : public Screen {
public:
    CrossPromotionState() : Screen(ScreenKind::CrossPromotionState) {}

    /// Decides whether this start shows the banner. Asked once, at the end of the logo.
    static bool IsTimeForCrossPromotion();

    void enterState(Game& game) override;
    void updateState(Game& game) override;

private:
    MenuBackground menuBackground;
    CrossPromotionPanel crossPromotionPanel;
    platform::Connection keys_;
    bool justOnce = true;
};
