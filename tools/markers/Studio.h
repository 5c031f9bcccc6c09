#pragma once

#include "platform/display/Bitmap.h"
#include "platform/runtime/MapFile.h"
#include "playtest/Session.h"

/// Whole pixels around a marker's registration point; the right and bottom edges lie outside.
struct Extent {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left; }
    bool operator==(const Extent&) const = default;
};

/// What the game draws for one marker, on a clear ground.
class Photo {
public:
    /// Takes the transparency from the difference between two pictures whose centre is the registration point.
    Photo(const platform::Bitmap& onBlack, const platform::Bitmap& onWhite);

    /// Around everything that shows.
    const Extent& extent() const { return extent_; }
    platform::Bitmap crop(const Extent& box) const;

private:
    platform::Bitmap pixels_;
    Extent extent_;
};

/// Photographs markers one at a time, each alone in a level of the real game.
class Studio {
public:
    /// The marker's position is ignored.
    Photo photograph(platform::Marker marker);

private:
    Session session_;
};
