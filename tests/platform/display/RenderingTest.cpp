#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/display/Button.h"
#include "platform/display/DeviceText.h"
#include "platform/display/DrawList.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

using Rows = std::vector<std::string>;

const std::map<char, Color> kInks{{'.', 0x000000}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF}, {'w', 0xFFFFFF}};

/// Dots are transparent.
Texture picture(const Rows& rows) {
    Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.at(x, y) = Pixel::of(kInks.at(rows[y][x]), rows[y][x] == '.' ? 0 : 255);
    }
    return Texture::of(bitmap);
}

Rows lettersOf(const Bitmap& shot) {
    Rows rows(shot.height, std::string(shot.width, '?'));
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            for (const auto& [letter, color] : kInks) {
                if (shot.at(x, y).color() == color) rows[y][x] = letter;
            }
        }
    }
    return rows;
}

Rows screen(const Stage& stage) {
    return lettersOf(takeScreenshot(stage));
}

TEST(Rendering, PlacesAPictureByItsTransform) {
    const struct {
        const char* what;
        void (*arrange)(Image&);
        Rows expected;
    } cases[] = {
        {"pivot", [](Image& i) { i.setPivot(1, 1); }, {"....", ".rg.", ".b..", "...."}},
        {"mirrored", [](Image& i) { i.scaleX = -1; }, {"....", "....", "gr..", ".b.."}},
        {"upside down", [](Image& i) { i.scaleY = -1; }, {"..b.", "..rg", "....", "...."}},
        {"quarter turn", [](Image& i) { i.rotation = std::acos(0); }, {"....", "....", "br..", ".g.."}},
        {"no width", [](Image& i) { i.scaleX = 0; }, {"....", "....", "....", "...."}},
        {"sized", [](Image& i) { i.x = 0, i.setWidth(4); }, {"....", "....", "rrgg", "bb.."}},
        {"masked",
         [](Image& i) {
             i.mask = Rect{0, 0, 1, 2};
         },
         {"....", "....", "..r.", "..b."}},
        {"tinted", [](Image& i) { i.color = 0x00FFFF; }, {"....", "....", "...g", "..b."}},
    };
    for (const auto& [what, arrange, expected] : cases) {
        Stage stage(4, 4);
        auto& image = stage.emplaceChild<Image>(picture({"rgw", "b.w", "www"}));
        image.texture.region = {0, 0, image.texture.width = 2, image.texture.height = 2};
        image.setPosition(2, 2);
        arrange(image);
        EXPECT_EQ(screen(stage), expected) << what;
    }
}

TEST(Rendering, ATrimmedPictureKeepsItsPlaceAndSizeAlsoMirrored) {
    Texture trimmed = picture({"wwwww", "wrgww", "wwwww"});
    trimmed.region = {1, 1, 2, 1};
    trimmed.offset = {0, 1};
    Stage stage(5, 3);
    auto& image = stage.emplaceChild<Image>(trimmed);
    EXPECT_EQ(screen(stage), (Rows{".....", "rg...", "....."}));
    image.scaleX = -1;
    image.x = 5;
    EXPECT_EQ(screen(stage), (Rows{".....", "...gr", "....."}));
    EXPECT_EQ(image.bounds(), (Rect{0, 0, 5, 3}));
    // A copy facing the other way takes the mirrored place, drawn upright.
    image.texture = trimmed.mirrored();
    image.scaleX = 1;
    image.x = 0;
    EXPECT_EQ(screen(stage), (Rows{".....", "...gr", "....."}));
    EXPECT_EQ(image.bounds(), (Rect{0, 0, 5, 3}));
}

TEST(Rendering, FiltersRecolourAWholeSubtreeButNotItsGaps) {
    Stage stage(4, 1);
    auto& group = stage.emplaceChild<Container>();
    group.emplaceChild<Image>(picture({"g.b"}));
    group.emplaceChild<Quad>(1, 1, 0x0000FF).x = 3;
    group.filter = ColorFilter{.brightness = 1};
    EXPECT_EQ(screen(stage), Rows{"w.ww"});
    group.filter->tint = 0xFF0000;
    EXPECT_EQ(screen(stage), Rows{"r.rr"});
    group.filter = ColorFilter{.brightness = 0.5};
    EXPECT_NEAR(takeScreenshot(stage).at(0, 0).r, 128, 2);
}

