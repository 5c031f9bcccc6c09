/*
 * Translates marker class names such as TreeBlock3 into block ids, and lists the names it knows.
 * Both functions read one table, in which runs of numbered members map to consecutive ids, so a
 * new marker needs a change in the table alone.
 */
#include "levels/scripts/BlockMarkers.h"

#include <array>
#include <charconv>

namespace {

/// Members of one family of marker classes whose ids follow one another.
struct Run {
    // The class name without its trailing number.
    std::string_view stem;
    int firstMember;
    int lastMember;
    int firstId;
};

// No two runs share an id, and 167, 169, 174 and 176 belong to none. A member whose number and id
// both follow on from a run's last can extend that run; otherwise it needs a run of its own.
constexpr auto kRuns = std::to_array<Run>({
    {"TestBlockScript", 1, 5, 0},
    {"HouseBlockScript", 1, 7, 5},
    {"HouseBlockScript", 8, 10, 14},
    {"TreeBlock", 1, 1, 12},
    {"TreeBlock", 2, 2, 17},
    {"TreeBlock", 3, 4, 51},
    {"TreeBlock", 5, 6, 67},
    {"TreeBlock", 7, 8, 82},
    {"VasePurpleBlockScript", 1, 1, 13},
    {"TrunkBlockScript", 1, 7, 18},
    {"GrassBlockScript", 1, 2, 25},
    {"GardenBlockScript", 1, 1, 27},
    {"MudBlockScript", 1, 7, 28},
    {"RockBlockScript", 1, 1, 35},
    {"FlowerBlockScript", 1, 2, 36},
    {"CaneBlockScript", 1, 2, 38},
    {"CemeteryBlockScript", 1, 8, 40},
    {"SkullBlockScript", 1, 2, 48},
    {"WhiteFlowerBlockScript", 1, 1, 50},
    {"EngineBlockScript", 1, 4, 53},
    {"IceBlockScript", 1, 1, 57},
    {"MountainBlockScript", 1, 7, 58},
    {"MountainBlockScript", 8, 10, 69},
    {"SnowballBlockScript", 1, 2, 65},
    {"CastleBlockScript", 1, 7, 72},
    {"CastleBlockScript", 8, 17, 156},
    {"CastleBlockScript", 18, 19, 171},
    {"ColumnBlockScript", 1, 1, 79},
    {"GlassBlockScript", 1, 2, 80},
    {"ArcadeBlockScript", 1, 3, 84},
    {"ArcadeBlockScript", 4, 4, 117},
    {"BushBlockScript", 1, 7, 87},
    {"BushBlockScript", 8, 8, 95},
    {"BushBlockScript", 9, 11, 98},
    {"BushBlockScript", 12, 13, 103},
    {"BushBlockScript", 14, 16, 107},
    {"BushBlockScript", 17, 17, 116},
    {"FoodBlockScript", 1, 1, 94},
    {"FoodBlockScript", 2, 3, 101},
    {"FoodBlockScript", 4, 7, 111},
    {"FoodBlockScript", 8, 12, 118},
    {"FoodBlockScript", 13, 19, 149},
    {"FoodBlockScript", 20, 26, 179},
    {"FoodBlockScript", 27, 27, 208},
    {"CityBlockScript", 1, 1, 96},
    {"CityBlockScript", 2, 2, 115},
    {"BenchBlockScript", 1, 1, 97},
    {"FountainTileScript", 1, 2, 105},
    {"StarBlockScript", 1, 1, 110},
    {"DeskBlockScript", 1, 18, 123},
    {"DeskBlockScript", 19, 20, 147},
    {"OfficeBlockScript", 1, 2, 141},
    {"LockedBlockScript", 1, 2, 143},
    {"BoxBlockScript", 1, 2, 145},
    {"ArcadeHorBlockScript", 1, 1, 166},
    {"ArcadeHorBlockScript", 2, 2, 173},
    {"ArcadeVerBlockScript", 1, 1, 168},
    {"ArcadeVerBlockScript", 2, 2, 175},
    {"UmbrellaBlockScript", 1, 1, 170},
    {"UmbrellaBlockScript", 2, 2, 178},
    {"LockBlockScript", 1, 1, 177},
    {"TableBlockScript", 1, 17, 186},
    {"TableBlockScript", 18, 18, 204},
    {"TableBlockScript", 19, 19, 207},
    {"ChairBlockScript", 1, 1, 203},
    {"CandleBlockScript", 1, 1, 205},
    {"SpikeBlockScript", 1, 1, 206},
});

}  // namespace

std::optional<int> getBlockId(std::string_view className) {
    // HouseBlockScript9 splits into HouseBlockScript and 9. A name of digits alone gives an empty
    // stem, since npos + 1 wraps to 0, and so matches no run.
    const std::string_view stem = className.substr(0, className.find_last_not_of("0123456789") + 1);
    const std::string_view digits = className.substr(stem.size());
    // Otherwise TreeBlock01 would be taken for TreeBlock1.
    if (digits.starts_with('0')) return std::nullopt;
    int member = 0;
    // Missing digits, or a number too large for int, leave member at 0, which is below every run's
    // first member.
    std::from_chars(digits.data(), digits.data() + digits.size(), member);

    for (const Run& run : kRuns) {
        // The stem alone is not enough, as a family can have several runs: HouseBlockScript9 falls
        // outside members 1 to 7 and gets 14 + 9 - 8 = 15 from the next run.
        if (run.stem == stem && member >= run.firstMember && member <= run.lastMember) {
            return run.firstId + member - run.firstMember;
        }
    }
    return std::nullopt;
}

// Names come in the table's order, not by id, and getBlockId finds an id for each.
std::vector<std::string> blockMarkerClasses() {
    std::vector<std::string> classes;
    for (const Run& run : kRuns) {
        for (int member = run.firstMember; member <= run.lastMember; ++member) {
            classes.push_back(std::string(run.stem) + std::to_string(member));
        }
    }
    return classes;
}
