#include "interfaces/panels/TutorialTextPanel.h"

#include "StringsManager.h"
#include "Utils.h"

namespace {

constexpr int kSideRoom = 24;
constexpr int kShiftRight = 8;
constexpr int kFadeFrames = 7;
constexpr double kFadeStep = 0.3;

}  // namespace

TutorialTextPanel::TutorialTextPanel(int panelWidth, int panelHeight) : WIDTH(panelWidth), HEIGHT(panelHeight) {}

void TutorialTextPanel::setTutorialText(int index) {
    text_.reset();
    if (index < 1) return;
    const std::string& lesson = StringsManager::GetString("tutorial_" + std::to_string(index - 1));
    GameTextArea& area = text_.emplace(lesson, GameTextArea::TYPE_SMALL, WIDTH - kSideRoom, HEIGHT, true);
    const int textHeight = area.line_height * (area.LINES_AMOUNT + 1);
    area.pivotX = halfOf(area.WIDTH);
    area.setPosition(halfOf(Utils::WIDTH) + kShiftRight, halfOf(HEIGHT - textHeight));
    area.setAlpha(0);
    addChild(area);
    fadeCounter_ = 0;
}

void TutorialTextPanel::update() {
    if (!text_ || ++fadeCounter_ < kFadeFrames) return;
    fadeCounter_ = 0;
    text_->setAlpha(text_->alpha() + kFadeStep);
}
