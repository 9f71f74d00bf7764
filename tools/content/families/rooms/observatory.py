"""Room 9: a ribbed dome on a drum of stone, its shutter open on the planets."""
import random

from families.pen import box, disc, line, oval, shape
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, circle, dashed, dotted, down, globe, glow, inside, lathe, post, put,
                                  rectangle, rod, shadow, slab, solid, spun, star, tiled, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since

MIDNIGHT, SLATE, SILVER, OAK = "#2A3484", "#565A8E", "#C4BCE8", "#6E4038"
SHUTTER = "M620 470Q630 140 760-30H1240Q1400 140 1420 470Z"
RIBS = "".join(f"M{x} 470Q{x + (1000 - x) * .06:.0f} 120 {1000 + (x - 1000) * .6:.0f} -30"
               for x in (-200, 10, 215, 420, 1620, 1820, 2020))
CRESCENT = "M6-28A28 28 0 1 0 27 10A22 22 0 0 1 6-28Z"


def ringed_planet(radius, colour):
    body = circle(0, 0, 50)
    return put(0, 0, line(circle(0, 0, 92, 22), IVORY, 10, opacity=.7),
               inside(body, globe(0, 0, 50, colour), line("M-50-20Q0-8 50-20M-50 26Q0 38 50 26", INK, 8, opacity=.16)),
               line("M-92 0A92 22 0 0 0 92 0", IVORY, 10), scale=radius / 50, turn=-18)


def heavens():
    return (shape(SHUTTER, down("#0C0A34", "#1E1C6E", "#4A3AA8"))
            + put(1040, 220, glow(0, 0, 480, "#D860D8", .6, .32), glow(60, 0, 260, "#70D8FF", .6, .25), turn=-24)
            + props.starlight(1, 190, 620, 0, 800, 470)
            + put(830, 250, glow(0, 0, 170, strength=.3), ringed_planet(62, "#F0A060"))
            + globe(1290, 330, 20, "#58B8F0")
            + shape("M620 470V440L720 400 800 446 930 410 1100 450 1260 396 1420 446V470Z", "#16144A"))


def dome():
    return (box(0, 0, 1920, 600, down("#14143E", MIDNIGHT))
            + line("M0 330Q1000 270 1920 330M0 170Q1000 90 1920 170", INK, 4, opacity=.4)
            + rod(RIBS, SLATE, 13))


def drum():
    blocks = line("M0 1H140M0 49H140M1 0V48M71 48V96", INK, 3, opacity=.35) + box(73, 51, 66, 44, "#FFF", opacity=.05)
    return (stage.wall_band(470, 666, SLATE) + tiled("blocks", 140, 96, blocks, rectangle(215, 470, 1705, 196))
            + stage.wall_band(456, 484, "#7478A8") + dashed("M215 470H1920", INK, 12, "8 14", opacity=.4))


def constellation(*points):
    return (line("M" + "L".join(f"{x} {y}" for x, y in points), GOLD, 2, opacity=.7)
            + "".join(put(x, y, glow(0, 0, 26), shape(star(4, 11, 4), "#FFF0B0")) for x, y in points))


def telescope(tube, trim):
    """Its barrel, pointing left from the pivot."""
    return (slab(70, -10, 56, 20, trim) + slab(-20, -22, 100, 44, tube) + slab(-170, -30, 160, 60, tube)
            + slab(-250, -38, 90, 76, tube)
            + "".join(slab(x, -half, 14, 2 * half, trim) for x, half in ((-258, 43), (-170, 39), (-22, 32), (68, 24)))
            + oval(-258, 0, 9, 38, down("#E0F8FF", "#58A8F0"))
            + line("M-236-24H-180M-146-17H-34", "#FFF", 5, opacity=.45))


def on_tripod(scale, tube, trim):
    return put(0, 0, shadow(100), rod("M0-230V-16", "#4A2C30", 11), rod("M0-230L-90 0M0-230L90 0M-50-100H50", OAK, 12),
               put(0, -250, telescope(tube, trim), scale=.66, turn=28), globe(0, -238, 16, trim), scale=scale)


def great_telescope():
    cog = (dashed(circle(0, 0, 74), GOLD, 18, "13 10.2") + rod(circle(0, 0, 60), GOLD, 13)
           + spun(6, rod("M0 0V-56", GOLD, 7)) + globe(0, 0, 20, GOLD))
    return (shadow(160) + turned(lathe("150,0 150,26! 116,28! 116,52! 60,60 40,150 56,250"), SLATE)
            + line("M-116-44Q0-24 116-44", GOLD, 6)
            + put(0, -330, telescope("#E4DCF0", GOLD), scale=1.75, turn=33) + put(0, -290, cog))


