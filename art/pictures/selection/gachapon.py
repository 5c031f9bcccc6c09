"""The pieces of the three gachapon machines: a glass globe, a sweet stall and a hollow snorvel.

GachaponMap.tmx puts them together. They are drawn over the capsules, so glass is only a tint and a few streaks.
"""

from interface.buttons import rounded
from interface.fonts import with_depth
from interface.letters import BIG
from palette import LILAC, PINK, RED, STONE
from pieces.items import COIN
from pixelkit import Picture, ball, grid, ground_shadow, layers, side_by_side

GOLD = "NYyz"
AMBER = "NOaz"
COBALT = "IIBb"
GLASS = 0.12  # Any more washes the capsules out.

STAR = grid("""
    ....z....
    ...zzy...
    ...zyy...
    zzzzyyyyY
    .zyyyyyY.
    ..yyyyY..
    ..yyYyY..
    .yyY.YyY.
    .yY...YY.
""")

BULB = grid("""
    .zz.
    zWzy
    zzyy
    .yy.
""")

EYE = grid("""
    .....WWWWWWWW.....
    ...WWWWWWWWWWWW...
    ..WWWW######WWWW..
    .WWW##########WWW.
    .WW##WWW#######WW.
    WWW#WWWWW######WWW
    WW##WWWWW#######WW
    WW##WWWWW#######WW
    WW###WWW########WW
    WW##############WW
    WW##########WW##WW
    WW###V######WW##W5
    5WW##VVV###VV##WW5
    .WW###VVVVVV###W5.
    .5WW###VPPV###W55.
    ..55WW######WW55..
    ...555WWWWW5555...
    .....55555555.....
""")

FORELOCK = grid("""
    ..........qqq...............
    ........qqqq................
    .......qqqqp........qq......
    ..q...qqqqpp......qqqp......
    ..qq..qqqqpp....qqqqpp......
    .qqqq.qqqppp...qqqqppp...qp.
    .qqqqqqqqppp..qqqqpppp..qqp.
    .qqqqqqqpppppqqqqppppp.qqpp.
    .qqqqqqppppppqqqppppppqqppp.
    qqqqqqqqqqqqqqqqqqqqqqqqqqqq
""")

FUR = grid("""
    P...P...P
    .P.P.P.P.
    ..P...P..
""")


def moulded(shape, ramp, light=2, shade=3):
    """A flat shape as a piece of shiny plastic, a pixel larger all round."""
    return shape.silhouetted(ramp[2]).shaded(ramp, light, shade).padded().outlined(ramp[0])


def slab(width, height, radius, ramp, light=1, shade=2):
    return moulded(rounded(width - 2, height - 2, radius, "W"), ramp, light, shade)


def hollow(width, height, radius, ramp):
    """A recess, whose upper and left walls are in shade."""
    line, dark, body, bright = ramp
    return moulded(rounded(width - 2, height - 2, radius, "W"), line + bright + body + dark, 2, 1)


def oval(width, height, key):
    return Picture(width, height).ellipse(0, 0, width, height, key)


