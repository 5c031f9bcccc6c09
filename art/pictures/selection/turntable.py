"""Turns a model made of simple solids into frames of pixel art: three flat tones, outlines, and shadows from above.

Models are measured in pixels, with x to the right, y up and z towards the viewer. They turn about the y axis.
"""

import math
from dataclasses import dataclass, field

import numpy as np
from pixelkit import Picture
from pixelkit.colours import pixel

PITCH = 27  # How far the camera looks down, in degrees.
LIGHT = (-0.5, 0.74, 0.45)  # As the camera sees it, so it stays at the top left while the model turns.
BRIGHT = 0.78
OUTLINED_GAP = 4.5  # A solid that stands this far before another is outlined against it.
SHADOW_GAP = 2.5
NOTHING = -1e9

ACROSS = [((1, 0, 0), 1), ((-1, 0, 0), 1), ((0, 0, 1), 1), ((0, 0, -1), 1)]
LIDS = [((0, 1, 0), 1), ((0, -1, 0), 1)]


def cos_sin(degrees):
    """Rounded, so that every machine's maths library gives the same pictures."""
    return round(math.cos(math.radians(degrees)), 6), round(math.sin(math.radians(degrees)), 6)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def rotated(vector, degrees, first, second):
    cos, sin = cos_sin(degrees)
    result = list(vector)
    result[first] = cos * vector[first] - sin * vector[second]
    result[second] = sin * vector[first] + cos * vector[second]
    return tuple(result)


@dataclass
class Solid:
    """A shape of size 1, stretched by `radii` along `axes`: the inside of some planes and of one curved surface.

    The curve (a, b, c) is x² + z² = a y² + b y + c. A plane is a normal and a distance.
    """

    centre: tuple
    radii: tuple
    ramp: str
    curve: tuple = None
    planes: list = field(default_factory=list)
    shade_below: float = -0.06
    axes: tuple = ((1, 0, 0), (0, 1, 0), (0, 0, 1))
    scale: float = 1
    coats: list = field(default_factory=list)

    def painted(self, ramp, where):
        """`where(x, y, z)` picks the points to paint, in pixels from the solid's centre along its own axes."""
        self.coats.append((ramp, where))
        return self

    def cut(self, normal, distance=0):
        self.planes = [*self.planes, (normal, distance)]
        return self


def egg(centre, radii, ramp):
    radii = radii if isinstance(radii, tuple) else (radii,) * 3
    return Solid(centre, radii, ramp, (-1, 0, 1), shade_below=0.2)


def dome(foot, radii, ramp):
    return egg(foot, radii, ramp).cut((0, -1, 0))


def block(foot, size, ramp):
    x, y, z = foot
    return Solid((x, y + size[1] / 2, z), tuple(side / 2 for side in size), ramp, None, ACROSS + LIDS)


def drum(foot, radius, height, ramp, top=None):
    """A cylinder, or a cone when its `top` has another radius."""
    x, y, z = foot
    top = radius if top is None else top
    widest = max(radius, top)
    middle, slope = (top + radius) / 2 / widest, (top - radius) / 2 / widest
    curve = slope * slope, 2 * middle * slope, middle * middle
    return Solid((x, y + height / 2, z), (widest, height / 2, widest), ramp, curve, LIDS)


def circle(radius, count, y=0, start=0):
    """Points evenly spaced around the y axis."""
    return [rotated((radius, y, 0), start + 360 * i / count, 0, 2) for i in range(count)]


def bearing(x, z):
    """The share of a full turn about the y axis."""
    return np.round(np.arctan2(z, x) / math.tau % 1, 6)


def posed(solids, at=(0, 0, 0), turn=0, lean=0, tip=0, scale=1):
    """Scales the solids, tips them towards the viewer, leans them to the left, turns them, and then moves them."""
    def swung(vector):
        return rotated(rotated(rotated(vector, tip, 1, 2), lean, 0, 1), turn, 2, 0)

    for solid in solids:
        solid.centre = tuple(a * scale + b for a, b in zip(swung(solid.centre), at))
        solid.radii, solid.scale = tuple(radius * scale for radius in solid.radii), solid.scale * scale
        solid.axes = tuple(map(swung, solid.axes))
    return solids


