"""The boards that hold a rank level's stars."""
from families.kit.drawing import INK, NIGHT, SHARP, WELL_EDGE, box, shape
from families.kit.icons import SIDE, SPAN
from pipeline import Picture

BOARD_SIZES = (2, 3, 5)
# All boards share one frame. The templates' star places keep the same spacing.
WIDTH, HEIGHT, SPACING = 620, 136, 104
PLATE_HEIGHT, PLATE_END = 112, 26


def plate(size):
    width = size * SPACING + 2 * PLATE_END

    def layer(inset, drop, *look, **options):
        height = PLATE_HEIGHT - 2 * inset
        return box(inset - width / 2, drop - height / 2, width - 2 * inset, height, height / 2, *look, **options)

    return layer(0, 8, NIGHT, opacity=0.45) + layer(0, 0, "brass", INK, 4) + layer(8, 0, "well", WELL_EDGE, 2)


def board(path, size, lit):
    stars = "".join(shape("ic-star" if star < lit else "ic-star-empty",
                          f"translate({(star - (size - 1) / 2) * SPACING} 0) scale({SIDE / SPAN:.4f})")
                    for star in range(size))
    return Picture(path, WIDTH, HEIGHT, plate(size) + stars, f"{-WIDTH / 2} {-HEIGHT / 2} {WIDTH} {HEIGHT}",
                   density=SHARP)


def outputs():
    for index, size in enumerate(BOARD_SIZES):
        for lit in range(size + 1):
            yield board(f"Game/RankLevelAbout/spr_star{size}_{lit}", size, lit)
        yield board(f"Hall/RankInfo/spr_rankStarLevel{index}", size, 1)  # a new tier starts with one star
