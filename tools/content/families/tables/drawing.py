"""Draws a table of any design on the one geometry."""
import random

from families.pen import blend, box, disc, element, gradient, group, line, oval, paired, placed, polygon, shape, use
from families.tables import geometry as at

NIGHT, WHITE = "#05020C", "#FFFFFF"
HALF_RAIL = at.RAIL_WIDTH / 2
POCKET_FROM_CORNER = 46  # along a rail, from the middle of the corner square
PLATE_REACH = 70  # along a rail, from a pocket's centre to where a casting's shaped end begins
TRAY_HALF_WIDTH = at.BALL_RADIUS + 5
FROM_CENTRE = f"translate({at.CENTRE_X} {at.CENTRE_Y})"
BLUR = '<filter id="{}" x="-.06" y="-.1" width="1.12" height="1.2"><feGaussianBlur stdDeviation="{}"/></filter>'


def paints(design):
    lit, middle, dim, dark = design.cloth
    shine, light, body, shade, _ = design.metal
    return "".join((
        gradient("radial", "baize", design.cloth, (0, .4, .74, 1), gradientUnits="userSpaceOnUse", cx=0, cy=0, r=1,
                 gradientTransform=f"{FROM_CENTRE}scale({at.BED_WIDTH * .67} {at.BED_HEIGHT * .69})"),
        gradient("linear", "bolster", (dark, blend(middle, dim, .4), middle, blend(lit, WHITE, .08), dim),
                 (0, .2, .76, .88, 1), x2=0, y2=1),
        gradient("linear", "timber", design.rail, (0, .1, .24, .45, .85, 1), x2=0, y2=1),
        gradient("linear", "metal", (body, shine, light, shade, light, body, shine, body),
                 (0, .14, .26, .42, .56, .7, .86, 1), gradientUnits="userSpaceOnUse", x1=-50, y1=-50, x2=110, y2=110),
        gradient("linear", "relief", (shine, light, body), x2=.3, y2=1),
        BLUR.format("soften", 6)))


def floor(design):
    width, height = at.FLOOR
    whole = (-width / 2, -height / 2, width, height)
    shadow = box(-at.RAIL_X - 42, -at.RAIL_Y - 26, 2 * at.RAIL_X + 92, 2 * at.RAIL_Y + 82, NIGHT, rx=70)
    return "".join((
        gradient("radial", "lamplight", (*design.floor, blend(design.floor[1], NIGHT, .55)), (.3, .72, 1), r=.62),
        box(*whole, "url(#lamplight)"), box(*whole, f"url(#floor-{design.flooring})", opacity=.13),
        box(*whole, "url(#vignette)"), BLUR.format("spread", 16),
        placed(FROM_CENTRE, group(shadow, opacity=.85, filter="url(#spread)"))))


def return_rail(design):
    """A tray with two wires, on which potted balls come out from under the table and line up."""
    _, light, body, _, edge = design.metal
    side, outer = at.LANE_X - 2 * TRAY_HALF_WIDTH, at.LANE_X + TRAY_HALF_WIDTH
    top, end = at.LANE_ENTRY_Y - TRAY_HALF_WIDTH, at.LANE_END_Y + 5
    bend = f"a{TRAY_HALF_WIDTH} {TRAY_HALF_WIDTH} 0 0 1"
    tray = (f"M{side} {top}H{at.LANE_X}{bend} {TRAY_HALF_WIDTH} {TRAY_HALF_WIDTH}V{end - TRAY_HALF_WIDTH}"
            f"{bend} {-TRAY_HALF_WIDTH} {TRAY_HALF_WIDTH}H{side}")
    wires = "".join(f"M{side} {at.LANE_ENTRY_Y - gap}H{at.LANE_X - 12}q{12 + gap} 0 {12 + gap} {12 + gap}V{end - 9}"
                    for gap in (-9, 9))
    ties = "".join(f"M{side} {y}H{outer}" for y in range(int(at.LANE_ENTRY_Y) + 64, int(end) - 20, 85))
    return "".join((line(tray, NIGHT, 12, opacity=.45, transform="translate(3 5)"), shape(tray, "#0E0720"),
                    line(ties, "#2B2148", 6, stroke_linecap="butt"), line(wires, "#454C7C", 5),
                    line(wires, "#DDE4F8", 1.8), line(tray, edge, 8), line(tray, body, 5), line(tray, light, 1.6)))


def rail(design, length, sights, chance):
    """One rail along x, its outer edge up. `sights` are places along it."""
    outline = (-length / 2, -HALF_RAIL, length, at.RAIL_WIDTH)
    name = f"rail-{chance.getrandbits(32)}"
    return "".join((
        element("clipPath", box(*outline, NIGHT), id=name), box(*outline, "url(#timber)"),
        group(design.finish(length / 2, sights, chance), clip_path=f"url(#{name})"),
        oval(0, -19, length * .44, 7, "url(#halo)", opacity=.55),
        box(-length / 2, HALF_RAIL - 9, length, 2.5, design.metal[1], opacity=.85),
        line(f"M{-length / 2} {-HALF_RAIL}h{length}", blend(design.rail[0], NIGHT, .6), 3),
        *(use(design.sight, f"translate({x} -1)") for x in sights)))


