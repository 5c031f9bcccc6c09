"""Plain colours that the game stretches: the fades, and the white that the renderer tints into plain quads."""

from pixelkit import Picture

SIZE = 8


def draw(atlases):
    atlases.hud.add("whiteQuad", Picture(SIZE, SIZE, "W"))
    atlases.hud.add("blackQuad", Picture(SIZE, SIZE, "0"))
    atlases.hud.add("logoQuad", Picture(SIZE, SIZE, "I"))
    for atlas in atlases.main, atlases.hud:
        atlas.add("solid", Picture(SIZE, SIZE, "W"))
