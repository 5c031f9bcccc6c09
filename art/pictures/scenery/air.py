"""Ornaments of light and water: lanterns, fireflies, fog and the waterfall."""

from pieces.slab import TILE
from pixelkit import Picture, grid, layers
from scenery.joining import scattered

LANTERN = grid("..NN.. .crrr. crzzrR crzzrR rrrrRR .rRRR. ..NN..")
LANTERN_COLOURS = "crR", "yaY", "meT"
FIREFLY = grid("..*.. .*z*. *zWz* .*z*. ..*..")
STREAKS = grid("""
    CbbbbfbbbCbb
    CbbbbfbbbCbb
    bbbCbWbbbbbb
    bbbCbbbbbbbf
    bbbCbbbCbbbf
    bfbbbbbCbbbW
    bfbbbbbCbbbb
    bWbbbbbbbbbb
""")
BUBBLE = grid("..WWWW.. .WWWWWf. WWWWWWff WWWWWfff .ffffff. ..CCCC..")


def lanterns(frame):
    """The left half of a sagging string; the lanterns dim in turn."""
    string = Picture(33, TILE).line("D", (0, 0), (6, 3), (15, 6), (24, 8), (32, 8))
    for index, (x, y) in enumerate(((3, 3), (13, 6), (24, 8))):
        lantern = LANTERN.recoloured("crRz", LANTERN_COLOURS[index] + ("y" if frame == index * 2 else "z"))
        string.put(lantern.inked(), x, y)
    return string


def wisp(lift):
    """A bank of fog, thicker in the middle of each puff, whose crown drifts along."""
    cloud = Picture(48, 22).ellipse(0, 10, 30, 9, "*").ellipse(10 + lift, 4, 22, 12, "*")
    cloud.ellipse(22, 8 + lift // 3, 26, 9, "*")
    thick = Picture(48, 22).ellipse(4, 12, 20, 5, "*").ellipse(13 + lift, 6, 14, 7, "*")
    return cloud.put(thick.ellipse(26, 11 + lift // 3, 17, 5, "*"))


def falling_water(frame):
    return STREAKS.tiled(TILE, 2 * TILE).cropped(0, 8 - 2 * frame, TILE, TILE)


def foam(frame):
    return scattered(Picture(28, 16), BUBBLE, *((x, 3 + (x // 4 + frame) % 4) for x in (0, 8, 20, 12, 4, 16)))


def draw(atlases):
    main = atlases.main
    main.animation("lampsDecorationSpriteAnim_", map(lanterns, range(5)))
    main.animation("fireflyDecorationSpriteAnim_", [FIREFLY.placed(8, 8), FIREFLY.recoloured("z", "l").placed(8, 8)])
    main.animation("prisonFogBackgroundSpriteAnim_", map(wisp, (0, 6, 12)))
    lip = grid("ffWWff CffffC .C..C.").tiled(TILE, 3)
    main.animation("waterfallStartDecorationSpriteAnim_",
                   [layers(TILE, TILE, (falling_water(frame), 0, 0), (lip, 0, 0)) for frame in range(4)])
    main.animation("waterfallBodyDecorationSpriteAnim_", map(falling_water, range(4)))
    main.animation("waterfallFoamDecorationSpriteAnim_", map(foam, range(4)))
