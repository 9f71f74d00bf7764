"""The challenge's stage file and the lucky target's layout file: see docs/stages.md."""
import itertools
import math

from pipeline import Data

from .challenge import STAGES
from .lucky import LAYOUTS
from .shapes import BALL, CLOTH_MIDDLE_Z, END, SIDE

BALL_HEIGHT = -9.92
LEEWAY = 0.035  # the editor can put a ball right against a cushion, a little beyond END or SIDE
BLACK = 8
COLOURS = [number for number in range(1, 16) if number != BLACK]


def check(name, places):
    for x, y in places:
        if abs(x) > END + LEEWAY or abs(y) > SIDE + LEEWAY:
            raise ValueError(f"{name}: ({x:.2f}, {y:.2f}) is off the cloth")
    for first, second in itertools.combinations(places, 2):
        if math.dist(first, second) < BALL:
            raise ValueError(f"{name}: two balls overlap at ({first[0]:.2f}, {first[1]:.2f})")


def ball_numbers(stage):
    """The colours change from stage to stage. The black comes last, since players are wary of potting it early."""
    first = max(stage - 1, 0) * 3 % len(COLOURS)
    return COLOURS[first:] + COLOURS[:first] + [BLACK]


def stage_line(stage, name, cue_ball, balls):
    check(name, [cue_ball] + balls)
    numbers = [0] + ball_numbers(stage)
    if len(balls) >= len(numbers):
        raise ValueError(f"{name}: there are not that many balls")
    return "|".join(f"{number},{x:.3f},{BALL_HEIGHT},{y + CLOTH_MIDDLE_Z:.3f}"
                    for number, (x, y) in zip(numbers, [cue_ball] + balls))


def lucky_line(index, places):
    check(f"lucky layout {index}", places)
    return ",".join(f"{x:.3f},{y + CLOTH_MIDDLE_Z:.3f}" for x, y in places)


def outputs():
    stages = [stage_line(index, *stage) for index, stage in enumerate(STAGES)]
    layouts = [lucky_line(index, places) for index, places in enumerate(LAYOUTS)]
    yield Data("Assets/DataTable/Challenge.txt", "\n".join(stages))
    yield Data("Assets/DataTable/LuckyTarget.txt", "\n".join(layouts))
