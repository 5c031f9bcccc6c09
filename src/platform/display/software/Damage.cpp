#include "platform/display/software/Damage.h"

#include <algorithm>
#include <optional>
#include <span>

namespace platform {
namespace {

// At most so many pictures at the start of a frame are weighed as painting the stage over.
constexpr std::size_t kMostCovering = 64;

constexpr std::uint64_t kHashSeed = 14695981039346656037u;

/// FNV-1a: quick, and good enough to tell pieces apart, which are compared whole where their hashes agree.
std::uint64_t hashOf(std::uint64_t hash, std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) hash = (hash ^ static_cast<std::uint64_t>(byte)) * 1099511628211u;
    return hash;
}

/// What tells the batch apart within its clip on the stage.
std::uint64_t hashOfBatch(const DrawList::Batch& batch, const SDL_Rect& clip) {
    const std::array<std::uint64_t, 7> fields{reinterpret_cast<std::uintptr_t>(batch.bitmap.get()),
                                              batch.bitmap ? batch.bitmap->revision : 0u,
                                              static_cast<std::uint64_t>(clip.x),
                                              static_cast<std::uint64_t>(clip.y),
                                              static_cast<std::uint64_t>(clip.w),
                                              static_cast<std::uint64_t>(clip.h),
                                              batch.glow ? 1u : 0u};
    return hashOf(kHashSeed, std::as_bytes(std::span(fields)));
}

unsigned revisionOf(const DrawList::Batch& batch) {
    return batch.bitmap ? batch.bitmap->revision : 0;
}

// Rectangles that overlap or lie closer than this are drawn as one, where that draws few pixels more than the two:
// each costs a pass over the whole list. The bands of a picture with clear texels around its shapes, such as a sky of
// scattered clouds, mostly stay apart.
constexpr int kMostGap = 8;
constexpr double kMostWaste = 0.25;  ///< Of the two rectangles' area.
constexpr double kLeastWaste = 64 * 64;

double area(const SDL_Rect& r) {
    return static_cast<double>(r.w) * r.h;
}

bool joins(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect wider{a.x - kMostGap, a.y - kMostGap, a.w + 2 * kMostGap, a.h + 2 * kMostGap};
    if (!SDL_HasIntersection(&wider, &b)) return false;
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    const double apart = area(a) + area(b);
    return area(both) - apart <= std::max(kLeastWaste, kMostWaste * apart);
}

/// Whether a piece of the list draws what one of the picture shown drew.
bool samePiece(const TwoPictures& pictures, const Piece& now, const Piece& then) {
    const DrawList::Batch& a = pictures.list.batches()[now.batch];
    const DrawList::Batch& b = pictures.shown.batches()[then.batch];
    if (a.bitmap != b.bitmap || a.glow != b.glow || a.clip != b.clip || now.count != then.count) return false;
    if (a.bitmap && a.bitmap->revision != pictures.shownRevisions[then.batch]) return false;
    return std::ranges::equal(pictures.list.vertices().subspan(now.first, now.count),
                              pictures.shown.vertices().subspan(then.first, then.count));
}

/// Whether the renderer cuts the piece by its own rounding where a rectangle cuts it, so that it only draws the
/// same pixels when drawn whole.
bool roundedWhereCut(const DrawList& list, const Piece& piece, const SpriteSources& sources, const SDL_Surface& pixels,
                     const SDL_Rect& viewport) {
    const DrawList::Batch& batch = list.batches()[piece.batch];
    if (!batch.bitmap) return false;
    if (batch.glow || piece.count != 6) return true;
    const auto rectangle = copiedRectangleAt(list, batch, piece.first);
    if (!rectangle) return true;
    if (rectangle->source.w == rectangle->destination.w && rectangle->source.h == rectangle->destination.h) {
        return false;
    }
    // Scaled: exact only where a kept copy is blended in its place.
    return !placementOf(*batch.bitmap, *rectangle, pixels, viewport, toPixels(batch.clip)) ||
           !sources.hasSource(batch.bitmap);
}

}  // namespace

