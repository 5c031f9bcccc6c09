/*
 * Runs a boss that stands, laughs, fires up to two diagonal shots, fades out and comes back on a
 * random tile. The constructor adds the rules that close this loop, and fight() does the current
 * state's step. The steps share counter_1 and counter_2, so the entry functions of the loop's
 * states reset them. The boss stays away until its own shots are gone.
 */
#include "entities/enemies/Boss5Enemy.h"

#include <algorithm>

#include "SoundSystem.h"
#include "Utils.h"
#include "entities/Hero.h"
#include "entities/bullets/BulletsManager.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "levels/cameras/GameCamera.h"
#include "platform/runtime/Chance.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr Action SHOOT_ACTION{"SHOOT_ACTION"};
enum Slot { kStandSlot = 1, kLaughSlot, kShootSlot, kDefeatSlot };

constexpr int kFadeFrames = 60;
constexpr int kFramesPerFadeStep = 3;
// Sixty frames with a step on every third make twenty steps of 0.05, a full fade.
constexpr double kFadeStep = 0.05;
constexpr int kEntranceQuakeFrames = 10;
constexpr int kEntranceLaughFrames = 90;
constexpr int kLaughFrames = 30;
constexpr int kShotFrame = 30;
constexpr int kShootingFrames = 120;
constexpr int kJumpTries = 1000;  // Enough to find the one free tile of a full board.
constexpr platform::Point kOrbsOffset{-4, -40};

bool isOwnShot(const Bullet& bullet) {
    return bullet.is(SpriteKind::Boss5BulletSprite);
}

}  // namespace

Boss5Enemy::Boss5Enemy(Level& owner, double x, double y, int direction)
    : BossEnemy(owner, x, y, direction,
                {.window = {-10, -62, 42, 87}, .rise = 58, .soulsLeft = 0, .soulsWidth = 40, .soulsTop = 25}) {
    kind = "Boss5Enemy";
    setSprite(makeSprite(SpriteKind::Boss5EnemySprite));
    setShadow(getShadowName());
    // The boss starts unseen, and the fade in enter() builds on the alpha of 0.
    setPresent(false);

    stateMachine.setRule(IS_STANDING_STATE, SHOOT_ACTION, IS_SHOOTING_STATE);
    stateMachine.setRule(IS_SHOOTING_STATE, END_ACTION, IS_DISAPPEARING_STATE);
    stateMachine.setRule(IS_DISAPPEARING_STATE, END_ACTION, IS_APPEARING_STATE);
    stateMachine.setRule(IS_APPEARING_STATE, END_ACTION, IS_STANDING_STATE);

    stateMachine.setFunctionToState(IS_ENTERING_SCREEN_STATE, [this] { enteringAnimation(); });
    stateMachine.setFunctionToState(IS_STANDING_STATE, [this] { standingAnimation(); });
    stateMachine.setFunctionToState(IS_SHOOTING_STATE, [this] { shootingAnimation(); });
    stateMachine.setFunctionToState(IS_DISAPPEARING_STATE, [this] { disappearingAnimation(); });
    stateMachine.setFunctionToState(IS_APPEARING_STATE, [this] { appearingAnimation(); });
}

void Boss5Enemy::fight() {
    if (isIn(IS_ENTERING_SCREEN_STATE)) {
        enter();
    } else if (isIn(IS_STANDING_STATE)) {
        stand();
    } else if (isIn(IS_SHOOTING_STATE)) {
        shoot();
    } else if (isIn(IS_DISAPPEARING_STATE)) {
        fadeAway();
    } else if (isIn(IS_APPEARING_STATE) && flicker(true)) {
        stateMachine.performAction(END_ACTION);
    }
}

void Boss5Enemy::enteringAnimation() {
    SoundSystem::PlaySound("enemy_appear");
    selectSlot(kLaughSlot);
    // The laugh is held on its first picture during the fade, until setLaugh() plays it.
    currentClip().gotoAndStop(1);
}

void Boss5Enemy::enter() {
    // flicker() advances counter_1, so this part ends by itself after 60 frames, with a light
    // shake on every third.
    if (counter_1 < kFadeFrames) {
        flicker(true);
        if (counter_1 % kFramesPerFadeStep == 0) level.camera->shake(2);
        return;
    }
    // The old value is used, so the first frame after the fade sees 0 and starts the laugh once.
    // The shake is 4 on that frame and 6 on the next ten, and the state ends when the value is 90.
    const int laughingFor = counter_2++;
    if (laughingFor == 0) setLaugh();
    if (laughingFor <= kEntranceQuakeFrames) level.camera->shake(laughingFor == 0 ? 4 : 6);
    if (laughingFor >= kEntranceLaughFrames) stateMachine.performAction(END_ACTION);
}

void Boss5Enemy::standingAnimation() {
    // Full alpha and visibility are set again, whatever the flicker left behind.
    setPresent(true);
    resetCounters();
    selectSlot(kStandSlot);
}

void Boss5Enemy::stand() {
    // The equality starts the laugh on one frame only. The shot state follows 30 frames later.
    if (++counter_1 == standingWait()) setLaugh();
    if (counter_1 >= standingWait() + kLaughFrames) stateMachine.performAction(SHOOT_ACTION);
}

