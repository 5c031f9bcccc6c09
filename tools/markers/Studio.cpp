/*
 * Photographs one marker by building a tiny level around it, letting it run briefly and taking two
 * screenshots, on black and on white. photograph puts the marker's registration point at the
 * centre of a stage of 2 * kReach pixels a side. Photo compares the two screenshots to recover
 * colour and transparency, and notes the extent of what shows, which crop relies on.
 */
#include "markers/Studio.h"

#include <algorithm>

#include "Utils.h"
#include "interfaces/Hud.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "playtest/LevelCommands.h"

namespace {

constexpr int kReach = 256;  // Of the largest picture, from its registration point.
constexpr platform::Point kSpot{168, 216};
constexpr double kOutOfSight = -2000;
constexpr int kLevelWithoutLesson = 4;
constexpr int kSettlingFrames = 10;  // The hero's arrow has faded, and no enemy has set off yet.

platform::MapFile mapAround(const platform::Marker& marker) {
    // The level needs a hero, a goal and an end, so they are placed far off or at the board's
    // corner. The outer area is twice kSpot in size, which puts the marker in its middle.
    return {.source = marker.className,
            .markers = {marker,
                        {.className = "HeroScript", .x = kOutOfSight},
                        {.className = "FoodBlockScript1", .y = kOutOfSight},  // Or the level is won at once.
                        {.className = "LevelStartScript"},
                        {.className = "CameraOuterArea", .width = 2 * kSpot.x, .height = 2 * kSpot.y},
                        {.className = "LevelEndScript", .x = 2 * kSpot.x, .y = 2 * kSpot.y}}};
}

/// Fog fades, water flickers and some enemies lie in wait, but the editor must show them all.
void revealEverything() {
    for (platform::DisplayObject* picture : Utils::world->children()) {
        picture->visible = true;
        picture->setAlpha(1);
    }
}

}  // namespace

// The extent starts inside out, so the first visible pixel sets all four edges, and it stays empty
// if there is none.
Photo::Photo(const platform::Bitmap& onBlack, const platform::Bitmap& onWhite)
    : pixels_(onBlack.width, onBlack.height), extent_{kReach, kReach, -kReach, -kReach} {
    for (int y = -kReach; y < kReach; ++y) {
        for (int x = -kReach; x < kReach; ++x) {
            const platform::Pixel dark = onBlack.at(x + kReach, y + kReach);
            // A pixel of green 200 and alpha 128 shows as 100 on black and 227 on white, so alpha
            // is 255 - 127 = 128, and straight gives back 100 * 255 / 128 = 199.
            const int alpha = std::min(255 - (onWhite.at(x + kReach, y + kReach).g - dark.g), 255);
            if (alpha == 0) continue;
            const auto straight = [alpha](int value) {
                return static_cast<std::uint8_t>(std::min(value * 255 / alpha, 255));
            };
            pixels_.at(x + kReach, y + kReach) = {straight(dark.r), straight(dark.g), straight(dark.b),
                                                  static_cast<std::uint8_t>(alpha)};
            extent_ = {std::min(extent_.left, x), std::min(extent_.top, y), std::max(extent_.right, x + 1),
                       std::max(extent_.bottom, y + 1)};
        }
    }
}

platform::Bitmap Photo::crop(const Extent& box) const {
    platform::Bitmap part(box.right - box.left, box.bottom - box.top);
    // The box may reach beyond the photo: the loops visit just its overlap with the extent, so no
    // index leaves pixels_.
    for (int y = std::max(box.top, extent_.top); y < std::min(box.bottom, extent_.bottom); ++y) {
        for (int x = std::max(box.left, extent_.left); x < std::min(box.right, extent_.right); ++x) {
            part.at(x - box.left, y - box.top) = pixels_.at(x + kReach, y + kReach);
        }
    }
    return part;
}

Photo Studio::photograph(platform::Marker marker) {
    marker.x = kSpot.x;
    marker.y = kSpot.y;
    // The same seed for each photo keeps chance from making the plain and the mirrored picture of
    // a marker differ.
    platform::seedChance(1);
    enterLevel(session_, 1, kLevelWithoutLesson, mapAround(marker));
    session_.wait(kSettlingFrames);
    // Follows the wait, because a later frame could hide or fade things again.
    revealEverything();
    const Level& level = *currentLevel(session_);
    level.hud->container.visible = false;
    Utils::darkWorld->visible = false;

    const GameCamera& camera = *level.camera;
    platform::Stage stage(2 * kReach, 2 * kReach);
    stage.addChild(*Utils::gameMovie);
    // Cancels the camera's scroll: with the camera at 20, the movie moves to 256 + 20 - 168 = 108
    // and the marker still lands on 256.
    Utils::gameMovie->setPosition(kReach + camera.xPos() - kSpot.x, kReach + camera.yPos() - kSpot.y);
    const platform::Bitmap onBlack = platform::takeScreenshot(stage);
    // No frame runs between the screenshots, so they differ in the ground alone.
    stage.color = platform::kWhite;
    return {onBlack, platform::takeScreenshot(stage)};
}
