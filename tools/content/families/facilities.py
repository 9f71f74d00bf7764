"""The venue's facility table, worked out from a few pacing figures. tools/venue_pacing.py plays it through."""
import json
import math

from pipeline import Data

TABLE = "Assets/DataTable/jsondata/FacilityData.json"
ROOMS = range(1, 11)
LEVELS = (1, 2, 3)
FACILITIES = 4  # they share the row of their level

# What a new player has, as in DefineData.
FIRST_OUTPUT = 20_000  # bills an hour
FIRST_STORAGE_HOURS = 2

OUTPUT_GROWTH = 1.8  # from one room to the next
FIRST_ROOM_HOURS = 8  # a room's whole price, in hours of the output that it opens with ...
ROOM_HOURS_EXPONENT = 1.5  # ... times its number to this power
STORAGE_HOURS_PER_ROOM = 2
MAX_STORAGE_HOURS = 10  # a night's sleep loses nothing

FIRST_STEPS = {1: 3, 2: 5, 3: 8}
ROOMS_PER_EXTRA_STEP = 3
STEP_WEIGHT = {1: 1.0, 2: 1.3, 3: 1.7}  # a step's price and gain, against one of level 1
LEVEL_UP_PRICE_IN_STEPS = 3

# Thirty of these, with the account's bonuses, fill the profile's radar chart.
BONUSES = {"aimIncrease": 4, "rotationIncrease": 2, "strengthIncrease": 1, "timeIncrease": 0.3}
FIRST_EXPERIENCE = 10  # doubles with each room, as the new-room reward does
GOLD_PER_ROOM = 1000


def tidy(amount):
    """Rounded to two significant digits, as a price tag would be."""
    return int(round(amount, 1 - math.floor(math.log10(amount))))


def opening_output(room):
    return FIRST_OUTPUT * OUTPUT_GROWTH ** (room - 1)


def opening_storage(room):
    return opening_output(room) * min(FIRST_STORAGE_HOURS + STORAGE_HOURS_PER_ROOM * (room - 1), MAX_STORAGE_HOURS)


def steps(room, level):
    return FIRST_STEPS[level] + (room - 1) // ROOMS_PER_EXTRA_STEP


def step_gain(room, level):
    shares = FACILITIES * sum(steps(room, each) * STEP_WEIGHT[each] for each in LEVELS)
    return tidy((opening_output(room + 1) - opening_output(room)) * STEP_WEIGHT[level] / shares)


def step_price(room, level):
    room_price = opening_output(room) * FIRST_ROOM_HOURS * room**ROOM_HOURS_EXPONENT
    step_shares = sum(steps(room, each) * STEP_WEIGHT[each] for each in LEVELS)
    level_up_shares = sum(LEVEL_UP_PRICE_IN_STEPS * STEP_WEIGHT[each] for each in LEVELS[:-1])  # the last is free
    return tidy(room_price * STEP_WEIGHT[level] / (FACILITIES * (step_shares + level_up_shares)))


def storage_gain(room):
    return tidy((opening_storage(room + 1) - opening_storage(room)) / (FACILITIES * len(LEVELS)))


def rows():
    # One facility's share of the venue's totals, on arriving at the row.
    output = FIRST_OUTPUT // FACILITIES
    storage = output * FIRST_STORAGE_HOURS
    for room in ROOMS:
        for level in LEVELS:
            yield {
                "OverallFacilityLevel": (room - 1) * len(LEVELS) + level,
                "roomNumber": room,
                "facilityLevel": level,
                "progressOutput": output,
                "progressIncreaseTimes": steps(room, level),
                "increaseOutputPerTime": step_gain(room, level),
                "increaseCostPerTime": step_price(room, level),
                "storage": storage,
                "upgradeCost": tidy(step_price(room, level) * LEVEL_UP_PRICE_IN_STEPS),
                "upgradeStorageIncrease": storage_gain(room),
                "upgradeRewardPlayerExperience": FIRST_EXPERIENCE * level * 2 ** (room - 1),
                **BONUSES,
                "gold": GOLD_PER_ROOM * room * (level - 1),  # level 1 comes with the new-room reward instead
                "Ticket": min(level - 1, 1),
            }
            output += steps(room, level) * step_gain(room, level)
            storage += storage_gain(room)


def outputs():
    yield Data(TABLE, json.dumps({"facilities": list(rows())}, indent=1))
