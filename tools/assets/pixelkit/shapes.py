"""Lit solids to build larger pictures on. Each takes a ramp: outline, shade, body, light."""

from .picture import Picture


def ball(width, height, ramp):
    """An ellipsoid lit from the top left, without an outline."""
    _, dark, body, bright = ramp
    result = Picture(width, height).ellipse(0, 0, width, height, dark)
    lit = Picture(width, height).ellipse(-0.08 * width, -0.14 * height, width, height * 0.96, body)
    lit.ellipse(0.16 * width, 0.1 * height, 0.4 * width, 0.3 * height, bright)
    return result.put(lit, inside=True)


def box(width, height, front, ramp):
    """An outlined block with clipped corners: a light top face over a front face `front` rows high."""
    line, dark, body, bright = ramp
    result = Picture(width, height).rect(1, 1, width - 2, height - 2, body)
    result.rect(1, 1, width - 2, height - 2 - front, bright)
    result.rect(1, height - 2, width - 2, 1, dark).rect(width - 2, height - 1 - front, 1, front, dark)
    return result.outlined(line)


def ground_shadow(width, height):
    """The oval that something round stands on."""
    return Picture(width, height).ellipse(0, 0, width, height, "%")
