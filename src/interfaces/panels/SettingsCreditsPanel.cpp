#include "interfaces/panels/SettingsCreditsPanel.h"

#include "SoundSystem.h"
#include "Utils.h"
#include "game_utils/SaveManager.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr double kBandShare = 0.7;
constexpr double kBandCentreShare = 0.425;
constexpr int kHem = 8;

double bandHeight() {
    return (Utils::HEIGHT - Utils::TOP_SCREEN_MARGIN) * kBandShare;
}

void quitApplication() {
    SoundSystem::PlaySound("selectGo");
    Utils::runtime->quit();
}

}  // namespace

SettingsCreditsPanel::SettingsCreditsPanel()
    : bluePanel(bandHeight()),
      creditsPanel(Utils::WIDTH, toInt(bandHeight())),
      tabs{{"quitButton", "level_select_icon", "yellow", [this] { pressExit(); }},
           {"exitAppButton", "quit_button_icon", "green", quitApplication}},
      musicOnButton("musicOnButton", "musicOnButton", [this] { setMusic(false); }),
      musicOffButton("musicOffButton", "musicOffButton", [this] { setMusic(true); }),
      soundOnButton("soundOnButton", "soundOnButton", [this] { setSound(false); }),
      soundOffButton("soundOffButton", "soundOffButton", [this] { setSound(true); }) {
    bluePanel.setPosition(halfOf(Utils::WIDTH), toInt((Utils::HEIGHT + Utils::TOP_SCREEN_MARGIN) * kBandCentreShare));
    creditsPanel.y = toInt(bluePanel.y - bandHeight() * 0.5) + kHem;
    addChild(bluePanel);
    addChild(creditsPanel);
    addChild(tabs);
    addSwitches();
    showSettings();
}

void SettingsCreditsPanel::addSwitches() {
    const int left = Utils::CornerMargin();
    for (const auto& [music, sound] : {std::pair(&musicOnButton, &soundOnButton), {&musicOffButton, &soundOffButton}}) {
        music->setPosition(left, Utils::TOP_SCREEN_MARGIN);
        sound->setPosition(toInt(music->width() + left), Utils::TOP_SCREEN_MARGIN);
        addChild(*music);
        addChild(*sound);
    }
}

void SettingsCreditsPanel::update() {
    creditsPanel.update();
    tabs.update();
}

void SettingsCreditsPanel::quitPanel() {
    GET_OUT_FLAG = true;
    tabs.lock();
}

void SettingsCreditsPanel::pressExit() {
    SoundSystem::PlaySound("selectBack");
    quitPanel();
}

void SettingsCreditsPanel::showSettings() {
    musicOnButton.visible = Utils::MusicOn;
    musicOffButton.visible = !Utils::MusicOn;
    soundOnButton.visible = Utils::SoundOn;
    soundOffButton.visible = !Utils::SoundOn;
}

void SettingsCreditsPanel::setMusic(bool on) {
    Utils::MusicOn = on;
    if (on) {
        SoundSystem::PlayMusic("splash");
    } else {
        SoundSystem::StopMusic(/*instant=*/true);
    }
    confirmSettings();
}

void SettingsCreditsPanel::setSound(bool on) {
    Utils::SoundOn = on;
    confirmSettings();
}

void SettingsCreditsPanel::confirmSettings() {
    showSettings();
    SoundSystem::PlaySound("selectGo");
    SaveManager::LocalData.MusicOn = Utils::MusicOn;
    SaveManager::LocalData.SoundOn = Utils::SoundOn;
    SaveManager::Save();
}
