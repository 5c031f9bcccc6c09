#pragma once

#include <algorithm>
#include <string_view>

#include "Game.h"
#include "playtest/Session.h"
#include "support/Finger.h"

/// Enters a screen with the progress as it stands, and answers it before its first frame.
template <class T>
T& enterScreen(Session& session) {
    session.game().jumpTo([] { return std::make_unique<T>(); });
    return static_cast<T&>(session.game().screen());
}

inline bool reaches(Session& session, ScreenKind kind) {
    return session.waitUntil([&] { return session.screen() == kind; }, 120);
}

/// Drags sideways at that height, and lets go only once the strip has caught up, so that it does not glide.
inline void dragSlowly(Session& session, double fromX, double toX, double y = 220) {
    constexpr int kSteps = 20;
    session.down(fromX, y);
    for (int step = 1; step <= kSteps; ++step) {
        session.move(fromX + (toX - fromX) * step / kSteps, y);
        session.wait(1);
    }
    session.wait(10);
    session.up();
}

/// The frames on which an effect started, counted from the given one.
inline std::vector<int> framesOfSound(const Session& session, std::string_view name, std::int64_t since = 0) {
    std::vector<int> frames;
    for (const Session::Sound& sound : session.sounds()) {
        if (sound.name == name && sound.frame >= since) frames.push_back(static_cast<int>(sound.frame - since));
    }
    return frames;
}
