"""What stands in the office: desks and what lies on them, cabinets, boxes, the plant and the water cooler."""

from palette import BUSH
from pieces.slab import TILE
from pixelkit import Picture, grid, grids, layers
from scenery.joining import RISE, add_family, grounded, rimmed, rounded, scattered, standing, wall_set

DESK_FRONT = grid("""
    uuuuuuuuuuuuuuuuuuuuuuuu
    nnnnnnnnnnnnnnnnnnnnnnnn
    NNNNNNNNNNNNNNNNNNNNNNNN
    33333333333##########333
    34444444443##########343
    34442224443##########343
    33333333333#22222222#343
    34444444443#22222222#343
    34442224443222222222#343
    34444444443222222222#343
    ###########%%%%%%%%%####
""")
PAPERS = grid("""
    ...55555555.
    WWWWWWWWW55.
    W44444WWW55.
    WWWWWWWWW55.
    W4444444W55.
    WWWWWWWWW55t
    W44444WWW55t
    WWWWWWWWWttt
    WWWWWrrWWt..
    555555555t..
    .ttttttttt..
""")
BOOKS = grid("""
    ..eeeeeeeee.
    ..emmmmmeeT.
    ..eeeeeeeeT.
    ..TwwwwwwwT.
    rrTTTTTTTTT.
    RwwwwwwwwwR.
    RRRRRRRRRRRB
    .Bwwwwwwwww.
    .BBBBBBBBBBB
""").inked()
PHONE = grid("""
    ..crrrrrrr..
    .crrrrrrrrR.
    crrR.RR.rrrR
    RRR.rrrr.RRR
    ...rrwwrR...
    ..rrwMMwrR..
    ..rrrwwrrR..
    ..RRRRRRRR..
""").inked()
PENCILS = grid("""
    .k...B..
    .y..rB..
    .y..rB..
    .yz.rB..
    .yY.rI..
    .555555.
    53333334
    45544443
    45444443
    45444443
    44444433
    .333333.
""").inked()
STICKY_NOTES = grid("""
    zzzzzzz....
    yYYYYyy....
    yyyyyyy....
    yYYYjjjjjjj
    yyyyjKKKKkk
    yyyyjkkkkkk
    ....jKKKkkk
    ....jkkkkkk
    ....kkkkkkK
""")
DESK_LAMP = grid("""
    ....eeee....
    ..eemmeeT...
    .emmeeeeT33.
    .eeeeeTTT.33
    TTTTTTT....3
    .zWWz.....33
    ..zz.....33.
    ........33..
    .......33...
    .....eeeeT..
    ....emeeeTT.
    ....TTTTTTT.
""").inked()
CACTUS = grid("...k... ..hgG.. h.hgG.. ghhgG.g .ghgGgG ..hgGG. ooooooO .ooooO. .oooOO.").inked()
MONITOR = grid("""
    55555555555555554
    52222222222222224
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    52TTTTTTTTTTTTT24
    55555555555555h54
    44444444444444443
    .......333.......
    .....5554443.....
""")
KEYBOARD = grid("5555555555555..W5 5353535353535..W5 5533333333535..55 4444444444444....").inked()
LAPTOP = grid("""
    .222222222222.
    .2CCCffCCCCC2.
    .2CCffCCCCbb2.
    .2CffCCCCbbb2.
    .2CCCCCbbbbb2.
    .222222222222.
    .444444444444.
    54343434343445
    55343434343455
    55555444455555
    33333333333333
""").inked()
CABINET_DRAWER = grid("""
    2333333333333332
    3544444444444432
    354444wwww444432
    3544444444444432
    3544422222244432
    3544444444444432
""")
COPIER = grid("""
    .....WWWWWWWW.........
    .....W444444W.........
    .....WWWWWWWW.........
    ..222W4444WWW222222...
    .5222222222222222254..
    .5555555555555555554..
    .5WWWWWWWWW52222255443
    .555555555552mmh25r4..
    .444444444444444444W..
    .5444444444444444443..
    .5442222222222224443..
    .544#WWWWWWWWW##4443..
    .5444W44444WWW444443..
    .5444WWWWWWWWW444443..
    .5444555555555444443..
    .3333333333333333333..
    .5444444422244444443..
    .5444444444444444443..
    .3333333333333333333..
    .5444444422244444443..
    .4444444444444444433..
    ..22.............22...
""").cropped(1, 0, 19, 22)
SWIVEL_CHAIR = grid("""
    .....eeee
    ....emmee
    ...emeeee
    ...emeeee
    ...eeeeee
    ...eeeTee
    ...eeeeee
    ...Teeeee
    ....TTTTT
    33......2
    43.TTTTTT
    43eemmmmm
    .2emeeeee
    .2eeeeeee
    ..Teeeeee
    ..TTTTTTT
    ........4
    ........4
    .....3333
    ..3333..3
    .33.....3
    .22.....2
""").mirrored()
CARTON = grid("""
    ..ttttttttuutttttttt..
    .tttttttttuuttttttttn.
    ttttttttttuutttttttttn
    ttttttttttuutttttttttn
    ssssssssssuussssssssss
    nnnnnnnnnnssnnnnnnnnNN
    nnnnnnnnnnssnnnnnnnnNN
    nnnNnnnNnnssnnnnnnnnNN
    nnNNNnNNNnnnnnwwwwwnNN
    nnnNnnnNnnnnnnw333wnNN
    nnnNnnnNnnnnnnwwwwwnNN
    nnnnnnnnnnnnnnnnnnnnNN
    NNNNNNNNNNNNNNNNNNNNNN
""")
OPEN_CARTON = grid("""
    .......WW.bb......
    ss..WW.W5.bB...sst
    .ssNW5NW5NbBNNsst.
    ..sNW5DW5DbBDDst..
    ..ssssssssssssst..
    ..ttttttttttttnn..
    ..ttttNNNNttttnn..
    ..ttttttttttttnn..
    ..ttttttttttrrnn..
    ..nnnnnnnnnnnnnn..
""")
LEAF, UPRIGHT_LEAF = grids("""
    hhhh.....  ...h...
    hllhhg...  ..hhg..
    ghhlhgg..  .hhlgg.
    gghhGggG.  .hhlggG
    .gggggGG.  .hglggG
    ..GgggGG.  .ggggGG
    ....GGGGG  ..ggGG.
    ........G  ...GG..
""")
POT = grid("""
    .oNNNNNNNNNNo.
    aaoooooooooooO
    aoooooooooooOO
    .OOOOOOOOOOOO.
    .aooooooooooO.
    .aowowowowoOO.
    ..oooooooooO..
    ..ooooooooOO..
    ...OOOOOOOO...
""")
COOLER = grid("""
    ...CCCCCCCC...
    ..CffffffffC..
    .CfWffffffffC.
    .CfWffffffffC.
    .bCWCCCCCCCbb.
    .bbbbbbbbbbbB.
    .bCfCCCCfCCbb.
    .bCfCCCCCCCbb.
    .bbbbbbbbbbbB.
    .bCfCCCfCCCbb.
    ..bCCCCCCCbb..
    ....bbbbbB....
    .WWWW4bb4WWW5.
    WWWWWWWWWWWW55
    55555555555544
    W5533333333544
    W553r3333b3544
    W553R2222B3544
    W5532222223544
    W5532WW2223544
    W5532W52223544
    W5544444444544
    W5555555555544
    W5555555555544
    W5544444444544
    W5555555555544
    W5544444444544
    55555555555544
    .444444444444.
""")


