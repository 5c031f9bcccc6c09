/*
 * Hangs three pieces of cloth under one another and stretches the middle one to suit the text.
 * `updateText` also fixes the resting position from which `updateShake` jiggles the letters.
 */
#include "interfaces/panels/MessageTextPanel.h"

#include "game_utils/Numbers.h"
#include "interfaces/HudPictures.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr int kTextTop = 8;
constexpr int kTextPadding = 4;
constexpr int kShakeFrames = 3;
constexpr double kShakeReach = 2;

// The jiggle is cut to whole pixels on its own, so it is the same wherever the text rests.
int shaken(int rest) {
    return rest + toInt((platform::chance() * 2 - 1) * kShakeReach);
}

}  // namespace

MessageTextPanel::MessageTextPanel()
    : top_(hudPicture("panel3Part1")), middle_(hudPicture("panel3Part2")), bottom_(hudPicture("panel3Part3")) {
    for (platform::Image* piece : {&top_, &middle_, &bottom_}) {
        piece->touchable = false;
        // The pieces are centred on x 0, where the text is placed too.
        piece->pivotX = toInt(piece->width() * 0.5);
        addChild(*piece);
    }
    addChild(text_);
    stackPieces();
}

void MessageTextPanel::updateText(std::string_view text, bool changeSize, bool shake) {
    text_.updateText(text);
    shaking_ = shake;
    // This has to come before `stackPieces`, which puts the bottom piece under the middle one's
    // new height.
    if (changeSize) middle_.setHeight(text_.HEIGHT + kTextPadding);
    stackPieces();
    // On a cloth that ends at 100, a text 60 high rests at 20.
    restY_ = changeSize ? kTextTop : toInt((bottom_.y + bottom_.height() - text_.HEIGHT) * 0.5);
    text_.setPosition(0, restY_);
}

void MessageTextPanel::stackPieces() {
    middle_.y = top_.height();
    bottom_.y = middle_.y + middle_.height();
}

void MessageTextPanel::updateShake() {
    if (!shaking_ || ++shakeCounter_ < kShakeFrames) return;
    shakeCounter_ = 0;
    text_.x = shaken(0);
    // Shaking from the resting place, not from the last position, keeps the text from drifting
    // away.
    text_.y = shaken(restY_);
}

void MessageTextPanel::setColor(platform::Color color) {
    color_ = color;
    text_.setColor(color);
}
