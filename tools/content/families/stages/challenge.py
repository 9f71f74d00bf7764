"""The challenge's stages, as (name, cue ball, object balls), in chapters of ten that each allow one miss fewer.

Every fifth stage pays a reward, so it is a picture. The names are for whoever edits this file.
"""
from .shapes import (CORNERS, N, NE, NW, S, SE, SW, and_opposite, arc, before, before_each, both_ends, both_sides,
                     bottom_rail, end_rail, guards, line, picture, rack, ring, spiral, top_rail, wave, zigzag)

MIDDLE = (0, 0)
HEAD = (-2.7, 0)

FIRST_POTS = [
    ("warm-up", (3.2, 0.49), before(NE, 1.1)),
    ("straight in", (3.4, 0.69), before(NE, 0.9)),
    ("the middle pocket", (-0.5, -0.3), before(N, 0.8)),
    ("left and right", (2.4, 0), before_each((NE, SE), 0.7)),
    ("up and down", (-0.9, 0), before_each((N, S), 0.7)),
    ("three doors", (2.2, -0.2), before_each((NE, SE, N), 0.6)),
    ("one behind the other", (2.4, -0.6), before(NE, 0.7, 1.9)),
    ("the long way", (-1.5, -0.8), before(NE, 0.6) + before(SW, 0.6)),
    ("a first cut", (1.5, 0), both_sides([(4, 1.5)]) + before(S, 0.7)),
    ("four corners", MIDDLE, before_each(CORNERS, 0.6)),
]

LINES = [
    ("every pocket", (-1, 0), before_each(CORNERS + (N, S), 0.5)),
    ("traffic lights", (-1.8, 0.4), line((0, -1.2), (0, 1.2), 3)),
    ("the diagonal", (1.2, 0.2), before(SE, 0.8, 1.9, 3)),
    ("a first plant", (2.6, -0.11), before(NE, 0.8, 1.2) + before(SE, 0.8)),
    ("along the cushion", (1.6, 1.6), top_rail(3.4, 4.5) + before(N, 0.6)),
    ("the kite", HEAD, picture(".o. o.o .o.", gap=1.2)),
    ("gateposts", (2, 0), guards(NE, 1.4) + guards(SE, 1.4)),
    ("stepping stones", (-3.8, -1.2), line((-2.4, 0), (2.4, 0), 4)),
    ("there and back", MIDDLE, and_opposite(before(NE, 0.7, 1.8))),
    ("a first double", (1.1, -0.4), top_rail(0.9) + before(SE, 0.7) + before(SW, 0.7)),
]

SHAPES = [
    ("the five of dice", HEAD, picture("o.o .o. o.o", gap=1.1)),
    ("the bow", (1, 0), arc((2, 0), 2.2, -50, 50, 4)),
    ("stairs", (-1, 1.2), line((0.6, -1.6), (4.2, 1.6), 4)),
    ("twin plants", (2.3, 0), before_each((NE, SE), 0.8, 1.2)),
    ("the fence", (-2.2, 0), line((0, -1.8), (0, 1.8), 5)),
    ("the arrowhead", (-0.5, 0), picture("o.. .o. ..o .o. o..", (3, 0))),
    ("a close pair", (0.5, -1), rack((3, 0.6), [2]) + before_each((N, SE), 0.8)),
    ("lightning", (-4, 0), zigzag(-2.4, 2.4, 1.3, 5)),
    ("the doorman", (0.8, -0.6), before(NE, 0.4) + guards(NE, 1.6) + before(S, 0.9)),
    ("railway", (0.8, 0), both_sides(top_rail(2.8, 4.3))),
]