void Boss5Enemy::shootingAnimation() {
    playSlot(kShootSlot);
    resetCounters();
}

void Boss5Enemy::shoot() {
    if (++counter_1 >= kShootingFrames) stateMachine.performAction(END_ACTION);
    // After the line above, counter_1 is 120 or already reset to 0, so leaving the state cannot
    // fire a shot.
    if (counter_1 != kShotFrame) return;

    SoundSystem::PlaySound("boss_4_shoot");
    const LevelData& grid = *level.levelData;
    for (int side : {-1, 1}) {
        const int column = getTileMidX() + side;
        // A shot needs both the tile beside the boss and the one below that to be free, since it
        // sets off downwards at a slant. Each side is tested alone, so there may be two shots, one
        // or none.
        if (grid.getTileValueAt(column, getTileMidY()) != LevelData::TILE_FREE ||
            grid.getTileValueAt(column, getTileMidY() + 1) != LevelData::TILE_FREE) {
            continue;
        }
        // These shots fly diagonally: LEFT is down and to the left, DOWN is down and to the right.
        level.bulletsManager->pushBullet(makeSprite(SpriteKind::Boss5BulletSprite), getMidXPos(), getMidYPos(),
                                         side < 0 ? LEFT : DOWN, 1, 1);
    }
}

void Boss5Enemy::disappearingAnimation() {
    setLaugh();
    resetCounters();
}

void Boss5Enemy::fadeAway() {
    if (counter_1 < kFadeFrames) {
        flicker(false);
    } else if (++counter_2 > 1 && noBulletsLeft()) {
        stateMachine.performAction(END_ACTION);
    }
}

void Boss5Enemy::appearingAnimation() {
    SoundSystem::PlaySound("enemy_appear");
    // The move is made while the boss is still faded out, so the jump itself is not seen.
    jumpToRandomTile();
    playSlot(kStandSlot);
    resetCounters();
}

void Boss5Enemy::hurtAnimation() {
    BossEnemy::hurtAnimation();
    selectSlot(kShootSlot);
}

void Boss5Enemy::defeatedAnimation() {
    BossEnemy::defeatedAnimation();
    selectSlot(kDefeatSlot);
    // The last hit may come in the middle of a fade, and the defeated boss has to be seen.
    setPresent(true);
    for (Bullet& bullet : level.bulletsManager->bullets) {
        if (isOwnShot(bullet)) bullet.dead = true;
    }
}

void Boss5Enemy::setLaugh() {
    SoundSystem::PlaySound("boss_5");
    playSlot(kLaughSlot);
}

void Boss5Enemy::setPresent(bool present) {
    // Both are set together because flicker() changes both.
    sprite->visible = present;
    sprite->setAlpha(present ? 1 : 0);
}

bool Boss5Enemy::flicker(bool fadingIn) {
    toggleVisibility();
    // Visibility flips on each frame, the alpha changes on each third.
    if (++counter_1 % kFramesPerFadeStep == 0) sprite->setAlpha(sprite->alpha() + (fadingIn ? kFadeStep : -kFadeStep));
    if (counter_1 < kFadeFrames) return false;
    // Sets the exact end value, so rounding in the steps or an odd flip leaves no trace.
    setPresent(fadingIn);
    return true;
}

bool Boss5Enemy::noBulletsLeft() const {
    return std::ranges::none_of(level.bulletsManager->bullets, isOwnShot);
}

void Boss5Enemy::jumpToRandomTile() {
    const LevelData& grid = *level.levelData;
    // The limit keeps a board without a fitting tile from hanging the game. If no try succeeds,
    // the boss comes back where it was.
    for (int tries = 0; tries < kJumpTries; ++tries) {
        const int column = tileOf(platform::chanceBetween(grid.INNER_AREA.x, grid.INNER_AREA.right()));
        const int row = tileOf(platform::chanceBetween(grid.INNER_AREA.y, grid.INNER_AREA.bottom()));
        // The factor 1.0 makes the products doubles, as braces do not allow an int variable to be
        // narrowed to double.
        const platform::Point corner{1.0 * column * Utils::TILE_WIDTH, 1.0 * row * Utils::TILE_HEIGHT};
        const bool isHeroTile = column == level.hero->getTileMidX() && row == level.hero->getTileMidY();
        // Only solid tiles and the hero's own are ruled out by content. The tile's corner must
        // also lie within the camera's view, so the boss does not return off screen.
        if (isHeroTile || grid.getTileValueAt(column, row) == LevelData::TILE_SOLID ||
            !level.camera->getCameraRect().contains(corner)) {
            continue;
        }
        xPos = corner.x;
        yPos = corner.y;
        return;
    }
}

void Boss5Enemy::updateScreenPosition(const ScreenCamera& camera) {
    // The base comes first, because the shadow and the orbs are placed from the sprite's screen
    // position.
    BossEnemy::updateScreenPosition(camera);
    placeShadowUnder(*sprite);
    orbs.placeAround({sprite->x + kOrbsOffset.x, sprite->y + kOrbsOffset.y});
    // The lit orbs fade in and out with the body.
    orbs.setAlphaOfLit(sprite->alpha());
}
