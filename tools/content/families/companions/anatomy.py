"""Draws the parts of a companion, each round its own joint, and joins them into a figure."""
from dataclasses import dataclass

from families.companions.cast import INK
from families.pen import clipped, disc, gradient, line, oval, paired, placed, shape, use

WAISTCOAT_LEVEL, FINERY_LEVEL = 2, 3
HOUSE_CUE = "cue-d"
CUE_LENGTH, CUE_SHAPE_LENGTH = 470, 1000
POMMELS = {"cue-a": 14, "cue-s": 76}  # what they add to a cue's shape
HEAD_POSE = "rotate(-8)scale(1.18)"
TRUNK = "M-50-158H50Q92-80 84-20Q76 26 0 26Q-76 26-84-20Q-92-80-50-158Z"
BIRD_TRUNK = "M-50-158H50Q92-80 86-14Q78 54 0 54Q-78 54-86-14Q-92-80-50-158Z"
WAISTCOAT_HALF = "M-52-158L-34-156Q-24-104 1-76V-14L-26 8Q-66 0-87-22Q-92-80-52-158Z"


@dataclass(frozen=True)
class Part:
    """A joint, `at` from its parent's with y down. It may carry a picture that fits `frame`: x, y, width, height."""

    name: str
    at: tuple = (0, 0)
    art: str = ""
    frame: tuple = ()
    children: tuple = ()
    shown: bool = True


def outlined(animal, path, paint):
    return shape(path, f"url(#{paint})", stroke=animal.outline, stroke_width=4)


def shade(path):
    return shape(path, "#4A1A50", opacity=.18)


def bow_tie(paint):
    loop = shape("M0 0L-32-16Q-40 0-32 16Z", f"url(#{paint})", stroke=INK, stroke_width=3)
    crease = line("M-10-1L-22-4", INK, 2, opacity=.4)
    return paired(loop, crease) + oval(0, 0, 8.5, 9.5, f"url(#{paint})", stroke=INK, stroke_width=3)


def tweed(costume):
    return gradient("linear", "tweed", costume.waistcoat, x2=0, y2=1)


def waistcoat(costume):
    half = (shape(WAISTCOAT_HALF, "url(#tweed)"), use(costume.trim, clip_path="url(#front)"),
            line("M-42-150Q-32-102-6-74", "#FFD15C", 3.5), line(WAISTCOAT_HALF, INK, 4))
    return "".join((tweed(costume), clipped("front", WAISTCOAT_HALF), shape("M-44-158H44L20-20H-20Z", "url(#ivory)"),
                    paired(*half), shape("M52-150Q90-80 84-22L60-6Q76-70 52-150Z", INK, opacity=.3),
                    line("M-56-136Q-80-90-79-40", "#FFF", 4, opacity=.3)))


def body(animal, dressed):
    trunk, belly = (BIRD_TRUNK, (0, -40, 64, 88)) if animal.wing else (TRUNK, (0, -52, 52, 66))
    coat = clipped("trunk", trunk, shape(trunk, f"url(#{animal.fur})"), oval(*belly, f"url(#{animal.belly})"),
                   paired(shape(*animal.markings)) if animal.markings else "",
                   shade("M46-160Q92-20 20 30L0 60H100V-160Z"))
    clothes = waistcoat(animal.costume) if dressed else ""
    buttons = (disc(0, y, 6, "url(#gold)", stroke=INK, stroke_width=1.5) for y in (-62, -42, -22) if dressed)
    return "".join((placed(f"scale({animal.girth} 1)", coat, line(trunk, animal.outline, 4), clothes,
                           oval(0, -146, 54, 18, "#7A3020", opacity=.3)),
                    *buttons, placed("translate(0 -122)scale(1.1)", bow_tie(animal.costume.tie))))


def leg(animal):
    if animal.wing:
        foot = "M-10 30H10V70Q44 70 54 90Q46 100 32 94Q22 104 8 96Q-6 104-22 94Q-24 78-10 70Z"
        return outlined(animal, foot, animal.paws) + line("M32 94L22 82M8 96L4 83", animal.outline, 3)
    outline = "M-32-10H32Q34 40 24 66Q52 70 50 88Q48 98 10 98Q-26 100-26 76Q-36 30-32-10Z"
    fur = animal.paws if animal.paws == "fur-dark" else animal.limbs  # dark paws come with dark stockings
    sock = shape("M-40 66Q0 54 60 70V110H-40Z", f"url(#{animal.paws})") if fur != animal.paws else ""
    return "".join((clipped("leg", outline, shape(outline, f"url(#{fur})"), sock, shade("M-40-10H40V36Q0 52-40 46Z")),
                    line(outline, animal.outline, 4), line("M20 86v11M35 85v10", animal.outline, 3),
                    line("M18 72Q34 71 41 79", "#FFF", 3.5, opacity=.3)))


