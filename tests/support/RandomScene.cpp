/*
 * Builds a stage of pictures and shapes from a string of bytes, changes it frame by frame, and
 * compares several ways of drawing it. Each choice takes the next bytes in turn, so a scene is
 * decided by its bytes, and adding or removing a read shifts what the later ones mean.
 * firstDifference draws a frame in each window, compares the pictures, and only then calls next,
 * until the bytes or the frames run out or a pixel differs.
 */
#include "support/RandomScene.h"

#include <array>
#include <cstring>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Renderer.h"

using platform::Bitmap;
using platform::Offscreen;
using platform::Pixel;

namespace {

// Scales at which the drawing takes each of its ways: one to one, whole repeats (two, three and six times spread
// four texels at a time), other whole ones, and scales that repeat texels unevenly or shrink.
constexpr std::array kScales{1.0, 2.0, 3.0, 6.0, 4.0, 2.5, 1.5, 0.5, 5.0 / 3, 1.0, 2.0, 3.0};

}  // namespace

// Gives 0 from the moment the bytes are used up, so a scene is completed however short its input.
// Tests of the form byte() % n == 0 pass on such a 0.
unsigned RandomScene::byte() {
    return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0;
}

// The stage is 8 to 64 pixels each way, as byte() % 57 gives 0 to 56. Its size is read through
// bytes_ and at_, which must therefore stay declared before it.
RandomScene::RandomScene(std::string_view bytes)
    : bytes_(bytes), stage(8 + static_cast<int>(byte() % 57), 8 + static_cast<int>(byte() % 57)) {
    stage.color = byte() << 16 | byte() << 8 | byte();
    // The window as wide or as tall as the stage, or wider, with the stage in the middle and the surround beside it.
    windowWidth = stage.stageWidth;
    windowHeight = stage.stageHeight;
    if (const unsigned wider = byte() % 3; wider == 1) {
        // A stage 40 wide with a side of 5 gets a window 50 wide and its origin at x 5.
        const int side = 1 + static_cast<int>(byte() % 24);
        windowWidth += 2 * side;
        origin = {static_cast<double>(side), 0};
    }
    std::vector<platform::Texture> textures;
    for (unsigned count = 1 + byte() % 3; count > 0; --count) {
        Bitmap bitmap(1 + static_cast<int>(byte() % 12), 1 + static_cast<int>(byte() % 12));
        const unsigned kind = byte() % 4;
        const Pixel ink{static_cast<std::uint8_t>(byte()), static_cast<std::uint8_t>(byte()),
                        static_cast<std::uint8_t>(byte()), 255};
        // Kind 0 is one plain colour; the others vary red and green and keep the ink's blue. Kind
        // 2 takes any alpha, kind 3 only 0 or 255.
        for (Pixel& texel : bitmap.pixels) {
            texel = ink;
            if (kind >= 1) texel = {static_cast<std::uint8_t>(byte()), static_cast<std::uint8_t>(byte()), ink.b, 255};
            // Clear, opaque and translucent texels, in runs and alone.
            if (kind == 2) texel.a = static_cast<std::uint8_t>(byte());
            if (kind == 3) texel.a = byte() % 3 == 0 ? 0 : 255;
        }
        bitmap.smooth = byte() % 8 == 0;
        textures.push_back(platform::Texture::of(std::move(bitmap)));
    }
    for (unsigned count = 1 + byte() % 12; count > 0; --count) {
        if (byte() % 4 == 0) {
            addShape();
        } else {
            addPicture(textures);
        }
    }
}

