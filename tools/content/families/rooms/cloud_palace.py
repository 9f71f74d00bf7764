"""Room 10: a marble terrace under jade eaves, among floating islands at sunrise."""
from families.pen import box, disc, line, oval, paired, shape, use
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, circle, dotted, down, faint, globe, glow, inside, lathe, post, put,
                                  rectangle, rod, row, scatter, shadow, slab, solid, spun, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

MARBLE, VERMILION, JADE, AZURE = "#E4D8E8", "#D0343A", "#1F9A80", "#2A62B8"
COLUMNS = ((130, 690), (1230, 690), (1850, 690))
SUN = (860, 400)
CURL = "M-30 12H16C36 12 36-12 20-10C20-30-10-30-8-10C-28-18-36 2-18 2M-8-10Q2-10 2 0"


def sky():
    rays = put(*SUN, spun(18, shape("M0 0L-90-1200H90Z", "#FFF4C4", opacity=.1)))
    return (box(0, 0, 1920, 680, down("#34349A", "#9A62C0", "#F898A0", "#FFD890")) + rays
            + glow(*SUN, 520, "#FFE8A0", .9)
            + disc(*SUN, 110, down("#FFFDF0", "#FFE08A")))


def cloud_sea():
    banks = ((1, 470, "#FFD8C0", "#E898B8"), (2, 560, "#FFF0E0", "#D898C8"), (3, 660, "#FFFFFF", "#B890D0"))
    return "".join(props.cloud(x + 190 * i, y, .9 + size * .7, top, under) for seed, height, top, under in banks
                   for i, (x, y, size) in enumerate(scatter(seed, 11, -40, height + 30, 80, 40)))


def island(*buildings):
    return (shape("M-110 0L-84 50-56 60-30 120-6 96 14 150 50 70 80 56 110 0Z", down("#6E4E9A", "#B878B8"))
            + line("M60 6V130", "#E8FFFF", 9, opacity=.8) + oval(0, 0, 114, 16, down("#6ED0A0", JADE))
            + "".join(buildings)
            + props.cloud(-70, 86, .5))


def eaves():
    brackets = row(((x, 96) for x in range(60, 1920, 120)),
                   solid("M-34-26H34V-14H22V-2H10V10H-10V-2H-22V-14H-34Z", JADE, 2))
    return (slab(-10, 56, 1940, 62, AZURE) + brackets + slab(-10, 112, 1940, 16, VERMILION)
            + row(((x, 0) for x in range(0, 1940, 40)), post(-20, -10, 40, 62, JADE), globe(0, 52, 17, JADE)))


def column(colour):
    return shadow(56) + post(-36, -570, 72, 550, colour) + turned(lathe("56,0 60,22 40,44"), MARBLE) + paired(
        solid("M36-562H130Q120-530 90-534Q80-500 56-506Q54-478 36-470Z", JADE))


def gilding():
    coils = "".join(f"M-56 {y + 4}Q0 {y} 56 {y - 80}" for y in (-70, -150, -230, -310))
    return (inside(rectangle(-38, -570, 76, 540), rod(coils, GOLD, 22), dotted(coils, "#B8701C", 7, 13))
            + put(0, -430, globe(0, 0, 46, GOLD, 3), use("emblem-dragon", "scale(.3)", color="#9A1C28")))


def banner():
    return (line("M0-60V0", GOLD, 3) + solid("M-40 0H40V190L0 224-40 190Z", VERMILION)
            + line("M-31 10H31V186L0 212-31 186Z", GOLD, 2.5)
            + row(((0, 56), (0, 106), (0, 156)), put(0, 0, line(CURL, GOLD, 4), scale=.72)) + rod("M-48 0H48", GOLD, 6)
            + put(0, 222, props.tassel(GOLD)))


def crane():
    return (line("M30 6L84 20", INK, 2.5) + solid("M0 0Q-10-50 40-72Q34-30 24 2Z", "#FFFFFF", 1)
            + oval(8, 2, 30, 10, "#FFF")
            + line("M-16 0Q-40-2-56-12", "#FFF", 6) + line("M-60-13L-78-14", GOLD, 3) + disc(-56, -15, 4, VERMILION)
            + shape("M40-72L22-58 35-48Z", INK) + solid("M-2 4Q10 40 50 44Q30 20 24 4Z", "#FFFFFF", 1))


def peach_tree():
    crowns = ((-70, -200, .55), (64, -236, .6), (-10, -290, .66))
    return (rod("M0-70Q-34-130 6-180T-6-290M-6-150L-66-204M12-200L62-240", "#6E3C34", 15) + props.pot(JADE)
            + "".join(props.cloud(x, y, scale, "#FFD8E4", "#F0689A") for x, y, scale in crowns)
            + "".join(put(x, y, props.blossom("#FFFFFF"), scale=size * .8)
                      for x, y, size in scatter(2, 7, -50, -330, 100, 100)))


def censer():
    return (shadow(70) + paired(rod("M34-50Q60-30 46 0M52-104Q92-130 74-80", "#5E8E80", 11))
            + turned(lathe("26,36 72,60 58,108! 66,116"), "#5E8E80")
            + turned(lathe("54,116 40,146 8,152 10,170"), "#5E8E80")
            + line("M0-176q-26-26 0-52t0-56", "#FFF", 8, opacity=.6))


