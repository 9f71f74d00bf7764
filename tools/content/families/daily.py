"""The lucky wheel, the digits of the account level and the grid of the profile's radar chart."""
import math

from families.lettering import lettered
from families.pen import INK
from pipeline import Picture

SECTOR_COLOURS = ["#E2453C", "#F58A2B", "#2F8FE0", "#D9489B", "#2FA85A", "#FFC93C", "#8B4FE0", "#17A8A8"]
FACE_RADIUS = 330
RIM_RADIUS = 352
BULBS = 24
RADAR_RADIUS = 138
RADAR_AXES = 5


def polar(radius, degrees):
    """The point that lies so many degrees clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def point(radius, degrees):
    return "{:.1f} {:.1f}".format(*polar(radius, degrees))


def centred(path, size, body):
    return Picture(path, size, size, f'<g transform="translate({size / 2} {size / 2})">{body}</g>')


def wheel_face():
    step = 360 / len(SECTOR_COLOURS)
    wedges = "".join(
        f'<path d="M0 0 L{point(FACE_RADIUS, (index - 0.5) * step)} A{FACE_RADIUS} {FACE_RADIUS} 0 0 1 '
        f'{point(FACE_RADIUS, (index + 0.5) * step)} Z" fill="{colour}" stroke="#FFF1D0" stroke-width="5"/>'
        for index, colour in enumerate(SECTOR_COLOURS))
    return f'''<radialGradient id="dish"><stop offset="0.15" stop-color="{INK}" stop-opacity="0.35"/>
        <stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.12"/>
        <stop offset="0.86" stop-color="{INK}" stop-opacity="0"/>
        <stop offset="1" stop-color="{INK}" stop-opacity="0.35"/></radialGradient>
        {wedges}<circle r="{FACE_RADIUS}" fill="url(#dish)"/>'''


def wheel_rim():
    rings = [(RIM_RADIUS, INK, 64), (RIM_RADIUS, "url(#brass)", 56), (RIM_RADIUS, "url(#walnut)", 36)]
    return "".join(f'<circle r="{radius}" fill="none" stroke="{paint}" stroke-width="{width}"/>'
                   for radius, paint, width in rings) + bulbs(range(BULBS), 10, "#C99A4A")


def bulbs(places, radius, colour):
    return "".join('<circle cx="{:.1f}" cy="{:.1f}" r="{}" fill="{}"/>'.format(
        *polar(RIM_RADIUS, place * 360 / BULBS), radius, colour) for place in places)


def lit_bulbs():
    every_other = range(0, BULBS, 2)
    return bulbs(every_other, 19, "#FFE08A55") + bulbs(every_other, 11, "#FFFBE0")


def radar_grid():
    step = 360 / RADAR_AXES
    outline = lambda share: " ".join(point(RADAR_RADIUS * share, axis * step) for axis in range(RADAR_AXES))
    rings = "".join(f'<polygon points="{outline(share)}" fill="{colour}" stroke="#C9A26A" stroke-width="2"/>'
                    for share, colour in [(1, "#FFF8E6"), (0.75, "#FFEFC4"), (0.5, "#FFE3A0"), (0.25, "#FFD577")])
    spokes = "".join(f"M0 0 L{point(RADAR_RADIUS, axis * step)}" for axis in range(RADAR_AXES))
    return f'{rings}<path d="{spokes}" stroke="#C9A26A" stroke-width="2"/>'


def outputs():
    yield centred("Hall/LuckyTurn/face", 680, wheel_face())
    yield centred("Hall/LuckyTurn/rim", 780, wheel_rim())
    yield centred("Hall/LuckyTurn/lights", 780, lit_bulbs())
    yield centred("Hall/Profile/radar_grid", 300, radar_grid())
    for digit in range(10):
        yield lettered(f"Hall/LevelReward/spr_num_{digit}", str(digit), "gold-large")
