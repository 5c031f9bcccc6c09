"""The snorvel in close-up, turned a little to the left."""

import numpy as np
from opening.brush import arc, curve, fill, modelled, put_centred, rim, stroke, turned
from palette import LILAC
from pixelkit import Picture, grid

CANVAS = 96, 96
MIDDLE = np.array([48, 60])  # Of the body. The feet end 32 rows lower.

BRIGHT_EYE = grid("""
    ....VVVVV....
    ..VVWWWWWVV..
    .VWW####WWWV.
    .VW######WWV.
    VW#WWW####WWV
    V#WWWW#####WV
    V#WWWW#####WV
    V##WW######WV
    V##########WV
    V#######WW#WV
    V##V####WW#WV
    VW#VVVVVV#WWV
    .VW#VPPV#WWV.
    .VWW####WWWV.
    ..VVWWWWWVV..
    ....VVVVV....
""")

STARRY_EYE = BRIGHT_EYE.recoloured("P", "V").put(grid("""
    ....y.....
    .###z###..
    .##yWy###.
    yzzWWWzzy.
    ###yWy####
    ###yzy####
    ####z#####
    .###y###..
"""), 1, 3)

SAD_EYE = grid("""
    .............
    .............
    .........VV..
    ......VVVVVV.
    ...VVVV###WV.
    .VVV#######WV
    VV#WW######WV
    V#WWWW#####WV
    V#WWWW#####WV
    V##WW###WW#WV
    V#######WW#WV
    VW#VVVVVV#WWV
    .VCfCCCCCCfV.
    .CfWffffffCC.
    ..CCCCCCCCC..
    .............
""")

CHEEK = grid("""
    ..kkkkk..
    .kjjkkkk.
    kkjkkkkkk
    .kkkkkkk.
    ..kkkkk..
""")

FUR_MARK = grid("""
    P...P.
    P.P.P.
    .P.P..
""")


def blank():
    return Picture(*CANVAS)


def limb(start, end, radius):
    return modelled(stroke(blank(), "p", MIDDLE + [start, end], radius - 0.5, radius), LILAC)


def foot(x, y, tilt):
    shape = fill(blank(), "p", turned(arc(0, 0, 8, 4.5), tilt) + MIDDLE + (x, y))
    result = modelled(shape, LILAC, shade=2)
    for toe in (-4, 0):
        left, top = (turned([toe, 3], tilt) + MIDDLE + (x, y)).round().astype(int)
        result.rect(left, top, 1, 2, "V")
    return result


def ear(x, tilt):
    """A leaf, midrib and all, that grows from the head at `x`."""
    def leaf(key, width, root, tip):
        side = curve((0, root), (width * 0.8, root - 5), (width, tip * 0.5), (width * 0.55, tip * 0.8), (0, tip))
        return fill(blank(), key, place([*side, *(side * (-1, 1))[::-1]]))

    def place(path):
        return turned(path, tilt) + MIDDLE + (x, -17)

    inner = leaf("j", 4.6, -6, -27)
    inner.paint(rim(inner, 2, 2), "k")
    stroke(inner, "K", place([(0, -6), (0, -19)]), 0.9, 0.5)
    return modelled(leaf("p", 9, 2, -34), LILAC, shade=2).put(inner)


def body():
    fur = blank().ellipse(*(MIDDLE - (29, 25)), 58, 52, "p")
    # Tufts are (angle on the body, length, sweep): the fur lies away from the crown.
    tufts = [(-103, 7, -12), (-88, 10, 6), (-72, 6, 14)]
    for angle, length in (-22, 3.5), (-3, 5), (17, 5), (37, 4), (56, 3):
        tufts += [(angle, length, 9), (180 - angle, length, -9)]
    for angle, length, sweep in tufts:
        base = arc(0, 1, 28, 25, angle - 9, angle + 9)
        tip = arc(0, 1, 28 + length, 25 + length, angle + sweep, angle + sweep)[0]
        fill(fur, "p", np.array([*base, tip]) + MIDDLE - 0.5)

    lit = blank().ellipse(*(MIDDLE - (40, 42)), 65, 63, "p")
    for x, y in arc(-7.5, -10.5, 31, 30, -20, 125)[::4]:
        fill(lit, "p", MIDDLE + [(x - 4, y - 2), (x + 3, y - 4), (x + 2, y + 4)])
    crown = blank().ellipse(*(MIDDLE - (42, 44)), 60, 48, "q").ellipse(*(MIDDLE - (26, 19)), 60, 52, ".")
    return fur.silhouetted("P").put(lit, inside=True).put(crown, inside=True).outlined("V")


def snout(dip):
    """The trumpet, whose bell hangs `dip` pixels below its root."""
    root, bell = MIDDLE + (-3, 6), MIDDLE + (-22, 7 + dip)
    tube = modelled(stroke(blank(), "p", curve(root, root + (-5, dip * 0.7 + 1), bell), 5.6, 3.2), LILAC, shade=2)
    tube.rect(root[0] - 1, 0, 20, root[1] + 2, ".").rect(root[0] + 2, 0, 20, CANVAS[1], ".")  # Open to the face.
    for step in 3, 6:
        x, y = root + (-step, step * dip // 9 - 3)
        tube.line("P", (x, y), (x + 1, y + 1), (x + 1, y + 3))
    horn = Picture(21, 21).polygon("a", (7, 1), (11, 5), (15, 7), (19, 7), (19, 13), (15, 13), (11, 15), (7, 19))
    horn = modelled(horn, "Voaz", light=2, shade=2).rect(17, 7, 1, 7, "O")
    lip = modelled(Picture(19, 21).ellipse(1, 1, 11, 19, "a"), "Voaz", light=2, shade=2)
    lip.ellipse(3, 5, 6, 11, "O").ellipse(4, 6, 5, 9, "M").ellipse(6, 8, 3, 6, "#").dots("W", (4, 3), (3, 4), (3, 5))
    return put_centred(tube, horn.put(lip), *bell)


def portrait(eyes, ears, hands, feet, dip):
    """`ears` are two tilts, `hands` two points and `feet` two (x, y, tilt), left before right."""
    result = modelled(blank().ellipse(*(MIDDLE + (23, 11)), 14, 13, "w"), "VqwW")
    for part in ear(-14, ears[0]), ear(13, ears[1]), limb((-24, 6), hands[0], 5), foot(*feet[0]), body():
        result.put(part)
    result.put(foot(*feet[1]))
    for part, x, y in ((eyes[0], -14, -6), (eyes[1], 7, -6), (CHEEK, 15, 6), (FUR_MARK, 3, 18),
                       (FUR_MARK, 19, -11)):
        put_centred(result, part, *(MIDDLE + (x, y)))
    shoulder = np.array([24, 8])
    arm = limb(shoulder, hands[1], 5)
    x, y = MIDDLE + shoulder - np.sign(hands[1] - shoulder) * 3
    arm.erase(blank().ellipse(x - 5, y - 5, 10, 10, "p"))  # The arm grows out of the fur, with no line between.
    return result.put(arm).put(snout(dip))


def merry():
    return portrait((BRIGHT_EYE,) * 2, (-24, 32), ((-36, -8), (36, 1)), ((-14, 27, 0), (12, 27, 0)), dip=4)


def hungry():
    return portrait((SAD_EYE, SAD_EYE.flipped()), (-98, 98), ((-29, 16), (17, 17)), ((-16, 26, 15), (14, 27, -10)), 10)


def inspired():
    return portrait((STARRY_EYE,) * 2, (-16, 18), ((-37, -13), (37, -8)), ((-15, 26, 20), (13, 26, -20)), dip=3)
