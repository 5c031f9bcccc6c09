"""Floor tiles, decorations and items. A picture's corner is its cell's, unless a comment places the cell in it.
Counts are exact unless "any".
"""

FLOOR_TILES = [
    ("main", "levelCompleteCollision_1", 24, 24),  # the blanket
    ("main", "teleport_block_", 24, 24, 4),  # any: half a second on frame 1, then a flash at 24 a second
    ("main", "spikesSpotCollisionSpriteAnim_", 24, 24, 1),  # any, timed likewise: spikes that are always out
    ("main", "spikesCastleCollisionOffAnim_", 24, 28, 1),  # timed spikes, the cell at (0, 4): sunk,
    ("main", "spikesCastleCollisionTurningOnAnim_", 24, 28, 1),  # their tips showing as a warning,
    ("main", "spikesCastleCollisionOnAnim_", 24, 28, 2),  # any: springing out, to rest on the last frame
    ("main", "keyCollisionSpriteAnim_", 24, 32, 2),  # the cell at (0, 8): released, pressed
    ("main", "infoTileCollisionSpriteAnim_", 24, 24, 2),
    ("main", "fallingRockCollisionSpriteAnim_", 24, 24, 1),  # any
]

DECORATIONS = [
    ("main", "fountainDecorationSpriteAnim_", 32, 48, 4),  # any: the jet, whose marker lies at (16, 32)
    ("main", "background_2element_3", 24, 32),  # office furniture
    ("main", "background_2element_4", 24, 32),
    ("main", "fork_bg_1", 24, 48),  # sorted by its row 24
    ("main", "lampsDecorationSpriteAnim_", 33, 24, 5),  # the left half of a string of lamps 66 wide
    ("main", "waterfallStartDecorationSpriteAnim_", 24, 24, 4),  # any: the top piece,
    ("main", "waterfallBodyDecorationSpriteAnim_", 24, 24, 4),  # any: those below it,
    ("main", "waterfallFoamDecorationSpriteAnim_", 28, 16, 4),  # any: and the foam, at (-2, 16) of the lowest
    ("main", "flowerDecoration_1", 12, 12),
    ("main", "prisonFogBackgroundSpriteAnim_", 48, 22, 3),  # three wisps, centred
    ("main", "flagDecorationSpriteAnim_", 32, 48, 2),  # the cell at (4, 4)
    ("main", "leavesDecorationSpriteAnim_", 48, 32, 1),  # any: foliage that hangs over everything
    ("main", "clothDecoration_1", 24, 24),
    ("main", "clothDecoration_2", 24, 24),
    ("main", "fireflyDecorationSpriteAnim_", 8, 8, 2),  # two kinds, centred
]

ITEMS = [
    ("main", "coinItemSpriteStandAnim_", 24, 24, 3),  # the cell at (0, 4): still, then a shine that ends on frame 3
    ("main", "pageItemSpriteStandAnim_", 24, 24, 3),  # likewise
    ("main", "chestItemStandAnim_", 24, 32, 1),  # any; the cell at (0, 8)
    ("main", "marketItemSpriteAnim_", 24, 24, 55),  # frame n is power-up n; the cell at (0, 2)
]

STANDINS = FLOOR_TILES + DECORATIONS + ITEMS
