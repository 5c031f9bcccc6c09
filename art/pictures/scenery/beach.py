"""What stands on the beach: sand castles, parasols, the deck chair, rocks and mooring posts."""

import math

from pieces.slab import TILE
from pixelkit import Picture, grid, grids, layers
from scenery.joining import RISE, add_family, grounded, rimmed, scattered, standing, wall_set
from scenery.park import BOULDER

RAMPART = grid("""
    tttttttttttttttttttttttt
    nttnnnnnnnttttnnnnnnnttn
    nnnnnnnnnnnDDnnnnnnnnnnn
    nNNNnnnnnnDDDDnnnntttnnn
    nnnnntttnnDDDDnnnnnnnnnn
    nnnnnnnnnnDDDDnnNNNnnnnn
    nnnnnnnnnnttttnnnnnnnnnn
    NnnnnNNnnnnnnnnnnNNnnnnN
    NNNNNNNNNNNNNNNNNNNNNNNN
""")
MERLON = grid(".NNNNNN. NuuuuusN NuusssUN NUUUUUtN nttttttn .tttttt.")
TOWER = grid("""
    ....uus..uus..uus...
    ....UUt..UUt..UUt...
    uus.UUtnnUUtnnUUt.us
    UUtnnnnnnnnnnnnnnnUt
    UUtnttttttttttttnnUt
    UUuustttuuusttuusntt
    UUUUtsssUUUtssUUtttn
    UUUUUUUUUUUUUtttttnn
    .UUUUUUUUUUUtttttnn.
    ..nnnnnnnnnnnnnnnn..
    ..UUUUUUUUUtttttnn..
    ..UuuUUUUUUttnntnn..
    ..UUUUUUUUUtttttnn..
    .UUUUUUUUNNtttttnnn.
    .UUttUUUNDDNtttttnn.
    .UUUUUUNDDDDNttttnn.
    .UUUUUUNDDDDNtnntnn.
    UUuuUUUNDDDDNtttttnn
    UUUUUUUNDDDDNtttttnn
    .ttUUUtttttttttnnnn.
    ...ttttttttnnnnnn...
""")
SPIRE = grid("""
    .....us.....
    ....uusU....
    ....usUt....
    ...uusUtt...
    ..uusUUttn..
    .uussUUtttn.
    uussUUUtttnn
    .nnnnnnnnnn.
    .UUUUUttttn.
    .UUUUNDtttn.
    .UUUUDDtttn.
    .UUUUUttttn.
""")
STARFISH = grid("...c... ...co.. ccccooo .coooO. ..oooO. .ooOoO. .oO..O.")
POST = grid("""
    ..ssss..
    .suttus.
    .sutuus.
    .tssssN.
    .tnnnnN.
    .tnNnnN.
    wwuuuuUt
    UUUtUttn
    wwuuuuUt
    UUtUUttn
    .tnnnnN.
    .tnnNnN.
    .tnnNnN.
    .tnnnnN.
    .gnnngG.
    .gGggGG.
    ..GGGG..
""")
FLAGS = grids("""
    rrrr.........  rr....rrr....
    rcrrrrr......  rcrrrrrrrrr..
    wwwwwwwwww...  wwwwwwwwwwwww
    wwwwwwww55555  wwwwww5555...
    rrrrrrRRRR...  rrrrRR.......
    rrRRRR.......  RRR..........
    RR...........  .............
""")
CANOPY_WIDTH, CANOPY_HEIGHT, PANELS = 60, 32, 7


def rampart(width, depth):
    """A wall of wet sand: a sunken walk between rows of battlements."""
    height = depth + RISE
    front = height - RAMPART.height
    walk = scattered(Picture(TILE, TILE, "t"), grid("UUU"), (10, 3), (2, 13), (12, 11), (18, 15), (9, 19))
    mass = walk.tiled(width, height).rect(0, 0, width, 3, ".").rect(0, 4, width, 2, "s").rect(0, 6, width, 2, "n")
    mass.rect(1, 4, 4, front - 4, "s").rect(5, 7, 1, front - 7, "n").rect(width - 5, 4, 4, front - 4, "s")
    mass.rect(0, front - 2, width, 2, "s").put(RAMPART.tiled(width, RAMPART.height), 0, front)
    merlon = MERLON.stretched(column=3, columns=-1)
    scattered(mass, MERLON, *((x, 0) for x in range(2, width, 12)))
    scattered(mass, merlon, *((x, y) for x in (0, width - 7) for y in range(9, front - 10, 12)))
    scattered(mass, MERLON, *((x, front - 6) for x in range(2, width, 12)))
    return rimmed(mass.dots(".", (0, height - 1), (width - 1, height - 1)), "N")


