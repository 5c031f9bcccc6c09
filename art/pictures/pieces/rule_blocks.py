"""Blocks with a rule of their own, which each wears on its top face: one-axis, star, spike and engine."""

from palette import IRON, TEAL
from pieces.resting import GLINT
from pieces.slab import slab, stamped, standing
from pixelkit import Picture, grid, grids

DARK_IRON = "##23"

ARROWS = grid("""
    ....W......W....
    ...WW......WW...
    ..WWW......WWW..
    .WWWWWWWWWWWWWW.
    WWWWWWWWWWWWWWWW
    WWWWWWWWWWWWWWWW
    .WWWWWWWWWWWWWW.
    ..WWW......WWW..
    ...WW......WW...
    ....W......W....
""")

STAR = grid("""
    .......z.......
    ......zzy......
    ......zzy......
    .....zzzyy.....
    zzzzzzzzyzzzzzy
    .yyzzzzzyzzzyY.
    ..yyyyzWzyYYY..
    ...yyyyzYYYY...
    ....zzyYyyY....
    ...zzyyYYyyY...
    ...zyyY.YYyY...
    ..zyY.....YYY..
""").inked()

SPIKE = grid("""
    ...##...
    ..#W4#..
    ..#W4#..
    .#W543#.
    .#W543#.
    #W55433#
    #554433#
    .######.
""")

SIDE_SPIKE = grid("""
    ..###
    .#WWW
    WW555
    .#433
    ..###
""")

WARNING_STRIPES = grid("""
    ..RRyyRRyyRRyyRRyyRR..
    .RRyyRRyyRRyyRRyyRRY..
    .RyyRRyyRRyyRRyyRRYY..
""")

GEARS = grids("""
    ......55......  ....55..44....
    ..55..54..44..  ....55..44....
    ..5555544443..  ....555444....
    ...55544443...  ...55544443...
    ...554MM443...  55554OMMO44443
    ..554MoaM443..  5554MoaaoM4433
    5554MozzaM4433  ..54MazzaM43..
    5444MrazoM4333  ..54MoazoM43..
    ..444MrrM433..  5444MroorM4333
    ...444MM433...  44444OMMO43333
    ...44444333...  ...44444333...
    ..4444433333..  ....443333....
    ..43..43..33..  ....43..33....
    ......33......  ....33..33....
""")

EMBERS = ["Moa", "Oay", "Moa", "MRo"]


def one_axis(arrows):
    engraved = arrows.silhouetted("T").placed(arrows.width, arrows.height + 1, y=1).put(arrows)
    return standing(stamped(slab(TEAL), engraved))


def star_block(ramp="#VPp", star=STAR):
    return stamped(slab(ramp), star)


def star_glow():
    """At rest, then four beats of a twinkle that travels round the star."""
    lit = star_block("NYaz", STAR.recoloured("zyY", "Wzy"))
    return [star_block()] + [lit.copy().put(GLINT, x, y) for x, y in ((2, 2), (17, 2), (17, 13), (2, 13))]


def star_vanishing():
    flash = standing(star_block("YzWW", STAR.silhouetted("y")))
    frames = [flash, standing(slab("zWWW").stretched(8, -6, 8, -4).placed(24, 25, y=0)).put(STAR, 4, 6)]
    for spread, centre in (5, STAR), (8, STAR.silhouetted("W")), (9, Picture(1, 1)):
        frame = centre.placed(24, 32, y=9 - spread // 2 - 2)
        for x, y in (-1, -1), (1, -1), (-1, 1), (1, 1):
            frame.put(GLINT.recoloured("W", "z"), 10 + x * spread, 14 + y * spread)
        frames.append(frame)
    return frames


def spike_block():
    block = standing(slab(DARK_IRON).put(WARNING_STRIPES, 1, 22).rect(1, 19, 22, 1, "3"))
    for x, y in (3, 1), (13, 1), (8, 7), (3, 13), (13, 13):
        block.put(SPIKE, x, y)
    return block


def side_spikes():
    """The left row; the game draws it 3 pixels left of and above the tile, and mirrors it for the right."""
    row = Picture(5, 24)
    for y in 2, 9, 16:
        row.put(SIDE_SPIKE, 0, y)
    return row


def engine(gear, embers):
    block = stamped(slab(DARK_IRON), gear.inked())
    for x in range(5, 19, 4):
        for row, key in enumerate(embers):
            block.rect(x, 22 + row, 2, 1, key)
    return standing(block)


def draw(atlases):
    main = atlases.main
    main.animation("locked_block_", [one_axis(ARROWS), one_axis(ARROWS.stretched(column=7, columns=-2).turned())])
    main.animation("starBlockStandAnim_", map(standing, star_glow()))
    main.animation("starBlockDisappearAnim_", star_vanishing())
    main.animation("starBlockOffAnim_", [standing(star_block(IRON, STAR.recoloured("zyYN", "543#")))])
    main.animation("spikeBlockSpriteAnim_", [spike_block()])
    main.add("spikeBlockSpikes", side_spikes())
    main.animation("engineBlockStandAnim_", map(engine, GEARS * 2, EMBERS))
