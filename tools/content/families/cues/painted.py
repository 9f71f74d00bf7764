"""Grade C: lacquer with a painted motif."""
from families.cues.body import JOINT, SLEEVE, WRAP, Cue, band, laced, point, wound
from families.cues.wooden import SHAFT_GRAIN
from families.item_art import creatures, nature, things
from families.item_art.pen import INK, above_and_below, line, put, row, scatter, shape, spikes


def fern():
    pair = above_and_below(shape("M0 0Q-8-14-28-12Q-20 2 0 0Z", "#B8F08A"))
    frond = line("M512 0H712", "#CFF7A0", 2) + "".join(put(pair, 534 + 19 * i, 0, .6 + i * .055) for i in range(10))
    fiddlehead = line("M856 10C880 14 884-13 910-13C934-12 932 12 914 11C900 10 902-4 912-4Q919-2 914 3", "#B8F08A", 4)
    return Cue("2-1", ("maple", "#17784A", "#EAD9AE", "#17784A"), "#E6C36A",
               SHAFT_GRAIN + point(390, "#17784A") + frond + wound() + fiddlehead + put(pair, 886, 2, .7, -35))


def honeybee():
    cell = put(shape(spikes(6, 10), "gold", "#8A4A12", 2), turn=30)
    comb = row(scatter(cell, (0, 0), (0, -17.3), (0, 17.3), (15, -8.7), (15, 8.7)), JOINT + 8, WRAP, 30)
    drips = shape("M500-13H440q-12 3 0 6h-50q-14 4 0 7h66q-12 3 0 6h-30q-12 3 0 7h74z", "#F5A623")
    stripes = row(shape("M0-19q-7 19 0 38h15q-7-19 0-38z", "#2E2030"), WRAP + 16, SLEEVE - 10, 31)
    return Cue("2-2", ("maple", "#F5A623", "#FFD02A", "#B8641A"), "#4A2312",
               drips + comb + band(WRAP, SLEEVE, "#FFD02A") + stripes, fittings=put(creatures.bee(), 898, 0, .66))


def blossom():
    branch = line("M440 0Q500 4 540-3T620 3T712-2M560-4l22-8M636 6l24 7M856 8Q890-8 940 2", "#5A2A2E", 3.5)
    flowers = scatter(nature.blossom(), (470, 0, .16), (532, -1, .24, 20), (584, 3, .28), (630, -5, .22, 40),
                      (676, 2, .34, 10))
    return Cue("2-3", ("#FFF0E0", "#FF9EC2", "#8A2450", "#FF9EC2"), "#FFF0E0",
               point(340, "#FF9EC2") + branch + flowers + laced("#FFC2DC"),
               fittings=scatter(nature.blossom(), (922, 8, .3, 30), (890, -4, .48, 8)))


def tiger():
    stripes = shape("M0-19Q-10-4 2 8Q0-6 12-19ZM18 19Q10 4 22-8Q20 6 31 19Z", "#2A1626")
    claws = row(line("M0-10Q10-2 12 11", "#FF9A2A", 3.5), 762, 800, 14)
    return Cue("2-4", ("maple", "#FF8A1E", "#2A1626", "#FF8A1E"), "#FFF0D0",
               point(310, "#FF8A1E") + shape("M500 7L715 8V19H500ZM850 10H950V19H850Z", "#FFF0D0")
               + row(stripes, 506, 700, 35) + row(put(stripes, scale=.45), 420, 490, 20) + claws
               + put(creatures.paw("#2A1626"), 897, 0, .37, -90))


def peppermint():
    twist = shape("M0 19C14 14 18-14 32-19H52C38-14 34 14 20 19Z", "#E8283F")
    thread = line("M31 19C45 14 49-14 63-19", "#2EBE8A", 2.5)
    mint = scatter(nature.leaf(), (896, 0, .5, -125), (896, 0, .5, 125))
    return Cue("2-5", ("#FFFDF8", "#FFFDF8", "#7FE6C0", "#E8283F"), "#FFFDF8",
               row(twist + thread, 90, WRAP - 20, 44) + band(WRAP, SLEEVE, "#7FE6C0") + wound(INK, 14, 2, .18),
               fittings=mint + put(things.swirl_sweet("#E8283F"), 900, 0, .54))


CUES = (fern, honeybee, blossom, tiger, peppermint)
