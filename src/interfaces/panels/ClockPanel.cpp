/*
 * Polls the local time on each update, but rebuilds the texts only when the minute changes. The
 * pieces are laid out from left to right, each placed after the one before it, and the width that
 * results decides where the badge stands.
 */
#include "interfaces/panels/ClockPanel.h"

#include "interfaces/HudPictures.h"
#include "interfaces/panels/Badges.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr int kColonY = -6;  // A glyph hangs well below the top of its picture.
constexpr int kTextGap = 2;

double rightOf(const GameText& text) {
    return text.x + text.WIDTH;
}

}  // namespace

ClockPanel::ClockPanel(bool isUSTime)
    : dotsImage(hudPicture("dark_dialogChar_58")), USTime(isUSTime), icon_(hudPicture("clock_small_icon_1")) {
    y = badges::top();
    hoursText.y = minutesText.y = amText.y = pmText.y = badges::kTextY;
    dotsImage.y = kColonY;
    dotsImage.touchable = false;
    addChild(icon_);
    addChild(hoursText);
    addChild(dotsImage);
    addChild(minutesText);
    addChild(amText);
    addChild(pmText);
}

void ClockPanel::update() {
    const platform::LocalTime now = platform::toLocalTime(Utils::runtime->clock.now());
    const int minuteOfDay = now.hour * 60 + now.minute;
    // `minuteShown_` starts at -1, which no time of day equals, so the first update lays the badge
    // out.
    if (std::exchange(minuteShown_, minuteOfDay) != minuteOfDay) showTime(now.hour, now.minute);
    // The colon shows in even seconds and hides in odd ones.
    dotsImage.visible = now.second % 2 == 0;
    // This follows `showTime`, which may just have changed `WIDTH`.
    x = badges::rightAligned(WIDTH);
}

void ClockPanel::showTime(int hour, int minute) {
    amText.visible = USTime && hour < 12;
    pmText.visible = USTime && hour >= 12;
    // Maps 0 to 12, 11 to 11, 12 to 12 and 13 to 1, as a twelve-hour clock needs.
    hoursText.updateText(std::to_string(USTime ? (hour + 11) % 12 + 1 : hour));
    minutesText.updateText((minute < 10 ? "0" : "") + std::to_string(minute));

    hoursText.x = icon_.width() + badges::kIconGap;
    dotsImage.x = rightOf(hoursText) - 1;
    minutesText.x = rightOf(hoursText) + kTextGap;
    amText.x = pmText.x = rightOf(minutesText) + kTextGap;
    // The last visible text ends the badge. Without AM or PM that is the minutes.
    WIDTH = toInt(rightOf(pmText.visible ? pmText : amText.visible ? amText : minutesText));
}
