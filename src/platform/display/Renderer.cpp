#include "platform/display/Renderer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/DrawList.h"
#include "platform/display/KeptCopies.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

/// A band at a time, so that a packed bitmap is never in memory unpacked.
void copyToTexture(const Bitmap& bitmap, bool asSilhouette, SDL_Texture* texture) {
    constexpr int kBandRows = 64;
    Bitmap band(bitmap.width, kBandRows);
    for (int top = 0; top < bitmap.height; top += kBandRows) {
        const SDL_Rect area{0, top, bitmap.width, std::min(kBandRows, bitmap.height - top)};
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x) {
                const Pixel& pixel = bitmap.at(x, top + y);
                band.at(x, y) = asSilhouette ? Pixel::of(kWhite, pixel.a) : pixel;
            }
        }
        SDL_UpdateTexture(texture, &area, band.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    }
}

// Around the stage, where the window is wider than the screen that the game lays out.
constexpr Color kSurround = 0x000000;

// A picture of the start of a frame is kept once at least this share of its vertices stays the same.
constexpr int kLeastKeptShare = 8;
constexpr std::size_t kMostPrefixes = 3;
// Drawn in memory, the start of a frame is worth keeping once it covers more than so many screens. What the renderer
// draws itself counts as many times its area.
constexpr double kScreensWorthKeeping = 2;
constexpr double kRendererWeight = 4;

// Past this share of the stage, drawing only where the picture changed saves little over drawing it all.
constexpr double kMostDamage = 0.6;
// At most so many pictures at the start of a frame are weighed as painting the stage over.
constexpr std::size_t kMostCovering = 64;
// Each rectangle of damage costs a pass over the list.
constexpr std::size_t kMostRectangles = 48;
/// Pieces left to the renderer that later pieces are checked against before they are blended a row at a time: past
/// these, the rest of the list is left to it too.
constexpr std::size_t kMostLeftToRenderer = 64;
/// How far ahead of the row being blended the canvas is fetched into the cache.
constexpr int kRowsFetchedAhead = 8;
constexpr int kPixelsToACacheLine = 16;

constexpr std::uint64_t kHashSeed = 14695981039346656037u;

/// FNV-1a: quick, and good enough to tell pieces apart, which are compared whole where their hashes agree.
std::uint64_t hashOf(std::uint64_t hash, std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) hash = (hash ^ static_cast<std::uint64_t>(byte)) * 1099511628211u;
    return hash;
}

// Kept copies may take as much memory as this many screens of them, besides those that the last picture drew.
constexpr std::size_t kKeptScreens = 4;
constexpr std::size_t kKeptBytesPerPixel = 8;  // A kept texel in two formats.

std::vector<unsigned> revisionsOf(const DrawList& list) {
    std::vector<unsigned> revisions;
    for (const DrawList::Batch& batch : list.batches()) revisions.push_back(batch.bitmap ? batch.bitmap->revision : 0);
    return revisions;
}

/// How many vertices at the start of `list` draw what those of `before` drew, given the revisions of its bitmaps
/// then. Within a batch, whole pairs of triangles: the software renderer copies a pair that makes a rectangle.
int commonPrefix(const DrawList& list, const DrawList& before, const std::vector<unsigned>& revisions) {
    if (list.background() != before.background()) return 0;
    const auto batches = list.batches();
    const auto earlier = before.batches();
    int same = 0;
    for (std::size_t i = 0; i < std::min(batches.size(), earlier.size()); ++i) {
        const DrawList::Batch& now = batches[i];
        const DrawList::Batch& then = earlier[i];
        if (now.bitmap != then.bitmap || now.clip != then.clip || now.glow != then.glow ||
            now.firstVertex != then.firstVertex || (then.bitmap && then.bitmap->revision != revisions[i])) {
            break;
        }
        const int count = std::min(now.vertexCount, then.vertexCount);
        int equal = 0;
        while (equal < count &&
               list.vertices()[now.firstVertex + equal] == before.vertices()[then.firstVertex + equal]) {
            ++equal;
        }
        if (equal < now.vertexCount || equal < then.vertexCount) return now.firstVertex + equal / 6 * 6;
        same = now.firstVertex + now.vertexCount;
    }
    return same;
}

