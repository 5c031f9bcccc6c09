"""Floors of places that none of the four worlds visits: mats, floorboards, swamp, snow and lava."""

from backdrop.floors import add_series, dimmed, lying
from pieces.slab import TILE
from pixelkit import Picture, grid
from scenery.joining import piece, rimmed, rounded, scattered

CUSHION = grid("""
    yeeeeeeeeeeeey
    emmmmeeeeeeeeT
    emeeeeeeeeeeeT
    emeeeeeeeeeeeT
    eeeeeeyyeeeeeT
    eeeeeeTTeeeeeT
    eeeeeeeeeeeeTT
    eeeeeeeeeeeTTT
    yTTTTTTTTTTTTy
""")
BUBBLE = grid(".aa. ay.a a..a .aa.")
# Cooled rock that drifts on the lava, lit at its upper edge by the glow beneath.
CRUST = grid("""
    ...rrrr.....
    .rrOOOOrr...
    rOOOOOOOOOr.
    rOOOOOOOOORR
    .ROOOOOORRR.
    ..RRRRRRR...
""")
CINDER = grid("""
    .rrr.
    rOOOR
    .RRR.
""")


def mat(width, depth):
    return rimmed(grid("u s").tiled(width, depth), "G")


def snow(width, depth):
    drift = scattered(Picture(TILE, TILE, "W"), grid("f...f .fff."), (4, 6), (14, 16))
    return rimmed(rounded(drift.tiled(width, depth)), "f")


def lava(width, depth):
    melt = scattered(Picture(TILE, TILE, "o"), grid("aaa"), (16, 3), (3, 20))
    scattered(melt, grid("a"), (21, 12), (10, 10))
    scattered(melt, CRUST, (1, 2), (11, 14))
    scattered(melt, CINDER, (16, 7), (2, 12))
    scattered(melt, grid(".aa. azya .aa."), (6, 17))
    return rimmed(rounded(melt.tiled(width, depth)), "D")


def cut(mass, *joins):
    return [piece(mass, sides, rise=0) for sides in joins]


def draw(atlases):
    add_series(atlases, "background_tatami_tile_", cut(mat, "", "r", "l", "d", "u"))
    add_series(atlases, "background_snow_tile_", cut(snow, "rd", "lrd", "ld", "rud", "lrud", "lud", "ru", "lru", "lu"))
    add_series(atlases, "background_lava_element_", cut(lava, "lrud", "lrd", "rud", "rd", ""))
    atlases.main.add("background_pillow_tile_1", lying(CUSHION.stretched(3, 3).inked()))
    gaps = grid("n . . . . . . .").tiled(TILE, TILE).rect(5, 0, 1, 8, "n").rect(17, 8, 1, 8, "n")
    boards = Picture(TILE, TILE, "t").put(gaps.faded(0.6))
    add_series(atlases, "background_wood_tile_", [boards, boards.turned(), dimmed(boards, 1)])
    swamp = scattered(Picture(TILE, TILE, "G"), grid("g...g .ggg."), (3, 5), (14, 17))
    pad = Picture(12, 9).ellipse(1, 1, 10, 7, "g").ellipse(2, 1, 7, 5, "h").polygon(".", (6, 4), (11, 1), (11, 4))
    scattered(swamp, pad.outlined("F"), (11, 2))
    scattered(swamp, grid("h.h .h."), (4, 15), (19, 13))
    add_series(atlases, "background_3element_", [swamp, swamp.copy().put(BUBBLE.recoloured("ay", "hl"), 4, 10)])
    crack = Picture(TILE, TILE).line("%", (3, 6), (8, 9), (10, 14), (16, 15), (20, 20))
    crack.line("%", (10, 13), (14, 8), (18, 7))
    add_series(atlases, "crack_bg_", [crack, crack.turned().cropped(0, 0, 16, TILE).placed(TILE, TILE)])
