"""Water and ice, in pieces that join like the walls' and suit the floor of any world."""

from backdrop.floors import add_series
from pieces.slab import TILE
from pixelkit import Picture, grid
from scenery.joining import piece, rimmed, rounded, scattered

WATER_JOINS = [across + along for along in ("", "d", "ud", "u") for across in ("", "r", "lr")]
ICE_JOINS = WATER_JOINS[:9]  # Ice has no bank to show, so a map also mirrors it top to bottom.
WAVELET = grid("C....C .CCCC.")
GLINT = grid("....W ...W. ..W.. .W... W....")


def water(width, depth):
    surface = scattered(Picture(TILE, TILE, "b"), WAVELET, (4, 10), (13, 18)).rect(15, 3, 3, 1, "C")
    pool = Picture(width, depth, "5").rect(0, depth - 1, width, 1, "4")
    basin = surface.tiled(width, depth).rect(0, 2, width, 3, "3").rect(0, 5, width, 2, "B")
    basin.rect(0, depth - 4, width, 1, "C").put(grid(".......2").tiled(width, 3), 0, 2)
    return rimmed(rounded(pool), "3").put(rounded(basin.cropped(3, 3, width - 6, depth - 6)), 3, 3)


def ice(width, depth):
    sheet = scattered(Picture(TILE, TILE, "f"), GLINT, (5, 5), (14, 13)).put(GLINT.cropped(0, 2, 3, 3), 10, 6)
    sheet.line("C", (5, 18), (8, 15)).line("C", (16, 7), (18, 5))
    inner = rimmed(rounded(sheet.tiled(width, depth).cropped(1, 1, width - 2, depth - 2)), "W")
    return inner.padded().outlined("C")


def draw(atlases):
    add_series(atlases, "background_3element_", [piece(water, joins, rise=0) for joins in WATER_JOINS], first=3)
    sparkle = grid("...W... ...W... ..WWW.. WWWWWWW ..WWW.. ...W... ...W...").padded().outlined("C").placed(TILE, TILE)
    add_series(atlases, "background_ice_element_", [*(piece(ice, joins, rise=0) for joins in ICE_JOINS), sparkle])