def centred(picture, part, y):
    return picture.put(part, (picture.width - part.width) // 2, y)


def pane(shape):
    """Flat glass, with streaks of light across two corners."""
    width, height = shape.width, shape.height
    streaks = Picture(width, height)
    for start, breadth in (26, 9), (40, 3), (width + height - 40, 4):
        end = start - height
        streaks.polygon("W", (start, 0), (start + breadth, 0), (end + breadth, height), (end, height))
    streaks.paint(~shape.mask(), ".")
    return shape.silhouetted("f").faded(GLASS).put(streaks.faded(0.4))


def globe():
    width, height = 148, 132
    inside = oval(width - 6, height - 6, "f").padded(3)
    rim = moulded(oval(width - 2, height - 2, "W"), "ICfW", 2, 2).erase(inside)
    shine = Picture(width, height).ellipse(10, 9, 128, 114, "W").ellipse(15, 14, 134, 120, ".")
    shine.rect(0, 58, width, height, ".").rect(46, 0, width, height, ".").rect(0, 44, width, 4, ".")
    glow = Picture(width, height).ellipse(8, 8, 133, 117, "W").ellipse(2, 2, 135, 120, ".").rect(0, 0, width, 52, ".")
    return inside.faded(GLASS).put(shine.faded(0.85)).put(glow.faded(0.45)).put(rim).cropped(0, 0, width, 124)


def globe_lid():
    lid = moulded(oval(54, 26, "W").cropped(0, 0, 54, 12), RED, 2, 2).line("w", (12, 5), (15, 3), (19, 3))
    return layers(64, 22, (lid, 4, 5), (slab(64, 6, 2, GOLD, 1, 1), 0, 16), (ball(9, 6, GOLD).inked(), 27, 0))


def globe_stand():
    body = Picture(130, 56).polygon("W", (12, 0), (117, 0), (121, 12), (126, 30), (129, 55), (0, 55), (3, 30), (8, 12))
    body = moulded(body, RED, 3, 6)
    body.put(Picture(106, 4, "R"), 13, 1)
    body.line("w", (11, 20), (9, 28)).line("w", (8, 32), (8, 34))
    collar = slab(124, 14, 5, GOLD, 2, 3)
    for x in range(9, 116, 13):
        collar.put(grid("Wc rR"), x, 5)
    stand = layers(140, 76, (body, 4, 12), (collar, 8, 0), (slab(140, 10, 4, "MMRr", 1, 2), 0, 66))
    for x in 45, 66, 87:
        stand.put(STAR, x - 1, 18 - (x == 66))
    return stand


def awning():
    width, stripe = 158, 15
    canvas = Picture(width, 23)
    for index, x in enumerate(range(-3, width, stripe)):
        _, dark, body, bright = "MKkj" if index % 2 == 0 else "M5wW"
        canvas.ellipse(x, 10, stripe, 13, dark).ellipse(x, 8, stripe, 13, body).rect(x, 11, stripe, 5, body)
        back = [round(12 + edge * (width - 24) / width) for edge in (x, x + stripe)]
        canvas.polygon(bright, (back[0], 0), (back[1], 0), (x + stripe, 11), (x, 11))
    canvas.polygon(".", (0, 0), (11, 0), (0, 10)).polygon(".", (width - 1, 0), (width - 12, 0), (width - 1, 10))
    word = with_depth(side_by_side([BIG[letter].trimmed() for letter in "LUCKY"], gap=2), "I")
    sign = centred(slab(word.width + 40, 19, 6, COBALT), word, 3).put(STAR, 6, 4).put(STAR, word.width + 25, 4)
    return centred(Picture(160, 34).put(canvas.padded().outlined("M"), 0, 9), sign, 0)


def stall_window():
    opening = rounded(138, 102, 4, "W")
    frame = slab(152, 112, 3, AMBER, 1, 1).put(opening.padded().outlined("N"), 6, 0).erase(opening, 7, 1)
    for y in range(12, 100, 14):
        frame.put(BULB, 2, y).put(BULB, 146, y)
    return layers(152, 106, (pane(opening), 7, 1), (frame, 0, 0))


def stall_counter():
    front = slab(152, 48, 3, PINK, 2, 4).put(Picture(150, 3, "K"), 1, 3)
    for x in range(8, 150, 12):
        front.rect(x, 6, 1, 37, "j")
    legs = [(slab(22, 10, 3, AMBER), x, 47) for x in (12, 126)]
    return layers(160, 57, *legs, (front, 4, 4), (slab(160, 8, 3, "M5wW", 1, 2), 0, 0))


def chute():
    mouth = rounded(26, 32, 12, "#").cropped(0, 0, 26, 22).rect(2, 18, 22, 4, "2")
    flap = Picture(26, 13, "C").rect(0, 11, 26, 1, "b").rect(0, 12, 26, 1, "B").line("f", (5, 9), (12, 2), width=2)
    flap.line("f", (11, 9), (18, 2))
    arch = moulded(rounded(32, 48, 15, "W").cropped(0, 0, 32, 28), STONE, 1, 2).put(mouth.put(flap, inside=True), 4, 4)
    return layers(36, 34, (arch, 1, 0), (slab(36, 8, 3, STONE), 0, 24))


def crank():
    dial = moulded(oval(28, 28, "W"), GOLD, 1, 1).put(hollow(22, 22, 10, "OOoa"), 4, 4)
    grip = oval(10, 10, "W").placed(24, 10).put(rounded(24, 6, 3, "W"), 0, 2)
    return dial.put(moulded(grip, "N5wW", 1, 2), 2, 9).put(ball(4, 4, RED), 13, 13)


def price_tag():
    five = with_depth(BIG["5"].trimmed().silhouetted("V"), "t")
    return slab(30, 20, 4, "#uwW").put(five, 3, 4).put(COIN.inked(), 13, 2)


def coin_slot():
    return slab(14, 22, 4, STONE).put(hollow(5, 14, 1, "###2"), 4, 3)


def belly_opening():
    return rounded(130, 98, 22, "W")


def snorvel_body():
    width, height = 154, 160
    shape = rounded(width - 4, 2 * height, 52, "W").cropped(-2, 0, width, 90).placed(width, height, 0, 0)
    shape.put(rounded(width - 4, 100, 36, "W"), 2, height - 100)
    for y in 40, 52, 64:
        inset = 3 * (y == 40)
        shape.polygon("W", (inset, y + 6), (inset + 6, y - 6), (inset + 8, y + 8))
    shape.put(shape.flipped())
    fur = layers(width, height + 6, (shape.silhouetted("p").shaded(LILAC, 4, 7), 0, 6), (FORELOCK, 63, 0))
    body = fur.padded().outlined("V")
    eye = EYE.padded().outlined("V")
    body.put(eye, 37, 16).put(eye, 99, 16)
    for x in 20, 120:
        body.put(oval(16, 7, "k").dots("j", (4, 2), (5, 2), (6, 2)), x, 34)
    for x, y in (60, 156), (87, 156), (22, 21), (125, 21):
        body.put(FUR, x, y)
    rim = slab(140, 108, 26, "V5wW", 1, 2)
    body.put(rim, 8, 44).put(belly_opening().silhouetted("V").padded().outlined("V"), 12, 48)
    return body.erase(belly_opening(), 13, 49).ellipse(61, 22, 35, 35, "V")


def snorvel_ear():
    outline = (0, 0), (8, 1), (20, 6), (30, 15), (36, 27), (37, 41), (22, 41), (10, 32), (3, 20), (0, 8)
    ear = moulded(Picture(38, 42).polygon("W", *outline), LILAC, 2, 3)
    ear.polygon("k", (7, 7), (18, 11), (27, 20), (31, 34), (23, 36), (13, 28), (8, 17))
    return ear.polygon("j", (7, 7), (18, 11), (24, 17), (15, 15), (12, 22), (8, 17)).line("K", (18, 20), (27, 34))


def snorvel_paw(width, height, toes):
    paw = moulded(oval(width - 2, height - 2, "W"), LILAC)
    for toe in toes:
        paw.line("V", *toe)
    return paw


def draw(atlases):
    parts = [
        globe(), globe_lid(), globe_stand(), awning(), stall_window(), stall_counter(), chute(), crank(),
        snorvel_body(), snorvel_ear(), pane(belly_opening()).padded(3),
        snorvel_paw(42, 16, [((11, 10), (11, 13)), ((20, 11), (20, 14))]),
        snorvel_paw(18, 32, [((13, 13), (16, 13)), ((13, 19), (16, 19))]),
        price_tag(), coin_slot(), ground_shadow(164, 14),
    ]
    for number, part in enumerate(parts, 1):
        atlases.hud.add(f"gachapon_part_{number}", part)
