/*
 * Puts a picture on a layer and places it from the ornament's logical position. Subclasses move
 * xPos and yPos, and updateScreenPosition() then carries these to the sprite through the camera.
 */
#include "levels/decorations/Decoration.h"

#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/RecipeSprite.h"

Decoration::Decoration(Level& owner, platform::Point position, platform::Container& layer, SpriteKind picture,
                       int variant)
    : xPos(position.x),
      yPos(position.y),
      originalXPos(position.x),
      originalYPos(position.y),
      sprite(makeSprite(picture, variant)),
      level(owner) {
    layer.addChild(*sprite);
}

void Decoration::updateScreenPosition(const ScreenCamera& camera) {
    camera.place(*sprite, xPos, yPos);
    sprite->updateScreenPosition();
}

void Decoration::setOnBack() {
    sprite->parent()->addChildAt(*sprite, 0);
}

bool Decoration::isInsideScreen() const {
    // WIDTH and HEIGHT stay 0 unless a subclass sets them, so by default this tests the bare
    // position.
    return level.camera->getCameraOuterRect().intersects({xPos, yPos, WIDTH, HEIGHT});
}

void Decoration::mirror(DecorationMirror axes) {
    if (axes.x) sprite->scaleX = -1;
    if (axes.y) sprite->scaleY = -1;
}
