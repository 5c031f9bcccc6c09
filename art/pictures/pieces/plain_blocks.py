"""Light blocks that differ from the crate only in looks."""

from palette import ICE, STONE, WOOD
from pieces.slab import slab, stamped, standing
from pixelkit import grid

FLOWER_BED = grid("""
    DDDDDDDDDDDDDDDDDD
    DNNNjNNNNNNNNhgNNN
    DNNjykNNNhNNhlggNN
    DNhgkgGNhgGNNgGGNN
    DNNgGGNNNGNNNNDNNN
    DNNNDNNNNNNNzNNNNN
    DNNNNNNWNNNzoyNNhN
    DNhNNNWy5NhgygGhgG
    DhgGNhg5gGNgGGNNGN
    DNGNNNgGGNNNDNNNNN
    DNNNNNNDNNNNNNNNNN
    tttttttttttttttttt
""")

HEADSTONE = grid("""
    .....55555555.....
    ...555444444443...
    ..55444444444433..
    .5544444224444433.
    .5444444224444433.
    .5444422222244433.
    .5444422222244433.
    .5444445225544433.
    .5444444224444433.
    .5444444224444433.
    .5444444554444433.
    .5442222422244433.
    .5444444444444433.
    .hg44222242224433.
    hggG44444444444gG.
""").inked()

FROST = grid("""
    ......WW....W.....
    .....WW....W......
    ....WW....W.......
    ...WW....W........
    ..WW....W.........
    .WW...............
    WW..............W.
    W..............WW.
    ..............WW..
    ..........W..WW...
    .........W..WW....
""")

COLUMN = grid("""
    .WWWWWWWWWWWWWWWWWWWw.
    WWwwwwwwwwwwwwwwwwwww5
    Wwww55555555555555www5
    Www5wwwwwwwwwwwwwwWww5
    Www5wwwwwwwwwwwwwwWww5
    Www5wwwwwwwwwwwwwwWww5
    WwwwWWWWWWWWWWWWWWwww5
    Wwwwwwwwwwwwwwwwwwwww5
    WWWWWWWWWWWWWWWWWWWW55
    5445555555555555555443
    5354444444444444444343
    .44.33333333333333.33.
    ...W5W4w54w5455343....
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    ...WwW5ww5ww4554443...
    .WWWwW5ww5ww455444355.
    WWww5w5ww5ww4554435555
    Wwwww555555544444w5555
    WWWWWWWWWWWWWWWWWWWW55
    5555555555555555555443
    5444444444444444444443
    .33333333333333333333.
""").inked()


def draw(atlases):
    atlases.main.add("garden_block_1", standing(stamped(slab(WOOD), FLOWER_BED)))
    atlases.main.add("cemetery_block_1", standing(slab(STONE).stretched(4, -6)).put(HEADSTONE, 2, 4))
    atlases.main.add("ice_block_1", standing(stamped(slab(ICE), FROST)))
    atlases.main.add("column_block", standing(COLUMN, rise=11))
