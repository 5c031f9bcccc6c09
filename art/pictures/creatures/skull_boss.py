"""The giant skeleton that sticks out of the ground and spits skulls."""

from pixelkit import Picture, grid

BONE = "24wW"
EYE = grid("..xxxx.. .xxccxx. xxczzcxx xczWWzcx xczWWzcx xxczzcxx .xxccxx. ..xxxx..")
TOOTH = grid("Www5 Www5 Www5 ww55 .55.")
NOSE = grid("...# ..## ..## .### #### ###.").mirrored()
JAW = grid("""
    w5#########
    w5#########
    w5#########
    w5#########
    w5#########
    w5######MMM
    w5####MMMMM
    w5###MMMMMM
    w5Ww2Ww2Ww2
    w5Ww2Ww2Ww2
    ww55w55w55w
    5wwwwwwwwww
    .55wwwwwwww
    ...44444444
""").mirrored().inked()
HAND = grid("""
    ..........Wwww5.......
    ........WWwwwww55.....
    ......WWwwwwwwww55....
    ....WWww4www4wwww55...
    ...Www44ww54ww54ww5...
    ..Ww5..Ww5.Ww5.4www55.
    .Ww5..Ww5..Ww5...Www55
    .w55..w55..w55....Ww55
    .44...444..444.....444
    Ww5..Ww5...Ww5.....Ww5
    Ww5..Ww5...Ww5.....w55
    w55..Ww5...Ww5......5.
    .5...w55...w55........
    ......5.....5.........
""")


def head(brow, cracks):
    """`brow` is how far the sockets' inner corners hang below their outer ones."""
    half = Picture(35, 70).ellipse(3, 6, 64, 52, "w")
    half.polygon("w", (7, 40), (6, 52), (11, 58), (19, 59), (21, 62), (34, 62), (34, 40))
    skull = half.mirrored().shaded(BONE, light=2, shade=3).ellipse(14, 13, 14, 8, "W")
    socket = Picture(35, 70).ellipse(11, 37, 20, 19, "#")
    socket.polygon(".", (9, 30), (33, 30), (33, 38 + brow), (9, 38 - brow // 2))
    socket.line("4", (10, 36 - brow // 2), (20, 35 + brow // 4), (31, 36 + brow), width=2).line("4", (7, 36), (9, 43))
    skull.put(socket.mirrored()).put(NOSE, 31, 52).rect(21, 60, 28, 3, "2")
    for x in range(23, 44, 5):
        skull.put(TOOTH, x, 60)
    for crack in cracks:
        skull.line("3", *crack)
    return skull.inked()


def body():
    half = Picture(59, 62).polygon("#", (35, 12), (58, 12), (58, 44), (46, 45), (37, 35), (33, 24))

    def bone(*points, width=4):
        half.put(Picture(59, 62).line("w", *points, width=width).shaded(BONE).outlined("2"))

    for y, x in ((42, 40), (34, 35), (26, 32), (18, 33)):
        bone((58, y), (48, y + 3), (x + 4, y + 1), (x, y - 4))
    bone((58, 10), (46, 10), (36, 6), (26, 8), width=5)
    bone((23, 11), (7, 27), width=6)
    bone((7, 31), (14, 48), width=5)
    for x, y, size in ((18, 3, 12), (1, 24, 10)):
        half.put(Picture(size, size).ellipse(0, 0, size, size, "w").shaded(BONE).inked(), x - 1, y - 1)
    half.put(HAND.inked(), 0, 45)
    whole = half.mirrored()
    for y in range(2, 52, 7):
        whole.put(grid(".WWWwww5. WWwwwww55 Wwwwwww55 .wwww554. ..44444..").inked(), 54, y)
    return whole.placed(120, 64)


OLD_CRACK = ((44, 7), (42, 14), (47, 19), (44, 26))
NEW_CRACKS = (((47, 19), (55, 21), (58, 28)), ((22, 9), (27, 18), (23, 24), (29, 32)), ((27, 18), (35, 21)))


def draw(atlases):
    main = atlases.main
    main.animation("boss4HeadSpriteAnim_",
                   [head(6, [OLD_CRACK]), head(0, [OLD_CRACK, NEW_CRACKS[0]]), head(-4, [OLD_CRACK, *NEW_CRACKS])])
    main.add("boss4_body", body())
    main.add("boss4_jaw", JAW)
    main.add("boss4_eye", EYE)
