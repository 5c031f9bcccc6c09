"""The three ghosts: the plain one in its burial cap, the hooded purple one, and the alarm clock that calls time."""

from creatures.rig import BACK, FACINGS, FLOAT, FRONT, PUMP, SIDE, Creature, Limb, publish
from pixelkit import grid


def dangling(paw, y):
    """Limp paws, held out in front."""
    return {
        FRONT: Limb(paw, 4, y, PUMP).pair(),
        SIDE: [Limb(paw, 4, y + 1, PUMP, behind=True), Limb(paw, 13, y + 2, PUMP).offbeat()],
        BACK: Limb(paw, 4, y - 1, PUMP, behind=True).pair(),
    }


GHOST = Creature("""
    .........CC.........  .....CC...............  .........Cb.........
    ........CffC........  ....CffC..............  ........CCbb........
    ......WCffffb5......  ...CfffbWWWWW5........  ......WWWWWW55......
    ....WWCfffCCCb55....  ...CffCbWWWWWW55......  ....WWWWWWWWWW55....
    ...WWCCCbbbbbbb55...  ..CCCbbbbbWWWWW55.....  ...WWWWWWWWWWWW55...
    ..bbbWWWWWWWWWWbbB..  ..WWWWWWWWbbbbbbBB.CC.  ..CCbbbWWWWWWbbbBB..
    ..WWWWWWWWWWWWWW55..  .WWWWWWWWWWWWWWW5BCb..  ..WWWWWbbCCbbWWW55..
    .WWW@@WWWWWWWW@@W55.  .WWWWWW@@WWWWWWW55.bB.  .WWWWWWWCbbBWWWWW55.
    .WWW@&@@WWWW@&@@W55.  .WWW@&@@@WWWWWWW55....  .WWWWWWCbWWbBWWWW55.
    .WWW@@@@WWWW@@@@W55.  .WWW@@@@@WWWWWWW55....  .WWWWWCbWWWWbBWWW55.
    .WWWW@@@WWWW@@@WW55.  .WWWW@@@WWWWWWWW55....  .WWWWWWWWWWWWWWWW55.
    .WjjWWWWWWWWWWWWjj5.  .WWWWWWWWjjWWWWW55....  .WWWWWWWWWWWWWWWW55.
    .WWWWW#WWWWWW#WWW55.  .WWWWW#WWWWWWWWW555...  .WWWWWWWWWWWWWWWW55.
    .WWWWWW######WWW555.  .#####WWWWWWWWWW555...  .WWWWWWWWWWWWWWW555.
    .5WWWWWWrRRrWWWW555.  crRrWWWWWWWWWWWW5555.5  .5WWWWWWWWWWWWWW555.
    ..5WWWWWcrrrWWW555..  crr5WWWWWWWWWWWW555555  ..5WWWWWWWWWWWW555..
    ..55WWWWcrrRWW5554..  .rR55WWWWWWWWWW5555554  ..55WWWWWWWWWW5554..
    ...55WWWWrRWW5554...  ....555WWWWWW55555544.  ...55WWWWWWW55554...
    ....555WWWW55554....  .....455555555555444..  ....555WWW555544....
    ......455555544..5..  .......44555554444....  ..W..W55555544......
    ........4455555554..  ..........44444.......  ..5WW5555444........
    ...........44444....  ......................  ....44444...........
""", skin="W", clearance=3, loose=(15, 21), gait=FLOAT, limbs=dangling(grid(".WWW WWW5 W55. 5..."), 19))