def cuff(animal, path, dressed):
    return shape(path, "#FFF", stroke=animal.outline, stroke_width=3) if dressed else ""


def cue(name):
    """Standing on the floor, round the point where it is held."""
    stretch = CUE_LENGTH / (CUE_SHAPE_LENGTH + POMMELS.get(name, 0))
    return use(name, f"translate(-40 -270)rotate(81.5)scale({stretch:.3f} .72)")


def cue_arm(animal, dressed):
    if animal.wing:
        return use(animal.wing, "scale(-.86 .86)rotate(62)")
    return "".join((
        outlined(animal, "M8-18Q-30-4-72 22L-62 64Q-10 56 14 26Z", "ivory" if dressed else animal.limbs),
        shade("M-58 61Q-10 54 12 26L4 18Q-14 44-58 52Z"),
        oval(-84, 42, 29, 27, f"url(#{animal.paws})", stroke=animal.outline, stroke_width=4),
        line("M-111 34h20M-110 50h19", animal.outline, 3), line("M-98 24q14-7 26 0", "#FFF", 3, opacity=.3),
        cuff(animal, "M-66 16L-54 14-44 62-56 66Z", dressed)))


def free_arm(animal, dressed):
    if animal.wing:
        return use(animal.wing, "rotate(20)scale(1.08)")
    return placed(
        "rotate(17)scale(1.08)",
        outlined(animal, "M-8-18Q30-14 54-56L90-34Q64 32-4 28Z", "ivory" if dressed else animal.limbs),
        shade("M0 26Q62 30 87-32L78-36Q56 18 0 16Z"),
        outlined(animal, "M54-52C40-84 56-112 84-110C114-106 120-66 88-34Q68-36 54-52Z", animal.paws),
        cuff(animal, "M48-52L54-62 96-36 90-24Z", dressed),
        oval(80, -70, 13, 11, animal.pads, transform="rotate(20 80 -70)"),
        *(disc(x, y, 5.5, animal.pads) for x, y in ((66, -88), (82, -94), (97, -85))))


def eyelids(animal):
    x, y, radius, colour = animal.eyes
    lashes = f"M{x - radius * .8} {y + 2}q{radius * .8} {radius * .7} {radius * 1.6} 0"
    lid = shape(animal.lid, colour) if animal.lid else disc(x, y, radius, colour)
    return paired(lid, line(lashes, "#24101A", 5))


def head(animal, hatted):
    worn = [Part("eyelids", art=placed(HEAD_POSE, eyelids(animal)), frame=(-100, -60, 200, 120), shown=False)]
    if hatted:
        worn.append(Part("hat", art=use(animal.costume.hat, HEAD_POSE), frame=(-180, -230, 340, 220)))
    face = Part("face", (-6, -81), use(animal.head, HEAD_POSE), (-200, -220, 400, 340), tuple(worn))
    return Part("head", (0, -156), children=(face,))


def torso(animal, level):
    dressed, fine = level >= WAISTCOAT_LEVEL, level >= FINERY_LEVEL
    shoulder = round(60 * animal.girth)
    parts = (Part("cue", (-shoulder - 84, -112), cue(animal.costume.cue if fine else HOUSE_CUE), (-70, -290, 170, 510)),
             Part("cue_arm", (-shoulder, -124), cue_arm(animal, dressed), (-140, -50, 180, 160)),
             Part("free_arm", (shoulder, -116), free_arm(animal, dressed), (-30, -120, 200, 180)),
             Part("body", art=body(animal, dressed), frame=(-120, -170, 240, 240)), head(animal, fine))
    if animal.back_wing:
        wings = paired(use(animal.back_wing, "translate(56 -6)rotate(-24)scale(1.1)"))
        parts = (Part("back_wings", (0, -112), wings, (-240, -160, 480, 200)), *parts)
    return Part("torso", (0, -84), children=parts)


def figure(animal, level):
    """The whole companion, with the origin between its feet."""
    hip = round(40 * animal.girth)
    standing = (Part("tail", (hip, -96), use(animal.tail, color=animal.tail_colour), (-30, -130, 240, 230)),
                Part("legs", (0, -96), paired(placed(f"translate({hip})", leg(animal))), (-110, -20, 220, 130)),
                torso(animal, level))
    shadow = Part("shadow", art=oval(14, -2, 170, 26, "url(#soft-shadow)"), frame=(-160, -30, 350, 56))
    return Part("companion", children=(shadow, Part("figure", children=standing)))
