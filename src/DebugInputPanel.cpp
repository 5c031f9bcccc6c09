/*
 * Lays out number fields, sliders with multiplier fields and text lines, and turns typing and
 * dragging into numbers that other code polls. Touches arrive in `onTouch`, which picks the
 * focused field or moves a handle; the stage's typed text and keys arrive in `type`, which edits
 * that field. The fields' text and the handles' positions are the only record of the values:
 * `showValues` redraws them after a change, and `number` and `sliderValue` compute from them on
 * demand.
 */
#include "DebugInputPanel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/display/DeviceText.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using platform::DeviceText;
using platform::Quad;

namespace {

constexpr double kVeilAlpha = 0.4;
constexpr double kFieldHeight = 16;
constexpr double kTrackLength = 160;
// Half the handle's width left of the track, which starts at 32, so that the handle's middle runs
// exactly along the track.
constexpr double kHandleLeft = 28;
constexpr platform::Color kHandleColor = 0xFF70FF;
constexpr platform::Color kLabelColor = 0x0FFFFF;
constexpr std::array<platform::Point, 4> kNumberSpots{{{32, 16}, {176, 16}, {32, 48}, {176, 48}}};
constexpr std::array<platform::Point, 4> kLineSpots{{{32, 156}, {32, 180}, {176, 156}, {176, 180}}};

double sliderRowY(int index) {
    return 80 + 16 * index;
}

DeviceText& addText(platform::Container& parent, platform::Point spot, int size = 12,
                    platform::Color color = platform::kWhite) {
    auto& text = parent.emplaceChild<DeviceText>(platform::DeviceFont{"Arial", size, color});
    text.setPosition(spot.x, spot.y);
    text.touchable = false;
    return text;
}

}  // namespace

/// A line that takes typing once it has been clicked.
class DebugInputPanel::Field : public platform::Container {
public:
    Field(platform::Point spot, double width, std::string start) : text(std::move(start)) {
        setPosition(spot.x, spot.y);
        mask = platform::Rect{0, 0, width, kFieldHeight};
        emplaceChild<Quad>(width, kFieldHeight).setAlpha(kVeilAlpha);
        for (const double edgeY : {0.0, kFieldHeight - 1}) emplaceChild<Quad>(width, 1).y = edgeY;
        for (const double edgeX : {0.0, width - 1}) emplaceChild<Quad>(1, kFieldHeight).x = edgeX;
        shown_ = &addText(*this, {2, 0});
    }

    // The text must be a number to its last character: "2.5" gives 2.5, "2x" not-a-number. With an
    // empty text the end pointer already stands on the terminator, which gives 0.
    double number() const {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return *end == '\0' ? value : std::nan("");
    }

    // The bar marks the focus in the display alone; `text` stays free of it, so `number` can parse
    // it.
    void show(bool focused) { shown_->setText(focused ? text + '|' : text); }

    std::string text;

private:
    DeviceText* shown_;
};

DebugInputPanel::DebugInputPanel(platform::Stage& stage) : stage_(stage) {
    instance_ = this;
    visible = false;
    emplaceChild<Quad>(320, 208, 0x000000).setAlpha(kVeilAlpha);
    for (int i = 0; i < 4; ++i) {
        const double rowY = sliderRowY(i);
        numbers_[i] = &emplaceChild<Field>(kNumberSpots[i], 112, "");
        lines_[i] = &addText(*this, kLineSpots[i], 10);
        emplaceChild<Quad>(kTrackLength, 2).setPosition(32, rowY + 9);
        auto& handle = emplaceChild<Quad>(8, 8, kHandleColor);
        handle.setPosition(kHandleLeft + kTrackLength / 2, rowY + 6);
        // `onTouch` knows a handle by this prefix.
        handle.name = "cursor_" + std::to_string(i + 1);
        sliders_[i] = {&handle, &emplaceChild<Field>(platform::Point{208, rowY}, 48, "1"),
                       &addText(*this, {264, rowY})};
    }
    typing_ = stage.textTyped.connect([this](std::string_view text) { type(text, false); });
    erasing_ = stage.keyDown.connect([this](platform::Key key) { type("", key == platform::Key::Backspace); });
}

DebugInputPanel::~DebugInputPanel() {
    instance_ = nullptr;
}

void DebugInputPanel::toggle() {
    visible = !visible;
    // The stage's signals stay connected while the panel is hidden; without a focus, `type`
    // ignores them.
    focus_ = nullptr;
    stage_.overlay.addChild(*this);
    if (!std::exchange(labelled_, true)) addLabels();
    showValues();
}

// Left until the panel is first shown, so that a player's start never waits for the device's fonts.
void DebugInputPanel::addLabels() {
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i + 1);
        addText(*this, {kNumberSpots[i].x - 16, kNumberSpots[i].y}, 12, kLabelColor).setText("c" + number);
        addText(*this, {12, sliderRowY(i)}, 12, kLabelColor).setText("s" + number);
    }
}

void DebugInputPanel::onTouch(const platform::Touch& touch) {
    platform::DisplayObject& target = *touch.target;
    if (touch.phase == platform::TouchPhase::Began) {
        // The parent of a field's quads is the field, but a handle's is the panel, so grabbing a
        // handle ends the typing.
        focus_ = dynamic_cast<Field*>(target.parent());
        // Keeps the handle from jumping to the pointer: grabbed at 110 while it stands at 108, it
        // follows to 148 when the pointer reaches 150.
        grabOffset_ = target.x - touch.position.x;
    }
    if (target.name.starts_with("cursor_")) {
        target.x = std::clamp(touch.position.x + grabOffset_, kHandleLeft, kHandleLeft + kTrackLength);
    }
    showValues();
}

void DebugInputPanel::type(std::string_view text, bool eraseLast) {
    if (!focus_) return;
    if (eraseLast && !focus_->text.empty()) focus_->text.pop_back();
    focus_->text += text;
    showValues();
}

void DebugInputPanel::showValues() {
    for (int i = 0; i < 4; ++i) {
        for (Field* field : {numbers_[i], sliders_[i].multiplier}) field->show(field == focus_);
        std::array<char, 32> digits{};
        std::snprintf(digits.data(), digits.size(), "%.4g", sliderValue(i));
        sliders_[i].display->setText(digits.data());
    }
}

double DebugInputPanel::number(int index) const {
    return numbers_[index]->number();
}

double DebugInputPanel::sliderValue(int index) const {
    const Slider& slider = sliders_[index];
    // The track's middle is 0. With a multiplier of 3, a handle at 148 gives (120 / 160 - 0.5) * 2
    // * 3 = 1.5; a multiplier that is not-a-number carries through to the result.
    return ((slider.handle->x - kHandleLeft) / kTrackLength - 0.5) * 2 * slider.multiplier->number();
}
