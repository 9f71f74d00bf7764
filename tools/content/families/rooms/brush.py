"""Shading and curves that the rooms are painted with: warm light from the upper left, cool shadows."""
import math
import random
import re
import zlib

from families.pen import INK, blend, box, clipped, disc, element, gradient, group, line, oval, placed, shape, use

LAMPLIGHT = "#FFE8B4"
GOLD, IVORY, FLAME = "#F2B63E", "#F8E8C4", "#FFC45C"
BRASS = "url(#brass)"

# A paint's id spells out its kind and colours, so that `with_paints` can define whatever a picture uses.
PAINT = re.compile(r"url\(#((down|across|outward|glow|fade)((?:-[0-9A-Fa-f]{6})+))\)")


def paint(kind, *colours):
    return f"url(#{kind}{''.join(colours).replace('#', '-')})"


def down(*colours):
    return paint("down", *colours)


def across(*colours):
    return paint("across", *colours)


def outward(*colours):
    return paint("outward", *colours)


def fade(colour):
    """From `colour` at the top to nothing."""
    return paint("fade", colour)


def definition(name, kind, codes):
    colours = ["#" + code for code in codes.split("-")[1:]]

    def thinning(*steps):
        return (element("stop", offset=at, stop_color=colours[0], stop_opacity=alpha) for at, alpha in steps)

    if kind == "glow":
        return element("radialGradient", *thinning((0, 1), (.25, .55), (.6, .16), (1, 0)), id=name)
    if kind == "fade":
        return element("linearGradient", *thinning((0, 1), (1, 0)), id=name, x2=0, y2=1)
    if kind == "outward":
        return gradient("radial", name, colours, cx=.42, cy=.38, r=.68)
    return gradient("linear", name, colours, x2=int(kind == "across"), y2=int(kind == "down"))


def with_paints(svg):
    return "".join(definition(*found) for found in sorted(set(PAINT.findall(svg)))) + svg


def lighter(colour, share=.25):
    return blend(colour, LAMPLIGHT, share)


def darker(colour, share=.35):
    return blend(colour, INK, share)


def edge(colour, width=2.5):
    """The thin, self-coloured outline of furniture."""
    return {"stroke": darker(colour, .78), "stroke_width": width}


def solid(path, colour, width=2.5):
    """A raised thing, light on top."""
    return shape(path, down(lighter(colour, .2), colour, darker(colour, .3)), **edge(colour, width))


def turned(path, colour, width=2.5):
    """A thing that is round about an upright axis."""
    sheen = across(darker(colour, .2), lighter(colour, .36), colour, darker(colour, .25), darker(colour, .52))
    return shape(path, sheen, **edge(colour, width))


def globe(x, y, radius, colour, width=2):
    return disc(x, y, radius, outward(lighter(colour, .55), colour, darker(colour, .45)), **edge(colour, width))


def slab(x, y, width, height, colour, radius=4):
    return solid(rectangle(x, y, width, height, radius), colour)


def post(x, y, width, height, colour, radius=4):
    return turned(rectangle(x, y, width, height, radius), colour)


def rod(path, colour, width):
    """An outlined, lit stroke."""
    shine = line(path, lighter(colour, .4), width * .28, transform=f"translate({-width * .14} {-width * .18})")
    return line(path, darker(colour, .78), width + 4) + line(path, colour, width) + shine


def dotted(path, colour, size, gap):
    return line(path, colour, size, stroke_dasharray=f"0 {gap}")


def dashed(path, colour, width, dashes, **attributes):
    return line(path, colour, width, stroke_dasharray=dashes, stroke_linecap="butt", **attributes)


def glow(x, y, radius, colour=FLAME, strength=.6, squash=1):
    return oval(x, y, radius, radius * squash, paint("glow", colour), opacity=strength)


def shadow(half_width, x=0, y=0):
    """The contact shadow of something that stands at (x, y)."""
    return oval(x + half_width * .1, y, half_width * 1.25, 8 + half_width * .13, "url(#soft-shadow)")


def sparkle(x, y, scale):
    return use("sparkle", f"translate({x} {y})scale({scale})")


