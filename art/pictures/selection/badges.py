"""The small pictures of the selection screens: badge icons, the padlock and the paging marks."""

from interface.fonts import with_depth
from pieces.items import COIN
from pixelkit import grid

CLOCK = grid("""
    ....ccrr....
    ..ccWWWWrr..
    .cWWW#WWWWr.
    .cWWW#WWW5R.
    cWWWW#WWWW5R
    cWWWW#WWWW5R
    rWWWW####W5R
    rWWWWWWWWW5R
    .rWWWWWWW5R.
    .rr5WWW55RR.
    ..rR5555RR..
    ....RRRR....
""")

FOOTPRINTS = grid("""
    ........aao.
    .......azaoo
    .......aaaoo
    .aao...aaooO
    azaoo..aoooO
    aaaoo...ooO.
    aaooO.......
    aoooO...aoO.
    .ooO....oOO.
    ............
    .aoO........
    .oOO........
""")

PADLOCK = grid("""
    .......55555544.......
    .....55WW55554443.....
    ....55W5443334443.....
    ....5W543.....5443....
    ...5W543.......5443...
    ...5543........5443...
    ...5543........5443...
    ...5543........5443...
    ...4433........4333...
    ...3322........3222...
    .zzzzzzzzzzzzzzzzzzzy.
    zzWWzzzzzzzzzzzzzzzyyY
    zWzyyyyyyyyyyyyyyyyyaY
    zzyNyyyyyYYYYyyyyyNyaY
    zyyyyyyyY####YyyyyyyaY
    zyyyyyyY######zyyyyyaY
    zyyyyyyY######zyyyyyaY
    zyyyyyyyY####zyyyyyyaY
    zyyyyyyyyY##zyyyyyyyaY
    zyyyyyyyyY##zyyyyyyyaY
    zyyyyyyyY####zyyyyyyaY
    zyyNyyyyY####zyyyyNyaY
    yyyyyyyyyzzzzyyyyyyaaY
    aaaaaaaaaaaaaaaaaaaaYY
    YYYYYYYYYYYYYYYYYYYYYO
    .OOOOOOOOOOOOOOOOOOOO.
""")

PAGE_ARROW = grid("""
    .......WW.
    ......WWzy
    .....WWzyy
    ....WWzyya
    ...WWzyyya
    ..WWzyyyya
    .WWzyyyyya
    WWzyyyyyya
    zyyyyyyyya
    aayyyyyyya
    .aayyyyyya
    ..aayyyyya
    ...aayyyya
    ....aayyya
    .....aayya
    ......aaaa
    .......aa.
""")

SWIPE_MARK = grid("""
    ...W..........W...
    ..WW..........WW..
    .WWW....WW....WWW.
    WWWW...WWWW...WWWW
    .555...5555...555.
    ..55....55....55..
    ...5..........5...
""")


def draw(atlases):
    atlases.hud.add("clock_small_icon_1", CLOCK.inked())
    atlases.hud.add("steps_small_icon_1", FOOTPRINTS.inked())
    atlases.hud.add("coin_icon_1", COIN.inked())
    atlases.hud.add("lock_element", PADLOCK.inked())
    atlases.hud.add("trail_element", with_depth(PAGE_ARROW.padded().outlined("#"), "%", 2))
    atlases.hud.add("trail_element_2", SWIPE_MARK.padded().outlined("F"))
