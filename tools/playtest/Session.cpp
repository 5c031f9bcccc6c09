/*
 * Passes finger and key input straight to the runtime, while game time moves on through wait(),
 * which waitUntil() also uses. The options are settled once in the constructor, and relaunch()
 * builds the runtime and the game from them both at first and later.
 */
#include "playtest/Session.h"

#include "SoundSystem.h"
#include "platform/display/Renderer.h"

using platform::TouchPhase;

Session::Session(platform::Options options) : options_(std::move(options)) {
    // The member keeps the folder alive across relaunches, so saved data carries over.
    if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().path();
    if (!options_.seed) options_.seed = 1;
    soundListener_ = SoundSystem::effectStarted.connect([this](std::string_view name) {
        sounds_.push_back({frame(), std::string(name)});
    });
    relaunch();
}

void Session::wait(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->runFrame();
}

bool Session::waitUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before each frame, so one that already holds costs no frames.
    for (int i = 0; i < limit && !condition(); ++i) wait(1);
    return condition();
}

void Session::down(double x, double y) {
    finger_ = {x, y};
    runtime_->touch(TouchPhase::Began, finger_);
}

void Session::move(double x, double y) {
    finger_ = {x, y};
    runtime_->touch(TouchPhase::Moved, finger_);
}

void Session::up() {
    runtime_->touch(TouchPhase::Ended, finger_);
}

void Session::tap(double x, double y) {
    down(x, y);
    up();
}

void Session::press(platform::Key key) {
    runtime_->pressKey(key);
    runtime_->releaseKey(key);
}

void Session::relaunch() {
    // The game was built on the runtime, so it has to go first.
    main_.reset();
    runtime_.reset();
    runtime_ = std::make_unique<platform::Runtime>(options_);
    main_ = std::make_unique<Main>(*runtime_);
}

platform::Bitmap Session::shot() const {
    return platform::takeScreenshot(runtime_->stage, runtime_->windowWidth(), runtime_->windowHeight());
}
