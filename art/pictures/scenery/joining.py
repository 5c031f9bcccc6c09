"""Cuts walls into tiles that join, and stands single things on their tile.

A material is a function `mass(width, depth)` that draws a whole rectangular wall, its patterns repeating every tile.
A piece is cut from such a wall, and is named by the sides on which it joins a neighbour: "l", "r", "u" and "d". Pieces
that join only to the left are not drawn: a map mirrors their twins.
"""

from pieces.slab import TILE
from pixelkit import Picture, ground_shadow

RISE = 8  # How far a wall's top face lies above its tile.
WALL_JOINS = {"a": "r", "b": "lr", "c": "d", "d": "ud", "e": "u", "f": "rd", "g": "rud", "j": "lrd", "k": "ru",
              "m": "lru", "n": "lrud", "q": ""}
EDGE = 7  # No material's side edge is wider.


def piece(mass, joins, rise=RISE, rows=1):
    left, right, up, down = (side in joins for side in "lrud")
    whole = mass(TILE * (1 + left + right), TILE * (rows + up + down))
    return whole.cropped(TILE * left, (rise + TILE) * up, TILE, rows * TILE + (0 if up else rise))


def wall_set(mass):
    """The joining pieces by letter. "l" and "o" stand above a bend, and open towards the top face of its arm."""
    pieces = {letter: piece(mass, joins) for letter, joins in WALL_JOINS.items()}
    opening = pieces["n"].cropped(TILE - EDGE, TILE - RISE + 1, EDGE, RISE - 1)
    for letter, plain in ("l", pieces["c"]), ("o", pieces["d"]):
        pieces[letter] = plain.copy().put(opening, TILE - EDGE, plain.height - opening.height)
    return pieces


def add_family(atlases, family, pieces):
    for letter, picture in pieces.items():
        atlases.main.add(f"{family}_block_{letter}", picture)


def standing(thing, rise=RISE, lift=1, rows=1):
    """A thing in the middle of its tile, with its foot `lift` pixels above the tile's lower edge."""
    height = rise + rows * TILE
    return thing.placed(TILE, height, y=height - lift - thing.height)


def grounded(thing, rise=RISE, rows=1):
    """Standing, on a shadow of its own: for the kinds that the game gives none."""
    upright = standing(thing, rise, rows=rows)
    shadow = ground_shadow(TILE, 9).placed(TILE, upright.height + 2, y=upright.height - 7)
    return shadow.put(upright)


def rounded(picture):
    """Without its four corner pixels."""
    right, bottom = picture.width - 1, picture.height - 1
    return picture.copy().dots(".", (0, 0), (right, 0), (0, bottom), (right, bottom))


def rimmed(picture, key):
    """Outlined from within, so that it keeps its size."""
    outside = Picture(picture.width + 2, picture.height + 2, key).erase(picture, 1, 1).outlined(key)
    return picture.copy().put(outside, -1, -1, inside=True)


def scattered(picture, mark, *points):
    """Puts a mark at each of the points, and returns the picture."""
    for x, y in points:
        picture.put(mark, x, y)
    return picture