CLUSTERS = [
    ("the wheel", MIDDLE, ring(MIDDLE, 1.6, 6, 30)),
    ("a small rack", (-0.5, 0.3), rack((2.8, 0), [1, 2]) + before(N, 0.7)),
    ("the tee", (-3, -1), picture("ooo .o. .o.", gap=1)),
    ("two couples", MIDDLE, both_ends(rack((3.2, 0), [2])) + before(S, 0.7)),
    ("the comet", (-2, 1), rack((3.6, 1.2), [1, 2]) + line((1, -0.4), (2.4, 0.5), 2)),
    ("the smile", (0, 0.2), both_ends([(0.9, 1.3)]) + arc((0, 0.4), 1.9, 215, 325, 4)),
    ("the queue", (1.4, -0.5), before(N, 0.5, 1.1, 1.7) + before_each((SW, SE), 1)),
    ("the clover", HEAD, rack((1.8, 0), [1, 2, 1]) + before(NW, 0.8)),
    ("the swell", (-4.4, 1), wave(3.4, 1.4, 1, 6)),
    ("satellites", (-1.4, 0), rack((2.6, 0), [1, 2]) + before_each((NE, SE, SW), 0.9)),
]

BLOCKERS = [
    ("the pyramid", HEAD, rack((1.8, 0), [1, 2, 3], gap=1)),
    ("behind the wall", (-1.6, 0), line((0, -0.5), (0, 0.5), 3) + before_each((NE, SE), 0.7)),
    ("sentries", MIDDLE, and_opposite(before(NE, 0.5) + guards(NE, 1.5))),
    ("the eclipse", (-3.6, 0), line((-2.2, 0), (3.8, 0), 5)),
    ("cornered", (-4.6, -1.9), arc((-4.6, -1.9), 1.3, 0, 90, 3) + before_each((N, NE, S), 0.8)),
    ("the fish", (-3.8, 0.8), picture(".o..o o..o. .o..o", (0.4, 0), gap=0.95)),
    ("the funnel", (-2, 0), both_sides(line((0.6, 1.7), (3.8, 0.45), 3))),
    ("three plants", (1.6, -0.4), before_each((NE, SE, N), 0.8, 1.2)),
    ("the slalom", (-4.6, 0), zigzag(-3.2, 3.8, 0.45, 6)),
    ("the cage", (2.4, 0), ring((2.4, 0), 0.9, 5) + before(NW, 0.6)),
]

BANKS = [
    ("the flower", (-3.2, 0), ring(MIDDLE, 1.3, 6) + [MIDDLE]),
    ("doubles", (0, 0), and_opposite(top_rail(1.1)) + before_each((NW, SE), 0.8)),
    ("the far cushion", HEAD, end_rail(-1.3, 0, 1.3) + before_each((N, S), 0.7)),
    ("washing line", (0, -1), top_rail(-4, -2.2, 2.2, 4) + before(S, 0.7)),
    ("the back door", (4.4, 0), both_sides([(3.2, 0.5)]) + before_each((NW, SW), 0.6) + top_rail(1.2)),
    ("the crown", (0, -2), picture("o..o..o ....... .o...o. ..o.o..", (0, 0.3), gap=0.75)),
    ("book ends", MIDDLE, both_ends(end_rail(-1.5, 1.5)) + before(N, 1)),
    ("cross-table", (-2.4, -1.2), top_rail(-1.2, 2.6) + bottom_rail(1.2, -3.8) + [(2.6, 0)]),
    ("the horseshoe", (2.6, 0), arc((2.6, 0), 1.7, -120, 120, 6)),
    ("picture frame", MIDDLE, both_ends(both_sides(top_rail(3.6)) + end_rail(0))),
]

