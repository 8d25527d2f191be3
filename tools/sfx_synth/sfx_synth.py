#!/usr/bin/env python3
"""Makes the game's short sound effects from synthesis parameters.

Each sound in sounds.json is a list of layers mixed together. A layer is one
oscillator (sine, square, triangle, saw or noise) with a pitch that sweeps
exponentially from `freq` to `freq_end` (or steps through `arpeggio`), an
attack / hold / exponential decay envelope, an optional vibrato and an optional
one-pole low-pass filter whose cutoff may sweep too. The mix is normalised to a
common peak and written as 16-bit mono PCM WAV.

    python3 tools/sfx_synth/sfx_synth.py            # writes assets/sounds/*.wav
    python3 tools/sfx_synth/sfx_synth.py --check    # lengths, peaks, loudness only

Noise is seeded per sound, so the output is the same on every run.
"""

import argparse
import json
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.8  # -1.9 dBFS: loud enough, never clipping
ROOT = Path(__file__).resolve().parents[2]


def oscillator(wave_kind, phase, duty, rng):
    if wave_kind == "sine":
        return math.sin(2 * math.pi * phase)
    frac = phase % 1.0
    if wave_kind == "square":
        return 1.0 if frac < duty else -1.0
    if wave_kind == "triangle":
        return 4 * frac - 1 if frac < 0.5 else 3 - 4 * frac
    if wave_kind == "saw":
        return 2 * frac - 1
    if wave_kind == "noise":
        return rng.uniform(-1.0, 1.0)
    raise ValueError("unknown wave: " + wave_kind)


def envelope(t, length, attack, hold, decay):
    """Linear attack, flat hold, then exponential decay to the end of the layer."""
    if t < attack:
        return t / attack if attack > 0 else 1.0
    t -= attack
    if t < hold:
        return 1.0
    t -= hold
    level = math.exp(-t / decay) if decay > 0 else 0.0
    # A short linear fade at the very end so no layer stops with a click.
    tail = length - (attack + hold + t)
    return level * min(1.0, tail / 0.005) if tail < 0.005 else level


def sweep(start, end, share):
    if end is None or end == start:
        return start
    return start * (end / start) ** share


def render_layer(layer, rng, rate=RATE):
    length = float(layer["length"])
    count = int(length * rate)
    kind = layer.get("wave", "sine")
    freq, freq_end = float(layer.get("freq", 440)), layer.get("freq_end")
    arpeggio = layer.get("arpeggio")  # frequency multipliers, one per equal step
    duty = float(layer.get("duty", 0.5))
    vib_rate, vib_depth = float(layer.get("vibrato_rate", 0)), float(layer.get("vibrato_depth", 0))
    attack, hold = float(layer.get("attack", 0.002)), float(layer.get("hold", 0))
    decay = float(layer.get("decay", length))
    cutoff, cutoff_end = layer.get("lowpass"), layer.get("lowpass_end")
    volume = float(layer.get("volume", 1.0))
    out, phase, filtered, noise_hold, noise_value = [], 0.0, 0.0, 0.0, 0.0
    for i in range(count):
        t = i / rate
        share = i / max(count - 1, 1)
        f = sweep(freq, freq_end, share)
        if arpeggio:
            f *= arpeggio[min(int(share * len(arpeggio)), len(arpeggio) - 1)]
        if vib_depth:
            f *= 1 + vib_depth * math.sin(2 * math.pi * vib_rate * t)
        phase += f / rate
        if kind == "noise":
            # Noise is sample-and-hold at the layer's frequency: lower sounds rougher.
            noise_hold += f / rate
            if noise_hold >= 1.0 or i == 0:
                noise_hold %= 1.0
                noise_value = rng.uniform(-1.0, 1.0)
            sample = noise_value
        else:
            sample = oscillator(kind, phase, duty, rng)
        if cutoff:
            c = sweep(float(cutoff), cutoff_end, share)
            alpha = 1 - math.exp(-2 * math.pi * c / rate)
            filtered += alpha * (sample - filtered)
            sample = filtered
        out.append(sample * envelope(t, length, attack, hold, decay) * volume)
    return out


def render(sound, seed, rate=RATE):
    rng = random.Random(seed)
    mix = []
    for layer in sound["layers"]:
        start = int(float(layer.get("start", 0)) * rate)
        samples = render_layer(layer, rng, rate)
        if len(mix) < start + len(samples):
            mix.extend([0.0] * (start + len(samples) - len(mix)))
        for i, s in enumerate(samples):
            mix[start + i] += s
    peak = max(abs(s) for s in mix) or 1.0
    return [s * PEAK / peak for s in mix]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples))


def read_wav(path):
    with wave.open(str(path), "rb") as f:
        if f.getnchannels() != 1 or f.getsampwidth() != 2:
            raise ValueError("not 16-bit mono: " + str(path))
        frames = f.readframes(f.getnframes())
        return f.getframerate(), [v / 32767 for (v,) in struct.iter_unpack("<h", frames)]


def check(path, limits):
    """A listen-free look at a written sound: length, peak, loudness, silence at the ends."""
    rate, samples = read_wav(path)
    length = len(samples) / rate
    peak = max(abs(s) for s in samples)
    rms = math.sqrt(sum(s * s for s in samples) / len(samples))
    edge = max(abs(s) for s in samples[-32:])
    problems = []
    if not limits["min_length"] <= length <= limits["max_length"]:
        problems.append("length %.3f s" % length)
    if not 0.5 <= peak < 0.99:
        problems.append("peak %.2f" % peak)
    if rms < 0.03:
        problems.append("too quiet (rms %.3f)" % rms)
    if edge > 0.02:
        problems.append("ends with a click (%.3f)" % edge)
    print("%-24s %6.3f s  peak %.2f  rms %.3f  %s" % (path.name, length, peak, rms, "; ".join(problems) or "ok"))
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--params", default=Path(__file__).with_name("sounds.json"), type=Path)
    parser.add_argument("--out", default=ROOT / "assets" / "sounds", type=Path)
    parser.add_argument("--check", action="store_true", help="only check the sounds already written")
    args = parser.parse_args()
    params = json.loads(args.params.read_text())
    ok = True
    for index, (name, sound) in enumerate(params["sounds"].items()):
        path = args.out / (name + ".wav")
        if not args.check:
            args.out.mkdir(parents=True, exist_ok=True)
            write_wav(path, render(sound, seed=index + 1))
        ok &= check(path, params["limits"])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
