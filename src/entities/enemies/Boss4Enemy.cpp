/*
 * Runs a boss that drops in from above the view, lights its eyes and then fires volleys with a
 * pause after each. fight() picks the step for the current state, and the volley counters live on
 * through the states, since one shot takes a full round of standing, charging and firing. The
 * pause ends by lighting the fuses of idle skull blocks and choosing a new volley. animate() moves
 * the head's spring and the eyes, and updateScreenPosition() turns their offsets into pictures.
 */
#include "entities/enemies/Boss4Enemy.h"

#include <algorithm>
#include <cmath>

#include "SoundSystem.h"
#include "TextureManager.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/BulletsManager.h"
#include "entities/particles/ParticlesManager.h"
#include "game_utils/Numbers.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/blocks/Block.h"
#include "levels/blocks/BlocksManager.h"
#include "levels/blocks/BreakableBlock.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

enum Face { kNormalFace = 1, kHitFace, kDefeatedFace };

struct Volley {
    int shots;
    int pause;
};

constexpr double kStartAboveView = 32;
constexpr int kLandingFrames = 30;
constexpr int kFramesPerEyeStep = 7;
constexpr double kEyeGlowStep = 0.2;
constexpr int kLongestSkullFuse = 30;
constexpr int kChargeFrames = 32;
constexpr int kLastSparkFrame = 22;
constexpr int kFramesPerSpark = 4;
constexpr double kMouthHeight = 16;
constexpr double kHeadLift = 10;
constexpr double kShotSpeed = 2;
constexpr double kRecoil = 10;
constexpr double kSpringStiffness = 0.05;
constexpr double kSpringDamping = 0.92;
constexpr double kEyeSpacing = 14;
constexpr double kEyeSpeed = 0.005;
constexpr platform::Point kOrbsOffset{-14, -92};

}  // namespace

Boss4Enemy::Boss4Enemy(Level& owner, double x, double y, int direction)
    : BossEnemy(owner, x, y, direction,
                {.window = {-60, -78, 120, 128}, .rise = 128, .soulsLeft = -43, .soulsWidth = 86, .soulsTop = 66}),
      bodyImage(TextureManager::sTextureAtlas.getTexture("boss4_body")),
      jawImage(TextureManager::sTextureAtlas.getTexture("boss4_jaw")),
      sxEye(TextureManager::sTextureAtlas.getTexture("boss4_eye")),
      dxEye(sxEye.texture) {
    kind = "Boss4Enemy";
    aabb = redAABB = {-60, -28, 120, 64};
    aabbPhysics = {-36, -28, 72, 64};
    yPos = level.camera->yPos() - kStartAboveView;
    assemble();

    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_PRE_ATTACKING_STATE, [this] { resetCounters(); });
    stateMachine.setFunctionToState(IS_ATTACKING_STATE, [this] { attackingAnimation(); });
    stateMachine.setFunctionToState(IS_POST_ATTACKING_STATE, [this] { topYSpringForce = 1; });
}

void Boss4Enemy::assemble() {
    sprite = makeSprite(SpriteKind::Boss4EnemyHeadSprite);
    bodyImage.setPivot(toInt(bodyImage.width() / 2), 24);
    Utils::world->addChild(container);
    container.addChild(bodyImage);
    container.addChild(headContainer);
    headContainer.addChild(jawImage);
    headContainer.addChild(*sprite);
    for (platform::Image* eye : {&sxEye, &dxEye}) {
        eye->setPivot(4, 4);
        // The eyes start dark, and lightEyes() brings them up after the landing.
        eye->setAlpha(0);
        headContainer.addChild(*eye);
    }
    setShadow(getShadowName());
}

void Boss4Enemy::enterScreen() {
    SoundSystem::PlaySound("woosh");
    BossEnemy::enterScreen();
}

void Boss4Enemy::fight() {
    if (isIn(IS_ENTERING_SCREEN_STATE)) {
        enter();
    } else if (isIn(IS_STANDING_STATE)) {
        stand();
    } else if (isIn(IS_PRE_ATTACKING_STATE)) {
        charge();
    } else if (stateMachine.isAnyOf(IS_ATTACKING_STATE, IS_POST_ATTACKING_STATE)) {
        // Both states do their work on entry, so the next fight() frame leaves them.
        stateMachine.performAction(END_ACTION);
    }
}

