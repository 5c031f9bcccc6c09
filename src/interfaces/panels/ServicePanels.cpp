#include "interfaces/panels/ServicePanels.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "interfaces/ScreenTiles.h"
#include "interfaces/dialogs/balloons/CaptionBalloon.h"
#include "interfaces/panels/HorizontalPanel.h"
#include "interfaces/texts/GameText.h"

namespace {

using List = platform::GameServices::List;

constexpr int kRowHeight = 15;
constexpr int kSmallHeight = 8;
constexpr int kBandPadding = 6;
constexpr int kHemsHeight = 16;
constexpr int kBandBelowMiddle = 14;  // Leaves room for the heading above.
constexpr int kMargin = 10;
constexpr int kHeadingAboveBand = 24;
constexpr int kIconAboveHeading = 28;
constexpr int kClosingBelowBand = 12;
constexpr platform::Color kValueColor = 0xF18242;
constexpr platform::Color kInk = 0x4B2C7F;
constexpr platform::Color kFaintInk = 0x7A809E;  // What is not won yet.

constexpr int kNoticeTop = 28;  // Under the buttons along the top.
constexpr int kNoticeIconLeft = 2;
constexpr int kNoticeTextRight = 8;

GameText& addCentred(platform::Container& panel, std::string_view text, GameText::Type font, int top) {
    GameText& line = panel.emplaceChild<GameText>(text, font);
    line.setPosition(halfOf(Utils::WIDTH - line.WIDTH), top);
    return line;
}

}  // namespace

ServiceListPanel::ServiceListPanel(const List& list) {
    setScale(Utils::GFX_SCALE);
    emplaceChild<ScreenTiles>("background_panel_2");

    const int rows = static_cast<int>(list.rows.size());
    auto& band = emplaceChild<HorizontalPanel>(rows * kRowHeight + 2 * kBandPadding + kHemsHeight);
    band.setPosition(halfOf(Utils::WIDTH), halfOf(Utils::HEIGHT) + kBandBelowMiddle);
    const int bandTop = toInt(band.y) - halfOf(band.HEIGHT);
    for (int i = 0; i < rows; ++i) {
        addRow(list.rows[i], bandTop + kHemsHeight / 2 + kBandPadding + i * kRowHeight, /*ruled=*/i + 1 < rows);
    }

    addHeading(list, bandTop);
    addCentred(*this, list.closing, GameText::TYPE_SMALL, bandTop + band.HEIGHT + kClosingBelowBand);
}

void ServiceListPanel::addHeading(const List& list, int bandTop) {
    const int top = bandTop - kHeadingAboveBand;
    addCentred(*this, list.title, GameText::TYPE_BIG, top);
    auto& icon = emplaceChild<platform::Image>(
        hudPicture(list.kind == List::Achievements ? "achievementsButton1" : "leaderboardsButton1"));
    icon.setPosition(halfOf(Utils::WIDTH - toInt(icon.width())), top - kIconAboveHeading);
}

void ServiceListPanel::addRow(const List::Row& row, int top, bool ruled) {
    // The white font, inked: the dark one is too wide for the longest names.
    const int textTop = top + (kRowHeight - kSmallHeight) / 2;
    GameText& label = emplaceChild<GameText>(row.label, GameText::TYPE_SMALL);
    label.setPosition(kMargin, textTop);
    label.setColor(row.earned ? kInk : kFaintInk);
    GameText& value = emplaceChild<GameText>(row.value, GameText::TYPE_SMALL);
    value.setPosition(Utils::WIDTH - kMargin - value.WIDTH, textTop);
    value.setColor(row.earned ? kValueColor : kFaintInk);
    lines.push_back({label, value});
    if (ruled) {
        auto& rule = emplaceChild<platform::Image>(hudPicture("greyQuad"));
        stretchOver(rule, {kMargin - 2.0, top + kRowHeight - 1.0, Utils::WIDTH - 2.0 * kMargin + 4, 1});
    }
}

ServiceNoticePanel::ServiceNoticePanel(const std::string& text) {
    setScale(Utils::GFX_SCALE);
    touchable = false;
    auto words = std::make_unique<GameText>(text, GameText::TYPE_SMALL);
    auto icon = std::make_unique<platform::Image>(hudPicture("googleButton1"));  // The sign-in button's picture.

    const int iconWidth = toInt(icon->texture.width);
    const int height = toInt(icon->texture.height);
    const int width = kNoticeIconLeft + iconWidth + words->WIDTH + kNoticeTextRight;
    auto& balloon = emplaceChild<CaptionBalloon>(width, height);
    balloon.showOpen();
    icon->setPosition(kNoticeIconLeft, 0);
    words->setPosition(kNoticeIconLeft + iconWidth, halfOf(height - words->HEIGHT));
    balloon.adoptChild(std::move(icon));
    balloon.adoptChild(std::move(words));
    balloon.setPosition(halfOf(Utils::WIDTH - width), toInt(Utils::TOP_SCREEN_MARGIN) + kNoticeTop);
}

platform::GameServices::Look serviceLook() {
    return {
        .list = [](const List& list) { return std::make_unique<ServiceListPanel>(list); },
        .notice = [](const std::string& text) { return std::make_unique<ServiceNoticePanel>(text); },
    };
}
