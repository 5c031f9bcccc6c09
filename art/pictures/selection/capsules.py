"""The gachapon's capsules, from which somebody peeps. Drawn double size, as the machine shows them at half."""

import numpy as np
from palette import BLUE, RED
from pixelkit import Picture, ball, grid, layers
from selection.turntable import cos_sin

FRAMES = 64
CANVAS = 240
INSIDE = 24  # The diameter within the outline.
SHELLS = {"Red": RED, "Yellow": "Nayz", "Green": "FGHl", "Blue": BLUE}
CLEAR_HALF = "24wW"

EYE = grid("""
    W#
    ##
    ##
""")

SHINE = grid("""
    ..WWW
    .WWW.
    WW...
    W....
""")

GLINT = grid("""
    ........W
    ........W
    ........W
    .......WW
    .......WW
    ......zWW
    .....zWWW
    ...WWWWWW
    WWWWWWWWW
""").mirrored(shared=1)


def capsule(shell, degrees=0, size=INSIDE):
    """Turned clockwise, under a light that stays where it is."""
    cos, sin = cos_sin(degrees)
    rows, columns = np.mgrid[:size, :size] + 0.5 - size / 2
    down = rows * cos - columns * sin
    lid = ball(size, size, shell).paint(down > 0, ".")
    lid.put(Picture(size, size).paint(down > -2, shell[1]), inside=True)
    picture = ball(size, size, CLEAR_HALF).put(Picture(size, size).paint(down < 1.2, shell[0]), inside=True).put(lid)
    for across in -size / 7, size / 7:
        x, y = across * cos - size / 4.6 * sin, across * sin + size / 4.6 * cos
        picture.put(EYE, round(size / 2 + x - 1), round(size / 2 + y - 1.5))
    return picture.put(SHINE, size // 6, size // 7).padded().outlined(shell[0])


def draw(atlases):
    for colour, shell in SHELLS.items():
        frames = [capsule(shell, 360 * frame / FRAMES).scaled(2).placed(CANVAS, CANVAS) for frame in range(FRAMES)]
        atlases.gacha.animation(f"gatcha{colour}BallAnim_", frames)
        shadow = frames[0].silhouetted("%").shifted(4, 4)
        atlases.gacha_shadow.animation(f"gatcha{colour}ShadowBallAnim_", [shadow] * FRAMES)
    star = layers(17, 17, (GLINT, 0, 0), (GLINT.upended(), 0, 8))
    atlases.hud.add("light_1", star.placed(32, 32, 2, 14))  # Off centre, where it catches the capsule's rim.