SDL_Rect toPixels(const Rect& rect) {
    const auto round = [](double value) { return static_cast<int>(std::floor(value + 0.5)); };
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

/// The pixels that some vertices may touch, with a pixel to spare on every side for the renderer's rounding.
SDL_Rect boundsOf(std::span<const DrawList::Vertex> corners) {
    float left = corners[0].x;
    float right = left;
    float top = corners[0].y;
    float bottom = top;
    for (const DrawList::Vertex& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

/// Where two pictures differ, as rectangles. Each is drawn afresh on its own, so they may overlap, where joining
/// them would draw far more pixels than either holds.
class Damage {
public:
    void reset(int width, int height) {
        stage_ = {0, 0, width, height};
        rectangles_.clear();
    }

    void mark(const SDL_Rect& box) { add(box, false); }
    /// So that the box lies whole in one rectangle: for a piece that is only drawn as it is where drawn whole.
    void markWhole(const SDL_Rect& box) { add(box, true); }

    /// Whether the box lies partly in a rectangle that does not hold it whole.
    bool straddles(const SDL_Rect& box) const {
        SDL_Rect part{};
        if (!SDL_IntersectRect(&box, &stage_, &part)) return false;
        return std::ranges::any_of(rectangles_, [&](const SDL_Rect& rectangle) {
            SDL_Rect common{};
            return SDL_IntersectRect(&rectangle, &part, &common) && (common.w != part.w || common.h != part.h);
        });
    }

    /// Of the stage, counting twice what lies in two rectangles: that is drawn twice.
    double share() const {
        double all = 0;
        for (const SDL_Rect& rectangle : rectangles_) all += area(rectangle);
        return all / std::max(1.0, area(stage_));
    }
    bool empty() const { return rectangles_.empty(); }
    std::size_t size() const { return rectangles_.size(); }
    const std::vector<SDL_Rect>& rectangles() const { return rectangles_; }

private:
    // Rectangles that overlap or lie closer than this are drawn as one, where that draws few pixels more than the
    // two: each costs a pass over the whole list. The bands of a picture with clear texels around its shapes, such
    // as a sky of scattered clouds, mostly stay apart.
    static constexpr int kMostGap = 8;
    static constexpr double kMostWaste = 0.25;  ///< Of the two rectangles' area.
    static constexpr double kLeastWaste = 64 * 64;

    static double area(const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; }

    static bool joins(const SDL_Rect& a, const SDL_Rect& b) {
        const SDL_Rect wider{a.x - kMostGap, a.y - kMostGap, a.w + 2 * kMostGap, a.h + 2 * kMostGap};
        if (!SDL_HasIntersection(&wider, &b)) return false;
        SDL_Rect both{};
        SDL_UnionRect(&a, &b, &both);
        const double apart = area(a) + area(b);
        return area(both) - apart <= std::max(kLeastWaste, kMostWaste * apart);
    }

    void add(const SDL_Rect& box, bool whole) {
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

    SDL_Rect stage_{};
    std::vector<SDL_Rect> rectangles_;
};

}  // namespace

struct Renderer::Impl {
    /// A bitmap's copy on the device.
    struct Upload {
        std::weak_ptr<const Bitmap> source;
        unsigned revision;
        bool glow;
        sdl::Owner<SDL_Texture, SDL_DestroyTexture> texture;
    };

    void dropStaleUploads() {
        std::erase_if(uploads, [](const Upload& upload) {
            const auto source = upload.source.lock();
            return !source || source->revision != upload.revision;
        });
    }

    SDL_Texture* textureFor(const DrawList::Batch& batch) {
        if (!batch.bitmap) return nullptr;
        const auto found = std::ranges::find_if(uploads, [&](const Upload& upload) {
            return upload.glow == batch.glow && upload.source.lock() == batch.bitmap;
        });
        if (found != uploads.end()) return found->texture.get();

        const Bitmap& bitmap = *batch.bitmap;
        SDL_Texture* texture = sdl::checked(
            SDL_CreateTexture(&target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height),
            "cannot make a texture");
        uploads.push_back({batch.bitmap, bitmap.revision, batch.glow, {texture, {}}});
        copyToTexture(bitmap, batch.glow, texture);
        SDL_SetTextureBlendMode(texture, batch.glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, bitmap.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return texture;
    }

    /// Draws the list's vertices from `begin` up to `end`; with `within`, only what falls in that rectangle of the
    /// viewport, exactly as it would be drawn without it.
    void submit(int begin, int end, const SDL_Rect* within = nullptr) {
        SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(&target, &scaleX, &scaleY);
        const bool withCopies = copies && scaleX == 1 && scaleY == 1;
        for (const DrawList::Batch& batch : list.batches()) {
            const int from = std::max(begin, batch.firstVertex);
            const int to = std::min(end, batch.firstVertex + batch.vertexCount);
            const SDL_Rect whole = toPixels(batch.clip);
            SDL_Rect clip = whole;
            if (within && !SDL_IntersectRect(&whole, within, &clip)) clip = {};
            // What a picture keeps from the one before without drawing it again keeps its source.
            if (within && withCopies && batch.bitmap && !batch.glow) copies->keepSource(batch.bitmap);
            if (from >= to || SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(&target, &clip);
            const auto draw = [&](int first, int last) {
                if (withCopies && batch.bitmap && !batch.glow) {
                    drawWithCopies(batch, first, last, whole, clip);
                } else if (withCopies && !batch.bitmap) {
                    drawWithFills(batch, first, last, clip);
                } else {
                    drawTriangles(batch, first, last);
                }
            };
            if (!within) {
                draw(from, to);
                continue;
            }
            // Only runs of the pieces that reach into the rectangle.
            const int step = batch.bitmap ? 6 : 3;
            int run = -1;
            for (int piece = from; piece < to; piece += step) {
                const int last = std::min(piece + step, to);
                SDL_Rect box = boundsOf(list.vertices().subspan(piece, last - piece));
                if (SDL_HasIntersection(&box, &clip)) {
                    if (run < 0) run = piece;
                    continue;
                }
                if (run >= 0) draw(run, piece);
                run = -1;
            }
            if (run >= 0) draw(run, to);
        }
    }

    void drawTriangles(const DrawList::Batch& batch, int from, int to) {
        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
        if (from >= to) return;
        const DrawList::Vertex& first = list.vertices()[from];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(&target, textureFor(batch), &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride, to - from,
                              nullptr, 0, 0);
    }

    /// Draws the batch's rectangles that have a kept copy from it, and the rest as triangles, in order. `whole` is
    /// the batch's clip, `clip` the part of it being drawn.
    void drawWithCopies(const DrawList::Batch& batch, int from, int to, const SDL_Rect& whole, const SDL_Rect& clip) {
        SDL_Surface* pixels = SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        const SDL_Rect area = targetArea();
        int pending = from;
        for (int quad = from; quad + 6 <= to; quad += 6) {
            const auto rectangle =
                copiedRectangleOf(list.vertices().subspan(quad).first<6>(), batch.bitmap->width, batch.bitmap->height);
            if (!rectangle) continue;
            if (pixels) {
                auto placement = KeptCopies::placementOf(*batch.bitmap, *rectangle, *pixels, viewport, whole);
                const KeptCopies::Source* source = placement ? copies->sourceFor(batch.bitmap) : nullptr;
                if (!source) continue;
                const SDL_Rect part{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
                SDL_IntersectRect(&placement->area, &part, &placement->area);
                drawTriangles(batch, pending, quad);
                // What the renderer has queued goes first.
                SDL_RenderFlush(&target);
                KeptCopies::compose(*source, *rectangle, *placement, *pixels);
            } else {
                SDL_Texture* copy = copies->textureFor(batch.bitmap, *rectangle, area);
                if (!copy) continue;
                drawTriangles(batch, pending, quad);
                SDL_RenderCopy(&target, copy, nullptr, &rectangle->destination);
            }
            pending = quad + 6;
        }
        drawTriangles(batch, pending, to);
    }

    /// Fills the batch's rectangles itself, in plain colour or shaded from their corners, and leaves the rest of its
    /// triangles to the renderer.
    void drawWithFills(const DrawList::Batch& batch, int from, int to, const SDL_Rect& clip) {
        SDL_Surface* pixels = SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        if (!pixels) return drawTriangles(batch, from, to);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        int pending = from;
        // Shapes add single triangles, so a rectangle may start at any third vertex.
        for (int corner = from; corner + 6 <= to;) {
            const auto corners = list.vertices().subspan(corner).first<6>();
            if (const auto rectangle = filledRectangleOf(corners)) {
                drawTriangles(batch, pending, corner);
                SDL_RenderFlush(&target);
                if (!fillRectangle(*pixels, *rectangle, corners[0].color, viewport, clip)) {
                    return drawTriangles(batch, corner, to);
                }
                pending = corner + 6;
            } else if (shadedRectangleOf(corners)) {
                const KeptCopies::Shading* shading = copies->findShading(corners, viewport);
                if (shading && pixels->format->format == SDL_PIXELFORMAT_RGB888) {
                    drawTriangles(batch, pending, corner);
                    SDL_RenderFlush(&target);
                    KeptCopies::shade(*shading, *pixels, clip);
                    pending = corner + 6;
                }
            } else {
                corner += 3;
                continue;
            }
            corner += 6;
        }
        drawTriangles(batch, pending, to);
    }

    /// A piece of a picture: a pair of triangles of a bitmap, or a triangle in plain colour.
    struct Piece {
        std::uint64_t hash;
        int batch;
        int first;  ///< Vertex.
        int count;
        SDL_Rect box;  ///< What it may touch, within its clip and the stage.
    };

    /// The list's pieces that show on the stage, in drawing order.
    void findPieces(int width, int height) {
        pieces.clear();
        const SDL_Rect stageArea{0, 0, width, height};
        const auto batches = list.batches();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            const DrawList::Batch& batch = batches[i];
            SDL_Rect clip = toPixels(batch.clip);
            if (!SDL_IntersectRect(&clip, &stageArea, &clip)) continue;
            const std::array<std::uint64_t, 7> fields{reinterpret_cast<std::uintptr_t>(batch.bitmap.get()),
                                                      batch.bitmap ? batch.bitmap->revision : 0u,
                                                      static_cast<std::uint64_t>(clip.x),
                                                      static_cast<std::uint64_t>(clip.y),
                                                      static_cast<std::uint64_t>(clip.w),
                                                      static_cast<std::uint64_t>(clip.h),
                                                      batch.glow ? 1u : 0u};
            const std::uint64_t batchHash = hashOf(kHashSeed, std::as_bytes(std::span(fields)));
            const int step = batch.bitmap ? 6 : 3;
            const int end = batch.firstVertex + batch.vertexCount;
            for (int first = batch.firstVertex; first < end; first += step) {
                const int count = std::min(step, end - first);
                const auto corners = list.vertices().subspan(first, count);
                SDL_Rect box = boundsOf(corners);
                if (!SDL_IntersectRect(&box, &clip, &box)) continue;
                pieces.push_back({hashOf(batchHash, std::as_bytes(corners)), static_cast<int>(i), first, count, box});
            }
        }
    }

    /// Whether a piece of the list draws what one of the picture shown drew.
    bool samePiece(const Piece& now, const Piece& then) const {
        const DrawList::Batch& a = list.batches()[now.batch];
        const DrawList::Batch& b = shown.batches()[then.batch];
        if (a.bitmap != b.bitmap || a.glow != b.glow || a.clip != b.clip || now.count != then.count) return false;
        if (a.bitmap && a.bitmap->revision != shownRevisions[then.batch]) return false;
        return std::ranges::equal(list.vertices().subspan(now.first, now.count),
                                  shown.vertices().subspan(then.first, then.count));
    }

    /// Whether the renderer cuts the piece by its own rounding where a rectangle cuts it, so that it only draws the
    /// same pixels when drawn whole.
    bool roundedWhereCut(const Piece& piece, const SDL_Surface& pixels, const SDL_Rect& viewport) const {
        const DrawList::Batch& batch = list.batches()[piece.batch];
        if (!batch.bitmap) return false;
        if (batch.glow || piece.count != 6) return true;
        const auto rectangle = copiedRectangleOf(list.vertices().subspan(piece.first).first<6>(), batch.bitmap->width,
                                                 batch.bitmap->height);
        if (!rectangle) return true;
        if (rectangle->source.w == rectangle->destination.w && rectangle->source.h == rectangle->destination.h) {
            return false;
        }
        // Scaled: exact only where a kept copy is blended in its place.
        return !KeptCopies::placementOf(*batch.bitmap, *rectangle, pixels, viewport, toPixels(batch.clip)) ||
               !copies->hasSource(batch.bitmap);
    }

    /// Marks where the list's picture differs from the one shown: the boxes of the pieces of each that the other
    /// lacks, in order. Any common run of pieces in order draws the same pixels wherever no other piece reaches.
    void findDamage(int width, int height, const SDL_Surface& pixels, const SDL_Rect& viewport) {
        damage.reset(width, height);
        matchPieces();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!matchedNow[i]) markDrawn(pieces[i], list, revisionOf(list.batches()[pieces[i].batch]));
            // Past either, the whole picture is drawn, and the rest of the pieces need not be looked at.
            if (damage.size() > kMostRectangles || damage.share() > kMostDamage) return;
        }
        for (std::size_t i = 0; i < shownPieces.size(); ++i) {
            if (!matchedShown[i]) markDrawn(shownPieces[i], shown, shownRevisions[shownPieces[i].batch]);
        }
        // A piece that the renderer cuts by its own rounding is drawn whole, within one rectangle.
        rounded.clear();
        for (const Piece& piece : pieces) {
            if (roundedWhereCut(piece, pixels, viewport)) rounded.push_back(&piece);
        }
        for (bool grown = true; grown && !damage.empty() && damage.size() <= kMostRectangles;) {
            grown = false;
            for (const Piece* piece : rounded) {
                if (!damage.straddles(piece->box)) continue;
                damage.markWhole(piece->box);
                grown = true;
            }
        }
    }

    static unsigned revisionOf(const DrawList::Batch& batch) { return batch.bitmap ? batch.bitmap->revision : 0; }

    /// Which pieces of the list are pieces of the picture shown, matched in order: any common run of pieces in order
    /// draws the same pixels wherever no other piece reaches.
    void matchPieces() {
        byHash.clear();
        for (std::size_t i = 0; i < shownPieces.size(); ++i) byHash.emplace_back(shownPieces[i].hash, i);
        std::ranges::sort(byHash);
        matchedNow.assign(pieces.size(), false);
        matchedShown.assign(shownPieces.size(), false);
        std::size_t last = 0;  // One past the piece of the picture shown matched last.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            const auto found = std::ranges::lower_bound(byHash, std::pair{piece.hash, last});
            if (found != byHash.end() && found->first == piece.hash && samePiece(piece, shownPieces[found->second])) {
                matchedNow[i] = true;
                matchedShown[found->second] = true;
                last = found->second + 1;
            }
        }
        piecesMatched = true;
    }

    /// Which rows of the stage the list leaves as the picture shown drew them: those that no piece of either that the
    /// other lacks reaches, and those where such pieces all lie below pieces of both, later in the order, that cover
    /// the whole row with opaque texels. A menu's bar of buttons hides a backdrop that drifts behind it.
    void findUnchangedRows(int width, int height, const SDL_Surface& pixels, const SDL_Rect& viewport) {
        unchangedRows.assign(static_cast<std::size_t>(height), true);
        // For each row: how many of the pieces both have, counted from the first, may lie below those that cover
        // it whole; and what they cover of it, counted from the last.
        coveredFrom.assign(static_cast<std::size_t>(height), -1);
        rowCovers.assign(static_cast<std::size_t>(height), {});
        auto index = static_cast<int>(std::ranges::count(matchedNow, true));
        for (std::size_t i = pieces.size(); i-- > 0;) {
            if (matchedNow[i]) coverRows(pieces[i], --index, width, pixels, viewport);
        }
        // The rows that the pieces that one lacks reach, by how many pieces both have lie below them.
        reached.clear();
        const auto addReached = [&](const std::vector<Piece>& from, const std::vector<bool>& matched) {
            int below = 0;
            for (std::size_t i = 0; i < from.size(); ++i) {
                if (matched[i]) {
                    ++below;
                } else {
                    reached.push_back({below, from[i].box.y, from[i].box.y + from[i].box.h});
                }
            }
        };
        addReached(pieces, matchedNow);
        addReached(shownPieces, matchedShown);
        // Those of one count, which overlap, are looked at as one: a drifting backdrop is many tiles.
        std::ranges::sort(reached, {}, [](const Reach& r) { return std::pair{r.below, r.top}; });
        for (std::size_t i = 0; i < reached.size();) {
            Reach joined = reached[i];
            for (++i; i < reached.size() && reached[i].below == joined.below && reached[i].top <= joined.bottom; ++i) {
                joined.bottom = std::max(joined.bottom, reached[i].bottom);
            }
            for (int y = std::max(joined.top, 0); y < std::min(joined.bottom, height); ++y) {
                if (joined.below > coveredFrom[y]) unchangedRows[y] = false;
            }
        }
    }

    /// Adds the rows that the piece, the `index`th of those both have, covers with opaque texels across its width to
    /// what is covered of them; where that makes the whole row, what lies before it is hidden there.
    void coverRows(const Piece& piece, int index, int width, const SDL_Surface& pixels, const SDL_Rect& viewport) {
        const DrawList::Batch& batch = list.batches()[piece.batch];
        if (!batch.bitmap || batch.glow || piece.count != 6) return;
        const auto rectangle = copiedRectangleOf(list.vertices().subspan(piece.first).first<6>(), batch.bitmap->width,
                                                 batch.bitmap->height);
        if (!rectangle || rectangle->color.a != 255) return;
        const SDL_Rect& from = rectangle->source;
        const SDL_Rect& to = rectangle->destination;
        const int left = std::max(to.x, piece.box.x);
        const int right = std::min(to.x + to.w, piece.box.x + piece.box.w);
        const int top = std::max(to.y, piece.box.y);
        const int bottom = std::min(to.y + to.h, piece.box.y + piece.box.h);
        // A narrow piece seldom closes a row, and looking at its texels costs as much as at a wide one's.
        if (right - left < width / kLeastCoverShare || top >= bottom) return;
        const KeptCopies::Source* source = copies->keptSource(batch.bitmap, batch.bitmap->revision);
        if (!source || !KeptCopies::placementOf(*batch.bitmap, *rectangle, pixels, viewport, toPixels(batch.clip))) {
            return;
        }
        opaqueRows.resize(static_cast<std::size_t>(from.h));
        for (int row = 0; row < from.h; ++row) {
            opaqueRows[row] = KeptCopies::isOpaque(*source, {from.x, from.y + row, from.w, 1});
        }
        for (int y = top; y < bottom; ++y) {
            if (coveredFrom[y] >= 0) continue;
            // The renderer's nearest texel may be either one next to the one under the middle of the pixel.
            const int middle = static_cast<int>((y - to.y + 0.5) * from.h / to.h);
            if (!opaqueRows[std::max(middle - 1, 0)] || !opaqueRows[std::min(middle, from.h - 1)] ||
                !opaqueRows[std::min(middle + 1, from.h - 1)]) {
                continue;
            }
            Cover& cover = rowCovers[y];
            // Joined with those it touches; a row covered in too many pieces is taken as not covered.
            Span span{left, right};
            int kept = 0;
            for (int i = 0; i < cover.count; ++i) {
                const Span& other = cover.spans[i];
                if (other.end < span.begin || other.begin > span.end) {
                    cover.spans[kept++] = other;
                } else {
                    span = {std::min(span.begin, other.begin), std::max(span.end, other.end)};
                }
            }
            if (kept == kMostCoverSpans) continue;
            cover.spans[kept] = span;
            cover.count = kept + 1;
            if (span.begin <= 0 && span.end >= width) coveredFrom[y] = index;
        }
    }

    /// Marks where a piece of a list, drawn with its bitmap at `revision`, may draw: where its texels are not clear,
    /// for a picture copied from texels kept as they were then, and its whole box otherwise.
    void markDrawn(const Piece& piece, const DrawList& from, unsigned revision) {
        const DrawList::Batch& batch = from.batches()[piece.batch];
        const KeptCopies::Source* source = nullptr;
        std::optional<CopiedRectangle> rectangle;
        // A smooth bitmap blends each pixel from texels around it, clear ones with the others.
        if (copies && batch.bitmap && !batch.bitmap->smooth && !batch.glow && piece.count == 6) {
            source = copies->keptSource(batch.bitmap, revision);
            if (source) {
                rectangle = copiedRectangleOf(from.vertices().subspan(piece.first).first<6>(), batch.bitmap->width,
                                              batch.bitmap->height);
            }
        }
        if (!rectangle) return damage.mark(piece.box);
        footprint.clear();
        KeptCopies::footprintOf(*source, *rectangle, footprint);
        for (SDL_Rect& part : footprint) {
            if (SDL_IntersectRect(&part, &piece.box, &part)) damage.mark(part);
        }
    }

    /// For a picture drawn only in part: the sources of the bitmaps that it keeps from the one before.
    void keepSources() {
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.bitmap && !batch.glow) copies->keepSource(batch.bitmap);
        }
    }

    /// A piece of the list that is blended in memory a row at a time.
    struct RowPiece {
        enum class Kind { Picture, Fill, Shade };
        Kind kind;
        int index;  ///< Among the composers, the fills or the shades.
        int top;
        int bottom;  ///< Rows of the canvas.
    };
    struct RowFill {
        SDL_Rect visible;  ///< On the canvas.
        Pixel color;
    };
    struct RowShade {
        const KeptCopies::Shading* shading;
        SDL_Rect visible;  ///< On the canvas.
    };

    /// Readies the list's pieces from vertex `begin` on, where they reach into `within`, in the pixels of the
    /// viewport, to be blended a row at a time. Those that must be left to the renderer go to `leftToRenderer`, to be
    /// drawn after the rows, and so does every later piece that overlaps one of them: each pixel still gets the
    /// pieces that cover it in their order.
    void prepareRows(int begin, const SDL_Rect& within, const SDL_Surface& pixels, const SDL_Rect& viewport) {
        rowPieces.clear();
        rowFills.clear();
        rowShades.clear();
        leftToRenderer.clear();
        leftBoxes.clear();
        const int all = static_cast<int>(list.vertices().size());
        int composed = 0;
        const auto add = [&](RowPiece::Kind kind, int index, const SDL_Rect& visible) {
            if (!SDL_RectEmpty(&visible)) rowPieces.push_back({kind, index, visible.y, visible.y + visible.h});
        };
        const auto leaveFrom = [&](int first, int last) {
            if (!leftToRenderer.empty() && leftToRenderer.back().second == first) {
                leftToRenderer.back().second = last;
            } else {
                leftToRenderer.emplace_back(first, last);
            }
        };
        // False where so many are left that the rest of the list is left whole.
        const auto leave = [&](int first, int last, const SDL_Rect& box) {
            if (leftBoxes.size() == kMostLeftToRenderer) {
                leaveFrom(first, all);
                return false;
            }
            leaveFrom(first, last);
            leftBoxes.push_back(box);
            return true;
        };
        const auto overlapsLeft = [&](const SDL_Rect& box) {
            return std::ranges::any_of(leftBoxes,
                                       [&](const SDL_Rect& left) { return SDL_HasIntersection(&left, &box); });
        };
        if (!copies || pixels.format->format != SDL_PIXELFORMAT_RGB888) {
            leaveFrom(begin, all);
            return;
        }
        for (const DrawList::Batch& batch : list.batches()) {
            const int from = std::max(begin, batch.firstVertex);
            const int to = batch.firstVertex + batch.vertexCount;
            const SDL_Rect whole = toPixels(batch.clip);
            SDL_Rect clip{};
            if (from >= to || !SDL_IntersectRect(&whole, &within, &clip)) continue;
            // Where some of the vertices may draw: none where they stay out of the clip.
            const auto reach = [&](int first, int count) {
                SDL_Rect box = boundsOf(list.vertices().subspan(first, count));
                if (!SDL_IntersectRect(&box, &clip, &box)) box = {};
                return box;
            };
            if (batch.bitmap) {
                // Looked up once for the batch, not for each of its pictures: each lookup walks a map.
                std::optional<bool> hasSource;
                const KeptCopies::Source* kept = nullptr;
                for (int quad = from; quad < to; quad += 6) {
                    const int count = std::min(6, to - quad);
                    const SDL_Rect box = reach(quad, count);
                    if (SDL_RectEmpty(&box)) continue;
                    std::optional<CopiedRectangle> rectangle;
                    std::optional<KeptCopies::Placement> placement;
                    if (!batch.glow && count == 6 && !overlapsLeft(box)) {
                        rectangle = copiedRectangleOf(list.vertices().subspan(quad).first<6>(), batch.bitmap->width,
                                                      batch.bitmap->height);
                    }
                    if (rectangle && !hasSource) hasSource = copies->hasSource(batch.bitmap);
                    if (rectangle && *hasSource) {
                        placement = KeptCopies::placementOf(*batch.bitmap, *rectangle, pixels, viewport, whole);
                    }
                    if (!placement) {
                        if (!leave(quad, quad + count, box)) return;
                        continue;
                    }
                    const SDL_Rect part{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
                    SDL_IntersectRect(&placement->area, &part, &placement->area);
                    if (!kept) kept = copies->sourceFor(batch.bitmap);
                    const KeptCopies::Source& source = *kept;
                    // A swatch of one colour stretched over its place fills it: a backdrop is often one.
                    if (rectangle->color == Pixel{255, 255, 255, 255}) {
                        if (const auto color = KeptCopies::colorOf(source, rectangle->source)) {
                            SDL_Rect visible{};
                            SDL_IntersectRect(&placement->to, &placement->area, &visible);
                            rowFills.push_back({visible, *color});
                            add(RowPiece::Kind::Fill, static_cast<int>(rowFills.size()) - 1, visible);
                            continue;
                        }
                    }
                    if (composers.size() <= static_cast<std::size_t>(composed)) composers.emplace_back();
                    KeptCopies::Composer& composer = composers[composed];
                    composer.reset(source, *rectangle, *placement);
                    add(RowPiece::Kind::Picture, composed++, composer.visible());
                }
                continue;
            }
            // Shapes add single triangles, so a rectangle may start at any third vertex.
            for (int corner = from; corner < to;) {
                if (corner + 6 <= to) {
                    const auto corners = list.vertices().subspan(corner).first<6>();
                    const bool filled = filledRectangleOf(corners).has_value();
                    if (filled || shadedRectangleOf(corners)) {
                        const SDL_Rect box = reach(corner, 6);
                        if (SDL_RectEmpty(&box)) {
                            corner += 6;
                            continue;
                        }
                        if (overlapsLeft(box) || (!filled && !copies->hasShading(corners, viewport))) {
                            if (!leave(corner, corner + 6, box)) return;
                        } else if (filled) {
                            rowFills.push_back(
                                {visibleOnCanvas(*filledRectangleOf(corners), viewport, clip), corners[0].color});
                            add(RowPiece::Kind::Fill, static_cast<int>(rowFills.size()) - 1, rowFills.back().visible);
                        } else {
                            const KeptCopies::Shading* shading = copies->findShading(corners, viewport);
                            rowShades.push_back({shading, KeptCopies::shadedArea(*shading, clip)});
                            add(RowPiece::Kind::Shade, static_cast<int>(rowShades.size()) - 1,
                                rowShades.back().visible);
                        }
                        corner += 6;
                        continue;
                    }
                }
                const int count = std::min(3, to - corner);
                if (const SDL_Rect box = reach(corner, count);
                    !SDL_RectEmpty(&box) && !leave(corner, corner + count, box)) {
                    return;
                }
                corner += 3;
            }
        }
    }

    /// How each row of a picture blended a row at a time starts.
    struct RowStart {
        const std::vector<Uint32>* kept = nullptr;  ///< A picture of the stage, row after row, at `stage`; or
        SDL_Rect stage{};
        std::optional<Pixel> background;  ///< a colour; or neither, where the first pieces cover it.
    };

    /// Whether each of the row pieces that reach row `y` of the canvas blends it as it blended the row above.
    bool repeatsRowAbove(int y) const {
        return std::ranges::all_of(active, [&](int i) {
            const RowPiece& piece = rowPieces[i];
            switch (piece.kind) {
                case RowPiece::Kind::Picture:
                    return composers[piece.index].repeatsRow(y);
                case RowPiece::Kind::Fill:
                    return true;
                case RowPiece::Kind::Shade:
                    return KeptCopies::shadesAsAbove(*rowShades[piece.index].shading, y);
            }
            return false;
        });
    }

    /// Blends the readied pieces onto the canvas within `area`, in the pixels of the viewport, a row of the canvas at
    /// a time: every piece that reaches a row is blended onto it before the next, so that the canvas is written in
    /// one sweep from the top, and each row stays in the processor's cache while its pieces are blended over it.
    void paintRows(const SDL_Rect& area, const SDL_Rect& viewport, const RowStart& start,
                   const std::vector<bool>* unchanged = nullptr) {
        SDL_RenderFlush(&target);
        SDL_Surface& pixels = *canvasPixels();
        const SDL_Rect onCanvas{area.x + viewport.x, area.y + viewport.y, area.w, area.h};
        byTop.resize(rowPieces.size());
        for (std::size_t i = 0; i < byTop.size(); ++i) byTop[i] = static_cast<int>(i);
        std::ranges::stable_sort(byTop, {}, [&](int i) { return rowPieces[i].top; });
        active.clear();
        std::size_t next = 0;
        const Uint32 background = start.background ? start.background->color() : 0;
        bool skippedAbove = false;
        SDL_LockSurface(&pixels);
        for (int y = onCanvas.y; y < onCanvas.y + onCanvas.h; ++y) {
            Uint32* row = rowOf(pixels, y);
            // A frame starts with a cold cache, and writing the canvas waits on reading it in: asked for ahead of
            // the writes, its rows come in while those before them are blended.
            if (y + kRowsFetchedAhead < onCanvas.y + onCanvas.h &&
                !(unchanged && (*unchanged)[y + kRowsFetchedAhead - viewport.y])) {
                const Uint32* later = rowOf(pixels, y + kRowsFetchedAhead);
                // Four lines at a time: a frame asks for every line of the canvas.
                int x = onCanvas.x;
                for (; x + 4 * kPixelsToACacheLine <= onCanvas.x + onCanvas.w; x += 4 * kPixelsToACacheLine) {
                    __builtin_prefetch(later + x, 1);
                    __builtin_prefetch(later + x + kPixelsToACacheLine, 1);
                    __builtin_prefetch(later + x + 2 * kPixelsToACacheLine, 1);
                    __builtin_prefetch(later + x + 3 * kPixelsToACacheLine, 1);
                }
                for (; x < onCanvas.x + onCanvas.w; x += kPixelsToACacheLine) __builtin_prefetch(later + x, 1);
            }
            const std::size_t before = active.size();
            std::erase_if(active, [&](int i) { return rowPieces[i].bottom <= y; });
            bool changed = active.size() != before;
            for (; next < byTop.size() && rowPieces[byTop[next]].top <= y; ++next) {
                if (rowPieces[byTop[next]].bottom <= y) continue;
                active.insert(std::ranges::upper_bound(active, byTop[next]), byTop[next]);
                changed = true;
            }
            // A row that the picture leaves as it was is not written: the desktop has just read it, so each line
            // written costs dear. The row below it is not copied from it: the pieces blended last are further up.
            if (unchanged && (*unchanged)[y - viewport.y]) {
                skippedAbove = true;
                continue;
            }
            changed = changed || std::exchange(skippedAbove, false);
            // A row drawn from the same rows of the same pieces as the one above is a copy of it: a picture scaled
            // up repeats its rows.
            if (!changed && !start.kept && y > onCanvas.y && repeatsRowAbove(y)) {
                std::memcpy(row + onCanvas.x, rowOf(pixels, y - 1) + onCanvas.x,
                            static_cast<std::size_t>(onCanvas.w) * sizeof(Uint32));
                continue;
            }
            if (start.kept) {
                std::memcpy(row + onCanvas.x,
                            start.kept->data() + static_cast<std::ptrdiff_t>(y - start.stage.y) * start.stage.w +
                                (onCanvas.x - start.stage.x),
                            static_cast<std::size_t>(onCanvas.w) * sizeof(Uint32));
            } else if (start.background) {
                fillPixels(row + onCanvas.x, onCanvas.w, background);
            }
            for (auto i = active.begin(); i != active.end(); ++i) {
                const RowPiece& piece = rowPieces[*i];
                switch (piece.kind) {
                    case RowPiece::Kind::Picture:
                        composers[piece.index].row(y, row, nullptr);
                        break;
                    case RowPiece::Kind::Fill: {
                        const RowFill& fill = rowFills[piece.index];
                        const int begin = fill.visible.x;
                        const int end = fill.visible.x + fill.visible.w;
                        // A shading over an opaque fill gives runs of single colours: filled as such, the fill's
                        // pixels are written once and nothing is blended.
                        const RowPiece* after = std::next(i) != active.end() ? &rowPieces[*std::next(i)] : nullptr;
                        if (fill.color.a == 255 && after && after->kind == RowPiece::Kind::Shade) {
                            const RowShade& over = rowShades[after->index];
                            const int left = over.visible.x;
                            const int right = over.visible.x + over.visible.w;
                            if (begin <= left && right <= end) {
                                fillRow(row, begin, left, fill.color);
                                KeptCopies::shadeRowOver(*over.shading, y, over.visible, fill.color.color(), row);
                                fillRow(row, right, end, fill.color);
                                ++i;
                                break;
                            }
                        }
                        fillRow(row, begin, end, fill.color);
                        break;
                    }
                    case RowPiece::Kind::Shade:
                        KeptCopies::shadeRow(*rowShades[piece.index].shading, y, rowShades[piece.index].visible, row);
                        break;
                }
            }
        }
        SDL_UnlockSurface(&pixels);
    }

    /// Draws only where the list's picture differs from the one shown, when that is a small part of it. False where
    /// the whole picture must be drawn.
    bool paintDamage(Point origin, int width, int height) {
        if (!copies || !shownValid || origin != shownOrigin || width != shownWidth || height != shownHeight) {
            return false;
        }
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(&target, &scaleX, &scaleY);
        SDL_Surface* pixels = SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        if (!pixels || scaleX != 1 || scaleY != 1) return false;
        setViewport(origin, width, height);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        findDamage(width, height, *pixels, viewport);
        if (damage.size() > kMostRectangles || damage.share() > kMostDamage) return false;
        const Pixel background = Pixel::of(list.background());
        const int all = static_cast<int>(list.vertices().size());
        for (const SDL_Rect& rectangle : damage.rectangles()) {
            // As much as can be blended a row at a time, and the rest on top.
            prepareRows(0, rectangle, *pixels, viewport);
            if (!rowPieces.empty()) {
                keepSources();
                paintRows(rectangle, viewport, {nullptr, {}, background});
                for (const auto& [first, last] : leftToRenderer) submit(first, last, &rectangle);
                continue;
            }
            SDL_RenderSetClipRect(&target, &rectangle);
            SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(&target, background.r, background.g, background.b, 255);
            SDL_RenderFillRect(&target, &rectangle);
            submit(0, all, &rectangle);
        }
        copies->dropUnused(kKeptScreens * static_cast<std::size_t>(width) * height * kKeptBytesPerPixel);
        drewWhole = false;
        for (const SDL_Rect& rectangle : damage.rectangles()) {
            changed.push_back({viewport.x + rectangle.x, viewport.y + rectangle.y, rectangle.w, rectangle.h});
        }
        return true;
    }

    /// The stage at `origin`: the viewport, in which the list's coordinates are pixels.
    void setViewport(Point origin, int width, int height) {
        SDL_RenderSetViewport(&target, nullptr);
        if (origin == Point{}) return;
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        SDL_RenderSetViewport(&target, &screen);
    }

    /// Whether the list's first pieces paint the whole stage with opaque texels, so that what lay there before, the
    /// background included, is painted over.
    bool paintedOverFromTheStart(int width, int height) {
        if (!copies) return false;
        covering.clear();
        for (const Piece& piece : pieces) {
            const DrawList::Batch& batch = list.batches()[piece.batch];
            if (!batch.bitmap || batch.glow || piece.count != 6 || covering.size() == kMostCovering) break;
            const auto rectangle = copiedRectangleOf(list.vertices().subspan(piece.first).first<6>(),
                                                     batch.bitmap->width, batch.bitmap->height);
            if (!rectangle || rectangle->color != Pixel{255, 255, 255, 255}) break;
            const KeptCopies::Source* source = copies->sourceFor(batch.bitmap);
            if (!source || !KeptCopies::isOpaque(*source, rectangle->source)) break;
            const SDL_Rect clip = toPixels(batch.clip);
            SDL_Rect painted{};
            if (SDL_IntersectRect(&rectangle->destination, &clip, &painted)) covering.push_back(painted);
        }
        return covers(covering, {0, 0, width, height});
    }

    /// Whether the rectangles together cover the area: in each band between their tops and bottoms, their spans
    /// across leave no gap.
    static bool covers(const std::vector<SDL_Rect>& rectangles, const SDL_Rect& area) {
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

    /// The pixels that the renderer draws into when it draws on no texture.
    SDL_Surface* canvasPixels() const {
        if (canvas) return canvas;
        SDL_Window* window = SDL_RenderGetWindow(&target);
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }

    /// The target's whole surface, in the pixels of the viewport.
    SDL_Rect targetArea() const {
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(&target, &width, &height);
        return {-viewport.x, -viewport.y, width, height};
    }

    /// Draws the list's picture, starting from the deepest prefix picture that it still begins with, and keeping
    /// one more where the frame has kept more of its start since the last one.
    void paint(Point origin, int width, int height) {
        const std::optional<SDL_Rect> inMemory = stageInMemory(origin, width, height);
        const bool sameKind = prefixes.empty() || prefixes.back().pixels.empty() == !inMemory;
        if (width != prefixWidth || height != prefixHeight || !sameKind) {
            prefixes.clear();
            spares.clear();
            prefixWidth = width;
            prefixHeight = height;
        }
        while (!prefixes.empty() &&
               commonPrefix(list, prefixes.back().list, prefixes.back().revisions) < prefixes.back().end) {
            dropLastPrefix();
        }
        const int all = static_cast<int>(list.vertices().size());
        const int least = std::max(all / kLeastKeptShare, 1);
        // Only a start that two pictures in a row kept is likely to stay: keeping one costs a copy of the screen.
        const int sinceLast = shownValid ? commonPrefix(list, shown, shownRevisions) : 0;
        const int stable = std::min(sinceLast, std::exchange(lastStable, sinceLast));
        if (stable >= kept() + least && worthKeeping(kept(), stable, width, height)) {
            if (prefixes.size() == kMostPrefixes) dropLastPrefix();
            if (inMemory) {
                // Drawn where the picture lies, and copied from there as it stands.
                clear(origin, width, height);
                submit(kept(), stable);
                SDL_RenderFlush(&target);
                prefixes.push_back({{}, list, revisionsOf(list), stable, copyOfStage(*inMemory)});
                submit(stable, all);
                if (copies) copies->dropUnused(keptBytes(width, height));
                return;
            }
            keepPrefix(stable);
        }
        if (!inMemory || !paintAllRows(origin, *inMemory)) {
            clear(origin, width, height);
            submit(kept(), all);
        }
        if (copies) copies->dropUnused(keptBytes(width, height));
    }

    /// Draws the whole picture on a canvas in main memory from the deepest prefix picture kept, a row at a time up
    /// to the first piece that must be left to the renderer, and the rest on top. False, having drawn nothing,
    /// where that is the first piece.
    bool paintAllRows(Point origin, const SDL_Rect& screen) {
        SDL_Surface& pixels = *canvasPixels();
        setViewport(origin, screen.w, screen.h);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        const SDL_Rect stage{0, 0, screen.w, screen.h};
        prepareRows(kept(), stage, pixels, viewport);
        if (rowPieces.empty()) return false;
        // What the renderer draws on top afterwards would be blended again over rows left as they were.
        const bool skipsRows = piecesMatched && leftToRenderer.empty() && shownValid && origin == shownOrigin &&
                               screen.w == shownWidth && screen.h == shownHeight;
        if (skipsRows) findUnchangedRows(screen.w, screen.h, pixels, viewport);
        RowStart start;
        if (!prefixes.empty()) {
            start.kept = &prefixes.back().pixels;
            start.stage = screen;
        } else if (!paintedOverFromTheStart(screen.w, screen.h)) {
            start.background = Pixel::of(list.background());
        }
        if (origin != Point{}) {
            // The surround beside the stage.
            SDL_RenderSetViewport(&target, nullptr);
            SDL_RenderSetClipRect(&target, nullptr);
            const Pixel surround = Pixel::of(kSurround);
            SDL_SetRenderDrawColor(&target, surround.r, surround.g, surround.b, 255);
            SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
            const std::array<SDL_Rect, 4> around{
                SDL_Rect{0, 0, pixels.w, screen.y},
                SDL_Rect{0, screen.y + screen.h, pixels.w, pixels.h - screen.y - screen.h},
                SDL_Rect{0, screen.y, screen.x, screen.h},
                SDL_Rect{screen.x + screen.w, screen.y, pixels.w - screen.x - screen.w, screen.h}};
            for (const SDL_Rect& part : around) {
                if (!SDL_RectEmpty(&part)) SDL_RenderFillRect(&target, &part);
            }
            setViewport(origin, screen.w, screen.h);
        }
        paintRows(stage, viewport, start, skipsRows ? &unchangedRows : nullptr);
        for (const auto& [first, last] : leftToRenderer) submit(first, last);
        if (skipsRows) keepChangedRows(viewport, screen.w);
        return true;
    }

    /// The runs of rows that `paintRows` wrote, across the stage. The surround beside it is as it was.
    void keepChangedRows(const SDL_Rect& viewport, int width) {
        drewWhole = false;
        const int height = static_cast<int>(unchangedRows.size());
        for (int top = 0; top < height;) {
            if (unchangedRows[top]) {
                ++top;
                continue;
            }
            int bottom = top + 1;
            while (bottom < height && !unchangedRows[bottom]) ++bottom;
            changed.push_back({viewport.x, viewport.y + top, width, bottom - top});
            top = bottom;
        }
    }

    /// Whether drawing the list's vertices from `begin` up to `end` costs more than copying a picture of them: on a
    /// canvas in main memory, a copy of the stage costs as much as blending about two screens of pictures.
    bool worthKeeping(int begin, int end, int width, int height) const {
        if (!copies) return true;
        double area = 0;
        for (const Piece& piece : pieces) {
            if (piece.first < begin || piece.first >= end) continue;
            const DrawList::Batch& batch = list.batches()[piece.batch];
            // A triangle of colour covers half its box, and is filled in memory where it makes a rectangle with the
            // next. What the renderer draws itself costs several times as much as a blend in memory.
            const double weight = !batch.bitmap ? 0.5 : batch.glow || piece.count != 6 ? kRendererWeight : 1;
            area += weight * piece.box.w * piece.box.h;
        }
        return area > kScreensWorthKeeping * width * height;
    }

    static std::size_t keptBytes(int width, int height) {
        return kKeptScreens * static_cast<std::size_t>(width) * height * kKeptBytesPerPixel;
    }

    void dropLastPrefix() {
        if (prefixes.back().texture) spares.push_back(std::move(prefixes.back().texture));
        if (!prefixes.back().pixels.empty()) sparePixels = std::move(prefixes.back().pixels);
        prefixes.pop_back();
    }

    /// Where the stage lies on a canvas in main memory that the game blends onto itself, when it lies whole on it.
    std::optional<SDL_Rect> stageInMemory(Point origin, int width, int height) const {
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(&target, &scaleX, &scaleY);
        SDL_Surface* pixels = !copies || SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGB888 || scaleX != 1 || scaleY != 1) {
            return std::nullopt;
        }
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        const bool whole =
            screen.x >= 0 && screen.y >= 0 && screen.x + screen.w <= pixels->w && screen.y + screen.h <= pixels->h;
        return whole ? std::optional(screen) : std::nullopt;
    }

    /// The stage's pixels on the canvas, row after row.
    std::vector<Uint32> copyOfStage(const SDL_Rect& screen) {
        std::vector<Uint32> copy = std::move(sparePixels);
        copy.resize(static_cast<std::size_t>(screen.w) * screen.h);
        SDL_Surface& pixels = *canvasPixels();
        for (int y = 0; y < screen.h; ++y) {
            std::memcpy(copy.data() + static_cast<std::ptrdiff_t>(y) * screen.w, rowOf(pixels, screen.y + y) + screen.x,
                        static_cast<std::size_t>(screen.w) * sizeof(Uint32));
        }
        return copy;
    }

    static Uint32* rowOf(SDL_Surface& surface, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                         static_cast<std::ptrdiff_t>(y) * surface.pitch);
    }

    int kept() const { return prefixes.empty() ? 0 : prefixes.back().end; }

    /// Adds a picture of the list's vertices up to `end`, drawn on top of the deepest one kept.
    void keepPrefix(int end) {
        if (spares.empty()) {
            // In the target's own format, so that it blends exactly as the target would.
            const Uint32 format = pictureFormatOf(target);
            spares.emplace_back(
                sdl::checked(SDL_CreateTexture(&target, format, SDL_TEXTUREACCESS_TARGET, prefixWidth, prefixHeight),
                             "cannot make a texture"));
            SDL_SetTextureBlendMode(spares.back().get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(spares.back().get(), SDL_ScaleModeNearest);
        }
        const int begin = kept();
        SDL_Texture* below = prefixes.empty() ? nullptr : prefixes.back().texture.get();
        prefixes.push_back({std::move(spares.back()), list, revisionsOf(list), end});
        spares.pop_back();
        SDL_SetRenderTarget(&target, prefixes.back().texture.get());
        SDL_RenderSetClipRect(&target, nullptr);
        if (below) {
            SDL_RenderCopy(&target, below, nullptr, nullptr);
        } else {
            const Pixel background = Pixel::of(list.background());
            SDL_SetRenderDrawColor(&target, background.r, background.g, background.b, 255);
            SDL_RenderClear(&target);
        }
        submit(begin, end);
        SDL_SetRenderTarget(&target, nullptr);
    }

    /// Whether the list is the one last drawn, at the same place, and its pictures are unchanged since.
    bool isShown(Point origin) const {
        if (!shownValid || origin != shownOrigin || !(list == shown)) return false;
        const auto batches = shown.batches();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            if (batches[i].bitmap && batches[i].bitmap->revision != shownRevisions[i]) return false;
        }
        return true;
    }

    /// Starts the picture: the background, or the deepest prefix picture, on the stage and the surround beside it.
    void clear(Point origin, int width, int height) {
        const bool fromPrefix = !prefixes.empty();
        const bool paintedOver = !fromPrefix && paintedOverFromTheStart(width, height);
        const auto paint = [this](Color color) {
            const Pixel pixel = Pixel::of(color);
            SDL_SetRenderDrawColor(&target, pixel.r, pixel.g, pixel.b, 255);
        };
        SDL_RenderSetClipRect(&target, nullptr);
        SDL_RenderSetViewport(&target, nullptr);
        paint(origin == Point{} ? list.background() : kSurround);
        if (origin != Point{} || !(fromPrefix || paintedOver)) SDL_RenderClear(&target);
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        if (origin != Point{}) SDL_RenderSetViewport(&target, &screen);
        if (fromPrefix && !prefixes.back().pixels.empty()) {
            SDL_RenderFlush(&target);
            SDL_Surface& pixels = *canvasPixels();
            const std::vector<Uint32>& kept = prefixes.back().pixels;
            for (int y = 0; y < screen.h; ++y) {
                std::memcpy(rowOf(pixels, screen.y + y) + screen.x,
                            kept.data() + static_cast<std::ptrdiff_t>(y) * screen.w,
                            static_cast<std::size_t>(screen.w) * sizeof(Uint32));
            }
        } else if (fromPrefix) {
            SDL_RenderCopy(&target, prefixes.back().texture.get(), nullptr, nullptr);
        } else if (origin != Point{} && !paintedOver) {
            paint(list.background());
            SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(&target, nullptr);
        }
    }

    void remember(Point origin, int width, int height) {
        std::swap(list, shown);
        std::swap(pieces, shownPieces);
        shownOrigin = origin;
        shownWidth = width;
        shownHeight = height;
        shownValid = true;
        shownRevisions = revisionsOf(shown);
    }

    using Texture = sdl::Owner<SDL_Texture, SDL_DestroyTexture>;

    /// A picture of the first triangles of a list, which later frames that begin with the same ones start from. Most
    /// of a frame's cost is in the ground and the backdrop at the start of it, while what moves comes later.
    struct Prefix {
        Texture texture;
        DrawList list;
        std::vector<unsigned> revisions;
        int end = 0;  ///< The vertices drawn in it.
        /// In place of the texture, on a canvas in main memory: the stage's pixels, row after row.
        std::vector<Uint32> pixels;
    };

    SDL_Renderer& target;
    DrawList list;
    std::vector<Upload> uploads;
    /// Only the software renderer redoes such work in every frame.
    std::optional<KeptCopies> copies;
    SDL_Surface* canvas = nullptr;  ///< What a software renderer without a window draws into.
    /// The list last drawn. It holds its bitmaps, so that no new one can take the place of one of them unseen.
    DrawList shown;
    std::vector<unsigned> shownRevisions;
    Point shownOrigin;
    int shownWidth = 0;
    int shownHeight = 0;
    std::vector<Piece> pieces;
    std::vector<Piece> shownPieces;
    Damage damage;
    bool piecesMatched = false;       ///< In this picture, by `matchPieces`.
    std::vector<bool> matchedNow;     ///< Of the pieces of the list: those that the picture shown has.
    std::vector<bool> matchedShown;   ///< Of the pieces shown: those that the list has.
    std::vector<bool> unchangedRows;  ///< Of the stage, by `findUnchangedRows`.
    std::vector<int> coveredFrom;     ///< Of each row: the first of the pieces both have that hide what lies below.
    struct Span {
        int begin;
        int end;
    };
    static constexpr int kMostCoverSpans = 6;
    static constexpr int kLeastCoverShare = 8;  ///< Pieces narrower than this share of the stage cover nothing.
    /// What opaque pieces that both have cover of a row, in spans apart.
    struct Cover {
        std::array<Span, kMostCoverSpans> spans;
        int count = 0;
    };
    /// The rows that a piece reaches, and how many of the pieces that both pictures have lie below it.
    struct Reach {
        int below;
        int top;
        int bottom;
    };
    std::vector<Reach> reached;
    std::vector<Cover> rowCovers;                               ///< Of each row of the stage.
    std::vector<bool> opaqueRows;                               ///< Of a piece's texels.
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash;  ///< The pieces shown, by their hash and order.
    std::vector<SDL_Rect> covering;                             ///< What the first pieces paint over.
    std::vector<const Piece*> rounded;  ///< Pieces of the list that the renderer would round where cut.
    std::vector<SDL_Rect> footprint;    ///< Of a piece whose texels are kept.
    std::vector<RowPiece> rowPieces;    ///< Readied to be blended a row at a time, in drawing order.
    std::vector<KeptCopies::Composer> composers;
    std::vector<RowFill> rowFills;
    std::vector<RowShade> rowShades;
    std::vector<std::pair<int, int>> leftToRenderer;  ///< Runs of vertices, drawn by the renderer after the rows.
    std::vector<SDL_Rect> leftBoxes;                  ///< Where the pieces left to the renderer may draw.
    std::vector<int> byTop;                           ///< The row pieces by their top row.
    std::vector<int> active;                          ///< Those that reach the row being blended, in drawing order.
    bool shownValid = false;
    /// Each one drawn on top of the one before, so that a change late in the frame keeps those before it.
    std::vector<Prefix> prefixes;
    std::vector<Texture> spares;
    std::vector<Uint32> sparePixels;
    int prefixWidth = 0;
    int prefixHeight = 0;
    int lastStable = 0;             ///< The vertices that the last picture drawn kept of the one before.
    std::vector<SDL_Rect> changed;  ///< Of the target, by the last picture drawn.
    bool drewWhole = true;          ///< The last picture drawn may have changed any pixel of the target.
};

