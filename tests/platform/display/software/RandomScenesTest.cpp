#include <gtest/gtest.h>

#include <random>

#include "support/RandomScene.h"

namespace {

TEST(RandomScenes, AKeptPictureARedrawnOneAndTheRenderersOwnAgreeFrameAfterFrame) {
    // The fuzzer of the drawing tries far more; these run in every test run.
    for (unsigned seed = 0; seed < 160; ++seed) {
        std::mt19937 random(seed);
        std::string bytes(400, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        EXPECT_EQ(firstDifference(bytes, 8), std::nullopt) << "seed " << seed;
    }
}

}  // namespace
