"""Room 2: paper screens and dark timber round a moon gate, with misty peaks at dusk."""
from families.pen import box, disc, line, oval, paired, shape
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, circle, darker, dashed, down, globe, glow, inside, lathe, post, put,
                                  rectangle, rod, row, scatter, shadow, slab, solid, spun, tiled, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

TIMBER, PAPER, LACQUER, BAMBOO, JADE = "#5A2E22", "#C89A68", "#C8323A", "#B8A84A", "#4E9E78"
GATE = circle(850, 330, 210)
PEAKS = ("M620 560V400Q650 300 680 360Q700 230 745 250Q775 270 790 390Q830 320 860 400Q930 380 950 290Q985 230 1015 330"
         "Q1050 300 1080 400V560Z")
FRET = "M-16 10V-10H16V10H-6V-2H6"


def mountains():
    return (shape(GATE, down("#4E7EA0", "#F8B890", "#FFE4B0")) + glow(880, 270, 170, "#FFF4D0", .9)
            + disc(880, 270, 46, "#F85E48") + shape(PEAKS, down("#5E8E9E", "#F4D4B4"))
            + props.cloud(960, 410, .6, "#FFF4E0", "#F8CCB0")
            + shape("M620 560V440Q690 400 770 436Q820 500 900 490Q990 430 1080 470V560Z", down("#2A6A68", "#5E9E88"))
            + put(722, 426, props.pagoda(3, "#8A2E30", "#1C4450"), scale=.85)
            + line("M770 200q10-10 18 0q8-10 18 0M930 190q8-8 14 0q6-8 14 0", "#34506E", 3))


def screens():
    lattice = line("M0 0H58M0 0V76", TIMBER, 6)
    return (tiled("screen", 58, 76, lattice, rectangle(1160, 100, 760, 440)) + stage.wall_band(540, 666, "#6E3A26")
            + tiled("slats", 29, 10, line("M0 0V10", INK, 4, opacity=.4), rectangle(215, 550, 1705, 110))
            + shape(stage.side_patch(0, 665, 200, 230), darker(TIMBER)) + stage.wall_band(528, 546, TIMBER)
            + "".join(post(x, 0, 34, 668, TIMBER) for x in (200, 1144, 1850)) + stage.wall_band(70, 104, TIMBER))


def mats():
    seams = "".join(stage.floor_patch(x, 0, 9, stage.FLOOR_DEPTH) for x in range(0, 1920, 190))
    weave = "".join(stage.floor_patch(-200, z, 2400, 3) for z in range(0, stage.FLOOR_DEPTH, 14))
    return (stage.paving("#9A9450", 190, 330, stagger=.5, contrast=.14) + shape(weave, INK, opacity=.08)
            + shape(seams, "#2E4A38"))


def teapot(colour):
    return (rod("M-22-34Q-52-40-44-18Q-38-8-24-12M22-16Q40-18 46-40", colour, 6)
            + turned(lathe("16,0 38,20 22,44 6,46! 6,54"), colour))


def tea_table():
    cup = turned(lathe("6,0 13,6 13,16"), IVORY, 1.5)
    return (shadow(130) + paired(solid("M84-56h26q12 30-4 56h-24q16-26 2-56Z", TIMBER))
            + slab(-130, -72, 260, 20, "#8A4428")
            + put(0, -72, teapot(JADE)) + row(((-84, -72), (78, -72), (108, -72)), cup)
            + line("M48-122q-12-16 0-30t0-30", "#FFF", 5, opacity=.4))


def scroll():
    sprig = line("M-8 70V-60M14 70V-20", "#2E5E48", 5) + row(((-8, -44), (14, 0), (-8, 26)), spun(
        3, shape("M0 0Q6-16 0-32Q-6-16 0 0Z", "#2E5E48"), start=-70, sweep=140))
    return (box(-44, -96, 100, 204, INK, opacity=.3) + slab(-50, -102, 100, 204, "#3E7A68", 1)
            + box(-38, -82, 76, 160, down("#FFF6E3", IVORY)) + sprig + box(20, 56, 11, 13, LACQUER)
            + rod("M-56-102H56M-56 102H56", TIMBER, 7))


def potted_bamboo():
    leaves = spun(3, shape("M0 0Q12-30 0-66Q-12-30 0 0Z", down("#7EC860", "#2E7A48")), start=50, sweep=80)
    return ("".join(props.bamboo(x, top, -top - 60, 13, "#6EA848") for x, top in ((-28, -400), (-6, -470), (16, -350)))
            + "".join(put(x, y, leaves, flip=i % 2) for i, (x, y, _) in enumerate(scatter(4, 12, -22, -470, 44, 290)))
            + props.pot("#E4ECF4", "#2A56A8"))


