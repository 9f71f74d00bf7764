"""Has the band play a tune into a stereo loop. Whatever rings past the end wraps round, so there is no seam."""
import numpy as np

from . import instruments
from .dsp import RATE, band_response, gain, room_echoes, samples
from .harmony import BEATS_PER_BAR, read_bars

SWING = 0.64  # where in its beat an off-beat falls
LOOSENESS = 0.005  # seconds by which a player may be late
STRUM = 0.007  # seconds between a chord's notes
LEAD_IN = 0.04  # the loop starts this long before the first downbeat
TAKES = 5  # different strokes of each drum
REVERB_SECONDS, REVERB_LEVEL = 1.7, 0.38

# Each player's level, and place from -1 (left) to 1 (right).
VIBES, PIANO_LEAD, PIANO_CHORDS, BASS = (0.5, 0.3), (0.42, -0.15), (0.13, -0.4), (0.4, 0)
BRUSH_TAP, BRUSH_STIR, RIDE = (0.2, 0.15), (0.06, -0.2), (0.11, 0.5)


class Take:
    """The loop being recorded."""

    def __init__(self, rng, beats_per_minute, beats):
        self.rng = rng
        self.beat_seconds = 60 / beats_per_minute
        self.channels = np.zeros((2, samples(beats * self.beat_seconds)))

    def seconds(self, beat):
        whole, part = divmod(beat, 1)
        return (whole + np.interp(part, (0, 0.5, 1), (0, SWING, 1))) * self.beat_seconds

    def length(self, beat, beats):
        """Rounded, so that the instruments can reuse their notes."""
        return round(self.seconds(beat + beats) - self.seconds(beat), 2)

    def add(self, beat, signal, player, accent=1, delay=0):
        level, place = player
        start = samples(LEAD_IN + self.seconds(beat) + delay + self.rng.uniform(0, LOOSENESS))
        angle = (place + 1) * np.pi / 4
        stereo = np.outer((np.cos(angle), np.sin(angle)), signal) * level * accent * self.rng.uniform(0.85, 1)
        fits = min(len(signal), self.channels.shape[1] - start)
        self.channels[:, start:start + fits] += stereo[:, :fits]
        self.channels[:, :len(signal) - fits] += stereo[:, fits:]

    def mixed_down(self, loudness):
        """Stereo frames. Reverb and tone are applied to the loop's own spectrum, which keeps them circular."""
        count = self.channels.shape[1]
        pitches = np.fft.rfftfreq(count, 1 / RATE)
        tone, send = band_response(pitches, 38, 10_000), REVERB_LEVEL * band_response(pitches, low=250)
        frames = np.column_stack([
            np.fft.irfft(np.fft.rfft(channel) * tone *
                         (1 + send * np.fft.rfft(room_echoes(self.rng, REVERB_SECONDS), count)), count)
            for channel in self.channels])
        return frames * gain(loudness) / np.sqrt(np.mean(frames**2))


def play_melody(take, bar):
    instrument = instruments.electric_piano if bar.section.piano_leads else instruments.vibes
    player = PIANO_LEAD if bar.section.piano_leads else VIBES
    for beat, beats, note in bar.melody:
        take.add(bar.start + beat, instrument(note, take.length(beat, beats)), player, 1 if beats >= 1 else 0.8)


def play_chords(take, bar, rhythm):
    if len(bar.chords) > 1:
        rhythm = ((0, 1.5), (2, 1.5))  # both chords must be heard
    for beat, beats in rhythm:
        for finger, note in enumerate(bar.chord_at(beat).voicing()):
            tone = instruments.electric_piano(note, take.length(beat, beats))
            take.add(bar.start + beat, tone, PIANO_CHORDS, delay=finger * STRUM)


def play_bass(take, bar, next_bar):
    notes = [note for chord, following in zip(bar.chords, bar.chords[1:] + next_bar.chords[:1])
             for note in chord.bass_line(following, bar.section.walking, take.rng)]
    beats = BEATS_PER_BAR / len(notes)
    for index, note in enumerate(notes):
        tone = instruments.bass(note, take.length(0, beats) * 0.9)
        take.add(bar.start + index * beats, tone, BASS, 0.85 if index % 2 else 1)


def play_drums(take, bars, level):
    rng = take.rng
    stirs = [instruments.brush_stir(rng, take.beat_seconds * 1.2) for _ in range(TAKES)]
    taps = [instruments.brush_tap(rng) for _ in range(TAKES)]
    rides = [instruments.cymbal(rng, 0.22) for _ in range(TAKES)]

    def strike(strokes, player, bar, pattern):
        for beat, accent in pattern.items():
            take.add(bar.start + beat, strokes[rng.integers(TAKES)], player, accent * level)

    for number, bar in enumerate(bars, start=1):
        strike(stirs, BRUSH_STIR, bar, {0: 1, 1: 0.6, 2: 1, 3: 0.6})
        strike(taps, BRUSH_TAP, bar, {1: 1, 3: 1} if number % 8 else {1: 1, 2.5: 0.5, 3: 0.8, 3.5: 1})
        if bar.section.walking:
            strike(rides, RIDE, bar, {0: 0.8, 1: 1, 1.5: 0.5, 2: 0.8, 3: 1, 3.5: 0.5})


def perform(rng, tune):
    bars = read_bars(tune)
    take = Take(rng, tune.beats_per_minute, len(bars) * BEATS_PER_BAR)
    for index, bar in enumerate(bars):
        play_melody(take, bar)
        play_chords(take, bar, tune.comping[index % len(tune.comping)])
        play_bass(take, bar, bars[(index + 1) % len(bars)])
    play_drums(take, bars, tune.drum_level)
    return take.mixed_down(tune.loudness)
