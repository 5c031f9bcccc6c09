#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/Geometry.h"
#include "sprites/SpriteKind.h"

class GameMovieClip;
class GameSprite;

/// How long the first frames of a clip last, in seconds. Frames beyond them run at the clip's frame rate.
class FrameSeconds {
public:
    constexpr FrameSeconds() = default;
    constexpr FrameSeconds(std::initializer_list<double> seconds) {
        for (double duration : seconds) append(duration);
    }

    constexpr void append(double seconds) { seconds_.at(count_++) = seconds; }
    constexpr int count() const { return count_; }
    constexpr double operator[](int index) const { return seconds_[index]; }

private:
    std::array<double, 8> seconds_{};
    int count_ = 0;
};

constexpr FrameSeconds framesOf(int count, double seconds) {
    FrameSeconds frames;
    for (int i = 0; i < count; ++i) frames.append(seconds);
    return frames;
}

/// The range that a random duration is drawn from.
struct RandomSeconds {
    double least;
    double spread;

    double draw() const;
};

enum class ClipAtlas { Main, Hud, Food, Gacha, GachaShadow, Intro };

enum class ClipClock {
    Game,      ///< Stands still in a pause, a restart and a freeze.
    Freeze,    ///< Runs on through a freeze.
    RealTime,  ///< Never stands still.
};

/// The settings that build one clip.
struct ClipRecipe {
    /// The frames are all the pictures whose names begin with this, in name order. Beware of a whole name used as a
    /// prefix: "rock_block_1" would take a "rock_block_10" as its second frame.
    std::string_view prefix{};
    FrameSeconds seconds{};
    platform::Point offset{};
    platform::Point pivot{};
    bool loops = false;
    double fps = 12;
    ClipClock clock = ClipClock::Game;
    ClipAtlas atlas = ClipAtlas::Main;
};

/// Builds a clip as the last child of `parent`, which owns it, and sets it playing on its clock.
GameMovieClip& addClip(GameSprite& parent, const ClipRecipe& recipe);

/// Adds an empty group, for animation slots, as the last child of `parent`.
GameSprite& addGroup(GameSprite& parent);

void setFrameSeconds(GameMovieClip& clip, const FrameSeconds& seconds);

/// One clip of a sprite. The rows of a kind are its children, in order.
struct ClipRow {  // NOLINT(clang-analyzer-optin.performance.Padding): a row reads in this order, and there are few.
    static constexpr int kOtherVariants = -1;

    SpriteKind kind;
    ClipRecipe clip;
    int variant = kOtherVariants;
};

/// Applies the settings that all rows of a table share.
using TableStyle = void (*)(ClipRecipe&);

bool hasRows(std::span<const ClipRow> table, SpriteKind kind);

/// Adds the clips that `table` lists for this variant of `kind`, or else those for its other variants.
/// Returns whether the table knows the kind.
bool addRows(GameSprite& parent, SpriteKind kind, int variant, std::span<const ClipRow> table,
             TableStyle style = nullptr);
