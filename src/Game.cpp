#include "Game.h"

#include <span>

#include "SoundSystem.h"
#include "StringsManager.h"
#include "TextureManager.h"
#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "game_utils/ServiceIds.h"
#include "interfaces/panels/ServicePanels.h"
#include "platform/runtime/Runtime.h"
#include "states/CrossPromotionState.h"
#include "states/LevelState.h"
#include "states/Transitions.h"
#include "velloran/VelloranServices.h"

namespace {

constexpr int kFirstScreenFrames = 3;
constexpr int kLogoFrames = 180;

std::vector<platform::GameServices::Entry> entriesOf(std::span<const ServiceId> ids) {
    std::vector<platform::GameServices::Entry> entries;
    for (const auto& [id, title] : ids) entries.push_back({id, title});
    return entries;
}

}  // namespace

Game::~Game() {
    Utils::runtime->gameServices.setLook({});  // What it drew is made of this game's pictures.
    exitScreen();
    Utils::rootMovie = nullptr;
}

void Game::onAddedToStage() {
    SaveManager::Init();
    TextureManager::Init();
    StringsManager::Init();
    Utils::Init(Utils::runtime->stage);
    SoundSystem::InitSounds();
    SaveManager::LoadSlot();
    VelloranServices::getInstance().Init();
    Utils::rootMovie = this;
    startGameServices();
    ++Utils::Variable(GameSlot::VARIABLE_GAME_SESSIONS);
    SaveManager::SaveGameVariables();
    frameListener_ = Utils::runtime->enterFrame.connect([this] { update(); });
    currentState = makeScreen(ScreenKind::FooState);
}

void Game::startGameServices() {
    platform::GameServices& services = Utils::runtime->gameServices;
    services.setLook(serviceLook());
    if (services.isSupported()) services.initialise(entriesOf(kAchievements), entriesOf(kLeaderboards));
    if (Utils::Variable(GameSlot::VARIABLE_GOOGLE_SIGN_IN) == 1) services.signIn();
}

void Game::update() {
    advanceClocks();
    currentState->updateState(*this);
    followScreen();  // Only now may the screen be freed: its update has returned.
    if (currentFadeState) {
        currentFadeState->updateState(*this);
        if (currentFadeState->hasFadedAway()) removeFader();
    }
    SoundSystem::Update();
}

void Game::advanceClocks() {
    if (Utils::PauseOn || Utils::RepeatOn) return;
    if (!Utils::FreezeOn) Utils::juggler.advanceTime(TIME_PER_FRAME);
    Utils::freeze_juggler.advanceTime(TIME_PER_FRAME);
}

void Game::followScreen() {
    const ScreenKind kind = currentState->kind;
    if (kind == ScreenKind::FooState) {
        if (++counter < kFirstScreenFrames) return;
        setFadeOut(BlackFadeState);  // No rise: the logo comes straight out of black.
        changeState([] { return makeScreen(ScreenKind::LogoState); });
        return;
    }
    const bool timeIsUp = kind == ScreenKind::LogoState && ++counter == kLogoFrames;
    if (std::exchange(currentState->GET_OUT_FLAG, false) || timeIsUp) startLeaving();
    if (std::exchange(FADE_OUT_FLAG, false)) {
        const bool promote = kind == ScreenKind::LogoState && CrossPromotionState::IsTimeForCrossPromotion();
        const ScreenKind next = promote ? ScreenKind::CrossPromotionState : transitionFrom(*currentState).to;
        changeState([next] { return makeScreen(next); });
    }
}

void Game::startLeaving() {
    // Asked again while the overlay rises, the screen has only changed its choice, which is read at full cover.
    if (currentFadeState && fadingOut) return;
    const Transition& transition = transitionFrom(*currentState);
    if (transition.stopsMusic) SoundSystem::StopMusic();
    setFadeOut(*transition.fade);
}

void Game::fitScreen() {
    Utils::FitScreen(Utils::runtime->stage.stageWidth, Utils::runtime->stage.stageHeight);
    if (currentFadeState) currentFadeState->fit();
    const ScreenKind kind = currentState->kind;
    if (kind == ScreenKind::FooState) return;  // It draws nothing, and the logo that follows is built at the new size.
    if (currentFadeState && fadingOut) {
        FADE_OUT_FLAG = true;  // The next frame enters the next screen, before anything is drawn.
        return;
    }
    const bool paused = Utils::PauseOn || Utils::CheckPause;
    if (kind == ScreenKind::LevelState) static_cast<LevelState&>(*currentState).storePendingWin();
    const int logoFrames = counter;
    jumpTo(kind);
    counter = logoFrames;  // The logo's time runs on.
    // A level that was paused comes back paused: the player left it so, perhaps to resize the window.
    if (kind == ScreenKind::LevelState) Utils::CheckPause = paused;
}

void Game::jumpTo(ScreenKind kind) {
    jumpTo([kind] { return makeScreen(kind); });
}

void Game::jumpTo(const std::function<std::unique_ptr<Screen>()>& make) {
    FADE_OUT_FLAG = false;
    setFadeOut(WhiteFadeState);
    changeState(make);
}

void Game::changeState(const std::function<std::unique_ptr<Screen>()>& make) {
    exitScreen();
    counter = 0;
    try {
        currentState = make();
        if (const std::string_view music = musicOf(currentState->kind); !music.empty()) SoundSystem::PlayMusic(music);
        currentState->enterState(*this);
    } catch (...) {
        // Whoever catches this may run more frames, and they must not reach a half-built screen.
        currentState = makeScreen(ScreenKind::FooState);
        removeFader();
        throw;
    }
    setFadeIn();
}

void Game::exitScreen() {
    if (currentState) currentState->exitState(*this);
    currentState.reset();
}

void Game::setFadeOut(const FadeStyle& style) {
    fadingOut = true;
    currentFadeState = std::make_unique<FadeState>(style);
    currentFadeState->enterState(*this);
}

void Game::setFadeIn() {
    fadingOut = false;
    currentFadeState->enterState(*this);
}

void Game::removeFader() {
    currentFadeState.reset();
}