void findPieces(const DrawList& list, int width, int height, std::vector<Piece>& out) {
    out.clear();
    const SDL_Rect stageArea{0, 0, width, height};
    const auto batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        SDL_Rect clip = toPixels(batch.clip);
        if (!SDL_IntersectRect(&clip, &stageArea, &clip)) continue;
        const std::uint64_t batchHash = hashOfBatch(batch, clip);
        const int step = batch.bitmap ? 6 : 3;
        const int end = batch.firstVertex + batch.vertexCount;
        for (int first = batch.firstVertex; first < end; first += step) {
            const int count = std::min(step, end - first);
            const auto corners = list.vertices().subspan(first, count);
            SDL_Rect box = boundsOf(corners);
            if (!SDL_IntersectRect(&box, &clip, &box)) continue;
            out.push_back({hashOf(batchHash, std::as_bytes(corners)), static_cast<int>(i), first, count, box});
        }
    }
}

bool Damage::straddles(const SDL_Rect& box) const {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&box, &stage_, &part)) return false;
    return std::ranges::any_of(rectangles_, [&](const SDL_Rect& rectangle) {
        SDL_Rect common{};
        return SDL_IntersectRect(&rectangle, &part, &common) && (common.w != part.w || common.h != part.h);
    });
}

double Damage::share() const {
    double all = 0;
    for (const SDL_Rect& rectangle : rectangles_) all += area(rectangle);
    return all / std::max(1.0, area(stage_));
}

void Damage::add(const SDL_Rect& box, bool whole) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&box, &stage_, &part)) return;
    // Those it joins, and those their union joins in turn, become one.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < rectangles_.size(); ++i) {
            const bool joined =
                whole ? SDL_HasIntersection(&rectangles_[i], &part) == SDL_TRUE : joins(rectangles_[i], part);
            if (!joined) continue;
            SDL_UnionRect(&rectangles_[i], &part, &part);
            rectangles_[i] = rectangles_.back();
            rectangles_.pop_back();
            grown = true;
            break;
        }
    }
    rectangles_.push_back(part);
}

const Matching& DamageTracker::match(const TwoPictures& pictures) {
    byHash_.clear();
    for (std::size_t i = 0; i < pictures.shownPieces.size(); ++i) byHash_.emplace_back(pictures.shownPieces[i].hash, i);
    std::ranges::sort(byHash_);
    matching_.now.assign(pictures.pieces.size(), false);
    matching_.shown.assign(pictures.shownPieces.size(), false);
    std::size_t last = 0;  // One past the piece of the picture shown matched last.
    for (std::size_t i = 0; i < pictures.pieces.size(); ++i) {
        const Piece& piece = pictures.pieces[i];
        const auto found = std::ranges::lower_bound(byHash_, std::pair{piece.hash, last});
        if (found != byHash_.end() && found->first == piece.hash &&
            samePiece(pictures, piece, pictures.shownPieces[found->second])) {
            matching_.now[i] = true;
            matching_.shown[found->second] = true;
            last = found->second + 1;
        }
    }
    return matching_;
}

const Damage& DamageTracker::findDamage(const TwoPictures& pictures, const Matching& matching,
                                        const SpriteSources& sources, const SDL_Surface& pixels,
                                        const SDL_Rect& viewport, int width, int height) {
    damage_.reset(width, height);
    for (std::size_t i = 0; i < pictures.pieces.size(); ++i) {
        const Piece& piece = pictures.pieces[i];
        if (!matching.now[i])
            markDrawn(piece, pictures.list, revisionOf(pictures.list.batches()[piece.batch]), sources);
        // Past either, the whole picture is drawn, and the rest of the pieces need not be looked at.
        if (damage_.tooMuch()) return damage_;
    }
    for (std::size_t i = 0; i < pictures.shownPieces.size(); ++i) {
        const Piece& piece = pictures.shownPieces[i];
        if (!matching.shown[i]) markDrawn(piece, pictures.shown, pictures.shownRevisions[piece.batch], sources);
    }
    markRoundedWhole(pictures, sources, pixels, viewport);
    return damage_;
}

void DamageTracker::markRoundedWhole(const TwoPictures& pictures, const SpriteSources& sources,
                                     const SDL_Surface& pixels, const SDL_Rect& viewport) {
    rounded_.clear();
    for (const Piece& piece : pictures.pieces) {
        if (roundedWhereCut(pictures.list, piece, sources, pixels, viewport)) rounded_.push_back(&piece);
    }
    for (bool grown = true; grown && !damage_.empty() && damage_.size() <= kMostRectangles;) {
        grown = false;
        for (const Piece* piece : rounded_) {
            if (!damage_.straddles(piece->box)) continue;
            damage_.markWhole(piece->box);
            grown = true;
        }
    }
}

