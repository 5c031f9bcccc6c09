"""Curves, for the pictures that are too large to spell pixel by pixel."""

import numpy as np
from pixelkit import Picture


def curve(*points):
    """A smooth path through the points. Giving a point twice makes a corner there."""
    knots = np.array([points[0], *points, points[-1]], float)
    t = np.linspace(0, 1, 9)[:, None]
    return np.vstack([
        b + (c - a) * t / 2 + (2 * a - 5 * b + 4 * c - d) * t**2 / 2 + (3 * b - a - 3 * c + d) * t**3 / 2
        for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:])
    ])


def arc(x, y, across, down, start=0, end=360):
    """Part of an ellipse about (x, y); degrees run clockwise from the right."""
    angles = np.radians(np.linspace(start, end, 33))
    return np.column_stack([x + across * np.cos(angles), y + down * np.sin(angles)])


def turned(path, degrees):
    """A path turned clockwise about the origin."""
    cos, sin = np.cos(np.radians(degrees)), np.sin(np.radians(degrees))
    return np.asarray(path, float) @ [[cos, sin], [-sin, cos]]


def centres(picture):
    """The x and the y of every pixel's middle."""
    rows, columns = np.ogrid[:picture.height, :picture.width]
    return columns + 0.5, rows + 0.5


def stroke(picture, key, path, radius, end_radius=None):
    """Paints along a path with a round brush, which may swell or taper."""
    path = np.asarray(path, float)
    x, y = centres(picture)
    radii = np.linspace(radius, radius if end_radius is None else end_radius, len(path))
    for (ax, ay), (dx, dy), first, last in zip(path, np.diff(path, axis=0), radii, radii[1:]):
        along = np.clip(((x - ax) * dx + (y - ay) * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
        picture.paint(np.hypot(x - ax - along * dx, y - ay - along * dy) <= first + (last - first) * along, key)
    return picture


def fill(picture, key, path):
    return picture.polygon(key, *(tuple(point) for point in np.round(path).astype(int).tolist()))


def discs(width, height, key, *circles):
    """The union of circles, each (x, y, radius)."""
    result = Picture(width, height)
    for x, y, radius in circles:
        result.ellipse(x - radius, y - radius, 2 * radius, 2 * radius, key)
    return result


def rim(shape, x, y):
    """The pixels of a shape that moving it by (x, y) would uncover."""
    return shape.mask() & ~shape.shifted(x, y).mask()


def modelled(shape, ramp, light=2, shade=3):
    """A flat shape made round and outlined, on a canvas of the same size."""
    line, dark, body, bright = ramp
    result = shape.silhouetted(body).paint(rim(shape, light - light // 3, light), bright)
    return result.paint(rim(shape, -(shade - shade // 3), -shade), dark).outlined(line)


def put_centred(picture, part, x, y):
    return picture.put(part, round(x) - part.width // 2, round(y) - part.height // 2)


def put_standing(picture, part, x, y):
    """Puts a part with the middle of its lower edge at (x, y)."""
    return picture.put(part, x - part.width // 2, y - part.height)
