#include "interfaces/panels/QuitGamePanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr int kQuestionDepth = 24;  // Below the band's top edge.

void centreOn(platform::Button& button, int centreX) {
    button.pivotX = toInt(button.width() * 0.5);
    button.setPosition(centreX, -toInt(button.height() * 0.5));
}

}  // namespace

QuitGamePanel::QuitGamePanel()
    : BandPopUpPanel(Utils::HEIGHT * 0.5),
      noButton(addButton("noButton", "quitButton", [this] { pressContinue(); })),
      yesButton(addButton("yesButton", "yesButton", [] { Utils::runtime->quit(); })) {
    auto& question = horPanel.emplaceChild<platform::Image>(hudPicture("quit_text_en"));
    question.touchable = false;
    pivotOnCentre(question);
    const int quarter = Utils::HEIGHT / 4;
    question.y = kQuestionDepth - quarter;
    horPanel.addChildAt(question, horPanel.getChildIndex(noButton));

    centreOn(noButton, -Utils::WIDTH / 4);
    centreOn(yesButton, Utils::WIDTH / 4);
}
