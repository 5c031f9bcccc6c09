#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/display/DrawList.h"
#include "platform/display/software/Composer.h"
#include "platform/display/software/Gradients.h"
#include "platform/display/software/Sprites.h"

// A frame blended onto a canvas in main memory a row of the canvas at a time: every piece that reaches a row is
// blended onto it before the next, so that the canvas is written in one sweep from the top, and each row stays in the
// processor's cache while its pieces are blended over it.
namespace platform {

/// What a frame blends from, and with what.
struct RowContext {
    const DrawList& list;
    SpriteSources& sources;
    Gradients& gradients;
    const SDL_Surface& pixels;  ///< The canvas.
    const SDL_Rect& viewport;   ///< On the canvas.
};

/// How each row of a picture blended a row at a time starts.
struct RowStart {
    const std::vector<Uint32>* kept = nullptr;  ///< A picture of the stage, row after row, at `stage`; or
    SDL_Rect stage{};
    std::optional<Pixel> background;  ///< a colour; or neither, where the first pieces cover it.
};

/// The pieces of a list readied to be blended a row at a time, and those left to the renderer.
class RowPlan {
public:
    /// Readies the list's pieces from vertex `begin` on, where they reach into `within`, in the pixels of the
    /// viewport. Those that must be left to the renderer go to `leftToRenderer`, to be drawn after the rows, and so
    /// does every later piece that overlaps one of them: each pixel still gets the pieces that cover it in their order.
    void prepare(const RowContext& context, int begin, const SDL_Rect& within);
    /// Whether no piece is blended a row at a time.
    bool empty() const { return pieces_.empty(); }
    /// Runs of vertices, for the renderer to draw after the rows.
    const std::vector<std::pair<int, int>>& leftToRenderer() const { return leftToRenderer_; }
    /// Blends the readied pieces onto the canvas within `area`, in the pixels of the viewport, skipping the rows of
    /// the stage that `unchanged` marks.
    void paint(SDL_Surface& pixels, const SDL_Rect& area, const SDL_Rect& viewport, const RowStart& start,
               const std::vector<bool>* unchanged = nullptr);

private:
    struct Piece {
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
        const Shading* shading;
        SDL_Rect visible;  ///< On the canvas.
    };

    /// False where so many pieces are left that the rest of the list is left whole.
    bool preparePictures(const RowContext& context, const DrawList::Batch& batch, int from, int to,
                         const SDL_Rect& whole, const SDL_Rect& clip);
    bool prepareShapes(const RowContext& context, int from, int to, const SDL_Rect& clip);
    void add(Piece::Kind kind, int index, const SDL_Rect& visible);
    void leaveFrom(int first, int last);
    bool leave(int first, int last, const SDL_Rect& box);
    bool overlapsLeft(const SDL_Rect& box) const;

    /// Takes in the pieces that start at row `y`, and lets go of those that ended: whether that changed any.
    bool advanceTo(int y);
    /// Whether each of the pieces that reach row `y` of the canvas blends it as it blended the row above.
    bool repeatsRowAbove(int y) const;
    void blendRow(int y, Uint32* row);

    int all_ = 0;                ///< The list's vertices.
    std::vector<Piece> pieces_;  ///< In drawing order.
    std::vector<Composer> composers_;
    int composed_ = 0;
    std::vector<RowFill> fills_;
    std::vector<RowShade> shades_;
    std::vector<std::pair<int, int>> leftToRenderer_;
    std::vector<SDL_Rect> leftBoxes_;  ///< Where the pieces left to the renderer may draw.
    std::vector<int> byTop_;           ///< The pieces by their top row.
    std::vector<int> active_;          ///< Those that reach the row being blended, in drawing order.
    std::size_t next_ = 0;             ///< In `byTop_`, the first not yet taken in.
};

}  // namespace platform