TEST(Rendering, AlphaIsInheritedAndBlendsBetweenCorners) {
    Stage stage(4, 64);
    auto& group = stage.emplaceChild<Container>();
    auto& quad = group.emplaceChild<Quad>(4, 64);
    group.setAlpha(0.5);
    quad.setCornerAlpha(Quad::TopLeft, 0);
    quad.setCornerAlpha(Quad::TopRight, 0);
    const Bitmap shot = takeScreenshot(stage);
    EXPECT_NEAR(shot.at(1, 0).r, 0, 4);
    EXPECT_NEAR(shot.at(1, 32).r, 64, 4);
    EXPECT_NEAR(shot.at(1, 63).r, 127, 4);
}

TEST(Rendering, ChildrenAreDrawnInOrderAndLeaveWhenTheyDie) {
    Stage stage(1, 1);
    Quad red(1, 1, 0xFF0000);
    stage.addChild(red);
    auto green = std::make_unique<Quad>(1, 1, 0x00FF00);
    stage.addChild(*green);
    EXPECT_EQ(screen(stage), Rows{"g"});
    stage.addChild(red);
    EXPECT_EQ(screen(stage), Rows{"r"});
    red.visible = false;
    green.reset();
    EXPECT_EQ(screen(stage), Rows{"."});
}

TEST(Rendering, PicturesOfOneBitmapAndPlainQuadsShareADrawCall) {
    Bitmap sheet(2, 1);
    sheet.at(1, 0) = Pixel::of(kWhite);
    sheet.solidX = 1;
    sheet.solidY = 0;
    const Texture texture = Texture::of(sheet);
    Stage stage(3, 1);
    stage.emplaceChild<Image>(texture);
    stage.emplaceChild<Quad>(1, 1, 0x00FF00);
    stage.emplaceChild<Image>(texture).x = 1;
    DrawList list;
    stage.drawFrame(list);
    EXPECT_EQ(list.batches().size(), 1U);
    EXPECT_EQ(screen(stage), Rows{"gww"});
}

TEST(Rendering, AGroundManyScreensWideIsCutToTheScreenInWholeTexels) {
    Stage stage(4, 2);
    auto& ground = stage.emplaceChild<Image>(picture({"rgb", "wbr"}));
    ground.scaleX = ground.scaleY = 3;
    ground.setPosition(-4, -2);
    for (const bool mirrored : {false, true}) {
        if (mirrored) ground.scaleX = -3, ground.x = 8;
        DrawList list;
        stage.drawFrame(list);
        for (const DrawList::Vertex& corner : list.vertices()) {
            EXPECT_GE(corner.x, -3) << mirrored;
            EXPECT_LE(corner.x, 7) << mirrored;
        }
        EXPECT_EQ(screen(stage), mirrored ? (Rows{"bbgg", "rrbb"}) : (Rows{"ggbb", "bbrr"}));
    }
}

TEST(Rendering, AStretchedPictureRunningPastTheEdgeFollowsItsPixelsAndItsAlpha) {
    Stage stage(5, 2);
    stage.color = 0x0000FF;
    RenderTexture canvas(3, 1);
    canvas.draw(picture({"rg."}), 0, 0);
    auto& image = stage.emplaceChild<Image>(canvas.texture());
    image.setScale(2);
    image.setPosition(-1, 0);
    Offscreen window(5, 2);
    // Twice each: a copy is kept of what two pictures in a row draw alike.
    const auto shown = [&] {
        window.draw(stage);
        return lettersOf(window.redraw(stage));
    };
    EXPECT_EQ(shown(), (Rows{"rggbb", "rggbb"}));
    canvas.draw(picture({"wrg"}), 0, 0);  // Opaque now, so it can be copied without blending.
    EXPECT_EQ(shown(), (Rows{"wrrgg", "wrrgg"}));
    image.setAlpha(0.5);
    EXPECT_EQ(shown(), (Rows{"?????", "?????"}));
    image.setAlpha(1);
    EXPECT_EQ(shown(), (Rows{"wrrgg", "wrrgg"}));
}

