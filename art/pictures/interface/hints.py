"""The gloved hand that teaches the gestures, and the HUD's hearts and boss pips."""

from interface.fonts import with_depth
from palette import RED
from pixelkit import Picture, grid, layers

HINT_SIZE = 48, 72
TOUCH_ROW = 33

# The tip of its finger is at (8, 2).
HAND = grid("""
    .......###............
    ......#WWW#...........
    .....#WWWW5#..........
    .....#WWWW5#..........
    .....#WWWW5#..........
    .....#WWWW5#..........
    .....#WWWW5###........
    .....#WWWW5#WW###.....
    .....#WWWW5#WW5#W###..
    .###.#WWWW5#WW5#WW#W#.
    #WWW##WWWW54WW5#WW#W5#
    #WWWW#WWWWWWWWW4WW4W5#
    #5WWW4WWWWWWWWWWWWWW5#
    .#WWW4WWWWWWWWWWWWWW5#
    .#5WWWWWWWWWWWWWWWWW5#
    ..#WWWWWWWWWWWWWWWW55#
    ..#5WWWWWWWWWWWWWWW5#.
    ...#5WWWWWWWWWWWWW55#.
    ....#5WWWWWWWWWWW55#..
    .....#555555555554#...
    .....##############...
    .....#qqpppppppppP#...
    .....#qppppppppppP#...
    .....#PPPPPPPPPPPP#...
    ......############....
""")

ARROW = grid("""
    y....
    zy...
    zyy..
    zyyy.
    yyyya
    yyya.
    yya..
    ya...
    a....
""")

HEART = grid("""
    ..MMM....MMM..
    .MccrM..MrrrM.
    McWcrrMMrrrrRM
    MccrrrrrrrrrRM
    McrrrrrrrrrrRM
    MrrrrrrrrrrRRM
    .MrrrrrrrrrRM.
    ..MrrrrrrrRM..
    ...MrrrrrRM...
    ....MrrrRM....
    .....MRRM.....
    ......MM......
    ..............
""")

# A boss's life is a little skull, which goes dark when the boss loses it.
PIP = grid("""
    ..22222..
    .2wWWww2.
    2wWwwww42
    2w##w##42
    2w##w##42
    2ww4#4w42
    .2wwwww2.
    ..2w4w2..
    ...222...
""")
SPENT_PIP = PIP.recoloured("2Ww4", "#332")


def emptied(picture):
    return picture.recoloured(RED + "W", "#2223")


def hand_at(x, lift=0):
    """The hand with its fingertip on a column of the touch row, or that many pixels off the glass."""
    hand = Picture(*HINT_SIZE).put(HAND, x - 8, TOUCH_ROW - 2)
    return hand.silhouetted("%").shifted(1, 2).put(hand, 0, -lift)


def touch_ring(x, radius):
    ring = Picture(*HINT_SIZE).ellipse(x - radius, TOUCH_ROW - radius, 2 * radius + 1, 2 * radius + 1, "y")
    return ring.outlined("#").ellipse(x - radius + 2, TOUCH_ROW - radius + 2, 2 * radius - 3, 2 * radius - 3, "*")


def pointer(length):
    """An arrow to the right, whose shaft is as long as the drag so far."""
    shaft = with_depth(Picture(length, 2, "y"), "a")
    arrow = layers(length + ARROW.width, ARROW.height, (shaft, 0, 3), (ARROW, length, 0))
    return arrow.padded().outlined("#")


def swipe(start, x, held):
    """A drag from one column to another, with a ring around a finger that holds still."""
    arrow = pointer(abs(x - start))
    frame = Picture(*HINT_SIZE)
    if x > start:
        frame.put(arrow, start - 2, TOUCH_ROW - 19)
    else:
        frame.put(arrow.flipped(), start + 3 - arrow.width, TOUCH_ROW - 19)
    return frame.put(touch_ring(x, 7 if held else 5)).put(hand_at(x))


def draw(atlases):
    hud = atlases.hud
    left, right = 11, 33
    there = [swipe(left, x, x == right) for x in (18, 27, right)]
    back = [swipe(right, x, x == left) for x in (26, 17, left)]
    hud.animation("tutorialSwipeSpriteAnim_", there + back)
    hud.animation("tutorialTapSpriteAnim_", [hand_at(22, lift=4), touch_ring(22, 7).put(hand_at(22))])

    half = emptied(HEART).put(HEART.cropped(0, 0, 7, HEART.height))
    for name, heart in ("Full", HEART), ("Half", half), ("Empty", emptied(HEART)):
        hud.animation(f"hudHeartSprite{name}Anim_", [heart, heart.recoloured("Rrc", "wWW")])
    hud.animation("hudBossLifeSpriteAnim_", [PIP, SPENT_PIP])
