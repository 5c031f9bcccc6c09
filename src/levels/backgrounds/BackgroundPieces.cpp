/*
 * Translates a marker's class name into the picture it shows and the way it behaves, using one
 * table of numbered families. `findBackgroundPiece` splits a name into stem and number, looks for
 * a family that holds both, and builds the texture name from the family's prefix.
 * `backgroundPieceClasses` walks the same table the other way, so its list names exactly the
 * classes that the lookup accepts.
 */
#include "levels/backgrounds/BackgroundPieces.h"

#include <charconv>

namespace {

using Kind = BackgroundPiece::Kind;

/// The classes `stem` + n for n from `first` to `last`, which show the pictures `prefix` + (n + `shift`).
struct Family {
    std::string_view stem;
    int first;
    int last;
    std::string_view prefix;
    int shift = 0;
};

// Two rows may share a stem as long as their number ranges do not overlap; the first row that fits
// wins.
constexpr Family kFamilies[] = {
    {"Background1Element", 1, 17, "background_1element_"},
    {"BackgroundOuterTile", 1, 6, "background_outer_tile_"},
    {"BackgroundGrassTile", 1, 9, "background_grass_tile_"},
    {"BackgroundTile", 1, 2, "background_tile_"},
    {"BackgroundPetal", 1, 2, "background_petal_"},
    {"BackgroundTatamiTile", 1, 5, "background_tatami_tile_"},
    {"BackgroundPillowTile", 1, 1, "background_pillow_tile_"},
    {"BackgroundWoodTile", 1, 3, "background_wood_tile_"},
    {"Background2Element", 1, 2, "background_2element_"},
    {"Background2Element", 3, 4, "background_floor_2element_"},  // The office ornaments have the plain names.
    {"BackgroundKomorebiTile", 1, 4, "background_komorebi_tile_"},
    {"BackgroundKomorebiShadow", 1, 1, "background_komorebi_shadow_"},
    {"BackgroundSwamp", 1, 2, "background_3element_"},
    {"BackgroundDeepWaterTile", 1, 12, "background_3element_", 2},
    {"BackgroundWave", 1, 1, "background_wave_"},
    {"Background4Tile", 1, 2, "background_4element_"},
    {"Background5Tile", 1, 2, "background_5element_"},
    {"BackgroundSnowTile", 1, 9, "background_snow_tile_"},
    {"Background5Element", 3, 5, "background_5element_"},
    {"BackgroundIceTile", 1, 10, "background_ice_element_"},
    {"Background6Tile", 1, 2, "background_6element_"},
    {"BackgroundLavaTile", 1, 5, "background_lava_element_"},
    {"BackgroundParkTile", 1, 6, "background_park_tile_"},
    {"CarpetScript", 1, 7, "carpet_"},
    {"BackgroundShell", 1, 4, "shell_bg_"},
    {"BackgroundPlank", 1, 2, "wood_planks_"},
    {"RedCarpetScript", 1, 8, "red_carpet_"},
    {"BackgroundCrack", 1, 2, "crack_bg_"},
};

// Whole class names, number included. A class that is missing here is plain.
constexpr std::pair<std::string_view, Kind> kNotPlain[] = {
    {"BackgroundOuterTile6", Kind::kWorld},   {"BackgroundKomorebiTile2", Kind::kSway},
    {"BackgroundKomorebiTile3", Kind::kSway}, {"BackgroundKomorebiShadow1", Kind::kSway},
    {"BackgroundWave1", Kind::kWave},
};

constexpr std::string_view kPieceWithOnePicturePerWorld = "BackgroundOuterTile3";

/// 0, which no family holds, unless the text is a number and nothing else.
int pieceNumber(std::string_view text) {
    // Stays 0 when there are no digits or the number overflows. "12a" also gives 0, because
    // parsing stops before the end, and so does "01", so that one piece cannot have two names.
    int number = 0;
    const char* end = text.data() + text.size();
    return !text.starts_with('0') && std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

Kind kindOf(std::string_view className) {
    for (const auto& [name, kind] : kNotPlain) {
        if (name == className) return kind;
    }
    return Kind::kPlain;
}

}  // namespace

std::optional<BackgroundPiece> findBackgroundPiece(std::string_view className, int worldIndex) {
    for (const Family& family : kFamilies) {
        if (!className.starts_with(family.stem)) continue;
        const int number = pieceNumber(className.substr(family.stem.size()));
        // The search goes on after a number out of range, because a later row can have the same
        // stem: "Background2Element3" fails the row for 1 to 2 and matches the one for 3 to 4.
        if (number < family.first || number > family.last) continue;

        // The shift applies to the picture only: "BackgroundDeepWaterTile1" shows
        // "background_3element_3".
        std::string textureName = std::string(family.prefix) + std::to_string(number + family.shift);
        // In world 0 this gives "background_outer_tile_3_0", so each world needs its own picture.
        if (className == kPieceWithOnePicturePerWorld) textureName.append("_").append(std::to_string(worldIndex));
        return BackgroundPiece{std::move(textureName), kindOf(className)};
    }
    return std::nullopt;
}

std::vector<std::string> backgroundPieceClasses() {
    std::vector<std::string> classes;
    for (const Family& family : kFamilies) {
        for (int number = family.first; number <= family.last; ++number) {
            classes.push_back(std::string(family.stem) + std::to_string(number));
        }
    }
    return classes;
}
