"""The park as the story and the title show it: from the side, with the town behind."""

import numpy as np
from opening.brush import arc, centres, curve, discs, fill, modelled, put_centred, put_standing, rim, stroke
from palette import WOOD
from pixelkit import Picture, grid, grids, ground_shadow

WIDTH = 640  # Enough for a window on its side. A phone shows only the middle 170 to 250 pixels.
MIDDLE = WIDTH // 2

SPARKLE = grid("""
    ....z....
    ....z....
    ...zWz...
    ..zWWWz..
    zzWWWWWzz
    ..zWWWz..
    ...zWz...
    ....z....
    ....z....
""")

GLINT = grid("""
    ..z..
    ..W..
    zWWWz
    ..W..
    ..z..
""")

DAISY, TULIP, TUFT = grids("""
    ..WW.WW..  ..r.c.r..  .........
    .WWWWWWW.  ..rcccr..  .........
    .WWyyyWW.  ..rccrR..  .........
    ..WyaaW..  ..rrrrR..  .........
    .WWWaWW5.  ...rRR...  ....g....
    .WW5.W55.  g...G...g  g...g....
    ....G....  gg..G..gg  .g..g...g
    .gg.G.gg.  .gg.G.gg.  .gg.gg.g.
    ..ggGgg..  ..ggGgg..  ..g.gg.g.
""")

BUD = grid("""
    .w.
    wyw
    .w.
""")

BLADES = grid("""
    g...g
    .g.g.
""")

LEAF_MARK = grid("""
    W...W
    .WWW.
""")


def cloud(width):
    """A heap of puffs on a flat base."""
    unit = width / 20
    height = round(9.5 * unit)
    result = Picture(width, height)
    for x, y, radius in (13, 5.2, 3.4), (8.4, 4.4, 4.3), (17, 7.4, 2.6), (3.2, 7.2, 2.9), (12, 8.6, 3.2), (7, 9, 3):
        puff = discs(width, height, "W", (x * unit, y * unit, radius * unit))
        result.put(puff.paint(rim(puff, -round(unit * 0.6), -1) & (y < 8), "f"))
    return result.paint(rim(result, 0, -round(unit)), "f")


def clump(radius, ramp):
    """A ball of leaves with a scalloped edge, lit from the top left."""
    _, dark, body, bright = ramp
    side = 2 * radius + 8

    def scalloped(key, shift, size):
        middle, lobe = side / 2 - shift, max(size * 0.3, 2.5)
        edge = size - lobe * 0.6
        lobes = [(middle + edge * np.cos(turn), middle + edge * np.sin(turn), lobe)
                 for turn in np.linspace(0.3, 0.3 + 2 * np.pi, 11)]
        return discs(side, side, key, (middle, middle, edge), *lobes)

    result = scalloped(dark, 0, radius).put(scalloped(body, radius * 0.2, radius * 0.88), inside=True)
    result.put(scalloped(bright, radius * 0.42, radius * 0.48), inside=True)
    if radius > 9:
        for key, x, y in (bright, 0.25, -0.4), (dark, 0.1, 0.2), (bright, -0.45, 0.3):
            put_centred(result, LEAF_MARK.silhouetted(key), side / 2 + x * radius, side / 2 + y * radius)
    return result


def cherry_tree():
    trunk = Picture(88, 92)
    stroke(trunk, "n", curve((44, 92), (45, 78), (42, 62), (44, 44)), 5, 3)
    stroke(trunk, "n", curve((43, 70), (33, 60), (26, 48)), 2.5)
    stroke(trunk, "n", curve((44, 66), (55, 58), (61, 46)), 2.5)
    trunk.polygon("n", (35, 91), (44, 80), (53, 91))
    crown = Picture(88, 92)
    boughs = (44, 19, 16), (25, 28, 14), (63, 28, 14), (15, 43, 11), (73, 43, 11), (33, 43, 13), (55, 42, 14)
    for x, y, radius in boughs:
        put_centred(crown, clump(radius, "MKkj"), x, y)
    for x, y in (36, 10), (54, 20), (19, 24), (68, 26), (28, 40), (50, 37), (11, 41), (74, 41):
        crown.put(BUD, x, y)
    return modelled(trunk, WOOD).put(crown.outlined("K"))