TEST(Rendering, PicturesBlendedInMemoryGetTheRenderersOwnPixels) {
    // Every alpha over every shade below, one to one and stretched, within the edge and past it, tinted and faded,
    // and cut by a mask, and rectangles of colour, plain and shaded: each takes another of the renderer's ways of
    // blending.
    Bitmap sheet(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            sheet.at(x, y) = {static_cast<std::uint8_t>(x * 17), static_cast<std::uint8_t>(255 - y * 13),
                              static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>((y * 16 + x) % 256)};
        }
    }
    sheet.at(0, 0).a = sheet.at(15, 15).a = 255;
    const Texture texture = Texture::of(sheet);
    Stage stage(40, 40);
    stage.color = 0x336699;
    auto& below = stage.emplaceChild<Image>(texture);
    below.setScale(2.5);
    const struct {
        double x, y, scale;
        Color tint;
        double alpha;
        std::optional<Rect> mask;
    } pictures[] = {
        {1, 1, 1, kWhite, 1, {}},
        {20, 3, 1, 0xFF8040, 0.6, {}},
        {2, 20, 3, kWhite, 1, {}},
        {-9, 30, 2, kWhite, 1, {}},
        {30, -4, 2, 0xC0FFC0, 0.8, {}},
        {3, 4, 2, kWhite, 1, Rect{1.4, 1.7, 8, 6}},
        {24, 24, 1, kWhite, 0.5, Rect{3, 2, 8, 20}},
    };
    std::vector<Image*> masked;
    for (const auto& [x, y, scale, tint, alpha, mask] : pictures) {
        auto& image = stage.emplaceChild<Image>(texture);
        if (mask) masked.push_back(&image);
        image.setPosition(x, y);
        image.setScale(scale);
        image.color = tint;
        image.setAlpha(alpha);
        image.mask = mask;
    }
    for (const auto& [x, y, alpha] : {std::tuple{4.0, 26.0, 0.3}, {-5, 12, 0.75}, {28, 8, 1.0}}) {
        auto& quad = stage.emplaceChild<Quad>(16, 9, 0xE0A020);
        quad.setPosition(x, y);
        quad.setAlpha(alpha);
        if (alpha == 1.0) quad.fadeDownward(0.8);  // Shaded from its corners.
    }
    // Opaque texels spread over whole multiples of pixels, from a texel cut by the edge on the left, and up to one
    // cut on the right.
    Bitmap tiles(8, 8);
    for (std::size_t i = 0; i < tiles.pixels.size(); ++i) {
        tiles.pixels[i] = {static_cast<std::uint8_t>(i * 29), static_cast<std::uint8_t>(i * 7), 150, 255};
    }
    const Texture tilesTexture = Texture::of(tiles);
    for (const auto& [x, y, scale] : {std::tuple{-7.0, 2.0, 6.0}, {25, 14, 2.0}, {31, 33, 3.0}}) {
        auto& image = stage.emplaceChild<Image>(tilesTexture);
        image.setPosition(x, y);
        image.setScale(scale);
    }
    // A swatch of one colour stretched, and an opaque rectangle, each with a shading over part of it.
    Bitmap swatch(4, 4);
    std::ranges::fill(swatch.pixels, Pixel{90, 200, 120, 255});
    const Texture swatchTexture = Texture::of(swatch);
    auto& stretched = stage.emplaceChild<Image>(swatchTexture);
    stretched.setPosition(1, 22);
    stretched.setScale(4.5);
    auto& opaque = stage.emplaceChild<Quad>(12, 10, 0x4060C0);
    opaque.setPosition(26, 27);
    for (const auto& [x, y] : {std::pair{3.0, 24.0}, {27, 28}}) {
        auto& shading = stage.emplaceChild<Quad>(9, 7, 0xF0E0D0);
        shading.setPosition(x, y);
        shading.fadeDownward(0.3);
    }
    // Upright, and in a wider window that shows the stage centred. Without the masked pictures, which the renderer
    // cuts by its own rounding, every piece is blended in memory, a row of the window at a time.
    for (const bool withMasks : {true, false}) {
        for (Image* image : masked) image->visible = withMasks;
        for (const auto& [width, origin] : {std::pair{40, Point{}}, {64, Point{12, 0}}}) {
            Offscreen window(width, 40, origin);
            window.draw(stage);
            const Bitmap inMemory = window.redraw(stage);  // From copies kept since the first.
            const Bitmap byRenderer = Offscreen(width, 40, origin, Offscreen::Blending::ByRenderer).draw(stage);
            int differing = 0;
            for (std::size_t i = 0; i < inMemory.pixels.size(); ++i)
                differing += inMemory.pixels[i] != byRenderer.pixels[i];
            EXPECT_EQ(differing, 0) << width << withMasks;
        }
    }
}

