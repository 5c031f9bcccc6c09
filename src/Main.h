#pragma once

#include "DebugInputPanel.h"
#include "Game.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Runtime.h"

/// The application: the game on its runtime. One lives at a time, but a process may run many in turn.
class Main {
public:
    /// Throws std::runtime_error when an asset is missing or broken.
    explicit Main(platform::Runtime& runtime);
    ~Main();

    Game& game() { return game_; }

    /// Where the physics world draws its debug picture, in device pixels and in front of the game.
    static inline platform::Shape* debugSprite = nullptr;

private:
    static void activate();
    void deactivate();
    /// Progress that only a later frame would store, stored now, for the game may be closed before that frame.
    void storePending();
    void keyHandler(platform::Key key);

    platform::Shape debugSprite_;
    DebugInputPanel debugPanel_;
    Game game_;
    std::vector<platform::Connection> listeners_;
};
