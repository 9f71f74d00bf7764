"""The sixteen balls: the textures of the rolling spheres, and flat icons for the interface."""
import math

from families.pen import box, disc, element, group, placed, polygon, shape, use
from pipeline import Picture

IVORY, DISC_WHITE, NUMBER_INK, SPOT_RED = "#FBF6E6", "#FFFDF5", "#16121F", "#D8283A"
SUIT_COLOURS = ("#FFC21A", "#1B5FE0", "#E8262D", "#7A32C4", "#FF7A1A", "#0A7F2E", "#94202E", "#1C1A26")
BALL_COUNT = 16
UNDERLINED = (6, 9)

# A skin is drawn in degrees of longitude and latitude.
STRIPE_LATITUDE = 36
DISC_RADIUS = 29
SPOT_RADIUS = 6.5
RING_POINTS = 48


def colour_of(number):
    return SUIT_COLOURS[(number - 1) % len(SUIT_COLOURS)]


def is_striped(number):
    return number > len(SUIT_COLOURS)


def cap(radius, fill):
    """What is a true circle on the sphere, `radius` degrees round the point (0, 0)."""
    reach = math.radians(radius)
    bearings = (math.tau * i / RING_POINTS for i in range(RING_POINTS))
    return shape(polygon((math.degrees(math.atan2(math.sin(reach) * math.cos(bearing), math.cos(reach))),
                          math.degrees(math.asin(math.sin(reach) * math.sin(bearing)))) for bearing in bearings), fill)


def numeral(number):
    """The number, to fill a disc of radius 29."""
    size, baseline = (46, 17) if number < 10 else (39, 14.5)
    underline = ""
    if number in UNDERLINED:
        size, baseline, underline = 43, 12.5, box(-10, 17, 20, 4, NUMBER_INK, rx=1.5)
    return underline + element("text", str(number), y=baseline, font_size=size, fill=NUMBER_INK, text_anchor="middle",
                               letter_spacing=-2 if number >= 10 else 0, stroke=NUMBER_INK, stroke_width=.9)


def round_equator(mark, step):
    return "".join(placed(f"translate({longitude})", mark) for longitude in range(-180, 181, step))


def skin(number):
    def band(latitude, fill):
        return box(-180, -latitude, 360, 2 * latitude, fill)

    if number == 0:  # six spots, two of them on the poles
        return band(90, SPOT_RED) + band(90 - SPOT_RADIUS, IVORY) + round_equator(cap(SPOT_RADIUS, SPOT_RED), 90)
    paint = band(STRIPE_LATITUDE if is_striped(number) else 90, colour_of(number))
    return band(90, IVORY) + paint + round_equator(cap(DISC_RADIUS, DISC_WHITE) + numeral(number), 180)


def icon(number):
    """A ball of radius 50. Its number lies over the gloss and is larger than life, to be read when small."""
    face = [disc(0, 0, 52, colour_of(number) if 0 < number and not is_striped(number) else IVORY)]
    if is_striped(number):
        face.append(shape("M-52-36Q0-25 52-36V36Q0 25-52 36Z", colour_of(number)))
    label = placed("scale(.9)", disc(0, 0, DISC_RADIUS, DISC_WHITE), numeral(number)) if number else ""
    return group(*face, clip_path="url(#ball-clip)") + use("ball-gloss") + label


def outputs():
    for number in range(BALL_COUNT):
        yield Picture(f"Balls/skin_{number}", 512, 256, skin(number), "-180 -90 360 180", trim=False)
        yield Picture(f"Balls/icon_{number}", 96, 96, icon(number), "-52 -52 104 104", density=1.5)
    yield Picture("Balls/empty_slot", 96, 96, use("empty-slot"), "-20 -20 40 40")
    yield Picture("Balls/shadow", 80, 80, use("ball-shadow"), "-40 -40 80 80", density=2)
