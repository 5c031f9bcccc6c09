"""The four bitmap fonts and the two sets of step digits."""

from interface.letters import BIG, DIGITS, SMALL
from pixelkit import Picture, side_by_side

# The game hangs a glyph from this row of its picture.
SMALL_TOP = 8
BIG_TOP = 10

DIGIT_NAMES = "abcdefghil"


def hung(glyph, top):
    return glyph.placed(glyph.width, top + glyph.height, 0, top)


def with_depth(face, key, rows=1):
    """The face standing on a side of its own shape."""
    result = Picture(face.width, face.height + rows)
    for row in range(rows, 0, -1):
        result.put(face.silhouetted(key), 0, row)
    return result.put(face)


def banded(shape, *bands):
    """A shape filled from the top with bands of (key, rows)."""
    result, y = shape.copy(), 0
    for key, rows in bands:
        result.put(Picture(shape.width, rows, key), 0, y, inside=True)
        y += rows
    return result


def dark_glyph(shape):
    """Ink in a light rim, which reads on any ground. The dark font's wide gaps leave room for the rim."""
    return shape.silhouetted("#").padded().outlined("W", corners=True)


def narration_glyph(shape):
    """Narration has no frame behind it, so its letters bring a shadow, which falls into the gap after them."""
    shadow = shape.silhouetted("#")
    result = Picture(shape.width + 1, shape.height + 1)
    return result.put(shadow, 1, 0).put(shadow, 0, 1).put(shadow, 1, 1).put(shape)


def big_glyph(shape):
    """Kept pale, as the game tints it."""
    return with_depth(banded(shape, ("W", 7), ("5", 4)).padded().outlined("#", corners=True), "#")


def step_digit(shape, light, body, shade, side):
    """14 by 18. The counter sets its digits 12 apart, so that they share an outline."""
    face = with_depth(banded(shape, (light, 4), (body, 7), (shade, 3)), side)
    solid = face.padded().outlined("#", corners=True)
    return Picture(14, 18).put(solid.silhouetted("%"), 1, 1).put(solid)


def lettering(text, key):
    """A line of the small font, for pictures that carry a word."""
    glyphs = [Picture(3, 1) if character == " " else SMALL[character] for character in text]
    return side_by_side(glyphs, gap=1).silhouetted(key)


def draw(atlases):
    for character, shape in SMALL.items():
        code = ord(character)
        atlases.hud.add(f"dialogChar_{code}", hung(shape, SMALL_TOP))
        atlases.hud.add(f"dark_dialogChar_{code}", hung(dark_glyph(shape), SMALL_TOP))
        atlases.hud.add(f"whiteSmallFontChar_{code}", hung(narration_glyph(shape), SMALL_TOP))
    for character, shape in BIG.items():
        atlases.hud.add(f"titleFont_{ord(character)}", hung(big_glyph(shape), BIG_TOP))
    for name, shape in zip(DIGIT_NAMES, DIGITS.values(), strict=True):
        atlases.hud.add(f"hud_digits_{name}", step_digit(shape, "W", "w", "5", "3"))
        atlases.hud.add(f"hud_digits_record_{name}", step_digit(shape, "z", "y", "a", "O"))
