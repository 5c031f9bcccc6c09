"""The menus' tabs: the frame pieces that the game stretches to size, and a captioned icon for each."""

from heroes.skins import SKINS
from heroes.snorvel import Figure, Pose
from interface.buttons import LEAVE
from interface.fonts import banded, lettering, with_depth
from interface.letters import DIGITS
from pieces.items import COIN
from pixelkit import Picture, grid, layers, side_by_side
from selection.capsules import SHELLS, capsule

UNIT = 8
SINK = 3
ICON_HEIGHT = 34

# Glint, light, body, shade, deep shade.
COLOURS = {"yellow": "zyaoO", "green": "zlHgG", "blue": "fCbBI"}
TONES = "12345"

# The outline is two pixels wide at the sides, where neighbours overlap.
FRAME = grid("""
    .....##############.....
    ...##################...
    ..###11111111111111###..
    .###1122222222222223###.
    .##112222222222222334##.
    ##11223333333333333344##
    ##12233333333333333344##
    ##22333333333333333344##
""" + "##22333333333333333344##\n" * UNIT)

BACK = grid("""
    ..........WW................
    .........WWW................
    ........WWWW................
    .......WWWWW................
    ......WWWWWW................
    .....WWWWWWW................
    ....WWWWWWWWWWWWWWWWW.......
    ...WWWWWWWWWWWWWWWWWWWW.....
    ..WWWWWWWWWWWWWWWWWWWWWWW...
    .WWWWWWWWWWWWWWWWWWWWWWWWW..
    WWWWWWWWWWWWWWWWWWWWWWWWWWW.
    .WWWWWWWWWWWWWWWWWWWWWWWWWW.
    ..WWWWWWWWWWWWWWWWWWWWWWWWWW
    ...WWWWWWWWWWWWWWWWWWWWWWWWW
    ....WWWWWWWWWWWWWWWWWWWWWWWW
    .....WWWWWWW.......WWWWWWWWW
    ......WWWWWW.........WWWWWWW
    .......WWWWW..........WWWWWW
    ........WWWW...........WWWW.
    .........WWW...........WWWW.
    ..........WW...........WWW..
    .......................WW...
""")

TICK = grid("""
    .......................WWW..
    ......................WWWWW.
    .....................WWWWWWW
    ....................WWWWWWWW
    ...................WWWWWWWWW
    ..................WWWWWWWWW.
    .................WWWWWWWWW..
    ..WWW...........WWWWWWWWW...
    .WWWWW.........WWWWWWWWW....
    WWWWWWW.......WWWWWWWWW.....
    WWWWWWWW.....WWWWWWWWW......
    WWWWWWWWW...WWWWWWWWW.......
    .WWWWWWWWW.WWWWWWWWW........
    ..WWWWWWWWWWWWWWWWW.........
    ...WWWWWWWWWWWWWWW..........
    ....WWWWWWWWWWWWW...........
    .....WWWWWWWWWWW............
    ......WWWWWWWWW.............
    .......WWWWWWW..............
    ........WWWWW...............
    .........WWW................
""")

TIMES = grid("""
    WW...WW
    WWW.WWW
    .WWWWW.
    ..WWW..
    .WWWWW.
    WWW.WWW
    WW...WW
""")

TWINKLE = grid("""
    ..z..
    ..W..
    zWWWz
    ..W..
    ..z..
""")


def solid(shape):
    """A white sign with some thickness."""
    face = banded(shape, ("W", shape.height * 3 // 5), ("w", shape.height))
    return with_depth(face, "4", 2).padded().outlined("#")


def price():
    parts = [COIN.scaled(2).inked(), solid(TIMES), solid(DIGITS["5"])]
    return side_by_side([part.placed(part.width, 28) for part in parts], gap=3)


def prizes():
    return layers(42, 30, (capsule(SHELLS["Yellow"], 25, 18), 21, 10), (capsule(SHELLS["Red"], -20), 2, 4),
                  (TWINKLE, 31, 2))


def icon(picture, word):
    caption = lettering(word, "W").padded().outlined("#", corners=True)
    width = max(picture.width, caption.width)
    standing = picture.placed(width, ICON_HEIGHT, y=ICON_HEIGHT - 1 - picture.height - max(0, 28 - picture.height) // 2)
    result = Picture(width, ICON_HEIGHT + 2 + caption.height).put(with_depth(standing, "%", 2))
    return result.put(caption, (width - caption.width) // 2, ICON_HEIGHT + 2)


def add_frame(atlas, colour, keys, suffix, sunk):
    frame = FRAME.recoloured(TONES, keys).stretched(row=5, rows=-sunk).placed(3 * UNIT, 2 * UNIT, 0, sunk)
    for part in range(6):
        piece = frame.cropped(part % 3 * UNIT, part // 3 * UNIT, UNIT, UNIT)
        atlas.add(f"tab_button_{colour}_part_{part + 1}{suffix}", piece)


def draw(atlases):
    for colour, keys in COLOURS.items():
        add_frame(atlases.hud, colour, keys, "", 0)
        add_frame(atlases.hud, colour, keys[2] + keys[2:] + keys[4], "_pressed", SINK)

    icons = {
        "level_select": icon(solid(BACK), "back"),
        "gacha": icon(prizes(), "prize"),
        "keychain": icon(Figure(SKINS[1], Pose()).front().trimmed(), "skins"),
        "select": icon(solid(TICK), "wear"),
        "gacha_coin": icon(price(), "draw"),
        "quit_button": icon(solid(LEAVE), "quit"),
    }
    for name, picture in icons.items():
        for suffix, sunk in ("", 0), ("_pressed", SINK):
            look = picture.placed(picture.width, picture.height + SINK + 1, 0, sunk + 1)
            atlases.hud.add(f"{name}_icon{suffix}", look)
