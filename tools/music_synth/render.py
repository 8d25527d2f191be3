"""Renders an arranged track into one seamless mono loop.

Every note is one layer of the sound effect synthesiser (an oscillator under an
attack / hold / decay envelope), every drum hit one of its layered sounds. Each
voice is mixed into its own buffer, filtered and echoed there, and then folded
onto the loop: whatever rings past the loop's end (long notes, echoes) is added
to its start, so the last sample runs on into the first without a click.
"""

import math
import random
import sys
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "sfx_synth"))
from sfx_synth import render as render_sound, render_layer  # noqa: E402

from score import arrange  # noqa: E402

# The engine mixes at 48 kHz: a loop at that rate plays sample for sample, with no
# resampler to soften its edges.
RATE = 48000
# Echo repeats are dropped once they fall this far (-80 dB).
ECHO_FLOOR = 1e-4
LAYER_KEYS = ("wave", "duty", "attack", "decay", "vibrato_rate", "vibrato_depth", "lowpass", "volume")


def midi_to_freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def note_layer(instrument, notes, seconds):
    """The synthesiser layer of one note; several notes make a fast arpeggio."""
    gated = seconds * instrument.get("gate", 1.0)
    layer = {key: instrument[key] for key in LAYER_KEYS if key in instrument}
    layer["freq"] = midi_to_freq(notes[0])
    layer["length"] = gated + instrument.get("tail", 0.0)
    layer["hold"] = gated * instrument.get("hold", 0.0)
    if len(notes) > 1:
        tones = max(1, round(layer["length"] / instrument["arp_step"]))
        layer["arpeggio"] = [2 ** ((notes[i % len(notes)] - notes[0]) / 12) for i in range(tones)]
    return layer


def add_into(buffer, start, samples, gain):
    end = start + len(samples)
    if len(buffer) < end:
        buffer.extend(array("d", bytes(8 * (end - len(buffer)))))
    for i, s in enumerate(samples):
        buffer[start + i] += s * gain


def render_notes(events, instrument, step_seconds, rng):
    buffer, cache = array("d"), {}
    for start, steps, notes in events:
        key = (steps, tuple(notes))
        if key not in cache:
            cache[key] = render_layer(note_layer(instrument, notes, steps * step_seconds), rng, RATE)
        add_into(buffer, round(start * step_seconds * RATE), cache[key], 1.0)
    return buffer


def render_drums(events, sound, step_seconds, seed):
    buffer, hit = array("d"), render_sound(sound, seed, RATE)
    for start, velocity in events:
        add_into(buffer, round(start * step_seconds * RATE), hit, velocity)
    return buffer


def lowpass(buffer, cutoff):
    alpha = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    state = 0.0
    for i, s in enumerate(buffer):
        state += alpha * (s - state)
        buffer[i] = state


def highpass(buffer, cutoff):
    """Takes out what a narrow pulse carries below `cutoff`: its offset from zero."""
    alpha = 1 / (1 + 2 * math.pi * cutoff / RATE)
    state, previous = 0.0, 0.0
    for i, s in enumerate(buffer):
        state = alpha * (state + s - previous)
        previous = s
        buffer[i] = state


def echo(buffer, delay, feedback, mix):
    """Adds repeats `delay` samples apart, each `feedback` times the one before."""
    repeats = math.ceil(math.log(ECHO_FLOOR) / math.log(feedback)) if 0 < feedback < 1 else 1
    dry = len(buffer)
    buffer.extend(array("d", bytes(8 * delay * repeats)))
    wet = array("d", bytes(8 * len(buffer)))
    for i in range(delay, len(buffer)):
        wet[i] = (buffer[i - delay] if i - delay < dry else 0.0) + feedback * wet[i - delay]
    for i, w in enumerate(wet):
        buffer[i] += mix * w


def fold(buffer, loop):
    """The buffer wrapped onto `loop` samples."""
    out = array("d", bytes(8 * loop))
    for i, s in enumerate(buffer):
        out[i % loop] += s
    return out


def render_voice(voice, events, kit, step_seconds, seed):
    if "drum" in voice:
        buffer = render_drums(events, kit["drums"][voice["drum"]], step_seconds, seed)
    else:
        instrument = kit["instruments"][voice["instrument"]]
        buffer = render_notes(events, instrument, step_seconds, random.Random(seed))
    if "lowpass" in voice:
        lowpass(buffer, voice["lowpass"])
    if "highpass" in voice:
        highpass(buffer, voice["highpass"])
    if "echo" in voice:
        e = voice["echo"]
        echo(buffer, round(e["steps"] * step_seconds * RATE), e["feedback"], e["mix"])
    volume = voice.get("volume", 1.0)
    for i, s in enumerate(buffer):
        buffer[i] = s * volume
    return buffer


def render_track(track, kit):
    """The loop's samples, scaled to the track's `rms`."""
    events, steps = arrange(track)
    step_seconds = 60.0 / track["tempo"] / track["steps_per_beat"]
    loop = round(steps * step_seconds * RATE)
    if abs(loop - steps * step_seconds * RATE) > 1e-6:
        raise ValueError("the tempo gives steps of no whole number of samples")
    mix = array("d", bytes(8 * loop))
    for index, (name, voice) in enumerate(track["voices"].items()):
        folded = fold(render_voice(voice, events[name], kit, step_seconds, index + 1), loop)
        for i, s in enumerate(folded):
            mix[i] += s
    rms = math.sqrt(sum(s * s for s in mix) / loop) or 1.0
    gain = track["rms"] / rms
    return [s * gain for s in mix]
