#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/Signal.h"
#include "platform/display/Container.h"
#include "platform/runtime/MapFile.h"
#include "states/Screen.h"
#include "states/fading/FadeState.h"

/// The root of the game: it starts every service, runs the frame loop and takes the player from screen to screen.
class Game : public platform::Container {
public:
    static constexpr double TIME_PER_FRAME = 1.0 / 60;

    ~Game() override;

    /// Starts the services in the order in which they need each other, then enters the first screen.
    void onAddedToStage();
    /// One frame of exactly 1/60 s, however much real time has passed.
    void update();

    Screen& screen() const { return *currentState; }
    /// The overlay in play, or null.
    const FadeState* fade() const { return currentFadeState.get(); }

    /// The stage has a new size: the screen on show is built again for it, under a white fade as `jumpTo` enters
    /// one, so that it looks as in a window opened at that size. One on its way out gives way to the next at once.
    void fitScreen();

    /// For tools and tests: enters a screen at once, as if a white fade had just reached full cover.
    void jumpTo(ScreenKind kind);
    void jumpTo(const std::function<std::unique_ptr<Screen>()>& make);

    /// For tools and tests: maps that stand in for the game's own, by `GameSlot::levelIndex`.
    std::map<int, platform::MapFile> customMaps;

    /// True while the overlay rises, false while it fades away.
    bool fadingOut = true;
    /// Raised by the overlay at full cover.
    bool FADE_OUT_FLAG = false;

private:
    void startGameServices();
    void advanceClocks();
    void followScreen();
    void startLeaving();
    void changeState(const std::function<std::unique_ptr<Screen>()>& make);
    void exitScreen();
    void setFadeOut(const FadeStyle& style);
    void setFadeIn();
    void removeFader();

    std::unique_ptr<Screen> currentState;
    std::unique_ptr<FadeState> currentFadeState;
    int counter = 0;  ///< Updates of the current screen.
    platform::Connection frameListener_;
};
