#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// Base of the texts that are set in glyph pictures, and keeper of the fonts' rules. Texts are UTF-8.
///
/// The big font has only capitals, and the small ones no capital but "I". A character without a picture is skipped.
class BitmapText : public platform::Container {
public:
    enum Type { TYPE_BIG, TYPE_SMALL, TYPE_SMALL_DARK, TYPE_NUMBERS };

    /// The code of the glyph that a font prints for a character.
    static int getCharCode(int code, Type font);
    /// The room that a glyph takes, without the gap after it. It never depends on the picture.
    static int getCharWidth(int code, Type font);
    /// The picture named by the prefix and the glyph's code, or null.
    static const platform::Texture* findGlyph(std::string_view prefix, int code);

    int getCharCode(int code) const { return getCharCode(code, type); }
    /// Tints the present glyphs. Those of a later text start untinted.
    void setColor(platform::Color color);

    const Type type;
    int WIDTH = 0;
    int HEIGHT = 0;

protected:
    /// How a font is set.
    struct Metrics {
        int spacing;
        int pitch;  ///< The gap after a glyph.
        int pivotY;
        int height;

        int spaceWidth() const { return spacing - pitch; }
    };

    static constexpr Metrics kBigMetrics{.spacing = 8, .pitch = -1, .pivotY = 10, .height = 14};
    static constexpr Metrics kSmallMetrics{.spacing = 6, .pitch = 1, .pivotY = 8, .height = 8};

    /// Sets every font but the big one like the small one.
    explicit BitmapText(Type font) : BitmapText(font, font == TYPE_BIG ? kBigMetrics : kSmallMetrics) {}
    BitmapText(Type font, const Metrics& setting);

    /// The glyph codes of a text.
    std::vector<int> codesOf(std::string_view text) const;
    /// Hangs a glyph on a point of `holder`. Null when the font lacks it.
    platform::Image* addGlyph(platform::Container& holder, int code, int penX, int penY);

    const Metrics metrics;
    std::vector<std::unique_ptr<platform::Image>> images;

private:
    const platform::Texture* pictureOf(int code) const;
};