def rails(design):
    chance = random.Random(design.name)
    step = (at.RIGHT - at.LEFT) / 8
    long_sights, short_sights = [step * i for i in (-3, -2, -1, 1, 2, 3)], [-step, 0, step]
    sides = ((0, at.RAIL_Y, at.BED_WIDTH, long_sights), (90, at.RAIL_X, at.BED_HEIGHT, short_sights))
    return placed(FROM_CENTRE, *(
        placed(f"rotate({turn + opposite})translate(0 {-distance})", rail(design, length, sights, chance))
        for turn, distance, length, sights in sides for opposite in (0, 180)))


def casting(design, half, pocket_x, mirror):
    """A metal plate of two like halves. `half` is a path that ends on the outer edge, to be run on along +x."""
    shine, _, _, _, edge = design.metal
    plate = f"{half}H{pocket_x + PLATE_REACH}{design.plate_end}H-1Z"

    def both(*children):
        return "".join(children) + placed(mirror, *children)

    return "".join((
        group(both(line(plate, NIGHT, 9)), opacity=.25), both(line(plate, edge, 4.5)),
        both(shape(plate, "url(#metal)")),
        both(line(f"M{pocket_x and 26} {6 - HALF_RAIL}H{pocket_x + PLATE_REACH - 8}", shine, 2.5, opacity=.85),
             use(f"ornament-{design.ornament}", f"translate({pocket_x + PLATE_REACH})", color=edge))))


def castings(design):
    half_corner = f"M{HALF_RAIL} {HALF_RAIL + 1}{design.corner}"
    corner = casting(design, half_corner, POCKET_FROM_CORNER, "matrix(0 1 1 0 0 0)")
    corner += use(f"crest-{design.ornament}", "rotate(-45)", color=design.metal[-1])
    middle = casting(design, f"M-1 {-HALF_RAIL}", 0, "scale(-1 1)")
    half = (placed(FROM_CENTRE, paired(placed(f"translate({-at.RAIL_X} {-at.RAIL_Y})", corner)))
            + placed(f"translate(0 {at.CENTRE_Y - at.RAIL_Y})", middle))
    return half + placed(f"translate(0 {2 * at.CENTRE_Y})scale(1 -1)", half)


def at_pockets(*children):
    return "".join(placed(f"translate({x} {y})rotate({turn})", *children) for (x, y), turn in at.POCKETS)


def bed(design):
    """The cloth, with the leather-lined throats that lead from it to the pockets."""
    _, _, dim, dark = design.cloth
    radius = at.HOLE_RADIUS + 1.5
    throat = f"M{-radius} 38V0a{radius} {radius} 0 0 1 {2 * radius} 0V38"
    whole = (at.BED_LEFT, at.BED_TOP, at.BED_WIDTH, at.BED_HEIGHT)
    chalk = blend(design.cloth[0], WHITE, .85)
    return "".join((
        at_pockets(line(throat, design.metal[-1], 14), line(throat, "#7A4A2E", 11), line(throat, "#2A140E", 8),
                   shape(throat, blend(dim, dark, .8))),
        box(*whole, "url(#baize)"), box(*whole, NIGHT, filter="url(#nap)", opacity=.2),
        line(f"M{at.HEAD_STRING_X} {at.TOP}V{at.BOTTOM}", chalk, 2, opacity=.28),
        disc(*at.FOOT_SPOT, 4, chalk, opacity=.45),
        use(f"emblem-{design.emblem}", FROM_CENTRE, color=design.thread or dark, opacity=.2)))


def holes(design):
    radius = at.HOLE_RADIUS
    return at_pockets(disc(0, 12, radius + 14, "url(#soft-shadow)", opacity=.25),
                      disc(0, 0, radius, "url(#pocket-wall)"), disc(0, -3, radius - 4, "#05030A", opacity=.5),
                      oval(0, -5, radius - 3, radius - 6, "url(#hole)"),
                      line(f"M-35 26.7A{radius} {radius} 0 0 0 35 26.7", design.cloth[0], 2, opacity=.6))


def cushions(design):
    lit, _, _, dark = design.cloth
    depth, shadows, bodies = at.CUSHION_DEPTH, [], []
    for place, length, lean_before, lean_after in at.cushions():
        outline = polygon(((-lean_before, -depth), (length + lean_after, -depth), (length, 0), (0, 0)))
        jaws = (polygon(((-lean_before, -depth), (7 - lean_before, -depth), (4, -3), (0, 0)))
                + polygon(((length + lean_after, -depth), (length + lean_after - 7, -depth), (length - 4, -3),
                           (length, 0))))
        shadows.append(box(0, -8, length, 20, blend(dark, NIGHT, .6), transform=place))
        bodies.append(placed(place, shape(outline, "url(#bolster)"), shape(jaws, lit, opacity=.4),
                             line(outline, dark, 1.2)))
    return group(*shadows, opacity=.6, filter="url(#soften)") + "".join(bodies)


def table(design):
    return rails(design) + castings(design) + bed(design) + holes(design) + cushions(design)
