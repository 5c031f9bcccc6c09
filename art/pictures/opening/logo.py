"""The maker's mark: a crescent moon under sail."""

from opening.brush import curve, fill, modelled, put_centred
from opening.scenery import GLINT, SPARKLE
from opening.script import LETTERS, letter
from pixelkit import Picture

CANVAS = 140, 104


def moon_boat():
    def sail(*edge):
        return modelled(fill(Picture(*CANVAS), "W", curve(*edge)), ".fWW", shade=3)

    boat = Picture(*CANVAS).rect(68, 5, 2, 50, "t").rect(69, 5, 1, 50, "n")
    boat.put(sail((72, 11), (84, 23), (90, 42), (90, 42), (81, 40), (72, 43), (72, 43), (74, 27), (72, 11)))
    boat.put(sail((65, 17), (56, 28), (51, 43), (51, 43), (58, 41), (65, 43), (65, 43), (65, 17)))
    fill(boat, "c", curve((70, 3), (75, 2), (82, 5), (82, 5), (76, 6), (70, 8)))
    moon = Picture(*CANVAS).ellipse(39, 6, 62, 62, "z").ellipse(39, -5, 62, 56, ".")
    boat.put(modelled(moon, ".yzW", light=2, shade=3))
    boat.ellipse(46, 50, 5, 4, "y").ellipse(89, 50, 4, 4, "y").ellipse(95, 43, 3, 3, "y")
    boat.line("N", (59, 57), (60, 58), (63, 58), (64, 57)).line("N", (76, 57), (77, 58), (80, 58), (81, 57))
    boat.line("N", (68, 60), (69, 61), (71, 61), (72, 60)).rect(55, 59, 3, 2, "c").rect(83, 59, 3, 2, "c")
    for star, x, y in (SPARKLE, 105, 15), (GLINT, 42, 14), (GLINT, 115, 42), (SPARKLE, 25, 40):
        put_centred(boat, star, x, y)
    return boat


def name():
    result, x = Picture(*CANVAS), 13
    for character in "velloran":
        result.put(letter(CANVAS, character, x, 97, radius=2.1, size=0.75))
        x += round(LETTERS[character][0] * 0.75) + 7
    return result.put(Picture(CANVAS[0], 8, "f"), 0, 95, inside=True).trimmed()


def draw(atlases):
    # Doubled, because small screens show it at half size.
    logo = put_centred(moon_boat(), name(), 70, 88).scaled(2)
    atlases.intro.add("velloranLogo", logo)
    atlases.intro.add("velloranLogoShadow", logo.silhouetted("#").faded(0.7))