def gong():
    return (shadow(170) + paired(post(128, -330, 26, 330, VERMILION), solid("M100 0Q110-50 141-60Q172-50 182 0Z", GOLD),
                                 line("M44-320V-280", INK, 4))
            + solid("M-200-376Q-160-346 0-346T200-376Q190-320 150-318H-150Q-190-320-200-376Z", JADE)
            + dotted("M-140-330H150", GOLD, 9, 28)
            + glow(0, -180, 220) + globe(0, -180, 112, GOLD, 4) + line(circle(0, -180, 96), "#B8701C", 4)
            + use("emblem-dragon", "translate(0 -180)scale(.66)", color="#A8500E") + globe(0, -362, 18, "#F04858"))


def palace_lantern(silk):
    return (glow(0, 0, 120, strength=.5) + shape("M-40-34H40L32 34H-32Z", down("#FFF4C4", silk))
            + rod("M-40-34L-32 34H32L40-34M-15-34L-12 34M15-34L12 34", VERMILION, 3)
            + solid("M-62-48Q-30-42-14-62H14Q30-42 62-48Q56-30 38-32H-38Q-56-30-62-48Z", GOLD)
            + paired(put(56, -40, props.tassel(VERMILION))))


RAINBOW = faint(.4, *(line(circle(SUN[0], 560, 380 - 15 * i), colour, 16)
                      for i, colour in enumerate(("#FF5A6A", "#FFB040", "#FFF070", "#5EE890", "#58B8FF", "#A070F8"))))
BALUSTER = turned(lathe("15,0 7,22 22,52 7,84 14,104"), MARBLE, 1.5)
WING = solid("M0 0Q20-60 84-76Q74-56 60-48Q72-50 80-46Q66-28 50-24Q58-22 64-16Q36 4 0 0Z", GOLD)

ROOM = Room(
    scenery=(
        sky(), since(3, RAINBOW), put(1540, 330, island(props.pagoda(3, VERMILION, "#1C6A68"))),
        since(2, put(690, 300, island(props.pagoda(2, VERMILION, "#1C6A68")), scale=.6), put(1060, 230, crane()),
              put(1380, 200, crane(), scale=.7)),
        cloud_sea(), stage.paving("#B8A0C8", 210, 210), glow(900, 690, 600, "#FFD890", .6, .2),
        since(3, stage.floor_lozenges(210, .26, GOLD, opacity=.8)), props.railing(552, MARBLE, BALUSTER, 64, 666),
        until(1, row(COLUMNS, column("#B8A8C8"))), since(2, row(COLUMNS, column(VERMILION))),
        since(3, row(COLUMNS, gilding())), eaves(),
        until(2, put(1520, 790, censer())), only(2, stage.rug(AZURE, "#1A3478", IVORY), put(1740, 860, peach_tree())),
        since(2, put(1720, 180, banner())),
        since(3, stage.rug(VERMILION, "#D8962A", "#FFF0B0"),
              shape(stage.floor_ring(575, 400, 150, 90, 8, .25), GOLD, opacity=.8),
              dotted("M0 52H1920", GOLD, 20, 40), put(1540, 810, gong()), put(1830, 930, peach_tree(), scale=1.1),
              props.cloud(90, 1090, 1.7, under="#C8A0D8"), props.cloud(1500, 1110, 1.9, under="#C8A0D8"),
              props.cloud(1800, 1100, 1.5, under="#C8A0D8")),
    ),
    lights=(
        only(1, props.pendant(props.paper_lantern("#F8D8C8", JADE))),
        since(2, props.pendant(palace_lantern("#FFB868"))),
        since(3, props.motes(4, 26, "#FFE070", 60, 150, 1800, 460)),
    ),
    furniture=Furniture(
        wood=MARBLE, cloth="#12906E", metal=GOLD,
        plain_leg=turned(lathe("28,0 28,14! 19,16! 19,104! 28,108! 28,130"), "#B8A8C8"),
        fine_leg=(turned(lathe("20,0 14,40 44,90 34,130"), VERMILION) + put(0, -82, line(CURL, GOLD, 5), scale=.75)
                  + props.cloud(0, -8, .36, under="#C8A0D8")),
        apron=(only(2, along_apron(6, put(0, 4, line(CURL, JADE, 4), scale=.85))),
               since(3, box(0, 0, 624, 56, down("#8E1428", VERMILION)),
                     along_apron(8, put(0, 4, line(CURL, GOLD, 4), scale=.8)))),
        motif=paired(put(14, 14, WING, scale=.6)) + globe(0, 0, 23, GOLD) + globe(0, 0, 15, "#F04858"),
        emblem="emblem-dragon",
        cabinet="M-98 0V-420Q-120-456-80-466Q-70-500-34-490Q0-520 34-490Q70-500 80-466Q120-456 98-420V0Z", cues="asa",
        shod=False,
        finial=props.cloud(0, 4, .2),
        trimmings=(since(2, paired(post(86, -424, 18, 304, VERMILION))),
                   since(3, paired(put(92, -410, WING, scale=.8, turn=-16),
                                   props.cloud(88, -116, .3, under="#C8A0D8"))))))
