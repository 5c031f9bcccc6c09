"""Decorations. A picture's corner is its cell's, unless a comment places the cell in it.
Counts are exact unless "any".
"""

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

STANDINS = DECORATIONS
