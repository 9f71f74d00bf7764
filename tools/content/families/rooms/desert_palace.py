"""Room 7: a sandstone arcade with turquoise tiles, open to the dunes at dusk."""
from families.pen import box, line, paired, shape, use
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, dashed, dotted, down, globe, glow, hills, lathe, post, put,
                                  rectangle, row, shadow, slab, solid, star, tiled, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

SAND, TURQUOISE, LAPIS, SILK, CLAY = "#D8965A", "#1FA8A8", "#2A3E9A", "#B02E7A", "#B85A34"
ARCH_CENTRES = (820, 1240, 1660)


def arch(x, foot=520):
    """Onion-shaped, 280 wide and 400 tall."""
    return f"M{x - 140} {foot}v-180q-16-8-16-40c0-90 120-110 156-180c36 70 156 90 156 180q0 32-16 40v180Z"


ARCHES = "".join(arch(x) for x in ARCH_CENTRES)
ONION = "M-24 0C-50-36-10-46 0-72C10-46 50-36 24 0Z"


def dunes():
    def tower(x, half, height, scale):
        return (box(x - half, -height, 2 * half, height, "#6A2E6E")
                + put(x, -height, shape(ONION, down("#FFD070", "#B8585A")), scale=scale))

    town = (tower(0, 44, 50, 1.4) + paired(tower(62, 22, 34, .7), tower(104, 7, 110, .36))
            + dotted("M-66-18H70", "#FFD878", 7, 22))
    camel = (shape("M-30-26Q-24-52-8-46Q4-62 18-40L28-42 32-62 48-60 50-52 40-52Q38-26 20-24Z", "#4A2058")
             + line("M-26-28L-30 0M-18-28L-14 0M10-26L6 0M16-26L22 0", "#4A2058", 4))
    return (box(640, 110, 1200, 420, down("#24185E", "#8A3A9A", "#FF8A6A", "#FFD080"))
            + props.starlight(5, 50, 660, 130, 1160, 150)
            + glow(1240, 240, 130, "#FFFFFF", .4)
            + shape("M1250 200A42 42 0 1 0 1280 262A36 36 0 0 1 1250 200Z", "#FFF6D8")
            + put(810, 432, town) + shape(hills(6, 600, 1900, 400, 60, 200, 530), down("#E8805A", "#B04A5E"))
            + row(((1600, 436), (1680, 440)), camel)
            + shape(hills(3, 500, 1900, 440, 70, 260, 530), down("#FFB868", "#D8704E")))


def masonry():
    return (tiled("ashlar", 160, 120, line("M0 1H160M0 61H160M1 0V60M81 60V120", "#7A3E30", 2, opacity=.3),
                  stage.BACK_WALL)
            + stage.wall_band(520, 666, "#B87444") + stage.wall_band(514, 530, SAND))


def mosaic():
    tile = put(32, 32, shape(star(8, 30, 22), TURQUOISE, stroke=IVORY, stroke_width=2),
               shape(star(8, 13, 7), "#FFD060"))
    return (stage.wall_band(530, 660, LAPIS) + tiled("mosaic", 64, 66.25, tile, rectangle(215, 530, 1705, 130))
            + stage.wall_band(40, 76, LAPIS) + dashed("M215 58H1920", TURQUOISE, 16, "16 12"))


def column():
    return (shadow(40) + post(-22, -340, 44, 330, IVORY) + slab(-36, -22, 72, 22, SAND)
            + turned(lathe("24,330 26,350 44,372! 44,388"), SAND) + slab(-26, -334, 52, 10, TURQUOISE))


def jar(colour, band):
    return (shadow(44) + turned(lathe("22,0 70,70 40,120 14,132 18,150 30,162"), colour)
            + line("M-52-74l13 14 13-12 13 14 13-13 13 13 13-14 13 12 13-14", band, 4))


def pierced_lantern(glass):
    return (glow(0, 0, 110, glass, .55)
            + shape("M-26-30H26L38 0 22 36H-22L-38 0Z", down("#FFF4C4", glass), stroke="#7A4410", stroke_width=3)
            + line("M-10-30L-15 0-8 36M10-30L15 0 8 36M-38 0H38", "#7A4410", 2.5)
            + put(0, -30, turned(ONION, GOLD), scale=.8)
            + turned("M-24 36H24L0 62Z", GOLD))


def fountain():
    jets = paired(line("M0-230Q30-290 58-176M66-160Q110-150 116-66", "#B8F4FF", 5, opacity=.85))
    return (shadow(170) + solid("M-170-62L-110-44H110L170-62V-14L110 10H-110L-170-14Z", LAPIS)
            + row(((x, -16) for x in range(-84, 90, 42)),
                  shape(star(8, 16, 10), TURQUOISE, stroke=IVORY, stroke_width=1.5))
            + shape("M-170-62L-110-44H110L170-62 100-82H-100Z", down("#2A9AC8", "#8AF0F0"), stroke=IVORY,
                    stroke_width=9)
            + turned(lathe("26,62 10,84 14,124 66,146 72,166"), IVORY)
            + turned(lathe("12,166 6,190 20,208 3,236"), GOLD) + jets)