POSITION = [
    ("the heart", (-3.6, 0), picture(".o.o. o.o.o ..... .o.o. ..o..", gap=0.8)),
    ("end to end", MIDDLE, both_ends(before(NE, 1.3) + before(SE, 1.3) + [(3, 0)])),
    ("the ladder", (-3.6, 0), picture("o.o.o ..... o.o.o", gap=0.9)),
    ("half a rack", HEAD, rack((2.6, 0), [1, 2, 3])),
    ("the windmill", MIDDLE, and_opposite(before(N, 0.6, 1.5) + [(2.2, 0.9)])),
    ("the snail", (-3.4, -1), spiral((0.4, 0), 0.6, 2.3, 400, 7)),
    ("the long diagonal", (-2.5, 1.4), line((-4.2, -1.9), (4.2, 1.9), 6)),
    ("two nests", MIDDLE, and_opposite(rack((3.4, 1.1), [1, 2], gap=0.5))),
    ("the fan", (1.4, -1), arc((5.25, 2.54), 2.2, 192, 258, 4) + before(NE, 0.8) + before(S, 0.8)),
    ("the hourglass", HEAD, picture("o.o.o ..... ..o.. ..... o.o.o", gap=0.75)),
]

# From here on a stage allows three misses. The layouts open up again, and then grow.
THREE_LIVES = [
    ("the six-pointed star", MIDDLE, ring(MIDDLE, 2, 3, 90) + ring(MIDDLE, 1.1, 3, 270)),
    ("a round of the table", (-2, 0), before_each(CORNERS, 1.2) + before_each((N, S), 1)),
    ("brackets", MIDDLE, both_ends(arc((2, 0), 2.2, -45, 45, 3))),
    ("the tick", (-3, 1), line((-1.2, -0.4), (0, -1.6), 2) + line((1, -0.8), (4, 1.6), 4)),
    ("plants at both ends", MIDDLE, and_opposite(before(NE, 0.9, 1.3) + before(SE, 1))),
    ("the little dipper", (-1, -1.5), line((-4, 1.5), (-0.2, 0.7), 3) + picture("o.o ... o.o", (2.6, 0.2), gap=0.8)),
    ("the zed", (-3.4, 0), picture("o.o.o ..... ..o.. ..... o.o.o", (2.8, 0), gap=0.8)),
    ("the colonnade", (-3, 0), line((0, -2), (0, 2), 5) + before_each((NE, SE), 0.8)),
    ("the pendulum", (0, 1.6), arc((0, 2.5), 4, 220, 320, 6)),
    ("porters", MIDDLE, guards(N, 1.1, 30) + guards(S, 1.1, 30) + before_each((NW, SE), 0.9)),
]

LETTERS = [
    ("the clock", MIDDLE, ring(MIDDLE, 1.9, 8)),
    ("the letter L", (-2.8, 1), picture("o... o... o... oooo", (1.4, 0), gap=1)),
    ("the letter V", (0, 1.4), picture("o.....o .o...o. ..o.o.. ...o...", gap=1)),
    ("the letter H", (-3.4, 0), picture("o.o ooo o.o", gap=1.3)),
    ("the letter C", (3, 0), arc((3, 0), 1.7, 50, 310, 7)),
    ("the letter S", (-3.2, -1), picture(".oo o.. .o. ..o oo.", gap=0.9)),
    ("the letter Y", (3.2, -1), picture("o...o .o.o. ..o.. ..o.. ..o..", gap=0.9)),
    ("the letter W", (0, 2), picture("o...o...o ......... .o.o.o.o.", (0, -0.2), gap=0.9)),
    ("the letter K", (-1, 0), picture("o.o oo. o.o", (3.2, 0), gap=1.2) + before(NW, 0.8)),
    ("the letter X", (-3.8, 0), both_ends(both_sides(line((0.9, 0.6), (2.6, 1.6), 2)))),
]

