"""The game's icon for the desktop: the snorvel cheering on a tile of lawn, and its face alone where there is little room."""

from heroes.skins import SKINS
from heroes.snorvel import Figure, Pose
from pixelkit import Picture, grid

# A tile of the park with its corners rounded off, lit from the top left: a rounded top, a flat middle of one row
# repeated, and a shaded bottom.
LAWN_TILE = grid("""
    ....GGGGGGGGGGGGGGGGGGGGGGGG....
    ..GGllllllllllllllllllllllhhGG..
    .GlllhhhhhhhhhhhhhhhhhhhhhhhhgG.
    .GllhhhhhhhhhhhhhhhhhhhhhhhhhgG.
    GllhhhhhhhhhhhhhhhhhhhhhhhhhhhgG
""" + " GlhhhhhhhhhhhhhhhhhhhhhhhhhhhhgG" * 22 + """
    GghhhhhhhhhhhhhhhhhhhhhhhhhhhggG
    .GghhhhhhhhhhhhhhhhhhhhhhhhhggG.
    .GGgggggggggggggggggggggggggggG.
    ..GGGgggggggggggggggggggggggGG..
    ....GGGGGGGGGGGGGGGGGGGGGGGG....
""")

# Ears, eyes with their glint, cheeks and the yellow snout, in sixteen pixels.
FACE = grid("""
    .VV..........VV.
    VqqV........VpPV
    VqkqVVVVVVVVpkPV
    .VkqqqqqpppppkV.
    .VqqpppppppppPV.
    VqpppppppppppPPV
    VqpW#pppppW#pPPV
    Vqp##ppppp##pPPV
    VkkpppyzzappkkPV
    .VppppaMMoppPPV.
    .VPppppppppppPV.
    ..VPPPPPPPPPPV..
    ...VVVVVVVVVV...
""")

CHEER = Pose(squash=-1, hop=1, hands=(-2, -2), arms="raised", eyes="happy")


def cheering_on_lawn():
    snorvel = Figure(SKINS[0], CHEER).front().trimmed()
    tile = LAWN_TILE.copy()
    tile.put(grid("%" * (snorvel.width - 6)), 3 + (32 - snorvel.width) // 2, 28)
    return tile.put(snorvel, (32 - snorvel.width) // 2, 30 - snorvel.height)


def face():
    return Picture(16, 16).put(FACE, 0, 2)


def draw(atlases):
    atlases.icons.add(cheering_on_lawn(), 32, 64, 128, 256)
    atlases.icons.add(face(), 16, 48)
