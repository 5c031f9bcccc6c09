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


def mat(width, depth):
    return rimmed(grid("u s").tiled(width, depth), "G")


def snow(width, depth):
    drift = scattered(Picture(TILE, TILE, "W"), grid("f...f .fff."), (4, 6), (14, 16))
    return rimmed(rounded(drift.tiled(width, depth)), "f")


def lava(width, depth):
    return rimmed(rounded(scattered(Picture(TILE, TILE, "r"), BUBBLE, (4, 6), (15, 15)).tiled(width, depth)), "D")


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
    swamp = scattered(Picture(TILE, TILE, "G"), grid("g...g .ggg."), (3, 5), (14, 15))
    add_series(atlases, "background_3element_", [swamp, swamp.copy().put(BUBBLE.recoloured("ay", "hl"), 14, 4)])
    crack = Picture(TILE, TILE).line("%", (3, 6), (8, 9), (10, 14), (16, 15), (20, 20))
    crack.line("%", (10, 13), (14, 8), (18, 7))
    add_series(atlases, "crack_bg_", [crack, crack.turned().cropped(0, 0, 16, TILE).placed(TILE, TILE)])
