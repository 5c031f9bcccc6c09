"""The picture buttons of a level and of the pop-ups: a plump key that sinks when it is pressed."""

from interface.fonts import lettering, with_depth
from interface.letters import BIG
from pixelkit import Picture, grid, side_by_side

# Side, shade, face, light.
LILAC_KEY = "VPpq"
GREEN_KEY = "GgHl"
ORANGE_KEY = "NOoa"
RED_KEY = "MRrc"

PAUSE = Picture(8, 10).rect(0, 0, 3, 10, "W").rect(5, 0, 3, 10, "W")

RESTART = grid("""
    ...W........
    ..WW........
    .WWWWWWWW...
    WWWWWWWWWWW.
    .WWW....WWW.
    ..WW.....WWW
    ...W......WW
    ..........WW
    .WW......WWW
    .WWWW..WWWW.
    ..WWWWWWWW..
    ....WWWW....
""")

PLAY = grid("""
    .WW.............
    WWWWW...........
    WWWWWW..........
    WWWWWWWW........
    WWWWWWWWWW......
    WWWWWWWWWWW.....
    WWWWWWWWWWWWW...
    WWWWWWWWWWWWWWW.
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWW.
    WWWWWWWWWWWWW...
    WWWWWWWWWWW.....
    WWWWWWWWWW......
    WWWWWWWW........
    WWWWWW..........
    WWWWW...........
    .WW.............
""")

LEAVE = grid("""
    ..........WWWWWWWWWWW.
    .........WWWWWWWWWWWWW
    .........WW........WWW
    .........WW......WWWWW
    .....WW........WWWWWWW
    ....WWW........WWWWWWW
    ...WWWW........WWWWWWW
    ..WWWWWWWWWWW..WWWWWWW
    .WWWWWWWWWWWW..W..WWWW
    .WWWWWWWWWWWW..W..WWWW
    ..WWWWWWWWWWW..WWWWWWW
    ...WWWW........WWWWWWW
    ....WWW........WWWWWWW
    .....WW........WWWWWWW
    .........WW....WWWWWWW
    .........WW......WWWWW
    .........WWWWWWWWWWWWW
    ..........WWWWWWWWWWW.
""")

CROSS = grid("""
    WW....WW
    WWW..WWW
    .WWWWWW.
    ..WWWW..
    ..WWWW..
    .WWWWWW.
    WWW..WWW
    WW....WW
""")


def rounded(width, height, radius, key):
    corner = Picture(radius, radius).ellipse(0, 0, 2 * radius, 2 * radius, key)
    left = corner.placed(radius, 2 * radius, 0, 0).put(corner.upended(), 0, radius)
    return left.mirrored().stretched(radius, height - 2 * radius, radius, width - 2 * radius)


def key_face(width, height, radius, colours, symbol):
    side, _, body, _ = colours
    face = rounded(width, height, radius, body).shaded(colours, light=1, shade=1)
    face.line("W", (radius - 1, 1), (radius - 2 + width // 8, 1)).dots("W", (radius - 2, 2))
    embossed = with_depth(symbol, side)
    return face.put(embossed, (width - symbol.width) // 2, (height - symbol.height) // 2)


def add_button(atlas, name, canvas, face, side, depth):
    """Adds the raised and the pressed picture, centred on a canvas that is all open to the finger."""
    for number, sunk in (1, 0), (2, depth - 1):
        key = with_depth(face, side, depth - sunk).padded().outlined("#")
        picture = with_depth(key, "%")
        atlas.add(f"{name}{number}", picture.placed(picture.width, picture.height + sunk, 0, sunk).placed(*canvas))


def captioned(symbol, word):
    caption = lettering(word, "W")
    result = Picture(caption.width, symbol.height + 3 + caption.height)
    return result.put(symbol, (caption.width - symbol.width) // 2, 0).put(caption, 0, symbol.height + 3)


def in_capitals(word):
    return side_by_side([BIG[letter] for letter in word], gap=2)


def draw(atlases):
    def add(name, canvas, size, radius, depth, colours, symbol):
        add_button(atlases.hud, name, canvas, key_face(*size, radius, colours, symbol), colours[0], depth)

    add("pauseButton", (28, 28), (20, 18), 4, 2, LILAC_KEY, PAUSE)
    add("repeatButton", (28, 28), (20, 18), 4, 2, LILAC_KEY, RESTART)
    add("pauseExitButton", (64, 52), (50, 40), 6, 4, ORANGE_KEY, captioned(LEAVE, "quit"))
    add("pausePlayButton", (64, 52), (50, 40), 6, 4, GREEN_KEY, captioned(PLAY, "play"))
    add("noButton", (64, 52), (50, 28), 6, 4, ORANGE_KEY, in_capitals("NO"))
    add("yesButton", (64, 52), (50, 28), 6, 4, GREEN_KEY, in_capitals("YES"))
    add("hud_close_button_", (28, 28), (20, 18), 5, 2, RED_KEY, CROSS)
