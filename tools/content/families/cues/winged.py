"""Grade S: wings, a figurehead and jewels from end to end."""
from families.cues.body import JOINT, WRAP, Cue, collar, laced, point, wound
from families.item_art import creatures, nature, things
from families.item_art.pen import INK, WHITE, above_and_below, cord, disc, line, oval, put, row, scatter, shape, spikes


def jewels(fill, setting="brass"):
    """The great stone between the wings, and a small one on the joint."""
    return put(things.gem(fill, setting), 706, 0, .78) + put(things.gem(fill, setting), JOINT, 0, .44)


def monarch():
    filigree = row(above_and_below(line("M0 0C10-14 30-12 28-4Q24 0 20-4", "#FFD15C", 2)) + disc(36, 0, 2.6, WHITE),
                   522, 670, 42)
    feelers = above_and_below(cord("M684-6C660-14 650-40 630-38Q620-32 628-27", "#FFD15C", 2))
    crown = (shape("M930-18L958-26 984-36 974-16 992 0 974 16 984 36 958 26 930 18Z", "gold", INK)
             + scatter(disc(0, 0, 5.5, "ivory", INK, 2), (985, -36), (992, 0), (985, 36))
             + oval(956, 0, 8, 11, "teal", INK, 2) + collar(932, "brass", 14))
    return Cue("5-1", ("ivory", "#0E4A5A", "#1E1033", "#0E4A5A"), "brass",
               point(250, "#FF8A2B") + point(350, "#0E4A5A", radius=8) + filigree + laced("#FFB040"),
               behind=feelers
               + above_and_below(put(creatures.butterfly_wing("orange", "#FFF4C4"), 722, -4, (1.25, 1.06))),
               fittings=jewels("teal") + crown + put(things.gem("orange"), 890, 0, .46), has_pommel=True)


def pegasus():
    edge = "#4A4A98"
    wing = creatures.wing(creatures.plume(), creatures.plume("#CFE6FF"), "#8A4A12")
    spiral = row(line("M0 15C12 10 14-10 28-15", "#F0B030", 4), JOINT + 6, 680, 26)
    mane = (shape("M918-16C914-44 944-58 968-46L950-30 940-14Z", "blue", edge)
            + line("M926-24Q928-42 950-47", WHITE, 2, .7))
    head = (shape("M926-16C934-32 946-42 960-40L966-52 972-37C984-28 988-12 996 4Q998 18 984 18Q974 10 964 4"
                  "Q954 20 926 18Z", "shell", edge) + oval(972, -19, 3, 4, INK) + disc(989, 7, 1.8, edge)
            + line("M976 9L991-4M964 2Q956-14 960-34", "#F0B030", 3))
    return Cue("5-2", ("#FFFFFF", "#F4F6FF", "#4F9AF0", "#F4F6FF"), "brass",
               point(250, "#FFD15C") + point(360, "#7FC8FF", radius=7) + spiral + laced("#FFE08A"),
               behind=above_and_below(put(wing, 700, -6)),
               fittings=jewels("blue") + mane + head + collar(924, "brass") + put(nature.star(), 886, 0, .4),
               has_pommel=True)


def jade_dragon():
    edge = "#08382E"
    scales = row(line("M0-18q-11 6 0 12q-11 6 0 12q-11 6 0 12", "#B4FFD0", 1.6, .9), JOINT + 18, WRAP, 13)
    spines = row(shape("M0-10Q6-24 22-27Q16-18 20-10Z", "gold", edge, 2), 540, 670, 28)
    wing = (shape("M700-10L716-70Q790-96 866-84Q826-72 832-50Q796-56 790-28Q764-38 748-12Z", "item-jade", edge)
            + shape("M716-70L832-50Q796-56 790-28Z", edge, opacity=.22)
            + cord("M718-68Q780-70 830-51M718-68Q764-56 789-30M718-68Q740-44 747-15", "#FFD15C", 1.5, edge)
            + cord("M700-10Q694-44 716-70Q790-96 864-84", "#FFC933", 4.5, edge)
            + shape("M710-68Q698-78 700-92Q710-80 724-76Z", "ivory", edge, 2))
    pearl = disc(706, 0, 17, "shell", edge) + oval(701, -6, 6, 4, WHITE)
    return Cue("5-3", ("#EAFFF0", "#1FA872", "#7A1428", "#1FA872"), "brass",
               point(240, "#FFD15C") + point(330, "#1FA872", radius=9) + scales + laced("#FFC933") + put(scales, 344),
               behind=spines + above_and_below(wing),
               fittings=put(shape(spikes(8, 32, 21), "gold", edge), 706) + pearl + put(things.gem("red"), JOINT, 0, .44)
               + put(creatures.dragon_head("item-jade", "gold", edge), 940, 0, 1.18), has_pommel=True)


def supernova():
    edge = "#24106A"
    dust = "".join(disc(x, (x * 7) % 23 - 11, .7 + x % 3 * .45, WHITE)
                   for x in (*range(400, 700, 7), *range(858, 940, 5)))
    rays = scatter(nature.shard("item-prism", edge), (736, -16, (.86, .6), -13), (726, -22, (1.3, .8), -20),
                   (714, -24, (1.25, .9), -33), (704, -20, (.8, .75), -62), (696, -16, (.44, .5), -112))
    burst = (shape(spikes(4, 46, 13, 28, 13), "gold", edge) + disc(0, 0, 13, "#FFFFFF", "#FF7AD9", 3))
    return Cue("5-4", ("#D9D4FF", "item-galaxy", "#160C44", "item-galaxy"), "#8AF0FF",
               point(220, "#FF7AD9") + point(300, "#2A1A7A", radius=10) + dust + wound("#8AF0FF", 19, 2.4, .9)
               + scatter(nature.sparkle(), (560, -1, .2), (630, 2, .24), (886, 0, .26)),
               behind=above_and_below(rays + put(nature.sparkle("#B8F6FF"), 862, -44, .2)),
               fittings=put(burst, 706) + put(things.gem("rose", "steel"), JOINT, 0, .44) + collar(928, "steel")
               + put(nature.planet(), 961, 0, 1.04), has_pommel=True)


def sunbird():
    chevrons = row(line("M20-13Q14-3 0 0Q14 3 20 13", "#FFD15C", 4), 520, 670, 21)
    tail = above_and_below(scatter(creatures.fire_plume(), (912, -10, (.72, 1), -38), (918, -4, (.8, 1.05), -13)))
    return Cue("5-5", ("ivory", "#C81E32", "#FFF0D0", "#C81E32"), "brass",
               point(230, "#FFB526") + point(360, "#C81E32", radius=7) + chevrons + laced("#D98A22"),
               behind=above_and_below(put(creatures.fire_wing(), 700, -6, (1.16, 1))),
               fittings=put(shape(spikes(12, 36, 25), "orange", creatures.EMBER_EDGE, 2), 706) + jewels("red") + tail
               + shape("M918-15Q968-20 997 0Q968 20 918 15Z", "gold", creatures.EMBER_EDGE)
               + shape("M936-7Q962-10 980 0Q962 10 936 7Z", "red")
               + put(things.gem("gold"), 906, 0, .6), has_pommel=True)


CUES = (monarch, pegasus, jade_dragon, supernova, sunbird)
