"""The world selector's pictures: each world as a little island that turns, with a giant helping of its food."""

import numpy as np
from palette import BLUE, BUSH, IRON, ORANGE, PINK, RED, STONE, TEAL, WOOD, YELLOW
from selection.turntable import bearing, block, circle, dome, drum, egg, posed, turning

FRAMES = 60
SIZE = 160
GROUND = (80, 102)  # The middle of the island's top, in the picture.
RADIUS = 57
ORIGIN = (0, 0, 0)

CHINA = "245W"
CREAM = "Nuww"
BUN = "NOoa"
BLOSSOM = "MKkj"
LEAF = "FGgH"
BEACH = "NtUu"
GOLD = "NYay"
FLAME = "Oayz"


def chequered(side):
    return lambda x, y, z: (np.floor(x / side) + np.floor(z / side)) % 2 == 0


def sectors(count):
    return lambda x, y, z: np.floor(bearing(x, z) * count) % 2 == 0


def wave(x, z, count):
    """Round scallops about the y axis, from 0 at their joints to 1 in their middles."""
    share = bearing(x, z) * count % 1
    return 4 * share * (1 - share)


def spots(places, radius):
    """Round dabs at some (x, z), seen from above."""
    return lambda x, y, z: np.any([(x - a) * (x - a) + (z - b) * (z - b) < radius * radius for a, b in places], axis=0)


def around(radius, count, start=0):
    return [(x, z) for x, _, z in circle(radius, count, start=start)]


def ring(radius, thickness, ramp, count):
    return [egg(point, thickness, ramp) for point in circle(radius, count)]


def burger():
    bun = dome((0, 24, 0), (21, 17, 21), BUN).painted("Nsuu", spots(around(6, 4) + around(14, 8, 20), 1.3))
    return [
        drum(ORIGIN, 20, 8, "Noaa"), drum((0, 8, 0), 20.5, 6, "DDNn"), block((0, 14, 0), (34, 2, 34), YELLOW),
        drum((0, 16, 0), 19.5, 5, RED), *(egg(point, (5.5, 2.6, 5.5), "Fghl") for point in circle(18, 11, 22)), bun,
    ]


def apple():
    return [
        *(egg(point, (8, 9, 8), RED) for point in circle(2.5, 3, 9)), drum((0, 15, 0), 1.1, 8, WOOD),
        *posed([egg((4.5, 0, 0), (4.5, 1.5, 2.6), LEAF)], (0, 20, 0), lean=25),
    ]


def cherry_tree():
    crown = [egg((0, 69, 0), (15, 12, 15), BLOSSOM)]
    crown += [egg(point, (11, 9.5, 11), BLOSSOM) for point in circle(14, 6, 58)]
    crown += [egg(point, (8, 7, 8), BLOSSOM) for point in circle(19, 6, 51, 30)]
    for puff in crown:
        puff.painted("MkjW", lambda x, y, z: spots(around(6, 3, 40), 1.5)(x, y, z) & (y > 0))
    boughs = [posed([drum(ORIGIN, 2.6, 22, WOOD, top=2)], (0, 34, 0), turn, 32)[0] for turn in (20, 140, 260)]
    return [drum(ORIGIN, 7, 6, WOOD, top=4.5), drum(ORIGIN, 4.8, 38, WOOD, top=3.5), *boughs, *crown]


def bench():
    legs = [block((x, 0, z), (2.5, height, 2.5), IRON) for x in (-10, 10) for z, height in ((4, 7), (-5, 19))]
    slats = [block((0, y, -3.5), (28, 3.5, 2), WOOD) for y in (11, 16.5)]
    return [*legs, block((0, 6, 1), (28, 2.5, 10), WOOD), *slats]


def bush():
    return [egg((0, 6, 0), 9, BUSH), egg((8, 3, 1), 6.5, BUSH), egg((-8, 3, 1), 6, BUSH)]


