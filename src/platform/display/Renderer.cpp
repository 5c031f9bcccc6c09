#include "platform/display/Renderer.h"

#include <algorithm>
#include <optional>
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

    /// Draws the list's vertices from `begin` up to `end`.
    void submit(int begin, int end) {
        SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_BLEND);
        float scaleX = 1;
        float scaleY = 1;
        SDL_RenderGetScale(&target, &scaleX, &scaleY);
        const bool withCopies = copies && scaleX == 1 && scaleY == 1;
        for (const DrawList::Batch& batch : list.batches()) {
            const int from = std::max(begin, batch.firstVertex);
            const int to = std::min(end, batch.firstVertex + batch.vertexCount);
            const SDL_Rect clip = toPixels(batch.clip);
            if (from >= to || SDL_RectEmpty(&clip)) continue;
            SDL_RenderSetClipRect(&target, &clip);
            if (withCopies && batch.bitmap && !batch.glow) {
                drawWithCopies(batch, from, to, clip);
            } else if (withCopies && !batch.bitmap) {
                drawWithFills(batch, from, to, clip);
            } else {
                drawTriangles(batch, from, to);
            }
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

    /// Draws the batch's rectangles that have a kept copy from it, and the rest as triangles, in order.
    void drawWithCopies(const DrawList::Batch& batch, int from, int to, const SDL_Rect& clip) {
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
                const auto placement = KeptCopies::placementOf(*batch.bitmap, *rectangle, *pixels, viewport, clip);
                const KeptCopies::Copy* copy = placement ? copies->find(batch.bitmap, *rectangle) : nullptr;
                if (!copy) continue;
                drawTriangles(batch, pending, quad);
                // What the renderer has queued goes first.
                SDL_RenderFlush(&target);
                KeptCopies::compose(*copy, *rectangle, *placement, *pixels);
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
        if (width != prefixWidth || height != prefixHeight) {
            prefixes.clear();
            spares.clear();
            prefixWidth = width;
            prefixHeight = height;
        }
        while (!prefixes.empty() &&
               commonPrefix(list, prefixes.back().list, prefixes.back().revisions) < prefixes.back().end) {
            spares.push_back(std::move(prefixes.back().texture));
            prefixes.pop_back();
        }
        const int all = static_cast<int>(list.vertices().size());
        const int least = std::max(all / kLeastKeptShare, 1);
        // Only a start that two pictures in a row kept is likely to stay: keeping one costs a copy of the screen.
        const int sinceLast = shownValid ? commonPrefix(list, shown, shownRevisions) : 0;
        const int stable = std::min(sinceLast, std::exchange(lastStable, sinceLast));
        if (stable >= kept() + least) {
            if (prefixes.size() == kMostPrefixes) {
                spares.push_back(std::move(prefixes.back().texture));
                prefixes.pop_back();
            }
            keepPrefix(stable);
        }
        clear(origin, width, height);
        submit(kept(), all);
        if (copies) copies->dropUnused(kKeptScreens * static_cast<std::size_t>(width) * height * kKeptBytesPerPixel);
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
        const auto paint = [this](Color color) {
            const Pixel pixel = Pixel::of(color);
            SDL_SetRenderDrawColor(&target, pixel.r, pixel.g, pixel.b, 255);
        };
        SDL_RenderSetClipRect(&target, nullptr);
        SDL_RenderSetViewport(&target, nullptr);
        paint(origin == Point{} ? list.background() : kSurround);
        if (origin != Point{} || !fromPrefix) SDL_RenderClear(&target);
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        if (origin != Point{}) SDL_RenderSetViewport(&target, &screen);
        if (fromPrefix) {
            SDL_RenderCopy(&target, prefixes.back().texture.get(), nullptr, nullptr);
        } else if (origin != Point{}) {
            paint(list.background());
            SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(&target, nullptr);
        }
    }

    void remember(Point origin) {
        std::swap(list, shown);
        shownOrigin = origin;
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
    bool shownValid = false;
    /// Each one drawn on top of the one before, so that a change late in the frame keeps those before it.
    std::vector<Prefix> prefixes;
    std::vector<Texture> spares;
    int prefixWidth = 0;
    int prefixHeight = 0;
    int lastStable = 0;  ///< The vertices that the last picture drawn kept of the one before.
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
    impl.paint(origin, stage.stageWidth, stage.stageHeight);
    impl.remember(origin);
    return true;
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
