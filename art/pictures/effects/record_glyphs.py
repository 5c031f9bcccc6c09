"""The glyphs that float up from the snorvel: the game spells "NEW RECORD!" as 012 3145367."""

from pixelkit import grids

GLYPHS = grids("""
    WW...WW  WWWWWWW  WW...WW  WWWWWW.  .WWWWWW  .WWWWW.  WWWWW..  WWW  .WWWWW.  .WWWWW.
    WWW..WW  WW.....  WW...WW  WW...WW  WWW....  WW...WW  WW..WW.  WWW  WW...WW  WW...WW
    WWWW.WW  WWWWW..  WW.W.WW  WW...WW  WW.....  WW...WW  WW...WW  WWW  .WWWWW.  WW...WW
    yy.yyyy  yy.....  yyyyyyy  yyyyyy.  yy.....  yy...yy  yy...yy  .y.  yy...yy  .yyyyyy
    yy..yyy  yy.....  yyy.yyy  yy..yy.  yyy....  yy...yy  yy..yy.  ...  yy...yy  .....yy
    yy...yy  yyyyyyy  yy...yy  yy...yy  .yyyyyy  .yyyyy.  yyyyy..  yyy  .yyyyy.  .yyyyy.
""")


def draw(atlases):
    for number, glyph in enumerate(GLYPHS):
        flashes = [glyph, glyph.recoloured("Wy", "za")]
        atlases.main.animation(f"pointParticle{number}Anim_",
                               [flash.placed(10, 12, 1, 5).outlined("M", corners=True) for flash in flashes])
