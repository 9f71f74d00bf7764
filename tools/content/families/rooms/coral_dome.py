"""Room 8: a dome of glass on the sea bed, with the reef and its creatures outside."""
from families.pen import box, disc, line, oval, paired, placed, shape
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, darker, dotted, down, edge, fade, faint, globe, glow, hills, inside, lathe,
                                  lighter, put, rod, row, scatter, shadow, slab, solid, spun, star, swag, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

CORAL, NACRE, KELP, RIB, VIOLET = "#F8707E", "#E4D4EC", "#1F9A7E", "#5E9AA8", "#A868E8"
RIBS = ("".join(f"M{x} 660Q{x} 60 {860 + (x - 860) * .3:.0f} -120" for x in (-160, 170, 610, 1130, 1560, 1900))
        + "M-20 300Q860-30 1940 330")
SILL = "M0 720Q860 520 1920 720"


def sea():
    rays = "".join(shape(f"M{x} 0h{width}l{width + 120} 620h{-2 * width}Z", fade("#D8FFFF"), opacity=.22)
                   for x, width in ((300, 60), (520, 110), (780, 70), (960, 130), (1300, 60)))
    bubbles = "".join(disc(x, y, 12 * size, "#FFF", fill_opacity=.12, stroke="#D8FFFF", stroke_opacity=.5,
                           stroke_width=2)
                      for x, y, size in scatter(2, 34, 40, 40, 1840, 500))
    return (box(0, 0, 1920, 800, down("#2AB8D8", "#1668B0", "#142E78")) + glow(800, 0, 700, "#B8FFF8", .55, .6) + rays
            + shape(hills(5, -100, 2050, 400, 170, 130, 800), down("#1A58A0", "#183884"))
            + shape(hills(8, -100, 2050, 520, 100, 90, 800), "#162C6E") + bubbles)


def kelp(height):
    return put(0, 0, solid("M-6 0C-40-60 20-100-14-160S14-250 0-300C36-240-4-220 14-160S-4-70 14 0Z", KELP, 1.5),
               scale=height / 300)


def staghorn(colour):
    return rod("M0 0V-70Q0-110-20-150M0-40Q-50-50-56-110M-44-70L-84-84M0-60Q44-70 50-130M36-82L76-100M-6-108L16-146",
               colour, 15)


def sponges(colour):
    return "".join(put(x, 0, turned(lathe(f"8,0 20,{height * .6} 17,{height}"), colour),
                       oval(0, -height, 16, 6, darker(colour, .6))) for x, height in ((-30, 80), (30, 100), (0, 130)))


def fish(colour, stripe):
    flank = "M-34 0Q-10-30 24-6L42-18Q36 0 42 18L24 6Q-10 30-34 0Z"
    return (inside(flank, shape(flank, down(lighter(colour), colour)), line("M-10-22Q-4 0-10 22M12-16V16", stripe, 7))
            + disc(-22, -3, 3, INK))


def shoal(seed, count, colour, stripe, left, top):
    """Strung out to the right, so that no fish covers another."""
    return "".join(put(x + 62 * i, y + 50 * (i % 2), fish(colour, stripe), scale=size)
                   for i, (x, y, size) in enumerate(scatter(seed, count, left, top, 20, 26)))


def whale():
    body = ("M-260 0C-260-110-60-120 80-50Q170-10 220-60Q210-110 250-130"
            "Q262-96 256-76Q290-90 322-70Q290-40 250-44C200 90-240 150-260 0Z")
    return (inside(body, shape(body, down("#8AB8F8", "#4A78D8"), stroke="#1A3484", stroke_width=5),
                   shape("M-262 14Q-160 50-60 30Q80 60 200 10V140H-262Z", "#DCF0FF"),
                   line("M-230 44Q-120 84 0 62M-200 68Q-100 98 20 78", "#6E9AD8", 3))
            + solid("M-70 30Q-40 130 40 136Q20 70-4 30Z", "#5A88E0", 1.5) + disc(-150, 4, 8, INK)
            + disc(-152, 1, 2.5, "#FFF")
            + dotted("M-120-56Q-30-70 60-30", "#B8E0FF", 7, 26))


def jellyfish(colour):
    return (glow(0, 0, 120, colour, .7) + faint(.75, row(((-30, 0), (-10, 6), (10, 2), (30, 0)),
                                                         line("M0 14q-12 20 0 40t0 40", lighter(colour, .4), 4)))
            + shape("M-52 14C-56-58 56-58 52 14" + "q-13 14-26 0" * 4 + "Z", down("#FFFFFF", colour), opacity=.95)
            + oval(-18, -20, 12, 6, "#FFF"))


def scallop(colour):
    """Opens upwards from the origin, 100 tall."""
    rib = shape("M0 0L-17-88Q0-112 17-88Z", down(lighter(colour, .55), colour), **edge(colour, 1.2))
    return spun(7, rib, start=-66, sweep=132)


def pearl(x, y, radius):
    return globe(x, y, radius, "#F4E4F8", 1) + disc(x - radius * .3, y - radius * .35, radius * .24, "#FFF")


def giant_clam():
    bowl = "M-176-66q29 40 59 12q29 30 59 4q29 26 58 0q29 26 58 0q29 26 59-4q29 28 59-12Q150 10 0 8Q-150 10-176-66Z"
    return (shadow(170) + put(0, -60, scallop("#E888C0"), scale=2.3) + oval(0, -66, 160, 34, down("#A8488E", "#FFB8D8"))
            + glow(0, -116, 190, "#FFFFFF", .8) + pearl(0, -112, 54)
            + solid(bowl, "#D878B8"))


