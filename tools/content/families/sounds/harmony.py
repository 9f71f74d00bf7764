"""Reads a lead sheet, and works out what the pianist and the bassist play from its chords."""
import re
from dataclasses import dataclass

from .instruments import note_number, pitch_class
from .scores import Section

BEATS_PER_BAR = 4
# Semitones above the root, which is left to the bass. The third comes first.
VOICINGS = {"maj7": (4, 7, 11, 2), "6": (4, 7, 9, 2), "m7": (3, 7, 10, 5), "9": (4, 7, 10, 2), "13": (4, 9, 10, 2),
            "7b9": (4, 7, 10, 1)}
LEFT_HAND = note_number("F#3")  # where a voicing's lowest note likes to be
LOWEST_ROOT = note_number("A1")
FIFTH, OCTAVE = 7, 12


@dataclass
class Chord:
    name: str
    beats: int

    def __post_init__(self):
        letter, quality = re.fullmatch(r"([A-G][#b]?)(.+)", self.name).groups()
        self.root = LOWEST_ROOT + (pitch_class(letter) - LOWEST_ROOT) % OCTAVE
        self.intervals = VOICINGS[quality]

    def voicing(self):
        """The close position nearest the left hand's place, so that voices move little; no second at the bottom."""
        def position(lowest):
            return sorted(lowest + (self.root + interval - lowest) % OCTAVE for interval in self.intervals)
        positions = [position(lowest) for lowest in range(LEFT_HAND - 4, LEFT_HAND + 6)]
        return min((notes for notes in positions if notes[1] - notes[0] > 2), key=lambda n: abs(n[0] - LEFT_HAND))

    def bass_line(self, following, walking, rng):
        """Evenly spaced notes. A walk climbs or descends the chord and steps into the next root by a semitone."""
        fifth = self.root + FIFTH - (OCTAVE if self.root - LOWEST_ROOT >= FIFTH else 0)
        if not walking:
            return [self.root, fifth][:self.beats // 2]
        third = self.root + self.intervals[0]
        paths = ([third, self.root + FIFTH], [self.root + FIFTH, third], [third, fifth])
        line = [self.root, *paths[rng.integers(len(paths))]][:self.beats - 1]
        neighbours = [note for note in (following.root - 1, following.root + 1) if note != line[-1]]
        return line + [min(neighbours, key=lambda note: abs(note - line[-1]))]


@dataclass
class Bar:
    start: int  # in beats
    section: Section
    chords: list
    melody: list  # (beat in the bar, beats held, note)

    def chord_at(self, beat):
        return self.chords[int(beat // self.chords[0].beats)]


def read_melody(text):
    beat, notes = 0, []
    for word in text.split():
        name, beats = word.split(":")
        if name != "r":
            notes.append((beat, float(beats), note_number(name)))
        beat += float(beats)
    if beat != BEATS_PER_BAR:
        raise ValueError(f"the bar '{text}' has {beat} beats")
    return notes


def read_bars(tune):
    bars = []
    for section in tune.sections:
        for line in section.bars.strip().splitlines():
            symbols, melody = line.split("|")
            chords = [Chord(name, BEATS_PER_BAR // len(symbols.split())) for name in symbols.split()]
            bars.append(Bar(len(bars) * BEATS_PER_BAR, section, chords, read_melody(melody)))
    return bars
