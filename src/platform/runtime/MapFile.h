#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One thing placed in a map. A mirrored marker's picture extends back from its registration point.
struct Marker {
    std::string className{};
    std::string name{};  ///< The instance name.
    double x = 0;        ///< The registration point, in pixels.
    double y = 0;
    double width = 0;  ///< The size before rotation.
    double height = 0;
    double rotation = 0;  ///< Degrees clockwise, above -180 and up to 180.
    bool flipX = false;
    bool flipY = false;
};

/// A map that cannot be used. The message names the file and the reason.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    MapError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// A TMX map, read as a list of markers in document order.
struct MapFile {
    struct Layer {
        std::string name;
        std::size_t firstMarker = 0;
        std::size_t markerCount = 0;
    };

    /// Reads a file. Throws `MapError`.
    static MapFile load(const std::string& path);
    /// Reads one of the game's own maps, such as "IntroMap". Throws `MapError`.
    static MapFile loadAsset(std::string_view name);
    /// Reads a map from memory; `source` stands for the file in errors. Throws `MapError`.
    static MapFile parse(std::string_view text, const std::string& source);

    std::span<const Marker> markersOf(const Layer& layer) const {
        return std::span(markers).subspan(layer.firstMarker, layer.markerCount);
    }

    std::string source{};
    std::vector<Marker> markers{};
    std::vector<Layer> layers{};
    std::map<std::string, std::string> properties{};
};

}  // namespace platform
