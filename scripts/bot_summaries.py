#!/usr/bin/env python3
"""Prints the bots' summary lines over seeds 1-5 on every difficulty, one per run and
without the frame times (which vary from run to run), so that the runs of two builds
can be diffed to show a change left the game's behaviour alone:

    python3 scripts/bot_summaries.py --game base/bin/game > before.txt
    python3 scripts/bot_summaries.py --game build-rel/bin/game > after.txt
    diff before.txt after.txt
"""

import argparse
import concurrent.futures
import json
import pathlib
import sys

# The bots are played as the bot table plays them.
sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "bench"))
from bot_table import BOTS, DIFFICULTIES, play  # noqa: E402


def summary(game, bot, difficulty, seed, frames):
    try:
        fields = play(game, bot, difficulty, seed, frames)
    except RuntimeError as error:
        return str(error).splitlines()[0]
    return json.dumps({key: value for key, value in fields.items() if "_frame_ms" not in key})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build-rel/bin/game")
    parser.add_argument("--frames", type=int, default=36000)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    runs = [(bot, difficulty, seed) for bot in BOTS for difficulty in DIFFICULTIES for seed in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        lines = pool.map(lambda run: summary(args.game, *run, args.frames), runs)
        for (bot, difficulty, seed), line in zip(runs, lines):
            print(f"{bot} {difficulty} {seed} {line}")


if __name__ == "__main__":
    main()
