"""The menus' backdrop: a jade tablecloth with snacks woven into its checks."""

from pixelkit import Picture, grid, layers

CHECK = 32

APPLE = grid("""
    ........W..WWW..
    ........W.WWWW..
    .......WW.WW....
    ..WWWW.W..WWW...
    .WWWWWW.WWWWWWW.
    WWW..WWWWWWWWWWW
    WW..WWWWWWWWWWWW
    WW.WWWWWWWWWWWWW
    WW.WWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    .WWWWWWWWWWWWWW.
    .WWWWWWWWWWWWWW.
    ..WWWWWWWWWWWW..
    ...WWWWWWWWWW...
    ....WWW..WWW....
""")

BURGER = grid("""
    .....WWWWWWWW.....
    ...WWWWWWW.WWWW...
    ..WWW.WWWWWWWWWW..
    .WWWWWWW.WWWW.WWW.
    .WWWWWWWWWWWWWWWW.
    .WWWWWWWWWWWWWWWW.
    ..................
    WWWWWWWWWWWWWWWWWW
    WW..WWW..WWW..WWW.
    ..WW...WW...WW...W
    .WWWWWWWWWWWWWWWW.
    .WWWWWWWWWWWWWWWW.
    ..................
    .WWWWWWWWWWWWWWWW.
    .WWWWWWWWWWWWWWWW.
    ..WWWWWWWWWWWWWW..
""")

STITCH = grid("""
    ..WW..
    ..WW..
    WW..WW
    WW..WW
    ..WW..
    ..WW..
""")


def draw(atlases):
    def check(motif):
        return motif.placed(CHECK, CHECK)

    light = Picture(CHECK, CHECK, "m")
    cloth = layers(
        2 * CHECK, 2 * CHECK, (Picture(2 * CHECK, 2 * CHECK, "e"), 0, 0),
        (light.copy().erase(check(APPLE)).faded(0.22), 0, 0),
        (light.copy().erase(check(BURGER)).faded(0.22), CHECK, CHECK),
        (check(STITCH).silhouetted("m").faded(0.22), CHECK, 0),
        (check(STITCH).silhouetted("m").faded(0.22), 0, CHECK),
    )
    atlases.hud.add("background_panel_2", cloth)
