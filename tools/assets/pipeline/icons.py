"""The desktop's icon, one file for each size."""

from .atlas import same_pixels
from .catalogue import ICONS


def outdated_icons(frames, folder):
    return [frame for frame in frames if frame.atlas == ICONS and not same_pixels(_path(frame, folder), frame.picture)]


def write_icon(frame, folder):
    folder.mkdir(parents=True, exist_ok=True)
    frame.picture.image().save(_path(frame, folder))


def _path(frame, folder):
    return folder / f"{frame.name}.png"
