"""Blocks. Unless a comment says otherwise a picture is 24 wide and ends with its cell: what is taller than 24 rises
above the cell. No other name may begin with the name of a single picture here, or it becomes a second frame.
"""

import string


def tiles(height, *names):
    return [("main", name, 24, height) for name in names]


def series(family, last, rises):
    """The tiles from "a" to `last`; `rises` gives the letters that stand so many pixels above their cell."""
    rise_of = {letter: rise for rise, letters in rises.items() for letter in letters}
    letters = string.ascii_lowercase[:string.ascii_lowercase.index(last) + 1]
    return [("main", f"{family}_block_{letter}", 24, 24 + rise_of.get(letter, 0)) for letter in letters]


SINGLE_TILES = [
    *tiles(32, "rock_block_1", "chair_block_a", "box_block_a"),
    *tiles(32, "test_block_1", "test_block_4"),  # a plain block, a wall
    *tiles(30, "city_block_a", "city_block_b"),
    *tiles(68, "city_block_c"),
    *tiles(48, "test_block_3", "office_block_a", "office_block_b", "tree_block_1", "tree_grey_block_1"),
    *tiles(72, "tree_block_2", "tree_grey_block_2"),  # tree_block: dead trees, and the trunks of the pines
    *tiles(40, "tree_cane_block_1", "tree_cane_block_2"),
    *tiles(32, "fountain_block_a"),
    *tiles(24, "fountain_block_b"),
    # Only the trunk or pole: the crown is a picture of its own with the same anchor.
    ("main", "cherry_tree", 78, 72),  # the cell at (27, 48)
    ("main", "umbrella_base", 78, 72),  # likewise
    ("main", "bamboo_tree", 44, 68),  # the cell at (10, 44)
]

# Tiles that join up. One that rises shows the top edge of its wall; one that does not continues the tile above it.
FURNITURE = {8: "abcfjlpq", 7: "i"}
SERIES = [
    *series("house", "j", {8: "abcf"}),
    *series("mud", "j", {4: "abc", 3: "f"}),
    *series("mountain", "i", {7: "abcfhi"}),
    ("main", "mountain_block_j", 72, 48),  # the cell at (24, 24)
    *series("trunk", "j", {8: "abf", 16: "c"}),  # c and g begin 2 left of the cell, and may be 28 wide
    *series("cemetery", "g", {16: "acf", 8: "b"}),
    *series("bush", "q", FURNITURE),
    *series("castle", "s", FURNITURE | {16: "rs"}),
    *series("desk", "s", FURNITURE | {8: FURNITURE[8] + "r"}),
    *series("table", "r", FURNITURE | {8: FURNITURE[8] + "r"}),
    ("main", "desk_blockComputerAnim_", 24, 40, 2),  # loops at 12 a second; any count will do
    ("main", "table_blockCandleAnim_", 24, 40, 2),
]

ANIMATED = [
    ("main", "candleBlockAnim_", 40, 52, 2),  # the cell at (8, 28)
    ("main", "whiteFlowerBlockSpriteAnim_", 24, 32, 4),  # one sway
]

STANDINS = SINGLE_TILES + SERIES + ANIMATED
