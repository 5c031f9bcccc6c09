"""The great catfish whose thrashing shakes rocks down. The game mirrors its left half, and lays the mouth over both."""

from pixelkit import Picture, grid, grids

HALF_WIDTH, HEIGHT = 60, 96
WATER_LINE = 86
MOUTH_SIZE = 82, 32

EYE, EYE_SHUT, EYE_OUT = grids("""
    II..........  BBBBBBBBBBBB  BBBBBBBBBBBB
    IIIII.......  BBBBBBBBBBBB  BBBBBBBBBBBB
    .zIIIIIII...  BBBBBBBBBBBB  B##BBBBBB##B
    zzzzyIIIIIII  BBBBBBBBBBBB  BB###BB###BB
    zzzyy####III  B#BBBBBBBB#B  BBBB####BBBB
    zzyy#WW###yY  BB#BIIIIB#BB  BBBBB##BBBBB
    zyyy#WW###yY  BBB######BBB  BBBB####BBBB
    yyyy######yY  BBB##BB##BBB  BB###BB###BB
    .yyy######Y.  BBBBBBBBBBBB  B##BBBBBB##B
    .Yyyy####YY.  BCBBBBBBBBCB  BBBBBBBBBBBB
    ..YYyyyYYY..  BfCBBBBBBCfB  BBBBBBBBBBBB
    ....YYYY....  BBCBBBBBBCBB  BBBBBBBBBBBB
""")
FOAM = grid("""
    ...WWW......
    .WWWffW...WW
    WWffCffWWWWf
    ffCCbCCffffC
    CCbbbbbCCCCb
    .bbb..bbbb..
""")


def blank():
    return Picture(HALF_WIDTH, HEIGHT)


def half_fish():
    fin = blank().polygon("b", (18, 60), (9, 55), (1, 56), (4, 63), (1, 70), (6, 73), (6, 80), (18, 76))
    for tip in ((4, 58), (5, 65), (7, 73)):
        fin.line("B", (16, 68), tip)
    fin.polygon("b", (59, 3), (56, 7), (54, 14), (51, 22), (59, 22)).line("C", (58, 7), (55, 19))

    body = blank().ellipse(14, 18, 92, 70, "B").ellipse(9, 42, 102, 54, "B")
    body.put(blank().ellipse(28, 21, 64, 14, "b").ellipse(24, 27, 72, 18, "."), inside=True)
    body.put(blank().ellipse(17, 66, 86, 40, "f").ellipse(20, 82, 80, 20, "C"), inside=True)
    for x, y, width in ((42, 33, 6), (51, 38, 5), (53, 30, 4), (17, 52, 4), (53, 52, 3)):
        body.ellipse(x, y, width, width - 1, "I")
    body.put(EYE, 25, 42)

    whisker = blank().line("y", (26, 60), (17, 56), (12, 47), (13, 36), (10, 28), (5, 27), (3, 31), width=2)
    return fin.outlined("I").put(body.outlined("I")).put(whisker.outlined("N"))


def surfacing(depth):
    fish = half_fish().shifted(0, depth).rect(0, WATER_LINE, HALF_WIDTH, HEIGHT, ".")
    left = max(fish.cropped(0, WATER_LINE - 4, HALF_WIDTH, 4).bounds()[0] - 4, 0)
    return fish.put(FOAM.tiled(HALF_WIDTH - left, FOAM.height), left, WATER_LINE - 3)


def mouth(corner, gape):
    """Thick lips whose corners lie `corner` rows below their middle, `gape` rows apart."""
    width, height = MOUTH_SIZE
    half = Picture(width // 2, height)
    for x in range(5, half.width):
        across = (half.width - 1 - x) / (half.width - 6)
        top = 11 + round(corner * across**2)
        lip = 3 if x > 6 else x - 4
        opening = max(round(gape * (1 - across**3)), 1)
        half.rect(x, top - lip, 1, opening + 2 * lip + 1, "K").rect(x, top - lip, 1, opening + 2 * lip - 1, "k")
        half.rect(x, top - lip, 1, 1, "j")
        half.rect(x, top, 1, opening, "M").rect(x, top, 1, min((0, 1, 2, 3, 2, 1)[x % 6], opening - 1), "W")
    return half.outlined("M").mirrored()


def draw(atlases):
    main = atlases.main
    main.animation("boss3EnemyEmergeSpriteAnim_", [surfacing(depth) for depth in (70, 52, 32, 12, 0)])
    main.animation("boss3EnemyStandSpriteAnim_", [surfacing(0)])
    main.animation("boss3MouthSpriteAnim_",
                   [mouth(*shape) for shape in ((6, 3), (0, 3), (-3, 6), (-6, 10), (-5, 8), (-6, 10), (-1, 3))])
    main.animation("boss3MouthSpriteHurtAnim_", [mouth(10, 6)])
    main.add("fish_eye", EYE_SHUT)  # Laid over both eyes while it smarts, so it is drawn symmetric.

    # The body's sprite also holds slots for a lone eye.
    main.animation("boss1EyeSpriteLookAnim_", [EYE.placed(16, 16, x) for x in (2, 1, 0, 2, 3, 4)])
    main.animation("boss1EyeSpriteHurtAnim_", [EYE_SHUT.placed(16, 16)])
    main.animation("boss1EyeSpriteDefeatAnim_", [EYE_OUT.placed(16, 16)])
