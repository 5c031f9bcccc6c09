/*
 * Counts a spell of invulnerability down by one each update, toggling the picture every third
 * frame, and shows it again when the spell ends.
 */
#include "entities/BrainEntity.h"

#include "sprites/GameSprite.h"

namespace {

constexpr int kBlinkFrames = 3;

}  // namespace

void BrainEntity::update() {
    Entity::update();
    if (IS_GOD_MODE) updateGodMode();
}

void BrainEntity::setGodMode(bool on) {
    IS_GOD_MODE = on;
    god_mode_counter_1 = kGodModeFrames;
    god_mode_counter_2 = 0;
    // The spell may stop in a hidden phase of the blink.
    if (!on) sprite->visible = true;
}

void BrainEntity::updateGodMode() {
    if (++god_mode_counter_2 >= kBlinkFrames) {
        god_mode_counter_2 = 0;
        sprite->visible = !sprite->visible;
    }
    if (--god_mode_counter_1 <= 0) setGodMode(false);
}
