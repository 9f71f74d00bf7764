"""The two tunes, as lead sheets.

A bar is its chords (sharing its four beats evenly), a bar line, and its melody as note:beats, with r for a rest.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Section:
    bars: str
    walking: bool  # a bass note on every beat and the ride cymbal, not a bass note on every other
    piano_leads: bool = False  # instead of the vibes


@dataclass(frozen=True)
class Tune:
    beats_per_minute: int  # a divisor of 60 * RATE with small factors keeps the loop's transform fast
    loudness: float  # RMS, in decibels below full scale
    comping: tuple  # rhythms for the piano's left hand, one bar each, as (beat, beats held)
    drum_level: float
    sections: tuple


LAMPLIGHT_THEME = """
    Ebmaj7    | r:1 G4:.5 Bb4:.5 D5:2
    Cm7       | C5:1.5 G4:2.5
    Fm7       | r:1 Ab4:.5 C5:.5 Eb5:1.5 C5:.5
    Bb13      | G4:3 r:1
    Gm7       | r:1 Bb4:.5 D5:.5 F5:2
    C7b9      | E5:1.5 Db5:.5 Bb4:2
    Fm7 Bb13  | Ab4:1 C5:1 G4:1.5 F4:.5
"""

# Heard for whole matches, so it leaves room for the balls.
LAMPLIGHT = Tune(84, -29, comping=(((0, 3.5),), ((0, 1.5), (2.5, 1.25)), ((0, 3.5),)), drum_level=0.7, sections=(
    Section(LAMPLIGHT_THEME + "Bbm7 Eb9 | Eb4:2 r:2", walking=False),
    Section("""
    Abmaj7    | r:.5 C5:.5 Eb5:.5 G5:2.5
    Db9       | F5:1 Eb5:1 B4:2
    Gm7       | r:.5 Bb4:.5 D5:.5 F5:2.5
    Cm7       | Eb5:1 D5:1 G4:2
    F9        | r:1 A4:.5 C5:.5 G5:2
    F9        | r:4
    Fm7       | r:1 Eb5:.5 C5:.5 Ab4:2
    Bb13      | G4:1.5 F4:1.5 r:1
    """, walking=True, piano_leads=True),
    Section(LAMPLIGHT_THEME + "Eb6 Bb13 | Eb4:3 r:1", walking=False),
))

BOW_TIES_THEME = """
    Fmaj7     | r:.5 C5:.5 D5:.5 E5:1 C5:.5 A4:1
    Am7 D9    | G4:.5 A4:.5 C5:.5 E5:1 D5:1.5
    Gm7       | r:.5 Bb4:.5 C5:.5 D5:1 Bb4:.5 F4:1
    C13       | E4:.5 G4:.5 Bb4:.5 A4:2.5
    Am7       | r:.5 C5:.5 E5:.5 G5:1 E5:.5 C5:1
    Dm7 G13   | F5:1 E5:.5 D5:.5 B4:.5 D5:.5 E5:1
    Gm7 C9    | D5:1 Bb4:.5 A4:.5 G4:1 E4:.5 G4:.5
"""

BOW_TIES = Tune(112, -25, drum_level=1, comping=(
    ((0, 1), (1.5, 0.5)), ((0, 1.25), (2.5, 1)), ((0.5, 1), (2, 1.5)), ((0, 0.5), (1.5, 1), (3, 0.5)),
), sections=(
    Section(BOW_TIES_THEME + "Fmaj7 C13 | A4:2 r:2", walking=False),
    Section(BOW_TIES_THEME + "Cm7 F9 | F4:2 r:.5 A4:.5 C5:.5 Eb5:.5", walking=True),
    Section("""
    Bbmaj7    | D5:1.5 F5:.5 A5:2
    Bbm7 Eb13 | Ab5:1 F5:.5 Db5:.5 C5:1 Db5:1
    Am7       | C5:1.5 E5:.5 G5:2
    Dm7       | F5:1 E5:.5 D5:.5 A4:2
    G9        | r:.5 B4:.5 D5:.5 F5:.5 E5:1 D5:1
    G13       | B4:.5 A4:.5 G4:.5 E5:2.5
    Gm7       | D5:1 Bb4:.5 D5:.5 F5:1 D5:1
    C9        | E5:1.5 D5:.5 Bb4:1 r:1
    """, walking=True, piano_leads=True),
    Section(BOW_TIES_THEME + "F6 C13 | F4:3 r:1", walking=True),
))
