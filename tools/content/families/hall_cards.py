"""The lobby's cards: one for each mode, each opponent and each match room. Their motifs are in _shapes/cards.svg."""
from dataclasses import dataclass

from families.pen import INK, box, disc, element, gradient, group, shape, use
from pipeline import Picture

MARGIN = 8  # round the face, for the outline
LIP = 12
FOOT_STOPS = '<stop offset="0" stop-color="{0}" stop-opacity="0"/><stop offset="{1}" stop-color="{0}" stop-opacity=".92"/>'


@dataclass
class Hue:
    light: str
    middle: str
    dark: str


ORANGE = Hue("#FFC048", "#D8304E", "#7A1430")
BLUE = Hue("#5CD6FF", "#2470E0", "#15348C")
PURPLE = Hue("#C58AFF", "#6E30D0", "#3A167E")
PINK = Hue("#FF9AC0", "#DC3C78", "#7E1240")
TEAL = Hue("#5CF0D8", "#1494A8", "#0A4A62")
GREEN = Hue("#B4F068", "#2FA845", "#115A2E")
COFFEE = Hue("#F5C58A", "#B0683A", "#54260F")
NIGHT = Hue("#8C8CFF", "#3A3496", "#17124A")
WINE = Hue("#E86A8A", "#8E1C48", "#42081F")
GOLD = Hue("#FFF09A", "#E8941A", "#6E360A")
POLAR = Hue("#3C7CB8", "#173C78", "#0B1C44")

# Name, size, hue, and where the motif's centre lies.
MODES = [
    ("ranked", (322, 448), ORANGE, (161, 188)),
    ("match", (326, 206), BLUE, (230, 94)),
    ("ai", (326, 206), PURPLE, (228, 98)),
    ("challenge", (208, 244), PINK, (104, 92)),
    ("two", (208, 244), TEAL, (104, 102)),
    ("practice", (208, 244), GREEN, (104, 102)),
]
OPPONENTS = [("motif-snail", GREEN), ("head-rabbit", PINK), ("head-fennec", TEAL), ("head-owl", NIGHT),
             ("head-tiger", BLUE), ("head-dragon", ORANGE)]
MATCH_ROOMS = [("motif-cafe", COFFEE), ("motif-lanterns", ORANGE), ("motif-riverboat", BLUE), ("motif-jazz", PURPLE),
               ("motif-skyline", NIGHT), ("motif-opera", WINE), ("motif-aurora", POLAR), ("motif-arena", GOLD)]
ROOM_SIZE = (400, 620)
ROOM_CENTRE = (200, 200)


def card(path, size, hue, centre, art, foot, brass_rim):
    """`foot` is the height of the dark foot and how much of that it takes to darken."""
    width, height = size
    x, y = centre
    face = group(
        box(0, 0, width, height, "url(#face)"),
        use("rays", f"translate({x} {y})scale({max(size) / 115})", opacity=0.6),
        disc(x, y, 0.55 * min(size), "url(#halo)", opacity=0.6),
        group(art, transform=f"translate({x} {y})") if foot[1] < 1 else "",
        box(0, height - foot[0], width, foot[0], "url(#foot)"),
        group(art, transform=f"translate({x} {y})") if foot[1] == 1 else "",
        shape(f"M0 0H{width * 0.55}L0 {height / 2}Z", "#FFF", opacity=0.1),
        clip_path="url(#inside)")
    body = "".join([
        gradient("linear", "face", [hue.light, hue.middle], x2=0.4, y2=1),
        element("linearGradient", FOOT_STOPS.format(hue.dark, foot[1]), id="foot", x2=0, y2=1),
        element("clipPath", box(0, 0, width, height, "#000", rx=24), id="inside"),
        box(-6, 4, width + 12, height + 16, "#0B0418", rx=30, opacity=0.45),
        box(-4, -4, width + 8, height + 4 + LIP, hue.dark, rx=28, stroke=INK, stroke_width=3),
        face,
        box(0, 0, width, height, "none", rx=24, stroke="url(#brass)" if brass_rim else "url(#rim)",
            stroke_width=7 if brass_rim else 3.5)])
    full = (width + 2 * MARGIN, height + 4 * MARGIN + LIP)
    return Picture(path, *full, body, view=f"{-MARGIN} {-2 * MARGIN - LIP / 2} {full[0]} {full[1]}")


def room_card(path, motif, hue, brass_rim):
    art = use(motif, "scale(1.4)")
    if motif.startswith("head-"):
        art = use(motif, "translate(0 14)scale(1.15)") + use("bow-tie", "translate(0 128)scale(1.4)")
    return card(path, ROOM_SIZE, hue, ROOM_CENTRE, art, (320, 0.3), brass_rim)


def outputs():
    for name, size, hue, centre in MODES:
        yield card(f"Hall/card_{name}", size, hue, centre, use(f"motif-{name}"), (120, 1), name == "ranked")
    for kind, rooms in (("level", OPPONENTS), ("room", MATCH_ROOMS)):
        for index, (motif, hue) in enumerate(rooms):
            yield room_card(f"Hall/card_{kind}_{index}", motif, hue, brass_rim=index >= len(rooms) // 2)
