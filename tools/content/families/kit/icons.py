"""A sprite for every icon of the shape library, and the pictures of the currencies."""
import re

from families.kit.drawing import centred, shape
from pipeline import shapes

ICON_ID = re.compile(r"(?:ic|at)-((?!.*-art)[a-z-]+)")
SIDE = 100
SPAN = 112  # an icon's 100-unit box with its outline
WIDER_SPANS = {"ic-cues": 120, "ic-exchange": 120, "ic-help": 118, "ic-ticket": 118, "ic-venue": 140, "ic-wheel": 118}
CURRENCIES = ("gold", "diamond", "bill", "ticket", "exp", "energy")  # by reward code
ARROW_TURNS = {"right": 0, "down": 90, "left": 180, "up": 270}


def icon(path, name):
    return centred(path, SIDE, WIDER_SPANS.get(name, SPAN), shape(name))


def outputs():
    for match in filter(None, map(ICON_ID.fullmatch, shapes.library())):
        yield icon(f"Kit/icon_{match[1].replace('-', '_')}", match[0])
    for code, currency in enumerate(CURRENCIES):
        yield icon(f"Hall/spr_property_{code}", f"ic-{currency}")
    for direction, turn in ARROW_TURNS.items():
        outline = f'<path d="M-14-32L18 0-14 32" fill="none" transform="rotate({turn})"/>'
        yield centred(f"Kit/arrow_{direction}", 72, 104,
                      f'<g stroke="#1E1033" stroke-width="28" transform="translate(0 4)">{outline}</g>',
                      f'<g stroke="#1E1033" stroke-width="28">{outline}</g>',
                      f'<g stroke="#E89A22" stroke-width="19">{outline}</g>',
                      f'<g stroke="#FFE08A" stroke-width="13" transform="translate(0 -2)">{outline}</g>')
