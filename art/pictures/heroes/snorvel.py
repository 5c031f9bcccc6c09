"""Poses the snorvel's parts into every animation of every skin."""

from dataclasses import dataclass

from heroes import parts
from heroes.skins import SKINS
from palette import LILAC
from pixelkit import Picture

WIDTH, HEIGHT = 32, 34  # The game mirrors side views about the middle of this width.
BELLY_LINE = 30  # The row under the body when it stands.
FEET_LINE = 28
WATER_LINE = 27
SWIMMING_SKINS = SKINS[:2]  # The other skins borrow the first one's pictures in water.


@dataclass(frozen=True)
class Pose:
    """`squash` flattens the body (negative stretches it), `hop` lifts it, `sway` moves it to the right.

    `feet` and `hands` are a step in pixels for each of the two: up in front and back views, forward from the side.
    """

    squash: int = 0
    hop: int = 0
    sway: int = 0
    feet: tuple = (0, 0)
    hands: tuple = (0, 0)
    arms: str = "hanging"
    eyes: str = "open"
    ears_droop: bool = False
    toots: bool = False


class Figure:
    """One skin in one pose, drawn back to front by one of the three views."""

    def __init__(self, skin, pose, lift=0):
        self.skin, self.pose, self.lift = skin, pose, lift
        self.body = parts.BODY.stretched(row=6, rows=-pose.squash, column=10, columns=2 * (pose.squash > 1))
        self.left = (WIDTH - self.body.width) // 2 + pose.sway
        self.top = BELLY_LINE - self.body.height - pose.hop
        self.face = self.top + 4 - (pose.squash > 0)
        self.picture = Picture(WIDTH, HEIGHT)

    def front(self):
        pose = self.pose
        self._feet_apart()
        self._ears(parts.EAR)
        self._fur(self.body, self.left, self.top)
        eye = parts.EYES[pose.eyes]
        self._wear(eye, 9 + pose.sway, self.face)
        self._wear(eye.flipped() if pose.eyes != "open" else parts.RIGHT_EYE, 18 + pose.sway, self.face)
        self._pair(parts.CHEEK, 8, self.face + 6)
        self._mask(self.skin.mask, 7 + pose.sway)
        self._fur(parts.SNOUT_TOOTING if pose.toots else parts.SNOUT_FRONT, 11 + pose.sway, self.face + 3)
        self._arms(pushing_at=(7, self.face + 10))
        return self._hatted()

    def back(self):
        pose = self.pose
        self._feet_apart()
        self._arms(pushing_at=(2, self.top + 5))
        self._ears(parts.EAR_BEHIND)
        self._fur(self.body, self.left, self.top)
        self._fur(parts.BACK_FUR, 10 + pose.sway, self.top + 5)
        self._fur(parts.TAIL, 12 + 2 * pose.sway, BELLY_LINE - 8 - pose.hop)
        return self._hatted()

    def side(self):
        pose = self.pose
        pushing = pose.arms == "pushing"
        lean = 2 * pushing
        near, far = pose.feet
        self._fur(parts.FOOT_SIDE.recoloured("qp", "pP"), 10 - far, FEET_LINE - (far > 2))
        self._fur(parts.EAR_BEHIND.flipped().recoloured("qp", "pP"), 15 + pose.sway - lean, self.top - 6 + lean)
        self._fur(parts.TAIL, 24 + lean // 2, BELLY_LINE - 9 - pose.hop)
        self._fur(self.body.padded(2).leaned(-lean), self.left - 2, self.top - 2)
        self._fur(parts.FOOT_SIDE, 14 - near, FEET_LINE - (near > 2))
        ear = parts.EAR_DROOPING if pose.ears_droop else parts.EAR
        self._fur(ear.flipped(), 20 + pose.sway - lean, self.top - 4)
        x = 5 + pose.sway - lean // 2
        self._wear(parts.EYES[pose.eyes].flipped() if pose.eyes != "open" else parts.RIGHT_EYE, x + 5, self.face)
        self._wear(parts.CHEEK, x + 9, self.face + 6)
        self._mask(self.skin.side_mask, x + 2)
        self._fur(parts.SNOUT_SIDE, x - 4, self.face + 2)
        if pushing:
            self._fur(parts.ARM_REACHING, 3, self.face + 9)
        else:
            self._fur(parts.ARM_SIDE, 15 - pose.hands[0], self.face + 9)
        return self._hatted(-lean - 1)

    def _wear(self, part, x, y):
        self.picture.put(part, x, y + self.lift)

    def _fur(self, part, x, y):
        self._wear(part.recoloured(LILAC, self.skin.fur), x, y)

    def _pair(self, part, x, y, steps=(0, 0)):
        self._fur(part, x + self.pose.sway, y - steps[0])
        self._fur(part.flipped(), WIDTH - x - part.width + self.pose.sway, y - steps[1])

    def _feet_apart(self):
        airborne = max(self.pose.hop - 1, 0)
        for x, step in zip((9, 17), self.pose.feet):
            self._fur(parts.FOOT, x, FEET_LINE - step - airborne)

    def _ears(self, ear):
        if self.pose.ears_droop:
            self._pair(parts.EAR_DROOPING, 1, self.top - 4)
        else:
            self._pair(ear, 4, self.top - 6)

    def _arms(self, pushing_at):
        if self.pose.arms == "raised":
            self._pair(parts.ARM_RAISED, 1, self.face, self.pose.hands)
        elif self.pose.arms == "pushing":
            self._pair(parts.HAND, *pushing_at, self.pose.hands)
        else:
            self._pair(parts.HAND, 3, self.face + 7, self.pose.hands)

    def _mask(self, mask, x):
        if mask:
            self._wear(mask, x, self.face - 1)

    def _hatted(self, shift=0):
        hat = self.skin.hat
        self._fur(hat, (WIDTH - hat.width) // 2 + self.pose.sway + shift, self.top + self.skin.hat_depth - hat.height)
        return self.picture


STAND = [Pose(), Pose(squash=1)]
WALK = [
    Pose(hop=1, sway=-1, feet=(0, 1), hands=(1, -1)),
    Pose(squash=2),
    Pose(hop=1, sway=1, feet=(1, 0), hands=(-1, 1)),
    Pose(squash=2),
]
WALK_SIDE = [
    Pose(hop=1, feet=(5, -7), hands=(-3, 0)),
    Pose(squash=2, feet=(1, -2)),
    Pose(hop=1, feet=(-4, 3), hands=(3, 0)),
    Pose(squash=2, feet=(0, -1)),
]
EFFORT = {"arms": "pushing", "eyes": "straining", "ears_droop": True}
PUSH = [
    Pose(squash=1, sway=-1, feet=(0, 1), **EFFORT),
    Pose(squash=2, **EFFORT),
    Pose(squash=1, sway=1, feet=(1, 0), **EFFORT),
    Pose(squash=2, **EFFORT),
]
PUSH_SIDE = [Pose(squash=1, sway=2, feet=(-8, -2), **EFFORT), Pose(squash=2, sway=2, feet=(-2, -11), **EFFORT)]
HURT = [Pose(squash=2, hop=1, feet=(1, 0), hands=(-2, -2), arms="raised", eyes="startled", ears_droop=True, toots=True)]
CHEER = [
    Pose(squash=2, eyes="happy", ears_droop=True),
    Pose(squash=-1, hop=1, hands=(-2, -2), arms="raised", eyes="happy"),
    Pose(hop=4, hands=(1, 1), arms="raised", eyes="happy", toots=True),
    Pose(hop=3, arms="raised", eyes="happy", toots=True),
    Pose(squash=1, hop=1, hands=(2, 2), eyes="happy"),
]


def swimming(picture, ripple):
    sunk = picture.shifted(0, 1).rect(0, WATER_LINE + 2, WIDTH, HEIGHT, ".")
    return sunk.put(ripple, 2, WATER_LINE - 1)


def draw(atlases):
    views = {"Front": Figure.front, "Side": Figure.side, "Back": Figure.back}
    for skin in SKINS:
        def add(name, frames):
            atlases.main.animation(f"hero{skin.token}{name}SpriteAnim_", frames)

        for facing, view in views.items():
            walk, push = (WALK_SIDE, PUSH_SIDE) if facing == "Side" else (WALK, PUSH)
            standing = [view(Figure(skin, pose)) for pose in STAND]
            add(f"Stand{facing}", standing)
            add(f"Walk{facing}", [view(Figure(skin, pose, skin.walk_lift)) for pose in walk])
            add(f"Push{facing}", [view(Figure(skin, pose)) for pose in push])
            if skin in SWIMMING_SKINS:
                add(f"Stand{facing}Water", map(swimming, standing, parts.RIPPLES))
        add("HurtFront", [Figure(skin, pose).front().put(parts.SWEAT, 26, 4) for pose in HURT])
        add("LevelWonFront", [Figure(skin, pose, skin.cheer_lift).front() for pose in CHEER])
