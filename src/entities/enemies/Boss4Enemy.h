#pragma once

#include "entities/enemies/BossEnemy.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

/// The giant skull. It drops in from above and fires aimed volleys, whose last shot leaves a block to push back at it.
class Boss4Enemy : public BossEnemy {
public:
    Boss4Enemy(Level& owner, double x, double y, int direction);

    void enterScreen() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    platform::DisplayObject& body() override { return container; }
    void fight() override;
    void animate() override;
    void lastHit() override;
    void defeatedAnimation() override;

    void assemble();
    void enter();
    void lightEyes();
    void standingAnimation();
    void stand();
    void startNextVolley();
    void charge();
    void drawInEnergy();
    void attackingAnimation();
    void crushAllBlocks();
    void followHeroWithEyes();
    void showFace(int picture);

    platform::Container container;
    platform::Container headContainer;
    platform::Image bodyImage;
    platform::Image jawImage;
    platform::Image sxEye;
    platform::Image dxEye;

    int bullets_to_shoot = 4;
    int total_bullets_shot = 0;
    int wait_time = 240;  ///< Frames of the pause after this volley.

    double head_offset_y = 0;  ///< The head lifts off the jaw while it charges.
    double topYPos = 0;        ///< Head and jaw sit on a spring.
    double topYSpringForce = 0;
    double sx_eye_offset = 0;
    double dx_eye_offset = 0;
};
