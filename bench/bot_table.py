#!/usr/bin/env python3
"""The balance table: the bots play headless runs over seeds and difficulties, in
parallel processes, and the medians of their summary lines are printed.

    python3 bench/bot_table.py                      # build-rel/bin/game, 10 minutes, seeds 1-5
    python3 bench/bot_table.py --game build/bin/game --minutes 3 --seeds 1 2 3

A release build plays ten minutes in well under a minute per run.
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import tempfile

DIFFICULTIES = ["easy", "normal", "hard"]
BOTS = ["kite", "idle"]
FRAMES_PER_SECOND = 60


def play(game, bot, difficulty, seed, frames):
    with tempfile.TemporaryDirectory(prefix="bot_table_") as user_dir:
        out = subprocess.run(
            [game, "--headless", "--bot", bot, "--difficulty", difficulty, "--seed", str(seed),
             "--frames", str(frames), "--user-dir", user_dir],
            capture_output=True, text=True, check=False,
            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    lines = [line for line in out.stdout.splitlines() if line.startswith("{")]
    if not lines:
        raise RuntimeError(f"{bot} {difficulty} seed {seed}: no summary line\n{out.stderr[-2000:]}")
    return json.loads(lines[-1])


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def level_at(run, seconds):
    return 1 + sum(1 for t in run["level_seconds"] if t <= seconds)


def nth(values, index):
    return values[index] if index < len(values) else None


def row(runs):
    """One line of figures, each the median over the seeds."""
    first_waves = [r["wave_seconds"][:10] for r in runs]
    shortest = [min(w) if w else None for w in first_waves]
    longest = [max(w) if w else None for w in first_waves]
    return {
        "first kill s": median(r["first_kill_seconds"] for r in runs),
        "kills 60 s": median(r["kills_at_60_seconds"] for r in runs),
        "level 2 s": median(nth(r["level_seconds"], 0) for r in runs),
        "level 3 min": median(level_at(r, 180) for r in runs),
        "wave 1 s": median(nth(r["wave_end_seconds"], 0) for r in runs),
        "waves": median(r["wave_index"] for r in runs),
        "wave min s": median(shortest),
        "wave max s": median(longest),
        "deaths": median(r["deaths"] for r in runs),
        # A run without a death counts as surviving to its end.
        "first death s": median(r["first_death_seconds"] if r["deaths"] else r["seconds"] for r in runs),
        "level": median(r["level"] for r in runs),
        "kills": median(r["kills"] for r in runs),
    }


def show(value):
    if value is None:
        return "-"
    return f"{value:.1f}" if isinstance(value, float) and not value.is_integer() else str(int(value))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default="build-rel/bin/game")
    parser.add_argument("--minutes", type=float, default=10.0)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--bots", nargs="+", default=BOTS, choices=BOTS)
    parser.add_argument("--difficulties", nargs="+", default=DIFFICULTIES, choices=DIFFICULTIES)
    parser.add_argument("--runs", help="also write every summary line to this file")
    args = parser.parse_args()
    frames = int(args.minutes * 60 * FRAMES_PER_SECOND)

    jobs = [(bot, d, s) for bot in args.bots for d in args.difficulties for s in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {job: pool.submit(play, args.game, *job, frames) for job in jobs}
        results = {job: future.result() for job, future in futures.items()}
    if args.runs:
        with open(args.runs, "w", encoding="utf-8") as out:
            for (bot, d, s), line in results.items():
                out.write(json.dumps({"bot": bot, "difficulty": d, "seed": s, **line}) + "\n")

    print(f"Medians over seeds {' '.join(map(str, args.seeds))}, {args.minutes:g} minutes each; "
          "times in seconds of play from the mage's appearance; wave min/max over waves 1-10.")
    header = None
    for bot in args.bots:
        for d in args.difficulties:
            figures = row([results[(bot, d, s)] for s in args.seeds])
            if header is None:
                header = ["bot", "difficulty"] + list(figures)
                print("| " + " | ".join(header) + " |")
                print("|" + "---|" * len(header))
            print("| " + " | ".join([bot, d] + [show(v) for v in figures.values()]) + " |")


if __name__ == "__main__":
    main()