def silk_swag():
    return (solid("M0-4H420V30Q210 190 0 30Z", SILK) + line("M0 30Q210 190 420 30", GOLD, 6)
            + line("M20 10Q210 130 400 10", INK, 5, opacity=.25) + put(0, 26, props.tassel(GOLD), scale=1.4))


def carpet():
    medallion = "".join(shape(stage.floor_ring(575, 380, radius, radius * .6, 8, .3), colour, stroke=GOLD,
                              stroke_width=2)
                        for radius, colour in ((170, LAPIS), (110, TURQUOISE), (50, IVORY)))
    return dashed(stage.rug_outline(-8), IVORY, 12, "3 5") + stage.rug(SILK, LAPIS, GOLD) + medallion


NICHE = put(0, 24, shape(arch(0, foot=0), TURQUOISE, stroke=GOLD, stroke_width=22), scale=.11)

ROOM = Room(
    scenery=(
        stage.paving("#C8966A", 150, 150), since(2, stage.floor_lozenges(150, .36, "#1F7E8E")), stage.walls(SAND),
        masonry(),
        since(2, mosaic()), stage.corner_shade(),
        shape(stage.side_patch(240, 665, 110, 330), "#3A1E3A", stroke="#8A5238", stroke_width=8),
        since(2, line(ARCHES, TURQUOISE, 58), dashed(ARCHES, IVORY, 58, "14 26")), since(3, line(ARCHES, GOLD, 30)),
        props.window(ARCHES, dunes(), "#E8B878", width=12), row(((1030, 680), (1450, 680), (1870, 680)), column()),
        until(2, put(1700, 770, jar(CLAY, IVORY)), put(1600, 790, jar(SAND, CLAY), scale=.66)),
        since(2, put(1330, 770, props.cushion(SILK), put(4, -38, props.cushion(TURQUOISE), scale=.8), scale=1.2),
              put(1840, 830, props.palm("#3E9A54", CLAY), scale=1.25),
              put(524, 420, globe(0, 0, 54, LAPIS), shape(star(8, 48, 32), TURQUOISE, stroke=GOLD, stroke_width=3),
                  use("sight-star"))),
        only(2, stage.rug(CLAY, "#7A2E30", IVORY)),
        since(3, carpet(), put(1590, 850, fountain()),
              row(((x, 0) for x in range(-230, 1920, 420)), silk_swag())),
    ),
    lights=(
        only(1, props.pendant(line("M-40 20L0-60 40 20", "#140A20", 2), put(0, 22, props.flame(.8)),
                              turned(lathe("10,-46 42,-36 46,-18"), CLAY))),
        since(2, props.pendant(pierced_lantern("#FFB040"))),
        since(3, *(props.pendant(put(0, 0, pierced_lantern(glass), scale=.8), x=x, y=y)
                   for x, y, glass in ((100, 250, "#FF6AB0"), (1030, 200, "#4EE8E0"), (1450, 200, "#FF6AB0"),
                                       (1870, 200, "#4EE8E0")))),
    ),
    furniture=Furniture(
        wood="#D8A468", cloth="#7A48C0", metal=GOLD,
        plain_leg="".join(slab(x, y, 54, 44, "#C08E60") for x, y in ((-27, -132), (-30, -88), (-26, -44))),
        fine_leg=(turned(lathe("30,0 30,12! 12,24 44,58 30,86 14,96! 34,108! 34,130"), TURQUOISE)
                  + dotted("M-26-58Q0-48 28-58", "#FFD060", 8, 13)),
        apron=(only(1, along_apron(6, line("M0-30V30", "#7A4A30", 2))),
               only(2, dashed("M0 31H624", TURQUOISE, 16, "16 8")),
               since(3, box(0, 0, 624, 56, down("#182466", LAPIS)), along_apron(12, NICHE))),
        motif=use("sight-star", "scale(1.8)"), emblem="emblem-lotus",
        cabinet="M-92 0V-350Q-112-364-110-396C-104-460-26-466 0-520C26-466 104-460 110-396Q112-364 92-350V0Z",
        cues="aba",
        finial=put(0, 2, turned(ONION, CLAY, 5), scale=.45),
        trimmings=(since(2, paired(dashed("M84-326V-126", TURQUOISE, 9, "9 6"))),
                   since(3, paired(post(100, -420, 16, 300, IVORY),
                                   put(108, -420, turned(ONION, GOLD, 5), scale=.55))))))
