"""What stands for a room that is not open yet: drawn curtains, a door ajar, and furniture in silhouette."""
from families import companions
from families.pen import box, element, group, line, paired, shape, use
from families.rooms import furniture, props
from families.rooms.brush import (GOLD, INK, across, down, fade, faint, globe, glow, inside, put, rod, row, slab, solid,
                                  sparkle)

SIZE, VIEW = (480, 600), "-240 -300 480 600"
VELVET = "#4B3187"


def drawn_curtains():
    """480 by 270."""
    fold = box(0, 0, 41, 270, across("#241548", VELVET, "#32205E"))
    pelmet = "M0 0H480V34" + "q-40 40-80 0" * 6 + "Z"
    return (row(((x, 0) for x in range(0, 480, 40)), fold) + glow(240, 170, 60, strength=.35, squash=2.4)
            + shape("M240 40L245 270H235Z", "#FFE7A3", opacity=.8) + box(0, 0, 480, 130, fade(INK), opacity=.6)
            + shape(pelmet, down("#241548", VELVET), stroke="#A87838", stroke_width=3)
            + box(0, 0, 480, 270, "url(#vignette)"))


def silhouette(*children):
    """A velvet shape with a golden rim."""
    def flood(colour, mask, result):
        return (element("feFlood", flood_color=colour)
                + element("feComposite", in2=mask, operator="in", result=result))

    steps = (element("feComponentTransfer", element("feFuncA", type="linear", slope=8, intercept=-7), result="solid"),
             element("feGaussianBlur", stdDeviation=3),
             element("feComponentTransfer", element("feFuncA", type="linear", slope=12, intercept=-.6), result="wide"),
             flood(GOLD, "wide", "rim"), flood("#34206A", "solid", "body"),
             element("feMerge", '<feMergeNode in="rim"/><feMergeNode in="body"/>'))
    return (element("filter", *steps, id="silhouette") + group(*children, filter="url(#silhouette)")
            + faint(.1, *children))


def spotlit(*children):
    return (glow(0, 0, 240, "#C89BFF", .8, 1.2) + "".join(children) + sparkle(-190, -190, .9) + sparkle(196, -120, .6)
            + sparkle(176, 210, .8) + sparkle(-180, 170, .5))


def riddle(y, *children):
    return spotlit(silhouette(*children), props.words("?", 170, "url(#gold)", y, stroke=INK, stroke_width=18))


def door():
    """Also shown when the last room is finished, so it promises nothing in particular."""
    arch = "M-140 230V-80A140 140 0 0 1 140-80V230Z"
    leaf = (solid("M140-240L52-190V206L140 232Z", "#9A2048")
            + line("M124-90L68-80V30L124 34ZM124 66L68 58V180L124 196Z", GOLD, 3)
            + globe(62, 44, 8, GOLD))
    return spotlit(inside(arch, shape(arch, down("#FFD15C", "#FFFDF5", "#FFE08A")), paired(leaf)), rod(arch, GOLD, 22),
                   glow(0, 40, 130, "#FFFFFF", .7, 1.7), slab(-176, 226, 352, 24, "#F6DFB6"),
                   slab(-204, 248, 408, 26, "#D8B88A"),
                   shape("M-52 226H52L84 274H-84Z", down("#E8405A", "#9A2048")), use("ic-star", "translate(0 -228)"))


def by_name(style):
    return {"bg": door(),
            "qiugan": riddle(-10, put(-338, -425, furniture.rack(style, 3))),
            "qiuzhuo": riddle(-130, put(-360, -430, furniture.table(style, 3), scale=.68)),
            "ren": riddle(-50, put(0, 240, companions.still(2, 1), scale=.95))}
