#pragma once

#include <array>
#include <memory>

#include "Utils.h"
#include "interfaces/panels/ClockPanel.h"
#include "interfaces/panels/LevelGrid.h"
#include "interfaces/panels/SelectorPanel.h"
#include "interfaces/panels/StepsPanel.h"
#include "sprites/GameSprite.h"

/// One page for each world, with its turning picture. A tap near an edge turns the page, and one in the middle opens
/// the world's levels. A world that has just been unlocked is revealed when the panel opens on it.
class WorldSelectorPanel final : public SelectorPanel {
public:
    static constexpr int N_CATS = Utils::MAX_WORLD + 1;
    static constexpr State IS_FLIPPING_PAGE_STATE{"IS_FLIPPING_PAGE_STATE"};
    static constexpr State IS_UNLOCK_STATE{"IS_UNLOCK_STATE"};
    // The grid is closed in the still state.
    static constexpr State IS_ZOOMING_OUT_STATE{"IS_ZOOMING_OUT_STATE"};
    static constexpr State IS_SELECTING_LEVEL_STATE{"IS_SELECTING_LEVEL_STATE"};

    WorldSelectorPanel();

    /// The turning picture of a page's world.
    static std::unique_ptr<GameSprite> GetHeroSprite(int page);

    void update();
    /// From now on, taps and drags do nothing.
    void ignoreTouches() { ignoresTouches_ = true; }

    /// Both are raised when a level has been picked. The owner clears the first.
    bool GET_OUT_FLAG = false;
    bool CONTINUE_FLAG = false;

    StateMachine worldStateMachine;
    LevelGrid buttonsContainer;
    std::array<GameSprite*, N_CATS> cats{};
    std::array<platform::Image*, N_CATS> locks{};

private:
    enum class Reveal { StepBack, PauseBefore, Slide, PauseLocked, FadeFromWhite, Finish };

    void buildPages();
    void buildArrows();
    void setRules();

    void touchedAt(const platform::Touch& touch, double fingerX) override;
    bool takesTouches() const override { return !ignoresTouches_ && !stateMachine.is(IS_UNLOCK_STATE); }
    double confined(double offset) const override;
    void cameToRest() override;

    void tapAt(double fingerX);
    void flip(bool toPrevious);
    void stepPages();
    void fadeLabels(double change);
    void startSlide();
    bool advanceSlide();
    void placeSlide(double distance);
    void stepReveal();
    bool pauseIsOver();
    void unveilWorld();
    void fadeFromWhite();
    void animatePages();

    void openGrid();
    void closeGrid();
    void stepGridOpening();
    void pressLevel(int level);
    void pickLevel(int level);

    ClockPanel clockPanel;
    StepsPanel stepsPanel;
    GameText worldName{"", GameText::TYPE_SMALL_DARK};

    bool ignoresTouches_ = false;
    bool IS_TAP = false;
    bool IS_MOVING_RIGHT = false;  ///< The flip goes to the previous page.
    double x_start = 0;
    double x_tick = 0;  ///< Seconds of a slide, or of the reveal's fade from white.
    Reveal UNLOCK_PROGRESSION = Reveal::StepBack;
    int counter_1 = 0;
    int ZOOM_INDEX = 0;  ///< The page whose grid was opened last.
    double z_tick = 0;   ///< Seconds for which that page's picture has been shrinking.
};
