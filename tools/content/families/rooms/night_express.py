"""Room 4: a saloon carriage in green and copper, crossing a viaduct by moonlight."""
from families.pen import box, disc, line, oval, paired, shape
from families.rooms import props, stage
from families.rooms.brush import (BRASS, GOLD, INK, IVORY, circle, dotted, down, globe, glow, hills, lathe, post, put,
                                  rectangle, rod, row, scatter, shadow, slab, solid, spun, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

GREEN, MAHOGANY, COPPER, BURGUNDY, EBONY = "#1F6A66", "#6E2A24", "#E08C58", "#8E2448", "#44304A"
WINDOW_LEFTS, WINDOW_WIDTH = (640, 1080, 1520), 330
WINDOWS = "".join(rectangle(x, 200, WINDOW_WIDTH, 270, 46) for x in WINDOW_LEFTS)
BAYS = tuple((x, 0) for x in WINDOW_LEFTS)


def countryside():
    arches = "M620 384H1900V480H620Z" + "".join(f"M{x} 480V428a26 26 0 0 1 52 0V480Z" for x in range(630, 1850, 68))
    streaks = "".join(line(f"M{x} {y}h{120 * size:.0f}", "#FFF", 2, opacity=.25)
                      for x, y, size in scatter(6, 22, 620, 230, 1200, 220))
    engine = (shape("M0 0V-22H12V-40H24V-22H70V-42H104V0Z" + "".join(rectangle(x, -36, 84, 36, 5) for x in (112, 204)),
                    "#141446")
              + dotted("M126-21H190M218-21H282M87-28h1", "#FFD878", 11, 18) + glow(-4, -12, 40, strength=1)
              + props.cloud(70, -52, .36, "#E4E8FF", "#8A94D8"))
    return (box(620, 190, 1280, 290, down("#121A5E", "#3458B8", "#7EA8E0"))
            + props.starlight(4, 70, 620, 200, 1260, 130)
            + props.moon(860, 268, 32) + shape(hills(3, 600, 1900, 280, 110, 110, 480), down("#4A5AB0", "#34409A"))
            + shape(hills(9, 600, 1900, 390, 60, 150, 480), "#2A3484") + shape(arches, "#1A1C5A", fill_rule="evenodd")
            + put(1096, 384, engine) + streaks)


def ceiling():
    ribs = row(((x, 0) for x in (585, 1025, 1465, 1905)), rod("M0 650V130Q0 30 30-20", MAHOGANY, 22))
    return (box(215, 0, 1705, 122, down("#4A3438", "#C8A47C")) + shape(stage.side_patch(-200, 122), "#4A3438")
            + stage.wall_band(118, 136, MAHOGANY) + stage.wall_band(510, 666, MAHOGANY)
            + stage.wall_band(500, 514, COPPER)
            + dotted("M230 150H1920M230 488H1920", "#7EC0B0", 5, 26) + ribs)


def end_door():
    return (shape(stage.side_patch(200, 665, 90, 330), "#3A1620", stroke="#8A4A30", stroke_width=6)
            + shape(stage.side_patch(250, 430, 135, 285), down("#24348E", "#5E80C8"), stroke="#8A4A30", stroke_width=5))


def suitcase(width, height, colour):
    return (rod(f"M-16 {-height}q16-20 32 0", "#4A2A18", 4) + slab(-width / 2, -height, width, height, colour, 9)
            + paired(box(width * .28, -height, 11, height, "#4A2A18"),
                     box(width * .28 - 2, -height * .6, 15, 12, BRASS))
            + disc(-6, -height * .45, height * .18, IVORY))


def luggage():
    return (shadow(100) + suitcase(200, 84, "#A8683A") + put(-6, -84, suitcase(156, 62, "#2E5EA8"))
            + put(8, -146, suitcase(104, 46, "#C8485A")))


def bench():
    return (shadow(140) + rod("M-120 0V-170M120 0V-170", EBONY, 10)
            + "".join(slab(-146, y, 292, 22, "#A8683A") for y in (-176, -146, -116, -76)))


def fan(colour, ribs):
    """Opens upwards from the origin."""
    blade = shape("M0 0L-10-48Q0-58 10-48Z", colour, stroke=ribs, stroke_width=2)
    return spun(7, blade, start=-66, sweep=132) + globe(0, -2, 9, COPPER)


def dining_table():
    return (shadow(70) + turned(lathe("40,0 8,14 8,100"), COPPER)
            + solid("M-74-128H74L82-64" + "q-20 14-41 0" * 4 + "Z", "#F4E8E0") + rod("M0-130V-176", GOLD, 5)
            + glow(0, -190, 150) + solid("M-18-218H18L34-176H-34Z", "#FFB070") + dotted("M-32-172H34", GOLD, 5, 8)
            + paired(turned("M38-156H56Q56-140 48-138V-128H46V-138Q38-140 38-156Z", "#C8E4F4", 1)))


def clock():
    return (disc(4, 6, 56, INK, opacity=.4) + disc(0, 0, 50, down("#FFFDF5", IVORY)) + rod(circle(0, 0, 50), COPPER, 9)
            + spun(12, line("M0-40V-34", INK, 3)) + line("M-16-14L0 0 22-26", INK, 4))


def stepped_lamp():
    tiers = (slab(-half, y, 2 * half, 22, "#FFE4A0", 6) + box(-half, y, 2 * half, 5, COPPER, rx=2)
             for half, y in ((24, 12), (46, -8), (68, -28)))
    return "".join(tiers) + glow(0, 6, 60, "#FFFFFF", .8, .6)


def wheel(radius, colour):
    return put(0, 0, spun(10, line("M0 0V-40", colour, 5)), rod(circle(0, 0, 40), colour, 9), globe(0, 0, 11, COPPER),
               scale=radius / 46)


WING = solid("M14-14H64L56-5H14ZM14-4H52L45 5H14ZM14 6H41L34 14H14Z", GOLD, 1.5)

ROOM = Room(
    scenery=(
        until(1, stage.paving("#6E5058", 240, 130, stagger=.5)),
        since(2, stage.floor_base("#5E2A44"), stage.floor_lozenges(150, 1, "#9A5060", opacity=.4)),
        since(3, stage.floor_lozenges(150, .22, GOLD, opacity=.6), stage.rug("#1F6A66", "#123E44", GOLD)),
        stage.walls(GREEN), ceiling(), end_door(), stage.corner_shade(),
        props.window(WINDOWS, countryside(), COPPER, width=13),
        since(2, row(BAYS, put(-22, 176, props.drape(BURGUNDY, 84, 330)),
                     put(352, 176, props.drape(BURGUNDY, 84, 330), flip=True),
                     rod("M-30 174H360", GOLD, 7)), put(510, 420, clock())),
        since(3, row(((x, 632) for x in range(270, 1920, 110)), put(0, 0, fan("#8E3E2C", GOLD), scale=.95)),
              row(BAYS, solid("M-26 160H356V196" + "q-38 30-76.4 0" * 5 + "Z", BURGUNDY),
                  dotted("M-14 182H350", GOLD, 6, 16)),
              stage.wall_band(112, 120, GOLD)),
        only(1, put(1500, 730, bench()), put(1780, 760, shadow(80), suitcase(170, 84, "#A8683A"))),
        since(2, put(1420, 740, props.sofa(BURGUNDY, 160, COPPER)), put(1830, 850, luggage())),
    ),
    lights=(
        until(1, props.pendant(disc(0, 6, 26, "#FFF0C0"), turned(lathe("30,6 10,26! 8,36"), COPPER))),
        since(2, props.pendant(stepped_lamp())),
        since(3, row(((1025, 330), (1465, 330), (1905, 330)), glow(0, -26, 150), fan("#FFE8B0", COPPER)),
              row(((x, 56) for x in (810, 1260, 1710)), glow(0, 10, 170, squash=.5),
                  oval(0, 0, 46, 16, "#FFF4D0", stroke=BRASS, stroke_width=6)),
              put(1670, 760, dining_table())),
    ),
    furniture=Furniture(
        wood=EBONY, cloth="#A8305E", metal=COPPER,
        plain_leg=(post(-12, -130, 24, 126, "#6E7490") + dotted("M0-110V-10", "#C8CCE0", 5, 20)
                   + slab(-26, -10, 52, 10, "#6E7490")),
        fine_leg=post(-22, -130, 44, 130, EBONY) + slab(-36, -104, 72, 14, COPPER) + put(0, -44, wheel(46, "#D8404A")),
        apron=(until(2, dotted("M14 16H620M14 48H620", "#A89CB8", 5, 24)),
               only(2, line("M0 28H624M0 36H624", COPPER, 3)),
               since(3, along_apron(8, put(0, 0, fan("#6E2A44", COPPER), scale=.68), y=50))),
        motif=paired(WING) + disc(0, 0, 22, INK) + wheel(25, GOLD), emblem="emblem-wheel",
        cabinet="M-102 0V-420H-84V-448H-58V-474H-30V-496H30V-474H58V-448H84V-420H102V0Z", cues="aba", shod=False,
        finial=slab(-15, -8, 30, 10, COPPER, 2) + slab(-8, -18, 16, 10, COPPER, 2),
        trimmings=(since(2, paired(line("M94-410V-130", COPPER, 3))),
                   since(3, paired(glow(104, -400, 50), put(104, -386, fan("#FFE8B0", COPPER), scale=.5))))))