void Boss4Enemy::enter() {
    // The test keeps land() from being called again once the count is full. Nothing else in this
    // block can move counter_1, so it is land() that takes it through 1, the moment of impact, up
    // to 30.
    if (counter_1 < kLandingFrames && land()) {
        topYSpringForce = 1;
        if (counter_1 == 1) {
            SoundSystem::PlaySound("impact_big");
            crushAllBlocks();
        }
        if (counter_1 == kLandingFrames) SoundSystem::PlaySound("boss_4");
    }
    if (counter_1 == kLandingFrames) lightEyes();
}

void Boss4Enemy::lightEyes() {
    // The glow rises by 0.2 on each seventh frame, so full light takes five steps or about 35
    // frames.
    if (++counter_2 % kFramesPerEyeStep != 0) return;
    sxEye.setAlpha(sxEye.alpha() + kEyeGlowStep);
    dxEye.setAlpha(sxEye.alpha());
    if (sxEye.alpha() >= 1) stateMachine.performAction(END_ACTION);
}

void Boss4Enemy::standingAnimation() {
    resetCounters();
    head_offset_y = 0;
    markTile(LevelData::SPECIAL_BOSS_MARK);
}

void Boss4Enemy::stand() {
    // Takes back the hit face that animate() shows during the red blinking.
    showFace(kNormalFace);
    // While the hero is outside the inner area, both the wait for a shot and the pause stand
    // still.
    if (!isHeroInsideInnerArea()) return;
    if (total_bullets_shot < bullets_to_shoot) {
        if (++counter_1 == standingWait()) stateMachine.performAction(ATTACK_ACTION);
    } else if (--wait_time <= 0) {
        startNextVolley();
    }
}

void Boss4Enemy::startNextVolley() {
    // The type is named because it cannot be deduced from braced lists. Longer volleys go with
    // shorter pauses: 4 shots with 300 frames, 8 with 180.
    const auto volley = byEnergy<Volley>({4, 300}, {6, 240}, {8, 180});
    bullets_to_shoot = volley.shots;
    wait_time = volley.pause;
    total_bullets_shot = 0;
    // Skull blocks that are idle when the pause ends are lost, so the pause is the time to use
    // them.
    crushAllBlocks();
}

void Boss4Enemy::charge() {
    // The head rises a pixel a frame and stops ten pixels up.
    head_offset_y = std::max(head_offset_y - 1, -kHeadLift);
    // Sparks come on frames 2, 6, 10, 14, 18 and 22, which leaves ten frames without new ones
    // before the shot.
    if (++counter_1 <= kLastSparkFrame && (kLastSparkFrame - counter_1) % kFramesPerSpark == 0) drawInEnergy();
    if (counter_1 < kChargeFrames) return;

    SoundSystem::PlaySound("boss_4_shoot");
    // The count goes up before the test, so in a volley of four it is the fourth shot that carries
    // the flag.
    const bool leavesSkull = ++total_bullets_shot >= bullets_to_shoot;
    level.bulletsManager->pushBullet(makeSprite(SpriteKind::Boss4BulletSprite), xPos, yPos - kMouthHeight, DOWN,
                                     kShotSpeed, 1, level.hero->getMidXPos(), level.hero->getMidYPos(),
                                     leavesSkull ? 1 : 0);
    stateMachine.performAction(END_ACTION);
}

void Boss4Enemy::drawInEnergy() {
    const platform::Point mouth{xPos, yPos - kMouthHeight};
    const double angle = platform::chance() * 2 * kPi;
    // The spark starts on a ring 24 to 32 pixels around the mouth and is given the mouth as its
    // target.
    const double distance = platform::chanceBetween(24, 32);
    level.topParticlesManager->pushParticle(makeSprite(SpriteKind::RedEnergyParticleSprite),
                                            mouth.x + distance * std::sin(angle), mouth.y + distance * std::cos(angle),
                                            0, 0, 0, mouth.x, mouth.y);
}

