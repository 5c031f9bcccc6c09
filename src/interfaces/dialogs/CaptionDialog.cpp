/*
 * Gives a dialog its caption frame and moves its pivot to the middle of the box.
 */
#include "interfaces/dialogs/CaptionDialog.h"

#include "game_utils/Numbers.h"
#include "interfaces/dialogs/balloons/CaptionBalloon.h"

CaptionDialog::CaptionDialog(Script script)
    : CaptionDialog(std::move(script), {.widths = BitmapText::TYPE_SMALL_DARK}) {}

CaptionDialog::CaptionDialog(Script script, const DialogStyle& style) : Dialog(std::move(script), style) {
    // The base constructor has already measured the box.
    setBalloon(std::make_unique<CaptionBalloon>(WIDTH, HEIGHT));
    setPivot(halfOf(WIDTH), halfOf(HEIGHT));
}