def desk(width, depth):
    height = depth + RISE
    top = scattered(Picture(TILE, TILE, "s"), grid("UUUUUUU"), (2, 5), (14, 10), (5, 15), (13, 21))
    mass = top.tiled(width, height - 1).rect(0, 1, width, 1, "u").rect(1, 1, 1, height, "u")
    mass = rimmed(mass.rect(width - 2, 1, 1, height, "t").dots(".", (0, 0), (width - 1, 0)), "D")
    front = DESK_FRONT.tiled(width, DESK_FRONT.height).rect(0, 0, 1, 11, "D").rect(width - 1, 0, 1, 11, "D")
    return layers(width, height, (mass.rect(0, height - 2, width, 1, "."), 0, 0), (front, 0, height - front.height))


def computer_frames(table):
    """Lines of text appear one after another, each picture held for half a second."""
    for lines in range(1, 5):
        screen = MONITOR.copy()
        for row, length in enumerate((8, 5, 10)[:lines]):
            screen.rect(3, 3 + 2 * row, length, 1, "m")
        if lines == 4:
            screen.rect(3, 9, 2, 1, "W")
        yield from [layers(TILE, 40, (table, 0, 8), (screen.inked(), 2, 5), (KEYBOARD, 3, 22))] * 6


def cabinet():
    body = Picture(18, 26, "3").rect(0, 0, 18, 6, "5").rect(0, 6, 1, 20, "4").put(CABINET_DRAWER.tiled(16, 18), 1, 7)
    return rounded(body).inked().placed(20, 31, y=3).put(CACTUS, 9, 0).put(grid("yyy yyy yYY"), 3, 14)


