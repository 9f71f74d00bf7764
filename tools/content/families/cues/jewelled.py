"""Grade B: metalwork with a gem or fins."""
from families.cues.body import BUMPER, JOINT, SLEEVE, WRAP, Cue, band, collar, laced, point, wound
from families.item_art import nature, things
from families.item_art.pen import (INK, WHITE, above_and_below, around, box, cord, disc, line, oval, put, row, scatter,
                                   shape)


def riptide():
    wave = (shape("M0 16C4-6 20-16 36-9Q40-4 35-1C26-8 20 6 42 10V16Z", "#7FDCFF")
            + line("M5 2C12-10 24-14 36-8", WHITE, 3))
    fin = shape("M846-14C850-40 880-52 908-42C890-42 884-32 894-26Q904-22 912-30Q916-18 932-16Z", "item-ice", INK)
    return Cue("3-1", ("#E4F4FF", "item-sea", "#14244F", "#1A56C8"), "steel",
               point(300, "#4FD0F5") + point(400, "#1A56C8", radius=6) + row(wave, 506, 700, 41) + wound("#4F8AE0", 12),
               behind=above_and_below(fin),
               fittings=collar(JOINT, "steel") + collar(WRAP, "steel", 18) + collar(BUMPER, "steel", 18)
               + put(things.gem("blue", "steel"), 896, 0, .62))


def koi():
    edge = "#8A2410"
    patches = shape("M548-15q26 30 58 0zM590 16q34-38 72 0zM648-16q28 28 60 0zM862 19q30-44 70 0zM900-19q20 20 44 0z",
                    "#F0502A") + shape("M628-2q10-8 18 0q-8 8-18 0zM872-8q10-8 18 0q-8 8-18 0z", "#2A1626")
    scales = row(line("M0-18q12 6 0 12q12 6 0 12q12 6 0 12", "#FFD9A0", 2), WRAP + 6, SLEEVE - 8, 14)
    fin = (shape("M680-12Q694-50 752-50Q734-34 738-14Z", "orange", INK)
           + line("M694-16Q704-38 730-45M712-16Q716-30 730-38", edge, 1.5, .6))
    tail = (shape("M930-16C950-22 958-52 997-52C984-34 990-16 972 0C990 16 984 34 997 52C958 52 950 22 930 16Z",
                  "orange", INK) + above_and_below(line("M944-10Q966-22 982-44M948-4Q968-12 978-24", edge, 1.5, .6)))
    face = disc(524, -2, 5.5, "#FFD15C", INK, 1.5) + disc(524, -2, 2.6, INK) + line("M538-12q9 12 0 24", edge, 2)
    return Cue("3-2", ("maple", "#FFF8EE", "#E8482B", "#FFF8EE"), "brass",
               point(400, "#F0502A") + patches + scales + face,
               behind=above_and_below(fin), fittings=tail + collar(934, "brass", 12), has_pommel=True)


def clockwork():
    plates = row(line("M0-19V19", "#4A2312", 1.6) + above_and_below(disc(7, -7, 2, "#FFE0B0", "#4A2312", .8)),
                 JOINT + 30, WRAP - 30, 36)
    key = above_and_below(oval(981, -14, 12, 13, "none", INK, 11) + oval(981, -14, 12, 13, "none", "#F7BE4E", 6))
    pipe = cord("M560-8V-19Q560-24 566-24H640Q646-24 646-19V-8", "#F0A060", 4) + box(596, -36, 12, 14, "brass", INK, 2)
    return Cue("3-3", ("steel", "#C8703A", "#3E2620", "#C8703A"), "brass",
               point(380, "#C8703A") + plates + wound("#C8703A", 13, 3, .8),
               behind=pipe + key + cord("M955 0H982", "#F7BE4E", 8) + put(things.gear(8, "steel"), 742, -21, .42),
               fittings=collar(JOINT, "brass") + put(things.gear(10), 708, 0, .7)
               + put(things.gear(7, "bronze"), 668, 14, .34) + put(things.gauge(), 896, 0, .56), has_pommel=True)


def porcelain():
    cobalt = "#1E46B8"
    peony = around(8, oval(0, -9, 3.6, 6, cobalt)) + disc(0, 0, 4.5, WHITE, cobalt, 2)
    scroll = line("M14 0C20-14 40-12 38-2Q34 3 30-2M14 0C26 14 46 12 54 0", cobalt, 2)
    fret = row(line("M0 9V-9H17V3H8V-3M0 9H23", WHITE, 2.4), WRAP + 10, SLEEVE - 20, 24)
    vase = (shape("M852-18C872-20 880-34 908-34C940-34 946-13 966-12Q978-12 986-22V22Q978 12 966 12"
                  "C946 13 940 34 908 34C880 34 872 20 852 18Z", "shell", INK)
            + put(peony, 908, 0, 1.45) + line("M872-21Q866 0 872 21M944-17Q950 0 944 17M962-10V10", cobalt, 4)
            + line("M888-24Q908-32 928-24", WHITE, 3) + box(982, -25, 10, 50, "brass", INK, 2, corner=5))
    return Cue("3-4", ("#F8FAFF", "#F8FAFF", cobalt, "#F8FAFF"), "brass",
               point(350, cobalt) + point(420, WHITE, radius=6) + row(put(peony, scale=.85) + scroll, 526, 700, 66)
               + fret,
               fittings=vase + collar(WRAP, "brass") + collar(SLEEVE, "brass"), has_pommel=True)


def comet():
    fin = (shape("M846-16C872-22 890-54 950-56L962-52Q934-42 930-16Z", "red", INK)
           + line("M884-30Q906-48 940-51", WHITE, 2, .7))
    canard = shape("M640-12L690-32H702L694-12Z", "red", INK)
    porthole = disc(0, 0, 20, "steel", INK) + disc(0, 0, 13, "blue", INK, 2) + line("M-8-2A8 8 0 0 1-1-8", WHITE, 3)
    streak = shape("M560 0L690-9 660-2 700 0 660 3 686 9Z", "#FFB81F") + put(nature.star(), 560, 0, .24)
    return Cue("3-5", ("steel", "#223A8A", "#EEF2FF", "#C9D3EC"), "#E8323F",
               point(380, "#E8323F") + streak + laced("#B4BFDF", 65) + band(826, 836, "#E8323F"),
               behind=above_and_below(fin + canard) + put(nature.flame(), 972, 0, .55, 90),
               fittings=put(porthole, 762) + shape("M934-17L962-22V22L934 17Z", "grey", INK)
               + shape("M862 0Q900-6 950-3V3Q900 6 862 0Z", "red", INK, 2)
               + scatter(disc(0, 0, 2, INK, opacity=.5), (800, -8), (800, 8), (812, -8), (812, 8)), has_pommel=True)


CUES = (riptide, koi, clockwork, porcelain, comet)
