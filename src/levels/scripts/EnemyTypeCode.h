#pragma once

/// The kind of enemy that a map's enemy marker stands for, as the map reader writes it into the record's `type`
/// and the enemy roster reads it back. Each kind has its one number here, which maps keep for good.
enum class EnemyTypeCode {
    Ghost = 0,
    Lamp = 1,
    OneEyedGuy = 2,
    DarumaDoll = 3,
    Bamboo = 4,
    Boar = 5,
    Wall = 6,
    Mud = 7,
    KoiCarp = 8,
    Kappa = 9,
    Skeleton = 10,
    Oni = 11,
    PurpleGhost = 12,
    Rock = 13,
    RedOni = 14,
    Bird = 15,
    LongNeckLady = 16,
    Fire = 17,
};
