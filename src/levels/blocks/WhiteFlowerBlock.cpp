/*
 * Sways a flower sideways on a fading sine wave and plays its clip at a pace that is drawn anew
 * for each round. `shake` resets the width of the sway and starts the fast flutter, which `update`
 * counts down and `replay` reads when a clip ends. Only the drawn position sways; `xPos` stays
 * put.
 */
#include "levels/blocks/WhiteFlowerBlock.h"

#include <cmath>

#include "Utils.h"
#include "game_utils/Numbers.h"
#include "levels/cameras/ScreenCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"
#include "sprites/blocks/WhiteFlowerBlockSprite.h"

namespace {

constexpr double kFullTurn = 2 * kPi;
constexpr double kSwaySpeed = 0.1;
constexpr double kSwayDecay = 0.98;
constexpr double kWeakestSway = 0.1;
constexpr double kShakenSway = 2;
constexpr int kShortestFlutter = 30;
constexpr int kFlutterSpread = 60;
constexpr int kPictures = 4;

}  // namespace

WhiteFlowerBlock::WhiteFlowerBlock(Level& owner, const BlockPlacement& placement)
    : Block(owner, placement),
      flower(dynamic_cast<WhiteFlowerBlockSprite&>(*sprite)),
      wave_radius(platform::chance() * kFullTurn) {
    bodies.switchOff();
}

void WhiteFlowerBlock::update() {
    Block::update();
    updateSway();
    if (fast_counter > 0) --fast_counter;
    if (flower.gfxHandleClip().isComplete()) replay();
}

void WhiteFlowerBlock::updateSway() {
    sin_counter_1 = std::fmod(sin_counter_1 + kSwaySpeed, kFullTurn);
    // After a shake, the sway of 2 pixels shrinks by 2% per update and is cut to 0 on the 149th.
    wave_radius *= kSwayDecay;
    if (wave_radius <= kWeakestSway) wave_radius = 0;
}

void WhiteFlowerBlock::shake() {
    fast_counter = kShortestFlutter + Utils::RandomIndex(kFlutterSpread);
    wave_radius = kShakenSway;
    flower.randomizeFastSpeed();  // Before the frame is drawn: the chances come in this order.
    flower.gfxHandleClip().gotoAndPlay(1 + Utils::RandomIndex(kPictures));
}

void WhiteFlowerBlock::replay() {
    // Called only once the clip is complete, so a fast round still plays to its end after
    // `fast_counter` has run out.
    if (fast_counter > 0) {
        flower.randomizeFastSpeed();
    } else {
        flower.randomizeSpeed();
    }
    flower.gfxHandleClip().gotoAndPlay(1);
}

void WhiteFlowerBlock::updateScreenPosition(const ScreenCamera& camera) {
    Block::updateScreenPosition(camera);
    flower.x = std::floor(xPos + std::sin(sin_counter_1) * wave_radius - camera.xPos());
}
