"""Plants, weather and sky."""
from families.item_art.pen import INK, WHITE, above_and_below, around, cord, disc, line, oval, put, shape, spikes

HEART = "M0 42C-30 20-46 2-46-16C-46-42-12-48 0-22C12-48 46-42 46-16C46 2 30 20 0 42Z"
FLAME = "M4-48C6-26 32-14 32 16C32 36 16 46 0 46S-32 36-32 16C-32 2-24-4-22-18C-16-12-14-8-12-4C-14-22-8-36 4-48Z"
PETAL = "M0 44C-34 20-36-24-12-44L0-32 12-44C36-24 34 20 0 44Z"


def sparkle(colour=WHITE):
    return shape("M0-48Q5-5 48 0Q5 5 0 48Q-5 5-48 0Q-5-5 0-48Z", colour)


def star(fill="gold", edge="#8A3E0A"):
    return (shape(spikes(5, 47, 23), fill, edge, 4) + around(5, shape("M0 0V-44L12-18Z", edge, opacity=.18))
            + oval(-9, -10, 5, 7, WHITE, opacity=.8))


def leaf(fill="green", edge="#115A2E"):
    """Its stalk is at the origin and it points right."""
    return shape("M0 0C20-30 66-28 100 0C66 24 20 26 0 0Z", fill, edge, 4) + line("M6 0H78", edge, 3, .55)


def maple_leaf(fill):
    blade = ("M0-48L10-28 19-32 16-8 30-22 33-13 46-15 40 2 46 7 22 24 24 33 0 28"
             "-24 33-22 24-46 7-40 2-46-15-33-13-30-22-16-8-19-32-10-28Z")
    return shape(blade, fill, "#6B2410", 3.5) + line("M0 47V-30M0 22L30-4M0 22L-30-4", "#6B2410", 3, .75)


def petal(fill="rose", edge="#B82E68"):
    return shape(PETAL, fill, edge, 3) + line("M-12-22Q-19 0-8 20", WHITE, 5, .55)


def blossom():
    return (around(5, put(shape(PETAL, "#FFF4F8", "#D8467E", 7), 0, -25, .55)) + disc(0, 0, 15, "#FF8FB8")
            + disc(0, 0, 7, "#FFD15C"))


def rose():
    lobe, edge = "M-26-20C-32-54 32-54 26-20L0 6Z", "#5A0A24"
    return (around(5, shape(lobe, "#C8183C", edge, 3) + line("M-15-36Q0-44 15-36", "#FF7A80", 3))
            + put(around(5, shape(lobe, "#EE3450", edge, 4) + line("M-14-35Q0-43 14-35", "#FFA8A0", 4), 36), scale=.7)
            + disc(0, 0, 17, "#FF5A68", edge) + line("M0 0q6-3 6 4q-6 9-13 0q-3-14 13-13", edge, 3))


def clover():
    leaflet = shape(HEART, "green", "#0E4A26", 7) + put(shape(HEART, "#E4FFC0", opacity=.6), 0, 12, .5)
    return cord("M0 0Q2 30 14 46", "#45C23F", 4, "#0E4A26") + around(4, put(leaflet, 0, -23, .54), 45)


def lotus_ring(count=8):
    return around(count, shape("M2 0C12-19 36-16 48 0C36 16 12 19 2 0Z", "item-lotus", "#B82E68", 1.2)
                  + line("M12 0H38", "#F5508F", .8, .6))


def lotus_heart():
    return (around(14, line("M0 0H38", "#FFB81F", 5) + disc(40, 0, 6, "#FFF09A")) + disc(0, 0, 26, "gold", "#B35A0E")
            + around(6, disc(14, 0, 4, "#B35A0E")))


def lily_pad():
    return (shape("M0 0L45-12A47 47 0 1 0 45 12Z", "green", "#0E4A26", 3)
            + "".join(put(line("M5 0H38", "#E4FFC0", 2, .5), turn=turn) for turn in range(45, 340, 45)))


def snowflake():
    arm = "M0 0V-45M0-21L-12-31M0-21L12-31M0-34L-6-40M0-34L6-40"
    return (around(6, line(arm, "#2A6AD0", 9)) + around(6, line(arm, WHITE, 4.5))
            + shape(spikes(6, 14), "item-ice", "#2A6AD0", 2))


def shard(fill="item-ice", edge="#1A48A8"):
    """A crystal with its foot at the origin, pointing right."""
    return (shape("M0-5L70-15 100 0 70 15 0 5Z", fill, edge, 3) + shape("M2 0H97L70 14 2 4Z", edge, opacity=.25)
            + line("M24-4L68-9 84-3", WHITE, 2.5, .9))


def bubble():
    return (disc(0, 0, 46, "item-soap", "#EAFBFF", 3) + line("M-32-12A34 34 0 0 1-10-32", WHITE, 8)
            + line("M32 12A34 34 0 0 1 14 31", "#FFC8F0", 4, .9))


def drop():
    """Flying to the right."""
    return (shape("M-46 0C-16-8 2-24 22-24A24 24 0 0 1 22 24C2 24-16 8-46 0Z", "item-ice", "#1A56C8", 4)
            + oval(24, -9, 10, 5, WHITE))


def flame(outer="#F0482A", middle="#FFA030", core="#FFF4B0"):
    return (shape(FLAME, outer) + put(shape(FLAME, middle), 0, 11, .72) + put(shape(FLAME, core), 0, 23, .4))


def cloud(light=WHITE, shade="#C9D3F5", edge=None):
    lobes = ((-27, 8, 19), (-8, -10, 24), (17, -4, 20), (31, 11, 15), (2, 12, 20))
    outline = "".join(disc(x, y, radius + 2.5, edge) for x, y, radius in lobes) if edge else ""
    return (outline + "".join(disc(x, y, radius, shade) for x, y, radius in lobes)
            + "".join(disc(x - 1.5, y - 3.5, radius - 4, light) for x, y, radius in lobes))


def planet():
    near_ring = "M-47 0A47 13 0 0 0 47 0"
    globe = (disc(0, 0, 29, "violet", INK, 3) + line("M-24-10Q0-2 24-10", "#FFB8EC", 6, .8)
             + oval(-8, -19, 9, 4, WHITE, opacity=.8))
    return put(above_and_below(cord(near_ring, "#E8A83C", 5)) + globe + cord(near_ring, "#FFE08A", 5), turn=-55)
