"""Room 3: a brick warehouse under the rafters, looking out on a lighthouse at sunset."""
from families.pen import box, disc, line, oval, paired, shape, use
from families.rooms import props, stage
from families.rooms.brush import (BRASS, GOLD, INK, IVORY, across, circle, dashed, dotted, down, globe, glow, inside,
                                  lathe, post, put, rod, scatter, shadow, slab, solid, spun, swag, tiled, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

BRICK, OAK, NAVY, ROPE, SIGNAL_RED, IRON = "#9A4636", "#B8844E", "#24468E", "#E0BC7C", "#E03C40", "#56628A"
WINDOW = "M630 500V200Q890 110 1150 200V500Z"


def sloop(sail):
    return (rod("M0-20V-150", "#6B3018", 3) + solid("M6-146Q60-90 66-34H6Z", sail, 1.5)
            + solid("M-6-132L-62-34H-6Z", sail, 1.5)
            + shape("M0-152l26 6-26 7Z", SIGNAL_RED) + solid("M-78-28H80Q66 0 44 0H-48Q-70-6-78-28Z", NAVY)
            + line("M-72-20H72", GOLD, 3))


def seascape():
    tower = "M-22 0L-13-120H13L22 0Z"
    lighthouse = (inside(tower, shape(tower, across("#FFF4E4", "#C8A8B8")),
                         line("M-30-30H30M-30-84H30", SIGNAL_RED, 26))
                  + glow(0, -132, 70, strength=1) + box(-10, -142, 20, 22, "#FFF4B0")
                  + shape("M-16-142L0-160 16-142ZM-19-124h38v6h-38Z", "#34285E"))
    glitter = "".join(line(f"M{x} {y}h{50 * size:.0f}", "#FFE0A0", 3, opacity=size)
                      for x, y, size in scatter(2, 18, 830, 380, 110, 110))
    return (box(620, 120, 540, 256, down("#3E4A9E", "#E8709A", "#FFC878")) + glow(900, 366, 190, "#FFF0B0", .9)
            + disc(900, 362, 48, "#FFF4C4") + props.cloud(1050, 270, .6, "#FFC0A8", "#D8709A")
            + box(620, 372, 540, 130, down("#5E7ED0", "#1C3A84")) + glitter
            + shape("M620 440V384Q690 356 760 392L800 424Q720 446 620 440Z", "#34285E") + put(706, 382, lighthouse)
            + put(1070, 410, sloop(IVORY), scale=.42)
            + line("M820 230q10-12 20 0q10-12 20 0M872 258q7-9 14 0q7-9 14 0", "#FFF", 3))


def brickwork():
    courses = (line("M0 1H184M0 37H184M1 0V36M93 0V36M47 36V72M139 36V72", "#3A1A28", 3, opacity=.45)
               + box(3, 3, 88, 32, "#FFB080", opacity=.12) + box(49, 39, 88, 32, INK, opacity=.12))
    side = "".join(stage.side_patch(y, y + 2.5) for y in range(0, 665, 36))
    return tiled("bricks", 184, 72, courses, stage.BACK_WALL) + shape(side, INK, opacity=.35)


def rafters():
    roof = "M0 0H640L215 150 0 112ZM1130 0H1920V260Z"
    boards = "".join(f"M{x} 0V300" for x in range(20, 1920, 56))
    return (inside(roof, shape(roof, "#3A2436"), line(boards, INK, 3, opacity=.6)) + post(198, 150, 36, 520, "#6E4A34")
            + rod("M-10 110L215 150 660-10M1100-10L1940 266", "#6E4A34", 34) + stage.wall_band(640, 666, "#4A3038"))


def barrel(height=170):
    staves = line("M-20-2Q-32-85-20-168M18-2Q30-85 18-168", "#4A2A18", 2, opacity=.6)
    return put(0, 0, shadow(58), turned(lathe("50,0 76,85 50,170"), OAK), staves,
               rod("M-56-34Q0-20 56-34M-56-138Q0-126 56-138", IRON, 8), scale=height / 170)


def crate(side):
    return put(0, 0, slab(-60, -120, 120, 120, "#8E6238"), line("M-20-116V-4M20-116V-4", INK, 2, opacity=.4),
               rod("M-52-8L52-112M-53-7V-113H53V-7Z", OAK, 12), scale=side / 120)


def lifebuoy():
    ring = circle(0, 0, 42)
    return line(circle(0, 0, 60), ROPE, 4) + rod(ring, "#F4ECE4", 24) + dashed(ring, SIGNAL_RED, 24, "33")


def helm(colour):
    return (spun(8, rod("M0 0V-92", colour, 7), oval(0, -94, 8, 13, colour, stroke="#3A1A18", stroke_width=2))
            + rod(circle(0, 0, 62), colour, 16) + line(circle(0, 0, 62), GOLD, 3) + globe(0, 0, 17, GOLD))


def signal_flags(start, end, count):
    cord, places = swag(start, end, 46, count)
    colours = ((SIGNAL_RED, "#FFFFFF"), ("#FFD040", NAVY), ("#FFFFFF", "#2F8BE5"), ("#2F8BE5", "#FFD040"))
    return line(cord, ROPE, 3) + "".join(
        put(x, y, solid("M-22 0H22L0 54Z", colours[i % 4][0], 1.5), disc(0, 17, 8, colours[i % 4][1]))
        for i, (x, y) in enumerate(places))


def net():
    hang = "M1640 180L1920 276V560Q1850 600 1790 480Q1690 440 1640 180Z"
    return (tiled("mesh", 30, 30, line("M0 0L30 30M30 0L0 30", ROPE, 2, opacity=.8), hang) + line(hang, ROPE, 4)
            + globe(1700, 372, 17, "#4EC8C0") + globe(1792, 484, 19, "#FF9A3C") + globe(1880, 566, 17, "#4EC8C0"))


def sea_chest():
    return (shadow(130) + solid("M-130 0V-90Q-130-126-96-126H96Q130-126 130-90V0Z", NAVY) + line("M-130-82H130", INK, 3)
            + paired(slab(74, -127, 20, 127, GOLD, 2), dotted("M84-112V0", "#7A4410", 5, 20))
            + slab(-15, -96, 30, 36, GOLD))


def striped_rug():
    stripes = "".join(stage.floor_patch(x, 0, 34, 700) for x in range(250, 940, 72))
    return inside(stage.rug_outline(), shape(stage.rug_outline(), "#C8BCB0"), shape(stripes, NAVY))


def ship_lantern(metal):
    return (turned(lathe("22,-34 34,0 22,26"), "#FFE08A") + glow(0, 4, 40, "#FFFFFF", 1)
            + line("M-12-26Q-20 4-12 34M12-26Q20 4 12 34M-28 4H28", "#4A3038", 3) + slab(-26, 32, 52, 10, metal)
            + turned(lathe("46,22 14,46! 10,58"), metal))


ANCHOR = use("emblem-anchor", color=GOLD)
PORTHOLE = disc(0, 0, 14, down("#9ADCF8", "#2470C0"), stroke=BRASS, stroke_width=6)

ROOM = Room(
    scenery=(
        stage.paving("#6E7E96", 88, 560, stagger=.43, contrast=.16), stage.walls(BRICK), brickwork(),
        stage.corner_shade(),
        props.window(WINDOW, seascape(), "#34466E", "M803 140V500M977 140V500M630 300H1150", 16),
        slab(606, 498, 568, 20, "#B8A49A"), rafters(),
        only(2, striped_rug(), put(1440, 340, lifebuoy(), scale=1.2)),
        since(3, stage.rug(NAVY, "#182A60", ROPE), put(1370, 330, helm("#8E4A26"), scale=1.15)),
        since(2, net(), put(530, 420, lifebuoy(), scale=.9), signal_flags((600, 70), (1240, 60), 11),
              put(1560, 760, sea_chest())),
        only(1, put(1560, 744, shadow(80), crate(150)), put(1580, 594, crate(100))), put(1800, 770, barrel(190)),
        since(2, put(1330, 724, barrel(130))),
        since(3, put(1560, 634, paired(slab(24, -14, 14, 14, GOLD, 2)), put(0, -12, sloop("#FFF6E3"), scale=1.35))),
    ),
    lights=(
        until(2, props.pendant(ship_lantern(IRON))),
        since(3, props.pendant(put(0, 0, ship_lantern(GOLD), scale=1.25)),
              put(1800, 540, glow(0, 0, 190), ship_lantern(GOLD)),
              shape("M706 250L1140 206V290Z", "#FFF4B0", opacity=.28),
              props.festoon((1240, 60), (1600, 166), 50, 6, "#FFC45C"),
              props.festoon((1600, 166), (1920, 270), 44, 5, "#FFC45C"),
              props.festoon((0, 130), (500, 56), 44, 8, "#FFC45C")),
    ),
    furniture=Furniture(
        wood=OAK, cloth="#2288CC", metal="#E8B850",
        plain_leg=crate(72) + put(3, -72, crate(62)),
        fine_leg=(turned(lathe("26,0 46,62 28,130"), OAK) + rod("M-32-30Q0-22 32-30M-34-88Q0-80 34-88", IRON, 6)
                  + line("M-10-2Q-18-62-10-128M12-2Q20-62 12-128", "#4A2A18", 1.5, opacity=.6)),
        apron=(until(2, line("M0 22H624M0 42H624", "#4A2A18", 2), along_apron(8, dotted("M0-18V24", IRON, 6, 20))),
               only(2, rod("M12 12" + "q50 52 100 0" * 6, ROPE, 5)),
               since(3, box(0, 0, 624, 56, down(NAVY, "#182A60")), along_apron(6, PORTHOLE))),
        motif=globe(0, 0, 30, NAVY, 3) + put(0, 0, ANCHOR, scale=.21), emblem="emblem-anchor",
        cabinet="M-94 0Q-112-250-98-360Q-80-460 0-510Q80-460 98-360Q112-250 94 0Z", cues="bbb",
        finial=rod("M-10 20H10M-10 28H10M-10 12H10", ROPE, 5),
        trimmings=(since(2, rod("M-100-112" + "q33 56 66.6 0" * 3, ROPE, 5)),
                   since(3, paired(put(108, -130, rod("M0 0V-270", OAK, 7),
                                       solid("M-5-250Q-20-330 0-340Q20-330 5-250Z", SIGNAL_RED),
                                       turn=2))))))
