#pragma once

#include <span>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/MapFile.h"
#include "sprites/hud/GachaBallHudSprite.h"

/// The machine itself: the pictures of one layout, over balls that settle inside it in a physics world of its own.
class GachaponMachine : public platform::Container {
public:
    static constexpr int WIDTH = 172;
    static constexpr int kLayouts = 3;

    /// Builds that layer of the gachapon map. Throws platform::MapError when it lacks the crank or balls.
    explicit GachaponMachine(int layout);
    ~GachaponMachine() override;

    /// The frame of a ball's clip that shows it turned by an angle.
    static int getFrame(double angle);

    void update();
    /// Takes the lowest ball out, and answers its colour.
    int dropBall();

    platform::Container ballsContainer;
    platform::Container gachaContainer;
    platform::Image* turn = nullptr;  ///< The crank.

private:
    struct Ball {
        platform::Body body;
        GachaBallHudSprite* sprite;
    };

    void addPicture(const platform::Marker& marker);
    void addSolidArea(const platform::Marker& marker);
    void addBall(const platform::Marker& marker);

    platform::PhysicsWorld world_;
    std::vector<platform::Body> groundBody;
    std::vector<Ball> balls_;
};
