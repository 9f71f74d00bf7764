"""Light, wind, water and magic. What is white here is tinted where it is used."""
from families.item_art import creatures, nature
from families.item_art.pen import (INK, WHITE, around, cord, disc, left_and_right, line, oval, polar, put, scatter,
                                   shape, spikes)

SPECTRUM = ("#FF4A5A", "#FF9A2A", "#FFE03A", "#5AD85A", "#3FA8F5", "#9A62F0")
RUNES = ("M-2-3V3M-2-3L2-1-2 1", "M0-3V3M-2-3L0 0 2-3", "M2-3L-2 0 2 3", "M-2 3V-3L2 3V-3", "M0-3L2 0 0 3-2 0Z")


def streak(colour=WHITE):
    return shape("M-48 0L32-9Q58 0 32 9Z", colour)


def streamer(colour=WHITE):
    return line("M-44 6C-30-30-6-20-18 2S20 20 8-4S40-22 44 4", colour, 8)


def splash():
    tongue = shape("M20-10Q30-2 38-5A5.5 5.5 0 1 1 38 5Q30 2 20 10Z", "item-ice", "#1A56C8", 1.2)
    return (around(7, put(tongue, scale=.82), 26) + around(7, tongue) + disc(0, 0, 20, "none", "#7FDCFF", 8)
            + disc(0, 0, 17, "none", WHITE, 2))


def pow_burst():
    outline = spikes(4, 47, 24, 36, 22, 42, 25)
    return (shape(outline, "red", INK, 2.5) + put(shape(outline, "gold"), scale=.76)
            + put(shape(outline, WHITE), scale=.42, turn=20))


def gust(colour=WHITE):
    blade = "M-14-6C-16-34 20-46 44-18C22-34-4-28-14-6Z"
    return around(5, shape(blade, colour) + line("M4-43Q20-44 31-35", colour, 1.6, .8))


def vortex():
    arm = "M10 0C16-20-4-38-40-26C-10-46 30-26 14 6Z"
    return (disc(0, 0, 50, "item-void") + around(5, shape(arm, "item-prism", opacity=.9))
            + disc(0, 0, 15, "#08020F", "#FFD9F4", 1.6))


def fork():
    """Lightning that runs from left to right."""
    path = "M-46 0L-30-7-22 5-6-8 2 6 18-5 26 3 46-3M-6-8L4-20 14-17 24-26M2 6L10 19 22 16 30 24"
    return line(path, "#2F7BF5", 7, .45) + line(path, "#7FDCFF", 3.6) + line(path, WHITE, 1.6)


def bolt():
    return (shape("M16-46L-26 6H-4L-14 46 28-12H5L24-46Z", "bolt", INK, 3)
            + line("M15-39L-17 1", WHITE, 2.5, .8))


def seal_ring():
    runes = "".join(put(put(line(RUNES[i % len(RUNES)], "#FFE9A8", 1), 0, -41), turn=24 * i) for i in range(15))
    return (disc(0, 0, 41, "none", "#5A21B0", 12, .85) + disc(0, 0, 47, "none", "#F0C8FF", 1.5)
            + disc(0, 0, 35, "none", "#F0C8FF", 1.2) + runes)


def seal_star():
    square = "M0-44L44 0 0 44-44 0Z"
    return (disc(0, 0, 46, "#7434D4", opacity=.45) + around(8, line("M0-44L44 0", "#C060FF", 5, .6))
            + scatter(line(square, "#FFF0FF", 1.8), (0, 0), (0, 0, 1, 45)) + disc(0, 0, 22, "none", "#FFE9A8", 1.8)
            + around(4, disc(44, 0, 4.5, "#FFE9A8", "#5A21B0", 1.2)))


def rainbow_ring():
    return "".join(disc(0, 0, 46 - 3.2 * i, "none", colour, 3.5) for i, colour in enumerate(SPECTRUM))


def firework(colour):
    return around(12, put(streak(colour), 27, 0, (.3, .6)) + disc(47, 0, 2.6, WHITE)) + put(nature.sparkle(), scale=.3)


def fire_dragon():
    """Curled clockwise round the centre, its head at the top."""
    joints = [(*polar(32, -105 - 5 * i), 7.5 - i * .115, -105 - 5 * i) for i in range(54)]
    crest = "".join(put(put(nature.flame(), 32 + girth, -2, .08 + girth * .016, 50), turn=angle)
                    for _, _, girth, angle in joints[2::4])
    hide = "".join(disc(x, y, girth * share + extra, colour)
                   for colour, share, extra in ((creatures.EMBER_EDGE, 1, 1), ("#E8323F", 1, 0), ("#FF8A2B", .62, 0))
                   for x, y, girth, _ in joints)
    scales = "".join(put(put(line("M-5-2L0 3 5-2", "#FFE45C", 1.4), 32, 0, girth / 7), turn=angle)
                     for _, _, girth, angle in joints[1::2])
    return crest + hide + scales + put(creatures.dragon_head("red", "gold", creatures.EMBER_EDGE), 4, -29, .44, 14)


def firebird():
    return put(left_and_right(put(creatures.fire_wing(), 12, 14, .9, -8)) + creatures.firebird_body(), 0, -8, .34)


def chalk():
    return (shape("M0-30L34-14V22L0 40-34 22V-14Z", "ivory", INK, 4) + shape("M0 2L34-14V22L0 40Z", INK, opacity=.2)
            + shape("M0-30L34-14V0L0 17-34 0V-14Z", "blue", INK, 3) + oval(0, -13, 14, 7, "#1A48A8"))


def popper():
    return (shape("M-40 40L-14-22 22 14Z", "gold", INK, 3) + line("M-29 16L-16 29M-21-4L4 21", "#E8323F", 6)
            + put(oval(0, 0, 26, 8, "#7A1030", INK, 3), 4, -4, 1, 45) + cord("M4-4Q22-10 18-24T36-38", "#FF7AB0", 3))