/// A stage of 40 pixels a side on blue, opaque red tiles of 8 texels that start the frame, and a white picture over
/// all of them, which leaves white wherever the tiles leave a gap once it is gone.
struct TilesUnderACover {
    /// Each tile's place and scale across and down.
    explicit TilesUnderACover(std::initializer_list<std::array<double, 4>> tiles) {
        Bitmap sheet(8, 8);
        std::ranges::fill(sheet.pixels, Pixel{200, 40, 40, 255});
        const Texture tile = Texture::of(sheet);
        stage.color = 0x336699;
        for (const auto& [x, y, scaleX, scaleY] : tiles) {
            auto& image = stage.emplaceChild<Image>(tile);
            image.setPosition(x, y);
            image.scaleX = scaleX;
            image.scaleY = scaleY;
        }
        Bitmap white(1, 1);
        white.pixels[0] = {255, 255, 255, 255};
        cover = &stage.emplaceChild<Image>(Texture::of(white));
        cover->setScale(40);
    }

    /// The window's picture once the cover is gone, drawn after three frames with it: the tiles' texels are kept.
    Bitmap uncovered(Offscreen& window) {
        cover->visible = true;
        for (int frame = 0; frame < 3; ++frame) window.redraw(stage);
        cover->visible = false;
        return window.redraw(stage);
    }

    Stage stage{40, 40};
    Image* cover = nullptr;
};

TEST(Rendering, TheBackgroundIsLeftUnpaintedOnlyWhereOpaquePicturesCoverAllOfIt) {
    // Opaque tiles that the frame starts with paint the stage over, so its background need not be painted first;
    // a gap of a pixel between them must still show it, whatever the picture before left there.
    TilesUnderACover tiles{{0, 0, 2.5, 5}, {20, 0, 19 / 8.0, 2.5}, {20, 20, 2.5, 2.5}};
    const Stage& stage = tiles.stage;
    Offscreen window(40, 40);
    const Bitmap shown = tiles.uncovered(window);
    EXPECT_EQ(shown.at(39, 5), Pixel::of(0x336699)) << "the gap beside the upper right tile";
    EXPECT_EQ(shown.at(10, 10), (Pixel{200, 40, 40, 255}));
    EXPECT_EQ(shown.pixels, takeScreenshot(stage).pixels);
}

TEST(Rendering, APictureMostlyClearThatMovesIsRedrawnOnlyWhereItsTexelsShow) {
    // Where a picture with clear texels moves, only the pixels under its other texels change: those are redrawn.
    // At scales and steps that are no whole pixels, every pixel that the renderer's rounding reaches must be among
    // them.
    Bitmap ground(8, 8);
    for (std::size_t i = 0; i < ground.pixels.size(); ++i) {
        ground.pixels[i] = {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 11), 90, 255};
    }
    // Far enough apart to be redrawn as rectangles of their own.
    Bitmap sparse(64, 40);
    for (const auto& [x, y, alpha] : {std::tuple{0, 0, 255},
                                      {1, 0, 255},
                                      {2, 17, 128},
                                      {30, 3, 255},
                                      {63, 39, 60},
                                      {31, 20, 255},
                                      {32, 20, 255},
                                      {63, 0, 200},
                                      {0, 39, 255}}) {
        sparse.at(x, y) = {250, 240, 30, static_cast<std::uint8_t>(alpha)};
    }
    Stage stage(240, 200);
    stage.emplaceChild<Image>(Texture::of(ground)).setScale(30);
    std::vector<Image*> movers;
    for (const double scale : {1.0, 1.7, 3.0}) {
        movers.push_back(&stage.emplaceChild<Image>(Texture::of(sparse)));
        movers.back()->setScale(scale);
    }
    Offscreen window(240, 200);
    std::vector<int> differing;
    // Right, back left, and then fading where it stands.
    for (int frame = 0; frame < 30; ++frame) {
        const int steps = std::min(frame, 20 - std::min(frame, 10));
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const double step = 0.35 + 0.4 * static_cast<double>(i);
            movers[i]->setPosition(-3 + steps * step, 2 + 60 * static_cast<double>(i) + steps % 3 * 0.5);
            movers[i]->setAlpha(1 - std::max(frame - 20, 0) * 0.05);
        }
        if (window.draw(stage).pixels != takeScreenshot(stage).pixels) differing.push_back(frame);
    }
    EXPECT_EQ(differing, std::vector<int>{});
}

