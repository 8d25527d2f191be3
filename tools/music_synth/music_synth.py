#!/usr/bin/env python3
"""Makes the game's music loops from the scores in tracks/.

Each score (tracks/<name>.json) names its voices, the instruments they play from
instruments.json, and its sections' chords and lines (see score.py for how lines
are written). The track is rendered into a seamless mono loop at 48 kHz, encoded
as OGG Vorbis by `oggenc` (Debian package vorbis-tools) and decoded back with
`oggdec` to check what the game will play.

    python3 tools/music_synth/music_synth.py            # writes assets/music/*.ogg
    python3 tools/music_synth/music_synth.py --check    # lengths, peaks, loudness only
    python3 tools/music_synth/music_synth.py --only menu_theme

Noise is seeded per voice and the stream serial is fixed, so the output is the
same on every run.
"""

import argparse
import json
import math
import statistics
import struct
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from render import RATE, render_track  # noqa: E402
from score import arrange  # noqa: E402
from sfx_synth import read_wav  # noqa: E402

ROOT = HERE.parents[1]
QUALITY = 3
SERIAL = 1
# Music sits under the sound effects: its loudness stays this far below theirs.
UNDER_SFX_DB = 6.0
MAX_PEAK = 0.7


def db(level):
    return 20 * math.log10(max(level, 1e-9))


def encode(samples, path):
    peak = max(abs(s) for s in samples)
    if peak > MAX_PEAK:
        raise ValueError("the mix peaks at %.2f, over %.2f: lower the track's rms" % (peak, MAX_PEAK))
    pcm = b"".join(struct.pack("<h", round(s * 32767)) for s in samples)
    command = ["oggenc", "-Q", "-r", "-B", "16", "-C", "1", "-R", str(RATE), "-q", str(QUALITY)]
    command += ["-s", str(SERIAL), "-o", str(path), "-"]
    subprocess.run(command, input=pcm, check=True)


def decode(path):
    """The samples the file holds, as the game's decoder would read them."""
    pcm = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", str(path)], capture_output=True, check=True).stdout
    return [v / 32767 for (v,) in struct.iter_unpack("<h", pcm)]


def sfx_loudness():
    """The median RMS of the game's sound effects."""
    levels = []
    for path in sorted((ROOT / "assets" / "sounds").glob("*.wav")):
        _, samples = read_wav(path)
        levels.append(math.sqrt(sum(s * s for s in samples) / len(samples)))
    return statistics.median(levels) if levels else None


def check(path, expected_length, limits, sfx_rms):
    """A listen-free look at an encoded loop: length, peak, loudness and its seam."""
    samples = decode(path)
    length = len(samples) / RATE
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    # A click at the seam is a jump between the last and the first sample that the
    # music itself hardly ever makes.
    jumps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    usual_jump = jumps[int(0.99 * (len(jumps) - 1))]
    seam = abs(samples[0] - samples[-1])
    problems = []
    if abs(length - expected_length) > 1.0 / RATE:
        problems.append("length %.4f s, the score gives %.4f s" % (length, expected_length))
    if not limits["min_length"] <= length <= limits["max_length"]:
        problems.append("length %.1f s out of %.0f-%.0f s" % (length, limits["min_length"], limits["max_length"]))
    if peak > MAX_PEAK:
        problems.append("peak %.2f over %.2f" % (peak, MAX_PEAK))
    if sfx_rms and db(rms) > db(sfx_rms) - UNDER_SFX_DB:
        problems.append("not %.0f dB under the sound effects" % UNDER_SFX_DB)
    if seam > usual_jump:
        problems.append("a click at the seam (%.4f, usually at most %.4f)" % (seam, usual_jump))
    under = "%.1f dB under sfx" % (db(sfx_rms) - db(rms)) if sfx_rms else "no sfx to compare"
    print(
        "%-18s %6.2f s  peak %.2f (%.1f dBFS)  rms %.3f (%.1f dBFS, %s)  seam %.4f  %6.0f KiB  %s"
        % (path.name, length, peak, db(peak), rms, db(rms), under, seam, path.stat().st_size / 1024,
           "; ".join(problems) or "ok")
    )
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=ROOT / "assets" / "music", type=Path)
    parser.add_argument("--check", action="store_true", help="only check the loops already written")
    parser.add_argument("--only", help="the one track to make")
    args = parser.parse_args()
    kit = json.loads((HERE / "instruments.json").read_text())
    sfx_rms = sfx_loudness()
    ok = True
    for score_path in sorted((HERE / "tracks").glob("*.json")):
        name = score_path.stem
        if args.only and name != args.only:
            continue
        path = args.out / (name + ".ogg")
        try:
            track = json.loads(score_path.read_text())
            _, steps = arrange(track)
            if not args.check:
                args.out.mkdir(parents=True, exist_ok=True)
                encode(render_track(track, kit), path)
            expected = steps * 60.0 / track["tempo"] / track["steps_per_beat"]
            ok &= check(path, expected, track["limits"], sfx_rms)
        except (ValueError, KeyError) as error:
            print("%s: %s" % (score_path.name, error))
            ok = False
        except (OSError, subprocess.CalledProcessError) as error:
            print("%s: cannot run the Vorbis tools (Debian package vorbis-tools): %s" % (score_path.name, error))
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
