"""What is drawn on a rail's material.

Each finish takes the rail's half length, the places of its sights and a source of chance. The rail lies along x, from
y = -36.5 (outside) to 36.5.
"""
from itertools import pairwise

from families.pen import box, disc, line, oval, polygon, shape, use


def along(reach, step):
    """Places `step` apart that cover the rail, one of them in its middle."""
    count = int(reach // step) + 1
    return [step * i for i in range(-count, count + 1)]


def between(sights):
    """The places halfway between neighbouring sights, and as far beyond the outermost."""
    step = sights[1] - sights[0]
    return sorted({round(x + side * step / 2) for x in sights for side in (-1, 1)})


def scattered(reach, spacing, chance):
    return [(round(chance.uniform(-reach, reach)), round(chance.uniform(-31, 25), 1))
            for _ in range(int(2 * reach / spacing))]


def grain(reach, chance, dark, light, sway=4):
    def fibres(spacing):
        runs = [(x, y, chance.randint(50, 110)) for x, y in scattered(reach + 150, spacing, chance)]
        return "".join(f"M{x - 2 * run} {y}q{run} {chance.randint(-sway, sway)} {2 * run} 0t{2 * run} 0"
                       for x, y, run in runs)

    return line(fibres(32), dark, 1.4, opacity=.35) + line(fibres(60), light, 1.2, opacity=.25)


def cracks(reach, spacing, chance):
    def crack(x):
        return f"M{x} -37" + "".join(f"l{chance.randint(-9, 24)} {chance.randint(6, 19)}" for _ in range(6))

    return "".join(crack(x) for x, _ in scattered(reach, spacing, chance))


def inlay(reach, half_width, fill, edge):
    return box(-reach - 5, -1 - half_width, 2 * reach + 10, 2 * half_width, fill, stroke=edge, stroke_width=2)


def walnut(reach, _, chance):
    return grain(reach, chance, "#3A1408", "#F0A860")


def roped_oak(reach, _, chance):
    strands = "".join(f"M{x - 6} 5q1-11 13-12q-1 11-13 12" for x in along(reach, 8))
    return (grain(reach, chance, "#6B4018", "#FFF0C8") + inlay(reach, 7, "#4A2A12", "#7A4E22")
            + shape(strands, "#F6E2B0", stroke="#8A5E2A", stroke_width=1.2))


def bamboo(reach, _, chance):
    def cane(y):
        joints = "".join(f"M{x + chance.randint(-40, 40)} {y + 2}q3 9 0 18" for x in along(reach, 150))
        return (line(f"M{-reach} {y + 6}H{reach}", "#FFF8C0", 4, opacity=.45)
                + line(f"M{-reach} {y + 18}H{reach}", "#5A4A10", 7, opacity=.3)
                + line(f"M{-reach} {y + 22}H{reach}", "#33280A", 2) + line(joints, "#5A4210", 5)
                + line(joints, "#FFF0A8", 2, transform="translate(3)"))

    return grain(reach, chance, "#6E6418", "#FFF8C0", sway=0) + "".join(cane(y) for y in (-37, -15, 7))


def ebony(reach, sights, chance):
    speed_lines = "".join(f"M{x - 52} -1h104M{x - 36} -9h72M{x - 36} 7h72" for x in between(sights))
    return (grain(reach, chance, "#05020C", "#B07A58") + line(speed_lines, "#12080C", 5)
            + line(speed_lines, "#F0A070", 2.5) + line(f"M{-reach} -27H{reach}", "#F0A070", 1.5, opacity=.7))


def mosaic(reach, _, chance):
    def teeth(shift, base, tip):
        return "".join(polygon(((x + shift - 10, base), (x + shift + 10, base), (x + shift, tip)))
                       for x in along(reach, 24))

    pits = "".join(f"M{x} {y}h{chance.randint(0, 4)}" for x, y in scattered(reach, 4, chance))
    return (line(pits, "#8A5228", 1.8, opacity=.4) + inlay(reach, 12, "#FBEBC8", "#7A4620")
            + shape(teeth(0, 9, -10), "#1FAFA8") + shape(teeth(12, -11, 8), "#1E4A9A"))


def lacquer(reach, sights, _):
    keys = "".join(f"M{middle + x - 10} 9v-20h16v13h-8v-6M{middle + x - 10} 9h22"
                   for middle in between(sights) for x in (-44, -22, 0, 22, 44))
    return (line(keys, "#4A0610", 4.5, stroke_linecap="square", stroke_linejoin="miter")
            + line(keys, "#FFD15C", 2.2, stroke_linecap="square", stroke_linejoin="miter")
            + box(-reach, -27, 2 * reach, 5, "#FFF", opacity=.25))


def nacre(reach, sights, chance):
    tints = ("#FFB8DC", "#8FF0E8", "#C0B0FF")
    sheens = (oval(x, y, chance.randint(30, 80), chance.randint(4, 10), chance.choice(tints),
                   opacity=.3) for x, y in scattered(reach, 14, chance))
    waves = "".join(f"M{x - 54} 8" + "q12 0 17-12q5-9 14-4q-9 2-6 9q3 7 11 7" * 3 for x in between(sights))
    return "".join(sheens) + line(waves, "#FFF", 6, opacity=.8) + line(waves, "#2A9CB0", 2.6)


def ice(reach, _, chance):
    facets = (shape(f"M{x} -37l{chance.randint(20, 70)} 0l{chance.randint(-70, 10)} 74h{-chance.randint(0, 30)}Z",
                    chance.choice(("#FFF", "#2F7BD8")), opacity=.2) for x, _ in scattered(reach, 34, chance))
    splits = cracks(reach, 75, chance)
    frost = "".join(f"M{x - 15} -37q4 {chance.randint(14, 26)} 15 10q11 {chance.randint(0, 12)} 17-10Z"
                    for x in along(reach, 27))
    return ("".join(facets) + line(splits, "#2A6AB8", 2.5, opacity=.4, transform="translate(2)")
            + line(splits, "#FFF", 1.3, opacity=.85) + shape(frost, "#F4FCFF", opacity=.9))


def constellations(reach, sights, chance):
    def figure(middle):
        stars = [(middle + x + chance.randint(-6, 6), chance.randint(-20, 17)) for x in (-48, -24, 0, 24, 48)]
        return (line("M" + "L".join(f"{x} {y}" for x, y in stars), "#9FB8FF", 1.3, opacity=.8)
                + "".join(use("sparkle", f"translate({x} {y})scale({chance.uniform(.22, .42):.2f})") for x, y in stars))

    clouds = (oval(x, y, 110, 24, "url(#neon-glow)", opacity=.5) for x, y in scattered(reach, 190, chance))
    dust = (disc(x, y, chance.choice((.7, 1, 1.3)), "#DDE4F8", opacity=.7) for x, y in scattered(reach, 9, chance))
    return "".join((*clouds, *dust, *map(figure, between(sights))))


def gilded_marble(reach, _, chance):
    scales = (shape(f"M{x} {y - 8}q15 0 19 8q-4 8-19 8Z", "url(#gold)", stroke="#8A4A12", stroke_width=1.2)
              for before, after in pairwise(reversed(along(reach, 16)))
              for x, y in ((before, -6), (before, 4), ((before + after) / 2, -1)))
    return (line(cracks(reach, 60, chance), "#8A84A8", 2, opacity=.35)
            + line(cracks(reach, 130, chance), "#D9A040", 1.2, opacity=.7) + inlay(reach, 14, "#7A1430", "#B87A20")
            + "".join(scales))
