"""The figures that stages are made of. Each is a list of places, so figures are joined with +.

A place is (x, y) in world units from the middle of the cloth, as seen on the screen: x runs right and y up.
"""
import math

BALL = 0.33  # a ball's width
END, SIDE = 5.25, 2.54  # how far from the middle a ball's centre can lie
CLOTH_MIDDLE_Z = -0.537  # in the world, whose z is the y used here
TIGHT = BALL + 0.02  # between the centres of racked balls

# Each pocket as the point that distances to it are taken from, and the heading from there out over the cloth.
NE, NW = ((END, SIDE), 225), ((-END, SIDE), 315)
SE, SW = ((END, -SIDE), 135), ((-END, -SIDE), 45)
N, S = ((0, SIDE), 270), ((0, -SIDE), 90)
CORNERS = (NE, NW, SE, SW)


def step(place, degrees, distance):
    angle = math.radians(degrees)
    return place[0] + distance * math.cos(angle), place[1] + distance * math.sin(angle)


def before(pocket, *distances, turn=0):
    """On one line out of a pocket, which `turn` swings anticlockwise. Two close together make a plant."""
    mouth, heading = pocket
    return [step(mouth, heading + turn, distance) for distance in distances]


def before_each(pockets, *distances):
    return [place for pocket in pockets for place in before(pocket, *distances)]


def guards(pocket, distance, spread=22):
    """A pair that narrows the way into a pocket."""
    return before(pocket, distance, turn=spread) + before(pocket, distance, turn=-spread)


def top_rail(*xs):
    return [(x, SIDE - 0.06) for x in xs]


def bottom_rail(*xs):
    return flipped(top_rail(*xs))


def end_rail(*ys):
    """Along the right-hand cushion."""
    return [(END - 0.06, y) for y in ys]


def line(start, end, count):
    return [tuple(a + (b - a) * index / (count - 1) for a, b in zip(start, end)) for index in range(count)]


def arc(centre, radius, first_degrees, last_degrees, count):
    sweep = (last_degrees - first_degrees) / (count - 1)
    return [step(centre, first_degrees + sweep * index, radius) for index in range(count)]


def ring(centre, radius, count, first_degrees=0):
    return [step(centre, first_degrees + 360 * index / count, radius) for index in range(count)]


def spiral(centre, inner, outer, degrees, count):
    shares = (index / (count - 1) for index in range(count))
    return [step(centre, degrees * share, inner + (outer - inner) * share) for share in shares]


def wave(reach, height, periods, count):
    """Along the table, from -reach to reach."""
    return [(x, height * math.sin(math.pi * periods * x / reach)) for x, _ in line((-reach, 0), (reach, 0), count)]


def zigzag(left, right, height, count):
    return [(x, height * (-1) ** index) for index, (x, _) in enumerate(line((left, 0), (right, 0), count))]


def rack(apex, rows, gap=TIGHT):
    """Rows of the given lengths, each behind the last, pointing left."""
    return [(apex[0] + depth * gap * math.sqrt(3) / 2, apex[1] + (index - (length - 1) / 2) * gap)
            for depth, length in enumerate(rows) for index in range(length)]


def picture(rows, centre=(0, 0), gap=0.8):
    """A ball for each "o" of a drawing whose rows, from the top, are separated by blanks."""
    rows = rows.split()
    left, top = centre[0] - gap * (len(rows[0]) - 1) / 2, centre[1] + gap * (len(rows) - 1) / 2
    return [(left + gap * column, top - gap * row)
            for row, marks in enumerate(rows) for column, mark in enumerate(marks) if mark == "o"]


def from_editor(stage_line):
    """The cue ball and the object balls of a line that the stage editor saved."""
    entries = (entry.split(",") for entry in stage_line.split("|"))
    places = {int(number): (float(x), float(z) - CLOTH_MIDDLE_Z) for number, x, _, z in entries}
    return places.pop(0), list(places.values())


def flipped(places):
    return [(x, -y) for x, y in places]


def both_sides(places):
    return places + flipped(places)


def both_ends(places):
    return places + [(-x, y) for x, y in places]


def and_opposite(places):
    return places + [(-x, -y) for x, y in places]
