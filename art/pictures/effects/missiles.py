"""Everything that is shot, thrown or dropped at the snorvel."""

from pieces.breakables import SKULL
from pixelkit import Picture, grid, grids

FIREBALL = grid("""
    .....rrrr...
    ...rrooo....
    ..roooaorr..
    r.roaaaaoor.
    rroaayyaaor.
    rooayzWyaorr
    rooayWWzaoor
    .roayzzyaoor
    .rooayyaaorr
    ..rroaaoor.r
    ....ooorr...
    ...rrrr.....
""")

WATER_BALL = grid("""
    ...CCCC...
    .CCffCCbb.
    .CWWfCCbb.
    CfWfCCCbbB
    CffCCCbbbB
    CCCCCbbbBB
    bCCbbbbCBB
    .bbbbbCCB.
    .bbBBBBBB.
    ...BBBB...
""")

FLAMES = grids("""
    ....r.......  ......r.....
    ....rr......  .....rr...r.
    ....rrr..r..  ....rror....
    ...rror..r..  .r..roor....
    .r.roorrrr..  .rrrooorr...
    .rrooaoorrr.  .rroooaorr..
    .roooaaoorr.  rroooaaoorr.
    rrooayaaoorr  rrooaayaoorr
    rooayzyaaoor  rooaayzyaoor
    rooayzzyaoor  rooayzzyaoor
    .roayWWzaor.  .roazWWyaor.
    ..roazzaor..  ..roazzaor..
""")

BOULDER = grid("""
    .......555544.......
    ....55555544443.....
    ...5555544444433....
    ..555544444443333...
    .55554444443333332..
    .555444424443333322.
    5554444424433333322.
    55444442444333333222
    54444444244333323222
    44444444443333233222
    44434444433333233222
    43333333333332222222
    .333332333322222222.
    .33333322222222222..
    ..222222222222222...
    ....22222222222.....
""")


def foxfire(sway):
    """A ball of lilac fire whose tongues lick upwards and sway, with a white-hot heart."""
    fire = Picture(22, 26)
    fire.polygon("P", (3, 15), (2 + sway, 6), (7, 11), (9 + sway, 1), (12, 9), (16 + sway, 3), (18, 15))
    fire.ellipse(2, 9, 17, 15, "P")
    fire.polygon("p", (6, 15), (6 + sway, 9), (9, 12), (10 + sway, 5), (13, 12), (15 + sway, 8), (15, 16))
    fire.ellipse(5, 12, 11, 10, "p").ellipse(7, 14, 7, 6, "q").ellipse(8, 15, 4, 3, "W")
    return fire.inked().placed(32, 32)


def burning_rock(flame):
    """A dark boulder split by glowing seams, with fire streaming off its top."""
    rock = BOULDER.silhouetted("N").shaded("DDNn", light=2, shade=3)
    rock.line("O", (1, 10), (5, 9), (8, 11), (11, 10), (14, 12), (19, 10))
    rock.line("O", (8, 11), (9, 14)).line("O", (11, 10), (13, 7), (15, 6))
    rock.line("a", (2, 10), (5, 9), (8, 11), (11, 10), (13, 11)).line("a", (12, 9), (13, 7))
    rock.dots("y", (8, 11), (11, 10))
    return Picture(26, 28).put(flame.inked(), 8, 0).put(rock.inked(), 2, 10).placed(32, 32)


def wobbling(drop):
    shapes = drop, drop.stretched(4, -1, 4, 2), drop, drop.stretched(4, 2, 4, -1)
    return [shape.inked().placed(16, 16) for shape in shapes]


def haloed(fill, size):
    """Two frames whose glow flickers."""
    missile = fill.inked().placed(size, size)
    return [missile.outlined("x").outlined("o"), missile.outlined("y")]


def draw(atlases):
    main = atlases.main
    main.animation("heroFireBulletSpriteAnim_", [FIREBALL.turned(turn).inked().padded() for turn in range(4)])
    main.animation("enemyWaterBulletSpriteAnim_", wobbling(WATER_BALL))
    flames = FLAMES + [flame.flipped() for flame in FLAMES]
    main.animation("enemyFireTraceBulletSpriteAnim_", [flame.inked().padded() for flame in flames])
    main.animation("boss4BulletSpriteAnim_", haloed(SKULL, 26))
    main.animation("boss5BulletSpriteAnim_", [foxfire(0), foxfire(1)])
    main.animation("cometCollisionSpriteAnim_", [burning_rock(flame) for flame in FLAMES])
    main.animation("fallingRockCollisionSpriteAnim_", [BOULDER.inked().placed(24, 24)])
