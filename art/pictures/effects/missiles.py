"""Everything that is shot, thrown or dropped at the snorvel."""

from pieces.breakables import SKULL, SNOWBALL
from pixelkit import grid, grids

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
    main.animation("boss5BulletSpriteAnim_", haloed(SNOWBALL.recoloured("WfCb", "qpPV"), 32))
    main.animation("cometCollisionSpriteAnim_", haloed(BOULDER.recoloured("5432", "aoOM"), 32))
    main.animation("fallingRockCollisionSpriteAnim_", [BOULDER.inked().placed(24, 24)])
