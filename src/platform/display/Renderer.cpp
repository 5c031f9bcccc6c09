#include "platform/display/Renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"
#include "platform/display/software/Blends.h"
#include "platform/display/software/Damage.h"
#include "platform/display/software/Prefixes.h"
#include "platform/display/software/Quads.h"
#include "platform/display/software/Rows.h"

// A frame is a list of triangles in batches. A GPU draws it, a batch a draw call, and where the frame starts as the
// one before did, from a picture kept of that start. Without one, SDL's software renderer would scale and blend every
// picture of every frame over the whole window; the game does most of that itself, in main memory, in these stages:
//
//   pieces      the list cut into pieces: pairs of triangles of a bitmap, single triangles of colour (Damage.h);
//   matching    which pieces the picture shown has too, in order (Damage.h);
//   damage      where the two pictures differ: where that is a small part of the stage, only those rectangles are
//               drawn again (Damage.h);
//   prefixes    otherwise the frame starts from the deepest picture kept of its start (Prefixes.h), or its
//               background, or nothing where its first opaque pictures paint the stage over;
//   rows        its pictures, fills and gradients are readied (Rows.h) and blended a row of the canvas at a time,
//               each picture by a composer from its bitmap's texels and runs (Composer.h, Sprites.h, Gradients.h),
//               leaving the rows that the frame does not change; and
//   the rest    what cannot be blended so, and all that lies above it, goes to SDL's renderer on top.
//
// The whole rests on matching SDL 2.26's software renderer bit for bit: its cut of texture coordinates to whole
// texels in single precision, its nearest texel in sixteenths of sixteen bits, its two blends (a straight one for a
// copy one to one, a premultiplied one, with divisions by 255, for one scaled or tinted), its blend of shaded
// rectangles, and its own rounding where a clip cuts a scaled copy, which is left to it (Quads.h, Blends.h). A
// frame drawn so is the frame that SDL draws, pixel for pixel; the fuzzer of the drawing and the test of the kernels
// hold it to that.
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

void setDrawColor(SDL_Renderer& target, Color color) {
    const Pixel pixel = Pixel::of(color);
    SDL_SetRenderDrawColor(&target, pixel.r, pixel.g, pixel.b, 255);
}

}  // namespace

struct Renderer::Impl {
    /// A bitmap's copy on the device.
    struct Upload {
        std::weak_ptr<const Bitmap> source;
        unsigned revision;
        bool glow;
        OwnedTexture texture;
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
        uploads.push_back({batch.bitmap, bitmap.revision, batch.glow, OwnedTexture{texture}});
        copyToTexture(bitmap, batch.glow, texture);
        SDL_SetTextureBlendMode(texture, batch.glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, bitmap.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return texture;
    }

    bool atScaleOne() const {
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(&target, &scaleX, &scaleY);
        return scaleX == 1 && scaleY == 1;
    }

