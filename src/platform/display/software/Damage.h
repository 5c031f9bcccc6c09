#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display/DrawList.h"
#include "platform/display/software/Sprites.h"

// What a frame changes of the picture shown: the list's pieces, those of them that the picture shown has too, the
// rectangles where the two differ, and the rows of the stage that the frame leaves as they were.
namespace platform {

// Past this share of the stage, drawing only where the picture changed saves little over drawing it all.
constexpr double kMostDamage = 0.6;
// Each rectangle of damage costs a pass over the list.
constexpr std::size_t kMostRectangles = 48;

/// A piece of a picture: a pair of triangles of a bitmap, or a triangle in plain colour.
struct Piece {
    std::uint64_t hash;
    int batch;
    int first;  ///< Vertex.
    int count;
    SDL_Rect box;  ///< What it may touch, within its clip and the stage.
};

/// The list's pieces that show on a stage of the size, in drawing order.
void findPieces(const DrawList& list, int width, int height, std::vector<Piece>& out);

/// The picture to draw and the one shown, with their pieces.
struct TwoPictures {
    const DrawList& list;
    const std::vector<Piece>& pieces;
    const DrawList& shown;
    const std::vector<Piece>& shownPieces;
    const std::vector<unsigned>& shownRevisions;  ///< Of the bitmaps of the batches shown, when they were drawn.
};

/// Which pieces of each picture the other has too, matched in order: any common run of pieces in order draws the
/// same pixels wherever no other piece reaches.
struct Matching {
    std::vector<bool> now;    ///< Of the pieces of the list.
    std::vector<bool> shown;  ///< Of the pieces shown.
};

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
    bool straddles(const SDL_Rect& box) const;
    /// Of the stage, counting twice what lies in two rectangles: that is drawn twice.
    double share() const;
    /// Whether drawing only these rectangles saves little over drawing the whole picture.
    bool tooMuch() const { return rectangles_.size() > kMostRectangles || share() > kMostDamage; }
    bool empty() const { return rectangles_.empty(); }
    std::size_t size() const { return rectangles_.size(); }
    const std::vector<SDL_Rect>& rectangles() const { return rectangles_; }

private:
    void add(const SDL_Rect& box, bool whole);

    SDL_Rect stage_{};
    std::vector<SDL_Rect> rectangles_;
};

/// Compares the picture to draw with the one shown. Each answer stays valid until the next call of the same.
class DamageTracker {
public:
    const Matching& match(const TwoPictures& pictures);
    /// Marks where the list's picture differs from the one shown: the boxes of the pieces of each that the other
    /// lacks. Past `Damage::tooMuch` it stops marking.
    const Damage& findDamage(const TwoPictures& pictures, const Matching& matching, const SpriteSources& sources,
                             const SDL_Surface& pixels, const SDL_Rect& viewport, int width, int height);
    /// Which rows of the stage the list leaves as the picture shown drew them: those that no piece of either that
    /// the other lacks reaches, and those where such pieces all lie below pieces of both, later in the order, that
    /// cover the whole row with opaque texels. A menu's bar of buttons hides a backdrop that drifts behind it.
    const std::vector<bool>& findUnchangedRows(const TwoPictures& pictures, const Matching& matching,
                                               const SpriteSources& sources, const SDL_Surface& pixels,
                                               const SDL_Rect& viewport, int width, int height);

private:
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
    /// Marks where a piece of a list, drawn with its bitmap at `revision`, may draw.
    void markDrawn(const Piece& piece, const DrawList& from, unsigned revision, const SpriteSources& sources);
    /// Marks whole the pieces that the renderer cuts by its own rounding where a rectangle of damage cuts them.
    void markRoundedWhole(const TwoPictures& pictures, const SpriteSources& sources, const SDL_Surface& pixels,
                          const SDL_Rect& viewport);
    void coverRows(const TwoPictures& pictures, const Piece& piece, int index, int width, const SpriteSources& sources,
                   const SDL_Surface& pixels, const SDL_Rect& viewport);
    void coverRow(int y, const Span& across, int index, int width);
    void findReached(const TwoPictures& pictures, const Matching& matching);

    Matching matching_;
    Damage damage_;
    std::vector<std::pair<std::uint64_t, std::size_t>> byHash_;  ///< The pieces shown, by their hash and order.
    std::vector<const Piece*> rounded_;  ///< Pieces of the list that the renderer would round where cut.
    std::vector<SDL_Rect> footprint_;    ///< Of a piece whose texels are kept.
    std::vector<bool> unchangedRows_;    ///< Of the stage.
    std::vector<int> coveredFrom_;       ///< Of each row: the first of the pieces both have that hide what lies below.
    std::vector<Cover> rowCovers_;       ///< Of each row of the stage.
    std::vector<bool> opaqueRows_;       ///< Of a piece's texels.
    std::vector<Reach> reached_;
};

/// Whether the list's first pieces paint the whole stage with opaque texels, so that what lay there before, the
/// background included, is painted over. The stage, of the size given, lies at `viewport` on the target, whose
/// pixels are `target`.
bool paintedOverFromTheStart(const DrawList& list, const std::vector<Piece>& pieces, SpriteSources& sources, int width,
                             int height, const SDL_Rect& viewport, const SDL_Rect& target);

/// Whether the rectangles together cover the area: in each band between their tops and bottoms, their spans across
/// leave no gap.
bool covers(const std::vector<SDL_Rect>& rectangles, const SDL_Rect& area);

}  // namespace platform
