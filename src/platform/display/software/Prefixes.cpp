#include "platform/display/software/Prefixes.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/display/software/Quads.h"

namespace platform {
namespace {

// A picture of the start of a frame is kept once at least this share of its vertices stays the same.
constexpr int kLeastKeptShare = 8;
constexpr std::size_t kMostPrefixes = 3;
// Drawn in memory, the start of a frame is worth keeping once it covers more than so many screens. What the renderer
// draws itself counts as many times its area.
constexpr double kScreensWorthKeeping = 2;
constexpr double kRendererWeight = 4;

/// Whether drawing the list's vertices from `begin` up to `end` costs more than copying a picture of them: on a
/// canvas in main memory, a copy of the stage costs as much as blending about two screens of pictures.
bool worthKeeping(const DrawList& list, const std::vector<Piece>& pieces, int begin, int end, int width, int height) {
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

}  // namespace

std::vector<unsigned> revisionsOf(const DrawList& list) {
    std::vector<unsigned> revisions;
    for (const DrawList::Batch& batch : list.batches()) revisions.push_back(batch.bitmap ? batch.bitmap->revision : 0);
    return revisions;
}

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

void Prefixes::fit(const DrawList& list, int width, int height, bool inMemory) {
    const bool sameKind = prefixes_.empty() || prefixes_.back().pixels.empty() == !inMemory;
    if (width != width_ || height != height_ || !sameKind) {
        clear();
        width_ = width;
        height_ = height;
    }
    while (!prefixes_.empty() && commonPrefix(list, prefixes_.back().list, prefixes_.back().revisions) < kept()) {
        dropLast();
    }
}

int Prefixes::toKeep(const DrawList& list, const DrawList* shown, const std::vector<unsigned>& shownRevisions,
                     const std::vector<Piece>& pieces, bool software) {
    const int all = static_cast<int>(list.vertices().size());
    const int least = std::max(all / kLeastKeptShare, 1);
    const int sinceLast = shown ? commonPrefix(list, *shown, shownRevisions) : 0;
    const int stable = std::min(sinceLast, std::exchange(lastStable_, sinceLast));
    if (stable < kept() + least) return 0;
    if (software && !worthKeeping(list, pieces, kept(), stable, width_, height_)) return 0;
    if (prefixes_.size() == kMostPrefixes) dropLast();
    return stable;
}

void Prefixes::dropLast() {
    if (prefixes_.back().texture) spares_.push_back(std::move(prefixes_.back().texture));
    if (!prefixes_.back().pixels.empty()) sparePixels_ = std::move(prefixes_.back().pixels);
    prefixes_.pop_back();
}

void Prefixes::keepPixels(const DrawList& list, int end, SDL_Surface& canvas, const SDL_Rect& stage) {
    std::vector<Uint32> copy = std::move(sparePixels_);
    copy.resize(static_cast<std::size_t>(stage.w) * stage.h);
    for (int y = 0; y < stage.h; ++y) {
        std::memcpy(copy.data() + static_cast<std::ptrdiff_t>(y) * stage.w, rowOf(canvas, stage.y + y) + stage.x,
                    static_cast<std::size_t>(stage.w) * sizeof(Uint32));
    }
    prefixes_.push_back({{}, list, revisionsOf(list), end, std::move(copy)});
}

std::pair<SDL_Texture*, SDL_Texture*> Prefixes::keepTexture(SDL_Renderer& target, const DrawList& list, int end) {
    if (spares_.empty()) {
        // In the target's own format, so that it blends exactly as the target would.
        const Uint32 format = pictureFormatOf(target);
        spares_.emplace_back(sdl::checked(SDL_CreateTexture(&target, format, SDL_TEXTUREACCESS_TARGET, width_, height_),
                                          "cannot make a texture"));
        SDL_SetTextureBlendMode(spares_.back().get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(spares_.back().get(), SDL_ScaleModeNearest);
    }
    SDL_Texture* below = prefixes_.empty() ? nullptr : prefixes_.back().texture.get();
    prefixes_.push_back({std::move(spares_.back()), list, revisionsOf(list), end, {}});
    spares_.pop_back();
    return {prefixes_.back().texture.get(), below};
}

}  // namespace platform
