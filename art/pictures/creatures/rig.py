"""Poses a creature's hand-spelled bodies and limbs into its frames.

Bodies and limbs are spelled without an outline. In a body, "@" is the dark of an eye, "&" its white and "$" its iris,
which lets a pose wipe the eyes and draw another expression in their place.
"""

from dataclasses import dataclass, field, replace

import numpy as np
from pixelkit import Picture, grid, grids

WIDTH, HEIGHT = 32, 34  # The game mirrors side views about the middle of this width.
GROUND = 31  # The row of the outline under the feet.
FRONT, SIDE, BACK = FACINGS = ("Front", "Side", "Back")

# Where a limb is on each of the four beats of a walk.
STILL = ((0, 0),) * 4
STEP = ((0, -2), (0, 0), (0, 0), (0, 0))
STRIDE = ((-3, -1), (-1, 0), (3, 0), (1, -1))
PUMP = ((0, 1), (0, 0), (0, -1), (0, 0))
SWING = ((2, 0), (0, 0), (-2, -1), (0, 0))
FLUTTER = (1, 0, -1, 0)

EXPRESSIONS = dict(zip(("wincing", "dazed", "happy", "shut"), grids("""
    ##...  #...#  .....  .....
    .###.  .#.#.  .##..  .....
    ...##  ..#..  #..#.  #..#.
    .###.  .#.#.  #..#.  .##..
    ##...  #...#  .....  .....
""")))
STAR = grid("..y.. .yzy. yzzzy .yzy. ..y..").outlined("Y")
SWEAT = grid(".f. .f. fWC fCC .C.").inked()
EARTH = grid("""
    ..tt................tn..
    .ttnn..tt......ttn.tnnN.
    tnnnnNttnn.ttntnnnNnnNNN
    ..NNNnnnNNnnnNNnnNNNNN..
""").inked()


@dataclass(frozen=True)
class Pose:
    """`squash` flattens the body and `spread` widens it; `lean` tips it to the right. `beat` is None at rest."""

    squash: int = 0
    spread: int = 0
    hop: int = 0
    lean: int = 0
    beat: int | None = None
    flutter: int = 0
    eyes: str = "open"


@dataclass(frozen=True)
class Limb:
    """A part with an outline of its own, at (x, y) of the canvas. A foot stays down when the body squashes."""

    shape: Picture
    x: int
    y: int
    path: tuple = STILL
    behind: bool = False
    foot: bool = False

    def offbeat(self, **changes):
        return replace(self, path=self.path[2:] + self.path[:2], **changes)

    def pair(self):
        return [self, self.offbeat(shape=self.shape.flipped(), x=WIDTH - self.x - self.shape.width)]

    def lay(self, canvas, pose):
        x, y = (0, 0) if pose.beat is None else self.path[pose.beat]
        outwards = 1 if 2 * self.x + self.shape.width > WIDTH else -1
        if self.foot:
            y -= max(pose.hop - 1, 0)
        else:
            x += outwards * int(pose.spread / 3) + int(pose.lean / 2)
            y += pose.squash // 2 - pose.hop
        canvas.put(inked(self.shape), self.x + x - 1, self.y + y - 1)


def inked(fill):
    """Outlined; in umber beside warm colours, where wine or brown would be lost on the red carpet."""
    return fill.inked().recoloured("MN", "DD").put(fill, 1, 1)


def feet(shape, x):
    """Two feet seen from the front or the back, the left one at `x`."""
    return Limb(shape, x, GROUND - shape.height, STEP, behind=True, foot=True).pair()


def striding(shape, *xs):
    """Feet seen from the side, each out of step with the one before."""
    first = Limb(shape, 0, GROUND - shape.height, STRIDE, behind=True, foot=True)
    return [first.offbeat(x=x) if index % 2 else replace(first, x=x) for index, x in enumerate(xs)]


def biped(foot, hand, foot_x, hand_x, hand_y):
    """The limbs of a walker on two legs, by facing."""
    near_hand = Limb(hand, 16, hand_y + 1, SWING)
    return {
        FRONT: feet(foot, foot_x) + Limb(hand, hand_x, hand_y, PUMP).pair(),
        SIDE: striding(foot, 12, 15) + [near_hand],
        BACK: feet(foot, foot_x) + Limb(hand, hand_x, hand_y, PUMP, behind=True).pair(),
    }


def _plainest(picture, rows):
    """Of these rows, the one that would be missed least: most like the row above, and clear of the dark features."""
    return min(rows, key=lambda y: np.sum(picture.pixels[y] != picture.pixels[y - 1]) + 3 * picture.mask("#")[y].sum())


def squashed(picture, rows):
    """Lower by `rows` (higher if negative), taken evenly from top to bottom and sparing the face."""
    if rows:
        for band in reversed(np.array_split(range(2, picture.height - 1), abs(rows))):
            picture = picture.stretched(_plainest(picture, band), -1 if rows > 0 else 1)
    return picture


