#!/usr/bin/env python3
"""Long random play of the whole game, over the languages, window shapes and two kinds of profile.

Each run starts the driver on a new data folder, lets the monkey loose in stretches, and after each stretch audits the
screen and the log, reads the purses and the equipment, and now and then walks back to the lobby or starts the game
again on the same folder. A run that finds a fault keeps its commands, so that it can be replayed:

    tools/monkey.py --steps 200000 --jobs 4                # under build/sanitize/baize-drive
    tools/monkey.py --replay faults/run-17.commands         # the same commands once more, printing the answers
"""

import argparse
import collections
import itertools
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = ["zh_CN.UTF-8", "zh_TW.UTF-8", "en_US.UTF-8"]
SHAPES = {"wide": "1280x720", "tablet": "1024x768", "long": "2340x1080"}
PURSES = {  # the keys of what may never go below zero, and whether the value is stored as text
    "gold": "qv_dorvu_gold_str", "diamonds": "qv_dorvu_diamond", "tickets": "qv_dorvu_ticket",
    "energy": "qv_dorvu_energy", "bill": "GetSuperMoney", "owed bill": "VenueOwedBills",
}
# Each kind of item: its ownership prefix, the key of the row in use, and how many rows there are.
KINDS = {"cue": ("HasCueIndex", "UseCueIndex"), "table": ("HasTableIndex", "UseTableIndex"),
         "shot effect": ("HasShootSpecialIndex", "UseShootSpecialIndex"),
         "pocket effect": ("HasInHoleSpecialIndex", "UseInHoleSpecialIndex")}
EQUIPPED = 2

# A player of some months: a full purse, the new-player package long taken, a few items and high levels.
RICH = {
    "qv_dorvu_gold_str": "987654321", "qv_dorvu_diamond": 99999, "qv_dorvu_ticket": 500, "qv_dorvu_energy": 10,
    "GetSuperMoney": "99999999999", "qv_rh5w_agree_privacy": 1, "qv_rh5w_new_user_cue_over": 1,
    "qv_dorvu_account_level": 15, "qv_dorvu_rank_level": 12, "qv_dorvu_rank_exp": 1, "qv_dorvu_challenge_index": 30,
    "qv_dorvu_winround": 140, "qv_dorvu_totalround": 260, "qv_dorvu_nickname": "4711",
    "HasCueIndex0": 1, "HasCueIndex4": 1, "HasCueIndex9": EQUIPPED, "UseCueIndex": 9,
    "HasTableIndex0": 1, "HasTableIndex2": EQUIPPED, "UseTableIndex": 2,
    "HasShootSpecialIndex0": EQUIPPED, "HasShootSpecialIndex3": 1, "UseShootSpecialIndex": 0,
    "HasInHoleSpecialIndex0": 1, "HasInHoleSpecialIndex5": EQUIPPED, "UseInHoleSpecialIndex": 5,
}
PROFILES = {"new": {}, "rich": RICH}


def row_counts():
    """The number of rows of each kind, from the game's own tuning."""
    text = (ROOT / "src/game/state/tuning.hpp").read_text()
    count = {name: int(re.search(rf"{name} = (\d+);", text).group(1)) for name in
             ("cue_count", "table_count", "effect_count")}
    return {"cue": count["cue_count"], "table": count["table_count"], "shot effect": count["effect_count"],
            "pocket effect": count["effect_count"]}


ROWS = row_counts()


class Fault(Exception):
    pass


