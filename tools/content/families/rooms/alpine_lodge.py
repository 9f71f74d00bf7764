"""Room 5: a log cabin with a stone hearth and a gable window on the snow."""
from families.pen import box, disc, line, oval, paired, shape
from families.rooms import props, stage
from families.rooms.brush import (GOLD, INK, IVORY, circle, darker, down, fade, globe, glow, hills, inside, lathe,
                                  lighter, post, put, rod, row, scatter, shadow, slab, solid, spun, star, swag, turned)
from families.rooms.furniture import along_apron
from families.rooms.stage import Furniture, Room, only, since, until

LOG, PINE, STONE, WOOL, NEEDLES = "#9A5E34", "#D09A58", "#8A86A0", "#C8303E", "#1F7A54"
GABLE = "M640 510V270L880 84 1120 270V510Z"
CHIMNEY = "M1420 0H1700V380L1750 410V700H1370V410L1420 380Z"
HEARTH_X = 1560
BULBS = ("#FFC45C", "#FF6A6A", "#6AD8FF")


def fir(colour, snow=""):
    tiers = (put(0, y, solid("M0-96Q-26-40-70 0Q-46 8-34-2Q-18 12 0 2Q18 12 34-2Q46 8 70 0Q26-40 0-96Z", colour, 1.5),
                 shape("M0-96Q-12-68-30-44L-10-50 0-38 12-52 30-44Q12-68 0-96Z", snow or "none"), scale=scale)
             for y, scale in ((-16, 1), (-62, .8), (-104, .58)))
    return box(-7, -20, 14, 20, "#4A2A18") + "".join(tiers)


def snowscape(sky):
    return (shape(GABLE, down("#14245E", "#3E6EC0", "#B8D0F4")) + props.starlight(2, 30, 660, 100, 440, 200) + sky
            + shape("M620 440L730 290 790 360 900 226 1010 370 1060 320 1140 420V520H620Z", down("#FFFFFF", "#8AA8E0"))
            + shape("M900 226L880 310 920 350 890 440H1060L1010 370ZM730 290L724 350 760 420 790 360Z", "#5E78C8",
                    opacity=.6)
            + shape(hills(4, 620, 1140, 430, 40, 130, 520), down("#F0F6FF", "#B0C4F0"))
            + "".join(put(x, y, fir("#1C5A64", "#FFF"), scale=s)
                      for x, y, s in ((680, 500, .8), (752, 490, .5), (1076, 500, .7)))
            + "".join(disc(x, y, 4 * size, "#FFF", opacity=.8) for x, y, size in scatter(7, 46, 640, 180, 480, 320)))


AURORA = (shape("M660 250Q760 140 860 210T1110 190V310Q980 250 880 300T660 330Z", fade("#4EF8B8"), opacity=.75)
          + shape("M740 170Q860 120 920 170T1100 230V290Q980 230 900 230T740 250Z", fade("#E080F8"), opacity=.55))


def logs():
    heights = range(-6, 666, 56)
    grain = "".join(f"M{x} {y // 56 * 56 + 24}h{170 * size:.0f}" for x, y, size in scatter(1, 50, 220, 0, 1700, 660))
    end = (disc(0, 0, 27, down(PINE, LOG), stroke="#3E2014", stroke_width=3)
           + line(circle(0, 0, 15) + circle(0, 0, 5), LOG, 2))
    return ("".join(box(215, y, 1705, 56, down("#4A2818", lighter(LOG, .1), LOG, "#6E3C22", "#341A18"))
                    + shape(stage.side_patch(y, y + 53), "#54301F") for y in heights)
            + line(grain, "#4A2818", 2, opacity=.45) + row(((215, y + 28) for y in heights), end)
            + box(0, 0, 1920, 420, fade(INK), opacity=.5))


