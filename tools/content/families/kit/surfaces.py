"""What other things lie on: frames, panels, wells, ribbons and the backdrop."""
from families.kit.drawing import INK, NIGHT, SOFT, WELL_EDGE, box, centred, inset, shape, sprite

SHEET = (320, 320)
RIBBONS = {"red": ("#7A1030", "#FFD15C"), "blue": ("#153C8C", "#FFD15C"), "gold": ("#B35A0E", "#FFFDF5")}
TALLEST_SCREEN = (1920, 1440)


def frames():
    yield sprite("dialog", SHEET,
                 inset(SHEET, 2, 38, "walnut", INK, 4),
                 inset(SHEET, 7, 34, "none", "#E09A5A", 2, opacity=.7),
                 inset(SHEET, 18, 26, "brass"),
                 inset(SHEET, 23, 22, "ivory", "#8A4A12", 2), slices=(50,))
    yield sprite("panel", SHEET,
                 inset(SHEET, 2, 34, "brass", INK, 4),
                 inset(SHEET, 9, 27, "velvet", "#5A2E10", 2),
                 inset(SHEET, 13, 23, "none", "gloss", 2, opacity=.4), slices=(42,))
    yield sprite("pane", SHEET,
                 inset(SHEET, 2, 34, "brass", INK, 4),
                 inset(SHEET, 11, 25, "ivory", "#8A4A12", 2), slices=(42,))


def hollows_and_cells():
    size = (160, 160)
    yield sprite("well", size, inset(size, 2, 26, "well", WELL_EDGE, 2.5), slices=(30,))
    yield sprite("slot", size, box(0, 4, 160, 156, 22, "#FFF"), box(0, 0, 160, 156, 22, "slot"), slices=(28,))
    yield sprite("page", size, inset(size, 2, 22, "#EAEFFC", "#68769A", 3), slices=(26,))
    yield sprite("cell", size, box(2, 4, 156, 154, 22, "#C8904E", "#7B3F28", 3), box(3.5, 3.5, 153, 146, 21, "ivory"),
                 box(2, 2, 156, 156, 22, "none", "#7B3F28", 3), box(7, 7, 146, 139, 17, "none", "#FFF", 2, opacity=.8),
                 slices=(28, 28, 28, 34))
    yield sprite("cell_velvet", size, inset(size, 2, 22, "#1F1242", INK, 3),
                 box(4, 4, 152, 146, 20, "velvet", "#8468C8", 2.5), slices=(28, 28, 28, 34))
    yield sprite("rounded", (64, 64), box(0, 0, 64, 64, 20, "#FFF"), slices=(22,))
    yield sprite("selection", size, '<g filter="url(#blur6)">', inset(size, 16, 24, "none", "#FFD15C", 12), "</g>",
                 inset(size, 16, 24, "none", "gold", 7), slices=(48,))


def ribbon(colour, shade, piping):
    tail = "M226-22H316L292 16L316 54H226Z"
    half = (f'<path d="{tail}" fill="url(#{colour})" stroke="{INK}" stroke-width="4"/>'
            f'<path d="{tail}" fill="{shade}" opacity=".45"/><path d="M256 44L226 54V38Z" fill="{INK}"/>')
    return sprite(f"ribbon_{colour}", (640, 124), '<g transform="translate(320 66)">',
                  half, f'<g transform="scale(-1 1)">{half}</g>',
                  f'<path d="M-256-42Q0-62 256-42V44Q0 24-256 44Z" fill="url(#{colour})" stroke="{INK}" '
                  'stroke-width="4"/>',
                  f'<path d="M-252-34Q0-54 252-34M-252 35Q0 16 252 35" fill="none" stroke="{piping}" '
                  'stroke-width="3"/>',
                  "</g>", slices=(100, 0))


def screen_furniture():
    width, height = TALLEST_SCREEN
    yield sprite("backdrop", TALLEST_SCREEN, box(0, 0, width, height, 0, "backdrop"),
                 box(0, 0, width, height, 0, "lattice", opacity=.04), density=SOFT)
    yield sprite("top_bar", (64, 124), box(0, 8, 64, 116, 0, NIGHT, opacity=.45), box(0, 0, 64, 112, 0, "velvet"),
                 box(0, 0, 64, 50, 0, "gloss", opacity=.1), box(0, 110, 64, 6, 0, "brass"), slices=(8, 0, 8, 16))
    yield sprite("side_bar", (338, 64), box(0, 0, 331, 64, 0, "side-wood"), box(331, 0, 7, 64, 0, "gold-h"),
                 slices=(0, 8, 10, 8))


def outputs():
    yield from frames()
    yield from hollows_and_cells()
    for colour, (shade, piping) in RIBBONS.items():
        yield ribbon(colour, shade, piping)
    yield from screen_furniture()
    yield centred("Kit/portrait_frame", 126, 126, shape("portrait-frame"))