def canopy(shade, body):
    """A parasol's dome, its panels fanning out from the tip to a scalloped hem."""
    dome = Picture(CANOPY_WIDTH, CANOPY_HEIGHT + 4)
    for x in range(CANOPY_WIDTH):
        across = (x + 0.5) * 2 / CANOPY_WIDTH - 1
        hem = 22 + 9 * math.sqrt(1 - across**2)
        for y in range(CANOPY_HEIGHT + 4):
            spread = math.sqrt(1 - (1 - min(y + 0.5, 24) / 24) ** 2) * min(1, 0.45 + y / 30)
            turn = (math.asin(across / spread) / math.pi + 0.5) * PANELS if abs(across) < spread else None
            if turn is not None and y < hem + 3 * math.sin(turn % 1 * math.pi):
                shady = turn > PANELS - 2 or y > hem - 3
                dome.dots(("w5" if int(turn) % 2 else body + shade)[shady], (x, y))
    return layers(78, 48, (dome.inked(), 8, 10), (grid(".zy. yyyY .YY.").inked(), 36, 7))


def parasol_pole():
    mound = grid("....uuss.... ..uusssUUt.. uussssUUtttt .UUUUUttttn. ...tttnnn...")
    return layers(78, 72, (mound.padded().outlined("n"), 32, 64), (grid("W4").tiled(2, 30).inked(), 37, 36))


def deck_chair():
    """A sun lounger, two tiles deep."""
    cloth = grid("eeewwweeewwweee")
    chair = Picture(21, 44).put(cloth.tiled(15, 38), 3, 1).put(cloth.recoloured("ew", "T5").tiled(15, 7), 3, 12)
    for x in 2, 17:
        chair.rect(x, 0, 2, 44, "w").rect(x + 1, 0, 1, 44, "4")
    for x in 0, 17:
        chair.rect(x, 17, 4, 10, "t").rect(x, 17, 4, 1, "s").rect(x, 27, 4, 2, "N")
    chair.rect(2, 0, 17, 1, "w").rect(2, 38, 17, 1, "w").rect(2, 39, 17, 1, "4")
    hat = grid("....zzzy.... ...zzyyyY... .zzrrrrrRyy. zzyyRRRRyyyY .yyyyyyyyYY. ...YYYYYY...").inked()
    return chair.put(Picture(9, 5, "W").rect(0, 4, 9, 1, "4"), 6, 3).put(hat, 3, 27).inked()


def flag(cloth):
    pole = grid("zy yY").placed(2, 26, y=0).put(grid("tN").tiled(2, 24), 0, 2)
    return layers(15, 26, (pole, 0, 0), (cloth, 2, 3)).inked().placed(32, 48, 14, 5)


def towel(width, height, stripes):
    cloth = grid(" ".join(stripes)).tiled(width, height).rect(width - 1, 0, 1, height, stripes[0])
    fringe = grid("w.").tiled(width, 2)
    return layers(width + 1, height + 4, (Picture(width, height, ":"), 1, 3), (fringe, 0, 0), (fringe, 0, height + 2),
                  (cloth, 0, 2))


def draw(atlases):
    main = atlases.main
    walls = wall_set(rampart)
    shell = grid(".jjj. jkjkj .jkj.")
    walls["e"].put(shell, 3, 17)
    walls["c"].put(STARFISH, 8, 13)
    tall_tower = TOWER.stretched(row=12, rows=7).put(grid(".N. NDN NDN UUU"), 8, 12).put(shell, 2, 18)
    keep = layers(22, 34, (TOWER.stretched(12, 2).inked(), 0, 9), (SPIRE.inked(), 4, 1))
    rock = BOULDER.recoloured("54hgG", "43meT").stretched(7, 2).put(STARFISH, 4, 7)
    posts = layers(22, 27, (POST.stretched(12, 5).inked(), 6, 0), (POST.inked(), 0, 8),
                   (POST.stretched(12, -2).inked(), 12, 10))
    add_family(atlases, "castle", walls | {
        "q": standing(TOWER.stretched(12, 1).inked(), lift=0), "r": standing(tall_tower.inked(), 16, lift=0),
        "s": grounded(keep, 16), "p": grounded(rock.inked()), "i": grounded(posts, 7),
        "h": grounded(deck_chair(), 0, rows=2)})
    main.add("umbrella_base", parasol_pole())
    main.add("umbrella_top", canopy("R", "r"))
    main.add("umbrella_top_2", canopy("B", "b"))
    main.animation("flagDecorationSpriteAnim_", map(flag, FLAGS))
    main.add("clothDecoration_1", towel(20, 34, "bbbbwwCCww"))
    main.add("clothDecoration_2", towel(18, 36, "aaayyywwyyy").turned())