void Boss4Enemy::attackingAnimation() {
    topYSpringForce = kRecoil;
    head_offset_y = 0;
    // The mark set on standing is removed for the shot and comes back with the next stand.
    markTile(LevelData::SPECIAL_NONE);
}

void Boss4Enemy::crushAllBlocks() {
    for (const auto& block : level.blocksManager->blocks) {
        if (!block || !block->is(BlockKind::SkullBlock) || !block->isIdle()) continue;
        // The kind has to be checked before this cast. Random fuses keep the blocks from bursting
        // together, and the added 1 keeps a fuse from being zero.
        static_cast<BreakableBlock&>(*block).auto_destroy_counter = Utils::RandomIndex(kLongestSkullFuse) + 1;
    }
}

void Boss4Enemy::lastHit() {
    SoundSystem::PlaySound("boss_4");
}

void Boss4Enemy::defeatedAnimation() {
    BossEnemy::defeatedAnimation();
    showFace(kDefeatedFace);
}

void Boss4Enemy::animate() {
    if (isIn(IS_ENTERING_SCREEN_STATE)) {
        container.name = "top";
    } else if (container.name == "top") {
        // The new name replaces "top", so this happens once, on the first frame after the
        // entrance.
        assignRandomNameTo(container, 100);
    }

    // A damped spring: the pull grows with the distance from rest and the speed loses 8 percent a
    // frame. A recoil of 10 from rest moves the head down 9.2 on the first frame and to the limit
    // of 10 on the second.
    topYSpringForce = (topYSpringForce - topYPos * kSpringStiffness) * kSpringDamping;
    topYPos = std::clamp(topYPos + topYSpringForce, -5.0, 10.0);
    if (hasEntered()) followHeroWithEyes();
    if (isBlinkingRed()) showFace(kHitFace);
}

void Boss4Enemy::followHeroWithEyes() {
    const double heroOffset = level.hero->getMidXPos() - xPos;
    // The eyes drift towards the hero, each measured from its own side. With the hero 86 to the
    // right, the left eye gains 0.5 a frame and the right one 0.36. With the hero in the middle
    // they turn inwards.
    sx_eye_offset = std::clamp(sx_eye_offset + (heroOffset + kEyeSpacing) * kEyeSpeed, -1.0, 1.0);
    dx_eye_offset = std::clamp(dx_eye_offset + (heroOffset - kEyeSpacing) * kEyeSpeed, -1.0, 1.0);

    // Looking far to one side, the further eye goes a pixel more.
    if (dx_eye_offset >= 1) {
        // This does not add up over the frames, because the next clamp brings the offset back to 1
        // first.
        sx_eye_offset += 1;
    } else if (sx_eye_offset <= -1) {
        dx_eye_offset -= 1;
    }
}

void Boss4Enemy::showFace(int picture) {
    sprite->gotoAndStop(picture);
    // The other faces are shown without the separate eye images.
    sxEye.visible = dxEye.visible = picture == kNormalFace;
}

void Boss4Enemy::updateScreenPosition(const ScreenCamera& camera) {
    container.setPosition(std::floor(xPos - camera.xPos()), std::floor(yPos - camera.yPos()));
    headContainer.y = toInt(topYPos);
    // The jaw moves a quarter as far as the head and the other way, so the mouth opens as the head
    // lifts.
    jawImage.setPosition(-12, toInt(-25 - head_offset_y * 0.25));
    sprite->y = toInt(-45 + head_offset_y);
    sprite->updateScreenPosition();
    sxEye.setPosition(toInt(-14 + sx_eye_offset), toInt(-32 + head_offset_y));
    dxEye.setPosition(toInt(13 + dx_eye_offset), sxEye.y);

    // The orbs are not placed inside headContainer, so the spring's offset is added by hand.
    orbs.placeAround({container.x + kOrbsOffset.x, container.y + kOrbsOffset.y + topYPos});
    placeShadowUnder(container);
}
