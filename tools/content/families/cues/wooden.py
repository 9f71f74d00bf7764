"""Grade D: wood and a splice."""
from families.cues.body import JOINT, SLEEVE, WRAP, Cue, band, collar, grain, laced, point, wound
from families.item_art import creatures, nature
from families.item_art.pen import above_and_below, box, disc, line, put, row, scatter, shape

SHAFT_GRAIN = grain(60, JOINT, "#A8702E")


def maple():
    splice = above_and_below(shape("M712-15L545-7 712-1Z", "#4A2312", "#FBE9C2", 1.6))
    diamond = shape("M878 0l20-11 20 11-20 11z", "#4A2312", "#FBE9C2", 1.6)
    return Cue("1-1", ("maple", "#CF8F4A", "#3B2C3F", "#CF8F4A"), "#EDE6D8",
               SHAFT_GRAIN + grain(JOINT, WRAP, "#6B3018") + splice + wound("#B5AFC6", 6, 1.2) + diamond)


def walnut():
    veneers = ((530, "#F6DFB6"), (552, "#8A2A22"), (580, "#F6DFB6"), (600, "#3A1A10"), (640, "#D9A05A"))
    butterflies = "".join(shape(f"M{WRAP}-17Q{2 * x - WRAP} 0 {WRAP} 17Z", fill) for x, fill in veneers)
    stitches = (line(f"M{WRAP} 3H{SLEEVE}", "#6B3018", 1.5)
                + row(line("M0-1l6 8m0-8l-6 8", "#FFF0D0", 1.6), 728, 840, 13))
    return Cue("1-2", ("maple", "#5E3018", "#C47A3A", "#5E3018"), "#E6C36A",
               SHAFT_GRAIN + point(400, "#5E3018") + butterflies + stitches
               + shape("M854-18Q990 0 854 18Z", "#F6DFB6") + shape("M854-13Q950 0 854 13Z", "#8A2A22"))


def bamboo():
    nodes = (150, 270, 385, 490, 570, 645, 860, 935)
    sprig = scatter(nature.leaf(), (646, -12, (.6, .4), -24), (646, -12, (.48, .36), -66), (572, 12, (.46, .34), 30))
    fibres = grain(60, WRAP, "#4E7A22") + "".join(band(x + 3, x + 16, "#4E7A22", .3) for x in nodes)
    return Cue("1-3", ("item-cane", "#9CBE48", "#D9B878", "#8AB442"), "",
               fibres + wound("#6B4420", 9, 2.6, .75) + band(WRAP, WRAP + 12, "#B8322A") + band(836, SLEEVE, "#B8322A"),
               behind=sprig, fittings="".join(collar(x, "#E4E08A", 7) for x in nodes))


def birch():
    fleck = shape("M0-12Q5 0 0 12Q-4 0 0-12Z", "#2E2630")
    flecks = "".join(put(fleck, x, (x * 7) % 23 - 11, .55 + x % 5 * .16) for x in (*range(130, 706, 19), 868, 881, 926))
    knot = shape("M0-13Q13 0 0 13Q-13 0 0-13Z", "#2E2630") + disc(0, 0, 2.6, "#B8A48A")
    cork = "".join(disc(x, (x * 11) % 29 - 14, 1 + x % 3 * .7, "#7A4A22", opacity=.7) for x in range(724, 844, 2))
    return Cue("1-4", ("#F4EEE0", "#F4EEE0", "#D9A566", "#F4EEE0"), "#8A5A34",
               flecks + scatter(knot, (612, 0), (903, 1, 1.15)) + cork)


def checkers():
    def board(start, end, side):
        squares = "".join(box(side * (i % 2), side * (i - 2), side, side, "#241A2E") for i in range(4))
        return row(squares, start, end, 2 * side)

    return Cue("1-5", ("maple", "#F6DFA8", "#A82434", "#F6DFA8"), "#241A2E",
               SHAFT_GRAIN + point(360, "#241A2E") + board(JOINT + 5, WRAP - 10, 10) + board(SLEEVE + 4, 940, 12)
               + wound(step=16, width=3))


def firefly():
    light = disc(0, 0, 15, "glow") + disc(0, 0, 3.6, "#F4FF7A")
    lights = scatter(light, (440, 0, .6), (530, 3, .8), (566, -4), (604, 4, .8), (642, -3, 1.2), (684, 4))
    reeds = row(line("M0 16Q4 2 16-4M8 16Q12 8 24 5", "#4E8A66", 2), 510, 690, 36)
    return Cue("1-6", ("#B88A58", "#22323E", "#3E6A56", "#22323E"), "#F0A830",
               grain(60, JOINT, "#4A2312") + point(330, "#22323E") + reeds + lights + laced("#1A2E2A")
               + put(creatures.firefly(), 898, 0, .66))


CUES = (maple, walnut, bamboo, birch, checkers, firefly)
