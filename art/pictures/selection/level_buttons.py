"""The level grid's buttons: little picnic tables, with the level's number on the cloth."""

from interface.buttons import rounded
from interface.fonts import with_depth
from interface.letters import BIG
from pixelkit import grid, side_by_side

LEVELS = 20
WIDTH, HEIGHT = 28, 32
TOP_HEIGHT = 22
HEM = 6

# The top's ramp, then the hem's light, middle and dark checks.
CLOTH = "#uwW", "jcr"
FINAL = "#ayz", "jcr"
PRESSED = "#ayz", "crR"
LOCKED = "FTTe", "FFF"

STAR = grid("""
    .....oo.....
    .....oo.....
    ....oooo....
    oooooooooooo
    .oooooooooo.
    ..oooooooo..
    ...oooooo...
    ..oooooooo..
    ..ooo..ooo..
    ..oo....oo..
""")

SMALL_LOCK = grid("""
    ...mmmm...
    ..mmeeee..
    ..me..me..
    ..me..me..
    mmmmmmmmmm
    meeeeeeeee
    meeeFFeeee
    meeeFFeeee
    meeeFFeeee
    eeeeeeeeee
""")


def table(symbol, top_ramp, checks, sunk=0):
    width = WIDTH - 2
    top = rounded(width, TOP_HEIGHT, 4, top_ramp[2]).shaded(top_ramp, light=1, shade=1)
    top.put(symbol, (width - symbol.width) // 2, (TOP_HEIGHT - symbol.height) // 2)
    light, middle, dark = checks
    gingham = grid(f"{middle}{light} {dark}{middle}").scaled(3).tiled(width + 2, 2 * HEM).shifted(-2, 0)
    body = rounded(width, TOP_HEIGHT + HEM - sunk, 4, dark).put(gingham, 0, TOP_HEIGHT - HEM, inside=True).put(top)
    return with_depth(body.padded().outlined(top_ramp[0]), "%", 2).placed(WIDTH, HEIGHT, 0, sunk)


def number(level):
    digits = side_by_side([BIG[digit].trimmed() for digit in str(level)], gap=1)
    return with_depth(digits.silhouetted("V"), "t")


def draw(atlases):
    for level in range(1, LEVELS + 1):
        atlases.hud.add(f"levelSelectButton_{level}", table(number(level), *(FINAL if level == LEVELS else CLOTH)))
    atlases.hud.add("levelSelectButton_pressed", table(STAR, *PRESSED, sunk=3))
    atlases.hud.add("levelSelectButton_disabled", table(with_depth(SMALL_LOCK, "F"), *LOCKED, sunk=2))
