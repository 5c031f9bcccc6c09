"""Foods 1 to 7, for the park. The grids are unoutlined: `foods` inks them."""

from pixelkit import grid

APPLE = grid("""
    .........N..hhg...
    ........Nn.hlggG..
    ........N.hggGG...
    ...ccrr.N..GGr....
    ..ccccrRNRrrrrrr..
    .ccwwcrrRRrrrrrrR.
    ccwwccrrrrrrrrrrRR
    ccwccrrrrrrrrrrrRR
    ccccrrrrrrrrrrrrRR
    cccrrrrrrrrrrrrrRR
    rcrrrrrrrrrrrrrrRR
    rrrrrrrrrrrrrrrRRR
    rrrrrrrrrrrrrrrRRR
    .rrrrrrrrrrrrrRRR.
    .RrrrrrrrrrrrRRcR.
    ..RRrrrrrrrRRRcR..
    ..RRRRRRRRRRRRRR..
    ...RRRRRRRRRRRR...
    .....RRR..RRR.....
""")

SANDWICH = grid("""
    ................tt..
    ..............ttuthh
    ............ttuuuthg
    ..........ttuuwuutrh
    ........ttuuwuuuutrg
    ......ttuuwuuuusutyh
    ....ttuuuuuusuuustyt
    ..ttuuuuusuuuuussttn
    ttuuuuuuuuuuussssttn
    uwwwwwwwwwwwwwwwuunn
    tuuuuuuuuuuuuuuusshg
    hlhhlhhhlhhhlhhhhggR
    hgRrhgrrhgrrrhgRRgRY
    .crrrrRcrrrrRcrrRRYn
    .yyyyyyyyyyyyyyyYYnn
    uwwwyYwwwwwwyYwwuunn
    uuuuuuuuuuuuuuuussn.
    ttttttttttttttttnn..
""")

RICE_BALL = grid("""
    ........WWWw........
    .......WWWWww.......
    ......WWWWWWw5......
    .....WWWWrcWww5.....
    ....WWW5WRrWWw55....
    ....WWWWWWWWWww5....
    ...WWWWWWWWW5Ww55...
    ..WWW5WWWWWWWWww55..
    ..WWWWWWWWWWWWWw55..
    .WWWWWGGGGGGGFWww55.
    .WWWWWGFFFFFFFW5w55.
    WWW5WWGFFFFFF#Www555
    WWWWWWGFFFFFF#www555
    WwWWWwGFFFFFF#ww5554
    5wwwwwFFFFFFF#555554
    .55555FFFFFF##55544.
    ..5555FFFF####4444..
""")

BURGER = grid("""
    ......aaaaaaao......
    ....aazzaaaaaaao....
    ..aazzzaaawaaaaaoo..
    .aazzaaaaaaaaawaaoo.
    .aaaawaaaaaaaaaaaoo.
    aaaaaaaaawaaaaaawooO
    aawaaaaaaaaaaaaaoooO
    ooaaaaaaaaaaaaooooOO
    .OOOOOOOOOOOOOOOOOO.
    hlhhlhhhlhhhlhhhhghg
    hgRrhgrrhgrrrhgRRgGg
    .yyyyyyyyyyyyyyyyYY.
    NnNyyyYNNNNyyyYNNNDD
    NNNNyYNNnNNNyYNNNDDD
    .DDDDDDDDDDDDDDDDDD.
    .aaaaaaaaaaaaaaaooO.
    .oaaaaaaaaaaaaoooOO.
    ..oooooooooooooOOO..
""")

STRAWBERRY = grid("""
    .........hg.......
    ........hg........
    ...hhh..hg..ggg...
    ....hlhhhggggG....
    ..crhhhggggggGGr..
    .cchhgRhggGRggGrR.
    ccwcrRrrhgRrrRRrRR
    cwccrrrrRGrrrrzrRR
    cccrrzrrrrrrrrRrRR
    czrrrRrrrrzrrrrrRR
    rRrrrrrrrrRrrrrRRR
    .rrrrrrzrrrrrzrRR.
    .rrzrrrRrrrrrRRRR.
    ..rRrrrrrrzrrRRR..
    ..rrrrrrrrRrRRaR..
    ...RrrzrrrrRRRR...
    ....RrRrrRRaRR....
    .....RRRRRRRR.....
    .......RRRR.......
""")

HOT_DOG = grid("""
    ..............crr...
    .........aaaacrrrR..
    .......aazzacryyrR..
    ......azzaacrrryRR..
    .....azaaacryyyyROo.
    ....azaaacrryrRROaao
    ...azaaacrrryRROaaao
    ..aaaaacryyyyROaaaoo
    .aaaaacrryrRROaaaaoO
    .aaaocrrryRROaaaaooO
    .aaocryyyyROaaaaooO.
    .aocrryrRROaaaaooO..
    ..crrryRROaaaaooO...
    .crryyyROaaaaooO....
    .crrrRROaaaaooO.....
    .rrrRROaaaoooO......
    ..RRR.ooooOOO.......
    .......OOOO.........
""")

CHEESE = grid("""
    ............zzz.....
    ..........zzzzzzz...
    ........zzzzYYzzzz..
    ......zzzzzzyyzzzzz.
    ....zzzYYzzzzzzzzzzz
    ..zzzzzyyzzzzzzYYzzz
    zzzzzzzzzzzzzzzzzzzy
    yyyyyyyyyyyyyyyyyyYa
    yyyyyyyyyOOYyyyyyyYa
    yyOYyyyyOYYYayyyyyYa
    yyYayyyyOYYaayyyyOY.
    yyyyyyyyyYaayyyyyY..
    yyyyyOYyyyyyyyyyyYa.
    yyyyOYYayyyyyOYyyyYa
    yyyyyYayyyyyyYayyYYa
    YYYYYYYYYYYYYYYYYYY.
""")

FOODS = [APPLE, SANDWICH, RICE_BALL, BURGER, STRAWBERRY, HOT_DOG, CHEESE]
