"""What the pop-ups stand on: a picnic cloth for a veil, and the hem of the white band."""

from interface.fonts import lettering
from pixelkit import Picture, grid

# The top edge of the band; the game mirrors it for the bottom.
HEM = grid("""
    ################
    qqqqqqqqqqqqqqqq
    ppwwwwppppwwwwpp
    pppppppppppppppp
    PppppppPPppppppP
    WPppppPWWPppppPW
    WWPPPPWWWWPPPPWW
    WWWWWWWWWWWWWWWW
""")


def gingham():
    """Repeats every 16 pixels, which hides the jump when the veil's scroll starts over."""
    thread = Picture(16, 8, "W").faded(0.6)
    check = Picture(16, 16, "w").faded(0.5).put(thread).put(thread.turned())
    return check.tiled(64, 64)


def draw(atlases):
    atlases.hud.add("background_panel_1", gingham())
    atlases.hud.add("pausePanelPart1", HEM)
    atlases.hud.add("quit_text_en", lettering("leave the game?", "#"))
