"""The small keys along the top of the title and of the settings."""

from interface.buttons import GREEN_KEY, LILAC_KEY, add_button, key_face
from palette import ORANGE, STONE
from pixelkit import grids

GEAR, PODIUM, CUP, PLAYER = grids("""
    .....WW.....  .....WW.....  ..WWWWWWWW..  ....WWWW....
    .WW.WWWW.WW.  ....WWWW....  WWWWWWWWWWWW  ...WWWWWW...
    .WWWWWWWWWW.  .....WW.....  W.WWWWWWWW.W  ...WWWWWW...
    ..WWWWWWWW..  ............  W.WWWWWWWW.W  ...WWWWWW...
    .WWWW..WWWW.  ....WWWW....  .WWWWWWWWWW.  ...WWWWWW...
    WWWW....WWWW  ....WWWW....  ...WWWWWW...  ....WWWW....
    WWWW....WWWW  WWW.WWWW....  ....WWWW....  ............
    .WWWW..WWWW.  WWW.WWWW....  .....WW.....  ...WWWWWW...
    ..WWWWWWWW..  WWW.WWWW.WWW  .....WW.....  ..WWWWWWWW..
    .WWWWWWWWWW.  WWW.WWWW.WWW  ....WWWW....  .WWWWWWWWWW.
    .WW.WWWW.WW.  WWW.WWWW.WWW  ...WWWWWW...  .WWWWWWWWWW.
    .....WW.....  WWW.WWWW.WWW  ...WWWWWW...  .WWWWWWWWWW.
""")

NOTES, SPEAKER = grids("""
    .......WWWWW  .....W....W..
    ...WWWWWWWWW  ....WW.....W.
    ...WWWWWW.WW  ...WWW..W..W.
    ...WW.....WW  WWWWWW...W..W
    ...WW.....WW  WWWWWW...W..W
    ...WW.....WW  WWWWWW...W..W
    ...WW...WWWW  WWWWWW...W..W
    .WWWW..WWWWW  WWWWWW...W..W
    WWWWW..WWWWW  ...WWW..W..W.
    WWWWW...WWW.  ....WW.....W.
    .WWW........  .....W....W..
""")


def draw(atlases):
    def face(colours, symbol):
        return key_face(20, 18, 4, colours, symbol)

    for name, colours, symbol in (("options", LILAC_KEY, GEAR), ("leaderboards", ORANGE, PODIUM),
                                  ("achievements", ORANGE, CUP), ("google", GREEN_KEY, PLAYER)):
        add_button(atlases.hud, f"{name}Button", (26, 28), face(colours, symbol), colours[0], 2)

    for name, symbol in ("music", NOTES), ("sound", SPEAKER):
        struck_out = face(STONE, symbol).line("R", (3, 15), (16, 2), width=2)
        add_button(atlases.hud, f"{name}OnButton", (28, 25), face(GREEN_KEY, symbol), GREEN_KEY[0], 2)
        add_button(atlases.hud, f"{name}OffButton", (28, 25), struck_out, STONE[0], 2)
