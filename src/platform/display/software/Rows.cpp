#include "platform/display/software/Rows.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/display/software/Blends.h"

namespace platform {
namespace {

/// Pieces left to the renderer that later pieces are checked against before they are blended a row at a time: past
/// these, the rest of the list is left to it too.
constexpr std::size_t kMostLeftToRenderer = 64;
/// How far ahead of the row being blended the canvas is fetched into the cache.
constexpr int kRowsFetchedAhead = 8;
constexpr int kPixelsToACacheLine = 16;

/// Where some of the vertices may draw: none where they stay out of the clip.
SDL_Rect reach(const DrawList& list, int first, int count, const SDL_Rect& clip) {
    SDL_Rect box = boundsOf(list.vertices().subspan(first, count));
    if (!SDL_IntersectRect(&box, &clip, &box)) box = {};
    return box;
}

/// Asks for a row of the canvas to be fetched into the cache, four lines at a time: a frame asks for every line.
void fetch(const Uint32* row, int left, int right) {
    int x = left;
    for (; x + 4 * kPixelsToACacheLine <= right; x += 4 * kPixelsToACacheLine) {
        __builtin_prefetch(row + x, 1);
        __builtin_prefetch(row + x + kPixelsToACacheLine, 1);
        __builtin_prefetch(row + x + 2 * kPixelsToACacheLine, 1);
        __builtin_prefetch(row + x + 3 * kPixelsToACacheLine, 1);
    }
    for (; x < right; x += kPixelsToACacheLine) __builtin_prefetch(row + x, 1);
}

}  // namespace

void RowPlan::add(Piece::Kind kind, int index, const SDL_Rect& visible) {
    if (!SDL_RectEmpty(&visible)) pieces_.push_back({kind, index, visible.y, visible.y + visible.h});
}

void RowPlan::leaveFrom(int first, int last) {
    if (!leftToRenderer_.empty() && leftToRenderer_.back().second == first) {
        leftToRenderer_.back().second = last;
    } else {
        leftToRenderer_.emplace_back(first, last);
    }
}

bool RowPlan::leave(int first, int last, const SDL_Rect& box) {
    if (leftBoxes_.size() == kMostLeftToRenderer) {
        leaveFrom(first, all_);
        return false;
    }
    leaveFrom(first, last);
    leftBoxes_.push_back(box);
    return true;
}

bool RowPlan::overlapsLeft(const SDL_Rect& box) const {
    return std::ranges::any_of(leftBoxes_, [&](const SDL_Rect& left) { return SDL_HasIntersection(&left, &box); });
}

void RowPlan::prepare(const RowContext& context, int begin, const SDL_Rect& within) {
    pieces_.clear();
    fills_.clear();
    shades_.clear();
    leftToRenderer_.clear();
    leftBoxes_.clear();
    composed_ = 0;
    all_ = static_cast<int>(context.list.vertices().size());
    if (context.pixels.format->format != SDL_PIXELFORMAT_RGB888) {
        leaveFrom(begin, all_);
        return;
    }
    for (const DrawList::Batch& batch : context.list.batches()) {
        const int from = std::max(begin, batch.firstVertex);
        const int to = batch.firstVertex + batch.vertexCount;
        const SDL_Rect whole = toPixels(batch.clip);
        SDL_Rect clip{};
        if (from >= to || !SDL_IntersectRect(&whole, &within, &clip)) continue;
        const bool goesOn = batch.bitmap ? preparePictures(context, batch, from, to, whole, clip)
                                         : prepareShapes(context, from, to, clip);
        if (!goesOn) return;
    }
}

bool RowPlan::preparePictures(const RowContext& context, const DrawList::Batch& batch, int from, int to,
                              const SDL_Rect& whole, const SDL_Rect& clip) {
    // Looked up once for the batch, not for each of its pictures: each lookup walks a map.
    std::optional<bool> hasSource;
    const Source* kept = nullptr;
    for (int quad = from; quad < to; quad += 6) {
        const int count = std::min(6, to - quad);
        const SDL_Rect box = reach(context.list, quad, count, clip);
        if (SDL_RectEmpty(&box)) continue;
        std::optional<CopiedRectangle> rectangle;
        std::optional<Placement> placement;
        if (!batch.glow && count == 6 && !overlapsLeft(box)) rectangle = copiedRectangleAt(context.list, batch, quad);
        if (rectangle && !hasSource) hasSource = context.sources.hasSource(batch.bitmap);
        if (rectangle && *hasSource) {
            placement = placementOf(*batch.bitmap, *rectangle, context.pixels, context.viewport, whole);
        }
        if (!placement) {
            if (!leave(quad, quad + count, box)) return false;
            continue;
        }
        const SDL_Rect part{clip.x + context.viewport.x, clip.y + context.viewport.y, clip.w, clip.h};
        SDL_IntersectRect(&placement->area, &part, &placement->area);
        if (!kept) kept = context.sources.sourceFor(batch.bitmap);
        // A swatch of one colour stretched over its place fills it: a backdrop is often one.
        if (rectangle->color == kPlainColor) {
            if (const auto color = colorOf(*kept, rectangle->source)) {
                SDL_Rect visible{};
                SDL_IntersectRect(&placement->to, &placement->area, &visible);
                fills_.push_back({visible, *color});
                add(Piece::Kind::Fill, static_cast<int>(fills_.size()) - 1, visible);
                continue;
            }
        }
        if (composers_.size() <= static_cast<std::size_t>(composed_)) composers_.emplace_back();
        Composer& composer = composers_[composed_];
        composer.reset(*kept, *rectangle, *placement);
        add(Piece::Kind::Picture, composed_++, composer.visible());
    }
    return true;
}

bool RowPlan::prepareShapes(const RowContext& context, int from, int to, const SDL_Rect& clip) {
    // Shapes add single triangles, so a rectangle may start at any third vertex.
    for (int corner = from; corner < to;) {
        if (corner + 6 <= to) {
            const auto corners = context.list.vertices().subspan(corner).first<6>();
            const auto filled = filledRectangleOf(corners);
            if (filled || shadedRectangleOf(corners)) {
                const SDL_Rect box = reach(context.list, corner, 6, clip);
                if (SDL_RectEmpty(&box)) {
                    corner += 6;
                    continue;
                }
                if (overlapsLeft(box) || (!filled && !context.gradients.hasShading(corners, context.viewport))) {
                    if (!leave(corner, corner + 6, box)) return false;
                } else if (filled) {
                    fills_.push_back({visibleOnCanvas(*filled, context.viewport, clip), corners[0].color});
                    add(Piece::Kind::Fill, static_cast<int>(fills_.size()) - 1, fills_.back().visible);
                } else {
                    const Shading* shading = context.gradients.findShading(corners, context.viewport);
                    shades_.push_back({shading, shadedArea(*shading, clip)});
                    add(Piece::Kind::Shade, static_cast<int>(shades_.size()) - 1, shades_.back().visible);
                }
                corner += 6;
                continue;
            }
        }
        const int count = std::min(3, to - corner);
        if (const SDL_Rect box = reach(context.list, corner, count, clip);
            !SDL_RectEmpty(&box) && !leave(corner, corner + count, box)) {
            return false;
        }
        corner += 3;
    }
    return true;
}

bool RowPlan::repeatsRowAbove(int y) const {
    return std::ranges::all_of(active_, [&](int i) {
        const Piece& piece = pieces_[i];
        switch (piece.kind) {
            case Piece::Kind::Picture:
                return composers_[piece.index].repeatsRow(y);
            case Piece::Kind::Fill:
                return true;
            case Piece::Kind::Shade:
                return shadesAsAbove(*shades_[piece.index].shading, y);
        }
        return false;
    });
}

bool RowPlan::advanceTo(int y) {
    const std::size_t before = active_.size();
    std::erase_if(active_, [&](int i) { return pieces_[i].bottom <= y; });
    bool changed = active_.size() != before;
    for (; next_ < byTop_.size() && pieces_[byTop_[next_]].top <= y; ++next_) {
        if (pieces_[byTop_[next_]].bottom <= y) continue;
        active_.insert(std::ranges::upper_bound(active_, byTop_[next_]), byTop_[next_]);
        changed = true;
    }
    return changed;
}

void RowPlan::paint(SDL_Surface& pixels, const SDL_Rect& area, const SDL_Rect& viewport, const RowStart& start,
                    const std::vector<bool>* unchanged) {
    const SDL_Rect onCanvas{area.x + viewport.x, area.y + viewport.y, area.w, area.h};
    byTop_.resize(pieces_.size());
    for (std::size_t i = 0; i < byTop_.size(); ++i) byTop_[i] = static_cast<int>(i);
    std::ranges::stable_sort(byTop_, {}, [&](int i) { return pieces_[i].top; });
    active_.clear();
    next_ = 0;
    const Uint32 background = start.background ? start.background->color() : 0;
    const auto width = static_cast<std::size_t>(onCanvas.w) * sizeof(Uint32);
    bool skippedAbove = false;
    SDL_LockSurface(&pixels);
    for (int y = onCanvas.y; y < onCanvas.y + onCanvas.h; ++y) {
        Uint32* row = rowOf(pixels, y);
        // A frame starts with a cold cache, and writing the canvas waits on reading it in: asked for ahead of the
        // writes, its rows come in while those before them are blended.
        if (y + kRowsFetchedAhead < onCanvas.y + onCanvas.h &&
            !(unchanged && (*unchanged)[y + kRowsFetchedAhead - viewport.y])) {
            fetch(rowOf(pixels, y + kRowsFetchedAhead), onCanvas.x, onCanvas.x + onCanvas.w);
        }
        bool changed = advanceTo(y);
        // A row that the picture leaves as it was is not written: the desktop has just read it, so each line written
        // costs dear. The row below it is not copied from it: the pieces blended last are further up.
        if (unchanged && (*unchanged)[y - viewport.y]) {
            skippedAbove = true;
            continue;
        }
        changed = changed || std::exchange(skippedAbove, false);
        // A row drawn from the same rows of the same pieces as the one above is a copy of it: a picture scaled up
        // repeats its rows.
        if (!changed && !start.kept && y > onCanvas.y && repeatsRowAbove(y)) {
            std::memcpy(row + onCanvas.x, rowOf(pixels, y - 1) + onCanvas.x, width);
            continue;
        }
        if (start.kept) {
            std::memcpy(row + onCanvas.x,
                        start.kept->data() + static_cast<std::ptrdiff_t>(y - start.stage.y) * start.stage.w +
                            (onCanvas.x - start.stage.x),
                        width);
        } else if (start.background) {
            fillPixels(row + onCanvas.x, onCanvas.w, background);
        }
        blendRow(y, row);
    }
    SDL_UnlockSurface(&pixels);
}

void RowPlan::blendRow(int y, Uint32* row) {
    for (auto i = active_.begin(); i != active_.end(); ++i) {
        const Piece& piece = pieces_[*i];
        switch (piece.kind) {
            case Piece::Kind::Picture:
                composers_[piece.index].row(y, row, nullptr);
                break;
            case Piece::Kind::Fill: {
                const RowFill& fill = fills_[piece.index];
                const int begin = fill.visible.x;
                const int end = fill.visible.x + fill.visible.w;
                // A shading over an opaque fill gives runs of single colours: filled as such, the fill's pixels are
                // written once and nothing is blended.
                const Piece* after = std::next(i) != active_.end() ? &pieces_[*std::next(i)] : nullptr;
                if (fill.color.a == 255 && after && after->kind == Piece::Kind::Shade) {
                    const RowShade& over = shades_[after->index];
                    const int left = over.visible.x;
                    const int right = over.visible.x + over.visible.w;
                    if (begin <= left && right <= end) {
                        fillRow(row, begin, left, fill.color);
                        shadeRowOver(*over.shading, y, over.visible, fill.color.color(), row);
                        fillRow(row, right, end, fill.color);
                        ++i;
                        break;
                    }
                }
                fillRow(row, begin, end, fill.color);
                break;
            }
            case Piece::Kind::Shade:
                shadeRow(*shades_[piece.index].shading, y, shades_[piece.index].visible, row);
                break;
        }
    }
}

}  // namespace platform
