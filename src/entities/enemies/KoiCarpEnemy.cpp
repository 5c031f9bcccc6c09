/*
 * Drives a fish that rests, then either hops on the spot or leaps to a neighbouring tile, and
 * swims once it rests in water. Standing counts down to a flop, which picks between the two; a hop
 * ends in standing again, while leaping, walking and turning build on the base class. Swimming
 * means the walking or turning state, and it changes both which tiles are walls and whether the
 * shadow shows. Names are drawn again as states change, to keep its place in the depth sort.
 */
#include "entities/enemies/KoiCarpEnemy.h"

#include <array>

#include "Utils.h"
#include "levels/Level.h"
#include "levels/LevelData.h"
#include "platform/display/Image.h"
#include "platform/runtime/Chance.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action HOP_ACTION{"HOP_ACTION"};
constexpr int kFlopSlot = 6;
constexpr int kShortestRest = 30;
constexpr int kRestSpread = 30;
constexpr int kFlapPictures = 4;
constexpr double kShortestFlapSeconds = 0.075;
constexpr double kFlapSpreadSeconds = 0.2;
constexpr double kSmallestHopSpeed = 1;
constexpr double kGravity = 0.1;
constexpr std::array kDryLand{LevelData::SPECIAL_NONE};

}  // namespace

KoiCarpEnemy::KoiCarpEnemy(Level& owner, double x, double y, int direction)
    : LeaperEnemy(owner, x, y, direction, EnemyTable::KoiCarpEnemy,
                  {.tiles = 1, .phaseStep = 0.1, .from = IS_STANDING_STATE}) {
    stateMachine.setRule(IS_LEVEL_START_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_STANDING_STATE, HOP_ACTION, IS_HOPPING_STATE);
    stateMachine.setRule(IS_HOPPING_STATE, END_ACTION, IS_STANDING_STATE);
    stateMachine.setRule(IS_HOPPING_STATE, STUCK_ACTION, IS_STUCK_STATE);
    stateMachine.setFunctionToState(IS_HOPPING_STATE, [this] { hoppingAnimation(); });
}

// In water, tiles without a special value become walls, which holds the fish between the shores.
// The span points at a constant array, so it stays valid after the return.
std::span<const int> KoiCarpEnemy::getWallCollisonTiles() const {
    if (isSwimming()) return kDryLand;
    return {};
}

void KoiCarpEnemy::updateScreenPosition(const ScreenCamera& camera) {
    LeaperEnemy::updateScreenPosition(camera);
    if (isSwimming()) shadow->visible = false;
}

void KoiCarpEnemy::runState() {
    if (isIn(IS_LEVEL_START_STATE)) {
        flapUnevenly();
    } else if (isIn(IS_HOPPING_STATE)) {
        hop();
    } else {
        LeaperEnemy::runState();
    }
}

void KoiCarpEnemy::standingAnimation() {
    assign_random_name_once = true;
    LeaperEnemy::standingAnimation();
    // Gives a rest of 30 to 59 frames, which stand() counts down.
    counter_1 = kShortestRest + Utils::RandomIndex(kRestSpread);
}

void KoiCarpEnemy::walkingAnimation() {
    assignRandomName();
    LeaperEnemy::walkingAnimation();
}

void KoiCarpEnemy::turningAnimation() {
    assignRandomName();
    LeaperEnemy::turningAnimation();
}

void KoiCarpEnemy::squishedAnimation() {
    assignRandomName();
    LeaperEnemy::squishedAnimation();
}

void KoiCarpEnemy::hurtAnimation() {
    assignRandomName();
    LeaperEnemy::hurtAnimation();
}

void KoiCarpEnemy::stand() {
    if (assign_random_name_once) {
        assign_random_name_once = false;
        assignRandomName();
    }
    flapUnevenly();
    if (--counter_1 <= 0) flop();

    if (IS_IN_WATER) {
        playSoundInView("splash");
        stateMachine.performAction(WALK_ACTION);
    } else if (probeTileValue(0, 0) != LevelData::TILE_FREE) {
        // On a tile that is neither water nor free the fish is hurt at once, whatever its energy.
        stateMachine.setState(IS_HURT_STATE);
    }
}

void KoiCarpEnemy::flapUnevenly() {
    GameMovieClip& clip = currentClip();
    if (!clip.isComplete()) return;
    for (int picture = 0; picture < kFlapPictures; ++picture) {
        clip.setFrameDuration(picture, kShortestFlapSeconds + platform::chance() * kFlapSpreadSeconds);
    }
    clip.gotoAndPlay(1);
}

void KoiCarpEnemy::flop() {
    // canJump() turns the fish, so it is asked only after the draw has favoured a leap; swapping
    // the operands would turn fish that then stay put.
    const bool staysPut = platform::chance() > 0.5 || !canJump();
    stateMachine.performAction(staysPut ? HOP_ACTION : JUMP_ACTION);
}

// Gathers the open directions, at most four, and draws one. With none open the fish keeps its
// direction and flop() hops instead.
bool KoiCarpEnemy::canJump() {
    const LevelData& grid = *level.levelData;
    std::array<int, 4> ways{};
    int wayCount = 0;
    for (int direction : {UP, DOWN, LEFT, RIGHT}) {
        const int column = getTileMidX() + stepOf(direction).x;
        const int row = getTileMidY() + stepOf(direction).y;
        if (isFreeToward(direction) && grid.getSpecialTileValueAt(column, row) != LevelData::SPECIAL_SPIKES &&
            grid.isTileInsideInnerArea(column, row)) {
            ways[wayCount++] = direction;
        }
    }
    if (wayCount == 0) return false;
    changeDirection(ways[Utils::RandomIndex(wayCount)]);
    return true;
}

void KoiCarpEnemy::jumpingAnimation() {
    playSlot(kFlopSlot);
    splash();
    LeaperEnemy::jumpingAnimation();
}

void KoiCarpEnemy::hoppingAnimation() {
    assignRandomName();
    playSlot(kFlopSlot);
    splash();
    // Starts between 1 and 2 pixels per frame; hop() takes 0.1 off before each move.
    zVel = kSmallestHopSpeed + platform::chance();
    owesSecondBounce = platform::chance() > 0.5;
}

// `zOffset` is negative in the air, so upward speed is subtracted. From a speed of 1 the fish
// peaks about 4.5 pixels up after some ten frames and needs about as long to fall.
void KoiCarpEnemy::hop() {
    zVel -= kGravity;
    zOffset -= zVel;
    if (zOffset < 0) return;

    zOffset = 0;
    if (owesSecondBounce) {
        // Cleared before the second bounce, so the next landing ends the hop.
        owesSecondBounce = false;
        splash();
        zVel = kSmallestHopSpeed;
    } else {
        stateMachine.performAction(END_ACTION);
    }
}

void KoiCarpEnemy::splash() {
    const platform::Point centre = centreOfTile(getTileMidX(), getTileMidY());
    waterParticle(centre.x, centre.y);
}
