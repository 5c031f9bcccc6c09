#include "interfaces/panels/StepsPanel.h"

#include "interfaces/HudPictures.h"
#include "interfaces/panels/Badges.h"

StepsPanel::StepsPanel() {
    const auto& stepsImage = emplaceChild<platform::Image>(hudPicture("steps_small_icon_1"));
    stepsText.setPosition(stepsImage.width() + badges::kIconGap, badges::kTextY);
    addChild(stepsText);
    alignRight();
}

std::string StepsPanel::totalOf(int world) {
    const std::optional<int> total = Utils::Slot.bestStepsOfWorld(world);
    return total ? std::to_string(*total) : "---";
}

void StepsPanel::updateSteps(int world) {
    stepsText.updateText(totalOf(world));
    alignRight();
}

void StepsPanel::alignRight() {
    WIDTH = toInt(stepsText.x + stepsText.WIDTH);
    x = badges::rightAligned(WIDTH);
}