    /// Draws the list's vertices from `begin` up to `end`; with `within`, only what falls in that rectangle of the
    /// viewport, exactly as it would be drawn without it.
    void submit(int begin, int end, const SDL_Rect* within = nullptr) {
        SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
        const bool inMemory = software && atScaleOne();
        for (const DrawList::Batch& batch : list.batches()) {
            const int from = std::max(begin, batch.firstVertex);
            const int to = std::min(end, batch.firstVertex + batch.vertexCount);
            const SDL_Rect whole = toPixels(batch.clip);
            SDL_Rect clip = whole;
            if (within && !SDL_IntersectRect(&whole, within, &clip)) clip = {};
            // What a picture keeps from the one before without drawing it again keeps its source.
            if (within && inMemory && batch.bitmap && !batch.glow) sources.keepSource(batch.bitmap);
            if (from >= to || SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(&target, &clip);
            const auto draw = [&](int first, int last) {
                if (inMemory && batch.bitmap && !batch.glow) {
                    drawWithCopies(batch, first, last, whole, clip);
                } else if (inMemory && !batch.bitmap) {
                    drawWithFills(batch, first, last, clip);
                } else {
                    drawTriangles(batch, first, last);
                }
            };
            if (within) {
                drawWithin(batch, from, to, clip, draw);
            } else {
                draw(from, to);
            }
        }
    }

    /// Draws only runs of the batch's pieces that reach into the clip.
    template <class Draw>
    void drawWithin(const DrawList::Batch& batch, int from, int to, const SDL_Rect& clip, const Draw& draw) {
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

    void drawTriangles(const DrawList::Batch& batch, int from, int to) {
        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
        if (from >= to) return;
        const DrawList::Vertex& first = list.vertices()[from];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(&target, textureFor(batch), &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride, to - from,
                              nullptr, 0, 0);
    }

    /// Blends the batch's rectangles whose bitmaps have kept sources onto the canvas, and leaves the rest to the
    /// renderer as triangles, in order. `whole` is the batch's clip, `clip` the part of it being drawn.
    void drawWithCopies(const DrawList::Batch& batch, int from, int to, const SDL_Rect& whole, const SDL_Rect& clip) {
        SDL_Surface* pixels = SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        if (!pixels) return drawTriangles(batch, from, to);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        int pending = from;
        for (int quad = from; quad + 6 <= to; quad += 6) {
            const auto rectangle = copiedRectangleAt(list, batch, quad);
            if (!rectangle) continue;
            auto placement = placementOf(*batch.bitmap, *rectangle, *pixels, viewport, whole);
            const Source* source = placement ? sources.sourceFor(batch.bitmap) : nullptr;
            if (!source) continue;
            const SDL_Rect part{clip.x + viewport.x, clip.y + viewport.y, clip.w, clip.h};
            SDL_IntersectRect(&placement->area, &part, &placement->area);
            drawTriangles(batch, pending, quad);
            // What the renderer has queued goes first.
            SDL_RenderFlush(&target);
            compose(*source, *rectangle, *placement, *pixels);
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
                const Shading* shading = gradients.findShading(corners, viewport);
                if (shading && pixels->format->format == SDL_PIXELFORMAT_RGB888) {
                    drawTriangles(batch, pending, corner);
                    SDL_RenderFlush(&target);
                    shade(*shading, *pixels, clip);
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

    TwoPictures pictures() const { return {list, pieces, shown, shownPieces, shownRevisions}; }

    /// Whether the list may be drawn only where it differs from the picture shown, blended on the canvas.
    bool comparesWithShown(Point origin, int width, int height) const {
        return software && shownValid && origin == shownOrigin && width == shownWidth && height == shownHeight &&
               !SDL_GetRenderTarget(&target) && canvasPixels() && atScaleOne();
    }

    /// Draws only where the list's picture differs from the one shown, when that is a small part of it. False where
    /// the whole picture must be drawn.
    bool paintDamage(Point origin, int width, int height, const Matching& matching) {
        SDL_Surface& pixels = *canvasPixels();
        setViewport(origin, width, height);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        const Damage& damage = tracker.findDamage(pictures(), matching, sources, pixels, viewport, width, height);
        if (damage.tooMuch()) return false;
        const Pixel background = Pixel::of(list.background());
        const int all = static_cast<int>(list.vertices().size());
        for (const SDL_Rect& rectangle : damage.rectangles()) {
            // As much as can be blended a row at a time, and the rest on top.
            rows.prepare({list, sources, gradients, pixels, viewport}, 0, rectangle);
            if (!rows.empty()) {
                keepSources();
                SDL_RenderFlush(&target);
                rows.paint(pixels, rectangle, viewport, {nullptr, {}, background});
                for (const auto& [first, last] : rows.leftToRenderer()) submit(first, last, &rectangle);
                continue;
            }
            SDL_RenderSetClipRect(&target, &rectangle);
            SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(&target, background.r, background.g, background.b, 255);
            SDL_RenderFillRect(&target, &rectangle);
            submit(0, all, &rectangle);
        }
        dropUnused();
        drewWhole = false;
        for (const SDL_Rect& rectangle : damage.rectangles()) {
            changed.push_back({viewport.x + rectangle.x, viewport.y + rectangle.y, rectangle.w, rectangle.h});
        }
        return true;
    }

    /// For a picture drawn only in part: the sources of the bitmaps that it keeps from the one before.
    void keepSources() {
        for (const DrawList::Batch& batch : list.batches()) {
            if (batch.bitmap && !batch.glow) sources.keepSource(batch.bitmap);
        }
    }

    void dropUnused() {
        if (!software) return;
        sources.dropUnused();
        gradients.dropUnused();
    }

    /// The stage at `origin`: the viewport, in which the list's coordinates are pixels.
    void setViewport(Point origin, int width, int height) {
        SDL_RenderSetViewport(&target, nullptr);
        if (origin == Point{}) return;
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        SDL_RenderSetViewport(&target, &screen);
    }

    /// The pixels that the renderer draws into when it draws on no texture.
    SDL_Surface* canvasPixels() const {
        if (canvas) return canvas;
        SDL_Window* window = SDL_RenderGetWindow(&target);
        return window ? SDL_GetWindowSurface(window) : nullptr;
    }

    /// Draws the list's picture, starting from the deepest prefix picture that it still begins with, and keeping
    /// one more where the frame has kept more of its start since the last one.
    void paint(Point origin, int width, int height, const Matching* matching) {
        const std::optional<SDL_Rect> inMemory = stageInMemory(origin, width, height);
        prefixes.fit(list, width, height, inMemory.has_value());
        const int all = static_cast<int>(list.vertices().size());
        const int stable = prefixes.toKeep(list, shownValid ? &shown : nullptr, shownRevisions, pieces, software);
        if (stable > 0 && inMemory) {
            // Drawn where the picture lies, and copied from there as it stands.
            clear(origin, width, height);
            submit(prefixes.kept(), stable);
            SDL_RenderFlush(&target);
            prefixes.keepPixels(list, stable, *canvasPixels(), *inMemory);
            submit(stable, all);
            return dropUnused();
        }
        if (stable > 0) keepPrefix(stable);
        if (!inMemory || !paintAllRows(origin, *inMemory, matching)) {
            clear(origin, width, height);
            submit(prefixes.kept(), all);
        }
        dropUnused();
    }

    /// Draws the whole picture on a canvas in main memory from the deepest prefix picture kept, a row at a time up
    /// to the first piece that must be left to the renderer, and the rest on top. False, having drawn nothing,
    /// where that is the first piece.
    bool paintAllRows(Point origin, const SDL_Rect& screen, const Matching* matching) {
        SDL_Surface& pixels = *canvasPixels();
        setViewport(origin, screen.w, screen.h);
        SDL_Rect viewport{};
        SDL_RenderGetViewport(&target, &viewport);
        const SDL_Rect stage{0, 0, screen.w, screen.h};
        rows.prepare({list, sources, gradients, pixels, viewport}, prefixes.kept(), stage);
        if (rows.empty()) return false;
        // What the renderer draws on top afterwards would be blended again over rows left as they were.
        const bool skipsRows = matching && rows.leftToRenderer().empty();
        const std::vector<bool>* unchanged =
            skipsRows ? &tracker.findUnchangedRows(pictures(), *matching, sources, pixels, viewport, screen.w, screen.h)
                      : nullptr;
        RowStart start;
        if (!prefixes.empty()) {
            start.kept = &prefixes.deepest().pixels;
            start.stage = screen;
        } else if (!paintedOverFromTheStart(list, pieces, sources, screen.w, screen.h, viewport,
                                            {0, 0, pixels.w, pixels.h})) {
            start.background = Pixel::of(list.background());
        }
        if (origin != Point{}) paintSurround(origin, screen, pixels);
        SDL_RenderFlush(&target);
        rows.paint(pixels, stage, viewport, start, unchanged);
        for (const auto& [first, last] : rows.leftToRenderer()) submit(first, last);
        if (unchanged) keepChangedRows(*unchanged, viewport, screen.w);
        return true;
    }

    /// The runs of rows that the row painter wrote, across the stage. The surround beside it is as it was.
    void keepChangedRows(const std::vector<bool>& unchanged, const SDL_Rect& viewport, int width) {
        drewWhole = false;
        const int height = static_cast<int>(unchanged.size());
        for (int top = 0; top < height;) {
            if (unchanged[top]) {
                ++top;
                continue;
            }
            int bottom = top + 1;
            while (bottom < height && !unchanged[bottom]) ++bottom;
            changed.push_back({viewport.x, viewport.y + top, width, bottom - top});
            top = bottom;
        }
    }

    /// The surround beside the stage.
    void paintSurround(Point origin, const SDL_Rect& screen, const SDL_Surface& pixels) {
        SDL_RenderSetViewport(&target, nullptr);
        SDL_RenderSetClipRect(&target, nullptr);
        setDrawColor(target, kSurround);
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

    /// Where the stage lies on a canvas in main memory that the game blends onto itself, when it lies whole on it.
    std::optional<SDL_Rect> stageInMemory(Point origin, int width, int height) const {
        SDL_Surface* pixels = !software || SDL_GetRenderTarget(&target) ? nullptr : canvasPixels();
        if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGB888 || !atScaleOne()) return std::nullopt;
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        const bool whole =
            screen.x >= 0 && screen.y >= 0 && screen.x + screen.w <= pixels->w && screen.y + screen.h <= pixels->h;
        return whole ? std::optional(screen) : std::nullopt;
    }

    /// Adds a picture of the list's vertices up to `end`, drawn on top of the deepest one kept.
    void keepPrefix(int end) {
        const int begin = prefixes.kept();
        const auto [texture, below] = prefixes.keepTexture(target, list, end);
        SDL_SetRenderTarget(&target, texture);
        SDL_RenderSetClipRect(&target, nullptr);
        if (below) {
            SDL_RenderCopy(&target, below, nullptr, nullptr);
        } else {
            setDrawColor(target, list.background());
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
        SDL_RenderSetClipRect(&target, nullptr);
        SDL_RenderSetViewport(&target, nullptr);
        SDL_Rect output{};
        SDL_RenderGetViewport(&target, &output);
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        const bool paintedOver =
            !fromPrefix && software &&
            paintedOverFromTheStart(list, pieces, sources, width, height, origin == Point{} ? output : screen, output);
        setDrawColor(target, origin == Point{} ? list.background() : kSurround);
        if (origin != Point{} || !(fromPrefix || paintedOver)) SDL_RenderClear(&target);
        if (origin != Point{}) SDL_RenderSetViewport(&target, &screen);
        if (fromPrefix && !prefixes.deepest().pixels.empty()) {
            SDL_RenderFlush(&target);
            SDL_Surface& pixels = *canvasPixels();
            const std::vector<Uint32>& kept = prefixes.deepest().pixels;
            for (int y = 0; y < screen.h; ++y) {
                std::memcpy(rowOf(pixels, screen.y + y) + screen.x,
                            kept.data() + static_cast<std::ptrdiff_t>(y) * screen.w,
                            static_cast<std::size_t>(screen.w) * sizeof(Uint32));
            }
        } else if (fromPrefix) {
            SDL_RenderCopy(&target, prefixes.deepest().texture.get(), nullptr, nullptr);
        } else if (origin != Point{} && !paintedOver) {
            setDrawColor(target, list.background());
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

    SDL_Renderer& target;
    DrawList list;
    std::vector<Upload> uploads;
    /// Only the software renderer redoes such work in every frame: it alone blends in memory.
    bool software = false;
    SpriteSources sources;
    Gradients gradients;
    SDL_Surface* canvas = nullptr;  ///< What a software renderer without a window draws into.
    /// The list last drawn. It holds its bitmaps, so that no new one can take the place of one of them unseen.
    DrawList shown;
    std::vector<unsigned> shownRevisions;
    Point shownOrigin;
    int shownWidth = 0;
    int shownHeight = 0;
    bool shownValid = false;
    std::vector<Piece> pieces;
    std::vector<Piece> shownPieces;
    DamageTracker tracker;
    RowPlan rows;
    Prefixes prefixes;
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
    impl_->software = software;
    impl_->canvas = canvas;
}

Renderer::~Renderer() = default;

bool Renderer::draw(const Stage& stage, Point origin) {
    Impl& impl = *impl_;
    const int width = stage.stageWidth;
    const int height = stage.stageHeight;
    stage.drawFrame(impl.list);
    if (impl.isShown(origin)) return false;
    impl.dropStaleUploads();
    if (impl.software) findPieces(impl.list, width, height, impl.pieces);
    const Matching* matching =
        impl.comparesWithShown(origin, width, height) ? &impl.tracker.match(impl.pictures()) : nullptr;
    impl.changed.clear();
    impl.drewWhole = true;
    if (!matching || !impl.paintDamage(origin, width, height, *matching)) impl.paint(origin, width, height, matching);
    if (impl.drewWhole) {
        SDL_Rect whole{};
        SDL_GetRendererOutputSize(&impl.target, &whole.w, &whole.h);
        impl.changed.assign(1, whole);
    }
    impl.remember(origin, width, height);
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
    impl_->sources.clear();
    impl_->gradients.clear();
    impl_->prefixes.clear();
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
