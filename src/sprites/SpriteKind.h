#pragma once

/// Every sprite the game can make; `makeSprite` in RecipeSprite.h builds one.
///
/// A sprite has one clip as its only child and ignores its variant, unless its comment says otherwise. Children, slots
/// and frames count from 1.
enum class SpriteKind {
    // Hero skins 0 to 10. Four facing groups, each with the slots 1 stand, 2 walk, 3 push, 4 hurt, 5 water, 6 won.
    MaleSnorvelHeroSprite,
    FemaleSnorvelHeroSprite,
    YellowSnorvelHeroSprite,
    GreenSnorvelHeroSprite,
    HatSnorvelHeroSprite,
    PirateSnorvelHeroSprite,
    GreySnorvelHeroSprite,
    RedSnorvelHeroSprite,
    PartySnorvelHeroSprite,
    BrownSnorvelHeroSprite,
    BrutusHeroSprite,

    // Villagers. Four facing groups, each with slot 1 stand.
    GraveyardNPCSprite,
    WoodCutterNPCSprite,
    FishermanNPCSprite,
    MasterNPCSprite,
    OldWomanNPCSprite,
    ShopLadyNPCSprite,  ///< Also 2 bow, 3 worried.
    OldManNPCSprite,    ///< Also 2 walk, 3 jump (frame 1 rising, 2 falling).
    ChickenNPCSprite,   ///< Also 2 walk.

    // Enemies. Four facing groups, each with the slots 1 stand, 2 walk, 3 push, 4 squished, 5 defeat or hurt.
    OniEnemySprite,      ///< Also 6 sees the hero.
    KappaEnemySprite,    ///< Also 6 shoot.
    RedOniEnemySprite,   ///< Also 6 shoot.
    HurryUpEnemySprite,  ///< Slot 1 only.
    GhostEnemySprite,
    PurpleGhostEnemySprite,
    SkeletonEnemySprite,
    OneEyedGuyEnemySprite,
    KoiCarpEnemySprite,  ///< Also 6 jump.
    BirdEnemySprite,     ///< Also 6 shoot, 7 fly.
    BoarEnemySprite,
    LongNeckLadyEnemySprite,  ///< Also 6 peek.
    MudEnemySprite,           ///< Also 6 emerge, 7 submerge.
    RockEnemySprite,          ///< Also 6 emerge, 7 submerge.
    BambooEnemySprite,        ///< Also 6 emerge.
    DarumaDollEnemySprite,
    SmallDarumaDollEnemySprite,
    LampEnemySprite,
    FireEnemySprite,  ///< Also 6 emerge.

    // Bosses and parts of enemies.
    LongNeckLadyHeadSprite,  ///< One group with one slot. The class of this name can retime it.
    CursedElementSprite,
    Boss5EnemySprite,      ///< One group: 1 stand, 2 laugh, 3 shoot, 4 defeat.
    Boss4EnemyHeadSprite,  ///< Children: 1 normal, 2 hit, 3 defeated.
    Boss3MouthSprite,      ///< Children: 1 smile, 2 hurt.
    Boss3EnemyBodySprite,  ///< One group: 1 emerge, 2 open, 3 hurt, 4 look, 5 defeat.

    // Blocks that always show the same tile.
    RockBlockSprite,
    CrateBlockSprite,
    ChairBlockSprite,
    UmbrellaBlockSprite,
    GardenBlockSprite,
    TestWallSprite,
    BoxBlockSprite,
    CemeteryBlockSprite,
    ColumnBlockSprite,
    TestTallBlockSprite,
    TestBlockSprite,
    IceBlockSprite,

    // Scenery blocks. The variant is the index of the tile.
    HouseBlockSprite,        ///< 0 to 9.
    MudBlockSprite,          ///< 0 to 9.
    MountainBlockSprite,     ///< 0 to 9.
    TrunkBlockSprite,        ///< 0 to 9.
    CemeteryRedBlockSprite,  ///< 0 to 6.
    BushBlockSprite,         ///< 0 to 16.
    CastleBlockSprite,       ///< 0 to 18.
    DeskBlockSprite,         ///< 0 to 19.
    TableBlockSprite,        ///< 0 to 18.
    CityBlockSprite,         ///< 0 to 2.
    OfficeBlockSprite,       ///< 0 or 1, as are the rest of this group.
    DeadTreeBlockSprite,
    GreyTreeBlockSprite,
    CaneBlockSprite,
    FountainBlockSprite,
    TreeBlockSprite,  ///< 0 cherry, 1 bamboo.

    // Breakable blocks. Children: 1 idle, 2 breaking.
    SkullBlockSprite,
    SkullWhiteBlockSprite,
    GrassGreenBlockSprite,  ///< The variant is the colour, 0 or 1.
    SnowballPinkBlockSprite,
    SnowballBlockSprite,
    FoodBlockSprite,  ///< The variant is the food type, 1 to 27; 0 counts as 1.
    GlassABlockSprite,
    GlassBBlockSprite,
    FlowerBlockSprite,  ///< The variant is the colour, 0 or 1.
    VasePurpleBlockSprite,
    VaseYellowBlockSprite,

