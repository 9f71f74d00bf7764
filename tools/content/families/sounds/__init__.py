"""Every sound effect and both pieces of music, synthesised: see docs/content.md."""
import hashlib
import zlib
from functools import partial
from pathlib import Path

import numpy as np

from pipeline import Rendered

from . import dsp, jingles, music, scores, table

# Name: (recipe, peak in decibels below full scale).
EFFECTS = {
    "AudioKickBall0": (partial(table.cue_strike, force=0.7), -6),  # the one that every stroke plays
    "AudioKickBall1": (partial(table.cue_strike, force=0.4), -9),
    "AudioKickBall2": (partial(table.cue_strike, force=0.1), -14),
    # One collision can start its click three times over, so these leave room to add up.
    "AudioCollusionBall0": (partial(table.ball_hit, force=0.9), -10),
    "AudioCollusionBall1": (partial(table.ball_hit, force=0.5), -14),
    "AudioCollusionBall2": (partial(table.ball_hit, force=0.15), -19),
    "AudioCollusion": (table.cushion, -12),
    "AudioInHole0": (partial(table.pocket, force=1), -6),
    "AudioInHole1": (partial(table.pocket, force=0.55), -8),
    "AudioInHole2": (partial(table.pocket, force=0.15), -10),
    "AudioGear": (table.gear, -18),
    "AudioBtnClick": (jingles.button, -13),
    "AudioNoUse": (jingles.refusal, -13),
    "AudioTimeCount": (jingles.clock_tick, -13),
    "AudioTurnTable": (jingles.wheel_tick, -15),
    "AudioMatching": (jingles.search_tick, -21),
    "AudioMatchSuccess": (jingles.match_found, -8),
    "AudioGameStart": (jingles.game_start, -8),
    "AudioChangePlayer": (jingles.turn_change, -16),
    "AudioConnectCount2": (partial(jingles.run_of_pots, names="F5 Bb5"), -13),
    "AudioConnectCount3": (partial(jingles.run_of_pots, names="F5 Bb5 D6 F6"), -12),
    "AudioHighRate": (jingles.praise, -10),
    "AudioGameWin": (jingles.victory, -6),
    "AudioGameLose": (jingles.defeat, -10),
    "AudioStarPlus": (jingles.star_gained, -10),
    "AudioStarReduce": (jingles.star_lost, -12),
    "AudioLevelUp": (jingles.level_up, -8),
    "AudioGetReward": (jingles.reward, -9),
    "AudioGetGold": (jingles.gold, -12),
    "AudioBuy": (jingles.till, -11),
    "AudioBuild0": (partial(jingles.hammering, blows=1), -10),
    "AudioBuild1": (partial(jingles.hammering, blows=3), -10),
    "AudioFacilityUp": (jingles.renovation, -8),
    "AddSuperMoney": (jingles.bills_collected, -11),
    "BallUpLevelBtn": (jingles.bills_spent, -13),
}

# Prefix: (numbers, the effect that they overlap). Each has its own seed, so a run of them is not mechanical.
POOLS = {
    "AudioGear_": (range(1, 6), "AudioGear"),
    "AudioTurnTable_": (range(5), "AudioTurnTable"),
    "AudioBallCollusion_": (range(8), "AudioCollusionBall0"),
}

MUSIC = {"BgmGame": scores.LAMPLIGHT, "BgmBallRoom": scores.BOW_TIES}


def seeded(name):
    return np.random.default_rng(zlib.crc32(name.encode()))


def effect_file(name, recipe, peak):
    return dsp.wav(dsp.mastered(recipe(seeded(name)), peak))


def music_file(name, tune):
    return dsp.wav(music.perform(seeded(name), tune))


def outputs():
    sources = sorted(Path(__file__).parent.glob("*.py"))
    key = hashlib.sha256(b"".join(source.read_bytes() for source in sources)).hexdigest()
    pooled = {f"{prefix}{number}": EFFECTS[name] for prefix, (numbers, name) in POOLS.items() for number in numbers}
    for name, tune in MUSIC.items():
        yield Rendered(f"Audio/{name}.wav", key, partial(music_file, name, tune))
    for name, (recipe, peak) in (EFFECTS | pooled).items():
        yield Rendered(f"Audio/{name}.wav", key, partial(effect_file, name, recipe, peak))
