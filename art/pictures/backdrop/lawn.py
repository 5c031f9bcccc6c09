"""The park's ground: lawn, paths, flower beds, petals and the light that falls through leaves."""

from backdrop.floors import GROUND, add_series, board, checkered, dimmed, lying, runner
from pieces.slab import TILE
from pixelkit import Picture, grid, grids
from scenery.joining import rounded, scattered
from scenery.park import TULIP

TUFT, DAISY, SPRIG, CLOVER = grids("""
    g...g  ..W..  .....  .gg.gg.
    g.g.g  .WyW.  .g.g.  .ggggg.
    .ggg.  ..W..  ..g..  ..ggg..
    .....  ..g..  .....  ...G...
""")
TOADSTOOL = grid("..ooo.. .owooO. ooooowO OOOOOOO ..wu... ..wu... .gwug..")
STEPPING_STONE = grid("..55555... .55555554. 5555555544 4555555444 .34444443. ..333333..")
FALLEN_LEAF = grid("..aa. .aaoo aaoo. .oo.. O....")
PETAL = grid("jj. jjk .k.")
LILY_PAD = grid("..hhhhh... .hhhhhgg.. hhhggg.... hhgggggggg .ggggggggG ..GGGGGG..")
LILY = grid("..j.j.. .jjWjj. kjjzjjk .kkkkk.")
RAILING = grid("""
    ...3....
    ..3W3...
    .3WWw3..
    .3Www3..
    33Www333
    53Www355
    33Www333
    .3Www3..
    .3Www3..
    33Www333
    53Www355
    33Www333
    .3Ww53..
    .gWg5g..
    :gggggg:
    ::::::::
""")


def strewn(mark, *points):
    return scattered(Picture(TILE, TILE), mark, *points)


def lawn():
    ground = scattered(Picture(GROUND, GROUND, "H"), SPRIG, (6, 8), (40, 3), (58, 30), (22, 38), (8, 60), (47, 56))
    return scattered(ground, TUFT.recoloured("g", "h"), (25, 17), (60, 12), (3, 33), (38, 44), (28, 63), (63, 64))


def flower_bed():
    bed = Picture(TILE, TILE).put(grid("..gggg.. .gGGGGg. gGGGGGGg").tiled(TILE, 3), 0, 3).rect(0, 6, TILE, 14, "G")
    bed.put(grid("55554. 444433 %%%%%%").tiled(TILE, 3), 0, 20)
    for index, petals in enumerate(("crR", "jkK", "crR", "zyY", "Ww5", "zyY")):
        bed.put(TULIP.recoloured("crR", petals), index % 3 * 8 + index // 3 * 2, 3 + index // 3 * 9)
    return bed


def dapples(key, opacity, size, spots):
    patch = Picture(size, size)
    for x, y, width in spots:
        patch.ellipse(x, y, width, width * 2 // 3, key)
    return patch.faded(opacity)


def leaf_shade():
    shade = dapples("F", 0.13, GROUND,
                    [(2, 18, 30), (16, 4, 34), (38, 14, 32), (8, 32, 32), (32, 30, 36), (22, 44, 26)])
    return shade.erase(dapples("W", 1, GROUND,
                               [(22, 20, 8), (42, 26, 6), (30, 38, 9), (14, 36, 5), (50, 40, 6), (34, 12, 5)]))


def kite():
    sail = Picture(29, 20).polygon("y", (1, 1), (11, 1), (15, 14), (1, 10)).polygon("b", (1, 1), (11, 1), (6, 5))
    sail.polygon("b", (6, 6), (15, 14), (1, 10)).line("w", (1, 1), (15, 14)).line("w", (11, 1), (1, 10))
    return scattered(sail.line("w", (15, 14), (19, 17), (23, 15), (27, 10)), grid("o.o ooo o.o").turned(), (18, 16),
                     (24, 11))


def draw(atlases):
    mown = checkered(Picture(TILE, TILE, "h"), Picture(TILE, TILE, "H"))
    faint = [TUFT.faded(0.45), SPRIG.faded(0.45)]
    flag = rounded(Picture(TILE - 1, TILE - 1, "u")).placed(TILE, TILE, 0, 0)
    paving = Picture(TILE, TILE, "U").put(flag)
    bricks = grid("3...........").tiled(12, 4)
    paths = [scattered(path, grid("UU"), (6, 9), (15, 14)) for path in runner(".tUsssssssss")]
    add_series(atlases, "background_park_tile_", [
        board(mown, "3554", bricks, faint), board(checkered(paving, dimmed(paving, 0.4)), "GggG", None, faint[1:]),
        *paths, scattered(Picture(TILE, TILE, "s"), grid("UU"), (4, 5), (16, 11), (8, 19))])
    add_series(atlases, "background_grass_tile_", [
        lawn(), scattered(lawn(), DAISY, (14, 20), (50, 14), (56, 46), (18, 50), (33, 29)),
        strewn(TUFT, (3, 5), (14, 9), (7, 16)),
        strewn(DAISY, (2, 8), (10, 3), (15, 11), (7, 15)),
        strewn(CLOVER, (3, 4), (13, 8), (5, 14)),
        strewn(TOADSTOOL, (4, 6), (12, 11)), flower_bed(),
        strewn(STEPPING_STONE, (2, 3), (11, 14)), dimmed(lawn(), 1)])
    add_series(atlases, "background_petal_", [
        strewn(PETAL, (4, 5), (16, 14)), strewn(PETAL.flipped(), (2, 12), (10, 3), (18, 8), (12, 18))])
    add_series(atlases, "background_komorebi_tile_", [
        dapples("z", 0.3, TILE, [(2, 4, 11), (13, 13, 8)]),
        dapples("z", 0.3, 48, [(4, 6, 14), (24, 2, 8), (28, 16, 16), (8, 26, 9), (22, 34, 12)]),
        dapples("z", 0.3, 48, [(14, 4, 9), (3, 18, 12), (30, 12, 7), (24, 28, 15)]),
        dapples("z", 0.3, 48, [(4, 10, 30), (26, 26, 18)])])
    atlases.main.add("background_komorebi_shadow_1", leaf_shade())
    add_series(atlases, "background_1element_", [
        strewn(LILY_PAD, (2, 5), (11, 14)).put(LILY, 3, 3),
        strewn(FALLEN_LEAF, (3, 4), (15, 8)).put(FALLEN_LEAF.flipped().recoloured("aoO", "yYn"), 8, 15),
        lying(kite(), 32, TILE)])
    atlases.main.add("background_outer_tile_1", RAILING.tiled(TILE, RAILING.height).placed(TILE, TILE, y=8))
    atlases.main.add("background_outer_tile_3_0", lawn().cropped(0, 0, TILE, TILE))
