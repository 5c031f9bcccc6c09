/*
 * Lays the table of lines out once as centred texts in one container, then scrolls by moving only
 * that container behind a fixed mask. `update` keeps the exact position as a fraction and shows it
 * in whole pixels.
 */
#include "interfaces/panels/CreditsPanel.h"

#include <string>

#include "StringsManager.h"
#include "Utils.h"
#include "interfaces/texts/GameText.h"

namespace {

// `kHeadingByKey` looks its text up in the string table; the other two styles print it as it
// stands.
enum Style { kHeading, kHeadingByKey, kValue };

struct Line {
    int y;
    Style style;
    const char* text;
};

// The y of the last line. `update` uses it to tell when the whole list has gone by, so it has to
// stay the largest y in the table.
constexpr int end_y = 237;
constexpr Line kLines[] = {
    {0, kHeading, "tumblewick"},
    {43, kHeadingByKey, "credits_line_0"},
    {54, kValue, Utils::IS_ANDROID ? Utils::VERSION_STRING_ANDROID : Utils::VERSION_STRING},
    {86, kHeadingByKey, "credits_line_2"},
    {97, kValue, "velloran"},
    {129, kHeadingByKey, "credits_line_3"},
    {140, kValue, "game team"},
    {151, kValue, "art team"},
    {183, kHeadingByKey, "credits_line_4"},
    {194, kValue, "music team"},
    {205, kValue, "sound team"},
    {end_y, kHeading, "thanks for playing!!"},
};

constexpr platform::Color kValueColor = 0xF18242;
constexpr int kHems = 16;
constexpr int kStartAboveMiddle = 15;
constexpr double kSpeed = 0.2;
constexpr int kExitMargin = 24;
constexpr int kEntryMargin = 4;

std::unique_ptr<GameText> makeText(const Line& line) {
    if (line.style == kValue) {
        auto value = std::make_unique<GameText>(line.text, GameText::TYPE_SMALL);
        value->setColor(kValueColor);
        return value;
    }
    const std::string text(line.style == kHeadingByKey ? StringsManager::GetString(line.text) : line.text);
    return std::make_unique<GameText>(text, GameText::TYPE_SMALL_DARK, "", /*endIcon=*/false, /*shorter=*/true);
}

}  // namespace

// The starting position is worked out from `HEIGHT`, which is declared earlier and so is set
// first. A band of 96 gives a window of 80 and a start at 25.
CreditsPanel::CreditsPanel(int bandWidth, int bandHeight)
    : WIDTH(bandWidth), HEIGHT(bandHeight - kHems), yPos(toInt(HEIGHT * 0.5 - kStartAboveMiddle)) {
    touchable = false;
    mask = platform::Rect{0, 1, static_cast<double>(WIDTH), HEIGHT - 1.0};
    for (const Line& line : kLines) {
        GameText& text = textContainer.adoptChild(makeText(line));
        text.pivotX = halfOf(text.WIDTH);
        text.setPosition(halfOf(WIDTH), line.y);
    }
    textContainer.y = yPos;
    addChild(textContainer);
}

void CreditsPanel::update() {
    yPos -= kSpeed;
    // At -261 the last line lies 24 pixels above the window, so the jump to 4 pixels below it
    // happens out of sight.
    if (yPos < -(end_y + kExitMargin)) yPos = HEIGHT + kEntryMargin;
    // At 0.2 a frame the text moves one pixel in about five updates. Rounding `yPos` itself would
    // spoil that pace.
    textContainer.y = floorToInt(yPos);
}
