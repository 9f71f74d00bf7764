"""Switches, bars, fields and the other small fittings."""
from families.kit.drawing import INK, NIGHT, WELL_EDGE, box, centred, inset, shape, sprite

BAR_FILLS = {"green": "green", "purple": "violet", "blue": "blue", "red": "red", "gold": "gold"}
BRASS_LINE = "#E8A848"


def switch():
    size = (232, 72)
    yield sprite("switch_track", size, inset(size, 2, 34, "switch-track", INK, 3), slices=(36, 0))
    yield sprite("switch_track_off", size, inset(size, 2, 34, "well", WELL_EDGE, 3), slices=(36, 0))
    yield sprite("switch_knob", (108, 62), box(0, 6, 108, 55, 27.5, "#7A3410", opacity=.75),
                 box(0, 2, 108, 55, 27.5, "ivory"), slices=(30, 0))


def bars():
    size = (200, 40)
    yield sprite("bar_track", size, inset(size, 1, 19, "well", WELL_EDGE, 2), slices=(20, 19))
    yield sprite("bar_track_ivory", size, box(0, 3, 200, 37, 18.5, "#FFF"), box(0, 0, 200, 38, 19, "#5A3430"),
                 slices=(20, 19))
    for name, ramp in BAR_FILLS.items():
        yield sprite(f"bar_{name}", (192, 32), box(0, 0, 192, 32, 16, ramp),
                     box(7, 3, 178, 10, 5, "#FFF", opacity=.45), slices=(16, 15))


def fields():
    size = (240, 84)
    yield sprite("input", size, inset(size, 2, 20, "#FFF", BRASS_LINE, 4), inset(size, 6, 17, "field"), slices=(26,))
    size = (240, 72)
    yield sprite("toast", size, inset(size, 1, 35, NIGHT, opacity=.88),
                 inset(size, 1.5, 34.5, "none", BRASS_LINE, 2, opacity=.8), slices=(36, 35))
    size = (224, 58)
    yield sprite("counter", size, inset(size, 2, 20, "well", WELL_EDGE, 2.5), slices=(24,))


def check_box():
    size = (60, 60)
    return sprite("check_box", size, inset(size, 2, 14, "#FFF", BRASS_LINE, 4), inset(size, 6, 11, "field"))


def divider():
    return sprite("divider", (400, 20), '<path d="M10 10H390" stroke="#D9B582" stroke-width="3"/>',
                  '<path d="M9 0l9 10-9 10-9-10zM391 0l9 10-9 10-9-10z" fill="#D9B582"/>', slices=(22, 0))


def outputs():
    yield from switch()
    yield from bars()
    yield from fields()
    yield check_box()
    yield divider()
    yield sprite("scroll_thumb", (12, 60), box(0, 0, 12, 60, 6, "#9478D8"), box(2, 4, 3, 52, 1.5, "#FFF", opacity=.3),
                 slices=(0, 8))
    yield centred("Kit/red_dot", 36, 36, shape("red-dot"))