def hedge_row(height, ramp, radius, top):
    """Clumps of changing size along the whole width, solid below."""
    result = Picture(WIDTH, height).rect(0, top + radius * 3 // 2, WIDTH, height, ramp[1])
    rises, x = (0, 7, 2, 10, 4, 8, 1), 0
    for number in range(WIDTH // radius):
        rise = rises[(number + radius) % len(rises)]
        put_centred(result, clump(radius - rise // 3, ramp), x, top + radius + rise)
        x += radius + 5 + rise // 2
    return result


def tower(width, height, roof, ramp):
    dark, body, bright, glass = ramp
    top, middle = 20, width // 2
    result = Picture(width, height).rect(0, top, width, height, body)
    if roof == "spire":
        result.polygon(body, (2, top), (middle, 6), (width - 3, top)).rect(middle, 0, 1, 8, dark)
    elif roof == "steps":
        result.rect(3, top - 5, width - 6, 5, body).rect(7, top - 10, width - 14, 5, body).rect(middle, 2, 1, 8, dark)
    elif roof == "dome":
        result.ellipse(2, top - 9, width - 4, 20, body).rect(middle, top - 13, 1, 4, dark)
    else:
        result.rect(3, top - 6, 7, 4, body).rect(4, top - 2, 1, 2, dark).rect(8, top - 2, 1, 2, dark)
    result.paint(rim(result, -3, 0), dark).paint(rim(result, 1, 1), bright).rect(0, top + 2, width, 1, dark)
    for row, y in enumerate(range(top + 6, height, 7)):
        for column, x in enumerate(range(3, width - 5, 5)):
            result.rect(x, y, 3, 4, glass if (row * 2 + column * 3 + width) % 7 else "W")
    return result


def big_wheel():
    result = Picture(64, 130)
    for x, y in arc(32, 32, 26, 26)[:-1:4]:
        result.line("C", (32, 32), (round(x), round(y)))
    stroke(stroke(result, "W", arc(32, 32, 26, 26), 1.2), "W", arc(32, 32, 15, 15), 0.55)
    stroke(result, "4", [(10, 130), (32, 32), (54, 130)], 1.3).ellipse(29, 29, 6, 6, "k")
    for (x, y), key in zip(arc(32, 32, 26, 26)[:-1:4], "kycp" * 2):
        put_centred(result, grid(".@@@@@. @@@@@@@ @W@W@W@ @@@@@@@ .@@@@@.", {"@": key}), x, y + 2)
    return result


def skyline(height):
    """Three rows of towers, pale with distance."""
    result = Picture(WIDTH, height)
    for number, x in enumerate(range(-6, WIDTH, 23)):
        result.rect(x, (46, 30, 54, 38, 60, 34, 50)[number % 7], 20, height, "f")
    result.rect(0, 66, WIDTH, height, "f")
    put_centred(result, big_wheel(), MIDDLE + 58, 82)
    cool, warm, rosy = "L45f", "UuwC", "4qwf"
    street = [(-86, 21, 22, "flat", warm), (-62, 26, 0, "steps", cool), (-38, 21, 30, "dome", rosy),
              (-14, 21, 12, "spire", warm), (5, 21, 38, "flat", cool)]
    for shift in (-380, -255, -125, 0, 180, 300):
        for x, width, drop, roof, ramp in street:
            result.put(tower(width, height, roof, ramp), MIDDLE + shift + x, drop + abs(shift) // 25)
    for number, x in enumerate(range(-9, WIDTH, 29)):
        roof, ramp = ("flat", "dome", "flat", "steps")[number % 4], (warm, rosy, cool)[number % 3]
        result.put(tower(31 - number % 2 * 5, height, roof, ramp), x, 92 + number * 3 % 5 * 6)
    return result


def meadow(height, crest, body, edge):
    """Ground under a line through the points (x from the middle, y), with a lit edge."""
    line = curve(*crest)
    result = Picture(WIDTH, height)
    x, y = centres(result)
    depth = y - np.interp(x, line[:, 0] + MIDDLE, line[:, 1])
    return result.paint(depth > 0, edge).paint(depth > 2, body)


def strew(ground, top, parts, spacing):
    """Scatters parts evenly, but not in rows, over the ground below `top`."""
    count = ground.width * (ground.height - top) // spacing**2
    for number in range(count):
        x, y = int(number * 0.7549 % 1 * ground.width), top + int(number * 0.5698 % 1 * (ground.height - top))
        if ground.key_at(x, y - 6) != ".":
            ground.put(parts[number % len(parts)], x, y)
    return ground


def blanket(width, height):
    """Red gingham, spread out and seen at a slant."""
    cloth = Picture(width, height)
    x, y = centres(cloth)
    down = y / (height - 3)
    across = (x - width / 2) / (width / 2 - 1) / (0.72 + 0.28 * down)
    stripes = ((np.floor(across * 5.5 + 0.5) + 1) % 2) + (np.floor(down**0.85 * 7) + 1) % 2
    for count, key in enumerate("wcr"):
        cloth.paint((abs(across) < 1) & (down < 1) & (stripes == count), key)
    cloth = cloth.padded().outlined("R")
    return cloth.silhouetted("%").shifted(1, 2).put(cloth)


def basket():
    def cane(path, radius):
        return modelled(stroke(Picture(40, 42), "t", path, radius), "Dntu", light=1, shade=1)

    result = cane([(6, 24), *arc(20, 17, 14, 14, 180, 360), (34, 24)], 1.6)
    loaf = modelled(stroke(Picture(40, 42), "t", [(22, 22), (30, 9)], 3.6), "Nnts")
    result.put(loaf.line("u", (27, 10), (29, 12)).line("u", (25, 14), (27, 16)))
    result.put(modelled(discs(40, 42, "g", (14, 19, 5)), "FgHl")).rect(14, 12, 1, 3, "D")
    wicker = fill(Picture(40, 42), "t", curve((3, 22), (5, 34), (9, 39), (20, 40), (30, 39), (34, 34), (36, 22)))
    weave = grid("sssttn tttttn nnnnnn ttnsss ttnttt nnnnnn").tiled(40, 42)
    wicker.put(weave, inside=True).paint(rim(wicker, -2, -2), "n")
    result.put(wicker.outlined("D")).put(cane([(3, 22), (37, 22)], 2))
    napkin = Picture(40, 42).polygon("w", (7, 20), (21, 20), (14, 31))
    return result.put(napkin.put(grid("ccww ccww wwcc wwcc").tiled(40, 42), inside=True).outlined("R"))


def set_down(picture, thing, x, y):
    """Stands a thing on its shadow."""
    thing = thing.trimmed()
    put_centred(picture, ground_shadow(thing.width, 6), x + 1, y - 1)
    return put_standing(picture, thing, x, y)
