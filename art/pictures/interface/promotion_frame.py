"""The wooden frame around a promotion banner: seven pieces of 10 pixels, clockwise from the top left."""

from palette import WOOD
from pixelkit import Picture

OUTLINE, SHADE, BODY, LIGHT = WOOD


def frame():
    """A whole frame around a small window. The banner reaches two pixels under it."""
    picture = Picture(30, 30, OUTLINE).rect(1, 1, 28, 28, SHADE).rect(1, 1, 27, 27, LIGHT).rect(3, 3, 25, 25, BODY)
    picture.rect(6, 6, 18, 18, LIGHT).rect(6, 6, 17, 17, SHADE).rect(7, 7, 16, 16, OUTLINE)
    picture.erase(Picture(14, 14, BODY), 8, 8)
    for x, y in ((0, 0), (0, 29), (29, 29)):
        picture.erase(Picture(1, 1, BODY), x, y)
    return picture


def draw(atlases):
    whole = frame()
    for number, (x, y) in enumerate([(0, 0), (10, 0), (20, 10), (20, 20), (10, 20), (0, 20), (0, 10)], start=1):
        atlases.hud.add(f"cross_promotion_side_{number}", whole.cropped(x, y, 10, 10))
