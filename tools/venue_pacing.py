#!/usr/bin/python3
"""Plays the built facility table as a casual player would, and fails when the venue's pace is off.

The player looks in three times a day, collects, and buys the cheapest upgrade until the bills run out. Only the
venue's own production counts: videos and daily gifts make a real player somewhat faster.
"""
import argparse
import itertools
import json
import sys
from dataclasses import dataclass
from pathlib import Path

VISIT_HOURS = (9, 13, 21)
TICKS_PER_HOUR = 720
FACILITIES = 4
LAST_ROOM, LAST_LEVEL = 10, 3
FIRST_BILLS, FIRST_OUTPUT, FIRST_STORAGE = 50_000, 20_000, 40_000
FIRST_BONUSES = {"aimIncrease": 4, "rotationIncrease": 2, "strengthIncrease": 1, "timeIncrease": 0.3}
# The radar chart's maxima, less the bonuses of the top account level.
FULL_BONUSES = {"aimIncrease": 120, "rotationIncrease": 60, "strengthIncrease": 30, "timeIncrease": 9}
DEAREST_CUE = 200_000_000
INT32_MAX = 2**31 - 1
EXACT_FLOAT_MAX = 2**24  # the hourly output is kept in single precision
GIVE_UP_DAYS = 365


@dataclass
class Facility:
    bonus: str  # the column of the one bonus that it raises
    level: int = 1
    steps: int = 0


@dataclass
class RoomReport:
    opened: int  # hours since midnight of the first day
    output: int
    storage: int
    price: int = 0
    done: int | None = None

    def hours(self):
        return self.done - self.opened

    def days_to_save(self, price):
        """How long the room's opening output takes to earn `price`, with what overflows between visits lost."""
        gaps = [(later - earlier) % 24 for earlier, later in itertools.pairwise(VISIT_HOURS + VISIT_HOURS[:1])]
        return price / sum(production(self.output, self.storage, gap) for gap in gaps)


def production(output, storage, hours):
    return min(output // TICKS_PER_HOUR * TICKS_PER_HOUR * hours, storage)


class Venue:
    def __init__(self, rows):
        self.rows = {(row["roomNumber"], row["facilityLevel"]): row for row in rows}
        self.bills, self.output, self.storage = FIRST_BILLS, FIRST_OUTPUT, FIRST_STORAGE
        self.bonuses = dict(FIRST_BONUSES)
        self.hour = VISIT_HOURS[0]
        self.rooms = []
        self.purchases = []  # how many at each visit
        self.most_bills = self.bills
        self.open_room()

    def open_room(self):
        self.facilities = [Facility(bonus) for bonus in self.bonuses]
        self.rooms.append(RoomReport(self.hour, self.output, self.storage))

    def row(self, facility):
        return self.rows[len(self.rooms), facility.level]

    def is_full(self, facility):
        return facility.steps == self.row(facility)["progressIncreaseTimes"]

    def unfinished(self):
        return [each for each in self.facilities if each.level < LAST_LEVEL or not self.is_full(each)]

    def price(self, facility):
        return self.row(facility)["upgradeCost" if self.is_full(facility) else "increaseCostPerTime"]

    def leave_level(self, facility):
        row = self.row(facility)
        self.storage += row["upgradeStorageIncrease"]
        self.bonuses[facility.bonus] += row[facility.bonus]
        facility.level, facility.steps = facility.level + 1, 0

    def buy(self, facility):
        self.bills -= self.price(facility)
        self.rooms[-1].price += self.price(facility)
        if self.is_full(facility):
            self.leave_level(facility)
        else:
            facility.steps += 1
            self.output += self.row(facility)["increaseOutputPerTime"]
        if not self.unfinished():
            self.complete_room()

    def complete_room(self):
        self.rooms[-1].done = self.hour
        if len(self.rooms) < LAST_ROOM:
            for facility in self.facilities:
                self.leave_level(facility)
            self.open_room()

    def visit(self, hour):
        self.bills += production(self.output, self.storage, hour - self.hour)
        self.most_bills = max(self.most_bills, self.bills)
        self.hour = hour
        self.purchases.append(0)
        while (cheapest := min(self.unfinished(), key=self.price, default=None)) and self.price(cheapest) <= self.bills:
            self.buy(cheapest)
            self.purchases[-1] += 1


def play(rows):
    venue = Venue(rows)
    for day, hour in itertools.product(range(GIVE_UP_DAYS), VISIT_HOURS):
        venue.visit(day * 24 + hour)
        if not venue.unfinished():
            return venue
    sys.exit(f"The venue is not finished after {GIVE_UP_DAYS} days.")


def claims(rows, venue):
    rooms = venue.rooms
    first_steps = [row["progressIncreaseTimes"] for row in rows if row["roomNumber"] == 1]
    largest = max(venue.storage, venue.most_bills, *(value for row in rows for value in row.values()))
    return {
        "the rows are levels 1 to 30": [row["OverallFacilityLevel"] for row in rows] == list(range(1, 31)),
        "room 1 has 3, 5 and 8 steps": first_steps == [3, 5, 8],
        "the starting bills buy all steps of level 1 at once": venue.purchases[0] >= FACILITIES * first_steps[0],
        "room 1 is done on the first day, but not at once": VISIT_HOURS[0] < rooms[0].done < 24,
        "each room takes longer than the last": all(a.hours() < b.hours() for a, b in itertools.pairwise(rooms)),
        "every visit buys something": min(venue.purchases) > 0,
        "the dearest cue takes under a week to save for in room 10": rooms[-1].days_to_save(DEAREST_CUE) < 7,
        "the dearest cue takes over a month to save for in room 5": rooms[4].days_to_save(DEAREST_CUE) > 30,
        "the bonuses end at the radar chart's maxima":
            {name: round(value, 3) for name, value in venue.bonuses.items()} == FULL_BONUSES,
        "nothing overflows 32 bits": largest <= INT32_MAX and venue.output <= EXACT_FLOAT_MAX,
    }


def print_rooms(venue):
    print(f"room {'opens on day':>13} {'hours':>6} {'output':>10} {'storage':>11} {'price':>14} {'days for cue':>13}")
    for number, room in enumerate(venue.rooms, start=1):
        print(f"{number:4} {room.opened // 24 + 1:13} {room.hours():6} {room.output:10,} {room.storage:11,} "
              f"{room.price:14,} {room.days_to_save(DEAREST_CUE):13.1f}")
    print(f"done on day {venue.hour // 24 + 1}: output {venue.output:,}, storage {venue.storage:,}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("table", type=Path, help="the built FacilityData.json")
    rows = json.loads(parser.parse_args().table.read_text())["facilities"]
    venue = play(rows)
    print_rooms(venue)
    verdicts = claims(rows, venue)
    for claim, holds in verdicts.items():
        print("ok    " if holds else "FAILED", claim)
    return 0 if all(verdicts.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