class Views:
    """What the camera sees of some solids from several sides at once. Arrays are indexed by view, row and column."""

    def __init__(self, solids, turns, pitch, size, origin):
        def each_view(vector):
            return np.array([rotated(rotated(vector, -pitch, 1, 2), turn, 0, 2) for turn in turns]).T[..., None, None]

        self.right, self.up, self.near, self.light = map(each_view, [(1, 0, 0), (0, 1, 0), (0, 0, 1), LIGHT])
        self.size, self.origin = size, origin
        shape = len(turns), size, size
        self.depth = np.full(shape, NOTHING)
        self.owner = np.full(shape, -1, np.int16)
        self.lit = np.zeros(shape, np.float32)
        for index, solid in enumerate(solids):
            self._add(index, solid)

    def points(self, view, row, column):
        """The places on the model that some pixels show."""
        across, high = self._from_origin(row, column)
        depth = self.depth[view, row, column]
        return [right[view, 0, 0] * across + up[view, 0, 0] * high + near[view, 0, 0] * depth
                for right, up, near in zip(self.right, self.up, self.near)]

    def _from_origin(self, row, column):
        return column + 0.5 - self.origin[0], self.origin[1] - row - 0.5

    def _window(self, solid, direction, middle):
        spans = [dot(axis, direction) * radius for axis, radius in zip(solid.axes, solid.radii)]
        flat = np.sqrt(spans[0] * spans[0] + spans[2] * spans[2]) if solid.curve else abs(spans[0]) + abs(spans[2])
        reach = int((flat + abs(spans[1])).max()) + 2
        return middle.astype(int), np.arange(-reach, reach + 1)

    def _add(self, index, solid):
        middle, steps = self._window(solid, self.right, self.origin[0] + dot(solid.centre, self.right))
        columns = np.clip(middle + steps, 0, self.size - 1)
        middle, steps = self._window(solid, self.up, self.origin[1] - dot(solid.centre, self.up))
        rows = np.clip(middle + steps[:, None], 0, self.size - 1)
        across, high = self._from_origin(rows, columns)

        def in_solid(vector):
            return [dot(axis, vector) / radius for axis, radius in zip(solid.axes, solid.radii)]

        start = [right * across - centre + up * high
                 for right, up, centre in zip(in_solid(self.right), in_solid(self.up), in_solid(solid.centre))]
        depth, normal = _nearest_surface(solid, start, in_solid(self.near))
        view, row, column = np.nonzero(depth > self.depth[np.arange(len(rows))[:, None, None], rows, columns])
        normal = [part[view, row, column] / radius for part, radius in zip(normal, solid.radii)]
        light = [dot(axis, self.light)[view, 0, 0] for axis in solid.axes]
        seen = view, rows[view, row, 0], columns[view, 0, column]
        self.depth[seen], self.owner[seen] = depth[view, row, column], index
        self.lit[seen] = dot(normal, light) / np.sqrt(dot(normal, normal) + 1e-12)


def _nearest_surface(solid, start, ray):
    """How far along each ray, which points at the viewer, it leaves the solid; and the surface's normal there."""
    shape = start[0].shape
    enters, leaves, face = np.full(shape, NOTHING), np.full(shape, -NOTHING), np.zeros(shape, np.int8)
    for index, (normal, distance) in enumerate(solid.planes):
        speed = dot(normal, ray) + 1e-9
        crossing = (distance - dot(normal, start)) / speed
        sooner = (speed > 0) & (crossing < leaves)
        leaves, face[sooner] = np.where(sooner, crossing, leaves), index
        enters = np.where(speed < 0, np.maximum(enters, crossing), enters)
    normals = np.array([normal for normal, _ in solid.planes] or [(0, 0, 0)]).T[:, face]
    flat = enters <= leaves
    if not solid.curve:
        return np.where(flat, leaves, NOTHING), normals

    (x, y, z), (dx, dy, dz), (a, b, c) = start, ray, solid.curve
    square = dx * dx + dz * dz - a * dy * dy + 1e-12
    linear = x * dx + z * dz - (a * y + b / 2) * dy
    constant = x * x + z * z - (a * y + b) * y - c
    flat &= (square * leaves + 2 * linear) * leaves + constant <= 0
    spread = linear * linear - square * constant
    root = (np.sqrt(abs(spread)) - linear) / square
    curved = (spread >= 0) & (enters <= root) & (root <= leaves)
    slopes = x + root * dx, -a * (y + root * dy) - b / 2, z + root * dz
    depth = np.where(flat, leaves, np.where(curved, root, NOTHING))
    return depth, [np.where(flat, plane, slope) for plane, slope in zip(normals, slopes)]


def _outlined(colours, lines, views):
    """Each solid draws its line on the pixels beside it that lie well behind it."""
    result = colours.copy()
    for step, axis in (1, 2), (-1, 2), (1, 1), (-1, 1):
        depth, owner, line = (np.roll(array, step, axis) for array in (views.depth, views.owner, lines))
        behind = (depth > views.depth + OUTLINED_GAP) & (owner != views.owner)
        result[behind] = line[behind]
    return result


def turning(solids, frames, size, origin):
    """One full turn, in square pictures that have the model's origin at the given pixel."""
    views = Views(solids, [360 * frame / frames for frame in range(frames)], PITCH, size, origin)
    heights = Views(solids, [0], 90, size, (size / 2, size / 2))
    colours, lines = np.zeros((2, frames, size, size), np.uint32)
    drawn = np.nonzero(views.owner >= 0)
    owners = views.owner[drawn]
    for index, solid in enumerate(solids):
        seen = tuple(axis[owners == index] for axis in drawn)
        x, y, z = point = views.points(*seen)
        above = 0, (z + size / 2).astype(int), (x + size / 2).astype(int)
        shadowed = (heights.depth[above] > y + SHADOW_GAP) & (heights.owner[above] != index)
        tone = 1 + (views.lit[seen] > solid.shade_below).astype(int) + ((views.lit[seen] > BRIGHT) & ~shadowed)

        own = [dot(axis, [a - b for a, b in zip(point, solid.centre)]) / solid.scale for axis in solid.axes]
        coat = np.zeros(len(x), int)
        for number, (_, where) in enumerate(solid.coats, 1):
            coat[where(*own)] = number
        ramps = np.array([[pixel(key) for key in ramp] for ramp in [solid.ramp, *(ramp for ramp, _ in solid.coats)]])
        colours[seen], lines[seen] = ramps[coat, tone], ramps[coat, 0]
    return [Picture.of(frame) for frame in _outlined(colours, lines, views)]
