/*
 * Holds the constant numbers that set one roaming enemy apart from another, one row per kind,
 * which the enemy constructors hand to their base class. Rows are filled by position, so the
 * column order must follow the struct: swapping two flags, or energy and speed, would still
 * compile. Rows share their names with enemy classes, so code inside such a class must write the
 * `EnemyTable::` prefix to reach the row. HurryUpEnemy has no row and sets its own numbers.
 */
#pragma once

#include <string_view>

#include "sprites/SpriteKind.h"

/// The numbers of one roaming kind of enemy.
struct EnemyTraits {
    std::string_view name;
    SpriteKind sprite;
    // Each bullet takes its POWER off the enemy's energy, and at zero or below the enemy is hurt;
    // 3 therefore withstands two bullets of POWER 1.
    double energy;
    double speed;  ///< Pixels per frame while walking.
    int shadowOffset;
    // KoiCarpEnemy overrides getWallCollisonTiles(), so there the special wall tiles depend on its
    // current state, not on this flag alone.
    bool swims;      ///< Water is no wall to it.
    bool clockwise;  ///< Its first turn at a wall tries the right hand first.
    bool standsToTurn;
};

namespace EnemyTable {

// clang-format off
//                                                 name                    sprite                                  energy speed shadow swims  clockwise standsToTurn
// Walkers
inline constexpr EnemyTraits GhostEnemy           {"GhostEnemy",           SpriteKind::GhostEnemySprite,           2,     0.5,  6,     true,  true,     true};
inline constexpr EnemyTraits PurpleGhostEnemy     {"PurpleGhostEnemy",     SpriteKind::PurpleGhostEnemySprite,     2,     0.75, 6,     true,  true,     true};
// A speed of 0.4 moves 2 pixels in five frames, so positions are often fractional.
inline constexpr EnemyTraits DarumaDollEnemy      {"DarumaDollEnemy",      SpriteKind::DarumaDollEnemySprite,      3,     0.4,  6,     false, true,     false};
inline constexpr EnemyTraits SmallDarumaDollEnemy {"SmallDarumaDollEnemy", SpriteKind::SmallDarumaDollEnemySprite, 1,     0.5,  6,     false, true,     false};
inline constexpr EnemyTraits BirdEnemy            {"BirdEnemy",            SpriteKind::BirdEnemySprite,            2,     0.75, 6,     true,  true,     true};
inline constexpr EnemyTraits LongNeckLadyEnemy    {"LongNeckLadyEnemy",    SpriteKind::LongNeckLadyEnemySprite,    2,     0.5,  6,     true,  true,     true};
// Stalkers
inline constexpr EnemyTraits OneEyedGuyEnemy      {"OneEyedGuyEnemy",      SpriteKind::OneEyedGuyEnemySprite,      2,     1,    6,     false, false,    true};
// The stalkers are the only rows with `clockwise` off.
inline constexpr EnemyTraits OniEnemy             {"OniEnemy",             SpriteKind::OniEnemySprite,             2,     0.4,  6,     false, false,    true};
inline constexpr EnemyTraits RedOniEnemy          {"RedOniEnemy",          SpriteKind::RedOniEnemySprite,          2,     1,    6,     false, false,    true};
inline constexpr EnemyTraits KappaEnemy           {"KappaEnemy",           SpriteKind::KappaEnemySprite,           2,     0.75, 2,     false, false,    true};
inline constexpr EnemyTraits SkeletonEnemy        {"SkeletonEnemy",        SpriteKind::SkeletonEnemySprite,        2,     1,    6,     false, false,    true};
// Bouncers
inline constexpr EnemyTraits LampEnemy            {"LampEnemy",            SpriteKind::LampEnemySprite,            1,     1,    6,     false, true,     true};
inline constexpr EnemyTraits BambooEnemy          {"BambooEnemy",          SpriteKind::BambooEnemySprite,          2,     1,    4,     false, true,     true};
inline constexpr EnemyTraits FireEnemy            {"FireEnemy",            SpriteKind::FireEnemySprite,            2,     0.75, 4,     false, true,     true};
// Wall followers
inline constexpr EnemyTraits MudEnemy             {"MudEnemy",             SpriteKind::MudEnemySprite,             3,     0.5,  6,     true,  true,     true};
inline constexpr EnemyTraits RockEnemy            {"RockEnemy",            SpriteKind::RockEnemySprite,            3,     1,    6,     true,  true,     true};
// Leapers
inline constexpr EnemyTraits KoiCarpEnemy         {"KoiCarpEnemy",         SpriteKind::KoiCarpEnemySprite,         2,     0.75, 6,     true,  true,     false};
// The fastest row: 5 pixels in four frames.
inline constexpr EnemyTraits BoarEnemy            {"BoarEnemy",            SpriteKind::BoarEnemySprite,            2,     1.25, 6,     false, true,     true};
// clang-format on

}  // namespace EnemyTable
