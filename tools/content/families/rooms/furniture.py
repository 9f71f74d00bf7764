"""A room's table and cue rack: one geometry in the room's own style, plain at level 1 and gilded at level 3."""
from families.pen import blend, disc, element, group, line, oval, paired, placed, shape, use
from families.rooms.brush import (INK, across, darker, dotted, down, edge, faint, glow, inside, lighter, outward, post,
                                  put, rectangle, shadow, slab, sparkle)
from families.rooms.stage import at_level

RAILS = "M771 547Q766 542 744 542L295 565Q272 566 266 573L206 672Q203 683 234 682L834 641Q858 638 853 630Z"
CUSHIONS = "M243 669 822 631 748 549 293 572Z"
CUSHION_FACES = "M262 662 804 627 739 552 304 575Z"
BED = "M262 662 804 627 740 558 301 581Z"
SIGHTS = ((298, 672), (339, 567), (383, 666), (403, 563), (466, 661), (466, 560), (626, 650), (588, 554), (702, 645),
          (648, 551), (755, 641), (700, 548))
POCKETS = ((246, 669, 1.08), (295, 573, .84), (546, 651, 1.03), (529, 560, .81), (820, 632, .99), (744, 550, .78))
CORNER_CAPS = ("M206 672Q203 683 234 682L276 679V710L234 712Q203 713 206 702Z",
               "M853 630Q858 638 834 641L792 644V672L834 669Q858 666 853 656Z")
FAR_LEGS, NEAR_LEGS = ((372, 792, .92), (668, 764, .86)), ((788, 838, 1.11), (277, 889, 1.2))
APRON_FRAME = "matrix(1 -.075 0 1 220 712)"
# The lowest level that has the ball, its number and its place, from back to front.
BALLS = ((3, 10, 597, 573), (2, 2, 458, 577), (1, 8, 652, 588), (2, 3, 715, 596), (1, 1, 564, 611), (1, 0, 360, 615))
DUST = "#8A8078"

RACK_AT = (338, 680)
CUE_TIPS, CUE_RAIL, PLINTH = -432, -346, -122  # heights in the rack


def worn(colour, level):
    return blend(colour, DUST, .24) if level == 1 else colour


def legs(style, level):
    leg = style.plain_leg if level == 1 else style.fine_leg
    if level == 3 and style.shod:
        leg += shape("M-26-15Q0-7 26-15V-1Q0 9-26-1Z", metal_sheen(style), **edge(style.metal, 1.5))
    dim = element("filter", element("feColorMatrix", values=".3 0 0 0 0 0 .3 0 0 0 0 0 .36 0 0 0 0 0 1 0"), id="under")
    return (dim + group(*(put(x, y, shadow(34), leg, scale=s) for x, y, s in FAR_LEGS), filter="url(#under)")
            + "".join(put(x, y, shadow(40), leg, scale=s) for x, y, s in NEAR_LEGS))


def metal_sheen(style):
    return across(darker(style.metal, .1), lighter(style.metal, .7), style.metal, darker(style.metal, .3))


def body(style, level):
    wood = worn(style.wood, level)
    face = rectangle(0, -10, 624, 70)
    trim = slab(-3, 55, 630, 9, style.metal if level == 3 else wood, 3) if level > 1 else ""
    badge = put(312, 34, style.motif, scale=1.15 if level == 3 else .7) if level > 1 else ""
    return placed(APRON_FRAME, shape(face, across(darker(wood, .4), wood, darker(wood, .48)), **edge(wood, 3)),
                  inside(face, at_level(level, style.apron), line("M0 2H624", INK, 12, opacity=.3)), trim, badge)


def rails(style, level):
    wood = worn(style.wood, level)
    thickness = "".join(shape(RAILS, darker(wood, share), transform=f"translate(0 {drop})", **outline)
                        for drop, share, outline in ((28, .6, edge(wood, 4)), (23, .42, {}), (15, .3, {}), (7, .2, {})))
    inlay = line("M207 693Q210 698 234 697L834 655Q850 653 854 648", style.metal, 3)
    caps = "".join(shape(cap, metal_sheen(style), **edge(style.metal, 2)) for cap in CORNER_CAPS)
    top = shape(RAILS, across(wood, lighter(wood, .3), wood), stroke=lighter(wood, .45), stroke_width=2)
    return thickness + (inlay + caps if level == 3 else "") + top