def folding_screen():
    fold = "M-200-300L-100-284 0-300 100-284 200-300V-8L100 8 0-8-100 8-200-8Z"
    painting = (disc(110, -220, 34, LACQUER) + put(-760, -520, shape(PEAKS, down("#3E7A68", "#E8C070")), scale=.9)
                + props.cloud(-90, -80, .6, IVORY, "#E8C070") + props.cloud(130, -130, .45, IVORY, "#E8C070"))
    return (shadow(190) + inside(fold, shape(fold, down("#F8D880", "#D8A048")), painting,
                                 line("M-50-300V8M150-300V8", INK, 100, opacity=.16))
            + rod(fold + "M-100-284V8M0-300V-8M100-284V8", TIMBER, 7))


def plum_branch():
    bough = ("M1150 130Q1040 120 980 170T830 190M1040 136Q1020 200 1050 250"
             "M940 192Q900 240 912 270M990 160Q940 120 880 132")
    places = ((832, 190), (868, 200), (884, 132), (926, 128), (912, 268), (920, 222), (968, 176), (1004, 140),
              (1050, 250), (1028, 206), (1076, 124), (1116, 138))
    return line(bough, "#3E1A1C", 8) + "".join(put(x, y, props.blossom("#FF8AB0"), scale=.9 + x % 3 * .2, turn=x)
                                               for x, y in places)


def red_lantern(x, y, scale):
    return props.pendant(put(0, 0, props.paper_lantern("#F0443C"), put(0, 42, props.tassel(LACQUER)), scale=scale), x=x,
                         y=y)


def plaque():
    return props.framed(210, 84, GOLD, box(-105, -42, 210, 84, down("#3A1420", "#6A1A28")),
                        props.words("茶香", 58, "url(#gold)"))


def eaves():
    return solid("M-128-478Q-96-466-70-506H70Q96-466 128-478Q118-446 90-448H-90Q-118-446-128-478Z", "#2E7A68")


ROOM = Room(
    scenery=(
        mats(), stage.walls(PAPER), since(2, glow(1520, 320, 420, "#FFE0A0", .55, .6)), screens(), stage.corner_shade(),
        since(3, line(circle(850, 330, 232), LACQUER, 34), dashed(circle(850, 330, 232), GOLD, 14, "22 10"),
              stage.wall_band(74, 100, LACQUER),
              row(((x, 87) for x in range(250, 1920, 44)), put(0, 0, line(FRET, GOLD, 3), scale=.8))),
        props.window(GATE, mountains(), TIMBER),
        only(2, stage.round_rug("#8A5A30", "#C8A060", "#A87840", "#C8A060", "#A87840", "#C8A060")),
        since(3, stage.round_rug("#7A1A28", GOLD, LACQUER, "#7A1A28", LACQUER, lobes=12, ripple=.06), plum_branch(),
              put(1530, 700, folding_screen()), put(1530, 190, plaque())),
        since(2, put(530, 420, scroll(), scale=.9), put(1830, 760, potted_bamboo()),
              put(1350, 800, props.cushion(JADE)), put(1720, 806, props.cushion(JADE))),
        put(1534, 796, tea_table()),
    ),
    lights=(
        until(2, props.pendant(props.paper_lantern("#F0C880", TIMBER))),
        since(3, red_lantern(530, 216, 1.15), red_lantern(1260, 190, .85), red_lantern(1790, 190, .85),
              red_lantern(100, 150, 1), "".join(put(x, y, oval(0, 0, 7 * size, 4 * size, "#FFB8D0"), turn=x)
                                                for x, y, size in scatter(8, 14, 640, 240, 520, 260))),
    ),
    furniture=Furniture(
        wood="#A87C38", cloth="#5E9E3E", metal=GOLD,
        plain_leg=props.bamboo(-16, -130, 130, 32, BAMBOO),
        fine_leg=("".join(props.bamboo(x, -130, 130, 22, BAMBOO) for x in (-31, 9, -11))
                  + rod("M-31-42Q0-34 31-42M-31-52Q0-44 31-52", LACQUER, 6)),
        apron=(until(2, line("M0 20H624M0 40H624", "#4A3414", 2.5),
                     along_apron(7, line("M0-11V9M40 9V29", "#4A3414", 3))),
               since(3, box(0, 10, 624, 42, down("#8A1C28", LACQUER)), along_apron(14, line(FRET, GOLD, 3)))),
        motif=globe(0, 0, 29, JADE, 3) + line(circle(0, 0, 27), GOLD, 4) + put(0, 13, teapot(IVORY), scale=.5),
        emblem="emblem-bamboo", cabinet=rectangle(-100, -460, 200, 460, 3), cues="cac",
        finial=rod("M-10 38L10 52M10 38L-10 52", "#6E3A26", 4) + put(0, 4, props.leaf(40, "#5E9E3E"), turn=30),
        trimmings=(since(2, paired(props.bamboo(86, -452, 330, 20, BAMBOO))), only(2, rod("M-116-458H116", BAMBOO, 16)),
                   since(3, put(0, -6, eaves()), paired(put(118, -470, props.tassel(LACQUER)))))))
