#include "platform/display/software/Composer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display/software/Blends.h"

namespace platform {
namespace {

// Stretched this many times or more, a row is copied as runs of one texel each.
constexpr int kLeastRunLength = 4;
constexpr int kTexelsToACacheLine = 16;
constexpr std::size_t kRunsToACacheLine = 64 / sizeof(Run);

}  // namespace

void Composer::reset(const Source& source, const CopiedRectangle& rectangle, const Placement& placement) {
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&placement.to, &placement.area, &visible)) visible = {};
    // The texels of the columns depend only on where the visible ones lie in the rectangle: a piece that stays, or
    // moves within the canvas, keeps them from the picture before.
    const bool sameColumns = !SDL_RectEmpty(&visible) && !columns_.empty() && rectangle.source.x == from_.x &&
                             rectangle.source.w == from_.w && placement.to.w == to_.w &&
                             visible.x - placement.to.x == offset_ && visible.w == visible_.w;
    source_ = &source;
    to_ = placement.to;
    from_ = rectangle.source;
    color_ = rectangle.color;
    plain_ = color_ == kPlainColor;
    premultiplied_ = (placement.scaled && !placement.pastEdge) || !plain_;
    rowBefore_ = -1;
    runsBefore_ = -1;
    visible_ = visible;
    if (SDL_RectEmpty(&visible_)) {
        columns_.clear();
        return;
    }
    down_ = NearestTexels(from_.h, to_.h).step;
    if (!sameColumns) findColumns();
}

void Composer::findColumns() {
    const NearestTexels across(from_.w, to_.w);
    offset_ = visible_.x - to_.x;
    // The texel of each visible column, from the bitmap's left edge.
    columns_.resize(static_cast<std::size_t>(visible_.w));
    for (int x = 0; x < visible_.w; ++x) columns_[x] = from_.x + across(offset_ + x);
    // The first visible column at or after each texel, from the first visible one on: where a run of texels starts.
    firstColumns_.assign(static_cast<std::size_t>(columns_.back() - columns_.front()) + 2, visible_.w);
    for (int x = visible_.w - 1; x >= 0; --x) firstColumns_[columns_[x] - columns_.front()] = x;
    for (auto texel = static_cast<std::ptrdiff_t>(firstColumns_.size()) - 2; texel >= 0; --texel) {
        firstColumns_[texel] = std::min(firstColumns_[texel], firstColumns_[texel + 1]);
    }
    // Scaled up a whole number of times, the renderer's nearest texels repeat each texel exactly as often.
    repeat_ = to_.w % from_.w == 0 ? to_.w / from_.w : 0;
    if (repeat_ > 0) {
        int texel = from_.x + offset_ / repeat_;
        int into = offset_ % repeat_;
        for (int x = 0; x < visible_.w && repeat_ > 0; ++x) {
            if (columns_[x] != texel) repeat_ = 0;
            if (++into == repeat_) {
                into = 0;
                ++texel;
            }
        }
    }
    // Stretched far, each texel covers a run of pixels, copied as one.
    columnEnds_.clear();
    if (!spreadsFourAtATime(repeat_) && visible_.w >= kLeastRunLength * from_.w) {
        for (int x = 1; x <= visible_.w; ++x) {
            if (x == visible_.w || columns_[x] != columns_[x - 1]) columnEnds_.push_back(x);
        }
    }
}

bool Composer::repeatsRow(int y) const {
    return from_.y + NearestTexels(down_)(y - to_.y) == rowBefore_;
}

void Composer::row(int y, Uint32* canvasRow, const Uint32* above) {
    const int row = from_.y + NearestTexels(down_)(y - to_.y);
    const Uint32* texels = source_->texels.data() + static_cast<std::ptrdiff_t>(row) * source_->width;
    // Scaled up, the row above may have come from the same texels: its opaque runs are these pixels already.
    const bool again = std::exchange(rowBefore_, row) == row;
    if (!again) {
        findSpans(row, texels);
        // The next row of texels is blended a few rows of the canvas further down. Fetched now, it is in the
        // processor's cache by then: a frame starts with a cold cache, and these rows lie far apart in memory.
        if (row + 1 < from_.y + from_.h) fetchRowAfter(row, texels);
    }
    blendSpans(texels, canvasRow + visible_.x, again && above ? above + visible_.x : nullptr);
}