Renderer::Renderer(SDL_Renderer& target, SDL_Surface* canvas) : impl_(std::make_unique<Impl>(Impl{target})) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The two lists trade places after every picture.
    for (DrawList* list : {&impl_->list, &impl_->shown}) {
        list->widenTurnedPictures = software;
        list->plainGradients = software;
    }
    if (software) impl_->copies.emplace(target);
    impl_->canvas = canvas;
}

Renderer::~Renderer() = default;

bool Renderer::draw(const Stage& stage, Point origin) {
    Impl& impl = *impl_;
    stage.drawFrame(impl.list);
    if (impl.isShown(origin)) return false;
    impl.dropStaleUploads();
    if (impl.copies) impl.findPieces(stage.stageWidth, stage.stageHeight);
    impl.piecesMatched = false;
    impl.changed.clear();
    impl.drewWhole = true;
    if (!impl.paintDamage(origin, stage.stageWidth, stage.stageHeight)) {
        impl.paint(origin, stage.stageWidth, stage.stageHeight);
    }
    if (impl.drewWhole) {
        SDL_Rect whole{};
        SDL_GetRendererOutputSize(&impl.target, &whole.w, &whole.h);
        impl.changed.assign(1, whole);
    }
    impl.remember(origin, stage.stageWidth, stage.stageHeight);
    return true;
}

