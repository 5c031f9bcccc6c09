#include "platform/display/Renderer.h"

#include <algorithm>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/DrawList.h"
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

    void submit(const DrawList::Batch& batch) {
        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
        const SDL_Rect clip = toPixels(batch.clip);
        if (SDL_RectEmpty(&clip)) return;
        SDL_RenderSetClipRect(&target, &clip);
        const DrawList::Vertex& first = list.vertices()[batch.firstVertex];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(&target, textureFor(batch), &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              batch.vertexCount, nullptr, 0, 0);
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

    void clear(Point origin, int width, int height) {
        const auto paint = [this](Color color) {
            const Pixel pixel = Pixel::of(color);
            SDL_SetRenderDrawColor(&target, pixel.r, pixel.g, pixel.b, 255);
        };
        SDL_RenderSetClipRect(&target, nullptr);
        SDL_RenderSetViewport(&target, nullptr);
        if (origin == Point{}) {
            paint(list.background());
            SDL_RenderClear(&target);
            return;
        }
        paint(kSurround);
        SDL_RenderClear(&target);
        const SDL_Rect screen = toPixels({origin.x, origin.y, static_cast<double>(width), static_cast<double>(height)});
        SDL_RenderSetViewport(&target, &screen);
        paint(list.background());
        SDL_SetRenderDrawBlendMode(&target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(&target, nullptr);
    }

    void remember(Point origin) {
        std::swap(list, shown);
        shownOrigin = origin;
        shownValid = true;
        shownRevisions.clear();
        for (const DrawList::Batch& batch : shown.batches()) {
            shownRevisions.push_back(batch.bitmap ? batch.bitmap->revision : 0);
        }
    }

    SDL_Renderer& target;
    DrawList list;
    std::vector<Upload> uploads;
    /// The list last drawn. It holds its bitmaps, so that no new one can take the place of one of them unseen.
    DrawList shown;
    std::vector<unsigned> shownRevisions;
    Point shownOrigin;
    bool shownValid = false;
};

Renderer::Renderer(SDL_Renderer& target) : impl_(std::make_unique<Impl>(Impl{target})) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The two lists trade places after every picture.
    for (DrawList* list : {&impl_->list, &impl_->shown}) {
        list->widenTurnedPictures = software;
        list->plainGradients = software;
    }
}

Renderer::~Renderer() = default;

bool Renderer::draw(const Stage& stage, Point origin) {
    Impl& impl = *impl_;
    stage.drawFrame(impl.list);
    if (impl.isShown(origin)) return false;
    impl.dropStaleUploads();
    impl.clear(origin, stage.stageWidth, stage.stageHeight);
    SDL_SetRenderDrawBlendMode(&impl.target, SDL_BLENDMODE_BLEND);
    for (const DrawList::Batch& batch : impl.list.batches()) impl.submit(batch);
    impl.remember(origin);
    return true;
}

void Renderer::forgetPicture() {
    impl_->shownValid = false;
}

void Renderer::forgetTextures() {
    impl_->uploads.clear();
}

namespace {

Bitmap drawOffscreen(const Stage& stage, int width, int height, Point origin) {
    // A surface without an alpha channel, like a screen.
    const sdl::Surface surface(
        sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "cannot draw"));
    const sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> target(
        sdl::checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw"));
    Renderer renderer(*target);
    renderer.draw(stage, origin);
    SDL_RenderFlush(target.get());
    return sdl::copyOf(*surface);
}

}  // namespace

Bitmap takeScreenshot(const Stage& stage) {
    return drawOffscreen(stage, stage.stageWidth, stage.stageHeight, {});
}

Bitmap takeScreenshot(const Stage& stage, int windowWidth, int windowHeight) {
    const Rect screen = screenIn(windowWidth, windowHeight);
    return drawOffscreen(stage, windowWidth, windowHeight, {screen.x, screen.y});
}

}  // namespace platform
