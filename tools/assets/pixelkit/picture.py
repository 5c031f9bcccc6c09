"""Pictures, and the pixel grids that spell them."""

import numpy as np
import palette
from PIL import Image, ImageDraw

from .colours import CLEAR, KEYS, pixel


class Picture:
    """A rectangle of pixels.

    Verbs (`put`, `rect`, ...) paint on the picture and return it; participles (`flipped`, `outlined`, ...) leave it
    alone and return a new one. Whatever is painted beyond the edge is dropped.
    """

    def __init__(self, width, height, fill=CLEAR):
        self.pixels = np.full((height, width), pixel(fill), np.uint32)

    @classmethod
    def of(cls, pixels):
        """A picture with its own copy of a 2D array of packed RGBA values."""
        picture = cls.__new__(cls)
        picture.pixels = np.array(pixels, np.uint32, order="C")
        return picture

    @property
    def width(self):
        return self.pixels.shape[1]

    @property
    def height(self):
        return self.pixels.shape[0]

    @property
    def rgba(self):
        """The pixels as height x width x 4 bytes; writing to it changes the picture."""
        return self.pixels.view(np.uint8).reshape(self.height, self.width, 4)

    def image(self):
        return Image.fromarray(self.rgba, "RGBA")

    def key_at(self, x, y):
        """The palette key at a point: "." outside the picture, None for a blended pixel."""
        inside = 0 <= x < self.width and 0 <= y < self.height
        return KEYS.get(self.pixels[y, x]) if inside else CLEAR

    def mask(self, keys=None):
        """A boolean array of the pixels that have one of the keys, or of all that are drawn."""
        return self.pixels != 0 if keys is None else np.isin(self.pixels, [pixel(key) for key in keys])

    def bounds(self):
        """(x, y, width, height) of what is drawn; all zero for a blank picture."""
        rows, columns = np.flatnonzero(self.pixels.any(1)), np.flatnonzero(self.pixels.any(0))
        if not len(rows):
            return 0, 0, 0, 0
        return int(columns[0]), int(rows[0]), int(columns[-1] - columns[0] + 1), int(rows[-1] - rows[0] + 1)

    # Painting.

    def put(self, other, x=0, y=0, inside=False):
        """Lays another picture over this one; with `inside`, only where this one is already drawn."""
        target, source = self._overlap(other, x, y)
        below, above = self.pixels[target], other.pixels[source]
        drawn = (above != 0) & (below != 0) if inside else above != 0
        veiled = drawn & (other.rgba[source][..., 3] < 255) & (below != 0)
        if veiled.any():
            above = np.where(veiled, _blend(below, above), above)
        below[drawn] = above[drawn]
        return self

    def erase(self, other, x=0, y=0):
        """Clears the pixels that another picture would cover."""
        target, source = self._overlap(other, x, y)
        self.pixels[target][other.pixels[source] != 0] = 0
        return self

    def paint(self, mask, key):
        """Sets the pixels of a boolean array. This and the shapes below replace pixels, so "." erases."""
        self.pixels[mask] = pixel(key)
        return self

    def rect(self, x, y, width, height, key):
        self.pixels[max(y, 0):max(y + height, 0), max(x, 0):max(x + width, 0)] = pixel(key)
        return self

    def dots(self, key, *points):
        for x, y in points:
            self.rect(x, y, 1, 1, key)
        return self

    def ellipse(self, x, y, width, height, key):
        rows, columns = np.ogrid[:self.height, :self.width]
        across, down = (columns + 0.5 - x) * 2 / width - 1, (rows + 0.5 - y) * 2 / height - 1
        return self.paint(across**2 + down**2 <= 1, key)

    def line(self, key, *points, width=1):
        return self._trace(key, lambda pen: pen.line(points, fill=1, width=width))

    def polygon(self, key, *points):
        return self._trace(key, lambda pen: pen.polygon(points, fill=1, outline=1))

    # New pictures.

    def copy(self):
        return Picture.of(self.pixels)

    def flipped(self):
        """Mirrored left to right."""
        return Picture.of(self.pixels[:, ::-1])

    def upended(self):
        """Mirrored top to bottom."""
        return Picture.of(self.pixels[::-1])

    def turned(self, quarters=1):
        """Turned clockwise by quarter turns."""
        return Picture.of(np.rot90(self.pixels, -quarters))

    def mirrored(self, shared=0):
        """This left half joined to its mirror image; `shared` middle columns are not repeated."""
        return Picture.of(np.hstack([self.pixels, self.pixels[:, ::-1][:, shared:]]))

    def placed(self, width, height, x=None, y=None):
        """On a blank canvas of the given size, centred along an axis that is not given."""
        x = (width - self.width) // 2 if x is None else x
        y = (height - self.height) // 2 if y is None else y
        return Picture(width, height).put(self, x, y)

    def shifted(self, x, y):
        return self.placed(self.width, self.height, x, y)

    def padded(self, margin=1):
        return self.placed(self.width + 2 * margin, self.height + 2 * margin)

    def cropped(self, x, y, width, height):
        return self.placed(width, height, -x, -y)

    def trimmed(self):
        return self.cropped(*self.bounds())

    def scaled(self, factor):
        return Picture.of(self.pixels.repeat(factor, 0).repeat(factor, 1))

    def tiled(self, width, height):
        repeats = -(-height // self.height), -(-width // self.width)
        return Picture.of(np.tile(self.pixels, repeats)[:height, :width])

    def stretched(self, row=0, rows=0, column=0, columns=0):
        """Squash and stretch: repeats `row` `rows` more times, or drops that many from it on; columns likewise."""
        return Picture.of(self.pixels[_respaced(self.height, row, rows)][:, _respaced(self.width, column, columns)])

    def leaned(self, pixels):
        """Sheared, so that the top row moves right by `pixels` and the bottom row stays."""
        result = Picture(self.width, self.height)
        for y in range(self.height):
            result.put(Picture.of(self.pixels[y:y + 1]), round(pixels * (1 - y / (self.height - 1))), y)
        return result

    def recoloured(self, old, new):
        """Swaps keys pairwise and all at once, as in `recoloured(LILAC, RED)`."""
        result = self.copy()
        for before, after in zip(old, new, strict=True):
            result.paint(self.pixels == pixel(before), after)
        return result

    def silhouetted(self, key):
        return self.copy().paint(self.mask(), key)

    def faded(self, opacity):
        """See-through by a factor from 0 to 1: for light, glass and shadow only."""
        result = self.copy()
        result.rgba[..., 3] = result.rgba[..., 3] * opacity + 0.5
        return result.paint(result.rgba[..., 3] == 0, CLEAR)

    def outlined(self, key, corners=False):
        """With a one-pixel line around what is drawn. The size stays, so pad first where there is no room."""
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)] + [(1, 1), (1, -1), (-1, 1), (-1, -1)] * corners
        around = np.any([self.shifted(*step).mask() for step in steps], axis=0)
        return self.copy().paint(around & ~self.mask(), key)

    def inked(self):
        """One pixel larger all round, outlined in the dark tone of whichever colour the line touches."""
        fill = self.padded()
        tones = fill.silhouetted("#")
        for line, keys in palette.OUTLINES.items():
            tones.paint(fill.mask(keys), line)
        tones.paint(fill.rgba[..., 3] < 255, CLEAR)  # Steam and shadow have no edge.
        sides = [(tones, *step) for step in ((-1, 0), (1, 0), (0, 1), (0, -1))]
        return layers(fill.width, fill.height, *sides, (fill, 0, 0))

    def shaded(self, ramp, light=1, shade=2):
        """Lights the flat areas of a ramp's body colour: a bright top-left rim and a dark bottom-right one."""
        _, dark, body, bright = ramp
        area = Picture(self.width, self.height).paint(self.mask(body), body)
        result = self.copy().paint(area.mask() & ~area.shifted(light, light).mask(), bright)
        return result.paint(area.mask() & ~area.shifted(-((shade + 1) // 2), -shade).mask(), dark)

    def _overlap(self, other, x, y):
        left, top = max(x, 0), max(y, 0)
        right, bottom = max(min(x + other.width, self.width), left), max(min(y + other.height, self.height), top)
        return np.s_[top:bottom, left:right], np.s_[top - y:bottom - y, left - x:right - x]

    def _trace(self, key, draw):
        stencil = Image.new("L", (self.width, self.height))
        draw(ImageDraw.Draw(stencil))
        return self.paint(np.asarray(stencil) != 0, key)


def _blend(below, above):
    return Picture.of(np.asarray(Image.alpha_composite(Picture.of(below).image(), Picture.of(above).image()))
                      .view(np.uint32)[..., 0]).pixels


def _respaced(length, at, extra):
    return list(range(at)) + [at] * max(extra, 0) + list(range(at - min(extra, 0), length))


def grid(text, legend=None):
    """A picture from lines of palette keys, "." being clear. Short lines are clear to their end.

    `legend` lends characters a meaning for this grid alone, as in `{"@": "r"}`.
    """
    return _from_rows(text.split(), legend or {})


def grids(text, legend=None):
    """Several pictures of one height, written next to each other with spaces between them."""
    lines = [line.split() for line in text.strip().splitlines()]
    return [_from_rows(rows, legend or {}) for rows in zip(*lines, strict=True)]


def _from_rows(rows, legend):
    width = max(map(len, rows))
    return Picture.of([[pixel(legend.get(key, key)) for key in row.ljust(width, CLEAR)] for row in rows])


def layers(width, height, *parts):
    """Stacks (picture, x, y) parts, the first at the back."""
    result = Picture(width, height)
    for part in parts:
        result.put(*part)
    return result


def side_by_side(pictures, gap=0):
    """One row of pictures standing on a common line."""
    result = Picture(sum(p.width + gap for p in pictures) - gap, max(p.height for p in pictures))
    x = 0
    for picture in pictures:
        result.put(picture, x, result.height - picture.height)
        x += picture.width + gap
    return result
