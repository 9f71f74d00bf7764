"""What the ten rooms share: one camera, the walls and floors that it sees, and how a room grows with its level."""
import math
import random
from dataclasses import dataclass

from families.pen import box, element, group, line, polygon, shape
from families.rooms.brush import INK, LAMPLIGHT, darker, dotted, down, fade, glow, lighter, wash

WIDTH, HEIGHT = 1920, 1080
VANISHING_POINT = (700, 236)
EYE_DISTANCE = 1400  # from the back wall, which is drawn at full size
CORNER, SKIRTING = 215, 665  # x of the left wall and y of the floor, at the back wall
FLOOR_DEPTH = 720  # enough to leave the frame
LAMP_X = 530
COMPANION_AT = (972, 906)
GLOOM = {1: .16, 2: .07, 3: 0}  # ink over a room, by level


@dataclass(frozen=True)
class Extra:
    """Something that a room has at some levels only."""

    levels: tuple
    svg: str


def since(level, *children):
    return Extra(tuple(range(level, 4)), "".join(children))


def until(level, *children):
    return Extra(tuple(range(1, level + 1)), "".join(children))


def only(level, *children):
    return Extra((level,), "".join(children))


def at_level(level, layers):
    """The SVG of `layers`, which are plain SVG or extras, from back to front."""
    return "".join(layer if isinstance(layer, str) else layer.svg * (level in layer.levels) for layer in layers)


@dataclass(frozen=True)
class Furniture:
    """The style of a room's table and cue rack. Legs stand on the origin and are 130 tall."""

    wood: str
    cloth: str
    metal: str
    plain_leg: str
    fine_leg: str
    apron: tuple  # layers on the table's side, 624 by 60 from its upper left corner
    motif: str  # about 60 across, on the origin: the table's badge and the rack's crest
    emblem: str  # of the shape library, woven into the finest cloth
    cabinet: str  # the rack's outline, about 200 wide and 480 tall, standing on the origin
    finial: str  # tops the posts of the plainest rack
    trimmings: tuple  # layers in front of the rack
    cues: str = "bab"  # grades of the three middle cues in the finest rack
    shod: bool = True  # whether the finest legs stand in metal shoes


@dataclass(frozen=True)
class Room:
    scenery: tuple  # layers, dimmed at the lower levels
    lights: tuple  # layers over the scenery, never dimmed
    furniture: Furniture
    lamplight: str = "#FFE7A3"


def project(x, y, z):
    """Where a point is seen that lies `z` in front of (x, y) on the back wall."""
    scale = EYE_DISTANCE / (EYE_DISTANCE - z)
    return tuple(centre + (value - centre) * scale for centre, value in zip(VANISHING_POINT, (x, y)))


def on_floor(points):
    return polygon(project(x, SKIRTING, z) for x, z in points)


def floor_patch(x, z, width, depth):
    return on_floor(((x, z), (x + width, z), (x + width, z + depth), (x, z + depth)))


def floor_ring(x, z, radius, depth=None, lobes=0, ripple=0):
    """A circle or an ellipse on the floor, its rim waving by the share `ripple`."""
    turns = (math.tau * i / 192 for i in range(192))
    reaches = ((turn, 1 + ripple * abs(math.sin(lobes * turn / 2))) for turn in turns)
    return on_floor((x + radius * r * math.cos(t), z + (depth or radius) * r * math.sin(t)) for t, r in reaches)


def floor_base(colour):
    return box(0, SKIRTING, WIDTH, HEIGHT - SKIRTING, down(darker(colour, .42), colour, darker(colour, .16)))