def fireplace():
    stones = "".join(slab(x - 46 * (y // 54 % 2), y, 88, 50, darker(STONE, .07 * ((x * 7 + y * 3) % 5)), 16)
                     for y in range(0, 700, 54) for x in range(1370, 1800, 92))
    return (shadow(190, HEARTH_X, 706)
            + inside(CHIMNEY, shape(CHIMNEY, "#3E3454"), stones, box(1370, 0, 400, 400, fade(INK), opacity=.55))
            + line(CHIMNEY, "#2A2040", 4) + shape("M1460 690V560Q1560 470 1660 560V690Z", down("#140818", "#5A2018"),
                                                  stroke="#5E5878", stroke_width=14)
            + slab(1350, 684, 420, 30, STONE, 8) + slab(1346, 410, 428, 32, LOG, 8)
            + rod("M1506 676L1612 658M1510 658L1616 676", "#6E3C22", 17))


def woodpile():
    ends = ((-44, -22), (0, -22), (44, -22), (-22, -60), (22, -60), (0, -98))
    return shadow(70) + row(ends, globe(0, 0, 22, PINE), line(circle(0, 0, 10), LOG, 2))


def skis():
    return paired(put(0, 0, solid("M-8 110V-96Q0-130 8-96V110Z", WOOL), line("M0-90V100", IVORY, 3),
                      slab(-10, 14, 20, 18, STONE), turn=20))


def cuckoo_clock():
    return (line("M-14 40V104M14 40V80", GOLD, 2) + oval(-14, 112, 7, 15, "#6E3C22") + oval(14, 88, 7, 15, "#6E3C22")
            + solid("M-42 46V-26L0-62 42-26V46Z", PINE) + rod("M-56-18L0-68 56-18", WOOL, 10) + disc(0, -32, 9, INK)
            + disc(0, -31, 5, "#FFD040") + disc(0, 12, 24, IVORY, stroke="#6E3C22", stroke_width=3)
            + line("M0-4V12L11 18", INK, 3))


def garland(start, end, sag, count):
    cord, places = swag(start, end, sag, count)
    return (line(cord, darker(NEEDLES), 20)
            + "".join(put(x, y, shape(star(9, 22, 9), down("#3EA86E", NEEDLES)), turn=x) for x, y in places)
            + "".join(globe(x, y + 4, 7, WOOL, 1) for x, y in places[1::3]))


def knitted_rug():
    return stage.rug(WOOL, "#E8DCD0", WOOL) + inside(stage.rug_outline(46),
                                                     stage.floor_lozenges(76, .6, IVORY, opacity=.85),
                                                     stage.floor_lozenges(76, .26, WOOL))


def candle_wheel():
    candles = row(((-66, 0), (-24, 12), (24, 12), (66, 0)), post(-6, -32, 12, 32, IVORY, 2),
                  put(0, -32, props.flame(.42)))
    return line("M-66 6L0-80 66 6", "#140A20", 3) + rod(circle(0, 6, 72, 14), LOG, 10) + candles


def storm_lantern():
    return (turned(lathe("16,-24 28,0 14,24"), "#FFE08A") + put(0, 18, props.flame(.5))
            + rod("M-18-28Q-44 0-22 28M18-28Q44 0 22 28", WOOL, 3)
            + slab(-24, 22, 48, 14, WOOL) + turned(lathe("26,22 8,40"), WOOL))


SNOWFLAKE = spun(6, line("M0 0V-24M-7-20L0-13 7-20", "#FFF", 3))
HEART = "M0 12C-26-6-10-22 0-8C10-22 26-6 0 12Z"
SNOW_CAP = ("M-124-432L0-532 124-432Q108-420 98-438Q80-440 72-460Q50-458 42-484Q16-484 0-508"
            "Q-20-480-40-486Q-52-456-74-458Q-84-436-100-436Q-110-420-124-432Z")

ROOM = Room(
    scenery=(
        stage.paving("#B8844E", 130, 900, stagger=.31, contrast=.16), stage.walls("#4A2818"), logs(),
        stage.corner_shade(),
        until(2, props.window(GABLE, snowscape(""), PINE, "M880 84V510M640 400H1120")),
        since(3, props.window(GABLE, snowscape(AURORA), PINE, "M880 84V510M640 400H1120")),
        slab(612, 506, 536, 22, PINE), fireplace(),
        only(2, stage.round_rug("#C8BCB8", "#F0E8E0", lobes=26, ripple=.07)),
        since(2, put(524, 400, cuckoo_clock(), scale=.95), put(HEARTH_X, 250, skis()),
              put(1270, 740, props.sofa("#2E7A64", 92, LOG))),
        until(2, put(1850, 730, woodpile())),
        since(3, knitted_rug(), garland((880, 76), (616, 280), 8, 13), garland((880, 76), (1144, 280), 8, 13),
              garland((1350, 426), (1560, 426), 30, 9), garland((1560, 426), (1770, 426), 30, 9),
              put(1836, 850, shadow(90), put(0, 0, fir(NEEDLES), scale=2.3))),
    ),
    lights=(
        only(1, props.pendant(storm_lantern()), put(HEARTH_X, 664, props.flame(.8))),
        since(2, props.pendant(candle_wheel(), y=230), glow(HEARTH_X, 760, 330, "#FF9A3C", .45, .4),
              row(((1524, 668), (1598, 668)), props.flame(1.2)), put(HEARTH_X, 670, props.flame(2))),
        since(3, props.festoon((1144, 130), (1420, 90), 50, 5, *BULBS),
              props.festoon((0, 60), (740, 70), 40, 12, *BULBS),
              props.festoon((1770, 600), (1900, 570), 16, 3, *BULBS),
              props.festoon((1730, 730), (1930, 690), 24, 5, *BULBS),
              put(1836, 478, glow(0, 0, 90), solid(star(5, 28, 13), "#FFD040")),
              row(((1400, 410), (1720, 410)), post(-9, -44, 18, 44, IVORY), put(0, -44, props.flame(.45)))),
    ),
    furniture=Furniture(
        wood=PINE, cloth="#3E78C8", metal="#C4D8F4",
        plain_leg=(turned(lathe("32,0 22,14 22,130"), "#7A5238")
                   + line("M-10-110V-60M6-80V-16M12-120V-96", "#3E2014", 2)
                   + oval(-6, -38, 5, 8, PINE)),
        fine_leg=(solid("M-40-130H40Q44-84 20-66Q14-40 36-14V0H-36V-14Q-14-40-20-66Q-44-84-40-130Z", PINE)
                  + put(0, -84, shape(HEART, WOOL, stroke="#5A2410", stroke_width=2), scale=1.1)),
        apron=(only(1, line("M20 24h150M230 40h170M450 26h130", "#6E3C22", 2), oval(200, 30, 9, 5, "#8E5A30")),
               only(2, along_apron(8, shape(HEART, "#7A4424"))),
               since(3, box(0, 8, 624, 48, down("#8E1C30", WOOL)), along_apron(10, put(0, 0, SNOWFLAKE, scale=.66)))),
        motif=solid(star(3, 33, 33), "#3E8EE0") + SNOWFLAKE, emblem="emblem-snowflake",
        cabinet="M-100 0V-430L0-510 100-430V0Z", cues="bcb", finial=rod("M0 4L-14-26M0 4L12-20", "#8E6A48", 8),
        trimmings=(since(2, paired(rod("M0-512L116-420", WOOL, 13))),
                   since(3, put(0, -4, shape(SNOW_CAP, down("#FFFFFF", "#C4D8F4"), stroke="#5E78C8", stroke_width=2)),
                         paired(shape("M100-420l5 38 6-32 4 20 4-24Z", "#DCF0FF"))))))
