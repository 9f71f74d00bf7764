"""Room 1: plum walls and walnut panelling over a city at night."""
from families.pen import box, disc, line, oval, paired, shape, use
from families.rooms import props, stage
from families.rooms.brush import (BRASS, GOLD, INK, IVORY, circle, darker, dashed, down, faint, globe, glow, lathe, put,
                                  rectangle, row, scatter, shadow, slab, solid, sparkle, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

WALNUT, PLUM, WINE = "#9A5029", "#5E3480", "#A82850"
WINDOW = "M661 500V290A150 150 0 0 1 961 290V500Z"


def city():
    def towers(seed, offset, lowest, colour):
        return [(x, box(x, y, 33, 200, colour), y)
                for x, (_, y, _) in zip(range(offset, 970, 38), scatter(seed, 9, 0, lowest - 70, 0, 70))]

    near = towers(5, 661, 420, "#211C5E")
    panes = (box(x + 6 + 13 * (i % 2), top + 12 + 17 * (i // 2), 7, 8, "#FFD878") for x, _, top in near
             for i, (_, _, chance) in enumerate(scatter(x, 16, 0, 0, 0, 0)) if chance > .72)
    return (shape(WINDOW, "url(#night)") + props.starlight(3, 26, 660, 140, 300, 190) + props.moon(880, 246, 34)
            + "".join(tower for _, tower, _ in towers(2, 645, 372, "#4A429E") + near) + "".join(panes))


def wainscot():
    return (stage.wall_band(520, 666, "#5E2A18")
            + row(((x, 538) for x in range(228, 1920, 122)), use("wall-panel"))
            + shape(stage.side_patch(545, 645, 36, 180) + stage.side_patch(545, 645, 220, 360), "#2E120C")
            + stage.wall_band(510, 526, WALNUT) + stage.wall_band(654, 666, "#3E1A12"))


def curtains():
    return use("curtain", "translate(600 110)") + use("curtain", "translate(1022 110)scale(-1 1)")


def valance():
    return (shape("M594 0H1028V130" + "q-54 44-108.5 0" * 4 + "Z", "url(#valance)", stroke="#C88A3C", stroke_width=4)
            + line("M600 104" + "q51 44 102 0m6.5 0" * 4, "#3A0A26", 5, opacity=.45))


def neon_sign():
    tube = rectangle(-92, -58, 184, 110, 24)
    halos = ((20, .12), (13, .25), (8, .6))
    return (disc(0, 0, 220, "url(#neon-glow)") + box(-102, -68, 204, 130, "#1A0E30", rx=30, opacity=.8)
            + "".join(line(tube, "#4FF0E0", width, opacity=alpha) for width, alpha in halos)
            + line(tube, "#D5FFFA", 3.5)
            + "".join(props.words("Baize", 54, "#FFF0F8", -3, stroke="#FF3A9A", stroke_width=width,
                                  stroke_opacity=alpha, transform="skewX(-8)") for width, alpha in halos))


def dartboard():
    def ring(radius, width, first, second):
        sector = f"{radius * .31416:.2f}"
        return line(circle(0, 0, radius), first, width) + dashed(circle(0, 0, radius), second, width, sector)

    return (disc(5, 7, 62, INK, opacity=.4) + globe(0, 0, 62, "#3A2A4A") + ring(26, 50, "#F0DCB0", "#2A1C38")
            + ring(50, 6, "#D8384A", "#2A9A68") + ring(29, 5, "#D8384A", "#2A9A68") + disc(0, 0, 6, "#D8384A"))


def portrait(head, ground):
    return props.framed(100, 122, GOLD, box(-50, -61, 100, 122, down(ground, darker(ground, .5))),
                        oval(0, 62, 38, 42, "#5A1030"), use(head, "scale(.34)"),
                        use("bow-tie", "translate(0 35)scale(.36)"))


def side_table():
    return (shadow(50) + turned(lathe("38,0 34,10 8,18 14,60 6,100 16,122"), WALNUT)
            + slab(-62, -134, 124, 14, WALNUT, 7))


def gramophone():
    horn = "M20-40Q44-70 6-96L-44-84Q-72-120-22-168Q10-116 30-100Q58-70 30-38Z"
    return (solid(horn, GOLD)
            + put(-36, -126, oval(0, 0, 22, 46, down("#7A3A10", GOLD), stroke="#FFE9A0", stroke_width=4),
                  turn=16)
            + slab(-40, -38, 80, 38, "#6B3018") + oval(-4, -40, 34, 5, INK) + box(-14, -26, 28, 12, BRASS, rx=3))


def trophies():
    return (props.shelf(330, WALNUT) + glow(0, -50, 150, strength=.4)
            + "".join(use("trophy", f"translate({x} {-92 * scale})scale({scale})")
                      for x, scale in ((-110, .4), (0, .6), (110, .4))))


def panels(trim):
    """Sunken into the table's apron."""
    return along_apron(4, box(-67, -17, 134, 34, darker(WALNUT, .42), rx=3, stroke=trim, stroke_width=2))


def scoreboard():
    tallies = line("M-34-2v22M-27-2v22M-20-2v22M-13-2v22M-39 16L-8 2M14-2v22M21-2v22M28-2v22M0-36V40M-42-14H42", IVORY,
                   2.5, opacity=.8)
    return props.framed(100, 96, WALNUT, box(-50, -48, 100, 96, down("#24504A", "#16303A")), tallies,
                        use("ball-1", "translate(-22 -29)scale(.17)"), use("ball-10", "translate(22 -29)scale(.17)"))


def tin_lamp():
    return oval(0, 12, 17, 15, "#FFF6D8") + turned(lathe("52,-8 14,24! 10,40"), "#3F8A78")


ROOM = Room(
    scenery=(
        stage.paving("#A4592C", 62, 420, stagger=.37), stage.walls(PLUM),
        until(1, dashed("M240 260H1920", "#FFFFFF", 520, "30 31", opacity=.035)),
        since(2, shape(stage.BACK_WALL, "url(#lattice)", opacity=.07)), wainscot(), stage.corner_shade(),
        since(3, stage.wall_band(524, 528, GOLD), stage.wall_band(40, 58, WALNUT), stage.wall_band(58, 62, GOLD)),
        props.window(WINDOW, city(), "#8E4A26", "M811 140V500M661 310H961"), slab(636, 496, 350, 16, WALNUT),
        only(2, slab(584, 102, 454, 12, WALNUT, 6), stage.rug(WINE, "#7E1A3C", "#C8607A")),
        since(2, curtains(), use("wall-picture", "translate(524 410)"), put(1480, 730, props.sofa(WINE, 190))),
        since(3, valance(), stage.rug(WINE, "#7E1A3C", "#E8A848"), put(1480, 330, trophies()),
              put(1850, 780, props.palm("#2A9A68", "#2470E0"), scale=1.1),
              put(1770, 250, portrait("head-owl", "#3A56A8"))),
        until(1, put(528, 410, scoreboard()), put(716, 496, props.palm("#2A9A68", "#C8643C"), scale=.42),
              put(1420, 330, dartboard()), put(1400, 730, props.stool(WALNUT, WINE)),
              put(1530, 724, side_table()), put(1660, 734, props.stool(WALNUT, WINE))),
        only(2, put(1400, 320, portrait("head-cat", "#2A8A80")), put(1560, 320, portrait("head-owl", "#3A56A8"))),
        since(2, put(1740, 724, side_table()), put(1740, 590, gramophone())),
    ),
    lights=(
        until(1, props.pendant(tin_lamp())), since(2, use("lamp", "translate(530 226)scale(1.08)")),
        use("sconce", "translate(1130 420)scale(.8)"),
        since(3, put(1130, 250, neon_sign(), scale=.8, turn=-5), use("sconce", "translate(1830 420)scale(.8)"),
              faint(.7, props.motes(1, 10, "#FFE7A3", 440, 290, 200, 230))),
    ),
    furniture=Furniture(
        wood=WALNUT, cloth="#1BA87E", metal=GOLD,
        plain_leg=turned(lathe("15,0 24,130"), "#8E5A3A"),
        fine_leg=turned(lathe("24,0 24,12! 15,22 14,38 30,62 42,84 28,100! 32,102! 32,130"), WALNUT),
        apron=(only(2, panels("#C0703A")), since(3, panels(GOLD), along_apron(4, sparkle(0, 0, .5)))),
        motif=solid("M0-30L34 0 0 30-34 0Z", GOLD) + use("ball-8", "scale(.32)"), emblem="emblem-club",
        cabinet="M-100 0V-446Q0-522 100-446V0Z", finial=globe(0, -8, 13, WALNUT),
        trimmings=(since(3, paired(globe(100, -456, 12, GOLD))),)))