/// Where its texels are not clear, for a picture copied from texels kept as they were then, and its whole box
/// otherwise.
void DamageTracker::markDrawn(const Piece& piece, const DrawList& from, unsigned revision,
                              const SpriteSources& sources) {
    const DrawList::Batch& batch = from.batches()[piece.batch];
    const Source* source = nullptr;
    std::optional<CopiedRectangle> rectangle;
    // A smooth bitmap blends each pixel from texels around it, clear ones with the others.
    if (batch.bitmap && !batch.bitmap->smooth && !batch.glow && piece.count == 6) {
        source = sources.keptSource(batch.bitmap, revision);
        if (source) rectangle = copiedRectangleAt(from, batch, piece.first);
    }
    if (!rectangle) return damage_.mark(piece.box);
    footprint_.clear();
    footprintOf(*source, *rectangle, footprint_);
    for (SDL_Rect& part : footprint_) {
        if (SDL_IntersectRect(&part, &piece.box, &part)) damage_.mark(part);
    }
}

const std::vector<bool>& DamageTracker::findUnchangedRows(const TwoPictures& pictures, const Matching& matching,
                                                          const SpriteSources& sources, const SDL_Surface& pixels,
                                                          const SDL_Rect& viewport, int width, int height) {
    unchangedRows_.assign(static_cast<std::size_t>(height), true);
    // For each row: how many of the pieces both have, counted from the first, may lie below those that cover it
    // whole; and what they cover of it, counted from the last.
    coveredFrom_.assign(static_cast<std::size_t>(height), -1);
    rowCovers_.assign(static_cast<std::size_t>(height), {});
    auto index = static_cast<int>(std::ranges::count(matching.now, true));
    for (std::size_t i = pictures.pieces.size(); i-- > 0;) {
        if (matching.now[i]) coverRows(pictures, pictures.pieces[i], --index, width, sources, pixels, viewport);
    }
    findReached(pictures, matching);
    // Those of one count, which overlap, are looked at as one: a drifting backdrop is many tiles.
    for (std::size_t i = 0; i < reached_.size();) {
        Reach joined = reached_[i];
        for (++i; i < reached_.size() && reached_[i].below == joined.below && reached_[i].top <= joined.bottom; ++i) {
            joined.bottom = std::max(joined.bottom, reached_[i].bottom);
        }
        for (int y = std::max(joined.top, 0); y < std::min(joined.bottom, height); ++y) {
            if (joined.below > coveredFrom_[y]) unchangedRows_[y] = false;
        }
    }
    return unchangedRows_;
}

/// The rows that the pieces that one lacks reach, by how many pieces both have lie below them.
void DamageTracker::findReached(const TwoPictures& pictures, const Matching& matching) {
    reached_.clear();
    const auto addReached = [&](const std::vector<Piece>& from, const std::vector<bool>& matched) {
        int below = 0;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (matched[i]) {
                ++below;
            } else {
                reached_.push_back({below, from[i].box.y, from[i].box.y + from[i].box.h});
            }
        }
    };
    addReached(pictures.pieces, matching.now);
    addReached(pictures.shownPieces, matching.shown);
    std::ranges::sort(reached_, {}, [](const Reach& r) { return std::pair{r.below, r.top}; });
}

