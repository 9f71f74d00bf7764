"""Made things: jewels, toys and tokens."""
from families.item_art.nature import HEART
from families.item_art.pen import INK, WHITE, around, cord, disc, left_and_right, line, oval, put, shape, spikes


def gem(fill, setting="brass"):
    """The house diamond in a metal setting."""
    return (shape("M-50 0L0-38 50 0 0 38Z", setting, INK, 4) + shape("M-35 0L0-26 35 0 0 26Z", fill, INK, 2)
            + shape("M-31 0L0-23V0Z", WHITE, opacity=.65) + shape("M33 0L0 24V0Z", INK, opacity=.25))


def gear(teeth, fill="brass"):
    return (shape(spikes(teeth, 48, 48, 37, 37), fill, INK, 4) + disc(0, 0, 26, "#4A2312", INK, 3)
            + around(5, line("M0 0H25", "#F7BE4E", 7)) + disc(0, 0, 10, "steel", INK, 3))


def gauge():
    return (disc(0, 0, 46, "brass", INK, 5) + disc(0, 0, 34, "ivory", INK, 3) + around(8, line("M24 0H30", INK, 3))
            + line("M-5 6L17-19", "#E8323F", 6) + disc(0, 0, 6, INK))


def swirl_sweet(colour):
    return (disc(0, 0, 46, WHITE) + around(6, shape("M0 0Q22-20 46 0A46 46 0 0 1 40 23Q28-6 0 0Z", colour))
            + disc(0, 0, 46, "none", INK, 5) + line("M-33-14A36 36 0 0 1-12-34", WHITE, 6, .9))


def wrapped_sweet(colour):
    twist = shape("M18 0L44-20Q41-8 48 0Q41 8 44 20Z", colour, INK, 3) + line("M28-3l10-6M28 3l10 6", WHITE, 2, .7)
    return left_and_right(twist) + put(swirl_sweet(colour), scale=(.56, .5))


def lollipop(colour):
    return cord("M0 0V46", WHITE, 5) + put(swirl_sweet(colour), 0, -18, .62)


def heart(fill):
    return shape(HEART, fill, "#7E1240", 4) + line("M-34-14Q-34-28-21-28", WHITE, 7, .85)


def note(fill):
    outline = "M2 22V-46C10-30 36-30 32 0C26-14 18-16 11-17V26C11 48-32 52-32 32C-32 18-10 12 2 22Z"
    return shape(outline, fill, INK, 4) + oval(-17, 28, 7, 4, WHITE, opacity=.8)


def beamed_notes(fill):
    outline = ("M-18 22V-34L42-46V18C42 38 6 42 6 24C6 12 24 8 33 14V-24L-9-16V28C-9 48-45 50-45 33"
               "C-45 20-28 16-18 22Z")
    return shape(outline, fill, INK, 4) + line("M-10-28L32-36", WHITE, 3, .8) + oval(-32, 29, 6, 3.5, WHITE, opacity=.8)