    // Animated blocks.
    StarBlockSprite,  ///< Children: 1 stand, 2 disappear, 3 off.
    LockBlockSprite,  ///< Children: 1 closed, 2 opening, 3 off.
    SpikeBlockSprite,
    EngineBlockSprite,
    CandleBlockSprite,
    WhiteFlowerBlockSprite,  ///< The class of this name can retime it.
    ArcadeBlockSprite,       ///< One frame for each variant of the block, for the owner to hold; so are the next three.
    ArcadeHorBlockSprite,
    ArcadeVerBlockSprite,
    LockedBlockSprite,

    // Particles.
    ImpactParticleSprite,
    HurtImpactParticleSprite,
    ItemExplosionParticleSprite,
    HeroBulletDissolveParticleSprite,
    WaterWaveParticleSprite,
    LavaBubbleParticleSprite,
    ExplosionParticleSprite,
    MediumExplosionParticleSprite,
    GiantExplosionParticleSprite,
    SmallWhiteExplosionParticleSprite,
    DarkExplosionParticleSprite,
    WorriedParticleSprite,
    ChestParticleSprite,
    ExtraLifeParticleSprite,
    YellowSparkleParticleSprite,
    BlueSparkleParticleSprite,
    RedSparkleParticleSprite,
    FrogBulletSparkleParticleSprite,
    BrokenSkullParticleSprite,  ///< The variant is the colour of the broken block; so it is for the next three.
    GrassLeavesParticleSprite,
    BrokenSnowballParticleSprite,
    BrokenVaseParticleSprite,
    BrokenGlassParticleSprite,
    FlowerPetalsParticleSprite,
    PointParticleSprite,     ///< Children 1 to 10: the glyphs 0 to 9.
    RecordParticleSprite,    ///< Children 1 to 8: N, E, W, R, C, O, D and "!".
    ConfettiParticleSprite,  ///< Draws its own colour and speed.
    DustParticleSprite,
    SoulExplosionParticleSprite,
    Boss4BulletImpactParticleSprite,
    RedEnergyParticleSprite,  ///< Children: 1 big, 2 medium, 3 small.
    SakuraBackgroundParticleSprite,
    PollenBackgroundParticleSprite,
    LightBackgroundParticleSprite,
    EmberBackgroundParticleSprite,
    WaterBackgroundParticleSprite,
    SnowBackgroundParticleSprite,

    // Bullets.
    HeroFireBulletSprite,
    EnemyFireBulletSprite,
    EnemyWaterBulletSprite,
    FireTraceBulletSprite,
    Boss4BulletSprite,
    Boss5BulletSprite,
    CometBulletSprite,

    // Collision tiles.
    TeleportCollisionSprite,
    FallingRockCollisionSprite,
    LevelCompleteCollisionSprite,  ///< Three children, of which only the first is meant to show.
    CastleSpikeCollisionSprite,    ///< Children: 1 off, 2 turning on, 3 on.
    KeyCollisionSprite,            ///< Frames: 1 released, 2 pressed.
    InfoTileCollisionSprite,
    SpikeCollisionSprite,

    // Decorations.
    FountainDecorationSprite,
    OfficeDecorationSprite,  ///< Variant 0 or 1.
    ForkDecorationSprite,
    LampsDecorationSprite,
    WaterfallFoamDecorationSprite,
    WaterfallBodyDecorationSprite,
    WaterfallStartDecorationSprite,
    FlowerDecorationSprite,
    FogDecorationSprite,  ///< Three frames, for the owner to hold one.
    FlagDecorationSprite,
    LeavesDecorationSprite,
    ClothDecorationSprite,    ///< Variant 0 or 1.
    FireflyDecorationSprite,  ///< Two frames, for the owner to hold one.

    // Items.
    ChestItemSprite,
    MarketItemSprite,  ///< Frame n is power-up item n.
    PageItemSprite,
    CoinItemSprite,

    // HUD and menus.
    HudDigitSprite,     ///< Children: 1 plain, 2 record. Frame d + 1 is the digit d.
    TutorialHudSprite,  ///< Children: 1 swipe, 2 tap.
    HeartHudSprite,     ///< Children: 1 full, 2 half, 3 empty. Frame 2 is the blink.
    BossLifeHudSprite,  ///< Frames: 1 full, 2 empty.
    SideKeyButtonSprite,
    TopKeyButtonSprite,
    BottomKeyButtonSprite,
    FireKeyButtonSprite,
    GachaBallHudSprite,  ///< The variant is the colour. The class of this name also makes big balls and shadows.
    World1HudSprite,
    World2HudSprite,
    World3HudSprite,
    World4HudSprite,
    RaysIntroSprite,  // Keep this one last: kSpriteKindCount counts up to it.
};

inline constexpr int kSpriteKindCount = static_cast<int>(SpriteKind::RaysIntroSprite) + 1;
