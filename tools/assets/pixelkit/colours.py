"""Turns palette keys into pixels."""

import numpy as np
import palette

CLEAR = "."


def _pack(colour, opacity=255):
    return np.array([colour >> 16, colour >> 8 & 255, colour & 255, opacity], np.uint8).view(np.uint32)[0]


PIXELS = {CLEAR: _pack(0, 0)}
PIXELS.update({key: _pack(colour) for key, _, colour in palette.COLOURS})
PIXELS.update({key: _pack(colour, opacity) for key, _, colour, opacity in palette.VEILS})
KEYS = {value: key for key, value in PIXELS.items()}


def pixel(key):
    """The packed RGBA value of a palette key."""
    if key not in PIXELS:
        raise ValueError(f"{key!r} is not a key of the palette")
    return PIXELS[key]
