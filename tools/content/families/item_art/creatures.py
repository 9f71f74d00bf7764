"""Animals, and the wings that cues borrow from them."""
from families.item_art.pen import (INK, WHITE, above_and_below, cord, disc, left_and_right, line, oval, put, scatter,
                                   shape)

EMBER_EDGE = "#6B2410"
# Where each flight feather of a wing starts, its length in hundreds of units, and its angle.
FLIGHT_FEATHERS = ((14, -12, .72, -6), (10, -20, .95, -11), (10, -30, 1.2, -14), (14, -41, 1.42, -16))


def plume(fill="item-plume", edge="#5A5AA8"):
    """A feather with its quill at the origin, pointing right."""
    return (shape("M0 0C14-14 60-8 100-9C96 8 70 14 44 12S8 8 0 0Z", fill, edge, 2)
            + line("M10 0Q50 4 82-2", edge, 1.2, .45))


def fire_plume(fill="item-fire"):
    return (shape("M0 0C16-18 44-4 66-5Q88-4 100-12C96 4 84 10 70 10L76 14C44 18 12 14 0 0Z", fill, EMBER_EDGE, 2)
            + line("M12 0Q44 6 76 2", "#FFF4B0", 1.6, .8))


def wing(feather, covert, edge):
    """Rooted at the origin and swept up to the right, 150 units by 90."""
    flight = "".join(put(feather, x, y, (length, 1.05), turn) for x, y, length, turn in FLIGHT_FEATHERS)
    coverts = "".join(put(covert, x - 4, y, (length * .52, .8), turn) for x, y, length, turn in FLIGHT_FEATHERS)
    arm = shape("M-2-6C-14-34 0-60 62-68C30-56 14-44 18-28Q28-30 28-20Q24-8-2-6Z", "gold", edge)
    return flight + coverts + arm + line("M0-20Q-2-42 20-54", WHITE, 2.5, .8)


def fire_wing():
    return wing(fire_plume(), fire_plume("red"), EMBER_EDGE)


def firebird_head():
    """In profile, looking right."""
    crest = scatter(fire_plume(), (2, -12, (.5, -.7), -118), (-4, -8, (.56, -.7), -148), (-6, 0, (.48, -.7), -176))
    return (crest + shape("M20-12Q46-12 48 12Q36 2 20 8Z", "gold", EMBER_EDGE)
            + shape("M-34 18C-18 8-20-22 6-22Q28-20 26 0Q22 18 0 22L4 28Q-16 30-34 18Z", "red", EMBER_EDGE)
            + shape("M-6-12Q12-16 22-3Q6 6-6-12Z", "#FFF4B0") + disc(11, -6, 4, INK) + disc(10, -7.5, 1.4, WHITE))


def firebird_body():
    """Upright with its shoulders at the origin, 200 units from crest to tail."""
    tail = scatter(fire_plume(), (2, 22, (.82, .9), 52), (1, 24, (1.02, 1), 76))
    return (left_and_right(tail) + put(fire_plume(), 0, 24, 1.1, 92)
            + shape("M-9-34C-26-8-22 18 0 44C22 18 26-8 9-34Z", "red", EMBER_EDGE)
            + shape("M0-22C-14-4-12 14 0 30C12 14 14-4 0-22Z", "gold")
            + line("M-6-4q6 7 12 0M-6 7q6 7 12 0", "#E85A1A", 2) + put(firebird_head(), 0, -42, .72, -14))