/// Adds the rows that the piece, the `index`th of those both have, covers with opaque texels across its width to what
/// is covered of them; where that makes the whole row, what lies before it is hidden there.
void DamageTracker::coverRows(const TwoPictures& pictures, const Piece& piece, int index, int width,
                              const SpriteSources& sources, const SDL_Surface& pixels, const SDL_Rect& viewport) {
    const DrawList::Batch& batch = pictures.list.batches()[piece.batch];
    if (!batch.bitmap || batch.glow || piece.count != 6) return;
    const auto rectangle = copiedRectangleAt(pictures.list, batch, piece.first);
    if (!rectangle || rectangle->color.a != 255) return;
    const SDL_Rect& from = rectangle->source;
    const SDL_Rect& to = rectangle->destination;
    const int left = std::max(to.x, piece.box.x);
    const int right = std::min(to.x + to.w, piece.box.x + piece.box.w);
    const int top = std::max(to.y, piece.box.y);
    const int bottom = std::min(to.y + to.h, piece.box.y + piece.box.h);
    // A narrow piece seldom closes a row, and looking at its texels costs as much as at a wide one's.
    if (right - left < width / kLeastCoverShare || top >= bottom) return;
    const Source* source = sources.keptSource(batch.bitmap, batch.bitmap->revision);
    if (!source || !placementOf(*batch.bitmap, *rectangle, pixels, viewport, toPixels(batch.clip))) return;
    opaqueRows_.resize(static_cast<std::size_t>(from.h));
    for (int row = 0; row < from.h; ++row) opaqueRows_[row] = isOpaque(*source, {from.x, from.y + row, from.w, 1});
    for (int y = top; y < bottom; ++y) {
        if (coveredFrom_[y] >= 0) continue;
        // The renderer's nearest texel may be either one next to the one under the middle of the pixel.
        const int middle = static_cast<int>((y - to.y + 0.5) * from.h / to.h);
        if (!opaqueRows_[std::max(middle - 1, 0)] || !opaqueRows_[std::min(middle, from.h - 1)] ||
            !opaqueRows_[std::min(middle + 1, from.h - 1)]) {
            continue;
        }
        coverRow(y, {left, right}, index, width);
    }
}

/// Joins the span with those of the row it touches; a row covered in too many pieces is taken as not covered.
void DamageTracker::coverRow(int y, const Span& across, int index, int width) {
    Cover& cover = rowCovers_[y];
    Span span = across;
    int kept = 0;
    for (int i = 0; i < cover.count; ++i) {
        const Span& other = cover.spans[i];
        if (other.end < span.begin || other.begin > span.end) {
            cover.spans[kept++] = other;
        } else {
            span = {std::min(span.begin, other.begin), std::max(span.end, other.end)};
        }
    }
    if (kept == kMostCoverSpans) return;
    cover.spans[kept] = span;
    cover.count = kept + 1;
    if (span.begin <= 0 && span.end >= width) coveredFrom_[y] = index;
}

bool paintedOverFromTheStart(const DrawList& list, const std::vector<Piece>& pieces, SpriteSources& sources, int width,
                             int height, const SDL_Rect& viewport, const SDL_Rect& target) {
    thread_local std::vector<SDL_Rect> covering;
    covering.clear();
    for (const Piece& piece : pieces) {
        const DrawList::Batch& batch = list.batches()[piece.batch];
        if (!batch.bitmap || batch.glow || piece.count != 6 || covering.size() == kMostCovering) break;
        const auto rectangle = copiedRectangleAt(list, batch, piece.first);
        if (!rectangle || rectangle->color != kPlainColor) break;
        const Source* source = sources.sourceFor(batch.bitmap);
        if (!source || !isOpaque(*source, rectangle->source)) break;
        const SDL_Rect clip = toPixels(batch.clip);
        // The pixels of it that the renderer leaves unwritten are not known: the pictures above may still cover them.
        if (roundedWhereClipped(*batch.bitmap, *rectangle, viewport, clip, target)) continue;
        SDL_Rect painted{};
        if (SDL_IntersectRect(&rectangle->destination, &clip, &painted)) covering.push_back(painted);
    }
    return covers(covering, {0, 0, width, height});
}

bool covers(const std::vector<SDL_Rect>& rectangles, const SDL_Rect& area) {
    std::vector<int> edges{area.y, area.y + area.h};
    for (const SDL_Rect& r : rectangles) {
        for (const int y : {r.y, r.y + r.h}) {
            if (y > area.y && y < area.y + area.h) edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        if (edges[i] == edges[i + 1]) continue;
        spans.clear();
        for (const SDL_Rect& r : rectangles) {
            if (r.y <= edges[i] && r.y + r.h >= edges[i + 1]) spans.emplace_back(r.x, r.x + r.w);
        }
        std::ranges::sort(spans);
        int reached = area.x;
        for (const auto& [left, right] : spans) {
            if (left > reached) break;
            reached = std::max(reached, right);
        }
        if (reached < area.x + area.w) return false;
    }
    return true;
}

}  // namespace platform
