"""The ten play tables, seen from above: each on its floor, and alone as a shop picture."""
from families.pen import placed
from families.tables import drawing, geometry
from families.tables.designs import DESIGNS
from pipeline import Picture

SMALL_WIDTH, SMALL_HEIGHT = 320, 190
SMALL_SCALE = 0.193


def centred_view(width, height):
    return f"{-width / 2} {-height / 2} {width} {height}"


def outputs():
    for index, design in enumerate(DESIGNS):
        table = drawing.paints(design) + drawing.table(design)
        whole = drawing.floor(design) + drawing.return_rail(design) + table
        yield Picture(f"Shop/Table/spr_ballTable_{index}", *geometry.FLOOR, whole, centred_view(*geometry.FLOOR))
        alone = placed(f"scale({SMALL_SCALE})translate({-geometry.CENTRE_X} {-geometry.CENTRE_Y})", table)
        yield Picture(f"Shop/Table/btn_tableSmall_{index}", SMALL_WIDTH, SMALL_HEIGHT, alone,
                      centred_view(SMALL_WIDTH, SMALL_HEIGHT), density=2)
