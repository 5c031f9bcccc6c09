/*
 * Runs a caption with its balloon hidden and moves it on by a frame count.
 */
#include "interfaces/dialogs/NarrationDialog.h"

#include "Utils.h"
#include "interfaces/dialogs/balloons/Balloon.h"

namespace {

constexpr double kShareOfScreenWidth = 0.75;

DialogStyle narrationStyle() {
    return {.glyphPrefix = "whiteSmallFontChar_",
            .MAX_WIDTH = toInt(Utils::WIDTH * kShareOfScreenWidth),
            .framesPerGlyph = 3};
}

}  // namespace

NarrationDialog::NarrationDialog(Script script, int framesAlive)
    : CaptionDialog(std::move(script), narrationStyle()), time_alive(framesAlive) {}

void NarrationDialog::update() {
    Dialog::update();
    balloon->visible = false;  // It only keeps the time of the opening and the closing.
    // With 60, the sixtieth waiting frame moves on and the count restarts for the next paragraph.
    // With 0 or less there is no match, as the first value compared is 1.
    if (isWaitingForInput() && ++framesShown_ == time_alive) {
        framesShown_ = 0;
        moveOn();
    }
}
