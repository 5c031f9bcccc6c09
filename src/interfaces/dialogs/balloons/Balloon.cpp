/*
 * Draws a frame from nine stretched pictures and animates its opening and closing. A tween writes
 * the current size to `area` and the sideways shift to `shift_`; while the balloon enters or
 * leaves, `update` fits the pictures to them through `adaptToArea`. Once the tween's callback has
 * set `IS_TWEEN_OVER`, the next `update` moves the state on, from entering to staying or from
 * exiting to over. `fadeIn` and `fadeOut` only request the change of state.
 */
#include "interfaces/dialogs/balloons/Balloon.h"

#include <algorithm>

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr Action START_ACTION{"START_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};
constexpr Action EXIT_ACTION{"EXIT_ACTION"};

constexpr double kTweenSeconds = 0.1;
constexpr double kClosedShare = 0.1;
constexpr int kCornerSize = 5;
constexpr int kMinWidth = 16;
constexpr int kMinHeight = 8;

/// Which part of the frame a piece covers along one axis.
enum Stretch { Start, Middle, End };

struct Piece {
    std::string_view picture;
    Stretch across;
    Stretch down;
};

// The order is that of the children: `adaptToArea` finds each piece's image by its index, so a
// subclass may add children only after these nine.
constexpr Piece kPieces[] = {
    {"dialog_corner", Start, Start},     {"dialog_border", Middle, Start},      {"dialog_corner", End, Start},
    {"dialog_border_side", End, Middle}, {"dialog_corner", End, End},           {"dialog_border", Middle, End},
    {"dialog_corner", Start, End},       {"dialog_border_side", Start, Middle}, {"dialog_full", Middle, Middle},
};

struct Span {
    double from;
    double length;
};

/// The pictures show the top and the left of the frame, so those at the far end run backward from the edge. A frame
/// lower than two corners turns its middle pieces over into the overlap of the corners, which they fill.
Span spanOf(Stretch stretch, double start, double length) {
    if (stretch == Start) return {start, kCornerSize};
    if (stretch == End) return {start + length, -kCornerSize};
    // For a length of 8, the corners cover 0 to 5 and 8 back to 3, and the middle runs from 5 over
    // -2 to 3.
    return {start + kCornerSize, length - 2 * kCornerSize};
}

}  // namespace

Balloon::Balloon(int fullWidth, int fullHeight, double growsFrom)
    : WIDTH(fullWidth), HEIGHT(fullHeight), growsFrom_(growsFrom), area{WIDTH * kClosedShare, HEIGHT * kClosedShare} {
    for (const Piece& piece : kPieces) emplaceChild<platform::Image>(hudPicture(piece.picture));
    adaptToArea();
    defineStates();
}

void Balloon::defineStates() {
    stateMachine.setRule(IS_WAITING_STATE, START_ACTION, IS_ENTERING_STATE);
    stateMachine.setRule(IS_ENTERING_STATE, END_ACTION, IS_STAYING_STATE);
    stateMachine.setRule(IS_STAYING_STATE, EXIT_ACTION, IS_EXITING_STATE);
    stateMachine.setRule(IS_EXITING_STATE, END_ACTION, IS_OVER_STATE);
    // Closing is also allowed before the balloon has opened or finished opening, so that it still
    // ends in IS_OVER_STATE.
    stateMachine.setRule(IS_WAITING_STATE, EXIT_ACTION, IS_EXITING_STATE);
    stateMachine.setRule(IS_ENTERING_STATE, EXIT_ACTION, IS_EXITING_STATE);

    stateMachine.setFunctionToState(IS_ENTERING_STATE, [this] { startTween(growing_, 1, 0); });
    stateMachine.setFunctionToState(IS_EXITING_STATE, [this] { startTween(shrinking_, kClosedShare, closedShift_); });
    stateMachine.setState(IS_WAITING_STATE);
}

void Balloon::fadeIn() {
    stateMachine.performAction(START_ACTION);
}

void Balloon::showOpen() {
    area = {static_cast<double>(WIDTH), static_cast<double>(HEIGHT)};
    adaptToArea();
    stateMachine.setState(IS_STAYING_STATE);
}

void Balloon::fadeOut() {
    stateMachine.performAction(EXIT_ACTION);
}

void Balloon::update() {
    if (!stateMachine.isAnyOf(IS_ENTERING_STATE, IS_EXITING_STATE)) return;
    adaptToArea();
    if (IS_TWEEN_OVER) stateMachine.performAction(END_ACTION);
}

void Balloon::setOffset(double amount) {
    // Growing brings `shift_` back to 0, while `closedShift_` keeps the amount as the target for
    // shrinking.
    shift_ = closedShift_ = amount;
    adaptToArea();
    updateArrow(amount);
}

void Balloon::startTween(std::optional<platform::Tween>& tween, double share, double shift) {
    // Left set from the growing, it would end the shrinking at its first update.
    IS_TWEEN_OVER = false;
    tween.emplace(Utils::juggler, kTweenSeconds);
    tween->roundToInt = true;
    tween->animate(area.x, WIDTH * share);
    tween->animate(area.y, HEIGHT * share);
    tween->animate(shift_, shift);
    tween->onComplete = [this] {
        IS_TWEEN_OVER = true;
        adaptToArea();
    };
}

void Balloon::adaptToArea() {
    // Without a shift, a balloon of 100 by 40 starts with an area of 10 by 4, which the minimums
    // raise to 16 by 8. Its left is then 42, and its top 32 if it grows from the bottom, or 16
    // from the centre.
    const int frameWidth = std::max(toInt(area.x), kMinWidth);
    const int frameHeight = std::max(toInt(area.y), kMinHeight);
    const int left = floorToInt((WIDTH - frameWidth) * 0.5) + ceilToInt(shift_);
    const int top = floorToInt((HEIGHT - frameHeight) * growsFrom_);
    int index = 0;
    for (const Piece& piece : kPieces) {
        const Span across = spanOf(piece.across, left, frameWidth);
        const Span down = spanOf(piece.down, top, frameHeight);
        stretchOver(static_cast<platform::Image&>(getChildAt(index++)),
                    {across.from, down.from, across.length, down.length});
    }
}