class Game:
    """One driver process, spoken to a line at a time. Every command is kept for a replay."""

    def __init__(self, program, data, language, size, seed, now, transcript):
        self.program, self.data, self.language, self.size, self.seed, self.now = program, data, language, size, seed, now
        self.transcript = transcript
        self.stderr = tempfile.TemporaryFile()
        self.process = None

    def start(self):
        env = dict(os.environ, LANG=self.language, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="0",
                   LSAN_OPTIONS=f"suppressions={ROOT}/tests/leaks.supp:print_suppressions=0",
                   UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        command = [self.program, "--data-dir", self.data, "--size", self.size, "--seed", str(self.seed), "--now",
                   self.now]
        self.transcript.append(f"# start {self.language} " + " ".join(command[1:]))
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                        env=env, text=True, bufsize=1)

    def __call__(self, line, limit=900):
        self.transcript.append(line)
        timer = threading.Timer(limit, self.process.kill)
        timer.start()
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            answer = self.process.stdout.readline()
        except BrokenPipeError:
            answer = ""
        finally:
            timer.cancel()
        if not answer:
            self.process.wait()
            raise Fault(f"the game ended on '{line}' with {self.process.returncode}: {self.errors()}")
        return json.loads(answer)

    def need(self, line):
        answer = self(line)
        if not answer["ok"]:
            raise Fault(f"'{line}' failed: {answer['error']}")
        return answer

    def stop(self):
        """Ends the input, which quits cleanly; a sanitizer's report makes the exit code nonzero."""
        self.transcript.append("# stop")
        self.process.stdin.close()
        try:
            code = self.process.wait(timeout=300)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Fault("the game did not quit at the end of its input")
        if code != 0 or self.errors():
            raise Fault(f"the game quit with {code}: {self.errors()}")

    def errors(self):
        self.stderr.seek(0)
        text = self.stderr.read().decode(errors="replace")
        found = [line for line in text.splitlines() if re.search(r"Sanitizer|runtime error|^error:|terminate", line)]
        return "\n".join(found[:40]) if found else ""


def check_profile(game):
    """No purse below zero, and once the package is taken one item of each kind in use."""
    problems = []
    for name, key in PURSES.items():
        value = game.need(f"get {key}")["value"]
        if value is not None and int(value) < 0:
            problems.append(f"{name} is {value}")
    if (game.need("get HasCueIndex0")["value"] or 0) == 0:
        return problems
    # The starter cue costs nothing in the shop: bought there before the package is taken, it is owned and in use
    # but not marked equipped, and the package is gone for good.
    package_left = game.need("get User_CanGetRealNameReward")["value"] == 1
    for kind, (prefix, in_use) in KINDS.items():
        equipped = [row for row in range(ROWS[kind]) if game.need(f"get {prefix}{row}")["value"] == EQUIPPED]
        used = game.need(f"get {in_use}")["value"] or 0
        if kind == "cue" and package_left and not equipped and used == 0:
            continue
        if equipped != [used]:
            problems.append(f"{kind}: rows {equipped} are equipped and row {used} is in use")
    return problems


def play(job, arguments):
    """One run; gives its figures and its faults."""
    number, language, shape, profile, seed, steps = job
    transcript, faults, screens = [], [], set()
    with tempfile.TemporaryDirectory(prefix="monkey-") as data:
        now = f"2026-{1 + seed % 12:02d}-{1 + seed % 28:02d} {seed % 24:02d}:{seed * 7 % 60:02d}:00"
        game = Game(arguments.driver, data, language, SHAPES[shape], seed, now, transcript)
        done = 0
        try:
            game.start()
            for key, value in PROFILES[profile].items():
                game.need(f"set {key} {json.dumps(value)}")
            game.need("until HallUIManager 60")
            stretch = 0
            while done < steps:
                count = min(arguments.stretch, steps - done)
                screens.update(game.need(f"monkey {count}")["screens"])
                done += count
                stretch += 1
                problems = game.need("audit")["problems"] + check_profile(game)
                if problems:
                    faults.append({"step": done, "problems": problems})
                    break
                if stretch % 4 == 0:
                    answer = game("homeward 400")
                    if not answer["ok"]:
                        faults.append({"step": done, "problems": [answer["error"]]})
                        break
                if stretch % 9 == 0:  # the same data folder, started again
                    game.stop()
                    game.start()
                    game.need("until HallUIManager 60")
            game.stop()
        except Fault as fault:
            faults.append({"step": done, "problems": [str(fault)]})
            if game.process and game.process.poll() is None:
                game.process.kill()
        except Exception as error:  # an answer that was not JSON, and the like
            faults.append({"step": done, "problems": [f"the harness failed: {error!r}"]})
            if game.process and game.process.poll() is None:
                game.process.kill()
    if faults and arguments.keep:
        folder = pathlib.Path(arguments.keep)
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"run-{number}.commands").write_text("\n".join(transcript) + "\n")
    return {"run": number, "language": language, "shape": shape, "profile": profile, "seed": seed, "steps": done,
            "faults": faults, "screens": sorted(screens)}


