"""Where things lie on a table picture, in picture units (y down) from the world origin.

The figures in world units are those of the table's colliders: what is drawn is what the balls meet.
"""
UNIT = 1080 / 8.4  # picture units to a world unit
FLOOR = (2304, 1728)


def point(x, z):
    return x * UNIT, -z * UNIT


BALL_RADIUS = 0.1647 * UNIT
LEFT, TOP = point(-5.4197, 2.1707)  # the cushion faces
RIGHT, BOTTOM = point(5.4447, -3.2447)
CORNER_NOSE = 0.5 * UNIT  # from where two faces would meet
MIDDLE_NOSE = 0.37 * UNIT  # from x = 0
HEAD_STRING_X = -2.685 * UNIT
FOOT_SPOT = point(2.68, -0.52)

LANE_X, LANE_ENTRY_Y = point(6.40, 1.409)
LANE_END_Y = 3.45 * UNIT + BALL_RADIUS

# The centre of each pocket, and the turn that points "down" from it on to the cloth.
POCKETS = ((point(5.570477, 2.308813), 45), (point(-0.0015234, 2.497813), 0), (point(-5.581523, 2.307812), -45),
           (point(5.570477, -3.392188), 135), (point(-0.0015234, -3.572188), 180),
           (point(-5.581523, -3.392188), -135))
HOLE_RADIUS = 44

CUSHION_DEPTH = 28
RAIL_WIDTH = 73
CENTRE_X, CENTRE_Y = (LEFT + RIGHT) / 2, (TOP + BOTTOM) / 2
BED_LEFT, BED_TOP = LEFT - CUSHION_DEPTH, TOP - CUSHION_DEPTH
BED_WIDTH, BED_HEIGHT = RIGHT - LEFT + 2 * CUSHION_DEPTH, BOTTOM - TOP + 2 * CUSHION_DEPTH
RAIL_X, RAIL_Y = (BED_WIDTH + RAIL_WIDTH) / 2, (BED_HEIGHT + RAIL_WIDTH) / 2  # the rails' middle lines, from the centre


def cushions():
    """For each cushion: the transform that lays its face along +x from the origin with the cloth below, its length,
    and how far each jaw leans outwards over the cushion's depth."""
    left_start, left_length = LEFT + CORNER_NOSE, -MIDDLE_NOSE - LEFT - CORNER_NOSE
    right_length = RIGHT - CORNER_NOSE - MIDDLE_NOSE
    for y, flip in ((TOP, 1), (BOTTOM, -1)):
        yield f"translate({left_start} {y})scale(1 {flip})", left_length, CUSHION_DEPTH, 0
        yield f"translate({MIDDLE_NOSE} {y})scale(1 {flip})", right_length, 0, CUSHION_DEPTH
    for x, flip in ((LEFT, -1), (RIGHT, 1)):
        yield (f"translate({x} {TOP + CORNER_NOSE})rotate(90)scale(1 {flip})", BOTTOM - TOP - 2 * CORNER_NOSE,
               CUSHION_DEPTH, CUSHION_DEPTH)
