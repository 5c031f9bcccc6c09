#include "game_utils/Easings.h"

#include <gtest/gtest.h>

using namespace Easings;

TEST(Easings, RunFromStartToEndThroughTheirOwnCurves) {
    const struct {
        double (*ease)(double, double, double, double);
        double atAQuarter;
    } cases[] = {
        {linear, 0.25},
        {easeInQuart, 0.00390625},
        {easeOutCubic, 0.578125},
        {easeOutSine, 0.382683},
        {easeInOutSine, 0.146447},
        {easeInBack, -0.064137},
        {easeOutBack, 0.817410},
        {easeOutBounce, 0.472656},
        {easeInOutQuad, 0.125},
        {easeInOutBack, -0.099682},
        {easeOutExpo, 0.823223},
        {easeInCircular, 0.031754},
        {[](double t, double b, double c, double d) { return easeOutElastic(t, b, c, d); }, 0.911612},
    };
    for (const auto& [ease, atAQuarter] : cases) {
        EXPECT_NEAR(ease(0, 5, 10, 20), 5, 1e-9);
        EXPECT_NEAR(ease(5, 5, 10, 20), 5 + 10 * atAQuarter, 1e-4);
        EXPECT_NEAR(ease(20, 5, 10, 20), 15, 1e-9);
    }
}
