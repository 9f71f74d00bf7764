"""The venue's ten rooms at three levels: backgrounds, tables and cue racks, and the pictures that stand for them."""
from families import companions
from families.rooms import (alpine_lodge, cloud_palace, coral_dome, desert_palace, furniture, harbour_loft,
                            jungle_canopy, night_express, observatory, stage, tea_house, teasers, velvet_club)
from families.rooms.brush import put, with_paints
from pipeline import Picture

ROOMS = tuple(module.ROOM for module in (velvet_club, tea_house, harbour_loft, night_express, alpine_lodge,
                                         jungle_canopy, desert_palace, coral_dome, observatory, cloud_palace))
THUMBNAIL_SIZE, THUMBNAIL_VIEW, THUMBNAIL_DENSITY = (480, 270), "120 60 1680 945", 1.5


def layers(room, level):
    """By the folder of their resource path, from back to front."""
    return {"RoomBg": stage.background(room, level), "GolfClub": furniture.rack(room.furniture, level),
            "RoomTable": furniture.table(room.furniture, level)}


def outputs():
    for number, room in enumerate(ROOMS, 1):
        for level in companions.LEVELS:
            for folder, svg in layers(room, level).items():
                yield Picture(f"BallRoom/UpLevel/{number}/{folder}/{level}/{level}", stage.WIDTH, stage.HEIGHT,
                              with_paints(svg))
        finished = "".join(layers(room, 3).values()) + put(*stage.COMPANION_AT, companions.still(number, 3))
        yield Picture(f"BallRoom/Scalepicture/{number}", *THUMBNAIL_SIZE, with_paints(finished), THUMBNAIL_VIEW,
                      density=THUMBNAIL_DENSITY)
    yield Picture("BallRoom/Scalepicture/weijiesuo", *THUMBNAIL_SIZE, with_paints(teasers.drawn_curtains()),
                  density=THUMBNAIL_DENSITY)
    for name, svg in teasers.by_name(ROOMS[0].furniture).items():
        yield Picture(f"BallRoom/NextUpLevelUI/{name}", *teasers.SIZE, with_paints(svg), teasers.VIEW)
