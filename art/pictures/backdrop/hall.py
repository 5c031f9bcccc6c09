"""The banquet hall's ground and back wall."""

from backdrop.carpet import WALL_HEIGHT
from backdrop.floors import add_series, board, checkered, dimmed, runner
from pieces.slab import TILE
from pixelkit import Picture, grid, layers
from scenery.banquet import candle
from scenery.joining import rimmed, scattered

FLEUR = grid("..M.. .M.M. M.M.M .M.M. ..M..")
CURTAIN = grid("RrrRRrRMRrRM")
CROWN = grid("y..y..y yy.y.yy yyyyyyy yzyryyY YYYYYYY")
SITTER = grid("""
    ....y.yy.y....
    ....yyyyyY....
    ...wSSSSSSw...
    ...wS#SS#Sw...
    ...wSSccSSw...
    ....wwwwww....
    ..RRwwSSwwRR..
    .RrrRwwwwRrrR.
    RrrrRRwwRRrrRR
    RrrrRRyyRRrrRR
""")
ROPE_POST = grid("""
    ..........zy............
    .........zyyY...........
    ..........YY............
    ........RRyYRR..........
    R.....RrM.yY.MrR.......R
    rrRRRrrM..yY..MrrRRRRRrr
    MMMMMMM...yY...MMMMMMMMM
    ..........yY............
    ..........yY............
    ..........yY............
    .........zyYY...........
    .......:zyyYYY:.........
    ........::::::..........
""")


def marble(key, vein):
    veins = Picture(TILE, TILE).line(vein, (3, 14), (7, 10), (11, 9), (15, 4)).line(vein, (14, 20), (19, 16))
    return Picture(TILE, TILE, key).put(veins.rect(0, 0, TILE, 1, vein).rect(0, 0, 1, TILE, vein).faded(0.35))


def parquet():
    slats = Picture(TILE, TILE, "n").put(Picture(TILE, TILE, "t").faded(0.35))
    slats.put(grid("N . . . . .").tiled(TILE, TILE).rect(4, 3, 7, 1, "t").rect(13, 15, 7, 1, "t").faded(0.3))
    return checkered(slats, dimmed(slats.turned(), 0.6))


def wall():
    paper = scattered(Picture(TILE, TILE, "T"), FLEUR.recoloured("M", "e").faded(0.5), (3, 3), (15, 15))
    panel = Picture(TILE, 18, "N").rect(0, 0, TILE, 1, "y").rect(0, 1, TILE, 1, "Y")
    panel.rect(3, 4, 18, 9, "D").rect(4, 5, 17, 8, "n")
    panel.rect(5, 6, 15, 6, "N").rect(0, 15, TILE, 3, "D")
    return layers(TILE, WALL_HEIGHT + 3, (paper.tiled(TILE, 54), 0, 0), (panel, 0, 54),
                  (Picture(TILE, 3, "%"), 0, WALL_HEIGHT))


def window():
    glass = Picture(26, 40).ellipse(0, 0, 26, 26, "I").rect(0, 13, 26, 27, "I")
    glass.ellipse(14, 7, 7, 7, "z").ellipse(12, 6, 6, 6, "I").dots("f", (7, 12), (9, 24), (18, 22), (16, 32), (6, 33))
    glass = rimmed(glass.rect(12, 0, 1, 40, "Y").rect(0, 17, 26, 1, "Y").rect(0, 28, 26, 1, "Y"), "y")
    drape = Picture(12, 42).polygon("R", (0, 0), (11, 0), (10, 12), (4, 26), (6, 41), (0, 41))
    drape = rimmed(drape.put(CURTAIN.tiled(12, 42), inside=True), "M").rect(0, 26, 6, 2, "y")
    pelmet = grid("yyyyyyyy RrrrrrrR RRrrrrRR MRRRRRRM .YMMMMY. ...YY...").tiled(40, 6)
    return layers(48, 44, (glass, 11, 3), (drape, 4, 2), (drape.flipped(), 32, 2), (pelmet, 4, 0))


def banner():
    cloth = Picture(15, 28).polygon("R", (0, 0), (14, 0), (14, 27), (7, 22), (0, 27))
    return layers(19, 30, (rimmed(cloth, "Y").put(CROWN, 4, 8), 2, 1),
                  (Picture(19, 2, "y").rect(0, 1, 19, 1, "Y"), 0, 0))


def portrait():
    frame = rimmed(Picture(22, 24, "y"), "N").shaded("NYyz", shade=1).rect(3, 3, 16, 18, "N").rect(4, 4, 14, 16, "F")
    return frame.put(SITTER.stretched(8, 2), 4, 8)


def glow(width, height):
    halo = Picture(width, height).ellipse(0, 0, width, height, "a").faded(0.14)
    return halo.put(Picture(width, height).ellipse(width / 5, height / 5, width * 0.6, height * 0.6, "z").faded(0.16))


def sconce():
    return glow(TILE, TILE).put(candle(0), 9, 5).put(grid("zyyyY .yyY. ..Y.. .yYY. ..Y..").inked(), 8, 16)


def medallion():
    rug = Picture(72, 48)
    for inset, key in (0, "M"), (1, "Y"), (3, "R"), (8, "Y"), (9, "M"), (15, "R"):
        rug.ellipse(inset, inset, 72 - 2 * inset, 48 - 2 * inset, key)
    return rug.put(CROWN.scaled(2), 29, 18)


def draw(atlases):
    slate = checkered(marble("2", "3"), dimmed(marble("2", "3").turned(), 2))
    pale = Picture(TILE, TILE, "4").put(marble("5", "4").faded(0.3))
    across, along, bend = (carpet.put(FLEUR.faded(0.5), 10, 10) for carpet in runner(".MRYRRRRRRRR"))
    fringed = along.copy().rect(0, 18, TILE, 6, ".").rect(2, 17, 20, 1, "Y").put(grid("y.").tiled(20, 3), 2, 18)
    plain = scattered(Picture(TILE, TILE, "R"), FLEUR.faded(0.5), (10, 10))
    side = plain.copy().rect(0, 0, 4, TILE, ".").put(along.cropped(0, 0, 4, TILE))
    add_series(atlases, "red_carpet_", [plain, across, along, bend, fringed, side, side.turned(), medallion()])
    gilt = grid("...... ..z... ...N.. ......")
    add_series(atlases, "background_6element_", [slate, checkered(marble("M", "R"), dimmed(marble("M", "R"), 2))])
    add_series(atlases, "background_tile_", [board(parquet(), "DyYD", gilt),
                                              board(checkered(pale, dimmed(pale.turned(), 0.6)), "DyYD", gilt)])
    confetti = Picture(TILE, TILE)
    for key, x, y in ("y", 3, 5), ("m", 12, 2), ("k", 18, 9), ("C", 8, 13), ("y", 16, 18), ("k", 3, 20):
        confetti.rect(x, y, 1 + x % 2, 2 - x % 2, key).dots(key, (x + 1, y + 1))
    add_series(atlases, "background_1element_", [banner(), portrait(), sconce(), confetti], first=14)
    add_series(atlases, "background_outer_tile_", [wall(), window(), ROPE_POST.placed(TILE, TILE, y=8)], first=4)
    atlases.main.add("background_5element_5", glow(48, 36))
    atlases.main.add("background_outer_tile_3_3", marble("2", "3"))