def replay(path, program):
    """Plays a kept run again, printing each answer. Lines with '#' start or stop the game."""
    game, data = None, tempfile.TemporaryDirectory(prefix="monkey-")
    for line in pathlib.Path(path).read_text().splitlines():
        if line.startswith("# start "):
            words = line.split(" ")[2:]
            game = Game(program, data.name, words[0], words[words.index("--size") + 1],
                        int(words[words.index("--seed") + 1]), " ".join(words[words.index("--now") + 1:]), [])
            game.start()
        elif line == "# stop":
            game.stop()
        else:
            print(line, "=>", json.dumps(game(line))[:400], flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--driver", default=str(ROOT / "build/sanitize/baize-drive"))
    parser.add_argument("--steps", type=int, default=200_000, help="monkey steps in all")
    parser.add_argument("--run-steps", type=int, default=2_000, help="monkey steps of one run")
    parser.add_argument("--stretch", type=int, default=150, help="steps between two looks at the game")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--keep", default="monkey-faults", help="folder for the commands of runs with faults")
    parser.add_argument("--report", help="a JSON file for the figures and the faults")
    parser.add_argument("--replay", help="plays the commands of a kept run")
    parser.add_argument("--only", help="the numbers of the runs to make, such as 5,10, from those that --steps gives")
    arguments = parser.parse_args()
    if arguments.replay:
        return replay(arguments.replay, arguments.driver)

    combinations = list(itertools.product(LANGUAGES, SHAPES, PROFILES))
    runs = -(-arguments.steps // arguments.run_steps)
    jobs = [(n, *combinations[n % len(combinations)], arguments.first_seed + n,
             min(arguments.run_steps, arguments.steps - n * arguments.run_steps)) for n in range(runs)]
    if arguments.only:
        wanted = {int(number) for number in arguments.only.split(",")}
        jobs = [job for job in jobs if job[0] in wanted]
        runs = len(jobs)
    started = time.time()
    results = []
    with ThreadPoolExecutor(arguments.jobs) as pool:
        for result in pool.map(lambda job: play(job, arguments), jobs):
            results.append(result)
            state = "FAULT " + json.dumps(result["faults"]) if result["faults"] else "ok"
            print(f"run {result['run']} seed {result['seed']} {result['language']} {result['shape']} "
                  f"{result['profile']}: {result['steps']} steps, {state}", flush=True)

    figures = collections.defaultdict(int)
    for result in results:
        for axis in ("language", "shape", "profile"):
            figures[f"{axis} {result[axis]}"] += result["steps"]
    summary = {"steps": sum(r["steps"] for r in results), "runs": len(results),
               "seeds": sorted(r["seed"] for r in results), "by": dict(sorted(figures.items())),
               "seconds": round(time.time() - started),
               "screens": sorted(set().union(*(r["screens"] for r in results))),
               "faults": [r for r in results if r["faults"]]}
    print(json.dumps({k: v for k, v in summary.items() if k not in ("faults", "screens")}, indent=1))
    print(f"{len(summary['screens'])} behaviours met: {' '.join(summary['screens'])}")
    print(f"{len(summary['faults'])} runs with faults")
    if arguments.report:
        pathlib.Path(arguments.report).write_text(json.dumps(summary, indent=1) + "\n")
    return 1 if summary["faults"] else 0


if __name__ == "__main__":
    sys.exit(main())