def dragon_head(skin, mane, edge):
    """In profile with open jaws, looking right."""
    horn = shape("M-4-16C-12-34-28-44-48-44C-36-38-32-32-30-28L-44-29C-32-24-26-16-20-8Z", "ivory", edge)
    return (shape("M-16-16L-48-18-36-5-54 4-36 11-46 28-24 24-22 38-6 24Z", mane, edge) + horn
            + shape("M-4 4L38 4 30 25-6 20Z", "#7A1030")
            + shape("M22 23l4-9 4 9zM12 20l4-7 3 9zM30 6l4 10 4-10zM18 5l4 8 4-8z", WHITE)
            + shape("M-16 10C0 14 14 23 35 22Q37 31 26 33C8 35-14 28-24 16Z", skin, edge)
            + shape("M-28 0C-28-18-8-27 6-20Q14-12 27-13Q32-22 41-18Q50-12 47 2Q44 8 34 7C18 6 8 6-2 12"
                    "C-14 22-28 16-28 0Z", skin, edge)
            + shape("M-9-11Q4-14 11-4Q-4 1-9-11Z", "#FFF78A", edge, 1.8) + oval(3, -7, 1.8, 3.8, INK)
            + shape("M14-6Q2-24-20-22Q-10-10 14-6Z", mane, edge, 1.8) + disc(38, -10, 2.4, edge)
            + line("M-20-2q6 4 2 11M-13 1q5 3 2 8", edge, 1.6, .6)
            + cord("M32-14Q26-34 12-32T2-42", "#FFE08A", 1, edge))


def butterfly_wing(fill, spots=WHITE):
    """Rooted at the origin and spread upwards, with the head to the left."""
    fore = "M0 0C-30-14-58-52-50-84C-20-92 22-70 24-42Q16-14 0 0Z"
    hind = "M0 0C10-26 30-56 58-54C80-50 84-32 78-24L102-20Q96-10 72-12C50 2 20 2 0 0Z"
    dots = scatter(disc(0, 0, 2.6, spots), (-44, -78), (-32, -80), (-19, -77), (-6, -71), (6, -63), (-46, -66),
                   (56, -49), (67, -44), (74, -34), (68, -17))
    return (shape(hind, INK, INK) + put(shape(hind, fill), 4, -2, .8) + line("M4-2L44-42M4-2L62-30M4-2L56-12", INK, 2)
            + shape(fore, INK, INK) + put(shape(fore, fill), -1, -4, .8)
            + line("M0-4L-38-62M0-4L-18-68M0-4L6-54", INK, 2) + dots)


def butterfly(fill):
    """Flying to the right."""
    body = oval(4, 0, 34, 6, INK) + disc(-32, 0, 8, INK) + above_and_below(line("M-36-2Q-50-4-60-18", INK, 3))
    return put(above_and_below(butterfly_wing(fill)) + body, 8, 0, (-.52, .52))


def bee():
    return (above_and_below(put(oval(0, 0, 28, 14, "#EAFBFF", INK, 4), 10, -26, 1, -50))
            + shape("M34-6L50 0 34 6Z", INK) + oval(6, 0, 32, 21, "gold", INK, 4)
            + line("M0-17V17M18-15V15", INK, 8) + disc(-30, 0, 15, INK)
            + above_and_below(line("M-38-8l-10-12", INK, 4) + disc(-34, -6, 3.5, WHITE)))


def firefly():
    return (disc(20, 0, 52, "glow") + oval(18, 0, 26, 17, "#F4FF7A")
            + above_and_below(put(oval(0, 0, 28, 10, "#CFE6E0", INK, 3), 4, -16, 1, -30))
            + oval(-22, 0, 14, 12, "#E8642A", INK, 3) + above_and_below(line("M-34-4q-10-2-14-14", "#CFE6E0", 3)))


def scarab():
    legs = above_and_below(cord("M-18-16l-12-20-16 2M4-20l4-18M22-18l14-16 12 2", "#FFD15C", 4))
    return (legs + disc(-32, 0, 12, "gold", INK, 3) + oval(8, 0, 36, 26, "teal", INK, 9)
            + oval(8, 0, 36, 26, "none", "#FFD15C", 4) + line("M-8-22Q-2 0-8 22M-4 0H42", "#FFD15C", 4)
            + oval(14, -12, 13, 4, WHITE, opacity=.7))


def paw(fill, edge=None):
    pad = "M0-4C16-4 20 10 29 20C38 40 14 44 0 38C-14 44-38 40-29 20C-20 10-16-4 0-4Z"
    toes = scatter(oval(0, 0, 11, 16, fill, edge, 4), (14, -28, 1, 10), (35, -7, .88, 28))
    return shape(pad, fill, edge, 4) + left_and_right(toes)
