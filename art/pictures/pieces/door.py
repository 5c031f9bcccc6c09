"""The door and the plate that opens it: both are rose with gold, a keyhole on one and a key on the other."""

from pieces.slab import TILE, slab, stamped, standing
from pixelkit import Picture, grid

RAMP = "#MKk"

LOCK_PLATE = grid("""
    ..zzzzzyyy..
    .zzyyyyyyyY.
    zzyyy##yyyYY
    zyyy####yyyY
    zyyy####yyyY
    zyyyy##yyyyY
    zyyyy##yyyyY
    yyyy####yyYY
    .yyy####yYY.
    .yyyyzzzyYY.
    ..YYYYYYYY..
""").inked()

KEY = grid("""
    .zzy........
    zzyyy.......
    zy.zyzzzzzzy
    zy.yyyyyyyyY
    yyyyY...yY.Y
    .YYY....YY.Y
""")

BARS = grid("""
    ..zY...zY....zY...zY..
""")


def doorway():
    """The sunken door, flush with the floor."""
    pit = Picture(TILE, TILE).rect(1, 1, 22, 22, "%").rect(1, 1, 22, 2, "M").rect(1, 1, 1, 22, "M")
    pit.rect(22, 1, 1, 22, "K").rect(1, 22, 22, 1, "K")
    for x in 1, 20:
        for y in 1, 20:
            pit.rect(x, y, 3, 3, "Y").rect(x, y, 2, 2, "y")
    return stamped(pit, LOCK_PLATE.cropped(0, -3, 14, 16).recoloured("zyYN#", "....M"))


def door(front):
    """The door with `front` rows of its barred front face still above the floor."""
    block = stamped(slab(RAMP), LOCK_PLATE).put(BARS.tiled(BARS.width, 7), 1, 20)
    return block.stretched(row=21, rows=front - 8)


def plate(pressed):
    button = Picture(TILE, TILE).ellipse(1, 4, 22, 19, "3").ellipse(1, 3, 22, 18, "5").outlined("2")
    top = 5 if pressed else 1
    cap = Picture(TILE, TILE).ellipse(3, 5, 18, 14, "M").rect(3, top + 7, 18, 5 - top, "M")
    cap.ellipse(3, top, 18, 14, "K" if pressed else "k").ellipse(4, top + 1, 17, 13, "M" if pressed else "K")
    return button.put(cap).put(KEY.silhouetted("M"), 6, top + 5).put(KEY, 6, top + 4)


def draw(atlases):
    sinking = [door(front) for front in (12, 9, 6, 3)]
    atlases.main.animation("lockedBlockSpriteAnim_", map(standing, [*sinking, doorway()]))
    atlases.main.animation("keyCollisionSpriteAnim_", [standing(plate(pressed)) for pressed in (False, True)])