def put(x, y, *children, scale=1, turn=0, flip=False):
    return placed(f"translate({x} {y})rotate({turn})scale({-scale if flip else scale} {scale})", *children)


def faint(opacity, *children):
    return group(*children, opacity=opacity)


def inside(path, *children):
    return clipped(f"clip-{zlib.crc32(path.encode()):x}", path, *children)


def tiled(name, width, height, tile, area):
    """The path `area` filled with a repeating tile."""
    return (element("pattern", tile, id=name, width=width, height=height, patternUnits="userSpaceOnUse")
            + shape(area, f"url(#{name})"))


def spun(count, *children, start=0, sweep=360):
    """Copies turned about the origin: all the way round, or from `start` through `sweep` degrees."""
    step = sweep / (count if sweep == 360 else count - 1)
    return "".join(placed(f"rotate({start + step * i})", *children) for i in range(count))


def row(places, *children):
    return "".join(put(x, y, *children) for x, y in places)


def rectangle(x, y, width, height, radius=0):
    arc, wide, high = f"a{radius} {radius} 0 0 1 ", width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{wide}{arc}{radius} {radius}v{high}{arc}{-radius} {radius}h{-wide}"
            f"{arc}{-radius} {-radius}v{-high}{arc}{radius} {-radius}Z")


def circle(x, y, radius, half_height=None):
    arc = f"a{radius} {half_height or radius} 0 1 0 "
    return f"M{x - radius} {y}{arc}{2 * radius} 0{arc}{-2 * radius} 0Z"


def star(points, outer, inner):
    corners = ((outer, inner)[i % 2] * complex(math.sin(math.pi * i / points), -math.cos(math.pi * i / points))
               for i in range(2 * points))
    return "M" + "L".join(f"{corner.real:.1f} {corner.imag:.1f}" for corner in corners) + "Z"


def curve(points):
    """Path data that rounds the corners of a line, without the opening letter. A doubled point stays sharp."""
    bends = (f"Q{x:.1f} {y:.1f} {(x + u) / 2:.1f} {(y + v) / 2:.1f}" for (x, y), (u, v) in zip(points[1:], points[2:]))
    return f"{points[0][0]} {points[0][1]}{''.join(bends)}L{points[-1][0]} {points[-1][1]}"


def lathe(profile):
    """The outline of a turned thing from "radius,height" pairs, foot first. A "!" marks a sharp corner."""
    side = []
    for pair in profile.split():
        radius, height = map(float, pair.rstrip("!").split(","))
        side += [(radius, -height)] * (1 + pair.endswith("!"))
    foot, base = side[0]
    return f"M{curve(side)}L{curve([(-x, y) for x, y in reversed(side)])}Q0 {base + foot * .34:.1f} {foot} {base}Z"


def hills(seed, left, right, crest, depth, step, foot):
    """A rolling skyline between the heights `crest` and `crest + depth`, closed along y = `foot`."""
    dice = random.Random(seed)
    tops = [(x, crest + depth * (i % 2 * .6 + dice.uniform(0, .4)))
            for i, x in enumerate(range(left, right + step, step))]
    return f"M{curve(tops)}V{foot}H{left}Z"


def scatter(seed, count, x, y, width, height):
    """Places in a box, each with a size from 0.4 to 1."""
    dice = random.Random(seed)
    return [(round(x + dice.random() * width), round(y + dice.random() * height), round(dice.uniform(.4, 1), 2))
            for _ in range(count)]


def swag(start, end, sag, count):
    """A hanging line, and `count` places along it."""
    (x, y), (u, v) = start, end
    shares = ((i + .5) / count for i in range(count))
    return (f"M{x} {y}Q{(x + u) / 2} {(y + v) / 2 + 2 * sag} {u} {v}",
            [(round(x + (u - x) * t), round(y + (v - y) * t + 4 * sag * t * (1 - t))) for t in shares])


def wash(colour, opacity):
    """A tint over the whole frame."""
    return box(0, 0, 1920, 1080, colour, opacity=opacity)
