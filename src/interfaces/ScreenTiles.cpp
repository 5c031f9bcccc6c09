/*
 * Lays one picture out as a grid of child images, once, in the constructor.
 */
#include "interfaces/ScreenTiles.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

ScreenTiles::ScreenTiles(std::string_view picture, int spareRows) {
    const platform::Texture& tile = hudPicture(picture);
    // Both bounds are inclusive: a 320 pixel width gives columns from 0 to 384.
    for (int top = 0; top <= Utils::HEIGHT + spareRows * STEP; top += STEP) {
        for (int left = 0; left <= Utils::WIDTH + STEP; left += STEP) {
            emplaceChild<platform::Image>(tile).setPosition(left, top);
        }
    }
}