TEST(Rendering, AGradientStretchedOverAScreenOfALargeSheetStillShows) {
    Bitmap sheet(1024, 1024);
    sheet.at(1023, 1023) = Pixel::of(kWhite);
    sheet.solidX = sheet.solidY = 1023;
    Stage stage(1100, 600);
    stage.emplaceChild<Image>(Texture::of(sheet));
    stage.emplaceChild<Quad>(1100, 600, 0xFFFFFF).fadeDownward(1);
    const Bitmap shot = takeScreenshot(stage);
    EXPECT_NEAR(shot.at(550, 1).r, 255, 4);
    EXPECT_NEAR(shot.at(550, 300).r, 128, 4);
}

TEST(Rendering, ARenderTextureComposesStretchedPictures) {
    Stage stage(5, 1);
    RenderTexture canvas(5, 1);
    stage.emplaceChild<Image>(canvas.texture());
    canvas.draw(picture({"rg"}), 1, 0, 2, 1);
    canvas.draw(picture({".b"}), 1, 0);
    EXPECT_EQ(screen(stage), Rows{".rbgg"});
    canvas.clear();
    EXPECT_EQ(screen(stage), Rows{"....."});
}

TEST(Rendering, ATileThatTheStagesEdgeCutsToAPixelOfATexelLeavesTheBackgroundThereAsTheRendererDoes) {
    // In a window wider than the stage, the stage's edge clips a tile that drifts across it. Scaled three times, a
    // pixel of it is a third of a texel, which the renderer's clipped copy rounds to nothing: the background shows
    // in that column, and the tiles that cover the rest do not paint it over.
    TilesUnderACover tiles{{-23, 0, 3, 3}, {1, 0, 3, 3}, {25, 0, 3, 3}, {-23, 24, 3, 3}, {1, 24, 3, 3}, {25, 24, 3, 3}};
    for (const auto blending : {Offscreen::Blending::InMemory, Offscreen::Blending::ByRenderer}) {
        Offscreen window(100, 40, {30, 0}, blending);
        const Bitmap shown = tiles.uncovered(window);
        const Bitmap fresh = Offscreen(100, 40, {30, 0}, Offscreen::Blending::ByRenderer).draw(tiles.stage);
        EXPECT_EQ(shown.at(30, 5), fresh.at(30, 5)) << "the stage's first column";
        EXPECT_EQ(shown.pixels, fresh.pixels);
    }
}

TEST(Rendering, AWindowWiderThanAnUprightScreenShowsOneCentredOnDark) {
    const struct {
        int width, height;
        Rect screen;
    } windows[] = {
        {180, 320, {0, 0, 180, 320}},      {768, 1024, {0, 0, 768, 1024}}, {1080, 1920, {0, 0, 1080, 1920}},
        {1000, 1000, {125, 0, 750, 1000}}, {960, 540, {277, 0, 405, 540}}, {226, 300, {0, 0, 225, 300}},
    };
    for (const auto& [width, height, expected] : windows) EXPECT_EQ(screenIn(width, height), expected) << width;

    Stage stage(3, 4);
    stage.color = 0x0000FF;
    auto& image = stage.emplaceChild<Image>(picture({"rg", "gr"}));
    image.mask = Rect{0, 0, 1, 2};
    image.setPosition(1, 1);
    EXPECT_EQ(lettersOf(takeScreenshot(stage, 9, 4)), (Rows{"...bbb...", "...brb...", "...bgb...", "...bbb..."}));
}

TEST(Rendering, DeviceTextIsDrawnInItsColourAndWraps) {
    Stage stage(60, 60);
    const auto& text = stage.emplaceChild<DeviceText>(DeviceFont{"Verdana", 40, 0xFF0000}, "H");
    EXPECT_GT(std::ranges::count(takeScreenshot(stage).pixels, Pixel::of(0xFF0000)), 50);
    EXPECT_GT(renderDeviceText("H H H H", {"Verdana", 40, kWhite, 60}).height, 1.5 * text.height());
}

}  // namespace
}  // namespace platform