def widened(picture, columns):
    """Wider by `columns` (narrower if negative), half of them on each side."""
    lying = picture.turned()
    halves = [lying.cropped(0, y, lying.width, lying.height // 2) for y in (0, lying.height // 2)]
    return Picture.of(np.vstack([squashed(half, -columns // 2).pixels for half in halves])).turned(-1)


def bent(picture, root, tip, pixels):
    """With the rows from `root` to `tip` moved sideways more and more, the tip by `pixels`."""
    result = picture.copy()
    for y in range(min(root, tip), max(root, tip) + 1):
        result.pixels[y] = np.roll(picture.pixels[y], round(pixels * (y - root) / (tip - root)))
    return result


STAND = (Pose(), Pose(squash=1, flutter=1))
WALK = tuple(Pose(beat=beat, hop=1 - beat % 2, squash=beat % 2, lean=-sway, flutter=sway)
             for beat, sway in enumerate(FLUTTER))
FLOAT = tuple(Pose(beat=beat, hop=hop, flutter=flutter)
              for beat, (hop, flutter) in enumerate(((0, 2), (1, 1), (2, -2), (1, -1))))
# Hoppers move during the first two beats only, so those are the ones in the air.
HOP = (Pose(beat=0, hop=2, squash=-1, flutter=2), Pose(beat=1, hop=4, flutter=-1),
       Pose(beat=2, squash=3, spread=2, flutter=-2), Pose(beat=3, squash=1))


@dataclass(frozen=True)
class Creature:
    """`bodies` spells the front, side and back views next to each other, each of an even width.

    The body's last row is `clearance` above the ground. `loose` names the root and tip rows of what flutters, as a
    tail or a flame. `skin` is the colour around the eyes and `lash` that of an expression drawn on it.
    """

    bodies: str
    skin: str
    iris: str = "y"
    lash: str = "#"
    clearance: int = 2
    loose: tuple = ()
    limbs: dict = field(default_factory=dict)
    gait: tuple = WALK

    def frame(self, facing=FRONT, pose=Pose(), marks=()):
        """`marks` are (picture, x, y) painted on the body before it is posed."""
        body = self._face(facing, pose.eyes)
        for mark in marks:
            body.put(*mark)
        body = body.placed(WIDTH, body.height)
        if self.loose:
            body = bent(body, *self.loose, pose.flutter)
        if pose.spread:
            left, _, width, _ = body.bounds()
            body = widened(body.cropped(left, 0, width + width % 2, body.height), pose.spread)
        body = inked(squashed(body.placed(WIDTH, body.height), pose.squash).leaned(pose.lean))

        canvas = Picture(WIDTH, HEIGHT)
        limbs = self.limbs.get(facing, ())
        for limb in (limb for limb in limbs if limb.behind):
            limb.lay(canvas, pose)
        canvas.put(body, -1, GROUND + 1 - self.clearance - pose.hop - body.height)
        for limb in (limb for limb in limbs if not limb.behind):
            limb.lay(canvas, pose)
        return canvas

    def frames(self, facing, poses):
        return [self.frame(facing, pose) for pose in poses]

    def clips(self, beaten="Defeat"):
        """The clips that every enemy has, by the words of their names."""
        clips = {}
        for facing in FACINGS:
            clips["Stand" + facing] = self.frames(facing, STAND)
            clips["Walk" + facing] = self.frames(facing, self.gait)
        flat = self.frame(FRONT, Pose(squash=5, spread=4, eyes="wincing"))
        thin = self.frame(SIDE, Pose(squash=-1, spread=-4, lean=2, beat=0, eyes="wincing"))
        left, _, width, _ = thin.bounds()
        thin = thin.shifted(min(3, WIDTH - left - width), 0)  # Back against the block that carries it.
        dazed = self.frame(FRONT, Pose(squash=2, lean=2, beat=0, flutter=2, eyes="dazed"))
        top = max(dazed.bounds()[1], 2)
        return clips | {
            "SquishedFront": [flat.put(SWEAT, 26, top)],
            "SquishedSide": [thin.put(SWEAT, 4, top)],
            beaten + FRONT: [dazed.put(STAR, 3, top + 1).put(STAR, 25, top - 2)],
        }

    def _spelled(self, facing, eye_keys):
        return grids(self.bodies, dict(zip("@&$", eye_keys)))[FACINGS.index(facing)]

    def _face(self, facing, eyes):
        body = self._spelled(facing, "#W" + self.iris)
        if eyes == "open":
            return body
        wiped = self._spelled(facing, self.skin * 3)
        rows, columns = np.nonzero(self._spelled(facing, "000").mask("0"))
        if not len(rows):
            return body
        used = np.unique(columns)
        expression = EXPRESSIONS[eyes].trimmed().recoloured("#", self.lash)
        y = (rows.min() + rows.max() + 2 - expression.height) // 2
        for index, eye in enumerate(np.split(used, np.flatnonzero(np.diff(used) > 1) + 1)):
            shape = expression.flipped() if index or facing == SIDE else expression
            wiped.put(shape, (eye[0] + eye[-1] + 1 + index - shape.width) // 2, y, inside=True)
        return wiped


def rising(creature, depths, rim=EARTH):
    """The creature at each of these depths in the ground, behind the rim of its hole."""
    sunk = [creature.frame().shifted(0, depth).rect(0, GROUND - 1, WIDTH, HEIGHT, ".") for depth in depths]
    return [frame.put(rim, 3, GROUND + 1 - rim.height) for frame in sunk]


def publish(atlases, stem, clips):
    for words, frames in clips.items():
        atlases.main.animation(f"{stem}{words}SpriteAnim_", frames)
