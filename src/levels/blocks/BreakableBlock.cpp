/*
 * Takes a breakable block from rest to debris. While idle it blinks at random intervals and runs
 * its countdown, if it has one. Once it is being crushed, crushingAnimation restarts counter_1 and
 * updateCrushing counts the updates up to END_ACTION. destroyedAnimation then shakes the camera a
 * little and throws four pieces of debris, whose look comes from the table by kind.
 */
#include "levels/blocks/BreakableBlock.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/cameras/GameCamera.h"
#include "levels/items/ItemsManager.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameMovieClip.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kStillFrame = 1;
constexpr int kBlinkFrame = 2;
constexpr int kBreakChild = 2;
constexpr int kCrushFrames = 3;
constexpr double kBreakShake = 4;  // Too weak to shake the other blocks.

constexpr int kDebrisPieces = 4;
constexpr double kDebrisFriction = 0.8;
constexpr double kFullTurn = 2 * kPi;

struct Debris {
    BlockKind kind;
    SpriteKind sprite;
    int pictures = 4;
    bool mayRepeat = false;  ///< Two pieces in a row may show the same picture.
    bool flutters = false;   ///< Starts in the air and sways down.
};

// scatterDebris uses the row it finds without testing for the end, so every kind built as a
// BreakableBlock needs a row here.
constexpr Debris kDebris[] = {
    {.kind = BlockKind::VaseBlock, .sprite = SpriteKind::BrokenVaseParticleSprite},
    {.kind = BlockKind::FoodBlock, .sprite = SpriteKind::BrokenVaseParticleSprite},
    {.kind = BlockKind::GrassBlock, .sprite = SpriteKind::GrassLeavesParticleSprite, .flutters = true},
    {.kind = BlockKind::FlowerBlock, .sprite = SpriteKind::FlowerPetalsParticleSprite, .flutters = true},
    {.kind = BlockKind::SkullBlock, .sprite = SpriteKind::BrokenSkullParticleSprite},
    {.kind = BlockKind::GlassBlock, .sprite = SpriteKind::BrokenGlassParticleSprite},
    {.kind = BlockKind::SnowballBlock,
     .sprite = SpriteKind::BrokenSnowballParticleSprite,
     .pictures = 2,
     .mayRepeat = true},
};

// Draws again until the picture differs from the last one. A row without mayRepeat therefore needs
// at least two pictures, or the loop would not end. The first piece passes 0, which matches no
// picture, so its draw is free.
int nextPicture(const Debris& debris, int previous) {
    int picture = 0;
    do {
        picture = 1 + Utils::RandomIndex(debris.pictures);
    } while (picture == previous && !debris.mayRepeat);
    return picture;
}

void throwPiece(const Block& block, const Debris& debris, int picture, double angle) {
    auto piece = makeSprite(debris.sprite, block.type.variant);
    piece->gfxHandleClip().gotoAndStop(picture);
    piece->name = "bottom";

    const double power = platform::chanceBetween(2, 4);
    const double life = platform::chanceBetween(15, 60);
    const double fallSpeed = debris.flutters ? platform::chanceBetween(0.2, 1.2) : 0;
    const double swayPhase = debris.flutters ? platform::chanceBetween(0, kFullTurn) : 0;
    // Sine goes to x and cosine to y, so angle 0 throws a piece straight down the screen.
    Particle& particle = block.level.particlesManager->pushParticle(
        std::move(piece), block.getMidXPos(), block.getMidYPos(), std::sin(angle) * power, std::cos(angle) * power,
        kDebrisFriction, life, 0, fallSpeed, swayPhase);
    if (debris.flutters) particle.z_offset = platform::chanceBetween(8, 16);
}

}  // namespace

void BreakableBlock::update() {
    Block::update();
    // Asked after Block::update, which may have changed the state.
    if (isIdle()) {
        if (sprite->gfxHandleClip().isComplete()) playStandClip(kStillFrame);
        updateCountdown();
    } else if (stateMachine.is(IS_CRUSHING_STATE)) {
        updateCrushing();
    }
}

void BreakableBlock::shake() {
    if (isIdle()) playStandClip(kBlinkFrame);
}

void BreakableBlock::playStandClip(int frame) {
    const double secondsUntilBlink = platform::chanceBetween(2, 4);
    GameMovieClip& stand = sprite->gfxHandleClip();
    // Durations count frames from 0 while gotoAndPlay counts from 1, so this sets how long
    // kStillFrame is held. Starting at kBlinkFrame skips that wait and blinks at once.
    stand.setFrameDuration(0, secondsUntilBlink);
    stand.gotoAndPlay(frame);
}

void BreakableBlock::updateCountdown() {
    // Both kNoCountdown and a finished 0 fail the first test, so crush is called once, on the step
    // from 1 to 0. The count stands still while the block is not idle.
    if (auto_destroy_counter > 0 && --auto_destroy_counter == 0) crush();
}

void BreakableBlock::crushingAnimation() {
    counter_1 = 0;
    level.particlesManager->pushParticle(makeSprite(SpriteKind::ImpactParticleSprite), getMidXPos(), getMidYPos(), 0, 0,
                                         0);
}

void BreakableBlock::updateCrushing() {
    ++counter_1;
    // The first update shows the breaking picture, the second only lets it stand, and the third
    // ends the state.
    if (counter_1 == 1) {
        sprite->gotoAndStop(kBreakChild);
        sprite->gfxHandleClip().gotoAndStop(1);
    } else if (counter_1 == kCrushFrames) {
        // A block that was given a countdown never returns to kNoCountdown here, so it leaves
        // nothing even when something else crushes it early.
        if (auto_destroy_counter == kNoCountdown) {
            level.itemsManager->spawnAction(ItemsManager::ACTION_POT_BROKEN, this);
        }
        stateMachine.performAction(END_ACTION);
    }
}

void BreakableBlock::destroyedAnimation() {
    Block::destroyedAnimation();
    level.camera->shake(kBreakShake);
    scatterDebris();
}

void BreakableBlock::scatterDebris() {
    const Debris& debris = *std::ranges::find(kDebris, type.kind, &Debris::kind);
    const double firstAngle = platform::chanceBetween(0, kFullTurn);
    int picture = 0;
    for (int i = 0; i < kDebrisPieces; ++i) {
        picture = nextPicture(debris, picture);
        // The pieces fly a quarter turn apart, and the random first angle turns the whole cross.
        throwPiece(*this, debris, picture, firstAngle + i * kFullTurn / kDebrisPieces);
    }
}
