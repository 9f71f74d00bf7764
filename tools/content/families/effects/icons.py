"""The shop icons of the effects, in catalog order, drawn within 110 units of the centre."""
from families.effects.sprites import LARGE, SMALL
from families.item_art import forces, nature
from families.item_art.pen import INK, WHITE, around, cord, disc, line, oval, put, scatter, shape, spikes, use
from pipeline import Picture

ART = SMALL | LARGE
BALL = disc(0, 0, 53, INK) + use("ball-0")
POCKET = disc(0, 0, 50, "brass", INK, 3) + disc(0, 0, 39, "well", INK, 3)


def art(name, *places):
    return scatter(ART[name], *places)


def ball(scale=.6, x=0, y=0):
    return put(BALL, x, y, scale)


def shots():
    tip = (cord("M-84 84L-36 36", "#F2D49A", 17) + line("M-40 40L-34 34", WHITE, 17)
           + line("M-33 33L-32 32", "#3FA0E8", 16))
    spark = shape("M40 0L86-8Q106 0 86 8Z", "gold", "#8A3E0A", 3)
    return (
        tip + ball(.95, 20, -20),
        put(nature.cloud("#CFF0FF", "#6FB8F5", "#1A48A8"), 0, -22, 1.9) + ball(.7, 36, 40)
        + put(forces.chalk(), -38, 40, 1.05, -12),
        around(8, spark) + put(around(8, spark, 22), scale=.72) + put(shape(spikes(8, 56, 34), "orange")) + ball(),
        scatter(disc(0, 0, 48, "#2470E0", opacity=.55) + ART["bubble"], (-14, 14, 1.4), (56, -52, .8), (-62, -68, .5),
                (72, 58, .48)) + ball(.68, -14, 16),
        art("maple_gold", (-48, 40, .95, -50)) + art("maple_orange", (52, 42, .9, 60))
        + art("maple_red", (0, -26, 1.5, 8)),
        art("notes", (28, -24, 1.4, 6)) + art("note", (-54, 22, 1.25, -12)) + ball(.56, 44, 68),
        art("big_paw", (-16, 18, 1.6, -14)) + art("paw", (66, -62, .62, 24)),
        art("splash", (0, 0, 2.3)) + ball(),
        art("pow", (0, 0, 2.2, 10)) + ball(.5),
        disc(0, 0, 84, "#14509A", opacity=.7) + put(forces.gust("#DFFFF8"), scale=2.2) + ball(.5)
        + art("leaf", (68, -62, .55, 40), (-72, 58, .5, 200)),
        around(6, put(nature.shard(), 14, 0, (.92, 1.2))) + around(6, put(nature.shard(), 14, 0, .7), 30)
        + art("snowflake", (0, 0, 1.35)),
        disc(0, 0, 78, "#14245F", opacity=.75) + around(5, art("fork", (58, 0, .95)), 10)
        + put(forces.bolt(), scale=1.8),
        art("seal_star", (0, 0, 1.6)) + art("seal_ring", (0, 0, 2.1)) + ball(.5),
        disc(0, 0, 74, "#5A1030", opacity=.8) + art("ember", (0, 14, .7)) + art("dragon", (0, 2, 2.3)),
    )


def pockets():
    paper = "".join(put(shape("M-9-6H9V6H-9Z", colour, INK, 2), x, y, 1.2, x * 3) for colour, (x, y) in
                    zip(forces.SPECTRUM, ((-30, -70), (12, -84), (82, -30), (48, 6), (80, 34), (-4, -48))))
    ripples = "".join(disc(0, 0, radius, "none", "#1A48A8", width + 5) + disc(0, 0, radius, "none", "#A8ECFF", width)
                      for radius, width in ((66, 11), (92, 6)))
    bursts = (("#FF7AB0", -42, 30, 1.15), ("#7FDCFF", 52, 44, .95), ("#FFE03A", 16, -42, 1.25))
    return (
        put(POCKET, -8, 10, 1.6) + put(disc(0, 0, 53, INK) + use("ball-8"), 26, -26, .85),
        ripples + put(POCKET, scale=.9) + art("drop", (0, -14, .8, 90)),
        put(forces.popper(), -8, 10, 2) + paper,
        art("heart_rose", (54, -50, .85, 18), (-66, -60, .5, -20)) + art("heart_red", (-12, 24, 1.55, -10)),
        art("clover", (-10, 6, 1.85, 10), (70, -68, .6, -20)),
        around(5, art("star", (0, -82, .44)), 36) + art("star", (0, 0, 1.6)),
        art("lollipop", (34, -12, 1.8, 18)) + art("sweet_blue", (-50, -34, 1, -50))
        + art("sweet_red", (-20, 52, 1.35, 14)),
        art("lotus", (0, 0, 2.15), (0, 0, 1.55, 22)) + art("lotus_heart", (0, 0, .62)),
        put(POCKET, 0, 58, (1.6, .8)) + art("coin", (-62, -26, .72, -20), (62, -40, .78, 20), (-14, -72, .58),
                                            (0, 16, 1.15)),
        art("butterfly_blue", (52, -56, .9, -50)) + art("butterfly_orange", (-18, 24, 1.6, -110)),
        "".join(disc(x, y, 46 * size, INK, opacity=.6) for _, x, y, size in bursts)
        + "".join(put(forces.firework(colour), x, y, size) for colour, x, y, size in bursts),
        put(disc(0, 0, 38, "none", INK, 22) + ART["rainbow"], 0, -6, 1.85)
        + art("cloud", (-50, 58, 1.05), (52, 60, .95)) + art("sparkle", (0, -8, .6)),
        art("vortex", (0, 0, 2.2)) + art("star", (70, -62, .4, 20), (-74, 52, .3)),
        oval(0, 0, 88, 88, "#5A1030", opacity=.75) + put(forces.firebird(), 0, 0, 2.15),
    )


def outputs():
    for stem, icons in (("ShootSpecial/spr_shoot", shots()), ("InholeSpecial/spr_inhole", pockets())):
        for index, icon in enumerate(icons):
            yield Picture(f"Shop/{stem}Sketch{index}", 220, 220, icon, "-110 -110 220 220", density=1.5)
