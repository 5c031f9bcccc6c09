"""The shadows of characters, items and blocks.

The game puts each shadow's top-left corner a fixed number of pixels below the tile's, which differs from kind to kind;
each picture makes up for its own drop, so that all of them fall on the same ground.
"""

from pieces.slab import TILE
from pixelkit import Picture, ground_shadow

WORLDS = range(4)
WALL_SHADOW_DEPTHS = {"mud": 4, "mountain": 4, "castle": 6, "sand": 6, "desk": 6, "table": 6}
STRIP_TOP = 17  # A block's shadow begins this far down its tile, hidden behind the front face.


def oval(drop, width=20, height=8, middle=21):
    """An oval whose middle lies `middle` pixels down the tile when it is drawn `drop` pixels down."""
    return ground_shadow(width, height).placed(TILE, TILE, y=middle - drop - height // 2)


def strip(drop=STRIP_TOP, open_right=False):
    """The band under a square block; an open end runs on into its other half's."""
    band = Picture(TILE, 10, "%").dots(".", (0, 9))
    if not open_right:
        band.dots(".", (TILE - 1, 9))
    return band.placed(TILE, STRIP_TOP - drop + band.height, y=STRIP_TOP - drop)


SHADOWS = {
    **{f"entity_shadow_1_{world}": oval(6) for world in WORLDS},
    **{f"item_shadow_1_{world}": oval(10, 12, 5, middle=18) for world in WORLDS},
    **{f"bullet_shadow_1_{world}": ground_shadow(10, 5).placed(10, 10) for world in WORLDS},
    **{f"block_shadow_{number}": strip(-4) for number in (1, 4, 8, 15, 17)},
    # Under walls: _1 is a left end, _2 a straight run drawn a whole tile down, _3 a piece that stands alone.
    **{f"{wall}_shadow_1": strip(open_right=True) for wall in WALL_SHADOW_DEPTHS},
    **{f"{wall}_shadow_2": Picture(TILE, depth, "%") for wall, depth in WALL_SHADOW_DEPTHS.items()},
    **{f"{wall}_shadow_3": strip() for wall in WALL_SHADOW_DEPTHS},
    **{f"block_shadow_{number}": oval(10) for number in (12, 13, 18, 19)},
    "sand_shadow_4": strip(),
    "sand_shadow_5": strip(open_right=True),
    "table_shadow_4": oval(20, 20, 6, middle=23),
    "bench_block_shadow": strip(8),
    "fountain_block_shadow": ground_shadow(2 * TILE, 32).cropped(0, 24, TILE, 8),
    "block_shadow_3": strip(3),
    "block_shadow_9": strip().cropped(0, 5, TILE, 5),
    "block_shadow_10": strip(15),
    "block_shadow_2": oval(4),
    "block_shadow_5": oval(3),
    "block_shadow_7": oval(15, 18, 6, middle=20),
    "block_shadow_11": oval(4),
    "block_shadow_14": strip().cropped(0, 3, TILE, 7),
    "entity_shadow_1_4": oval(8),
    "entity_shadow_1_5": oval(8, 16, 6, middle=19),
    "entity_shadow_2_3": ground_shadow(16, 8).placed(16, 16),
    "rock_shadow": oval(3, 22, 10, middle=18),
}


def draw(atlases):
    for name, shadow in SHADOWS.items():
        atlases.main.add(name, shadow)
