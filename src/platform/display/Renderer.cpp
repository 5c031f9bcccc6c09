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

    SDL_Renderer& target;
    DrawList list;
    std::vector<Upload> uploads;
};

Renderer::Renderer(SDL_Renderer& target) : impl_(std::make_unique<Impl>(Impl{target})) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    impl_->list.widenTurnedPictures = software;
    impl_->list.plainGradients = software;
}

Renderer::~Renderer() = default;

void Renderer::draw(const Stage& stage) {
    SDL_Renderer* target = &impl_->target;
    stage.drawFrame(impl_->list);
    impl_->dropStaleUploads();

    const Pixel background = Pixel::of(impl_->list.background());
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, background.r, background.g, background.b, 255);
    SDL_RenderClear(target);
    SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);
    for (const DrawList::Batch& batch : impl_->list.batches()) impl_->submit(batch);
}

void Renderer::forgetTextures() {
    impl_->uploads.clear();
}

Bitmap takeScreenshot(const Stage& stage) {
    // A surface without an alpha channel, like a screen.
    const sdl::Surface surface(
        sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, stage.stageWidth, stage.stageHeight, 32, SDL_PIXELFORMAT_RGB888),
                     "cannot draw"));
    const sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> target(
        sdl::checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw"));
    Renderer renderer(*target);
    renderer.draw(stage);
    SDL_RenderFlush(target.get());
    return sdl::copyOf(*surface);
}

}  // namespace platform
