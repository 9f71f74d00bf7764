"""The sprites that the templates in content/ItemFx throw about."""
from families.item_art import creatures, forces, nature, things
from families.item_art.pen import WHITE, box, disc, put, use
from pipeline import Picture

SMALL = {
    "dot": disc(0, 0, 40, WHITE),
    "paper": box(-40, -22, 80, 44, WHITE, corner=4),
    "streak": forces.streak(),
    "streamer": forces.streamer(),
    "sparkle": nature.sparkle(),
    "star": nature.star(),
    "puff": f'<g filter="url(#blur6)">{put(nature.cloud(), scale=.8)}</g>',
    "cloud": nature.cloud(edge="#7A8AD0"),
    "bubble": nature.bubble(),
    "drop": nature.drop(),
    "leaf": put(nature.leaf(), -46, 0, .92),
    "maple_red": nature.maple_leaf("red"),
    "maple_gold": nature.maple_leaf("gold"),
    "maple_orange": nature.maple_leaf("orange"),
    "petal": nature.petal(),
    "rose_petal": nature.petal("red", "#5A0A24"),
    "clover": nature.clover(),
    "lily_pad": nature.lily_pad(),
    "lotus_heart": nature.lotus_heart(),
    "snowflake": nature.snowflake(),
    "shard": put(nature.shard(), -47, 0, .94),
    "flame": put(nature.flame(), turn=-90),  # flying to the right
    "ember": nature.flame(),
    "jade_flame": nature.flame("#12A878", "#6FF0B0", "#F0FFE0"),
    "feather": put(creatures.plume(), -47, 0, (.94, 1.3)),
    "fire_feather": put(creatures.fire_plume(), -47, 0, (.94, 1.2)),
    "butterfly_orange": creatures.butterfly("orange"),
    "butterfly_blue": creatures.butterfly("blue"),
    "butterfly_rose": creatures.butterfly("rose"),
    "paw": creatures.paw("ivory", "#7B3F28"),
    "heart_red": things.heart("red"),
    "heart_rose": things.heart("rose"),
    "note": things.note("gold"),
    "notes": things.beamed_notes("rose"),
    "sweet_red": things.wrapped_sweet("#F0427E"),
    "sweet_blue": things.wrapped_sweet("#2F9BF5"),
    "lollipop": things.lollipop("#FF8A2B"),
    "coin": put(use("ic-gold"), scale=.9),
}
LARGE = {
    "glow": disc(0, 0, 50, "item-glow"),
    "wave": disc(0, 0, 50, "item-wave"),
    "ring": disc(0, 0, 47, "none", WHITE, 2.2),
    "rays": put(use("rays") * 2, scale=.5),
    "big_paw": creatures.paw("orange", "#7B3F28"),
    "big_snowflake": nature.snowflake(),
    "splash": forces.splash(),
    "pow": forces.pow_burst(),
    "gust": forces.gust(),
    "fork": forces.fork(),
    "seal_ring": forces.seal_ring(),
    "seal_star": forces.seal_star(),
    "dragon": put(forces.fire_dragon(), scale=.92),
    "lotus": nature.lotus_ring(),
    "rainbow": forces.rainbow_ring(),
    "vortex": forces.vortex(),
    "firebird_body": put(creatures.firebird_body(), 0, -10, .42),
    "firebird_wing": put(creatures.fire_wing(), -42, 30, .58),
}


def outputs():
    for sprites, density in ((SMALL, 1), (LARGE, 3.5)):
        for name, drawing in sprites.items():
            yield Picture(f"ItemFx/{name}", 100, 100, drawing, "-50 -50 100 100", density=density)