def park():
    lawn = drum((0, -12, 0), RADIUS, 12, "DNnt").painted("FGgh", lambda x, y, z: y > 3 - 3.5 * wave(x, z, 22))
    daisies = around(50, 7, 12) + around(43, 5, 60)
    lawn.painted("FwwW", lambda x, y, z: spots(daisies, 1.7)(x, y, z) & (y > 5.9))
    blanket = block(ORIGIN, (54, 1, 54), "MjjW").painted("MRrc", chequered(9))
    return [
        lawn, drum((0, -21, 0), RADIUS - 14, 9, "DDNn", top=RADIUS - 3),
        *posed([blanket, *posed(burger(), (0, 1, 0), scale=1.15)], (6, 0, 12), 20),
        *posed(cherry_tree(), (-20, 0, -29)), *posed(apple(), (-34, 0, 28)), *posed(bench(), (31, 0, -31), 135),
        *posed(bush(), (-46, 0, -5), 95), *posed(bush(), (46, 0, 14), 105),
    ]


def computer():
    def on_screen(left, right, low, high):
        return lambda x, y, z: (z > 6.9) & (left < x) & (x < right) & (low < y) & (y < high)

    monitor = block((0, 5, 0), (34, 27, 14), "245w").painted("IIBB", on_screen(-14, 14, -9, 10.5))
    for left, height, colour in (-11, 5, "ICCC"), (-5, 9, "Illl"), (1, 7, "Iyyy"), (7, 15, "Ikkk"):
        monitor.painted(colour, on_screen(left, left + 4, -7, height - 7))
    tube = block((0, 8, -10), (24, 19, 8), STONE).painted(IRON, lambda x, y, z: (z < -3.9) & (abs(x) < 8) & (y % 5 < 2))
    keys = block((0, 0, 13), (28, 2.5, 8), CHINA)
    keys.painted("2334", lambda x, y, z: (y > 1.2) & (abs(x) < 12) & (abs(z) < 2.5) & (x % 4 > 1.2))
    return [drum(ORIGIN, 8, 5, STONE, top=5), monitor, tube, keys]


def book(cover):
    return block(ORIGIN, (11, 5, 15), cover).painted(CHINA, lambda x, y, z: (abs(y) < 1.3) & (x > -4))


def desk():
    drawers = block((-20, 0, 0), (18, 25, 28), WOOD)
    drawers.painted("DDDN", lambda x, y, z: (abs(z) > 13.9) & (abs(abs(y) - 4) < 0.7))
    drawers.painted("Dyyz", lambda x, y, z: (abs(z) > 13.9) & (abs(x) < 3) & ((y + 1) % 8 < 2))
    legs = [block((26, 0, z), (4, 25, 4), WOOD) for z in (-12, 12)]
    books = [posed([book(ramp)], (24, 29 + 5 * i, 0), 25 * i)[0] for i, ramp in enumerate([RED, BLUE])]
    return [drawers, *legs, block((0, 25, 0), (64, 4, 35), "DNnt"), *posed(computer(), (-6, 29, -1)), *books]