def pearl_string(start, end, count=17):
    cord, places = swag(start, end, 3 * count, count)
    return line(cord, NACRE, 2) + "".join(pearl(x, y, 9 + 3 * (i % 2)) for i, (x, y) in enumerate(places))


def sea_floor():
    rings = "".join(line(stage.floor_ring(800, 380, radius, radius * .6), "#2A4E7E", 3, opacity=.35)
                    for radius in range(160, 1300, 150))
    dapples = "".join(oval(x, y, 90 * size, 12 * size, "#D8FFFF", opacity=.1)
                      for x, y, size in scatter(4, 50, 0, 680, 1920, 400))
    return (shape(SILL + "V1080H0Z", down("#2A5A90", "#6EA8BE", "#5888B0")) + inside(SILL + "V1080H0Z", rings, dapples)
            + rod(SILL, RIB, 40) + dotted(SILL, "#C8F0F0", 9, 44))


STARFISH = solid(star(5, 30, 13), "#FF9A3C") + spun(5, dotted("M0-8V-22", "#FFF0C8", 3, 7))

ROOM = Room(
    scenery=(
        sea(), since(3, put(1470, 250, whale(), turn=4)),
        "".join(put(x, 700, kelp(height))
                for x, height in ((60, 380), (110, 280), (680, 300), (1240, 290), (1800, 420), (1860, 320))),
        shoal(1, 5, "#8AD8F8", "#3A8AD0", 820, 230),
        since(2, *(put(x, y, staghorn(colour), scale=scale) for x, y, colour, scale in
                   ((530, 630, CORAL, 1.5), (760, 620, VIOLET, 1.2), (1350, 650, "#FF9A5A", 1.4),
                    (1720, 690, CORAL, 1.6))),
              put(1480, 650, sponges("#F8D048")), put(660, 630, sponges("#F8D048"), scale=1.2),
              put(50, 700, sponges(VIOLET)),
              shoal(3, 4, "#FF7A2C", "#FFFFFF", 670, 320), shoal(7, 7, "#FFD840", "#2A56C8", 1400, 400)),
        until(2, rod(RIBS, RIB, 16), dotted(RIBS, "#C8F0F0", 5, 34)),
        since(3, rod(RIBS, GOLD, 16), dotted(RIBS, "#FFFFFF", 8, 34)),
        sea_floor(), put(1330, 900, placed("scale(1.3 .6)", STARFISH)),
        only(2, stage.round_rug("#1F7E8E", "#8AE0D8", "#2AA8B0", lobes=14, ripple=.08),
             put(1580, 800, shadow(110), put(0, -40, scallop(CORAL), scale=1.5),
                 put(0, 0, props.cushion(NACRE), scale=1.5))),
        since(3, stage.round_rug("#A8387E", "#FFD0D8", CORAL, "#FFD0D8", "#D8508A", lobes=14, ripple=.1),
              put(1590, 830, giant_clam()),
              pearl_string((660, 148), (1080, 152)), pearl_string((0, 290), (240, 206), 9)),
    ),
    lights=(
        only(1, props.pendant(globe(0, 6, 32, "#C8F8F0"), glow(0, 6, 40, "#FFFFFF", 1), slab(-18, -32, 36, 14, RIB))),
        since(2, props.pendant(jellyfish("#FFA8D8"))),
        since(3, *(put(x, y, jellyfish(colour), scale=scale, turn=turn) for x, y, colour, scale, turn in
                   ((90, 180, "#8AF8F0", .7, 12), (1190, 330, "#C8A0FF", .55, -12), (1840, 130, "#FFA8D8", .7, -8)))),
    ),
    furniture=Furniture(
        wood="#C8B4DC", cloth="#14A8B8", metal="#F8A890",
        plain_leg=(oval(0, -104, 26, 28, down("#8A9AB8", "#566488")) + globe(-2, -66, 26, "#7E8EB0")
                   + solid("M-36 0Q-42-48 0-50Q42-48 36 0Q0 8-36 0Z", "#6E7EA4")),
        fine_leg=(rod("M0-8V-128M0-36Q-30-46-28-126M0-52Q30-60 28-126M-22-66L-44-80M20-72L44-90", CORAL, 15)
                  + turned(lathe("30,0 26,14 10,26"), CORAL)),
        apron=(only(1, along_apron(5, disc(0, 6, 6, "#8A7EA8"), disc(13, 0, 4, "#8A7EA8"))),
               since(2, shape("M0 60V40" + "q20-30 39-14q-16 8 0 14" * 16 + "V60Z", down("#6EE0E0", "#1F7EA8"))),
               since(3, along_apron(6, put(0, 16, scallop(CORAL), scale=.34)), dotted("M8 10H624", "#FFFFFF", 8, 13))),
        motif=put(0, 24, scallop(CORAL), scale=.52) + pearl(0, 12, 12), emblem="emblem-shell",
        cabinet="M-84 0L-98-380Q-126-420-90-440Q-90-486-44-478Q0-524 44-478Q90-486 90-440Q126-420 98-380L84 0Z",
        finial=put(0, -8, STARFISH, scale=.7), cues="bab",
        trimmings=(since(2, put(-88, -340, STARFISH, scale=.75, turn=20)),
                   since(3, paired(put(96, -116, staghorn(CORAL), scale=.62),
                                   dotted("M94-420L86-220", "#FFFFFF", 10, 15))))),
    lamplight="#E0FFF8")