void RandomScene::addPicture(const std::vector<platform::Texture>& textures) {
    platform::Texture texture = textures[byte() % textures.size()];
    if (byte() % 3 == 0) {
        // A frame of a sheet: a part of its bitmap.
        const platform::Rect& whole = texture.region;
        const double x = byte() % static_cast<unsigned>(whole.width);
        const double y = byte() % static_cast<unsigned>(whole.height);
        // Keeps the frame inside the whole region: with a width of 12 and x 5 it is 1 to 7 wide.
        // The name whole refers to the region replaced here, so it no longer gives the old size
        // afterwards.
        texture.region = {x, y, 1.0 + byte() % static_cast<unsigned>(whole.width - x),
                          1.0 + byte() % static_cast<unsigned>(whole.height - y)};
        texture.width = texture.region.width;
        texture.height = texture.region.height;
    }
    auto& image = stage.emplaceChild<platform::Image>(texture);
    // Runs from -24 to 71 before the half pixel, so a picture may lie partly or wholly off the
    // stage.
    image.setPosition(static_cast<int>(byte() % 96) - 24 + (byte() % 4 == 0 ? 0.5 : 0.0),
                      static_cast<int>(byte() % 96) - 24);
    image.scaleX = kScales[byte() % kScales.size()];
    image.scaleY = byte() % 4 == 0 ? kScales[byte() % kScales.size()] : image.scaleX;
    if (byte() % 4 == 0) image.color = byte() << 16 | byte() << 8 | byte();
    if (byte() % 4 == 0) image.setAlpha(byte() / 255.0);
    if (byte() % 6 == 0)
        image.mask = platform::Rect{byte() % 8 * 0.7, byte() % 8 * 0.9, 1.0 + byte() % 16, 1.0 + byte() % 16};
    if (byte() % 12 == 0) image.rotation = byte() % 2 == 0 ? 0.3 : 3.14159265358979323846;
    // Comes after scaleY has been taken from scaleX, so only the horizontal direction is mirrored.
    if (byte() % 10 == 0) image.scaleX = -image.scaleX;
    objects_.push_back(&image);
}

void RandomScene::addShape() {
    auto& quad =
        stage.emplaceChild<platform::Quad>(1.0 + byte() % 40, 1.0 + byte() % 40, byte() << 16 | byte() << 8 | byte());
    quad.setPosition(static_cast<int>(byte() % 64) - 12, static_cast<int>(byte() % 64) - 12);
    if (byte() % 3 == 0) quad.setAlpha(byte() / 255.0);
    if (byte() % 3 == 0) quad.fadeDownward(byte() / 255.0);
    objects_.push_back(&quad);
}

bool RandomScene::next() {
    // One byte left is still enough for a change: it picks the object, the zeros after it choose
    // case 0, and the object moves by -4 both ways.
    if (at_ >= bytes_.size() || objects_.empty()) return false;
    platform::DisplayObject& object = *objects_[byte() % objects_.size()];
    switch (byte() % 5) {
        case 0:
            object.setPosition(object.x + static_cast<int>(byte() % 9) - 4,
                               object.y + static_cast<int>(byte() % 9) - 4);
            break;
        case 1:
            object.visible = !object.visible;
            break;
        case 2:
            object.setAlpha(byte() / 255.0);
            break;
        case 3:
            object.setScale(kScales[byte() % kScales.size()]);
            break;
        default:
            break;  // A frame like the one before.
    }
    return true;
}

std::optional<std::string> firstDifference(std::string_view bytes, int frames) {
    RandomScene scene(bytes);
    const int width = scene.windowWidth;
    const int height = scene.windowHeight;
    Offscreen kept(width, height, scene.origin);
    Offscreen redrawn(width, height, scene.origin);
    Offscreen byRenderer(width, height, scene.origin, Offscreen::Blending::ByRenderer);
    for (int frame = 0; frame < frames; ++frame) {
        // Built anew for each frame, so it carries nothing over from earlier ones and serves as
        // the measure for the other three.
        const Bitmap own = Offscreen(width, height, scene.origin, Offscreen::Blending::ByRenderer).draw(scene.stage);
        const std::array<std::pair<const char*, Bitmap>, 3> windows{std::pair{"kept", kept.draw(scene.stage)},
                                                                    {"redrawn", redrawn.redraw(scene.stage)},
                                                                    {"by the renderer", byRenderer.draw(scene.stage)}};
        for (const auto& [name, picture] : windows) {
            // Compared whole first: under the fuzzer, a comparison pixel by pixel costs more than the drawing.
            static_assert(sizeof(Pixel) == 4);
            if (std::memcmp(picture.pixels.data(), own.pixels.data(), own.pixels.size() * sizeof(Pixel)) == 0) continue;
            for (std::size_t i = 0; i < own.pixels.size(); ++i) {
                if (picture.pixels[i] == own.pixels[i]) continue;
                // The index runs row by row: in a window 50 wide, 103 is pixel 3,2.
                return "frame " + std::to_string(frame) + ", the window " + name + ": pixel " +
                       std::to_string(i % width) + "," + std::to_string(i / width);
            }
        }
        if (!scene.next()) break;
    }
    return std::nullopt;
}
