/*
 * Turns bitmaps into rows of packed texels plus runs of texels that are not clear, and decides
 * which bitmaps are worth that. The free functions read those runs and texels to tell whether an
 * area is opaque or of one colour, and which pixels a scaled copy may touch. The cache converts a
 * bitmap only when it was already noted before the latest `dropUnused`, so one met for the first
 * time yields no source. `dropUnused` marks the passing of time: it ages the sources and swaps the
 * two sets of seen bitmaps.
 */
#include "platform/display/software/Sprites.h"

#include <algorithm>
#include <cmath>

#include "platform/display/software/Blends.h"

namespace platform {
namespace {

/// Pictures of so many texels at most are looked at for being all of one colour: a swatch stretched over a screen.
constexpr int kMostSwatchTexels = 256;

}  // namespace

// A row with alphas 0, 255, 255, 128 gives the runs 1 to 3, opaque, and 3 to 4, not opaque; ends
// are exclusive. Clear texels get no run but still go into `texels`, which must hold every texel
// for row and column to index it.
Source sourceOf(const std::shared_ptr<const Bitmap>& bitmap) {
    Source source{bitmap, bitmap->revision, bitmap->width, {}, {}, {}};
    source.texels.reserve(static_cast<std::size_t>(bitmap->width) * bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        source.rowStarts.push_back(source.runs.size());
        for (int x = 0; x < bitmap->width; ++x) {
            const Pixel& texel = bitmap->at(x, y);
            source.texels.push_back(Uint32{texel.a} << 24 | onScreen(texel));
            if (texel.a == 0) continue;
            const bool opaque = texel.a == 255;
            // The first test keeps a run from going on into the next row: the last run may belong
            // to the row above.
            const bool continues = source.runs.size() > source.rowStarts.back() && source.runs.back().end == x &&
                                   source.runs.back().opaque == opaque;
            if (continues) {
                ++source.runs.back().end;
            } else {
                source.runs.push_back({x, x + 1, opaque});
            }
        }
    }
    // A closing entry, so that the runs of the last row also end at `rowStarts[y + 1]`.
    source.rowStarts.push_back(source.runs.size());
    return source;
}

// The area must lie within the picture, since its rows index `rowStarts` directly.
bool isOpaque(const Source& source, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[y]);
        const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[y + 1]);
        // Runs of one kind never touch, so one run must hold the whole row of the area.
        const auto run = std::lower_bound(first, last, area.x, [](const Run& r, int texel) { return r.end <= texel; });
        if (run == last || !run->opaque || run->begin > area.x || run->end < area.x + area.w) return false;
    }
    return true;
}

// The area must hold at least one texel of the picture, as its first is read before any loop.
std::optional<Pixel> colorOf(const Source& source, const SDL_Rect& area) {
    if (area.w * area.h > kMostSwatchTexels) return std::nullopt;
    const Uint32 first = source.texels[static_cast<std::size_t>(area.y) * source.width + area.x];
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint32* texels = source.texels.data() + static_cast<std::ptrdiff_t>(y) * source.width;
        if (!std::all_of(texels + area.x, texels + area.x + area.w, [first](Uint32 texel) { return texel == first; })) {
            return std::nullopt;
        }
    }
    // The texels compared equal with their alpha, so the first one answers for the whole area.
    if (first >> 24 != 255) return std::nullopt;
    return Pixel{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8), static_cast<Uint8>(first), 255};
}

namespace {

/// The pixels that a run of texels may reach, with one to spare on either side for the nearest texel's rounding.
std::pair<int, int> pixelsOf(int begin, int end, int fromStart, int fromSize, int toStart, int toSize) {
    // With 10 texels drawn on 25 pixels from 100, texels 2 to 5 map to 5 and 12.5: the result
    // starts at 104 and is 10 pixels wide, a size and not an end.
    const auto at = [&](int texel) { return static_cast<double>(texel - fromStart) * toSize / fromSize; };
    const int first = toStart + static_cast<int>(std::floor(at(begin))) - 1;
    return std::pair{first, toStart + static_cast<int>(std::ceil(at(end))) + 1 - first};
}

/// The spans of texels that are not clear in rows `top` up to `bottom` of the rectangle's source, in order.
void spansOf(const Source& source, const SDL_Rect& from, int top, int bottom, std::vector<std::pair<int, int>>& spans) {
    spans.clear();
    for (int row = top; row < bottom; ++row) {
        const auto first = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row]);
        const auto last = source.runs.begin() + static_cast<std::ptrdiff_t>(source.rowStarts[row + 1]);
        for (auto run = first; run != last; ++run) {
            const int begin = std::max(run->begin, from.x);
            const int end = std::min(run->end, from.x + from.w);
            if (begin < end) spans.emplace_back(begin, end);
        }
    }
    // Each row adds its spans from left to right, but the rows interleave; the joining in
    // `footprintOf` needs them ordered by where they begin.
    std::ranges::sort(spans);
}

}  // namespace

