/*
 * Shows one marker as a picture, scaled to the marker's size or mirrored. Its place is set again
 * from `xPos` and `yPos` at each camera update, so a subclass moves the picture by changing these.
 */
#include "levels/backgrounds/elements/BackgroundElement.h"

#include "TextureManager.h"
#include "game_utils/Numbers.h"
#include "platform/display/Container.h"
#include "platform/runtime/MapFile.h"

namespace {

/// A mirrored axis keeps the picture's own size, and so does one for which the marker gives none.
double axisScale(double markerSize, double pictureSize, bool mirrored) {
    if (mirrored) return -1;
    const int size = roundHalfUp(markerSize);
    // A marker 32 wide over a picture 16 wide gives 2.
    return size > 0 ? size / pictureSize : 1;
}

}  // namespace

BackgroundElement::BackgroundElement(const platform::Marker& marker, std::string_view textureName,
                                     platform::Container& layer)
    : xPos(roundHalfUp(marker.x)), yPos(roundHalfUp(marker.y)) {
    // Without a name the element keeps its position but joins no layer, which is why `onTop`
    // checks for a parent.
    if (textureName.empty()) return;
    image.texture = TextureManager::sTextureAtlas.getTexture(textureName);
    image.scaleX = axisScale(marker.width, image.texture.width, marker.flipX);
    image.scaleY = axisScale(marker.height, image.texture.height, marker.flipY);
    image.setPosition(xPos, yPos);
    layer.addChild(image);
}

void BackgroundElement::updateScreenPosition(const ScreenCamera& /*camera*/) {
    image.setPosition(std::floor(xPos), std::floor(yPos));
}

void BackgroundElement::onTop() {
    if (image.parent()) image.parent()->addChild(image);
}
