/*
 * Runs a boss that rises, stands, grins, swings its body and ends the swing with a fall of rocks.
 * Functions bound to the states prepare counters and pictures on entry, and fight() then does the
 * frame's step and asks for the next state. The swing and the bob are mere phases, which
 * updateScreenPosition() turns into an offset of the picture while xPos and yPos stay as they are.
 */
#include "entities/enemies/Boss3Enemy.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "SoundSystem.h"
#include "TextureManager.h"
#include "Utils.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/cameras/GameCamera.h"
#include "levels/collisions/CollisionsManager.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

enum BodySlot { kEmergeSlot = 1, kOpenSlot };
enum Mouth { kSmileMouth = 1, kHurtMouth };

constexpr int kShortestEntrance = 30;
// Picture 1 of the rising body gives the orbs an alpha of 0.25, picture 4 gives 1.
constexpr double kOrbGlowPerPicture = 0.25;
constexpr double kBobStep = 0.1;
constexpr double kSwingStep = 0.1;
// At this phase the sine is -1: the body has gone right, back through the middle and out to the
// left, where the rocks are released. In steps of 0.1 that takes 48 frames.
constexpr double kSwingEnd = 1.5 * kPi;
constexpr double kSwingWidth = 18;
constexpr double kSwingDamping = 0.9;
constexpr int kQuakeFrames = 30;
constexpr int kRestFrames = 182;
constexpr platform::Point kOrbsOffset{44, -8};

// The rocks fall on these tiles, wherever the boss is.
constexpr int kFieldColumn = 5;
constexpr int kFieldRow = 10;
constexpr int kFieldWidth = 5;
// Fifteen cells in rows of five cover columns 5 to 9 and rows 10 to 12.
constexpr int kFieldCells = 15;
constexpr int kFramesBetweenRocks = 5;

}  // namespace

Boss3Enemy::Boss3Enemy(Level& owner, double x, double y, int direction)
    : BossEnemy(owner, x, y, direction,
                {.window = {0, 0, 120, 96}, .rise = 100, .soulsLeft = 0, .soulsWidth = 120, .soulsTop = 96}),
      sxEyeImage(TextureManager::sTextureAtlas.getTexture("fish_eye")),
      dxEyeImage(sxEyeImage.texture),
      float_sin_counter(platform::chance() * 2 * kPi) {
    kind = "Boss3Enemy";
    aabb = redAABB = aabbPhysics = {0, 0, 120, 84};
    assemble();
    // The mouth is hidden apart from the container, because the container appears with the
    // entrance and the mouth not before the waiting state.
    container.visible = sprite->visible = false;
    orbs.setAlpha(0);

    stateMachine.setFunctionToState(IS_ENTERING_SCREEN_STATE, [this] { enteringAnimation(); });
    stateMachine.setFunctionToState(IS_WAITING_STATE, [this] { waitingAnimation(); });
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_PRE_ATTACKING_STATE, [this] { smile(); });
    stateMachine.setFunctionToState(IS_ATTACKING_STATE, [this] { attack_sin_counter = 0; });
    stateMachine.setFunctionToState(IS_POST_ATTACKING_STATE, [this] { postAttackingAnimation(); });
}

void Boss3Enemy::assemble() {
    // The right half is the left one mirrored. Flipped, it extends leftwards from its x, so it
    // starts two widths out: a half 60 wide covers 60 to 120.
    bodyDXSprite.x = 2 * bodyDXSprite.width();
    bodyDXSprite.scaleX = -1;
    sprite = makeSprite(SpriteKind::Boss3MouthSprite);
    sprite->setPosition(19, 54);
    sxEyeImage.setPosition(25, 42);
    dxEyeImage.setPosition(83, 42);
    showPain(false);

    Utils::world->addChild(container);
    container.addChild(bodySXSprite);
    container.addChild(bodyDXSprite);
    container.addChild(*sprite);
    container.addChild(sxEyeImage);
    container.addChild(dxEyeImage);
}

void Boss3Enemy::fight() {
    if (isIn(IS_ENTERING_SCREEN_STATE)) {
        emerge();
    } else if (isIn(IS_STANDING_STATE)) {
        // standingAnimation() has reset the counter, so the wait starts anew with each stand.
        if (++counter_1 >= standingWait()) stateMachine.performAction(ATTACK_ACTION);
    } else if (isIn(IS_PRE_ATTACKING_STATE)) {
        if (sprite->gfxHandleClip().isComplete()) stateMachine.performAction(END_ACTION);
    } else if (isIn(IS_ATTACKING_STATE)) {
        swing();
    } else if (isIn(IS_POST_ATTACKING_STATE)) {
        settle();
    }
}

