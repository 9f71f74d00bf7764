#!/usr/bin/python3
"""Measures every built sound, and fails on one that would clip, click, grate, or be too loud or too faint."""
import argparse
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 44_100
MUSIC_PREFIX = "Bgm"
MUSIC_COUNT, EFFECT_COUNT = 2, 53
LOUDNESS_WINDOW = 2048  # frames: about 50 ms
END_FRAMES = 8
SHRILL_HERTZ = 8000
# Sounds that the game plays in quick succession from a few sources, and the seconds that each may last.
LONGEST = {"AudioMatching": 0.15, "AudioGear": 0.1, "AudioTurnTable": 0.15, "AudioCollusion": 0.3}


def read(file):
    """Frames by channels, from -1 to 1."""
    with wave.open(str(file)) as sound:
        if (sound.getframerate(), sound.getsampwidth()) != (RATE, 2):
            sys.exit(f"{file.name} is not 16-bit at {RATE} Hz")
        return np.frombuffer(sound.readframes(sound.getnframes()), "<i2").reshape(-1, sound.getnchannels()) / 32768


def decibels(level):
    return 20 * np.log10(max(level, 1e-9))


def window_levels(frames, size):
    """The RMS of each successive window; a short sound is padded to one."""
    power = np.mean(frames**2, axis=1)
    return np.sqrt(np.pad(power, (0, -len(power) % size)).reshape(-1, size).mean(axis=1))


def shrill_share(frames):
    power = np.abs(np.fft.rfft(frames.mean(axis=1))) ** 2
    return power[np.fft.rfftfreq(len(frames), 1 / RATE) > SHRILL_HERTZ].sum() / power.sum()


def seam_is_smooth(frames):
    """The waveform bends no more sharply across the seam than just beside it, and the level carries on."""
    around = np.concatenate((frames[-LOUDNESS_WINDOW:], frames[:LOUDNESS_WINDOW]))
    bends = np.abs(np.diff(around, 2, axis=0)).max(axis=1)
    at_seam = slice(LOUDNESS_WINDOW - 2, LOUDNESS_WINDOW)
    before, after = window_levels(around[LOUDNESS_WINDOW // 2:-LOUDNESS_WINDOW // 2], LOUDNESS_WINDOW // 2)
    return bends[at_seam].max() <= np.delete(bends, at_seam).max() and abs(decibels(after / before)) < 6


def music_claims(frames):
    return {
        "is stereo": frames.shape[1] == 2 and not np.array_equal(frames[:, 0], frames[:, 1]),
        "lasts 45 to 75 s": 45 <= len(frames) / RATE <= 75,
        "sits under the effects": -32 < decibels(np.sqrt(np.mean(frames**2))) < -22,
        "never falls silent": decibels(window_levels(frames, RATE)[:-1].min()) > -45,
        "loops without a seam": seam_is_smooth(frames),
    }


def effect_claims(name, frames):
    longest = next((seconds for prefix, seconds in LONGEST.items() if name.startswith(prefix)), 3.5)
    levels = np.abs(frames[:, 0])
    return {
        "is mono": frames.shape[1] == 1,
        f"lasts at most {longest} s": len(frames) / RATE <= longest,
        "starts and ends silent": decibels(max(levels[:END_FRAMES].max(), levels[-END_FRAMES:].max())) < -66,
        "speaks at once": np.argmax(levels > levels.max() / 100) < RATE // 20,
        "is of a sensible loudness": -42 < decibels(window_levels(frames, LOUDNESS_WINDOW).max()) < -12,
    }


def faults(file):
    frames = read(file)
    claims = {
        "leaves headroom": decibels(np.abs(frames).max()) < -3,
        "has no DC offset": decibels(np.abs(frames.mean(axis=0)).max()) < -66,
        "is not shrill": shrill_share(frames) < 0.05,
        **(music_claims(frames) if file.name.startswith(MUSIC_PREFIX) else effect_claims(file.stem, frames)),
    }
    return [f"{file.name}: expected that it {claim}" for claim, holds in claims.items() if not holds]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the built Audio folder")
    files = sorted(parser.parse_args().folder.glob("*.wav"))
    found = [fault for file in files for fault in faults(file)]
    if len(files) != MUSIC_COUNT + EFFECT_COUNT:
        found.append(f"expected {MUSIC_COUNT + EFFECT_COUNT} sounds")
    print(*found, f"{len(files)} sounds, {len(found)} faults", sep="\n")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
