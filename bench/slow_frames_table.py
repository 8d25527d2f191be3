#!/usr/bin/env python3
"""The worst frames of the bots' runs, for two builds side by side: every bot, difficulty
and seed is played by both (interleaved, in parallel processes) with --slow-frames, and
a table shows the summary's worst frame and worst after the first second (wall clock),
with the worst processor time of a frame (its own thread's, so that the machine's other
load leaves it alone, though a wait on the disk does not show in it). Below the table,
each run's costliest frame after the first second, with the steps that took its time.

    python3 bench/slow_frames_table.py --before base/bin/game --after build-rel/bin/game
    python3 bench/slow_frames_table.py --after build-rel/bin/game --seeds 1 2 --jobs 4
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import tempfile

from bot_table import BOTS, DIFFICULTIES

LINE = re.compile(r"slow frame (\d+) at ([\d.]+) s: ([\d.]+) ms \(cpu ([\d.]+)\)(.*)")


def play(game, bot, difficulty, seed, frames, threshold):
    with tempfile.TemporaryDirectory(prefix="slow_frames_") as user_dir:
        out = subprocess.run(
            [game, "--headless", "--bot", bot, "--difficulty", difficulty, "--seed", str(seed), "--frames",
             str(frames), "--user-dir", user_dir, "--slow-frames", str(threshold)],
            capture_output=True, text=True, check=False,
            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    lines = [line for line in out.stdout.splitlines() if line.startswith("{")]
    if not lines:
        raise RuntimeError(f"{game} {bot} {difficulty} seed {seed}: no summary line\n{out.stderr[-2000:]}")
    slow = [m for m in map(LINE.match, out.stderr.splitlines()) if m]
    slow = [(int(m[1]), float(m[2]), float(m[3]), float(m[4]), m[5]) for m in slow]
    after_first_second = [f for f in slow if f[1] > 1.0]
    return {
        "summary": json.loads(lines[-1]),
        "cpu": max((f[3] for f in slow), default=None),
        "costliest": max(after_first_second, key=lambda f: f[3], default=None),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before")
    parser.add_argument("--after", default="build-rel/bin/game")
    parser.add_argument("--frames", type=int, default=36000)
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3, 4, 5])
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--threshold", type=float, default=2.0, help="ms: frames slower than this are logged")
    args = parser.parse_args()
    games = {"before": args.before, "after": args.after} if args.before else {"after": args.after}
    runs = [(b, d, s, name) for b in BOTS for d in DIFFICULTIES for s in args.seeds for name in games]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(runs, pool.map(
            lambda r: play(games[r[3]], r[0], r[1], r[2], args.frames, args.threshold), runs)))

    def shown(value):
        return f"<{args.threshold:g}" if value is None else f"{value:.1f}"

    def cells(bot, difficulty, seed, pick):
        return " / ".join(shown(pick(results[(bot, difficulty, seed, name)])) for name in games)

    print(f"builds: {' / '.join(games)}; ms")
    print("| bot | difficulty | seed | worst frame | worst after 1 s | worst cpu | worst cpu after 1 s |")
    print("|---|---|---|---|---|---|---|")
    for bot in BOTS:
        for difficulty in DIFFICULTIES:
            for seed in args.seeds:
                row = [cells(bot, difficulty, seed, lambda r: r["summary"]["worst_frame_ms"]),
                       cells(bot, difficulty, seed, lambda r: r["summary"]["worst_frame_ms_after_1s"]),
                       cells(bot, difficulty, seed, lambda r: r["cpu"]),
                       cells(bot, difficulty, seed, lambda r: r["costliest"] and r["costliest"][3])]
                print(f"| {bot} | {difficulty} | {seed} | " + " | ".join(row) + " |")
    for name in games:
        print(f"\n{name}: the costliest frame after the first second")
        for (bot, difficulty, seed, build), result in results.items():
            if build == name and result["costliest"]:
                frame, seconds, wall, cpu, steps = result["costliest"]
                print(f"  {bot} {difficulty} {seed}: frame {frame} at {seconds:.1f} s, {wall:.2f} ms, "
                      f"cpu {cpu:.2f}{steps[:200]}")


if __name__ == "__main__":
    main()
