#pragma once

#include "levels/decorations/Decoration.h"

/// An ornament whose looping clip is all its animation.
class StillDecoration : public Decoration {
public:
    enum class Depth { kFloor, kStanding, kOverhead };

    struct Kind {
        SpriteKind picture;
        Depth depth;
        /// Added to the marker's y, so that the ornament sorts by where it meets the ground. The sprite's own offset
        /// brings the picture back.
        double yShift;
        int variant;
    };

    static constexpr Kind LeavesDecoration{SpriteKind::LeavesDecorationSprite, Depth::kOverhead, 0, 0};
    static constexpr Kind FountainDecoration{SpriteKind::FountainDecorationSprite, Depth::kStanding, 8, 0};
    static constexpr Kind FlagDecoration{SpriteKind::FlagDecorationSprite, Depth::kStanding, 32, 0};
    static constexpr Kind ForkDecoration{SpriteKind::ForkDecorationSprite, Depth::kStanding, 24, 0};
    static constexpr Kind ClothDecoration[] = {{SpriteKind::ClothDecorationSprite, Depth::kFloor, -1, 0},
                                               {SpriteKind::ClothDecorationSprite, Depth::kFloor, -24, 1}};
    static constexpr Kind OfficeDecoration[] = {{SpriteKind::OfficeDecorationSprite, Depth::kStanding, 8, 0},
                                                {SpriteKind::OfficeDecorationSprite, Depth::kStanding, 8, 1}};

    StillDecoration(Level& owner, platform::Point marker, const Kind& kind, DecorationMirror axes = {});
};
