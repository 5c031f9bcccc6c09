#pragma once

#include <cstdint>

#include "platform/Signal.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Audio.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/Links.h"
#include "platform/runtime/Options.h"
#include "platform/runtime/Storage.h"
#include "platform/services/GameServices.h"

namespace platform {

/// The device as the game sees it. A window, a tool or a test drives it, all in the same way.
class Runtime {
public:
    explicit Runtime(Options runOptions);

    /// As the run was set up: the window's size in them is the one it opened at.
    const Options options;
    Clock clock;
    Storage storage;
    Stage stage;
    Audio audio;
    Http http;
    GameServices gameServices;
    /// Tests put a listener of their own in the browser's place.
    std::function<bool(const std::string&)> openLink = platform::openLink;

    Signal<> enterFrame;
    /// The stage has a new size: the window that shows it has one.
    Signal<> resized;
    Signal<> activated;
    Signal<> deactivated;
    /// Sent once, when the application is asked to end: no frame runs after it.
    Signal<> quitting;

    /// Runs one frame, unless the application is in the background. `realSeconds` drives only the stage's own clock.
    void runFrame(double realSeconds = 1.0 / 60);
    /// Counts the frame that is running, if one is.
    std::int64_t frameCount() const { return frameCount_; }

    /// Where the stage lies in the window, in window pixels.
    const Rect& screen() const { return screen_; }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    /// The desktop gave the window a new size: the stage takes the part of it that `screenIn` gives, and then the
    /// game lays itself out again. Between frames only. A list of achievements or scores on show closes.
    void resize(int windowWidth, int windowHeight);

    /// Input, in window pixels, delivered at once. The background takes none.
    void touch(TouchPhase phase, Point position, int id = 0);
    void pressKey(Key key);
    void releaseKey(Key key);

    bool isActive() const { return active_; }
    /// Moves the application to the foreground or the background, and sends the notice when that is a change.
    void setActive(bool active);

    /// Asks whoever drives the runtime to end the application after this frame.
    void quit();
    bool isQuitting() const { return quitting_; }

private:
    Rect screen_;
    int windowWidth_;
    int windowHeight_;
    std::int64_t frameCount_ = 0;
    bool active_ = true;
    bool quitting_ = false;
};

}  // namespace platform
