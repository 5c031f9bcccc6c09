"""The title screen: the game's name over a picnic in the park."""

from interface.buttons import in_capitals
from interface.fonts import banded, with_depth
from opening import portrait
from opening.brush import put_centred, put_standing, rim
from opening.scenery import (BLADES, BUD, DAISY, GLINT, MIDDLE, SPARKLE, TUFT, TULIP, WIDTH, basket, blanket,
                             cherry_tree, cloud, hedge_row, meadow, set_down, skyline, strew)
from opening.script import letter
from pieces.foods import FOODS
from pixelkit import Picture, grid, ground_shadow, side_by_side

APPLE, SANDWICH, RICE_BALL, BURGER, STRAWBERRY = FOODS[:5]

NAME_CANVAS = 168, 96
# Letter, x, baseline, tilt: they tumble.
TUMBLE = (("T", 13, 38, -7), ("u", 39, 39, 4), ("m", 62, 37, -3), ("b", 96, 38, 4), ("l", 121, 37, -3),
          ("E", 133, 38, -8))
WICK = ("w", 40, 78, -4), ("i", 77, 79, 0), ("c", 88, 78, -5), ("k", 112, 79, 6)

FLAME = grid("""
    .....o...
    ....oo...
    ...oao...
    ..oaaoo..
    .oaayaoo.
    .oayzyao.
    oayzWzyao
    oayzWWyao
    oayzWzyao
    .oayzyao.
    ..ooDoo..
    ....D....
    ....D....
""")

SCENE_HEIGHT = 600
CENTRE = SCENE_HEIGHT // 2  # The scene's row that lies in the middle of the screen.
CLOUDS_TOP = 39  # Where the game hangs the clouds, in the scene's rows.
FEET_DROP = 14  # From the snorvel's place on the screen to its feet, which keeps it clear of the prompt.


def plump(character, x, y, tilt, colours):
    """A letter like a glazed sweet."""
    side, shade, body, light, shine = colours
    shape = letter(NAME_CANVAS, character, x, y, radius=3.1 if character == "E" else 3.8, tilt=tilt)
    face = banded(shape, (light, y - 9), (body, 20)).paint(rim(shape, -1, -2), shade)
    face.paint(rim(shape, 1, 2) & ~rim(shape, 0, 1) & ~rim(shape, -1, -2), shine)
    return with_depth(face, side, 2).outlined("#")


def name():
    result = Picture(*NAME_CANVAS)
    for word, colours in (TUMBLE, "OoayW"), (WICK, "MKkjW"):
        for placing in reversed(word):
            result.put(plump(*placing, colours))
    put_standing(result, FLAME.inked(), 77, 61)
    put_centred(result, APPLE.trimmed(), 21, 66)
    put_centred(result, STRAWBERRY.trimmed(), 146, 66)

    backing = result.silhouetted("V")
    for step in range(3):
        backing = backing.outlined("V", corners=step == 1)
    backing.rect(24, 18, 16, 12, "V").rect(24, 28, 118, 44, "V")
    sticker = backing.outlined("W", corners=True).outlined("W")
    return sticker.silhouetted("%").shifted(0, 3).put(sticker).put(result)


def prompt():
    words = side_by_side([in_capitals(word) for word in ("TAP", "TO", "PLAY")], gap=9)
    face = banded(words, ("W", 6), ("z", 6)).padded(2).outlined("V", corners=True).outlined("V")
    return with_depth(face, "%", 2)


def sky():
    """One column, which the game stretches over the screen. The bands meet in thin stripes."""
    rows = "A" * 44 + "CAAACCAACCCA" + "C" * 76 + "fCCCffCCfffC" + "f" * 176
    return grid(" ".join(rows))


def clouds():
    """Repeats every 240 pixels, the distance after which the drift starts again."""
    bank = Picture(240, CENTRE)
    for width, x, y in (56, 10, -134), (40, 150, -128), (72, 96, -52), (48, 186, -84), (44, 24, -40), (60, 80, -210):
        bank.put(cloud(width), x, CENTRE - CLOUDS_TOP + y)
    return bank.tiled(720, CENTRE)


def landscape():
    result = Picture(WIDTH, SCENE_HEIGHT).put(skyline(100), 0, CENTRE - 48)
    result.put(hedge_row(60, "FTem", 10, 0), 0, CENTRE + 10).put(hedge_row(60, "FGgh", 12, 0), 0, CENTRE + 18)
    crest = (-320, 10), (-190, 2), (-70, 4), (40, 10), (160, 3), (320, 10)
    lawn = strew(meadow(270, crest, "H", "l"), 10, [BLADES, BUD, BLADES], 24)
    crest = (-320, 60), (-150, 72), (-40, 64), (90, 48), (200, 62), (320, 74)
    lawn.put(strew(meadow(270, crest, "h", "l"), 70, [BLADES, TUFT, BUD], 28))
    result.put(lawn, 0, CENTRE + 36)

    for x, y in (-88, 54), (132, 56), (-220, 52), (260, 58):
        put_standing(result, cherry_tree(), MIDDLE + x, CENTRE + y)
    put_centred(result, blanket(92, 38), MIDDLE - 46, CENTRE + 80)
    for thing, x, y in (basket(), -58, 74), (BURGER, -27, 80), (RICE_BALL, -70, 92), (SANDWICH, -44, 94):
        set_down(result, thing, MIDDLE + x, CENTRE + y)
    for flower, x, y in ((DAISY, -76, 138), (TULIP, -70, 154), (DAISY, 78, 134), (TULIP, 72, 152), (DAISY, -10, 176),
                         (TULIP, 104, 112), (DAISY, -104, 118), (TULIP, -90, 186), (DAISY, 84, 190)):
        put_standing(result, flower, MIDDLE + x, CENTRE + y)
    return result


def draw(atlases):
    add = atlases.hud.add
    add("game_title", name())
    for side in "sx", "dx":
        add(f"star_{side}_1", GLINT.placed(9, 9))
        add(f"star_{side}_2", SPARKLE)
    add("insert_coin", prompt())
    add("splash_sky", sky())
    add("splash_bg_clouds", clouds())
    add("splash_bg_background_layer", landscape())
    # The game hangs the snorvel from the middle row of its picture, and centres the shadow 80 rows lower.
    add("splash_bg_snorvel", portrait.merry().placed(96, 160, 0, 80 + FEET_DROP - 92))
    add("splash_bg_snorvel_shadow", ground_shadow(56, 12).placed(76, 160, 0, FEET_DROP - 8))