void Boss3Enemy::animate() {
    // The bob starts from a random phase and rests until the boss has entered. The remainder keeps
    // the phase below one full turn.
    if (hasEntered()) float_sin_counter = std::fmod(float_sin_counter + kBobStep, 2 * kPi);
    GameMovieClip& mouth = sprite->gfxHandleClip();
    if (mouth.isComplete()) mouth.gotoAndStop(1);
}

void Boss3Enemy::enteringAnimation() {
    SoundSystem::PlaySound("big_wave");
    container.visible = true;
    playBody(kEmergeSlot);
}

void Boss3Enemy::emerge() {
    if (!land()) return;
    const GameMovieClip& rising = bodyDXSprite.gfxHandle().gfxHandleClip();
    orbs.setAlpha(rising.currentFrame() * kOrbGlowPerPicture);
    // Both must hold, so a short clip cannot cut the entrance and a long one is played out.
    if (counter_1 >= kShortestEntrance && rising.isComplete()) stateMachine.performAction(END_ACTION);
}

void Boss3Enemy::waitingAnimation() {
    playBody(kOpenSlot);
    sprite->visible = true;
    smile();
}

void Boss3Enemy::standingAnimation() {
    resetCounters();
    showPain(false);
    markTile(LevelData::SPECIAL_BOSS_MARK);
}

void Boss3Enemy::swing() {
    attack_sin_counter += kSwingStep;
    if (attack_sin_counter < kSwingEnd) return;
    spawnFallingRocks();
    SoundSystem::PlaySound("impact_big");
    level.camera->shake(6, kQuakeFrames);
    stateMachine.performAction(END_ACTION);
}

void Boss3Enemy::spawnFallingRocks() {
    std::vector<int> cells(kFieldCells);
    std::iota(cells.begin(), cells.end(), 0);
    // Shuffling the cell numbers and taking the first few gives different tiles without checking
    // for repeats. The largest count, 11, stays within the 15 cells.
    cells = Utils::RandomizeArray(cells);

    const int rocks = byEnergy(5, 8, 11);
    for (int i = 0; i < rocks; ++i) {
        // Cell 7 becomes column 5 + 2 and row 10 + 1.
        const int column = kFieldColumn + cells[i] % kFieldWidth;
        const int row = kFieldRow + cells[i] / kFieldWidth;
        // Rock i gets a delay of 5 * i frames, so eleven rocks are spread over 50 frames.
        level.collisionsManager->createFallingRock(column * Utils::TILE_WIDTH, row * Utils::TILE_HEIGHT,
                                                   i * kFramesBetweenRocks);
    }
}

void Boss3Enemy::postAttackingAnimation() {
    smile();
    resetCounters();
}

void Boss3Enemy::settle() {
    // The phase itself shrinks, so the body swings back the way it came, from the left through the
    // middle to the right and home. From about 4.8 it takes some 37 frames.
    attack_sin_counter *= kSwingDamping;
    // Shrinking by a tenth would not reach zero, so the small rest is cut off.
    if (attack_sin_counter <= kSwingStep) attack_sin_counter = 0;

    const auto isRock = [](const auto& block) { return block && block->is(BlockKind::RockBlock); };
    // The boss rests for 182 frames and then for as long as a rock block is left on the board.
    if (++counter_1 >= kRestFrames && std::ranges::none_of(level.blocksManager->blocks, isRock)) {
        stateMachine.performAction(END_ACTION);
    }
}

void Boss3Enemy::hurtAnimation() {
    BossEnemy::hurtAnimation();
    sprite->visible = true;
    showPain(true);
}

void Boss3Enemy::playBody(int slot) {
    // The halves change slot and restart together, or the mirrored body would fall out of step.
    for (RecipeSprite* half : {&bodySXSprite, &bodyDXSprite}) {
        half->gfxHandle().gotoAndStop(slot);
        half->gfxHandle().gfxHandleClip().gotoAndPlay(1);
    }
}

void Boss3Enemy::showPain(bool hurt) {
    // The eye images belong to the hurt face alone.
    sxEyeImage.visible = dxEyeImage.visible = hurt;
    sprite->gotoAndStop(hurt ? kHurtMouth : kSmileMouth);
}

void Boss3Enemy::smile() {
    sprite->gfxHandleClip().gotoAndPlay(1);
    SoundSystem::PlaySound("boss_3");
}

void Boss3Enemy::updateScreenPosition(const ScreenCamera& camera) {
    const double x = xPos + kSwingWidth * std::sin(attack_sin_counter) - camera.xPos();
    const double y = yPos + std::sin(float_sin_counter) - camera.yPos();
    // The body is drawn at whole pixels. The orbs are placed separately from the unrounded
    // position, so they share the swing and the bob.
    container.setPosition(std::floor(x), std::floor(y));
    bodySXSprite.updateScreenPosition();
    bodyDXSprite.updateScreenPosition();
    sprite->updateScreenPosition();
    orbs.placeAround({x + kOrbsOffset.x, y + kOrbsOffset.y});
}