const std::vector<SDL_Rect>& Renderer::changedRectangles() const {
    return impl_->changed;
}

void Renderer::forgetPicture() {
    impl_->shownValid = false;
}

void Renderer::forgetTextures() {
    impl_->uploads.clear();
    if (impl_->copies) impl_->copies->clear();
    impl_->prefixes.clear();
    impl_->spares.clear();
}

struct Offscreen::Impl {
    Impl(int width, int height, Point at, Blending blending)
        // A surface without an alpha channel, like a screen.
        : surface(sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                               "cannot draw")),
          target(sdl::checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
          renderer(*target, blending == Blending::InMemory ? surface.get() : nullptr),
          origin(at) {}

    sdl::Surface surface;
    sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> target;
    Renderer renderer;
    Point origin;
};

Offscreen::Offscreen(int width, int height, Point origin, Blending blending)
    : impl_(std::make_unique<Impl>(width, height, origin, blending)) {}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::draw(const Stage& stage) {
    impl_->renderer.draw(stage, impl_->origin);
    SDL_RenderFlush(impl_->target.get());
    return sdl::copyOf(*impl_->surface);
}

Bitmap Offscreen::redraw(const Stage& stage) {
    impl_->renderer.forgetPicture();
    return draw(stage);
}

Bitmap takeScreenshot(const Stage& stage) {
    return Offscreen(stage.stageWidth, stage.stageHeight).draw(stage);
}

Bitmap takeScreenshot(const Stage& stage, int windowWidth, int windowHeight) {
    const Rect screen = screenIn(windowWidth, windowHeight);
    return Offscreen(windowWidth, windowHeight, {screen.x, screen.y}).draw(stage);
}

}  // namespace platform
