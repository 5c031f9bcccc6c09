#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What a backdrop piece of the map shows, and how it behaves.
struct BackgroundPiece {
    enum class Kind { kPlain, kSway, kWave, kWorld };

    std::string textureName;
    Kind kind = Kind::kPlain;
};

/// The piece that a marker class stands for in a world (from 0); nothing for the markers of other readers.
std::optional<BackgroundPiece> findBackgroundPiece(std::string_view className, int worldIndex);
/// Every class that stands for a piece.
std::vector<std::string> backgroundPieceClasses();
