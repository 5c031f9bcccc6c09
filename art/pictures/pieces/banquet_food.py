"""Foods 22 to 27, for the banquet hall. The grids are unoutlined: `foods` inks them."""

from pixelkit import grid, layers

DRUMSTICK = grid("""
    ....aaaoo...........
    ..aazzaoooO.........
    .azzaaoooooO........
    .azaaooOooooO.......
    aaaaooooOoooO.......
    aaaooOoooOooOO......
    aaooooOooooooO......
    ooooooooooOooOO.....
    OoooOooooooOoOO.....
    .OoooOooOoooooON....
    .OOooooooOoooOON....
    ..OOOOoooooOOOON....
    ....NOOOOOOOOOwW....
    ......NNNNOONwWWw.Ww
    ..........NN.4wWWWWw
    ..............4wWww4
    ...............WWw4.
    ..............WWw4..
    ...............w4...
""")

PUDDING = grid("""
    .........cr.........
    ........WrRw........
    .......WWWww5.......
    .....nnnw555NNN.....
    ....nttnnnnnnNNN....
    ....ntnnnnnnNNND....
    ....NnnNNnNNNNDD....
    ...zzNNzzNNyyNDYY...
    ...zwzNzyyNyyyyYY...
    ...zwzzyyyyyyyyYY...
    ..zzwzyyyyyyyyyYYY..
    ..zzzzyyyyyyyyyYYY..
    .WzzzyyyyyyyyyYYYY5.
    WWyyyyyyyyyyYYYYY455
    WW5YYyyyyYYYYYYY4455
    .WWW5YYYYYYYYY44555.
    ..5WWWWWWWWWW55554..
    ....444444444444....
""")

GRAPE = grid("""
    .pppP.
    pqwpPV
    ppppPV
    PppPPV
    VPPPPV
    .VVVV.
""")

VINE = grid("""
    ....Nn..hhg.
    .....N.hlhgG
    .hhg.NhhggGG
    hlggGN.GgGG.
    .gGG.N......
""")

GRAPE_PLACES = [(7, 15), (4, 11), (9, 11), (2, 7), (12, 7), (7, 7), (0, 3), (14, 3), (9, 3), (5, 3)]
GRAPES = layers(20, 21, *[(GRAPE, x, y) for x, y in GRAPE_PLACES], (VINE, 4, 0))

PIE = grid("""
    ......sstsstst......
    ...stsuuusssssstt...
    .ssuuRsuRrsuRrssttn.
    .suurRsurRsurRsRttn.
    ssusssssssssssssstnn
    sturRsucRsurRsrRttnt
    ssuRRsuRRsuRRsRMtttn
    tssssssssssssssttnnn
    sstsRRsuRRsuRMtttntn
    .sstsstsstssttnttnn.
    .nttnttnttnttnnnnNN.
    .4nnNnnNnnNnnNNNN23.
    ..5545545544344332..
    ..5545545544344332..
    ...44344344333322...
""")

PANCAKES = grid("""
    ........zzzy........
    .....aaazzyYaao.....
    ..aaaOOOyyYYOOaaoo..
    .azaOooOOOOOOOOaaoo.
    .aaaaOOOOOOOOOOOaoo.
    .uaaaaOOOaaaOOOoooss
    .uuuuuOOuuuuuOOssst.
    .ooouuOOuuuusOOstOO.
    uaaooooOoooooOOOOoos
    uuuuuuuuuuuusOOsssst
    .ooouuuuuuussONstOO.
    .uaooooooooooOOOOos.
    WuuuuuuuuuuussOssst5
    WWtuuuuuuussssNstt45
    WW5ttttttttttttt4455
    .WWWWWWWWWWWWW55555.
    ...44444444444444...
""")

CAKE = grid("""
    .....z...z....z.....
    .....a...a....a.....
    .....C...k....l.....
    .....b...K....g.....
    ....WbWWWKWWWwgw....
    ..WWWbWWWKWWWWgww5..
    .WcrWWWWWWWWWWwwcr5.
    .WrRWWcrWWWWcrwwrR5.
    .WWWWWrRWWWWrRww555.
    .jWWjWWWWkWWWww5K5K.
    .jjjjkWWkkkwwkkKKKK.
    .jjkkkkkkkkkkkkkKKK.
    .uwwuuuuuuuuuusssst.
    .jjkkkkkkkkkkkkkKKK.
    .jjkkkkkkkkkkkkKKKK.
    zWWkWWkWWkWwkwwK55KY
    zyWWWWWWWWwwww5555YY
    .yyyyyyyyyyyyYYYYYY.
    ...YYYYYYYYYYYYYY...
""")

FOODS = [DRUMSTICK, PUDDING, GRAPES, PIE, PANCAKES, CAKE]