// Appends to `out` without clearing it. The rectangles may overlap and reach a pixel past the
// destination, so they bound the drawing rather than trace it.
void footprintOf(const Source& source, const CopiedRectangle& rectangle, std::vector<SDL_Rect>& out) {
    const SDL_Rect& from = rectangle.source;
    const SDL_Rect& to = rectangle.destination;
    if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
    // Each rectangle costs a pass over the pieces of a picture: bands and gaps much smaller than these save less.
    constexpr int kBandPixels = 32;
    constexpr int kGapPixels = 32;
    // 16 rows drawn on 64 pixels give bands of 8 texels. At high scales the division gives 0, and
    // the loop over bands would not advance without the minimum of 1.
    const int bandTexels = std::max(1, kBandPixels * from.h / to.h);
    const int gapTexels = std::max(1, kGapPixels * from.w / to.w);
    thread_local std::vector<std::pair<int, int>> spans;
    for (int top = from.y; top < from.y + from.h; top += bandTexels) {
        const int bottom = std::min(top + bandTexels, from.y + from.h);
        spansOf(source, from, top, bottom, spans);
        if (spans.empty()) continue;
        const std::pair<int, int> rows = pixelsOf(top, bottom, from.y, from.h, to.y, to.h);
        const auto emit = [&](std::pair<int, int> span) {
            const auto [x, w] = pixelsOf(span.first, span.second, from.x, from.w, to.x, to.w);
            out.push_back({x, rows.first, w, rows.second});
        };
        std::pair<int, int> joined = spans.front();
        for (const auto& span : spans) {
            if (span.first > joined.second + gapTexels) {
                emit(joined);
                joined = span;
            } else {
                // A span that begins later may end sooner, as 2 to 4 does after 0 to 10.
                joined.second = std::max(joined.second, span.second);
            }
        }
        emit(joined);
    }
}

// The result points into the cache, so a later `dropUnused`, or a call after the bitmap's revision
// changed, may end its life.
const Source* SpriteSources::sourceFor(const std::shared_ptr<const Bitmap>& bitmap) {
    auto found = sources_.find(bitmap.get());
    // A bitmap let go of may leave its address to a new one.
    if (found != sources_.end() &&
        (found->second.bitmap.lock() != bitmap || found->second.revision != bitmap->revision)) {
        sources_.erase(found);
        found = sources_.end();
    }
    if (found != sources_.end()) {
        found->second.unusedPictures = 0;
        return &found->second;
    }
    const Seen seen = seenOf(*bitmap);
    if (!seenBefore_.contains(seen)) {
        seenNow_.insert(seen);
        return nullptr;
    }
    return &sources_.emplace(bitmap.get(), sourceOf(bitmap)).first->second;
}

// Foretells whether `sourceFor` would give a source, but converts and notes nothing. `RowPlan`
// relies on the two agreeing: it uses the source without a check.
bool SpriteSources::hasSource(const std::shared_ptr<const Bitmap>& bitmap) const {
    const auto found = sources_.find(bitmap.get());
    if (found != sources_.end() && found->second.bitmap.lock() == bitmap &&
        found->second.revision == bitmap->revision) {
        return true;
    }
    return seenBefore_.contains(seenOf(*bitmap));
}

// Takes the revision from the caller, so texels of an earlier state of the bitmap can still be
// found; the source's age stays as it was.
const Source* SpriteSources::keptSource(const std::shared_ptr<const Bitmap>& bitmap, unsigned revision) const {
    const auto found = sources_.find(bitmap.get());
    if (found == sources_.end() || found->second.revision != revision || found->second.bitmap.lock() != bitmap) {
        return nullptr;
    }
    return &found->second;
}

// Counts as a use of the bitmap without converting it.
void SpriteSources::keepSource(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto found = sources_.find(bitmap.get());
    if (found != sources_.end() && found->second.bitmap.lock() == bitmap &&
        found->second.revision == bitmap->revision) {
        found->second.unusedPictures = 0;
    } else {
        seenNow_.insert(seenOf(*bitmap));
    }
}

// Ages are tested before they grow, so a source outlasts `kMostUnusedPictures` + 1 calls after its
// last use and goes at the next, or sooner if its bitmap is gone.
void SpriteSources::dropUnused() {
    std::erase_if(sources_, [](const auto& entry) {
        return entry.second.unusedPictures > kMostUnusedPictures || entry.second.bitmap.expired();
    });
    for (auto& [bitmap, source] : sources_) ++source.unusedPictures;
    // A bitmap not noted again between two calls drops out of both sets and counts as new.
    seenBefore_ = std::move(seenNow_);
    seenNow_.clear();
}

}  // namespace platform
