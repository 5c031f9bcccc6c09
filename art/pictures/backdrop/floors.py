"""What the floors of all worlds are made with.

A backdrop piece is drawn from its top-left corner. Each world has two boards: whole pictures of the 7 by 9 tiles on
which blocks are pushed, with their edge around them, so that they begin `MARGIN` pixels above and left of those tiles.
"""

from pieces.slab import TILE
from pixelkit import Picture

COLUMNS, ROWS, MARGIN = 7, 9, 4
GROUND = 3 * TILE  # Ground comes in squares this large, so that its marks do not line up.


def dimmed(picture, strength=0.5):
    """A shade darker: the second tone of a floor whose colour has no close neighbour in the palette."""
    return picture.copy().put(Picture(picture.width, picture.height, ":").faded(strength), inside=True)


def checkered(light, dark):
    """Two tiles laid as a square of four."""
    size = light.width
    return Picture(2 * size, 2 * size).put(light).put(dark, size, 0).put(dark, 0, size).put(light, size, size)


def board(floor, kerb, stud=None, marks=()):
    """`kerb` gives the keys of the edge from the outside in; `marks` are strewn sparsely over the tiles."""
    width, height = COLUMNS * TILE, ROWS * TILE
    result = Picture(width + 2 * MARGIN, height + 2 * MARGIN)
    for inset, key in enumerate(kerb):
        result.rect(inset, inset, result.width - 2 * inset, result.height - 2 * inset, key)
    result.put(floor.tiled(width, height), MARGIN, MARGIN).put(Picture(width, 2, ":"), MARGIN, MARGIN)
    for tile in range(2, COLUMNS * ROWS, 5) if marks else ():
        row, column = divmod(tile, COLUMNS)
        result.put(marks[tile % len(marks)], MARGIN + column * TILE + 3 + tile % 11,
                   MARGIN + row * TILE + 4 + tile % 13)
    if stud:
        _stud_edge(result, stud)
    return result


def _stud_edge(result, stud):
    for x in range(MARGIN, result.width - MARGIN, stud.width):
        result.put(stud, x, 0).put(stud, x, result.height - MARGIN)
    for y in range(MARGIN, result.height - MARGIN, stud.width):
        result.put(stud.turned(), 0, y).put(stud.turned(), result.width - MARGIN, y)


def runner(profile):
    """A path one tile wide, from the keys of its outer half: across, along, and the bend that joins right and down."""
    keys = profile + profile[::-1]
    across, bend = Picture(TILE, TILE), Picture(TILE, TILE)
    for inset, key in enumerate(keys):
        across.rect(0, inset, TILE, 1, key)
        bend.rect(inset, inset, TILE, TILE, key)
    return across, across.turned(), bend


def add_series(atlases, prefix, pictures, first=1):
    for number, picture in enumerate(pictures, first):
        atlases.main.add(f"{prefix}{number}", picture)


def lying(thing, width=TILE, height=TILE):
    """A flat thing in the middle of a piece, with the hint of a shadow."""
    flat = thing.placed(width, height)
    return flat.silhouetted(":").shifted(1, 1).put(flat)
