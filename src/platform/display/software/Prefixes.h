#pragma once

#include <utility>
#include <vector>

#include "platform/Sdl.h"
#include "platform/display/DrawList.h"
#include "platform/display/software/Damage.h"

// Pictures of the start of a frame, which later frames that begin with the same triangles start from. Most of a
// frame's cost is in the ground and the backdrop at the start of it, while what moves comes later.
namespace platform {

using OwnedTexture = sdl::Owner<SDL_Texture, SDL_DestroyTexture>;

/// The revisions of the bitmaps of the list's batches.
std::vector<unsigned> revisionsOf(const DrawList& list);

/// How many vertices at the start of `list` draw what those of `before` drew, given the revisions of its bitmaps
/// then. Within a batch, whole pairs of triangles: the software renderer copies a pair that makes a rectangle.
int commonPrefix(const DrawList& list, const DrawList& before, const std::vector<unsigned>& revisions);

/// A picture of the first triangles of a list.
struct Prefix {
    OwnedTexture texture;
    DrawList list;
    std::vector<unsigned> revisions;
    int end = 0;  ///< The vertices drawn in it.
    /// In place of the texture, on a canvas in main memory: the stage's pixels, row after row.
    std::vector<Uint32> pixels;
};

/// Each picture kept is drawn on top of the one before, so that a change late in the frame keeps those before it.
class Prefixes {
public:
    /// Lets go of the pictures kept of a stage of another size, or kept the other way, and of those that the list
    /// no longer starts with.
    void fit(const DrawList& list, int width, int height, bool inMemory);
    /// The end of a start that two pictures in a row kept, which is worth keeping one more picture of; 0 where none
    /// is. Only such a start is likely to stay: keeping one costs a copy of the screen. `shown` is the list drawn
    /// last, if any. Called once a picture.
    int toKeep(const DrawList& list, const DrawList* shown, const std::vector<unsigned>& shownRevisions,
               const std::vector<Piece>& pieces, bool software);
    /// The vertices drawn in the deepest picture kept.
    int kept() const { return prefixes_.empty() ? 0 : prefixes_.back().end; }
    bool empty() const { return prefixes_.empty(); }
    const Prefix& deepest() const { return prefixes_.back(); }

    /// A picture of the list up to `end`, the stage's pixels copied from where it lies on the canvas.
    void keepPixels(const DrawList& list, int end, SDL_Surface& canvas, const SDL_Rect& stage);
    /// A texture for the next picture to keep, and the one it is drawn on top of, or null. It is kept with the list.
    std::pair<SDL_Texture*, SDL_Texture*> keepTexture(SDL_Renderer& target, const DrawList& list, int end);
    void clear() {
        prefixes_.clear();
        spares_.clear();
    }

private:
    void dropLast();

    std::vector<Prefix> prefixes_;
    std::vector<OwnedTexture> spares_;
    std::vector<Uint32> sparePixels_;
    int width_ = 0;
    int height_ = 0;
    int lastStable_ = 0;  ///< The vertices that the last picture drawn kept of the one before.
};

}  // namespace platform
