"""Grade A: a guard and a pommel break the outline."""
from families.cues.body import JOINT, SLEEVE, WRAP, Cue, band, collar, laced, point, wound
from families.item_art import creatures, nature, things
from families.item_art.pen import INK, WHITE, above_and_below, cord, disc, line, oval, put, row, scatter, shape, spikes


def nightfall():
    stars = scatter(nature.sparkle(), (462, 0, .13), (536, -2, .2), (574, 5, .12), (612, -3, .22), (650, 5, .14),
                    (806, 0, .24))
    constellation = line("M536-2L574 5 612-3 650 5", "#D6B8FF", 1, .8)
    moon = (shape("M746-50A53 53 0 1 0 746 50A46 46 0 0 1 700 0A46 46 0 0 1 746-50Z", "brass", INK)
            + line("M686-18Q694-40 716-47", WHITE, 2.5, .8))
    pommel = put(nature.star("brass", INK), 964, 0, .7, 90) + disc(964, 0, 8, "violet", INK, 1.5)
    return Cue("4-1", ("steel", "item-dusk", "#1E1240", "#5A21B0"), "brass",
               point(300, "#7A3CDC") + wound("#7A5AC8") + constellation + stars,
               fittings=moon + put(things.gem("violet"), 738, 0, .56) + put(things.gem("violet"), 894, 0, .6) + pommel
               + collar(JOINT, "brass"), has_pommel=True)


def glacier():
    facets = row(shape("M0-16L24 2 8 16Z", WHITE, opacity=.55) + shape("M24 2L44-16 52 16Z", "#2470E0", opacity=.35),
                 JOINT, WRAP - 30, 46)
    guard = scatter(nature.shard(), (704, -4, .5, -128), (716, -4, .6, -32), (708, -2, .74, -96), (712, -2, .88, -62))
    crown = scatter(nature.shard(), (926, -4, .58, -58), (930, -2, .66, -28))
    return Cue("4-2", ("#EAFBFF", "#8ADCFF", "#1E4AA8", "#8ADCFF"), "steel",
               point(280, "#8ADCFF") + point(390, "#4FA8F0", radius=7) + facets + laced("#CFF4FF")
               + shape("M856-19l30 20-14 18zM900 19l14-38 18 38z", WHITE, opacity=.55),
               behind=above_and_below(guard),
               fittings=above_and_below(crown) + put(nature.shard(), 924, 0, (.73, 1.1)) + collar(928, "steel", 16)
               + put(nature.snowflake(), 712, 0, .62)
               + put(things.gem("blue", "steel"), JOINT, 0, .42), has_pommel=True)


def thunderbolt():
    bolt = (shape("M690-8L700-46 718-38 732-68 746-58 790-88 756-34 742-44 728-14 716-22 712-8Z", "bolt", INK)
            + line("M704-38l16 6 15-27", WHITE, 2, .8))
    charge = "M380 0H470l24-5 22 9 26-11 20 14 30-15 22 16 28-16 22 15 34-8"
    claw = shape("M926-14C930-36 958-44 984-30C962-32 950-26 946-10Z", "steel", INK)
    orb = (disc(966, 0, 27, "blue", INK) + disc(966, 0, 24, "item-glow")
           + shape("M972-19L954 4H964L959 20 978-5H967Z", "#FFF78A", "#1A48A8", 1.5))
    return Cue("4-3", ("steel", "#39405E", "#1C2038", "#39405E"), "#FFD02A",
               point(290, "#39405E") + line(charge, "#4FD0F5", 7, .5) + line(charge, "#FFF78A", 2.6)
               + wound("#4FD0F5", 16, 3, .9) + row(shape("M0-19l12 19-12 19h10l12-19-12-19z", "#FFD02A"), 860, 920, 22),
               behind=above_and_below(bolt),
               fittings=shape("M672 0L694-23H724L738 0 724 23H694Z", "steel", INK)
               + put(things.gem("bolt", "blue"), 707, 0, .48)
               + orb + above_and_below(claw) + collar(932, "steel", 16) + collar(JOINT, "steel"), has_pommel=True)


def briar_rose():
    vine = "M430 0Q455-14 480 0T530 0q25-26 50 0t50 0q20-28 40 0t40 0"
    thorns = scatter(shape("M-6 0L4-14 6 0Z", "#8AD85A", INK, 1.8), (555, -13), (650, -14), (605, 13, (1, -1)),
                     (690, 14, (1, -1)))
    leaves = (cord("M706-10C686-30 690-60 710-60Q724-56 714-46", "#45A83F", 3)
              + scatter(nature.leaf(), (712, -8, .78, -48), (716, -8, .56, -20)))
    return Cue("4-4", ("ivory", "#7A1238", "#FFF0E4", "#7A1238"), "brass",
               point(320, "#7A1238") + laced("#D8467E"),
               behind=above_and_below(leaves + put(nature.leaf(), 940, -6, .5, -138)),
               fittings=thorns + cord(vine, "#45A83F", 3) + put(nature.rose(), 712, 0, .52, 20)
               + put(nature.rose(), 956, 0, .88), has_pommel=True)


def pharaoh():
    lapis = "#1E3AA8"
    eye = line("M-14 0Q0-11 14 0Q0 8-14 0M-14-7Q0-15 16-7M2 5l-8 6", lapis, 2) + disc(0, -1, 3.4, lapis)
    ankh = line("M-2 0H16M2-8V8", lapis, 3) + oval(-9, 0, 7, 5, "none", lapis, 2.6)
    glyphs = scatter(ankh, (530, 0), (640, 0)) + put(eye, 584, 1, 1.1) + line("M553-9V9M616-10V10", "#C8322A", 4)
    fan = "".join(put(shape("M0-4L62-9Q76 0 62 9L0 4Z", "gold", INK, 2) + shape("M26-4L60-6Q69 0 60 6L26 4Z", fill),
                      708, -4, length, turn)
                  for fill, length, turn in (("#C8322A", .76, -28), ("#1FAFA8", .86, -46), (lapis, .96, -64),
                                             ("#1FAFA8", 1.04, -82), (lapis, 1.1, -100)))
    pyramid = (shape("M936-38L997 0 936 38Z", "gold", INK) + shape("M937 8L995 0 937 36Z", "#A85C16", opacity=.5)
               + line("M950-28V28M964-19V19", "#8A4A12", 1.6) + shape("M977-12L997 0 977 12Z", "teal", INK, 2))
    return Cue("4-5", ("#FBE9C2", "#FFC933", "#FFC933", lapis), "teal",
               point(300, "#FFC933") + point(390, lapis, radius=7) + glyphs
               + row(band(0, 11, lapis), WRAP + 16, SLEEVE, 21),
               behind=above_and_below(fan),
               fittings=put(creatures.scarab(), 706, 0, .7) + pyramid + collar(JOINT, "brass")
               + put(shape(spikes(12, 17, 12), "gold") + disc(0, 0, 9, "red"), 894), has_pommel=True)


CUES = (nightfall, glacier, thunderbolt, briar_rose, pharaoh)
