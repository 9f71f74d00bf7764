"""The cards of packs and tables, the stage on which an item is shown, and the shopkeeper."""
from families.item_art.pen import INK, WHITE, around, box, cord, disc, left_and_right, line, oval, put, use
from families.shop.cells import RIM_AND_LIP
from pipeline import Picture

CARD_WIDTH, CARD_HEIGHT, CARD_FOOT = 345, 420, 124
STAGE_COLOURS = {  # from the light in the middle to the corners
    "d": ("#7CEBD8", "#1A9A9A", "#14486A", "#161A40"), "c": ("#C6F57A", "#35A444", "#145A44", "#12243A"),
    "b": ("#9AE2FF", "#2F7CE8", "#22308E", "#181448"), "a": ("#F0B0FF", "#9A48E0", "#4A1C8E", "#200E44"),
    "s": ("#FFB040", "#D04A22", "#6A1638", "#2E0E30")}
STAGE_STOPS = (0, .35, .72, 1)
BRASS_LIGHT = "#FFE08A"


def card(grade, rim, lip):
    face = (5, 5, CARD_WIDTH - 10, CARD_HEIGHT - 18)
    foot = (0, CARD_HEIGHT - CARD_FOOT, CARD_WIDTH, CARD_FOOT)
    body = (box(1.5, 1.5, CARD_WIDTH - 3, CARD_HEIGHT - 3, lip, INK, 3, corner=26)
            + f'<clipPath id="face">{box(*face, WHITE, corner=22)}</clipPath><g clip-path="url(#face)">'
            + box(*face, f"cell-{grade}") + box(*foot, lip) + box(*foot, INK, opacity=.55) + "</g>"
            + box(6, 6, face[2] - 2, face[3] - 2, "none", rim, 6, corner=21)
            + box(11, 11, face[2] - 12, face[3] - 12, "none", WHITE, 1.5, .35, corner=17))
    return Picture(f"Shop/card_{grade}", CARD_WIDTH, CARD_HEIGHT, body, slices=(30, 30, 30, CARD_FOOT + 4), density=1.5)


def stage(grade, colours):
    stops = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in zip(STAGE_STOPS, colours))
    light = f'<radialGradient id="light" cx=".6" cy=".52" r=".74">{stops}</radialGradient>'
    return Picture(f"Shop/stage_{grade}", 480, 280, light + box(0, 0, 480, 280, "light"), trim=False)


def stage_fittings():
    frame = "".join(box(5, 5, 110, 110, "none", colour, width, corner=17)
                    for colour, width in (("#6B3018", 10), ("#F2BE5A", 5)))
    yield Picture("Shop/stage_frame", 120, 120, frame, slices=(30,) * 4, density=2)
    halo = disc(0, 0, 180, "none", BRASS_LIGHT, 2, .45) + around(64, disc(0, 196, 2.6, BRASS_LIGHT, opacity=.5))
    yield Picture("Shop/halo", 404, 404, halo, "-202 -202 404 404", density=1.5)
    yield Picture("Shop/flourish", 60, 60, use("corner-flourish"), "-3 -3 60 60", density=2)
    lens = (cord("M10 10L23 23", "#A85E32", 8) + disc(-6, -6, 20, "brass", INK, 3) + disc(-6, -6, 13.5, "#BDEBFF", INK, 2)
            + line("M-13-6H1M-6-13V1", "#2470E0", 4))
    yield Picture("Shop/magnifier", 64, 64, lens, "-32 -32 64 64", density=2)


def shopkeeper():
    """The counter's top is at y = 0, and the foot of the screen at 40."""
    yield Picture("Shop/keeper_body", 330, 160, put(use("panda-body"), 0, 82, .98), "-165 -120 330 160", density=1.5)
    yield Picture("Shop/keeper_head", 330, 280, put(use("head-panda"), scale=.96), "-165 -140 330 280", density=1.5)
    paw = oval(-84, 0, 30, 21, "fur-dark", "#24101A", 4) + line("M-93 6v13M-76 6v13", "#24101A", 3)
    counter = box(-169, 0, 338, 44, "walnut", INK, 3) + box(-165, 2, 330, 5, "#F2BE5A") + left_and_right(paw)
    yield Picture("Shop/keeper_counter", 330, 70, counter, "-165 -30 330 70", density=1.5)


def outputs():
    for grade, (rim, lip) in RIM_AND_LIP.items():
        yield card(grade, rim, lip)
        yield stage(grade, STAGE_COLOURS[grade])
    yield from stage_fittings()
    yield from shopkeeper()