def rubber_plant():
    stems = Picture(22, 26).line("G", (10, 25), (10, 6)).line("G", (11, 25), (11, 10))
    left, right = LEAF.inked(), LEAF.flipped().inked()
    return layers(TILE, 36, (stems, 1, 2), (UPRIGHT_LEAF.inked(), 7, 0), (left, 1, 6), (right, 12, 7),
                  (POT.inked(), 4, 25), (UPRIGHT_LEAF.inked(), 8, 10), (left, 0, 15), (right, 13, 16))


def sofa():
    """Two tiles deep, its back to the left."""
    cushion = rounded(Picture(15, 14, "g")).shaded(BUSH)
    arm = rounded(Picture(18, 8, "g").rect(0, 4, 18, 4, "G").rect(1, 0, 16, 1, "h"))
    back = rounded(Picture(6, 39, "g").rect(0, 0, 1, 33, "h").rect(5, 0, 1, 39, "G").rect(0, 33, 6, 6, "G"))
    pillow = grid("w......w wwwwwww5 .wwaww5. .waaaw5. .wwaw55. ww555555 5......5").inked()
    body = layers(22, 44, (Picture(20, 36, "F"), 1, 4), (cushion, 7, 7), (cushion, 7, 21), (arm.inked(), 1, -1),
                  (arm.inked(), 1, 33), (back.inked(), -1, 2), (pillow, 7, 10))
    return scattered(body, grid("nN nN"), (2, 42), (18, 42)).inked()


def draw(atlases):
    main = atlases.main
    desks = wall_set(desk)
    main.animation("desk_blockComputerAnim_", computer_frames(desks["b"]))
    desks["s"] = desks["d"].copy().put(LAPTOP, 4, 2)
    desks["q"].put(LAPTOP, 4, 4)
    desks["a"].put(PAPERS, 6, 5)
    desks["c"].put(BOOKS, 5, 5)
    desks["e"].put(PENCILS, 4, 0)
    desks["f"].put(CACTUS, 5, 4)
    desks["l"].put(BOOKS.recoloured("emT", "ayY"), 5, 6)
    desks["k"].put(PAPERS.cropped(0, 1, 9, 9), 8, 1)
    desks["d"].put(STICKY_NOTES, 6, 7)
    add_family(atlases, "desk", desks | {
        "p": grounded(cabinet()), "i": grounded(COPIER.inked(), 7), "r": grounded(SWIVEL_CHAIR.inked()),
        "h": grounded(sofa(), 0, rows=2)})
    main.add("office_block_a", standing(rubber_plant(), 24))
    main.add("office_block_b", standing(COOLER.inked(), 24))
    main.add("box_block_a", layers(TILE, 32, (CARTON.stretched(7, 2).inked(), 0, 15), (OPEN_CARTON.inked(), 1, 7)))
    main.add("background_2element_3", PHONE.placed(TILE, TILE, y=5))
    main.add("background_2element_4", DESK_LAMP.placed(TILE, TILE, y=1))
