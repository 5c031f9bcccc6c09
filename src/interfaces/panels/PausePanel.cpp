#include "interfaces/panels/PausePanel.h"

#include "SoundSystem.h"

namespace {

constexpr int kBandHeight = 80;

}  // namespace

PausePanel::PausePanel()
    : BandPopUpPanel(kBandHeight),
      levelSelectButton(addButton("pauseExitButton", "quitButton", [this] { pressQuit(); })),
      continueButton(addButton("pausePlayButton", "continueButton", [this] { pressContinue(); })) {
    levelSelectButton.setPosition(-levelSelectButton.width(), -levelSelectButton.height() / 2);
    continueButton.setPosition(0, -continueButton.height() / 2);
}

/// The panel does not close: it stays under the fade to level selection.
void PausePanel::pressQuit() {
    SoundSystem::PlaySound("selectBack");
    GET_OUT_FLAG = QUIT_FLAG = true;
    lockButtons();
}