PURPLE_GHOST = Creature("""
    ...........pPPP.....  ..............pPPP..  .....ppPP...........
    .........ppPPV.PP...  ...........pppPPV.P.  ...pP.pPPPP.........
    ........pPPPV.......  ........pppPPPPV....  .......pPPPV........
    ......ppPPPPPV......  ......ppPPPPPPV.....  ......ppPPPPVV......
    .....pPPPPPPPPV.....  ....ppPPPPPPPPV.....  .....ppPPPPPPPV.....
    ....pPPPPPPPPPPV....  ...pPPPPPPPPPPPV....  ....ppPPPPPPPPPV....
    ...pPPPKKKKKKPPPV...  ..KKKKKPPPPPPPPPV...  ...ppPPPPPPPPPPPV...
    ..pPPKK######KKPPV..  ..#####KKPPPPPPPV...  ..ppPPPPPPPPPPPPVV..
    ..pPK##########KPV..  ..#######KPPPPPPVV..  ..pPPPPPPPPPPPPPVV..
    .pPK#$$######$$#KPV.  .######$$#KPPPPPVV..  .ppPPPPPPPPPPPPPPVV.
    .pPK#$&$$##$$&$#KPV.  .###$$&$$#KPPPPPVV..  .pPPPPPPPPPPPPPPPVV.
    .pPK##$$$##$$$##KPV.  .####$$$##KPPPPPVV..  .pPPPPPPPPPPPPPPVVV.
    .pPK############KPV.  .#########KPPPPPVV..  .KKPPPPPPPPPPPPVVKK.
    .PPK##W######W##KPV.  .#####W###KPPPPVVV..  .PPKKKPPPPPPPVKKKVV.
    .PPPK##WWWWWW##KPVV.  ..WWWW###KPPPPPVVV..  .PPVVVKKKyYKKKVVVVV.
    ..PPPKK#W##W#KKPVV..  ..#W###KKPPPPPPPVV..  ..PPPPVVKYYKVVPPVV..
    ..pPPPPKKKKKKPPPVV..  ...KKKKPPPPPPPPPVVV.  ..pPPPPKKVVKKPPPVV..
    ..pPPPPPPyYPPPPPVV..  ...yYPPPPPPPPPPPPVVV  ..pPPVPKVPPPKVPPVV..
    .pPPPVPPPPPPPVPPPVV.  ....pPPPPVPPPPVPPVVV  .pPPPVPPPPPPPVPPPVV.
    .pPPPVPPPPPPPVPPPVV.  ....pPPPPPVPPPPVV.VV  .pPPPVPPPPPPPVPPPVV.
    .PPPV.PPPVPPPV.PPVV.  .....PPPV.PPPV.PVV..  .PPPV.PPPVPPPV.PPVV.
    .PPV..PPV..PPV..PVV.  ......PPV..PPV..PVV.  .PPV..PPV..PPV..PVV.
    .PV....V....V....VV.  ........V....V......  .PV....V....V....VV.
""", skin="#", lash="y", clearance=3, loose=(17, 22), gait=FLOAT, limbs=dangling(grid(".qqq qqpp q.p. q.p."), 20))

HURRY_UP_GHOST = Creature("""
    ..zyy....45....zyy..  ........zyyy........  ..zyy....45....zyy..
    .zyyyY...34...zyyyY.  .......zyyyyY.......  .zyyyY...34...zyyyY.
    zyyyYY.cccrrr.YyyyYY  .......yYYYYY.......  zyyyYY.cccrrr.YyyyYY
    yyYY.ccrrrrrrrr.YYYY  .........34.........  yyYY.ccrrrrrrrr.YYYY
    .Y..crrwwwrwwrrR..Y.  .....wwccrrrrr......  .Y..crrrrrrrrrrR..Y.
    ...crwwwwwrwwwwrR...  ....wwwcrrrrrrR.....  ...crrrrrrrrrrrrR...
    ..crwwwwwwrwwwwwrR..  ...ww#wwcrrrrrrR....  ..ccrrrrrrrrrrrrRR..
    ..crw@@wwwrww@@wrR..  ...ww#wwcrrrrrrR..yy  ..crrrzyrrrrzyrrRR..
    .crww@&@wwrw@&@wwrR.  ..www@@wwcrrrrrRR.yY  .ccrrzyyYrrzyyYrrRR.
    .crww@@@wwrw@@@wwrR.  ..w@&@@wwcrrrrrRRyyY  .crrryyRyyyyRyYrrRR.
    .crww@@@wrrw@@@wurR.  ..w@@@wwwcrrrrrRRYyY  .crrryyYYYYyyYYrrRR.
    .crwwwwwrrwwwwwwurR.  ..wwwwwwwcrrrrrRR.yY  .crrrrYYRRRRYYRrrRR.
    .rrwwwwwwwwwwwwwurR.  ..wwwwwwucrrrrrRR.YY  .rrrrrrRRrrrrRRrrRR.
    ..rrwwwwMMMMwwwurR..  ...MMMwucrrrrrRR....  ..rrrrrrrrrrrrrRRR..
    ..RrwwwMMrrMMuurRR..  ...WMWMucrrrrRRR....  ..RrrrrrrrrrrrRRRR..
    ...RrruuuuuuuurRR...  ....uuurrrrRRRRC....  ...RRrrrrrrRRRRRR...
    ....RRRrrrrrrRRR....  .....RRRRRRRRRffC..f  ....RRRRRRRRRRRR....
    ....ffCRRRRRRCCC....  ......fWffffffffCffC  ....ffCRRRRRRCCC....
    .....fWffffffCC.....  .......CffffffffffC.  .....fWffffffCC.....
    ......ffffffCC..f...  .........CCffffCCC..  ...f..ffffffCC......
    ........CCffffffC...  ...........CCCC.....  ...CffffffCC........
    ...........CCCC.....  ....................  .....CCCC...........
""", skin="w", clearance=3, loose=(16, 21))


def draw(atlases):
    publish(atlases, "ghostEnemy", GHOST.clips())
    publish(atlases, "purpleGhostEnemy", PURPLE_GHOST.clips())
    publish(atlases, "hurryUpEnemy", {"Stand" + facing: HURRY_UP_GHOST.frames(facing, FLOAT) for facing in FACINGS})
    # Every enemy holds a slot for pushing, though none pushes.
    publish(atlases, "enemy", {"Push" + facing: [GHOST.frame(facing)] for facing in FACINGS})
