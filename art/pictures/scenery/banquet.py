"""What stands in the banquet hall: laid tables, chairs, candles, armour and the piano."""

from pieces.slab import TILE
from pixelkit import Picture, grid, grids, layers
from scenery.joining import RISE, add_family, grounded, rimmed, scattered, standing, wall_set

SKIRT = grid("""
    yRRRRRRRRRRy
    YRrrRRRRrrRY
    4MRRrrrrRRM4
    45MMRRRRMM54
    45w5MMMM5w54
    45w554455w54
    45w554455w54
    45w554455w54
    3YyYYYYYYyY3
    2222YyyY2222
""")
PLATE = grid("""
    ...YYYYY...
    .YYWWWWWYY.
    YWW55555WWY
    YW5WWWWW5WY
    YW5WWWWWWWY
    YWWWWWWWWWY
    .YYWWWWWYY.
    .55YYYYY55.
    ...55555...
""")
FORK, KNIFE = grids("""
    3.3  .3
    3.3  43
    333  43
    .3.  43
    .3.  43
    .3.  .2
    .2.  .2
    .2.  .2
""")
GOBLET = grid("zMMMY zyyyY .yyY. ..Y.. ..Y.. .yyY.").inked()
BOTTLE = grid(".yY. .gG. .gG. hgGG hgGG wwu5 wRu5 hgGG gGGG").inked()
POSY = grid("""
    ...kj....
    .rrKkzy..
    rcrgGyYkj
    .RRggGgKk
    ..hgGGg..
    ...CbB...
    ..CfbbB..
    ..CbbbB..
    ...bBB...
""").inked()
FLAMES = grids("""
    .a.  a..
    .ya  ay.
    aza  aza
    yWy  yWy
    .z.  .z.
""")
TAPER = grid("Ww5 Ww5 wW5 ww5 ww5 ww5")
CANDELABRA = grid("""
    .......zyy
    ........yY
    .........y
    zyyY.....y
    .yY.....zy
    .yY......y
    .yyY..yY.y
    ..yyyyY.yy
    ....YYyyyy
    ........Yy
    .........y
    ........zy
    ........yy
    .........y
    .........y
    .........y
    .........y
    .........y
    ........zy
    ........Yy
    .........y
    ........zy
    ......zzyy
    ....zzyyyy
    ...yyyYYYY
    ...YY...YY
""").mirrored().shaded("NYyz", light=0, shade=1)
CHAIR = grid("""
    .......zy
    .z...zyyy
    .yyzyyYYY
    .yYYRRRRR
    .yYRrrrrr
    .yYRrcrrr
    .yYRrrrRr
    .yYRrrrrr
    .yYRrRrrr
    .yYRrrrrr
    .yYRRrrRr
    .yYMRRRRR
    zyYMMMMMM
    yYRrrrrrr
    yRrccrrrr
    YRrcrrrrr
    YRrrrrrrr
    YRRrrrrrr
    yMRRRRRRR
    zyyyyyyyy
    yYYYYYYzy
    yY......Y
    yY.......
    .yY......
    yYY......
""").mirrored()
ARMOUR = grid("""
    .........rrr........
    ........rcrrR.....5.
    ........5RR.RR...553
    ......55544..R...543
    .....5W54443......3.
    .....5554443......n.
    .....2#2#2#2......n.
    .....5444433......n.
    ......42423.......n.
    ..555..333..443...n.
    .5W545554444443...n.
    .44335W544433322..n.
    yyyyyyY5444332433.n.
    yBBwBBY5444332.44543
    yBBwBBY444333....433
    ywwwwwYYYyYYY.....n.
    yBBwBIY544433.....n.
    .yBwIY5443.433....n.
    ..yYY.543..432....n.
    ......443..332....n.
    ....55543..44333..n.
    .ttt44433tt33322ttN.
    .ttttttttttttttttttn
    .nnnnnnnnnnnnnnnnnNN
    .NNNNNNNNNNNNNNNNNNN
""")
URN = grid("""
    ........kj........
    ...rr..kjjK..zy...
    ..rcrR.KkKK.zyyY..
    ..rrRRhgKKgGyyYY..
    hg.RRgGgWWgGgYY.gh
    .ggkjgGWWw5Ggrrgg.
    ..kjjKgGw5ggrcrR..
    .gKkKKGggGGgrrRRg.
    hg.KKGGgGGgGGRR.gG
    g..WWWWWW555544..G
    ....4444444333....
    ....WW55555443....
    ...WWyyyyyYYY43...
    ...WW5555555443...
    ....W555555443....
    .....55554443.....
    .......4433.......
    .......5543.......
    .....WW555443.....
    ...WWWWW5555554...
    ...555555444433...
    ...444444433333...
""")
PUNCH_BOWL = grid("""
    ............43..
    ...ffffffff43...
    .ffKKKKKKK43Kff.
    fKKkkkyykk3kkKKf
    fKkkkyzYkkkjjkKf
    WffkkkkkkkkkkffC
    fWfffffffffffCCC
    .fWkkkkkkkkKKCC.
    ..ffkkkkKKKKCC..
    ....ffCCCCCC....
    .....fffCCC.....
""").inked()


