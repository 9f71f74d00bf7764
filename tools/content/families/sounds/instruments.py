"""The club's band. A pitched instrument turns a MIDI note and a length in seconds into a signal that peaks near 1."""
import re
from functools import lru_cache

import numpy as np

from .dsp import TAU, burst, faded, mix, normalised, partials, swell, times

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    return (SEMITONES[name[0]] + name.count("#") - name.count("b")) % 12


def note_number(name):
    """The MIDI number of a name such as "Bb4"."""
    letter, octave = re.fullmatch(r"([A-G][#b]?)(\d)", name).groups()
    return pitch_class(letter) + 12 * (int(octave) + 1)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def held(note, seconds, overtones, attack, release):
    """Overtones of (ratio, level, time constant), damped after `seconds`."""
    t = times(seconds + release)
    tone = sum(level * np.sin(TAU * hertz(note) * ratio * t) * np.exp(-t / decay) for ratio, level, decay in overtones)
    return normalised(faded(tone, attack, release))


@lru_cache(maxsize=None)
def vibes(note, seconds):
    """A vibraphone: bars tuned 1:4:10, soft mallets, the motor running."""
    tone = held(note, seconds, ((1, 1, 1.3), (2, 0.04, 0.6), (4, 0.22, 0.28), (10, 0.04, 0.04)), 0.002, 0.3)
    return tone * (0.86 + 0.14 * np.cos(TAU * 4.8 * times(seconds + 0.3)))


@lru_cache(maxsize=None)
def electric_piano(note, seconds):
    """A tine piano: it barks at first and mellows as it rings."""
    release = 0.14
    t = times(seconds + release)
    phase = TAU * hertz(note) * t
    body = np.sin(phase + (0.45 + 1.0 * np.exp(-t / 0.35)) * np.sin(phase)) * np.exp(-t / 1.5)
    tine = 0.06 * np.sin(7 * phase) * np.exp(-t / 0.05)
    return faded(body + tine, 0.004, release)


@lru_cache(maxsize=None)
def bass(note, seconds):
    """A plucked double bass, with enough overtones to carry on small speakers."""
    overtones = ((1, 1, 0.8), (2, 0.8, 0.5), (3, 0.42, 0.3), (4.01, 0.22, 0.18), (5.02, 0.12, 0.11), (7, 0.06, 0.05))
    return held(note, seconds, overtones, 0.007, 0.07)


def marimba(note, seconds):
    return held(note, seconds, ((1, 1, 0.13), (3.98, 0.3, 0.035), (9.2, 0.06, 0.01)), 0.001, 0.08)


def celesta(note, seconds):
    return held(note, seconds, ((1, 1, 0.32), (2, 0.2, 0.16), (3, 0.07, 0.09), (5.4, 0.04, 0.03)), 0.0015, 0.25)


def horn(note, seconds):
    """A mellow brass note: the upper harmonics speak late, and a long note gains vibrato."""
    release = 0.12
    t = times(seconds + release)
    phase = TAU * hertz(note) * t + 0.35 * np.minimum(t / 0.5, 1) * np.sin(TAU * 5.5 * t)
    brightness = 0.62 * (1 - np.exp(-t / 0.025)) * (0.8 + 0.2 * np.exp(-t / 0.2))
    tone = sum(brightness ** (harmonic - 1) * np.sin(harmonic * phase) for harmonic in range(1, 9))
    return normalised(faded(tone * np.exp(-t / 1.4), 0.015, release))


def brush_tap(rng):
    return mix((0, 1, burst(rng, 0.045, 1200, 6500, attack=0.004)), (0, 0.3, partials([(190, 1, 0.03)], 0.003)))


def brush_stir(rng, seconds):
    return swell(rng, seconds, 1800, 6000)


def cymbal(rng, decay):
    shimmer = partials([(pitch, 1, decay * rng.uniform(0.5, 1)) for pitch in rng.uniform(3500, 10_000, 30)], 0.002)
    return normalised(mix((0, 0.5, normalised(shimmer)), (0, 1, burst(rng, decay, 5500, 11_000, attack=0.002))))
