/*
 * Steps a light by hand through growing, spinning and going out.
 */
#include "interfaces/panels/gachapon/LightSource.h"

#include <gtest/gtest.h>

TEST(LightSource, CanBeSwitchedOffOnlyOnceItSpins) {
    LightSource light{0, 0, 80};
    const auto shineForASecond = [&] {
        for (int frame = 0; frame < 60; ++frame) light.update();
    };
    EXPECT_FALSE(light.visible);
    light.start();
    // Ignored, as the light is not spinning yet; the same call later takes effect, but over
    // several updates rather than at once.
    light.end();
    shineForASecond();
    EXPECT_TRUE(light.stateMachine.is(LightSource::IS_SPINNING_STATE));
    EXPECT_GT(light.width(), 40);

    light.end();
    light.update();
    EXPECT_TRUE(light.visible);
    shineForASecond();
    EXPECT_FALSE(light.visible);
}
