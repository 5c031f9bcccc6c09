/*
 * Builds a full-screen list once, in the constructor, as child quads and lines of text: paper,
 * title, a stripe with two texts for each row, and the closing hint. Sizes are worked out in units
 * of a 180x320 layout. A lifted touch runs the callback.
 */
#include "platform/services/ListView.h"

#include <algorithm>

#include "platform/display/DeviceText.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

namespace platform {
namespace {

constexpr Color kPaper = 0x292C33;
constexpr Color kStripe = 0x383C47;
constexpr Color kInk = 0xFFF1E8;
constexpr Color kFaintInk = 0x9A9CA8;
constexpr Color kAccent = 0xFFC95C;

}  // namespace

ListView::ListView(Point size, const std::string& title, const std::vector<Row>& rows, std::function<void()> onTap)
    : onTap_(std::move(onTap)) {
    // The smaller ratio keeps the layout inside both sides: 720x1600 gives min(4, 5) = 4.
    const double unit = std::min(size.x / 180, size.y / 320);
    const double margin = 8 * unit;
    const double rowHeight = 22 * unit;
    // `anchor` is the share of the text's width that lies left of `textX`.
    const auto write = [&](const std::string& text, double points, Color color, double textX, double anchor,
                           double middleY) {
        // The cast cuts the font size down to whole pixels: 10 points at a unit of 1.25 become 12.
        auto& line = emplaceChild<DeviceText>(DeviceFont{"", static_cast<int>(points * unit), color}, text);
        // An anchor of 0 starts the text at `textX`, 0.5 centres it there and 1 ends it there.
        line.setPosition(textX - line.width() * anchor, middleY - line.height() / 2);
    };

    emplaceChild<Quad>(size.x, size.y, kPaper);
    write(title, 16, kAccent, size.x / 2, 0.5, 36 * unit);
    double top = 60 * unit;
    for (const Row& row : rows) {
        // The stripe is two units shorter than its row and starts one unit down, which leaves a
        // gap of two units between stripes.
        emplaceChild<Quad>(size.x - 2 * margin, rowHeight - 2 * unit, kStripe).setPosition(margin, top + unit);
        write(row.label, 10, row.earned ? kInk : kFaintInk, margin * 1.5, 0, top + rowHeight / 2);
        write(row.value, 10, row.earned ? kAccent : kFaintInk, size.x - margin * 1.5, 1, top + rowHeight / 2);
        top += rowHeight;
    }
    write("tap to close", 10, kFaintInk, size.x / 2, 0.5, size.y - 20 * unit);
}

void ListView::onTouch(const Touch& touch) {
    if (!touch.hasLifted()) return;
    // The callback may free this view and `onTap_` with it, so a copy is called that lives until
    // the call returns.
    const auto handler = onTap_;
    handler();
}

}  // namespace platform
