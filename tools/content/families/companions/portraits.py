"""The animals' heads as the players' round portraits, and the frames for them."""
from families.companions.anatomy import bow_tie, tweed
from families.companions.cast import CAST, INK
from families.pen import disc, group, line, oval, placed, shape, use
from pipeline import Picture

DENSITY = 1.5
RAYS = 10


def portrait(animal):
    """In a circle of radius 50."""
    rays = (shape("M0 0L-9-60H9Z", "#FFF", transform=f"rotate({360 / RAYS * i})") for i in range(RAYS))
    return tweed(animal.costume) + group(
        disc(0, 0, 51, f"url(#{animal.ground})"), group(*rays, opacity=.12), disc(0, -8, 48, "url(#halo)", opacity=.6),
        oval(0, 56, 39, 28, "url(#tweed)", stroke=INK, stroke_width=1.5), shape("M-15 30H15L0 56Z", "#FFF6E3"),
        use(animal.head, "translate(0 2)scale(.38)"), placed("translate(0 40)scale(.36)", bow_tie(animal.costume.tie)),
        clip_path="url(#portrait-clip)")


def frame(metal):
    def ring(y, paint, width, **attributes):
        return disc(0, y, 53, "none", stroke=paint, stroke_width=width, **attributes)

    return (ring(2, INK, 9, opacity=.5) + ring(0, INK, 9) + ring(0, f"url(#{metal})", 5)
            + line("M-46-26.5A53 53 0 0 1-14-51.2", "#FFF", 1.5, opacity=.8))


def outputs():
    for index, animal in enumerate(CAST):
        yield Picture(f"UserHead/role_{index}", 200, 200, portrait(animal), "-50 -50 100 100", density=DENSITY)
    for name, metal in (("frame", "brass"), ("frame_silver", "steel")):
        yield Picture(f"UserHead/{name}", 240, 240, frame(metal), "-60 -60 120 120", density=DENSITY)
