"""The drawing kit that picture sources import; art/pictures/README.md is its guide."""

from .picture import Picture, grid, grids, layers, side_by_side
from .shapes import ball, box, ground_shadow

__all__ = ["Picture", "ball", "box", "grid", "grids", "ground_shadow", "layers", "side_by_side"]