def bookcase():
    dice = random.Random(9)
    spines = ("#C8485A", "#3E8AC8", "#E0A848", "#3E9A78", "#9A62C8")
    books = (slab(x, y - height, 17, height, dice.choice(spines), 2) + box(x + 3, y - height + 9, 11, 3, IVORY)
             for y in (-190, -104, -18) for x in range(-86, 80, 19) for height in [dice.randint(48, 70)])
    return (shadow(110) + slab(-104, -286, 208, 286, OAK) + box(-90, -270, 180, 254, "#24142A") + "".join(books)
            + "".join(slab(-108, y, 216, 12, OAK, 2) for y in (-290, -190, -104, -18)))


def star_chart():
    return props.framed(104, 104, OAK, box(-52, -52, 104, 104, down(IVORY, "#D8B888")), disc(0, 0, 42, MIDNIGHT),
                        put(0, 0, constellation((-50, 20), (-20, -30), (20, -10), (56, -36), (30, 44)), scale=.55))


def armillary():
    return (globe(0, 0, 30, "#FFE070") + glow(0, 0, 50, "#FFFFFF", .9)
            + "".join(put(0, 0, rod(circle(0, 0, 76, 24), GOLD, 3), globe(76 * side, 0, 11, colour), turn=turn)
                      for turn, side, colour in ((-32, 1, "#58B8F0"), (32, -1, "#F0705A"), (0, 1, "#78D890"))))


def zodiac_floor():
    def ring(radius, **rim):
        return stage.floor_ring(575, 335, radius, radius * .76, **rim)

    return (stage.round_rug(GOLD, "#1A1C5E", MIDNIGHT) + dotted(ring(290), "#FFE8A0", 9, 34) + line(ring(262), GOLD, 3)
            + shape(ring(236, lobes=12, ripple=-.5), GOLD, opacity=.55))


ROOM = Room(
    scenery=(
        stage.paving("#4E5088", 170, 170), since(2, stage.floor_lozenges(170, 1, "#B0A8E0", opacity=.28)), dome(),
        since(3, line(RIBS, GOLD, 5)), drum(),
        props.window(SHUTTER, heavens(), "#8488B8", width=22), dotted(SHUTTER, INK, 6, 30),
        only(1, put(1520, 780, on_tripod(.9, SILVER, OAK)), put(1700, 770, props.stool(OAK, SLATE))),
        only(2, stage.round_rug("#34246E", SILVER, "#4E389E"), put(1490, 810, on_tripod(1.45, GOLD, OAK))),
        since(2, put(1810, 710, bookcase()), put(524, 400, star_chart()),
              put(1810, 380, rod("M0 0V34M-20 38H20", GOLD, 6), ringed_planet(26, "#78C8E8"))),
        since(3, zodiac_floor(), rod(SHUTTER, GOLD, 8), put(1520, 850, great_telescope())),
    ),
    lights=(
        only(1, props.pendant(glow(0, 0, 70, "#FFFFFF"), solid(star(5, 40, 20), "#FFE070"))),
        only(2, props.pendant(props.moon(0, 0, 44))),
        since(3, props.pendant(armillary()),
              constellation((40, 330), (90, 250), (60, 170), (150, 130), (200, 60), (300, 90), (400, 50)),
              constellation((1490, 90), (1570, 150), (1650, 110), (1740, 190), (1850, 150), (1880, 250), (1770, 270),
                            (1740, 190)),
              shape("M1010 150L1200 50 1018 164Z", "#C8F0FF", opacity=.7), glow(1012, 158, 36, "#FFFFFF", 1),
              *(props.pendant(glow(0, 0, 50), solid(star(5, 20, 10), "#FFE070"), x=x, y=y, colour="#8488B8")
                for x, y in ((640, 120), (1420, 170)))),
    ),
    furniture=Furniture(
        wood="#38408E", cloth="#7A58D8", metal=SILVER,
        plain_leg=rod("M0-70V-8", "#4A2C30", 8) + rod("M0-76L-28-2M0-76L28-2", OAK, 9) + post(-11, -130, 22, 62, OAK),
        fine_leg=(turned(lathe("28,0 26,10 8,20 8,100 30,110 30,130"), SILVER)
                  + put(0, -58, ringed_planet(28, "#F0A060"))),
        apron=(only(2, along_apron(8, shape(star(5, 11, 5), SILVER))),
               since(3, along_apron(2, constellation((-120, 6), (-70, -10), (-24, 12), (24, -8), (70, 10),
                                                     (110, -6))))),
        motif=glow(0, 0, 50, "#FFFFFF", .4) + solid(CRESCENT, "#FFD860") + put(14, -8, shape(star(5, 11, 5), "#FFF")),
        emblem="emblem-orrery", cabinet="M-88 0V-340A106 106 0 1 1 88-340V0Z", cues="aaa",
        finial=put(0, -12, solid(star(5, 19, 9), "#FFD860", 1.5)),
        trimmings=(since(2, put(0, -399, spun(7, put(0, -97, shape(star(4, 8, 3), "#FFF0B0")), start=-96, sweep=192))),
                   since(3, put(-106, -450, ringed_planet(17, "#78C8E8")), globe(108, -440, 13, "#F0705A"),
                         globe(104, -270, 9, "#78D890")))),
    lamplight="#E8E4FF")
