/*
 * Moves the row by at most one pip an update: a lost life empties a pip at once, while a gained
 * one waits for the fill counter. `init` has to run before a new filling, since it resets both the
 * count and the counter.
 */
#include "interfaces/panels/BossLivesPanel.h"

#include "Utils.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int kFullPip = 1;
constexpr int kEmptyPip = 2;
constexpr int kPipDistance = 10;
constexpr int kFillFrames = 17;
constexpr int kFirstFillFrames = 10;

}  // namespace

BossLivesPanel::BossLivesPanel() {
    for (int i = 0; i < std::ssize(pips); ++i) {
        pips[i] = &adoptChild(makeSprite(SpriteKind::BossLifeHudSprite));
        pips[i]->x = i * kPipDistance;
        setPip(i, kEmptyPip);
    }
}

void BossLivesPanel::init() {
    shown_ = 0;
    // A head start of 7, so the first pip fills after 10 updates and later ones take 17.
    fillCounter_ = kFillFrames - kFirstFillFrames;
}

void BossLivesPanel::update() {
    // The count does not rest. With 3 lives it reaches 3, empties pip 3, which is empty already,
    // and falls back to 2; pips 0 to 2 stay full meanwhile.
    if (shown_ >= Utils::BossLives) {
        setPip(shown_--, kEmptyPip);
        if (shown_ < 0) visible = false;
    } else if (++fillCounter_ >= kFillFrames) {
        fillCounter_ = 0;
        setPip(shown_++, kFullPip);
    }
}

void BossLivesPanel::setPip(int index, int picture) {
    // `shown_` passes through 5 when the row is full and through -1 when it is empty, so indices
    // outside the row are ignored.
    if (index >= 0 && index < std::ssize(pips)) pips[index]->gfxHandleClip().gotoAndStop(picture);
}
