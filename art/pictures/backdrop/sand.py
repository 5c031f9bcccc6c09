"""The beach's ground: sand, planks, the shore, and what lies about."""

from backdrop.floors import GROUND, add_series, board, checkered, dimmed, lying
from pieces.slab import TILE
from pixelkit import Picture, grid, grids, layers
from scenery.beach import STARFISH
from scenery.joining import rimmed, scattered

RIPPLE = grid("..UUU..... UU...UU..U .......UU.")
SCALLOP, CONCH, SAND_DOLLAR = grids("""
    ..jjjjj..  ......ww.  ..wwww...
    .jWjkjkj.  ...wwwwc.  .wwUww5..
    jjkjkjkjk  .wwcwwcc.  wwwUwww5.
    jkjkjkjkK  wwwcwcc..  wUUwUUw5.
    .jkjkjkK.  wKKwccc..  wwUwUww5.
    ..kkkkK..  wKKwcc...  .wUwUw5..
    ..KkkKK..  .wwc.....  ..5555...
""")
FLIP_FLOP = grid(".eee. eeyee eyeye yeeey eeeeT .eeeT .eeeT .eeeT ..TT.")
FOOTPRINT = grid("t.t.t ..... .ttt. .ttt. ..tt. ..tt.").faded(0.6)
BUCKET = grid("""
    ..BBBBBB..........
    .BttssttB......yy.
    .CbbbbbbB.....y..y
    .CbbbbbbB......yY.
    .CwwwwwwB.....yY..
    ..CbbbbB...yyyY...
    ..CbbbBB..yzyyY...
    ...BBBB...yyyY....
    ..........yYY.....
""")
SEAWEED = grid("..g....g. .gG..gG.. .gG.gG..g ..gGgG.gG g..gGgGG. gGgGGG... ..GG.....")
DUCK = grid("""
    ..yyy......
    .yzyyy.....
    oy#yyy....y
    ooyyyY...yy
    ..yyyyyyyyY
    .yzyyYYyyyY
    .yyyyyYYyY.
    ..YYYYYYY..
""")
SURF = grid("""
    CCCCCCCCCCCCCCCCCCCCCCCC
    CCCCffCCCCCCCCCCCffCCCCC
    fCCCCCCCCCCfCCCCCCCCCCCf
    WffCCCCCCffWfCCCCfCCCffW
    WWWffCCffWWWWffCCCCffWWW
    .WWWWffWWWW.WWWffffWWWW.
    ..:WWWWWW:...:WWWWWWW:..
    ....::::.......:::::....
""")


def sand():
    ground = scattered(Picture(GROUND, GROUND, "s"), RIPPLE, (5, 9), (44, 20), (18, 42), (52, 60))
    return scattered(ground, grid("uu"), (30, 6), (62, 8), (8, 28), (58, 42), (36, 54), (8, 64))


def planks():
    """A boardwalk that runs across."""
    plank = grid("sttttn").tiled(6, 20).rect(0, 18, 6, 2, "n").rect(5, 0, 1, 20, "N").dots("N", (2, 2), (2, 15))
    walk = Picture(TILE, TILE).rect(0, 21, TILE, 3, ":")
    return scattered(walk, plank, (0, 1), (6, 2), (12, 1), (18, 2)).rect(8, 7, 1, 5, "n").rect(21, 10, 1, 4, "n")


def shore():
    """Sea above, wet sand below; the wave lies over their meeting."""
    strip = Picture(TILE, TILE).put(dimmed(Picture(TILE, 19, "U"), 0.7)).rect(0, 0, TILE, 7, "C")
    strip.put(grid("bbbbbbbbbbbb bbbb....bbbb b..........b").tiled(TILE, 3))
    return strip.put(grid("UUUUUUUUUUUUUUUUUUUUUUUU UUUUUUUUU......UUUUUUUUU ..UUUU............UUU..."), 0, 19)


def swim_ring():
    ring = Picture(20, 17).ellipse(0, 0, 20, 17, "5").ellipse(0, 0, 19, 15, "W")
    stripes = Picture(20, 17).rect(7, 0, 6, 17, "o").rect(0, 6, 20, 4, "o").rect(7, 15, 6, 2, "O")
    return rimmed(ring.put(stripes, inside=True).ellipse(6, 5, 8, 6, "."), "O")


def surfboard():
    deck = Picture(42, 13).ellipse(0, 0, 42, 13, "e")
    stripes = Picture(42, 13).rect(0, 6, 42, 1, "w").rect(26, 0, 3, 13, "y").rect(31, 0, 2, 13, "o")
    stripes.rect(8, 3, 10, 1, "m")
    return rimmed(deck.put(stripes, inside=True), "T")


def boat():
    hull = Picture(44, 20).polygon("w", (0, 8), (6, 3), (16, 0), (40, 1), (43, 3), (43, 13), (40, 15), (16, 16),
                                   (6, 13))
    inside = Picture(44, 20).polygon("n", (5, 8), (9, 5), (17, 3), (40, 4), (40, 12), (17, 13), (9, 11))
    fittings = Picture(44, 20).rect(0, 0, 44, 6, "N").rect(0, 9, 44, 1, "N")
    inside.put(scattered(fittings, Picture(4, 20, "t"), (16, 0), (31, 0)), inside=True)
    return hull.silhouetted("R").shifted(0, 3).put(hull).put(inside).line("s", (12, 12), (30, 5)).inked()


def draw(atlases):
    raked = checkered(Picture(TILE, TILE, "u").put(Picture(TILE, TILE, "s").faded(0.45)), Picture(TILE, TILE, "s"))
    rope = grid("NNNNNN uwtuut wtuutu NNNNNN")
    seams = grid("t . . . . . . .").tiled(TILE, TILE).dots("n", (2, 4), (21, 12), (2, 20))
    deck = Picture(TILE, TILE, "u").put(Picture(TILE, TILE, "w").faded(0.3)).put(seams.faded(0.45))
    add_series(atlases, "background_4element_", [sand(), dimmed(sand(), 0.8)])
    add_series(atlases, "background_5element_", [
        board(raked, "NnnN", rope, [RIPPLE, grid("UU. ... .UU")]),
        board(checkered(deck, dimmed(deck.turned(), 0.4)), "TewT"),
        DUCK.inked().placed(TILE, TILE).put(grid("ff...........ff ..fffffffffff.."), 4, 15), lying(SEAWEED)])
    add_series(atlases, "shell_bg_",
               [lying(shell.padded().outlined("t")) for shell in (SCALLOP, CONCH, STARFISH, SAND_DOLLAR)])
    add_series(atlases, "wood_planks_", [planks(), planks().turned(-1)])
    add_series(atlases, "background_1element_", [
        lying(swim_ring()), lying(layers(13, 11, (FLIP_FLOP, 0, 0), (FLIP_FLOP.flipped(), 7, 2))),
        layers(TILE, TILE, (FOOTPRINT, 6, 14), (FOOTPRINT.flipped(), 13, 3)), lying(surfboard(), 48),
        lying(BUCKET.inked()),
        lying(boat(), 48)], first=8)
    # The wave is a tile wider than its step, so that neighbours overlap however they sway.
    atlases.main.add("background_wave_1", SURF.recoloured(":", "U").tiled(GROUND + TILE, SURF.height))
    atlases.main.add("background_outer_tile_2", shore())
    atlases.main.add("background_outer_tile_3_2", sand().cropped(0, 0, TILE, TILE))