def table(width, depth):
    height = depth + RISE
    top = height - SKIRT.height
    mass = Picture(width, height, "w").put(SKIRT.tiled(width, SKIRT.height), 0, top).rect(0, top - 1, width, 1, "5")
    mass.rect(3, 3, width - 6, top - 6, "U").rect(4, 4, width - 8, top - 8, "w").rect(width - 2, 0, 1, top, "5")
    mass.put(scattered(Picture(TILE, TILE), grid(".u. uuu .u."), (10, 9), (11, 20)).tiled(width, top - 5))
    return rimmed(mass.dots(".", (0, 0), (width - 1, 0)), "2")


def round_table():
    cloth = Picture(TILE, 27).ellipse(0, 14, TILE, 13, "5").rect(0, 8, TILE, 13, "5")
    for x in range(TILE):
        sag = round(6 * (1 - ((x - 11.5) / 12) ** 2) ** 0.5)
        cloth.put(SKIRT.stretched(6, 2).cropped((x + 6) % 12, 0, 1, 12), x, 9 + sag)
    return rimmed(cloth.ellipse(0, 0, TILE, 17, "5").ellipse(0, 0, TILE, 16, "w"), "2")


def candle(frame):
    return layers(5, 13, (TAPER.inked(), 0, 5), (FLAMES[frame % 2], 1, 0))


def candelabra(frame):
    stand = CANDELABRA.inked().placed(40, 52, y=23)
    for index, (x, y) in enumerate(((10, 15), (17, 12), (25, 15))):
        stand.put(Picture(11, 11).ellipse(0, 0, 11, 11, "z").faded(0.25), x - 3, y - 3).put(candle(frame + index), x, y)
    return stand


def piano():
    """A grand piano, two tiles deep, with its keys to the front."""
    lid = Picture(22, 31).polygon("2", (0, 30), (0, 3), (3, 0), (9, 0), (12, 3), (13, 10), (16, 14), (21, 17), (21, 30))
    case = layers(22, 45, (lid.silhouetted("1"), 0, 4), (lid.shaded("#123", shade=1), 0, 0))
    case.line("3", (3, 16), (8, 7)).line("3", (3, 20), (9, 10)).rect(0, 33, 22, 8, "1").rect(1, 33, 20, 5, "W")
    case.put(grid("#.#..#.#.#..#.#..#").tiled(18, 3), 2, 33).rect(1, 38, 20, 1, "4").rect(9, 31, 4, 1, "Y")
    case.put(grid("wwwww5wwww w333w5w33w wwwww5wwww w33ww5w33w wwwww5wwww"), 6, 24)
    return scattered(case, grid("21 21 21 yY"), (1, 41), (19, 41)).inked()


def buffet():
    """A sideboard, two tiles deep, with the punch and its goblets."""
    sideboard = table(TILE, 2 * TILE).put(PUNCH_BOWL, 3, 6)
    return scattered(sideboard, GOBLET, (4, 21), (13, 23), (5, 32)).put(BOTTLE, 13, 31)


def draw(atlases):
    main = atlases.main
    tables = wall_set(table)
    tables["a"].put(PLATE, 7, 7)
    tables["c"].put(PLATE, 6, 8)
    tables["e"].put(BOTTLE, 5, 0).put(GOBLET, 12, 3)
    tables["f"].put(POSY, 7, 5)
    tables["k"].put(PLATE, 7, 1)
    tables["l"].put(POSY, 6, 6)
    tables["g"].put(PLATE, 6, 7)
    tables["d"].put(GOBLET, 8, 7)
    small_table = standing(round_table(), lift=0)
    add_family(atlases, "table", tables | {
        "q": small_table.copy().put(POSY, 6, 5), "p": grounded(ARMOUR.stretched(19, 2).inked()),
        "i": grounded(URN.inked(), 7), "h": grounded(piano(), 0, rows=2),
        "r": Picture(TILE, 62).rect(0, 52, TILE, 10, "%").put(buffet())})
    holder = grid("..yY... zyyyyYY .YYYYY.").inked()
    main.animation("table_blockCandleAnim_", [
        layers(TILE, 40, (small_table, 0, 8), (holder, 7, 20), (candle(frame), 9, 9)) for frame in range(2)])
    main.add("chair_block_a", standing(CHAIR.inked(), lift=0))
    main.animation("candleBlockAnim_", map(candelabra, range(2)))
    main.add("fork_bg_1", layers(TILE, TILE, (FORK, 3, 7), (PLATE, 7, 7), (KNIFE, 19, 7)))
