"""What stands in the park: hedges, shrubs, the bench, the lamp post and the fountain."""

from pieces.slab import TILE
from pixelkit import Picture, grid, grids, layers
from scenery.joining import RISE, add_family, grounded, rimmed, rounded, scattered, standing, wall_set
from scenery.plants import BLOSSOM, foliage

HEDGE_TOP = grid("""
    hhgggGGghhlhhhggGGghhlhh
    hgghggGhhhhhghgggGhhhhhg
    ggggggGhhghhgggggGhhghhg
    gggGgGGghggggghggGGhgggg
    ggggGGGgggghggggGGGggghg
    gGgGGgGGggggggGgGGgGGggg
    GGGGhhhGGgGggggGGhhGGgGG
    GghhlhhhgGGGgGGGhhlhhGGG
    GhhhhhghggGGGGhhhhhghhgG
    GhhghhgggggGGhhhghhggggG
    GghggggghggGGghggggghggG
    GggggghggggGGgggghgggggG
    GgggggggGgGGGGgggggggGgG
    GGgGggggggGGhGGgGgggggGG
    hGGGgGGgGGhhlhhGGgGGgGGh
    hhgGGGGGghhhhhghgGGGGhhl
    ghggGGGhhhghhgggggGGhhhh
    gggggGGghggggghgggGGhghh
    ghgggGGggghggggggGGGgggg
    gggGgGGGgggggggGgGGGgggh
    ggggGGggGgGggggggGGGGggg
    GggGGgggGGGgGGgGGgggGGgG
    GGGGggggGGGGGGGGggggGGGG
    hlhGGgGGGhhhhGGGGgGGGhhh
""")
HEDGE_FRONT = grid("""
    G..........G
    GG...GG...GG
    FGG.GFFG.GGF
    GFFGFGGFGFFG
    GGGFGGgGFGGG
    GggGGGGGGGgG
    GGGGGFGGGGGG
    GGFGGGGgGGFG
    FGGGGGGGGGGF
    FFGGFFFFGGFF
    FFFFFFFFFFFF
""")
HEDGE_CROWN = grid("............ ............ ...llhlh.... .llhhhhhhlh. lhhhghhghhhh hg.g....g.gh")
HEDGE_NOTCH = grid("##........## #..........# ............")
STUMP = grid("""
    .....ssssssss.......
    ...ssuuuuuuusss.....
    ..suuttttttuuss.....
    ..sutuuuuuutuss..hh.
    ..sutuuttuutuss.hgg.
    ..suutuuuutuuss.gg..
    ..tssuttttusssN.g...
    ..tnsssssssssNNnN...
    ..tnnnsssssnnNNN....
    ..tnNnnnnnnnnNN.....
    ..tnNnnnNnnNnNN.....
    ..tnnnnnNnnNnNN.....
    ..tnnNnnNnnnnNN.rrr.
    .ttnnNnnnnNnnNNrWrrR
    .tnnnnnnnnNnnNNRRRRR
    ttnnNNtnnnNNnnNN.w..
    tnnN..tnnN..NnNNNw..
    .......nN...........
""")
BIN = grid("""
    ....33333333....
    ..334444444433..
    .3442########43.
    .342##ww#####23.
    .34##wwW5#yy#23.
    .3444w55444y423.
    .23344444444322.
    .TT2333333322TF.
    .eTTT222222TTTF.
    .eTeTTTTTTTFTTF.
    .eTeTTTwwTTFTTF.
    .eTeTTwTTwTFTTF.
    .eTeTTTTTTTFTTF.
    .eTeTwTTTTwFTTF.
    .eTeTwwTTwwFTTF.
    .eTeTTTTTTTFTTF.
    ..TeTTTTTTTFTF..
    ..3TTTTTTTTTF2..
    ..334333333222..
    ....33333222....
""")
LANTERN = grid("""
    ......3
    .....33
    ....343
    ..33433
    3344333
    2222222
    .2zzz2z
    .2zWz2W
    .2zWz2W
    .2yzz2z
    ..2yy2z
    ..2ya2y
    ..22222
    ....233
    .....23
""").mirrored(1)
POST_FOOT = grid("""
    ....432....
    ...44322...
    ....322....
    ...43322...
    ...43222...
    ...43222...
    ..4332222..
    .443333222.
    43333222222
    .332222222.
""")
BENCH = grid("""
    .32.....................
    .ttttttttttttttttttttttt
    .n3nnnnnnnnnnnnnnnnnnnnn
    .nnnnnnnnnnnnnnnnnnnnnnn
    .DDDDDDDDDDDDDDDDDDDDDDD
    .ttttttttttttttttttttttt
    .n3nnnnnnnnnnnnNNNnnnnnn
    .nnnnnnnnnnnnnnnnnnnnnnn
    .DDDDDDDDDDDDDDDDDDDDDDD
    433ttttttttttttttttttttt
    432nnnnnNNnnnnnnnnnnnnnn
    432DDDDDDDDDDDDDDDDDDDDD
    432sssssssssssssssssssss
    432ttttttttttttttttttttt
    432nnnnnnnnnnnnnnnnnnnnn
    322sssssssssssssssssssss
    .2tttttttttttnnntttttttt
    .2tttttttttttttttttttttt
    .nnnnnnnnnnnnnnnnnnnnnnn
    .NNNNNNNNNNNNNNNNNNNNNNN
    ..32...................3
    ..32...................3
    ..32...................3
    .3322.................33
""")
BOULDER = grid("""
    ......555554..........
    ....555555554.........
    ...55555555443........
    ...555555544433.......
    ..4555555444433554....
    ..44555444443335544...
    ..444434444333354443..
    .4444434443333244433..
    .4444433333333244332..
    .44443333333322333322.
    444443333233322333222.
    444433333323222332222.
    344333333323222244422.
    3333333332332224554432
    h3g3333332322224444332
    ghggG33333222223333222
    .gGgGG222222222.22222.
    ...GG222222222........
""")
TULIP = grid("r.r.r rcrrR rcrrR .rRR. h.g.h ghgGg .ggG.")
SPOUT = grid("""
    .............455
    ..............45
    ..............44
    .........5555555
    .......55bbbbb44
    .......5bCCbbCCb
    .......45555bbbb
    ........44445555
    .........3344444
    ...........33333
    .............344
    .............454
    .............454
    .............454
    ............4454
    ..........ff3444
    ...........fffff
""").mirrored()
JET_PATH = [(15, 12), (15, 8), (15, 5), (14, 2), (12, 1), (9, 2), (7, 4), (5, 7), (4, 11), (3, 15), (2, 20), (2, 25)]


