"""The wall sets that none of the four worlds uses: houses, mud banks, logs, graveyard walls, crags and plain stone."""

from functools import partial

from palette import IRON, STONE, WOOD
from pixelkit import Picture, grid
from scenery.joining import RISE, add_family, piece, rimmed, rounded

# Each in the stone ramp, to be recoloured.
SHINGLES = grid("54444444 54444444 34444443 43333334 44445444 44445444 44433444 33344333")
RUBBLE = grid("""
    444444444444
    455444444444
    444444444334
    444444444444
    444445544444
    433444444444
""")
# Cold graveyard stone, with moss in the cracks; twice the rubble's size so that the moss does not repeat.
MOSSY = grid("""
    444444444444444444444444
    455444444444444444455444
    444444444334444444444444
    4444444444444G4444444444
    44444554444GgG4445444444
    433444444444444444444334
    444444444444444444444444
    44444444445544444444444G
    4G444444444444433444444g
    GgG44444444444444444444G
    444444334444444444444444
    444444444444444455444444
""")
BARK = grid("444444444444 455554443333 444444444444 333444455544")
BRICKS = grid("433333324333 333333323333 333333323333 222222222222 324333333333 323333333333 323333333333 222222222222")
JOINS = ["r", "lr", "d", "ud", "u", "rd", "ru", "r", "", "ru"]

# Family: top face, ramp, the rise of each piece, and the pieces that are two tiles deep.
FAMILIES = {
    "house": (SHINGLES, "DNOo", (8, 8, 8, 0, 0, 8, 0, 0, 0, 0), "ghj"),
    "mud": (RUBBLE, WOOD, (4, 4, 4, 0, 0, 3, 0, 0, 0, 0), "g"),
    "trunk": (BARK, WOOD, (8, 8, 16, 0, 0, 8, 0, 0, 0, 0), "g"),
    "cemetery": (MOSSY, "#2JL", (16, 8, 16, 0, 0, 16, 0), "eg"),
    "mountain": (RUBBLE, STONE, (7, 7, 7, 0, 0, 7, 0, 7, 7), "gh"),
}


def masonry(top, ramp, rise, width, depth):
    height = depth + rise
    front = max(rise, RISE)
    mass = top.tiled(width, height).rect(0, 1, width, 1, "5").put(BRICKS.tiled(width, front), 0, height - front)
    return rimmed(rounded(mass.recoloured(STONE, ramp)), ramp[0])


def family(top, ramp, rises, deep):
    return {letter: piece(partial(masonry, top, ramp, rise), joins, rise, rows=1 + (letter in deep))
            for letter, joins, rise in zip("abcdefghij", JOINS, rises)}


def draw(atlases):
    families = {name: family(*row) for name, row in FAMILIES.items()}
    for letter in "cg":  # The game draws these two logs 2 pixels to the left.
        log = families["trunk"][letter]
        families["trunk"][letter] = log.placed(log.width + 4, log.height)
    for name, pieces in families.items():
        add_family(atlases, name, pieces)
    crag = partial(masonry, RUBBLE, STONE, 0)
    atlases.main.add("mountain_block_j", Picture(48, 48).put(crag(24, 48), 24, 0).put(crag(48, 24), 0, 24))
    atlases.main.add("test_block_1", masonry(RUBBLE, STONE, RISE, 24, 24))
    atlases.main.add("test_block_3", masonry(RUBBLE, STONE, 24, 24, 24))
    atlases.main.add("test_block_4", masonry(SHINGLES, IRON, RISE, 24, 24))
