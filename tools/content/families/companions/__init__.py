"""The animals that keep the venue's ten rooms: a rig and a still for each level, and their portraits."""
import re

from families.companions import anatomy, portraits, rig
from families.companions.cast import CAST
from families.pen import placed
from pipeline import Data, Picture

LEVELS = (1, 2, 3)
RIG_NUMBERS = (5, 4, 9, 8, 1, 6, 3, 10, 2, 7)  # by room, as the game's room-art paths have them
STILL_SIZE, STILL_VIEW = (480, 560), "-250 -560 514 600"


def assembled(part):
    return placed(f"translate({part.at[0]} {part.at[1]})", part.art,
                  *(assembled(child) for child in part.children if child.shown))


def still(room, level):
    """The SVG of a room's companion, about 480 tall, with the origin between its feet. Rooms count from 1.

    Its ids are its own, so that several may stand in one picture.
    """
    svg = assembled(anatomy.figure(CAST[room - 1], level))
    for name in re.findall(r' id="([^"]+)"', svg):
        own = f"{name}-{room}-{level}"
        svg = svg.replace(f' id="{name}"', f' id="{own}"').replace(f"(#{name})", f"(#{own})")
    return svg


def outputs():
    yield from portraits.outputs()
    for room, (animal, number) in enumerate(zip(CAST, RIG_NUMBERS), 1):
        folder = f"BallRoom/UpLevel/{room}/Buddy"
        wardrobe = rig.Wardrobe(f"{folder}/parts")
        for level in LEVELS:
            template = rig.template(anatomy.figure(animal, level), animal.habits, level, wardrobe)
            yield Data(f"{folder}/{level}/{number}_SkeletonData.xml", template)
            yield Picture(f"BallRoom/Companion/{room}_{level}", *STILL_SIZE, still(room, level), STILL_VIEW)
        yield from wardrobe.pictures.values()
