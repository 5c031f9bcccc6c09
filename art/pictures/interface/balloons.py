"""The speech balloon, its question button, the message banner and the item slot."""

from pixelkit import Picture, grid

# The balloon is dark because its text is azure or white. The game mirrors this corner for the other three.
CORNER = grid("""
    ...##
    .##ww
    .#w##
    #w###
    #w###
""")

# Its first two rows open the balloon's lower edge.
ARROW = grid("""
    w#####w
    #w###w#
    .#w#w#.
    ..#w#..
    ...#...
""")

BUTTON_UP = grid("""
    ..####################..
    .#CCCCCCCCCCCCCCCCCCCC#.
    #CCWWWWWWWWWWWWWWWWWWCC#
""" + "#CWWWWWWWWWWWWWWWWWWWWC#\n" * 17 + """
    #CCWWWWWWWWWWWWWWWWWWCC#
    #bCCCCCCCCCCCCCCCCCCCCb#
    .#bbbbbbbbbbbbbbbbbbbb#.
    ..####################..
""")

# The pieces of the button's frame, clockwise from the top left corner.
FRAME_CELLS = [(0, 0), (1, 0), (2, 0), (2, 1), (2, 2), (1, 2), (0, 2), (0, 1)]

# Navy, so that both the white and the red letters of a warning stand out.
BANNER_TOP = grid("""
    .##...........
    #yz###########
    #Yyttttttttttt
    #YYnnnnnnnnnnn
    .#############
    ..#IIIIIIIIIII
""").mirrored()

BANNER_CLOTH = grid("..#BaBIIIIIIII").mirrored().tiled(28, 8)

BANNER_TIP = grid("""
    ..#BaBIIIIIIII
    ..#BaBIIIIIIII
    ..#BaBIIIIIIII
    ..#BaBBBIIIIII
    ..#BaaaBBBIIII
    ..##BBBaaaBBII
    ....###BBBaaBB
    .......###BBaa
    ..........##BB
    ............##
""").mirrored()


def draw(atlases):
    hud = atlases.hud
    hud.add("dialog_corner", CORNER)
    hud.add("dialog_border", CORNER.cropped(4, 0, 1, 5).tiled(5, 5))
    hud.add("dialog_border_side", CORNER.cropped(0, 4, 5, 1).tiled(5, 5))
    hud.add("dialog_full", Picture(5, 5, "#"))
    hud.add("dialog_arrow", ARROW)

    for look, frame in ("Up", BUTTON_UP), ("Down", BUTTON_UP.recoloured("WCb", "5bB")):
        for number, (column, row) in enumerate(FRAME_CELLS, 1):
            hud.add(f"textButton2{look}Part{number}", frame.cropped(8 * column, 8 * row, 8, 8))
    hud.add("greyQuad", Picture(16, 16, "5"))

    for number, part in enumerate([BANNER_TOP, BANNER_CLOTH, BANNER_TIP], 1):
        hud.add(f"panel3Part{number}", part)
    slot = CORNER.stretched(row=4, rows=9, column=4, columns=9).mirrored()
    hud.add("slot_panel", slot.placed(28, 28, 0, 0).put(slot.upended(), 0, 14))
