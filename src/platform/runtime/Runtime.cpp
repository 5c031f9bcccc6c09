#include "platform/runtime/Runtime.h"

#include <random>
#include <utility>

#include "platform/runtime/Chance.h"

namespace platform {

Runtime::Runtime(Options runOptions)
    : options(std::move(runOptions)),
      storage(options.dataFolder),
      stage(static_cast<int>(screenIn(options.width, options.height).width),
            static_cast<int>(screenIn(options.width, options.height).height)),
      audio(!options.headless),
      gameServices(storage, stage),
      screen_(screenIn(options.width, options.height)),
      windowWidth_(options.width),
      windowHeight_(options.height) {
    seedChance(options.seed ? *options.seed : std::random_device{}());
}

void Runtime::runFrame(double realSeconds) {
    if (!active_ || quitting_) return;
    http.poll();
    gameServices.poll();
    ++frameCount_;
    if (gameServices.isViewOpen()) return;
    enterFrame.emit();
    stage.juggler.advanceTime(realSeconds);
}

void Runtime::resize(int windowWidth, int windowHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    const Rect screen = screenIn(windowWidth, windowHeight);
    const bool sameStage = screen.width == stage.stageWidth && screen.height == stage.stageHeight;
    screen_ = screen;
    if (sameStage) return;     // Only moved: the picture is the same.
    gameServices.closeView();  // Laid out for the old size.
    stage.resize(static_cast<int>(screen.width), static_cast<int>(screen.height));
    resized.emit();
}

void Runtime::touch(TouchPhase phase, Point position, int id) {
    if (active_) stage.touch(phase, {position.x - screen_.x, position.y - screen_.y}, id);
}

void Runtime::pressKey(Key key) {
    if (!active_) return;
    if (key == Key::Back && gameServices.isViewOpen()) {
        gameServices.closeView();
    } else {
        stage.keyDown.emit(key);
    }
}

void Runtime::releaseKey(Key key) {
    if (active_) stage.keyUp.emit(key);
}

void Runtime::quit() {
    if (std::exchange(quitting_, true)) return;
    quitting.emit();
    storage.storeUnsaved();  // The last chance for what a full disk or a lost folder kept from being saved.
}

void Runtime::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active) {
        activated.emit();
    } else {
        stage.cancelTouches();  // The finger's lift will go to whatever is in front now.
        deactivated.emit();
        storage.storeUnsaved();  // A phone in a pocket may be killed without a word.
    }
}

}  // namespace platform