TANGLES = [
    ("the sailing boat", (-3.8, 1), picture("..o.. ..oo. ..o.. o...o .o.o.", gap=0.85)),
    ("rack and runners", (-1, 0), rack((2.8, 0), [1, 2, 1]) + before_each((N, S, NW), 0.8)),
    ("four plants", MIDDLE, before_each(CORNERS, 0.8, 1.2)),
    ("the gauntlet", (-4.2, 0), both_sides(line((-2.4, 0.6), (2.4, 0.6), 3)) + [(4.2, 0)]),
    ("rail and nest", (-2, -1), top_rail(-3.8, 2.4, 4) + rack((2.6, -1), [1, 2], gap=0.45) + before(S, 0.8)),
    ("spectacles", (0, -1.6), both_ends(ring((2.2, 0.2), 1.1, 4))),
    ("the barricade", (-3.6, 0), line((-2.4, -0.8), (-2.4, 0.8), 4) + before_each((NE, SE, N), 0.9)),
    ("the caterpillar", (0, -1.9), wave(3.6, 0.7, 2, 8)),
    ("crowded corner", (-0.5, -0.5), before(NE, 0.5, 1.9) + guards(NE, 1.2) + guards(NE, 2.6, 16) + before(SW, 0.7)),
    ("three couples", MIDDLE, rack((3.4, 1), [2]) + rack((-3.4, 1), [2]) + rack((0, -1.4), [2]) + before(N, 0.7)),
]

LONG_RUNS = [
    ("the great diamond", MIDDLE, picture("..o.. .o.o. o...o .o.o. ..o..", gap=1) + before(NE, 0.8)),
    ("noughts and crosses", (-3.6, 0.6), picture("ooo ooo ooo", gap=1.3)),
    ("all the cushions", MIDDLE, and_opposite(top_rail(-3.9, 1.4, 3.9) + end_rail(1.2))),
    ("the arrow", (-4.2, 1.4), picture("....o.. .....o. o.o.o.o .....o. ....o..", (0.6, 0), gap=0.85)),
    ("nine in a diamond", HEAD, rack((1.8, 0), [1, 2, 3, 2, 1], gap=0.75)),
    ("the butterfly", (0, -2), picture("o.....o .o...o. ...o... .o...o. o.....o", gap=0.85)),
    ("the double helix", (-4.6, 0), both_sides(wave(3.3, 1.4, 0.75, 4)) + [MIDDLE]),
    ("locked doors", MIDDLE, before_each(CORNERS, 0.5) + both_ends(both_sides([(3.6, 1.7)]))),
    ("the galaxy", MIDDLE, and_opposite(spiral(MIDDLE, 1, 3.2, 170, 4)) + before(SE, 0.8)),
    ("the saw", (-4.6, -1.6), zigzag(-4, 4, 0.9, 9)),
]

MASTERY = [
    ("the trophy", (-3.6, -1), picture("o.o.o o...o .o.o. ..o.. .o.o.", gap=0.85)),
    ("two racks", MIDDLE, both_ends(rack((2.8, 0), [1, 2, 1], gap=0.4)) + before(N, 0.7)),
    ("the orbit", (-4, 0), ring(MIDDLE, 2, 6, 30) + rack((-0.2, 0), [1, 2])),
    ("the ramparts", (0, 0), both_sides(top_rail(-3.8, 3.8) + line((-1.6, 1.5), (1.6, 1.5), 3))),
    ("ten pins", (-3.4, 0), rack((1.6, 0), [1, 2, 3, 4], gap=0.85)),
    ("the five-pointed star", (-3.8, 0), ring(MIDDLE, 2.1, 5, 90) + ring(MIDDLE, 0.9, 5, 270)),
    ("the siege", (0, 0), ring(MIDDLE, 0.8, 6) + before_each(CORNERS, 1)),
    ("the line-up", (-2, -1.2), line((-4.2, 0), (4.2, 0), 7) + before_each((N, S), 0.6, 1.4)),
    ("the nine-ball break", (-2.7, 0.8), rack((2.4, 0), [1, 2, 3, 2, 1])),
    ("the grand tour", MIDDLE, before_each(CORNERS + (N, S), 0.7, 1.7)),
]

FINALE = [
    ("the full triangle", (-3.6, 0), rack((0.6, 0), [1, 2, 3, 4, 5], gap=0.95)),
]

STAGES = (FIRST_POTS + LINES + SHAPES + CLUSTERS + BLOCKERS + BANKS + POSITION + THREE_LIVES + LETTERS + TANGLES
          + LONG_RUNS + MASTERY + FINALE)
