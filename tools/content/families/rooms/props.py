"""Things that several rooms have. What stands has its origin on the floor; what hangs has it at its middle."""
from families.pen import box, disc, element, line, oval, paired, shape
from families.rooms.brush import (GOLD, INK, across, circle, darker, dotted, down, edge, fade, faint, globe, glow,
                                  inside, lathe, lighter, post, put, rectangle, rod, row, scatter, shadow, slab, solid,
                                  sparkle, spun, swag, turned)
from families.rooms.stage import LAMP_X


def pendant(*children, y=226, x=LAMP_X, colour="#140A20"):
    """Hangs from the ceiling; by default it is the lamp over the table."""
    return line(f"M{x} 0V{y - 10}", colour, 4) + put(x, y, *children)


def window(outline, view, frame, bars="", width=18):
    return (inside(outline, view, line(bars, darker(frame, .5), 8), line(outline, INK, width + 22, opacity=.25))
            + rod(outline, frame, width))


def starlight(seed, count, *area):
    return "".join(sparkle(x, y, size * .42) if size > .9 else disc(x, y, size * 2.2, "#FFF", opacity=size)
                   for x, y, size in scatter(seed, count, *area))


def moon(x, y, radius):
    return glow(x, y, radius * 3.6, "#FFFFFF", .5) + put(
        x, y, disc(0, 0, 34, "#FFF6D8"), disc(-10, -8, 7, "#EADFC0"), disc(12, 12, 5, "#EADFC0"), scale=radius / 34)


def cloud(x, y, scale, top="#FFFFFF", under="#F0B8C8"):
    puffs = ("M-120 0C-150 0-146-38-112-36C-112-72-62-80-46-54C-36-104 44-104 50-52"
             "C76-72 112-56 108-30C146-34 150 0 120 0Z")
    return put(x, y, shape(puffs, down(top, under)), scale=scale)


def framed(width, height, frame, *picture):
    area = rectangle(-width / 2, -height / 2, width, height)
    return (box(-width / 2 - 4, -height / 2 - 2, width + 20, height + 22, INK, opacity=.35, rx=4)
            + inside(area, *picture,
                     shape(f"M{-width / 2} {-height / 2}h{width * .7}L{-width / 2} {height / 4}Z", "#FFF",
                           opacity=.1)) + rod(area, frame, 9))


def words(text, size, fill, y=0, **attributes):
    return element("text", text, y=y + size * .36, font_size=size, fill=fill, text_anchor="middle", **attributes)


def drape(colour, width, height, tie=GOLD):
    """A curtain that hangs from the origin, tied back to the left."""
    waist = height * .62
    cloth = (f"M0 0H{width}Q{width * .92} {waist * .7} {width * .3} {waist}"
             f"Q{width * .56} {height * .8} {width * .5} {height}H0Z")
    folds = "".join(f"M{width * s} 6Q{width * s} {waist * .62} {width * s * .3} {waist}L{width * s * .5} {height - 6}"
                    for s in (.3, .55, .8))
    return (shape(cloth, across(darker(colour), lighter(colour, .12), darker(colour, .2), colour, darker(colour)))
            + line(folds, darker(colour, .6), 4, opacity=.45)
            + rod(f"M0 {waist + 4}q{width * .2} 6 {width * .33}-6", tie, 6))


def frond(length, colour):
    """A feathery leaf that arches up from the origin."""
    leaflets = []
    for i in range(2, 13):
        t = i / 12
        leaflet = shape("M0 0Q22-16 50-12Q26 4 0 0Z", lighter(colour, .16 * (i % 2)), **edge(colour, 1))
        leaflets.append(put(44 * t * t, -200 * t + 26 * t * t, paired(leaflet), turn=34 * t,
                            scale=1.15 - .75 * abs(t - .4)))
    return put(0, 0, *leaflets, line("M0 0Q0-100 46-180", darker(colour, .4), 3), scale=length / 200)


def leaf(length, colour):
    """A broad leaf that points up from the origin."""
    veins = "M0 0V-92" + "".join(f"M-20 {y - 16}L0 {y}l20-16" for y in (-20, -38, -56))
    return put(0, 0,
               shape("M0 0C-44-14-34-66 0-100C34-66 44-14 0 0Z", across(lighter(colour, .16), darker(colour, .25)),
                     **edge(colour, 1.2)), line(veins, lighter(colour, .4), 1.3, opacity=.6), scale=length / 100)


def pot(colour, band=GOLD):
    return shadow(40) + turned(lathe("26,0 48,40 42,70! 48,72! 48,82"), colour) + line("M-42-52Q0-40 42-52", band, 5)


def palm(colour, vessel):
    fronds = (put(0, -76, frond(length, shade), turn=turn, flip=turn < 0)
              for length, turn, shade in ((190, -42, darker(colour, .25)), (190, 40, darker(colour, .25)),
                                          (250, -12, colour), (235, 10, colour)))
    return "".join(fronds) + pot(vessel)


