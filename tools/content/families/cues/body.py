"""What every cue has in common: the taper, its four sections, its rings and its polish.

A cue lies along y = 0 with its tip at the left.
"""
from dataclasses import dataclass

from families.item_art.pen import INK, WHITE, box, line, row, shape

TIP, JOINT, WRAP, SLEEVE, BUMPER, END = 10, 500, 715, 850, 948, 960  # where each section starts
TIP_RADIUS, END_RADIUS = 5.5, 19
OUTLINE = "M14-5.5L950-19Q960-19 960-10V10Q960 19 950 19L14 5.5Q6 0 14-5.5Z"


@dataclass
class Cue:
    index: str
    colours: tuple  # of the shaft, the forearm, the wrap and the sleeve
    rings: str  # the metal between the sections; empty for none
    inlay: str  # cut to the taper, under the polish
    behind: str = ""
    fittings: str = ""  # over everything, free to break the outline
    has_pommel: bool = False


def radius_at(x):
    return round(TIP_RADIUS + (END_RADIUS - TIP_RADIUS) * (x - TIP) / (END - TIP), 1)


def band(start, end, fill, opacity=1):
    return box(start, -END_RADIUS, end - start, 2 * END_RADIUS, fill, opacity=opacity)


def collar(x, metal, width=14):
    """A ring that stands proud of the taper."""
    radius = radius_at(x) + 3
    return box(x - width / 2, -radius, width, 2 * radius, metal, INK, 2, corner=4)


def point(start, fill, end=JOINT, radius=12):
    """A spear of colour that runs towards the tip."""
    return shape(f"M{end}-{radius}L{start} 0 {end} {radius}Z", fill)


def wound(colour=INK, step=8, width=2.2, opacity=.3):
    """Thread wound round the wrap."""
    return row(line("M0-19l8 38", colour, width, opacity), WRAP, SLEEVE - 6, step)


def laced(colour, step=26):
    return row(line(f"M0-18l{step} 36m0-36l-{step} 36", colour), WRAP + 4, SLEEVE - step + 2, step)


def grain(start, end, colour, opacity=.3):
    third = (end - start) / 3
    waves = (f"M{start + 9 * i} {y}q{third / 2:.0f} {bend} {third:.0f} 0t{third:.0f} 0t{third * .7:.0f} 0"
             for i, (y, bend) in enumerate(((-9, 3), (-3, -3), (2, 3), (8, -4))))
    return line("".join(waves), colour, 1.1, opacity)


def _strip(upper, lower, colour, opacity):
    """Shading between two fractions of the radius, tapering with the cue."""
    return shape(f"M0 {upper * TIP_RADIUS:.2f}L{END} {upper * END_RADIUS:.2f}V{lower * END_RADIUS:.2f}"
                 f"L0 {lower * TIP_RADIUS:.2f}Z", colour, opacity=opacity)


POLISH = (_strip(.3, 1.1, INK, .17) + _strip(.68, 1.1, INK, .26) + _strip(-1.1, -.86, INK, .18)
          + _strip(-.76, -.2, WHITE, .16) + _strip(-.64, -.5, WHITE, .5))


def draw(cue):
    edges = (0, JOINT, WRAP, SLEEVE, END)
    sections = "".join(band(start, end, fill) for start, end, fill in zip(edges, edges[1:], cue.colours))
    rings = "".join(band(x - 6, x + 6, INK, .45) + band(x - 4.5, x + 4.5, cue.rings)
                    for x in (JOINT, WRAP, SLEEVE, BUMPER - 4) if cue.rings)
    ends = band(0, 18, "#3FA0E8") + band(18, 38, WHITE) + band(38, 39.5, INK, .4) + band(BUMPER, END, "#2E2240")
    return (f'<clipPath id="taper"><path d="{OUTLINE}"/></clipPath>{cue.behind}{shape(OUTLINE, INK, INK, 4.5)}'
            f'<g clip-path="url(#taper)">{sections}{cue.inlay}{rings}{ends}{POLISH}</g>{cue.fittings}')
