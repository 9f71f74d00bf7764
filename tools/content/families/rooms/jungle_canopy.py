"""Room 6: an open deck built round a giant tree, high above a waterfall."""
from families.pen import box, disc, line, oval, paired, shape
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, across, darker, dashed, dotted, down, globe, glow, hills, lathe,
                                  put, rod, row, scatter, shadow, slab, solid, spun, star, swag, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

BARK, STRAW, LEAF, LIANA, TEAK, EMBER = "#6E4630", "#C8A04E", "#2E9A54", "#4E7A34", "#8E5430", "#F0702C"
TRUNK = "M1640 0Q1690 260 1660 520Q1640 700 1520 770Q1620 786 1690 750Q1720 820 1800 830Q1790 780 1830 770L1930 820V0Z"


def treetops(seed, top, colour):
    crowns = sorted(scatter(seed, 60, -40, top, 2000, 110), key=lambda crown: crown[1])
    return box(0, top + 70, 1920, 300, darker(colour, .25)) + "".join(
        oval(x, y, 96 * size, 62 * size, down(colour, darker(colour, .25))) for x, y, size in crowns)


def valley():
    cliffs = "M560 600L620 300Q680 230 800 262L830 280H940L980 250Q1100 220 1160 320L1240 600Z"
    spray = "".join(line(f"M{x} {y}v{90 * size:.0f}", "#FFF", 4, opacity=.7)
                    for x, y, size in scatter(3, 16, 836, 284, 100, 170))
    temple = "".join(box(-half, y, 2 * half, 27, "#4E9488")
                     for half, y in ((110, 0), (86, -26), (62, -52), (38, -78), (20, -104)))
    return (box(0, 0, 1920, 670, down("#14585E", "#7ED0A8", "#F0F0A8")) + glow(880, 200, 420, "#FFF8C0", .7)
            + shape(hills(2, -100, 2000, 200, 200, 170, 670), down("#58A898", "#9AD8A8")) + put(1400, 400, temple)
            + shape(cliffs, down("#3A7A70", "#2A5660"))
            + line("M680 320l-16 150M760 330v110M1020 310l10 130M1100 340l24 120", "#24485A", 7, opacity=.5)
            + "".join(oval(x, y, 56, 26, down("#5EB870", "#348060"))
                      for x, y in ((660, 282), (724, 256), (786, 266), (986, 258), (1056, 248), (1120, 284)))
            + shape("M830 276H940Q950 400 960 560H812Q824 400 830 276Z", down("#8AE0F0", "#F0FFFF")) + spray
            + treetops(1, 470, "#3E9A6E") + glow(886, 500, 170, "#FFFFFF", .9, .45) + treetops(5, 570, "#1F6E50"))


def thatch():
    def course(y, colour):
        return solid(f"M-20-10H1940V{y}" + "l-14 26-12-22-18 34-16-38" * 33 + "Z", colour, 1.5)

    return course(84, darker(STRAW, .35)) + course(46, darker(STRAW, .2)) + course(8, darker(STRAW, .3))


def tree():
    furrows = "M1700 0Q1750 300 1700 600M1790 60Q1770 400 1800 720M1880 0Q1850 300 1890 700M1680 600Q1660 700 1600 750"
    return (shadow(200, 1740, 796) + rod("M1700 230Q1460 200 1290 30", BARK, 44)
            + shape(TRUNK, across("#3E2824", "#8E6240", BARK, "#34202A"), stroke="#24141C", stroke_width=4)
            + line(furrows, "#34202A", 6, opacity=.5)
            + oval(1790, 330, 26, 40, "#24141C", stroke="#9A6E48", stroke_width=7))


def bush(colour, size):
    return (spun(4, props.leaf(size, darker(colour, .25)), start=-66, sweep=132)
            + spun(3, props.leaf(size * .86, colour), start=-40, sweep=80))


def vine(start, end, sag, count, *flowers):
    stem, places = swag(start, end, sag, count)
    leaves = (put(x, y, props.leaf(52, LEAF), turn=140 + 80 * (i % 2)) for i, (x, y) in enumerate(places))
    blooms = (put(x, y, props.blossom(flowers[i % len(flowers)]), scale=1.5)
              for i, (x, y) in enumerate(places[1::3]) if flowers)
    return rod(stem, LIANA, 6) + "".join(leaves) + "".join(blooms)


def hammock():
    stripes = "".join(line(f"M1210 440Q1430 {y} 1630 440", colour, 11)
                      for y, colour in ((560, IVORY), (610, "#2AA8A0"), (660, "#FFD040")))
    return (rod("M1166 400L1210 440M1630 440L1672 400", STRAW, 4)
            + solid("M1200 430Q1430 600 1640 430Q1440 800 1200 430Z", EMBER) + stripes)


def drum(colour):
    return (shadow(40) + turned(lathe("32,0 16,36 48,76 46,116"), colour)
            + line("M-44-108l14 40 14-40 16 42 16-42 14 40 14-40", IVORY, 3)
            + oval(0, -116, 47, 12, IVORY, stroke="#6B3018", stroke_width=3))


def toucan():
    return (solid("M-4-10L22 56 42 46 22-20Z", "#2A2440") + oval(0, -40, 27, 42, down("#4A4468", INK))
            + disc(-8, -82, 22, "#3A3454")
            + oval(-15, -66, 15, 25, "#FFF0A0") + solid("M-22-98Q-80-112-98-66Q-60-78-24-72Z", "#FF9A1C")
            + shape("M-86-88Q-96-78-98-66L-82-70Z", INK)
            + disc(-13, -86, 7, "#4EC8F8") + disc(-13, -86, 3.5, INK) + line("M-10 0v6M6 0v6", "#4EC8F8", 5))


