#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/physics/Body.h"

namespace platform {
namespace {

/// Where a ball that rolls right from x 0 for a second ends up.
double rollBall(PhysicsWorld& world) {
    Body ball(world, {.shape = BodyShape::circle(10), .dynamic = true});
    ball.setLinearVelocity(4, 0);
    for (int frame = 0; frame < 60; ++frame) world.step();
    return ball.position().x;
}

TEST(PhysicsWorld, AWallStopsABallOnlyWhileItIsInPlay) {
    PhysicsWorld world({0, 0}, 30);
    std::optional<Body> wall(std::in_place, world,
                             BodyDefinition{.shape = BodyShape::box(20, 40), .position = {60, 0}});
    EXPECT_NEAR(rollBall(world), 40, 0.5);

    wall->park();
    EXPECT_NEAR(rollBall(world), 120, 0.01);
    EXPECT_EQ(world.bodyAt({60, 0}), nullptr);
    EXPECT_TRUE(world.outlines().empty());

    wall->moveTo({60, 0});
    EXPECT_NEAR(rollBall(world), 40, 0.5);
    EXPECT_EQ(world.bodyAt({69, 19}), &*wall);

    wall->setActive(false);
    wall->moveTo({80, 0});
    EXPECT_NEAR(rollBall(world), 120, 0.01);

    wall->setActive(true);
    wall.reset();
    EXPECT_NEAR(rollBall(world), 120, 0.01);
}

TEST(PhysicsWorld, ARestingBallPressesOnTheFloorWithItsWeight) {
    PhysicsWorld world({0, 15}, 30);
    Body made(world, {.shape = BodyShape::box(100, 10), .position = {0, 30}});
    const Body floor(std::move(made));
    const Body ball(world, {.shape = BodyShape::circle(8), .dynamic = true, .density = 0});
    EXPECT_EQ(ball.largestImpulseOn(floor), 0);
    for (int frame = 0; frame < 60; ++frame) world.step();
    EXPECT_NEAR(ball.largestImpulseOn(floor), 15.0 / 60, 0.001);
    EXPECT_EQ(world.bodyAt({0, 30}), &floor);
    EXPECT_EQ(world.bodyAt(ball.position(), true), nullptr);
}

TEST(PhysicsWorld, ABallRunsDownATiltedBox) {
    PhysicsWorld world({0, 15}, 30);
    const Body slope(world, {.shape = BodyShape::box(400, 10), .position = {0, 30}, .angle = 0.3, .friction = 1});
    const Body ball(world, {.shape = BodyShape::circle(8), .dynamic = true, .density = 0});
    for (int frame = 0; frame < 60; ++frame) world.step();
    EXPECT_GT(ball.position().x, 40);
    EXPECT_NEAR(ball.position().y, 30 + ball.position().x * std::tan(0.3) - 13 / std::cos(0.3), 1);
}

}  // namespace
}  // namespace platform
