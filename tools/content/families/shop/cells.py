"""The upright cell behind an item of each grade. Its foot, 60 units high, takes the item's name."""
from families.item_art.pen import INK, WHITE, box, put, use
from pipeline import Picture

WIDTH, HEIGHT = 216, 296
FACE = (5, 5, 206, 278)
FOOT_TOP = 223
RIM_AND_LIP = {"d": ("teal", "#0E5A62"), "c": ("green", "#15702F"), "b": ("blue", "#1A3C9A"),
               "a": ("violet", "#45188E"), "s": ("brass", "#9A3208")}


def cell(grade, rim, lip):
    foot = box(0, FOOT_TOP, WIDTH, 70, lip) + box(0, FOOT_TOP, WIDTH, 70, INK, opacity=.55)
    ground = box(*FACE, f"cell-{grade}") + put(use("rays"), 112, 108, 1.9, opacity=.5) + foot
    return (box(1.5, 1.5, WIDTH - 3, HEIGHT - 3, lip, INK, 3, corner=24)
            + f'<clipPath id="face">{box(*FACE, WHITE, corner=20)}</clipPath><g clip-path="url(#face)">{ground}</g>'
            + box(6, 6, 204, 276, "none", rim, 6, corner=19)
            + box(11, 11, 194, 266, "none", WHITE, 1.5, .35, corner=15))


def outputs():
    for grade, (rim, lip) in RIM_AND_LIP.items():
        yield Picture(f"Shop/Rank/spr_cueSmallBg{grade}", WIDTH, HEIGHT, cell(grade, rim, lip), density=1.5)