def blossom(colour, heart="#FFE070"):
    return spun(5, oval(0, -9, 7, 9, down(lighter(colour, .5), colour))) + disc(0, 0, 4, heart)


def flame(scale=1):
    return glow(0, -22 * scale, 90 * scale) + put(
        0, 0, shape("M0 0C-26-2-22-28-8-40Q-6-30 0-32Q-4-48 6-62C8-42 34-8 0 0Z", down("#FF6A2B", "#FFB030")),
        shape("M0-1C-14-4-10-18 2-32C4-20 16-6 0-1Z", "#FFF4B0"), scale=scale)


def festoon(start, end, sag, count, *colours):
    wire, places = swag(start, end, sag, count)
    return line(wire, "#140A20", 3) + "".join(
        glow(x, y + 10, 44, colours[i % len(colours)]) + oval(x, y + 10, 7, 9, lighter(colours[i % len(colours)], .6))
        for i, (x, y) in enumerate(places))


def motes(seed, count, colour, *area):
    return "".join(glow(x, y, 22 * size, colour, .8) + disc(x, y, 3 * size, lighter(colour, .7))
                   for x, y, size in scatter(seed, count, *area))


def tassel(colour):
    return line("M0 0V14", GOLD, 3) + solid("M-3 16H3L8 48H-8Z", colour, 1.5) + globe(0, 15, 5, GOLD, 1)


def paper_lantern(colour, cap=GOLD):
    ribs = "".join(line(circle(0, 0, half, 38), darker(colour, .3), 1.5, opacity=.6) for half in (14, 32))
    return (glow(0, 0, 120, lighter(colour, .3), .5) + oval(0, 0, 48, 38, colour, **edge(colour, 2))
            + glow(0, 2, 46, "#FFF0A8", .95, .8) + ribs + slab(-20, -44, 40, 10, cap, 3) + slab(-20, 34, 40, 9, cap, 3))


def stool(wood, seat):
    return (shadow(44) + rod("M0-96V-8M-32-40H32", darker(wood, .25), 8) + rod("M-24-96L-38 0M24-96L38 0", wood, 10)
            + slab(-44, -118, 88, 26, seat, 13))


def sofa(colour, half_width, wood=GOLD):
    """Buttoned, with rolled arms."""
    span = half_width - 24
    back = f"M{-span} -70V-150Q{-span} -186 {-span / 2} -186Q0-208 {span / 2} -186Q{span} -186 {span} -150V-70Z"
    buttons = "".join(dotted(f"M{-span + start} {y}H{span - 20}", darker(colour, .55), 8, 44)
                      for start, y in ((34, -156), (56, -132), (34, -108)))
    arm = slab(span - 22, -112, 44, 96, colour, 14) + globe(span + 2, -110, 26, colour, 2.5)
    return (shadow(half_width) + paired(solid(f"M{span - 18} -20h26l-6 22h-12Z", wood)) + solid(back, colour) + buttons
            + slab(-span, -52, 2 * span, 36, darker(colour, .2), 8)
            + paired(slab(0, -84, span - 14, 36, lighter(colour, .1), 15), arm))


def cushion(colour, trim=GOLD):
    return (shadow(56) + solid("M-58-4Q-70-22-56-42Q0-56 56-42Q70-22 58-4Q0 10-58-4Z", colour)
            + line("M-60-24Q0-8 60-24", trim, 3) + oval(0, -36, 7, 3, trim))


def shelf(width, colour):
    """Its top is centred on the origin."""
    return (box(-width / 2, 10, width, 26, fade(INK), opacity=.45)
            + paired(solid(f"M{width / 2 - 40} 10h14v30Z", darker(colour, .2)))
            + slab(-width / 2, 0, width, 13, colour))


def railing(top, colour, baluster, gap, foot):
    """Across the whole frame; a baluster stands on the origin."""
    return (row(((x, foot) for x in range(20, 1940, gap)), baluster) + slab(-10, top, 1940, 20, colour)
            + slab(-10, foot - 12, 1940, 18, darker(colour, .15)))


def pagoda(storeys, wall, roof):
    floors = []
    for i in range(storeys):
        floors.append(put(0, -44 * i + 2 * i * i, box(-28, -30, 56, 30, wall), dotted("M-14-13H15", "#FFE08A", 8, 14),
                          shape("M-56-36Q-30-32-18-50H18Q30-32 56-36Q48-24 30-25H-30Q-48-24-56-36Z", roof),
                          scale=1 - .13 * i))
    return line(f"M0 0V{-38 * storeys - 26}", roof, 4) + "".join(floors)


def bamboo(x, top, height, width, colour):
    joints = "".join(f"M{x - 1} {y}h{width + 2}" for y in range(top + 30 + x % 37, top + height - 8, 64))
    return post(x, top, width, height, colour) + faint(.8, line(joints, darker(colour, .5), 3.5))
