/*
 * Declares a boss whose body halves, mouth and eyes are separate pictures in one container, moved
 * by two phase counters.
 */
#pragma once

#include "entities/enemies/BossEnemy.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "sprites/RecipeSprite.h"

/// The great fish. It grins, swings its body, and brings down rocks on the lower part of the board.
class Boss3Enemy : public BossEnemy {
public:
    Boss3Enemy(Level& owner, double x, double y, int direction);

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    // `sprite` is just the mouth here, so the container stands for the whole body.
    platform::DisplayObject& body() override { return container; }
    void fight() override;
    void animate() override;
    void hurtAnimation() override;

    void assemble();
    void enteringAnimation();
    void waitingAnimation();
    void standingAnimation();
    void postAttackingAnimation();

    void emerge();
    void swing();
    void settle();
    void spawnFallingRocks();
    void playBody(int slot);
    void showPain(bool hurt);
    void smile();

    platform::Container container;
    RecipeSprite bodySXSprite{SpriteKind::Boss3EnemyBodySprite};
    RecipeSprite bodyDXSprite{SpriteKind::Boss3EnemyBodySprite};
    // Must stay declared before dxEyeImage, which is built from its texture.
    platform::Image sxEyeImage;
    platform::Image dxEyeImage;

    // Phase of the bob, in radians.
    double float_sin_counter;
    // Phase of the sideways swing, in radians; 0 is the middle.
    double attack_sin_counter = 0;
};
