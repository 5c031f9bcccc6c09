"""The square block that most pushable pieces are cut from."""

from pixelkit import Picture

TILE = 24
TIER = 6  # Each unit of weight adds a course this high to the front face.
FOOT = 2


def front_height(weight):
    return FOOT + TIER * weight


def slab(ramp, weight=1, across=1, deep=1):
    """A bevelled top face over one course for each unit of weight, covering `across` by `deep` tiles."""
    line, dark, body, bright = ramp
    width, top = TILE * across, TILE * deep - 4
    block = Picture(width, top + front_height(weight))
    block.rect(1, 1, width - 2, block.height - 2, dark)
    block.rect(1, 1, width - 2, top - 1, bright).rect(2, 2, width - 3, top - 3, body)
    block.dots("w", (2, 1), (3, 1), (1, 2), (1, 3), (2, top - 1), (3, top - 1)).dots(bright, (2, 2))
    for course in range(weight):
        y = top + 1 + TIER * course
        block.rect(2, y + 1, 1, 3, body)
        if course:
            block.rect(1, y - 1, width - 2, 1, line).rect(2, y, width - 5, 1, body)
    block.dots(".", (1, 1), (width - 2, 1), (1, block.height - 2), (width - 2, block.height - 2))
    return block.outlined(line)


def stamped(block, emblem, deep=1):
    """The block with an emblem in the middle of its top face."""
    return block.copy().put(emblem, (block.width - emblem.width) // 2, (TILE * deep - 3 - emblem.height) // 2)


def standing(block, rise=8):
    """On the canvas of a sprite that the game draws `rise` pixels above its tile."""
    return block.placed(block.width, TILE + rise, y=TILE + rise - block.height)
