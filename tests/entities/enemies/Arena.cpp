/*
 * Builds a level from markers and measures what enemies do by counting frames. The constructor
 * plays the intro; framesTo, framesToMove and framesToHurtHero hand a condition to framesUntil,
 * which steps the board and tests it after each frame. The remaining methods place the hero,
 * shield it or deal with bullets. Counts start at the call, so the order of calls matters.
 */
#include "entities/enemies/Arena.h"

#include <ostream>

#include "entities/bullets/BulletsManager.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kIntroFrames = 20;
constexpr int kPatience = 3000;

}  // namespace

platform::Marker wallAt(int column, int row) {
    return markerAt("RockBlockScript1", column, row);
}

Arena::Arena(std::vector<platform::Marker> markers, Tile heroTile)
    : Board({"@"},
            {.markers = std::move(markers), .column = heroTile.column, .row = heroTile.row, .skipIntro = false}) {
    wait(kIntroFrames);
}

std::vector<Bullet*> Arena::bullets() {
    std::vector<Bullet*> flying;
    for (Bullet& bullet : level().bulletsManager->bullets) {
        // A slot without a sprite is free. The pointers lead into the manager's own bullets and
        // own nothing.
        if (bullet.sprite) flying.push_back(&bullet);
    }
    return flying;
}

int Arena::framesUntil(const std::function<bool()>& condition) {
    for (int frames = 1; frames <= kPatience; ++frames) {
        wait(1);
        // Tested after the frame, so a condition that already holds answers 1, not 0.
        if (condition()) return frames;
    }
    return -1;
}

int Arena::framesTo(State state, int index) {
    return framesUntil([&] { return enemy(index).isIn(state); });
}

int Arena::framesToMove(int index) {
    // A copy, so that later frames are compared with where the enemy stood at the call.
    const platform::Point start = position(index);
    return framesUntil([&] { return position(index) != start; });
}

int Arena::framesToHurtHero() {
    return framesUntil([this] { return hero().isIn(Hero::IS_HURT_STATE); });
}

std::vector<int> Arena::shotFrames() {
    const State shooting = enemy().stateMachine.currentState;
    std::vector<int> frames;
    for (int frame = 1; enemy().isIn(shooting) && frame < kPatience; ++frame) {
        // Old bullets are cleared before the frame, so whatever is found after it was fired in it.
        for (Bullet* bullet : bullets()) bullet->removeSprite();
        wait(1);
        if (!bullets().empty()) frames.push_back(frame);
    }
    return frames;
}

void Arena::moveHeroTo(Tile tile, int facing) {
    const platform::Point corner = cornerOf(tile.column, tile.row);
    hero().placeAt(corner.x, corner.y);
    hero().changeDirection(facing);
}

void Arena::protectHero() {
    hero().setGodMode(true);
    // A value far above the few thousand frames that a test runs.
    hero().setGodModeTime(1'000'000);
}

void Arena::shoot(int index) {
    // Starts at the enemy's centre, so there is no flight to wait for. The frame below is spent
    // here, and later counts begin after it.
    level().bulletsManager->pushBullet(makeSprite(SpriteKind::HeroFireBulletSprite), enemy(index).getMidXPos(),
                                       enemy(index).getMidYPos(), RIGHT, 0, 1);
    wait(1);
}

// GoogleTest finds this through the namespace of Point, so a failed comparison of positions prints
// coordinates.
void platform::PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
