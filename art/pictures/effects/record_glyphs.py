"""The glyphs that hop up in a level: the letters of "NEW RECORD!", and the digits of points."""

from pixelkit import grids

LETTERS = grids("""
    WW...WW  WWWWWWW  WW...WW  WWWWWW.  .WWWWWW  .WWWWW.  WWWWW..  WWW
    WWW..WW  WW.....  WW...WW  WW...WW  WWW....  WW...WW  WW..WW.  WWW
    WWWW.WW  WWWWW..  WW.W.WW  WW...WW  WW.....  WW...WW  WW...WW  WWW
    yy.yyyy  yy.....  yyyyyyy  yyyyyy.  yy.....  yy...yy  yy...yy  .y.
    yy..yyy  yy.....  yyy.yyy  yy..yy.  yyy....  yy...yy  yy..yy.  ...
    yy...yy  yyyyyyy  yy...yy  yy...yy  .yyyyyy  .yyyyy.  yyyyy..  yyy
""")

# A row gives its eighth glyph half the room, so the 7 is as narrow as the exclamation mark.
DIGITS = grids("""
    .WWWWW.  ..WWW..  WWWWWW.  WWWWWW.  WW..WW.  WWWWWWW  .WWWWW.  WWW  .WWWWW.  .WWWWW.
    WW...WW  .WWWW..  .....WW  .....WW  WW..WW.  WW.....  WW.....  ..W  WW...WW  WW...WW
    WW..WWW  ...WW..  ...WWW.  ..WWWW.  WW..WW.  WWWWWW.  WWWWWW.  .WW  .WWWWW.  WW...WW
    yyy..yy  ...yy..  .yyy...  .....yy  yyyyyyy  .....yy  yy...yy  .y.  yy...yy  .yyyyyy
    yy...yy  ...yy..  yy.....  .....yy  ....yy.  yy...yy  yy...yy  yy.  yy...yy  .....yy
    .yyyyy.  .yyyyyy  yyyyyyy  yyyyyy.  ....yy.  .yyyyy.  .yyyyy.  yy.  .yyyyy.  .yyyyy.
""")


def draw(atlases):
    for family, glyphs in (("recordParticle", LETTERS), ("pointParticle", DIGITS)):
        for number, glyph in enumerate(glyphs):
            flashes = [glyph, glyph.recoloured("Wy", "za")]
            atlases.main.animation(f"{family}{number}Anim_",
                                   [flash.placed(10, 12, 1, 5).outlined("M", corners=True) for flash in flashes])
