"""Packs frames into an atlas: trimmed, with identical pictures stored once."""

from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image

from pixelkit import Picture

from .catalogue import SourceError

MAX_SIDE = 4096  # The largest texture that every phone takes.
BORDER = 1  # Edge pixels are repeated this far out, so that a stretched frame never samples its neighbour.
WIDTH_STEP = 32


@dataclass(frozen=True)
class Atlas:
    """An image and its description, stored as `name`.png and `name`.xml."""

    name: str
    picture: Picture
    description: str

    def matches(self, folder):
        image, description = self._paths(folder)
        if not (description.exists() and description.read_text() == self.description):
            return False
        return same_pixels(image, self.picture)

    def write(self, folder):
        image, description = self._paths(folder)
        folder.mkdir(parents=True, exist_ok=True)
        _smallest_image(self.picture).save(image)
        description.write_text(self.description)

    def _paths(self, folder):
        return folder / f"{self.name}.png", folder / f"{self.name}.xml"


def same_pixels(path, picture):
    """Compares pixels rather than bytes, which depend on the PNG encoder's version."""
    if not path.exists():
        return False
    with Image.open(path) as stored:
        return np.array_equal(np.asarray(stored.convert("RGBA")), picture.rgba)


def _smallest_image(picture):
    """With a palette where the colours fit one: the game then starts sooner."""
    colours, indices = np.unique(picture.pixels, return_inverse=True)
    if len(colours) > 256:
        return picture.image()
    image = Image.fromarray(indices.reshape(picture.pixels.shape).astype(np.uint8), "P")
    image.putpalette(colours.tobytes(), "RGBA")
    return image


def build_atlas(name, frames):
    frames = sorted(frames, key=lambda frame: frame.name)
    patches, patch_indices = _distinct_patches(frames)
    width, height, corners = _pack([patch.shape[::-1] for patch in patches])
    if max(width, height) > MAX_SIDE:
        raise SourceError(f"{name} would be {width}x{height}, more than {MAX_SIDE} a side")

    sheet = Picture(width, height)
    for patch, (x, y) in zip(patches, corners):
        sheet.pixels[y:y + patch.shape[0], x:x + patch.shape[1]] = patch

    lines = [f'<atlas image="{name}.png">']
    for frame in frames:
        corner = corners[patch_indices[frame.name]] if frame.name in patch_indices else (-BORDER, -BORDER)
        lines.append(_describe(frame, corner[0] + BORDER, corner[1] + BORDER))
    return Atlas(name, sheet, "\n".join([*lines, "</atlas>", ""]))


def _distinct_patches(frames):
    """The bordered pixels of each distinct picture, and which of them each frame that is not blank shows."""
    patches, known, indices = [], {}, {}
    for frame in frames:
        pixels = frame.picture.trimmed().pixels
        if pixels.size:
            indices[frame.name] = known.setdefault((pixels.shape, pixels.tobytes()), len(patches))
            if indices[frame.name] == len(patches):
                patches.append(np.pad(pixels, BORDER, mode="edge"))
    return patches, indices


def _describe(frame, x, y):
    left, top, width, height = frame.picture.bounds()
    return (f'  <frame name={quoteattr(frame.name)} x="{x}" y="{y}" width="{width}" height="{height}" '
            f'offsetX="{left}" offsetY="{top}" fullWidth="{frame.picture.width}" fullHeight="{frame.picture.height}"/>')


def _pack(sizes):
    """Tries sheet widths around the square one and keeps the layout of least area."""
    if not sizes:
        return 1, 1, []
    side = int(sum(width * height for width, height in sizes) ** 0.5)
    narrowest = max(side * 3 // 4, max(width for width, _ in sizes))
    widest = max(narrowest, min(side * 2, MAX_SIDE))
    order = sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0]))
    layouts = (_shelve(sizes, order, limit) for limit in range(narrowest, widest + 1, WIDTH_STEP))
    return min(layouts, key=lambda layout: (layout[1] > MAX_SIDE, layout[0] * layout[1]))


def _shelve(sizes, order, limit):
    """Lays the sizes out in rows no wider than the limit, tallest first."""
    corners = [None] * len(sizes)
    x = top = right = bottom = 0
    for index in order:
        width, height = sizes[index]
        if x + width > limit:
            x, top = 0, bottom
        corners[index] = x, top
        x += width
        right, bottom = max(right, x), max(bottom, top + height)
    return right, bottom, corners
