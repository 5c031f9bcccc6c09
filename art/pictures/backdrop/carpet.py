"""The office's ground and back wall."""

from backdrop.floors import add_series, board, checkered, dimmed, lying
from pieces.slab import TILE
from pixelkit import Picture, grid, layers
from scenery.joining import rimmed, scattered

WALL_HEIGHT = 3 * TILE
SHEET = grid("""
    WWWWWWW5.
    W4444WW55
    WWWWWWWWW
    W444444WW
    WWWWWWWWW
    W44444WWW
    WWWWWWWWW
    W444WWWWW
    WWWWWWWWW
""")
PAPER_PLANE = grid("""
    ...........WW
    .......WWWW5.
    ...WWWWWW55W.
    WWWWWWW55WW..
    ..WWW554WWW..
    ....544WWW...
    ....44..WW...
""")
PENCIL = grid("kk5yyyyyyyyus. KK4YYYYYYYYss#")
CLIP = grid(".55555. 5..555. .555555")
CLOCK = grid("""
    ....rrrrr....
    ..rrWW3WWrR..
    .rWWWWWWWWWR.
    .rWWWW#WWWWR.
    rWWWWW#WWWWWR
    rWWWWW#WWWWWR
    r3WWWW###WW3R
    rWWWWWWWWWW5R
    rWWWWWWWWWW5R
    .rWWWWWWWW5R.
    .RWWWWWWW55R.
    ..RRW535RRR..
    ....RRRRR....
""")


def carpet_tile(key, thread):
    return scattered(Picture(TILE, TILE, key), grid(f"{thread}.{thread} .{thread}. {thread}.{thread}"), (4, 4),
                     (16, 16))


def lino():
    tile = Picture(TILE, TILE, "4").rect(0, 0, TILE - 1, TILE - 1, "5").faded(0.45)
    return scattered(Picture(TILE, TILE, "4").put(tile), grid("..5 .5. 5.."), (3, 3))


def wall():
    paper = grid("uuuuuuuuuuuw").tiled(TILE, WALL_HEIGHT + 3).rect(0, 55, TILE, 14, "e").rect(0, 54, TILE, 2, "w")
    paper.rect(0, 56, TILE, 1, "T").put(grid(".......T").tiled(TILE, 11), 0, 57)
    return paper.rect(0, 68, TILE, 1, "w").rect(0, 69, TILE, 3, "4").rect(0, WALL_HEIGHT, TILE, 3, "%")


def window():
    view = Picture(40, 26, "C").ellipse(22, 7, 13, 5, "W").ellipse(25, 5, 6, 5, "W")
    for x, top, width in (0, 14, 7), (8, 9, 8), (17, 17, 7), (25, 14, 6), (32, 11, 8):
        view.rect(x, top, width, 26, "L").put(grid("f. ..").tiled(width - 2, 26), x + 1, top + 2)
    view.put(grid("w 5").tiled(40, 6)).rect(19, 0, 2, 26, "W").rect(36, 6, 1, 7, "w")
    return layers(48, 34, (rimmed(Picture(44, 30, "W"), "3"), 2, 0), (view, 4, 2),
                  (Picture(48, 4, "W").rect(0, 2, 48, 1, "3").rect(0, 3, 48, 1, ":"), 0, 29))


def whiteboard():
    face = rimmed(Picture(40, 26, "4"), "3").rect(2, 2, 36, 21, "W").line("3", (5, 5), (5, 19), (25, 19))
    for x, height, key in (8, 4, "b"), (13, 7, "e"), (18, 11, "a"):
        face.rect(x, 19 - height, 3, height, key)
    return face.line("r", (7, 11), (12, 7), (15, 8), (22, 4)).put(grid("4444444 ....... .......").tiled(7, 12), 28, 6)


def door():
    leaf = rimmed(Picture(TILE, 42, "w"), "3").rect(3, 3, 18, 39, "n").rect(3, 3, 1, 39, "t").rect(6, 7, 12, 13, "N")
    leaf.rect(7, 8, 10, 11, "f").line("W", (9, 15), (14, 10)).rect(6, 28, 12, 10, "N").rect(7, 29, 11, 9, "n")
    return leaf.rect(16, 23, 4, 2, "y")


def notice_board():
    cork = rimmed(Picture(32, 22, "n"), "N").rect(2, 2, 28, 18, "t").put(SHEET, 4, 5).dots("r", (8, 5))
    for x, y, key in (16, 4, "y"), (23, 6, "k"), (17, 12, "m"):
        cork.rect(x, y, 5, 5, key).dots("B", (x + 2, y))
    return cork


def rug():
    mat = Picture(48, 36)
    for inset, key in (0, "T"), (2, "e"), (5, "u"), (7, "e"), (11, "a"), (14, "e"):
        mat.ellipse(inset, inset, 48 - 2 * inset, 36 - 2 * inset, key)
    return mat


def cable():
    lead = Picture(48, TILE).line("2", (0, 9), (8, 9), (13, 15), (19, 16), (22, 12), (19, 8), (16, 11), (24, 17),
                                  (32, 13))
    return lead.put(lying(grid("WWWWWWWWWWWWWW W2W2WW2W2WWrrW WWWWWWWWWWWWWW 44444444444444"), 16, 6), 31, 10)


def draw(atlases):
    blue = checkered(carpet_tile("L", "J"), carpet_tile("J", "L"))
    teal = Picture(TILE, TILE, "L").put(carpet_tile("e", "m").faded(0.4))
    papers = layers(TILE, TILE, (lying(SHEET.recoloured("W", "5"), 11, 11), 3, 3),
                    (lying(SHEET.leaned(2), 11, 11), 9, 9))
    add_series(atlases, "carpet_", [
        dimmed(blue, 1.6), board(blue, "2452"), board(checkered(teal, dimmed(teal)), "2452"), lino().tiled(48, 48),
        rug(),
        papers, cable()])
    add_series(atlases, "background_2element_", [wall(), window()])
    beam = Picture(28, 31).polygon("u", (0, 0), (16, 0), (27, 30), (11, 30))
    sunlight = scattered(Picture(48, 36), beam, (0, 0), (20, 0))
    stationery = layers(TILE, TILE, (lying(PENCIL, 16, 4), 2, 3), (CLIP, 15, 9), (lying(PAPER_PLANE, 15, 9), 2, 13))
    add_series(atlases, "background_floor_2element_", [stationery, sunlight.faded(0.35)], first=3)
    add_series(atlases, "background_1element_", [whiteboard(), CLOCK.inked(), door(), notice_board()], first=4)
    atlases.main.add("background_outer_tile_3_1", lino())
