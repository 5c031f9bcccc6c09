/*
 * Ties the game to the signals of its runtime. The constructor resets the global state, sets up
 * the debug layers and the listeners, then starts the game; after that the signals drive it.
 * Leaving the foreground asks for a pause, silences the music and stores a pending win, and coming
 * back starts the track again.
 */
#include "Main.h"

#include "SoundSystem.h"
#include "Utils.h"
#include "states/LevelState.h"

namespace {

constexpr platform::Color kStageColor = 0x292C33;

}  // namespace

Main::Main(platform::Runtime& runtime) : debugPanel_(runtime.stage) {
    // Goes first, since the game reads `Utils::runtime` as soon as it starts.
    Utils::Reset(runtime);
    platform::Stage& stage = runtime.stage;
    stage.color = kStageColor;
    stage.multitouch = true;

    debugSprite = &debugSprite_;
    debugSprite_.visible = false;
    stage.overlay.addChild(debugSprite_);

    listeners_.push_back(runtime.activated.connect(activate));
    listeners_.push_back(runtime.deactivated.connect([this] { deactivate(); }));
    listeners_.push_back(runtime.quitting.connect([this] { storePending(); }));
    listeners_.push_back(runtime.resized.connect([this] { game_.fitScreen(); }));
    listeners_.push_back(stage.keyUp.connect([this](platform::Key key) { keyHandler(key); }));

    stage.addChild(game_);
    game_.onAddedToStage();
}

Main::~Main() {
    debugSprite = nullptr;
}

void Main::activate() {
    SoundSystem::PlayLastMusic(true);
}

void Main::deactivate() {
    if (!Utils::PauseOn && !Utils::RepeatOn) Utils::CheckPause = true;
    // Keeps the name, which `activate` needs to start the track again.
    SoundSystem::StopMusic(true, true);
    storePending();  // A phone in a pocket may be killed without a word.
}

void Main::storePending() {
    if (game_.screen().kind == ScreenKind::LevelState) static_cast<LevelState&>(game_.screen()).storePendingWin();
}

void Main::keyHandler(platform::Key key) {
    using platform::Key;
    if (key == Key::F2 || key == Key::Q || key == Key::Backslash) debugPanel_.toggle();
}