def cloth(style, level):
    colour = worn(style.cloth, level)
    emblem = use(style.emblem, "matrix(.62 -.036 0 .24 520 607)", color=lighter(colour, .7), opacity=.5)
    patch = (shape("M420 622l50-3 2 17-54 3Z", darker(colour, .16))
             + line("M420 622l50-3 2 17-54 3Z", lighter(colour, .5), 1.5, stroke_dasharray="3 5"))
    return (shape(CUSHIONS, colour, **edge(style.wood, 2)) + shape(CUSHION_FACES, darker(colour, .55))
            + shape(BED, outward(lighter(colour, .14 + .06 * level), colour, darker(colour, .26)))
            + {1: patch, 2: "", 3: emblem}[level])


def fittings(style, level):
    rim = {1: darker(style.wood, .55), 2: lighter(style.wood, .4), 3: metal_sheen(style)}[level]
    pocket = oval(0, 0, 27, 10, rim, **edge(style.wood, 1.5)) + oval(0, 1, 21, 7.5, "#0B0510")
    sights = (shape(f"M{x - 5} {y}l5-2.5 5 2.5-5 2.5Z", "#FFF6E3") for x, y in SIGHTS if level > 1)
    return "".join(sights) + "".join(put(x, y, pocket, scale=scale) for x, y, scale in POCKETS)


def balls(level):
    """Nearer balls are larger."""
    return "".join(oval(x + 2, y + 13, 19, 7, "url(#soft-shadow)")
                   + use(f"ball-{number}", f"translate({x} {y})scale({.27 + (y - 573) * .0008:.3f})")
                   for first, number, x, y in BALLS if level >= first)


def table(style, level):
    """In the room's frame."""
    spread = element("filter", element("feGaussianBlur", stdDeviation=12), id="spread", y="-25%", height="150%")
    ground = shape("M215 905 856 845 766 720 280 756Z", "#12040E", opacity=.55, filter="url(#spread)")
    glints = sparkle(222, 690, .8) + sparkle(700, 665, .5) if level == 3 else ""
    return (spread + ground + legs(style, level) + body(style, level) + rails(style, level) + cloth(style, level)
            + fittings(style, level) + balls(level) + glints)


def cues(grades, gap):
    left = -gap * (len(grades) - 1) / 2
    return "".join(use(f"cue-{grade}", f"translate({left + gap * i} {CUE_TIPS})rotate(90)scale(.315 .62)")
                   for i, grade in enumerate(grades))


def stand(style):
    wood = worn(style.wood, 1)
    return (shadow(84) + slab(-70, -250, 140, 12, darker(wood, .25)) + slab(-70, -44, 140, 14, darker(wood, .25))
            + "".join(post(x - 9, -384, 18, 384, wood) + put(x, -384, style.finial) for x in (-68, 68))
            + cues("dd", 48) + slab(-80, CUE_RAIL, 160, 15, wood) + slab(-82, PLINTH, 164, 24, wood))


def cabinet(style, level):
    wood, rich = style.wood, level == 3
    lining = down(darker(style.cloth, .7), darker(style.cloth, .25)) if rich else down(darker(wood, .7), darker(wood))

    def inset(scale, *children):
        return placed(f"translate(0 -250)scale({scale} {(scale + 2) / 3})translate(0 250)", *children)

    back = (shape(style.cabinet, across(lighter(wood, .2), wood, darker(wood)), **edge(wood, 4))
            + inset(.82, shape(style.cabinet, lining, **edge(wood))))
    gilding = inset(.91, line(style.cabinet, style.metal, 4)) + glow(0, -360, 90, strength=.4, squash=1.4)
    trim = style.metal if rich else lighter(wood, .3)
    drawers = paired(slab(8, -96, 84, 70, darker(wood, .15)), disc(50, -61, 6, trim, **edge(wood, 1.5)))
    return (shadow(108) + faint(.3, shape(style.cabinet, INK, transform="translate(10 4)")) + back
            + (gilding + cues(f"c{style.cues}c", 31) if rich else cues("dcd", 42))
            + slab(-102, CUE_RAIL, 204, 16, wood) + dotted(f"M-62 {CUE_RAIL + 8}H63", trim, 7, 31)
            + slab(-106, PLINTH, 212, -PLINTH, wood, 6) + drawers + slab(-110, PLINTH, 220, 12, trim))


def rack(style, level):
    """In the room's frame."""
    crest = put(0, -488, style.motif, scale=1.2) if level == 3 else ""
    return put(*RACK_AT, stand(style) if level == 1 else cabinet(style, level), at_level(level, style.trimmings), crest)


def along_apron(count, *children, y=31):
    """Copies spread evenly along a table's apron."""
    return "".join(put(12 + 600 * (i + .5) / count, y, *children) for i in range(count))