def hedge(width, depth):
    height = depth + RISE
    mass = HEDGE_TOP.tiled(width, height).put(HEDGE_CROWN.shifted(0, -1).tiled(width, 5))
    mass.put(HEDGE_FRONT.tiled(width, HEDGE_FRONT.height), 0, height - HEDGE_FRONT.height)
    mass.erase(HEDGE_NOTCH.tiled(width, 2))
    side = HEDGE_NOTCH.cropped(0, 0, 12, 1).turned().tiled(1, height)
    return rimmed(mass.erase(side).erase(side, width - 1, 0), "F")


def shrub():
    return foliage(22, 25, [(3, 0, 16, 14), (0, 7, 14, 14), (9, 7, 13, 14), (2, 12, 18, 13)])


def flower_tub():
    """A raised bed of tulips, two tiles deep."""
    tub = Picture(22, 42, "4").rect(0, 0, 22, 35, "5").rect(2, 2, 18, 31, "N").rect(2, 2, 18, 2, "D")
    tub.rect(0, 38, 22, 1, "3").rect(0, 41, 22, 1, "3").rect(7, 35, 1, 3, "3").rect(14, 39, 1, 2, "3")
    bed = rounded(tub).inked().placed(TILE, 47, y=3)
    for row, petals in enumerate(("crR", "zyY", "jkK", "Ww5")):
        scattered(bed, TULIP.recoloured("crR", petals).inked(), *((x, 9 * row + x % 2 * 2) for x in (2, 14, 9)))
    return bed


def lamp_post():
    return layers(13, 56, (grid("432").tiled(3, 34), 5, 14), (LANTERN, 0, 0), (grid("4443322"), 3, 19),
                  (POST_FOOT, 1, 46))


def basin():
    """The left half of the fountain's round pool, which covers two tiles by two."""
    pool = Picture(48, 56).ellipse(0, 14, 48, 42, "3").ellipse(0, 12, 48, 41, "4")
    for x in 4, 12, 23:
        pool.put(Picture(1, 56, "3"), x, 0, inside=True)
    pool.ellipse(0, 5, 48, 42, "5").ellipse(5, 9, 38, 33, "3").ellipse(5, 13, 38, 29, "B").ellipse(6, 15, 36, 27, "b")
    scattered(pool, grid("C...C .CCC."), (9, 27), (15, 35)).dots("y", (12, 22), (13, 22))
    pool.line("4", (2, 18), (5, 20)).line("4", (3, 35), (6, 33))
    pool.line("4", (14, 44), (15, 41)).line("4", (14, 7), (15, 9))
    return rimmed(pool, "2")


def jet(frame):
    water = Picture(16, 48).line("C", *JET_PATH[:9])
    for index, (x, y) in enumerate(JET_PATH):
        if (index - frame) % 4 < 2:
            water.rect(x, y, 1 + (index > 2), 2, "W" if (index - frame) % 4 else "f")
    water.rect(8, 20 + frame * 2, 1, 3, "f").put(grids("f.f.. .W.W. ..W.. f...f")[frame], 1, 28 - frame % 2)
    water.rect(9 - frame, 34 + frame // 2, 3, 1, "f")
    return SPOUT.inked().placed(32, 48, y=13).put(water.mirrored())


def draw(atlases):
    main = atlases.main
    hedges = wall_set(hedge)
    for letter, points in {"a": [(14, 12)], "c": [(7, 15)], "e": [(13, 5)], "f": [(9, 9), (16, 21)]}.items():
        scattered(hedges[letter], BLOSSOM, *points)
    roses = scattered(shrub(), grid(".kj. kjjK KkKK .KK."), (8, 2), (2, 9), (15, 7), (9, 11), (15, 15), (4, 17))
    add_family(atlases, "bush", hedges | {
        "q": standing(shrub().inked(), lift=0), "p": grounded(roses.inked()), "i": grounded(STUMP.inked(), 7),
        "h": grounded(flower_tub(), 0, rows=2)})
    main.add("city_block_a", standing(BIN.inked(), 6, lift=2))
    main.add("city_block_b", BENCH.inked().cropped(0, -4, TILE, 30))
    main.add("city_block_c", standing(lamp_post().inked(), 44, lift=3))
    main.add("rock_block_1", grounded(BOULDER.stretched(row=7, rows=1).inked()))
    main.add("fountain_block_a", basin().cropped(0, 0, TILE, 32))
    main.add("fountain_block_b", basin().cropped(0, 32, TILE, TILE))
    main.animation("fountainDecorationSpriteAnim_", map(jet, range(4)))
    main.add("flowerDecoration_1", TULIP.recoloured("crR", "zyY").padded().outlined("G").placed(12, 12))
