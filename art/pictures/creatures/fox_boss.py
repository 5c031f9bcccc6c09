"""The boss that laughs and vanishes, a many-tailed fox, and the orbs that circle every boss."""

from creatures.rig import FLUTTER, bent
from pixelkit import grid, grids, layers

SIZE = 48
HEAD = grid("""
    .WW...........
    .WWW..........
    .WrWW.........
    .WrrWW........
    .WrRrWW.......
    .WrRRrWW..WWWW
    .WrRRrWWWWWWWW
    .WWrrWWWWWWWWr
    ..WWWWWWWWWWrr
    ..WWWWrrWWWWrr
    ..WWWWWrrWWWWr
    .WWWWWWWWWWWWW
    WWWWWWWWWWWWWW
    .WWWWWWWWWWWWW
    WWrrrWWWWWWWWW
    .WWWWWWWWWWWWW
    ..WrrrWWWWWW##
    ...WWWWWWWWWW#
    .....WWWWWWWWW
    .......WWWWWWW
    .........WWWWW
    ...........WWW
""").mirrored().shaded("25WW")
SLY, LAUGHING, BEATEN = grids("""
    r##....  ..###..  .#..#..
    .#y##..  .#...#.  ..##...
    .#yy#y#  #.....#  ..##...
    ..####.  .......  .#..#..
""")
SMIRK, OPEN = (half.mirrored() for half in grids("""
    #...#  #####
    .###.  .MWMM
    .W...  .MMRr
    .....  ..Mrr
"""))
ROBE = grid("""
    ......WWWRrr
    ....WWWWWWRr
    ..WWWWW5WWWR
    .WWWWWW5WWWW
    WWWWWW55yyyy
    WWWWW54rrrrY
    rWrWr4rrRrrY
    .5554rrrRrrr
    ....rrrRrrrR
    ...rrrrRrrrR
    ...RRRRRRRRM
    .....WW55...
""").mirrored()
TAIL = grid("""
    ...W......
    ..WW......
    .WWWw.....
    WWWWww....
    WWzWwyw...
    zWzyzyya..
    zzyyyyaa..
    zyyyyyaao.
    zyyyyyaao.
    .yyyyyaao.
    .yyyyaaao.
    ..yyaaaao.
    ...aaaaoo.
    ....aaaoo.
    .....aaooo
    .......ooo
""")
TAILS = ((9, 3), (2, 13), (2, 25))

ORBS = grids("""
    ....K.....  .....K....  ......K...  .....K....
    ...KK.....  .....KK...  .....KK...  ....KK....
    ...KkK..K.  .K..KkK...  .K..KkK...  ...KkK..K.
    ..KkkKKKK.  .KKKKkkK..  .KKKkkKK..  ..KKkkKKK.
    .KkkjjkkKK  .KkkjjkkK.  KKkkjjkkK.  .KkkjjkkK.
    KkkjWWjkkK  KkjjWWjjkK  KkkjWWjkkK  KkkjjjjkkK
    KkjWWWWjkK  KkjWWWWjkK  KkjWWWWjkK  KkjjWWjjkK
    KkjWWWWjkK  KkjWWWWjkK  KkjWWWWjkK  KkjjWWjjkK
    .KkjWWjkK.  .KjjWWjjK.  .KkjWWjkK.  .KkjjjjkK.
    ..KKkkKK..  ..KKkkKK..  ..KKkkKK..  ..KKkkKK..
""")


def fox(eye, mouth, sway=0, nod=0):
    tail = bent(TAIL.placed(14, TAIL.height), TAIL.height - 1, 0, sway).inked()
    fan = layers(SIZE // 2, SIZE, *((tail, x - 3, y) for x, y in TAILS)).mirrored()
    head = HEAD.copy().put(eye, 4, 11).put(eye.flipped(), 17, 11).put(mouth, 9, 18)
    return fan.put(ROBE.inked(), 11, 32).put(head.inked(), 9, 11 + nod)


def draw(atlases):
    main = atlases.main
    main.animation("boss5EnemySpriteStandAnim_", [fox(SLY, SMIRK, 2 * sway, sway == 0) for sway in FLUTTER])
    main.animation("boss5EnemySpriteLaughAnim_", [fox(LAUGHING, OPEN, sway, -2 * abs(sway)) for sway in FLUTTER])
    main.animation("boss5EnemySpriteShootAnim_", [fox(SLY.recoloured("y", "x"), OPEN, sway, 1) for sway in (-2, 2)])
    main.animation("boss5EnemySpriteDefeatAnim_", [fox(BEATEN, OPEN, -2, 3)])
    main.animation("cursedEnemySpriteAnim_", [orb.inked().placed(16, 16) for orb in ORBS])
