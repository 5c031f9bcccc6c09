"""How a loose thing lies on its tile, and the wobble with which it catches the eye now and then."""

from pixelkit import grid

WIDTH, HEIGHT = 24, 32  # The game draws this 8 pixels above the tile.
BASE_LINE = 29

GLINT = grid("""
    ..W..
    ..W..
    WWWWW
    ..W..
    ..W..
""")


def resting(picture, base_line=BASE_LINE):
    return picture.placed(WIDTH, max(HEIGHT, base_line), y=base_line - picture.height)


def wobble(picture, base_line=BASE_LINE):
    """Still, squashed, still. A push can hold the last frame for long, so it must be the resting shape."""
    squashed = picture.stretched(picture.height * 2 // 3, -2, picture.width // 2, 2)
    squashed.put(GLINT, 3, picture.height // 4)
    return [resting(frame, base_line) for frame in (picture, squashed, picture)]
