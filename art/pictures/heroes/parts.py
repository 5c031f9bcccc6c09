"""The snorvel, piece by piece, in the lilac of the first skin. Side views face left."""

from pixelkit import grid, grids

BODY = grid("""
    .......VVVVVVVV.......
    .....VVqqqqqqppVV.....
    ...VVqqqqqqppppppVV...
    ..VqqqqqpppppppppppV..
    ..VqqqppppppppppppPV..
    .VqqpppppppppppppppPV.
    .VqppppppppppppppppPV.
    .VqppppppppppppppppPV.
    VqqppppppppppppppppPPV
    .VpppppppppppppppppPV.
    VqpppppppppppppppppPPV
    VVppppppppppppppppPPVV
    .VppppppppppppppppPPV.
    .VPppppppppppppppPPPV.
    ..VPPpppppppppPpPPPV..
    ..VVPPpPppPppPPPPPVV..
    ....VPPPPPPPPPPPPV....
    .....VVVVVVVVVVVV.....
""")

FORELOCK = grid("""
    ...VV..
    .VVqV.V
    VqVqqVV
    VqqqqqV
    .qqqqq.
""")

BACK_FUR = grid("""
    ..q.q.......
    ...q....P.P.
    .........P..
    P.P.........
    .P..........
""")

EAR, EAR_BEHIND, EAR_DROOPING = grids("""
    VVV.....  VVV.....  ..........
    VqqVV...  VqqVV...  ..........
    VqjqqV..  VqPqqV..  ..........
    VqqjjpV.  VqqPqpV.  ...VVVV...
    VqjkjjpV  VqppPppV  .VVqqqqVV.
    .VpjkkpV  .VpppPpV  VqqjjjjppV
    .VPpkkPV  .VPppPPV  .VppkkkkPV
    ..VPPkPV  ..VPPPPV  ..VVPPPPV.
    ...VVPP.  ...VVPP.  ....VVVV..
""")

EYES = dict(zip(("open", "straining", "happy", "startled"), grids("""
    .WWW.  .....  .....  .WWW.
    WW##W  ##...  .....  WWWWW
    W#W##  .###.  .###.  WW#WW
    W####  ...##  ##.##  WW#WW
    W##V#  .###.  #...#  WWWWW
    .W##.  ##...  .....  .WWW.
""")))

# Not the left eye's mirror image: the glint stays towards the light.
RIGHT_EYE = grid("""
    .WWW.
    W##WW
    #W##W
    ####W
    ##V#W
    .##W.
""")

SNOUT_FRONT, SNOUT_TOOTING = grids("""
    ....qp....  ...VVVV...
    ...VqpV...  ..VzzzaV..
    ...VVVV...  .VzzaaaaV.
    ..VzzyaV..  VzaOMMOaoV
    .VzaOOaoV.  VzaM##MaoV
    .VyO##aoV.  VaaM##MaoV
    .VaaMMooV.  .VaaMMaoV.
    ..VoooOV..  ..VoooOV..
    ...VVVV...  ...VVVV...
""")

SNOUT_SIDE = grid("""
    .VV......
    VzaV.....
    VzaqVVV..
    VMaqqqqqq
    VMapppppp
    VMoPPPPPp
    VaoPVVVV.
    VoOV.....
    .VV......
""")

CHEEK = grid("kkk")

HAND, FOOT, FOOT_SIDE, TAIL = grids("""
    .VVV.  .VVVV.  ..VVVV.  ..VVV..
    VqqpV  VppppV  .VqpppV  .VwwwV.
    VqppV  VqqpPV  VqqppPV  VwwwwqV
    VppPV  .VVVV.  .VVVVV.  VwwwqqV
    .VVV.  ......  .......  .VqqpV.
    .....  ......  .......  ..VVV..
""")

ARM_REACHING = grid("""
    .VVVV...
    VqqqpVVV
    Vqpppppp
    VppPPPPp
    .VVVVVV.
""")

ARM_SIDE = grid("""
    P....P
    VqqppV
    VqppPV
    .VVVV.
""")

ARM_RAISED = grid("""
    .VVV...
    VqqpV..
    VqpppV.
    VpppppV
    .VPpppp
    ..VPPp.
    ...VV..
""")

SWEAT = grid("""
    ..I..
    .IfI.
    IfWCI
    ICCbI
    .III.
""")

RIPPLES = grids("""
    ..ff....................ff..  .f........................f.
    .fCC....................CCf.  f.fC....................Cf.f
    .fCWWC................CWWCf.  f.fWCC................CCWf.f
    ..fCCWWWWCCWWWWWWCCWWWWCCf..  .f.CWWCCWWWWCCCCWWWWCCWWC.f.
    ....ffCCCCCCCCCCCCCCCCff....  ..ff..CCCCCCCCCCCCCCCC..ff..
    .......fffff....fffff.......  .....fff...ffffff...fff.....
""")
