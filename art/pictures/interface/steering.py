"""What shows the steering: the keypad's keys, and the small arrow that points where the finger leads."""

from interface.buttons import LILAC_KEY, RED_KEY, key_face
from interface.fonts import with_depth
from pixelkit import grid

CANVAS = 40
DEPTH = 3

LEFT = grid("""
    ....WW....
    ...WWW....
    ..WWWW....
    .WWWWWWWWW
    WWWWWWWWWW
    WWWWWWWWWW
    .WWWWWWWWW
    ..WWWW....
    ...WWW....
    ....WW....
""")

SPARK = grid("""
    .....WW.....
    .W...WW...W.
    ..WW.WW.WW..
    ..WWWWWWWW..
    ....WWWW....
    WWWWWWWWWWWW
    WWWWWWWWWWWW
    ....WWWW....
    ..WWWWWWWW..
    ..WW.WW.WW..
    .W...WW...W.
    .....WW.....
""")

# It is there on every walk, so it is little more than a gleam.
POINTER = grid("""
    ....::....
    ...:ww:...
    ..:wwww:..
    .:wwwwww:.
    :www::www:
    :ww:..:ww:
    .::....::.
""").faded(0.8)


def looks(symbol, colours, radius):
    """Raised, then pressed."""
    face = key_face(24, 22, radius, colours, symbol)
    keys = [with_depth(face, colours[0], depth).padded().outlined("#") for depth in (DEPTH, 1)]
    return [key.placed(CANVAS, CANVAS, y=33 - key.height) for key in keys]


def draw(atlases):
    for name, quarters in ("side", 0), ("top", 1), ("bottom", 3):
        atlases.hud.animation(f"{name}KeyButtonSpriteAnim_", looks(LEFT.turned(quarters), LILAC_KEY, 5))
    atlases.hud.animation("fireKeyButtonSpriteAnim_", looks(SPARK, RED_KEY, 10))
    atlases.main.add("directionArrow", POINTER.placed(10, 10))
