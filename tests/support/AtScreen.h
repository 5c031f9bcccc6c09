#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "playtest/Session.h"

/// A run of the game that has just entered a screen, which `->` reaches for as long as it is up.
template <class ScreenType>
class AtScreen : public Session {
public:
    explicit AtScreen(ScreenKind kind, int width = 180, int height = 320) : Session(sized(width, height)) {
        game().jumpTo(kind);
    }

    ScreenType* operator->() { return &dynamic_cast<ScreenType&>(game().screen()); }

    /// The effects that started since the last call.
    std::vector<std::string> heard() {
        std::vector<std::string> names;
        for (const Sound& sound : takeSounds()) names.push_back(sound.name);
        return names;
    }

    /// Runs frames until the fade-out begins, and counts them.
    int framesUntilLeaving() {
        const auto start = frame();
        waitUntil([this] { return game().fadingOut; });
        return static_cast<int>(frame() - start);
    }

    ScreenKind nextScreen() {
        const ScreenKind from = screen();
        waitUntil([&] { return screen() != from; });
        return screen();
    }

private:
    static platform::Options sized(int width, int height) {
        platform::Options options;
        options.width = width;
        options.height = height;
        return options;
    }
};