def doughnut():
    dough = ring(12.5, 8, BUN, 28)
    for index, lump in enumerate(dough):
        lump.painted(PINK, lambda x, y, z, drip=index % 4 // 2: abs(y) > 3.5 - 1.5 * drip)
    colours = ["MWWW", "Myyz", "MCCf"]
    sprinkles = [egg((x, side * 7.3, z), (1.9, 1.2, 1.3), colours[index % 3])
                 for side in (1, -1) for index, (x, z) in enumerate(around(15, 6) + around(10.5, 5, 30))]
    return posed(dough + sprinkles, (0, 20, 0), tip=78)


def mug():
    cup = drum(ORIGIN, 11.5, 25, CHINA, top=13).painted(TEAL, lambda x, y, z: abs(y + 1) < 3 + 2.5 * wave(x, z, 8))
    cup.painted("DDDN", lambda x, y, z: (y > 12.4) & (x * x + z * z < 110))
    steam = [egg((2.5 * sway, 31 + 3 * i, 0), 3.4 - 0.3 * i, "45WW") for i, sway in enumerate((0, 1, 1, 0, -1, -1))]
    return [cup, *posed(ring(6.5, 2.3, CHINA, 16), (14, 13, 0), tip=90), *steam]


def pot_plant():
    leaves = [posed([egg((0, 13, 0), (2, 13, 4.2), LEAF)], (0, 12, 0), 72 * i, 27)[0] for i in range(5)]
    return [drum(ORIGIN, 5.5, 11, ORANGE, top=7), drum((0, 10, 0), 8, 3.5, ORANGE), *leaves]


def floor_lamp():
    shade = posed([dome(ORIGIN, (11, 11, 11), RED), egg((0, -1, 0), 4.5, FLAME)], (20, 79, 0), lean=25)
    arm = posed([drum(ORIGIN, 1.5, 27, IRON)], (0, 68, 0), lean=-40)
    return [drum(ORIGIN, 8, 3, RED, top=6), drum(ORIGIN, 1.6, 68, IRON), egg((0, 68, 0), 3, RED), *arm, *shade]


def office():
    floor = drum((0, -12, 0), RADIUS, 12, "#234").painted("2345", lambda x, y, z: y > 2)
    floor.painted("I2JJ", lambda x, y, z: (y > 5.9) & (x * x + z * z < 54 * 54))
    floor.painted("I2JL", lambda x, y, z: (y > 5.9) & (x * x + z * z < 54 * 54) & chequered(14)(x, y, z))
    return [
        floor, drum((0, -19, 0), RADIUS - 12, 7, "##23", top=RADIUS - 4), *posed(desk(), (3, 0, -10), scale=0.95),
        *posed(floor_lamp(), (-46, 0, 0), 10),
        *posed(doughnut(), (25, 0, 28), 25), *posed(mug(), (-22, 0, 33), 200),
        *posed(pot_plant(), (14, 0, -42), scale=1.4),
    ]


def palm():
    trunk = [drum((0.17 * i * i, 7 * i, 0), 3.6 - 0.08 * i, 7, WOOD, top=5 - 0.12 * i) for i in range(9)]
    fronds = []
    for turn in range(0, 360, 60):
        inner = posed([egg((10, 0, 0), (11, 2.2, 5.5), LEAF)], lean=24)
        outer = posed([egg((9, 0, 0), (11.5, 2.2, 6), LEAF)], (15, 8, 0), lean=-32)
        fronds += posed(inner + outer, turn=turn, lean=10 * (turn % 120 == 0))
    nuts = [egg(point, 3.8, "DDNn") for point in circle(5, 3, -3)]
    return trunk + posed(fronds + nuts, (11, 63, 0))


def parasol():
    canopy = egg((0, 28, 0), (22, 14, 22), CHINA).cut((0, -1, 0), -0.3).painted(RED, sectors(10))
    return posed([drum(ORIGIN, 1.2, 40, CHINA), canopy, egg((0, 43, 0), 2, GOLD)], lean=-12)


def sand_castle():
    keep = block(ORIGIN, (19, 12, 19), BEACH).painted("DNNn", lambda x, y, z: (abs(x) < 3) & (y < 3 - 0.3 * x * x))
    corners = circle(13, 4, start=45)
    towers = [drum(point, 5, 16, BEACH, top=4.2) for point in corners]
    roofs = [drum((x, 16, z), 5.2, 7, "Nnts", top=0) for x, _, z in corners]
    flag = block((4.5, 35, 0), (8, 5, 1.2), BLUE)
    return [keep, *towers, *roofs, drum((0, 12, 0), 6, 14, BEACH, top=5), drum((0, 26, 0), 0.9, 15, WOOD), flag]


def watermelon():
    def within(radius):
        return lambda x, y, z: x * x + z * z < radius * radius

    half = drum((0, -4.5, 0), 21, 9, BUSH).cut((0, 0, -1)).painted("Flzz", within(18.5)).painted("MRrc", within(16))
    half.painted("M###", lambda x, y, z: spots(around(10.5, 10, 18), 1.5)(x, y, z) & (z > 1))
    return posed([half], (0, 21, 0), tip=90, lean=14)


def beach():
    def shore(x, z):
        return np.sqrt(x * x + z * z) - 2.5 * wave(x, z, 11)

    sea = drum((0, -13, 0), RADIUS, 11, "IIBb").painted("IBbC", lambda x, y, z: y > 2 - 3 * wave(x, z, 14))
    sea.painted("IffW", lambda x, y, z: (y > 5.4) & (shore(x, z) < 48.5))
    beach_ball = egg((0, 7, 0), 7.5, CHINA).painted(BLUE, sectors(6)).painted(YELLOW, lambda x, y, z: abs(y) > 6.3)
    return [
        sea, drum((0, -20, 0), RADIUS - 13, 7, "#IIB", top=RADIUS - 3), drum((0, -2, 0), 47, 3, BEACH, top=43),
        *posed(palm(), (-17, 1, -17), -10), *posed(parasol(), (25, 1, -14), 30),
        *posed(sand_castle(), (-20, 1, 19), -35), *posed(watermelon(), (18, 1, 23), 30),
        *posed([beach_ball], (2, 1, -37), lean=25),
    ]


def tier(y, radius, height):
    sponge = drum((0, y, 0), radius, height, PINK)
    sponge.painted("Mjww", lambda x, y, z: y > height / 2 - 2.5 - 4 * wave(x, z, radius // 2))
    return sponge


def crown():
    points = [posed([drum(ORIGIN, 4, 11, GOLD, top=0.6), egg((0, 12, 0), 2.2, CHINA)], place, -72 * i, -14)
              for i, place in enumerate(circle(8.5, 5, 5))]
    return [
        drum(ORIGIN, 10, 6, GOLD, top=11.5), dome((0, 6, 0), (8, 7, 8), RED),
        *(solid for point in points for solid in point),
    ]


def cake():
    berries = circle(23.5, 10, 27) + circle(16.5, 7, 43.5)
    return [
        drum(ORIGIN, 15, 5, GOLD, top=7), drum((0, 5, 0), 31, 2, GOLD), tier(7, 27, 18), tier(25, 20, 17),
        tier(42, 13, 15), *(egg(point, (2.7, 3.2, 2.7), RED) for point in berries), *posed(crown(), (0, 57, 0)),
    ]


def candelabra():
    parts = [drum(ORIGIN, 6.5, 4, GOLD, top=2), drum(ORIGIN, 1.6, 26, GOLD), egg((0, 11, 0), 3, GOLD)]
    parts.append(block((0, 19, 0), (20, 2.2, 2.2), GOLD))
    for x, y in (-9, 21), (0, 26), (9, 21):
        parts += [drum((x, y, 0), 1.6, 3, GOLD, top=3.2), drum((x, y + 3, 0), 1.9, 12, CREAM)]
        parts.append(egg((x, y + 19, 0), (2.2, 4, 2.2), FLAME))
    return parts


def roast():
    legs = [posed([egg((0, 3, 0), (3.8, 6, 3.8), BUN), drum((0, 7, 0), 1.3, 7, CREAM), egg((0, 14, 0), 2.3, CREAM)],
                  (3, 6, z), lean=-48) for z in (-6, 6)]
    return [drum(ORIGIN, 10, 2, CHINA, top=13), egg((-1, 6, 0), (10, 7, 7.5), "DNOo"), *legs[0], *legs[1]]


def goblet():
    bowl = drum((0, 10, 0), 4.5, 9, GOLD, top=6.5).painted("MMRR", lambda x, y, z: (y > 4.4) & (x * x + z * z < 25))
    stem = [drum(ORIGIN, 5, 3, GOLD, top=1.5), drum(ORIGIN, 1.4, 10, GOLD)]
    return [*stem, egg((0, 10.5, 0), (4.5, 3, 4.5), GOLD), bowl]


def grapes():
    berries = circle(5, 5, 4.5) + circle(3, 3, 9) + [(0, 13, 0)]
    return [drum(ORIGIN, 7, 2, CHINA, top=10), *(egg(point, 3.3, "VVPp") for point in berries)]


def banquet():
    cloth = drum((0, -17, 0), RADIUS, 17, "MMRr", top=RADIUS - 1)
    cloth.painted("MMMR", lambda x, y, z: sectors(48)(x, y, z) & (y < 0))
    cloth.painted(GOLD, lambda x, y, z: (y > 3 - 7 * wave(x, z, 12)) | (y < -6.5))
    cloth.painted("245w", lambda x, y, z: y > 5.2 - 7 * wave(x, z, 12))
    cloth.painted("MMRr", lambda x, y, z: (y > 8.4) & (x * x + z * z < 50 * 50))
    settings = [candelabra(), roast(), goblet(), candelabra(), grapes(), goblet()]
    laid = [posed(posed(things, (0, 0, 43)), turn=60 * i + 80) for i, things in enumerate(settings)]
    return [cloth, *cake(), *(solid for things in laid for solid in things)]


def draw(atlases):
    for number, model in enumerate([park, office, beach, banquet], 1):
        atlases.food.animation(f"world{number}SpinSpriteAnim_", turning(model(), FRAMES, SIZE, GROUND))