def paving(colour, width, length, stagger=0, contrast=.1):
    """Boards or flags that run towards the eye, each of its own shade."""
    dice = random.Random(width)
    pieces = []
    for column, x in enumerate(range(-width, WIDTH, width)):
        for z in range(-int(length * (column * stagger % 1)), FLOOR_DEPTH, length):
            near = min(z + length, FLOOR_DEPTH)
            pieces.append(shape(floor_patch(x, max(z, 0), width, near - max(z, 0)), dice.choice((LAMPLIGHT, INK)),
                                fill_opacity=round(dice.uniform(0, contrast), 3)))
    return floor_base(colour) + group(*pieces, stroke=darker(colour, .75), stroke_width=2, stroke_opacity=.5)


def floor_lozenges(size, share, fill, **attributes):
    """A diamond at every crossing of a grid; at a `share` of 1 their corners touch."""
    reach = size * share / 2
    return shape("".join(on_floor(((x - reach, z), (x, max(z - reach, 0)), (x + reach, z), (x, z + reach)))
                         for x in range(0, WIDTH + size, size) for z in range(0, FLOOR_DEPTH + size, size)),
                 fill, **attributes)


def rug_outline(inset=0):
    """The rug under the table lies a little askew, as the table does."""
    left, right, far, near = 235 + inset, 915 - inset, 90 + inset, 575 - inset
    return on_floor((x, z - (x - 575) * .13) for x, z in ((left, far), (right, far), (right, near), (left, near)))


def rug(colour, border, trim):
    return (shape(rug_outline(-4), INK, opacity=.35, transform="translate(2 5)") + shape(rug_outline(), border)
            + shape(rug_outline(40), down(darker(colour, .25), colour), stroke=trim, stroke_width=2)
            + line(rug_outline(10), trim, 4) + dotted(rug_outline(25), trim, 7, 18))


def round_rug(*colours, lobes=0, ripple=0):
    """Rings of colour under the table, from the rim inwards."""
    rings = [floor_ring(575, 335, 325 - 24 * i, 250 - 20 * i, lobes, ripple) for i in range(len(colours))]
    return (shape(rings[0], INK, opacity=.35, transform="translate(2 5)")
            + "".join(shape(ring, down(darker(colour, .3), colour)) for ring, colour in zip(rings, colours)))


def side_patch(top, bottom, far=0, near=460):
    """A rectangle on the left wall."""
    return polygon(project(CORNER, y, z) for y, z in ((top, far), (top, near), (bottom, near), (bottom, far)))


def wall_band(top, bottom, colour):
    """A rail or a course that runs along both walls."""
    return (box(CORNER, top, WIDTH, bottom - top, down(lighter(colour, .14), darker(colour, .22)))
            + shape(side_patch(top, bottom), darker(colour, .38)))


def walls(colour):
    return (box(0, 0, WIDTH, SKIRTING + 1, down(darker(colour, .55), darker(colour, .12), colour))
            + shape(side_patch(0, SKIRTING), down(darker(colour, .7), darker(colour, .36))))


def corner_shade():
    """The dark that gathers where walls and floor meet."""
    below = polygon(((CORNER, SKIRTING), (WIDTH, SKIRTING), (WIDTH, SKIRTING + 46), (CORNER - 52, SKIRTING + 46)))
    return shape(below, fade(INK), opacity=.45) + line(f"M{CORNER} 0V{SKIRTING}L0 855", INK, 5, opacity=.35)


BACK_WALL = f"M{CORNER} 0H{WIDTH}V{SKIRTING}H{CORNER}Z"


def background(room, level):
    soften = element("filter", element("feGaussianBlur", stdDeviation=14), id="soften")
    beam = shape(f"M{LAMP_X - 50} 236L270 660H800L{LAMP_X + 50} 236Z", fade(room.lamplight), filter="url(#soften)",
                 opacity=.18 + .05 * level)
    return (wash(INK, 1) + at_level(level, room.scenery) + wash(INK, GLOOM[level])
            + glow(900, 830, 620, room.lamplight, .16 + .05 * level, squash=.36) + soften + beam
            + glow(LAMP_X, 240, 130 + 30 * level, room.lamplight, .55) + at_level(level, room.lights)
            + wash("url(#vignette)", .9))