def sun_idol():
    return (solid(star(12, 34, 22), GOLD, 1.5) + globe(0, 0, 21, GOLD, 1.5) + paired(oval(8, -4, 4, 3, "#14706A"))
            + line("M-8 8Q0 14 8 8", "#7A4410", 2.5))


def torch():
    return (shadow(24) + props.bamboo(-8, -250, 250, 16, STRAW) + put(0, -280, props.flame(1.2))
            + turned(lathe("9,230 26,262 24,286"), TEAK))


def firefly_jar():
    return (turned(lathe("24,-38 40,-16 34,20 20,28! 20,36"), "#B8E88A")
            + props.motes(3, 8, "#FFF8A0", -22, -16, 44, 44)
            + slab(-24, -44, 48, 12, TEAK))


def basket_lamp():
    dome = "M-70 20Q-64-50 0-52Q64-50 70 20Z"
    return (oval(0, 22, 24, 16, "#FFFDF0") + solid(dome, STRAW) + glow(0, 0, 60, "#FFF4B0", .9, .7)
            + line("M-40 20Q-36-36 0-52Q36-36 40 20M0-52V20M-64-4H64M-52-28H52", "#7A5420", 2.5)
            + dashed("M-70 28H70", STRAW, 18, "4 4"))


MASK = (solid("M-30-130H30L34-30Q30-10 24 0H-24Q-30-10-34-30Z", TEAK) + slab(-36, -104, 72, 12, "#2AA8A0")
        + paired(oval(15, -76, 10, 8, IVORY, stroke="#3A1A14", stroke_width=2), disc(15, -76, 4, INK))
        + solid("M0-80L9-54H-9Z", EMBER, 1.5) + slab(-19, -46, 38, 18, IVORY, 7)
        + line("M-7-46v18M7-46v18", "#3A1A14", 2))

ROOM = Room(
    scenery=(
        valley(), stage.paving("#9A6A3A", 44, 900, contrast=.24),
        props.railing(540, "#8E7A3C", rod("M-44 0L44-112M-44-112L44 0", "#7A6A34", 7), 100, 666),
        "".join(props.bamboo(x, 0, 680, 34, "#8E7A3C") + rod(f"M{x} 540l34 20m0-20l-34 20", IVORY, 4)
                for x in (130, 1150)),
        tree(), thatch(), put(0, 40, bush(darker(LEAF, .2), 230), turn=130),
        put(1900, 20, bush(darker(LEAF, .2), 280), turn=-140),
        since(2, stage.round_rug("#6E4A24", STRAW, "#8A6430", STRAW, lobes=40, ripple=.04), hammock(),
              vine((150, 100), (620, 96), 50, 12),
              put(20, 760, bush(LEAF, 270)), put(1440, 790, drum(EMBER)), put(1350, 770, drum("#2AA8A0"), scale=.8)),
        since(3, stage.round_rug("#14706A", "#FFD040", EMBER, IVORY, "#2AA8A0", "#14706A", lobes=20, ripple=.09),
              vine((600, 96), (1160, 100), 56, 14, "#FF5A8A", "#FFFFFF"),
              vine((1160, 110), (1680, 240), 70, 13, "#FF8A3C", "#FF5A8A"),
              put(1520, 162, toucan(), scale=.95), put(1790, 520, glow(0, 0, 70), sun_idol(), scale=2.6),
              put(1860, 1090, bush(LEAF, 260),
                  row(((-50, -60), (-10, -110), (20, -44)), put(0, 0, props.blossom("#FF5A8A"), scale=2.2)))),
    ),
    lights=(
        until(1, props.pendant(firefly_jar(), colour=LIANA)), since(2, props.pendant(basket_lamp(), colour=LIANA)),
        since(3, put(1590, 850, torch()), put(560, 690, torch()), props.motes(9, 46, "#E8FF80", 40, 160, 1840, 520)),
    ),
    furniture=Furniture(
        wood=TEAK, cloth="#3EA83E", metal=GOLD,
        plain_leg=rod("M-22-4L16-128M22-4L-16-128", "#8E6A48", 15) + rod("M-12-70H12M-12-60H12", STRAW, 5),
        fine_leg=MASK,
        apron=(only(1, line("M0 20H624M0 40H624", "#3A1A14", 3)), only(2, dashed("M0 30H624", STRAW, 54, "5 3")),
               since(3, line("M0 46" + "l19.5-28 19.5 28" * 16, "#2AA8A0", 7), dotted("M19.5 42H624", "#FFD040", 9, 39),
                     along_apron(2, spun(2, props.leaf(52, LEAF), start=-100, sweep=200),
                                 put(0, 0, props.blossom("#FF5A8A"), scale=1.2)))),
        motif=sun_idol(), emblem="emblem-sun",
        cabinet="M-90 0Q-80-200-104-380Q-110-490 0-490Q110-490 104-380Q80-200 90 0Z",
        finial=put(0, 6, bush(LEAF, 40)), cues="cbc",
        trimmings=(since(2, paired(put(70, -462, bush(LEAF, 66), turn=44))),
                   since(3, paired(line("M98-420q-26 40-4 80t-6 80t-2 80", LIANA, 6),
                                   row(((96, -400), (96, -290), (88, -200)), put(0, 0, props.leaf(40, LEAF), turn=70),
                                       props.blossom("#FF5A8A")))))),
    lamplight="#F8F8B0")
