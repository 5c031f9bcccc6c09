#include "levels/decorations/FlowerDecoration.h"

#include "Utils.h"

namespace {
constexpr int kLeanFrom = 60;
constexpr int kCycleFrames = 120;
}  // namespace

FlowerDecoration::FlowerDecoration(Level& owner, platform::Point position)
    : Decoration(owner, position, *Utils::backWorld, SpriteKind::FlowerDecorationSprite) {}

void FlowerDecoration::update() {
    const int lean = toInt(originalXPos) % 2 == 0 ? 1 : -1;  // So that a bed of flowers does not lean all one way.
    ++counter;
    xPos = originalXPos + (counter >= kLeanFrom ? lean : 0);
    if (counter >= kCycleFrames) counter = 0;
}