void Composer::findSpans(int row, const Uint32* texels) {
    const Source& source = *source_;
    // Where the runs of the row of texels fall among the visible columns: the same for each row scaled from it.
    spans_.clear();
    const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row]);
    const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row + 1]);
    const auto reaches = [this](const Run& r) { return r.end > columns_.front(); };
    // The first run that reaches the first visible column. Rows of texels one below the other have their runs in
    // about the same places, so the search starts where the row before found its own, and stays in memory that was
    // fetched for it.
    auto run = runsBefore_ < 0 ? std::partition_point(first, last, [&](const Run& r) { return !reaches(r); })
                               : first + std::min<std::ptrdiff_t>(runsBefore_, last - first);
    while (run != first && reaches(*std::prev(run))) --run;
    while (run != last && !reaches(*run)) ++run;
    runsBefore_ = run - first;
    const auto firstAt = [this](int texel) -> std::ptrdiff_t {
        return firstColumns_[std::clamp(texel - columns_.front(), 0, static_cast<int>(firstColumns_.size()) - 1)];
    };
    for (; run != last && run->begin <= columns_.back(); ++run) {
        spans_.push_back({firstAt(run->begin), firstAt(run->end), run->opaque});
    }
    if (premultiplied_) {
        const bool blends = std::ranges::any_of(spans_, [this](const Span& span) { return !span.opaque || !plain_; });
        shares_.resize(static_cast<std::size_t>(columns_.back() - columns_.front()) + 1);
        if (blends) sharesOf(texels + columns_.front(), static_cast<int>(shares_.size()), color_, shares_.data());
    }
}

void Composer::fetchRowAfter(int row, const Uint32* texels) const {
    const Source& source = *source_;
    const Uint32* below = texels + source.width;
    for (int texel = columns_.front(); texel <= columns_.back(); texel += kTexelsToACacheLine) {
        __builtin_prefetch(below + texel);
    }
    __builtin_prefetch(below + columns_.back());
    const std::size_t next =
        std::min(source.rowStarts[row + 1] + static_cast<std::size_t>(runsBefore_), source.rowStarts[row + 2]);
    for (std::size_t at = next; at < std::min(next + 2 * kRunsToACacheLine, source.runs.size());
         at += kRunsToACacheLine) {
        __builtin_prefetch(source.runs.data() + at);
    }
}

void Composer::blendSpans(const Uint32* texels, Uint32* out, const Uint32* from) const {
    for (const auto& [begin, end, opaque] : spans_) {
        if (opaque && plain_) {
            // Both blends give an opaque texel in its plain colour exactly.
            if (from) {
                std::memcpy(out + begin, from + begin, static_cast<std::size_t>(end - begin) * sizeof(Uint32));
            } else if (!columnEnds_.empty()) {
                auto run = std::ranges::upper_bound(columnEnds_, static_cast<int>(begin));
                for (auto x = begin; x < end; ++run) {
                    const auto stop = std::min<std::ptrdiff_t>(*run, end);
                    fillPixels(out + x, stop - x, texels[columns_[x]] & kColorBits);
                    x = stop;
                }
            } else {
                copyOpaque(texels, columns_.data(), out, begin, end, repeat_, offset_);
            }
        } else if (premultiplied_) {
            blendPremultipliedRun(shares_.data(), columns_.front(), columns_.data(), out, begin, end);
        } else {
            for (auto x = begin; x < end; ++x) out[x] = blendedStraight(texels[columns_[x]], out[x]);
        }
    }
}

void compose(const Source& source, const CopiedRectangle& rectangle, const Placement& placement, SDL_Surface& canvas) {
    thread_local Composer composer;
    composer.reset(source, rectangle, placement);
    const SDL_Rect& visible = composer.visible();
    SDL_LockSurface(&canvas);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        composer.row(y, rowOf(canvas, y), y > visible.y ? rowOf(canvas, y - 1) : nullptr);
    }
    SDL_UnlockSurface(&canvas);
}

}  // namespace platform
