"""The round hand in which the game's name and its maker's are written."""

from opening.brush import arc, curve, stroke, turned
from pixelkit import Picture

# Each letter is its width and its pen strokes. The baseline is y = 0, and small letters reach up to -16.
LETTERS = {
    "T": (22, [curve((0, -25), (11, -27), (22, -26)), [(11, -26), (11, 0)]]),
    "a": (15, [arc(7.5, -8, 7.5, 8), [(15, -16), (15, 0)]]),
    "b": (15, [[(0, -28), (0, 0)], arc(7.5, -8, 7.5, 8)]),
    "c": (13, [arc(8, -8, 8, 8.3, 50, 310)]),
    "e": (16, [[(1, -7.5), (15.5, -9)], arc(8, -8, 8, 8.8, -8, -305)]),
    "E": (17, [[(1, -9), (16.5, -10.5)], arc(8.5, -9.5, 8.5, 10.3, -6, -298)]),  # A roomier "e", for a fat pen.
    "i": (0, [[(0, -15), (0, 0)]]),
    "k": (14, [[(0, -26), (0, 0)], [(12, -17), (1, -7)], [(5, -10), (14, 0)]]),
    "l": (2, [curve((0, -28), (0, -12), (0, -4), (2.5, 0))]),
    "m": (24, [[(0, -16), (0, 0)], *([*arc(x, -10, 6, 6, 180, 360), (x + 6, 0)] for x in (6, 18))]),
    "n": (14, [[(0, -16), (0, 0)], [*arc(7, -9, 7, 7, 180, 360), (14, 0)]]),
    "o": (16, [arc(8, -8, 8, 8)]),
    "r": (9, [[(0, -16), (0, 0)], arc(8, -8, 8, 8, 180, 280)]),
    "u": (13, [[(0, -16), *arc(6.5, -6.5, 6.5, 6.5, 180, 0)], [(13, -16), (13, 0)]]),
    "v": (14, [[(0, -16), (7, 0), (14, -16)]]),
    "w": (26, [curve((0, -16), (2, -5), (6.5, 0), (11, -5), (13, -13), (13, -13), (15, -5), (19.5, 0), (24, -5),
                     (26, -16))]),
}


def letter(canvas, character, x, y, radius, size=1, tilt=0):
    """One white letter on a canvas (width, height), with its baseline starting at (x, y)."""
    width, strokes = LETTERS[character]
    middle = (width / 2, -8)
    shape = Picture(*canvas)
    for path in strokes:
        stroke(shape, "W", (turned(turned(path, 0) - middle, tilt) + middle) * size + (x, y), radius)
    return shape
