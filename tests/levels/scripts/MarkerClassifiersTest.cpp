/*
 * Checks how level markers turn into lists of number records. Two tables pin the helpers that read
 * a number from an instance name and a facing from a rotation; the third runs whole markers
 * through the classifiers and compares complete lists, so the order and count of records matter
 * too.
 */
#include "levels/scripts/MarkerClassifiers.h"

#include <gtest/gtest.h>

#include "entities/Entity.h"
#include "levels/scripts/BlockMarkers.h"

namespace {

using Records = std::vector<GenericScript>;

TEST(MarkerClassifiers, ReadTheNumberInAnInstanceName) {
    // The piece between the first underscore and the next must be a number as a whole, so "3rd"
    // gives 0. Spaces around it are ignored and fractions cut off: 2.9 gives 2.
    const std::pair<const char*, int> cases[] = {
        {"instance12", 0}, {"crate_3", 3},   {"crate_3_b", 3}, {"crate_x", 0},   {"crate__5", 0}, {"crate_inf", 0},
        {"crate_-2", -2},  {"crate_2.9", 2}, {"crate_ 4 ", 4}, {"crate_3rd", 0}, {"crate_", 0},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(getParam(name), expected) << name;
}

TEST(MarkerClassifiers, OnlyQuarterTurnsGiveAFacing) {
    // Halves round upward: -90.5 becomes -90 and faces right, but -89.5 becomes -89, no quarter
    // turn, and falls back to down.
    const std::pair<double, int> cases[] = {
        {89.6, Entity::LEFT}, {179.5, Entity::UP}, {-90.5, Entity::RIGHT}, {-89.5, Entity::DOWN}, {45, Entity::DOWN}};
    for (const auto& [rotation, expected] : cases) EXPECT_EQ(getDirection(rotation), expected) << rotation;
}

TEST(MarkerClassifiers, FillTheRecordsOfTheirFamilies) {
    struct Case {
        decltype(&CheckNPCsScripts) classify;
        platform::Marker marker;
        Records expected;
    };
    // NPCs and enemies move from centre to corner, then round: the ghost's 5.5 - 12 = -6.5 gives
    // -6. Collision areas keep their fractions. An arcade yields two blocks 24 apart, the second
    // to the right or above.
    const Case cases[] = {
        {CheckNPCsScripts, {"OldManNPCScript1", "oldman_2", 60, 84, 24, 24, 90}, {{2, 48, 72, 2, 0, 0, 2}}},
        {CheckEnemiesScripts, {"GhostScript1", "g_7", 5.5, 30}, {{0, -6, 18, 1, 0, 0, 7}}},
        {CheckEnemiesScripts, {"SkeletonScript1", "skel_3", 12, 12}, {{10, 0, 0, 1, 0, 0, 0}}},
        {CheckEnemiesScripts, {"SkeletonScript2", "skel_3", 12, 12}, {{10, 0, 0, 1, 3, 0, 1}}},
        {CheckEnemiesScripts, {"OldManNPCScript1"}, {}},
        {CheckCollisionsScripts, {"DoorLeftScript", "", 1.5, 2.5, 24, 24}, {{1, 1.5, 2.5, 4}}},
        {CheckCollisionsScripts, {"CollisionArea", "", 0, 0, 47.95, 24}, {{0, 0, 0, 47.95, 24}}},
        {CheckDecorationsScripts, {"WaterfallDecorationScript", "", 0.5, 0, 24, 71.5}, {{3, 1, 0, 72}}},
        {CheckDecorationsScripts, {.className = "FogDecorationScript2", .flipX = true}, {{4, 0, 0, 1, 1, 0}}},
        {CheckDecorationsScripts, {.className = "OfficeDecorationScript2", .flipY = true}, {{8, 0, 0, 0, 1, 1}}},
        {CheckItemsScripts, {"MarketItemScript1", "slot_4"}, {{0, 0, 0, 4}}},
        {CheckBlocksScripts, {"FoodBlockScript27", "", 48.5, 72.4}, {{208, 49, 72}}},
        {CheckBlocksScripts,
         {"ArcadeHorBlockScript1", "arcade_2", 120, 96, 48, 24, 0, true},
         {{166, 120, 96, 1, 2}, {167, 144, 96, 1, 2}}},
        {CheckBlocksScripts, {"ArcadeVerBlockScript2", "", 120, 96}, {{175, 120, 96}, {176, 120, 72}}},
        {CheckBlocksScripts, {"TeleportBlockScript1"}, {}},
        {CheckBlocksScripts, {"FoodBlockScript28"}, {}},
        {CheckBlocksScripts, {"FoodBlockScript"}, {}},
    };
    for (const Case& test : cases) {
        Records records;
        test.classify(test.marker, records);
        EXPECT_TRUE(records == test.expected) << test.marker.className;
    }
}

}  // namespace
