"""Reads a track's score into timed note events.

Time is counted in steps (a sixteenth note when `steps_per_beat` is 4). A track has
sections; each section has a chord line and one line per voice. Lines are written as
words separated by spaces:

    e5:2 a5 b5 c6:4 | f5:6 ~:2 r:4      notes, a tie (~), a rest (r), a bar check (|)
    1:2 8 5 8                           chord tones of the chord sounding at the time
    chord:16                            the whole chord as a fast chip arpeggio
    x...x...X.o.....                    a drum grid: one character per step
    @name  @name*3                      a named pattern from the track's `patterns`

A note's length in steps follows its colon and carries over to the next words that
give none. Chord tones count up from the chord's root: 1, 3, 5, 7, 8 (the octave),
10, 12 and so on. In drum grids `X` is an accent, `x` a normal hit, `o` a ghost note
and `.` nothing.
"""

import re

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "dim": (0, 3, 6),
}
DRUM_VELOCITY = {"X": 1.0, "x": 0.7, "o": 0.4, ".": 0.0}
# Steps of the scale above the root that a chord tone names when the chord lacks it.
SCALE_STEPS = {2: 2, 4: 5, 6: 9, 7: 10}


class ScoreError(ValueError):
    pass


def parse_pitch(word):
    """MIDI number of a note name such as a4, c#5 or bb3; None when the word is none."""
    match = re.fullmatch(r"([a-g])([#b]?)(-?\d)", word)
    if not match:
        return None
    letter, accidental, octave = match.groups()
    shift = {"#": 1, "b": -1, "": 0}[accidental]
    return 12 * (int(octave) + 1) + NOTE_NAMES[letter] + shift


def parse_chord(word):
    """(root pitch class, intervals) of a chord symbol such as Am, F, G7 or Dsus4."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", word)
    if not match or match.group(3) not in CHORD_QUALITIES:
        raise ScoreError("unknown chord: " + word)
    letter, accidental, quality = match.groups()
    root = (NOTE_NAMES[letter.lower()] + {"#": 1, "b": -1, "": 0}[accidental]) % 12
    return root, CHORD_QUALITIES[quality]


def chord_tone(degree, intervals):
    """Semitones above the root of chord tone `degree` (1 = root, 8 = octave)."""
    if degree < 1:
        raise ScoreError("chord tones count from 1: %d" % degree)
    octave, step = divmod(degree - 1, 7)
    step += 1
    named = {1: 0, 3: 1, 5: 2, 7: 3}.get(step)
    if named is not None and named < len(intervals):
        semitones = intervals[named]
    else:
        semitones = SCALE_STEPS[step]
    return 12 * octave + semitones


def expand(line, patterns, depth=0):
    """The words of a line with every @pattern replaced by its own words."""
    if depth > 8:
        raise ScoreError("patterns nest too deep: " + line)
    words = []
    for word in line.split():
        if not word.startswith("@"):
            words.append(word)
            continue
        name, _, times = word[1:].partition("*")
        if name not in patterns:
            raise ScoreError("unknown pattern: " + name)
        count = int(times) if times else 1
        words.extend(expand(patterns[name], patterns, depth + 1) * count)
    return words


def split_length(word, last):
    head, colon, steps = word.partition(":")
    if not colon:
        return head, last
    if not steps.isdigit() or int(steps) == 0:
        raise ScoreError("bad length: " + word)
    return head, int(steps)


def parse_notes(words, bar_steps):
    """Note events (start step, steps, what) and the line's length in steps.

    `what` is ("pitch", midi), ("tone", degree) or ("chord",).
    """
    events, step, last = [], 0, 1
    for word in words:
        if word == "|":
            if step % bar_steps:
                raise ScoreError("bar check at step %d: %s" % (step, " ".join(words)))
            continue
        head, last = split_length(word, last)
        if head == "r":
            pass
        elif head == "~":
            if not events or events[-1][0] + events[-1][1] != step:
                raise ScoreError("a tie follows no note: " + " ".join(words))
            start, steps, what = events[-1]
            events[-1] = (start, steps + last, what)
        elif head == "chord":
            events.append((step, last, ("chord",)))
        elif head.isdigit():
            events.append((step, last, ("tone", int(head))))
        else:
            pitch = parse_pitch(head)
            if pitch is None:
                raise ScoreError("unknown note: " + word)
            events.append((step, last, ("pitch", pitch)))
        step += last
    return events, step


def parse_grid(words):
    """Drum hits (step, velocity) and the line's length in steps."""
    hits, step = [], 0
    for word in words:
        for char in word:
            if char not in DRUM_VELOCITY:
                raise ScoreError("unknown drum hit %r in %s" % (char, word))
            if DRUM_VELOCITY[char]:
                hits.append((step, DRUM_VELOCITY[char]))
            step += 1
    return hits, step


def parse_chords(words, bar_steps):
    """Chords (start step, steps, root, intervals); a chord lasts a bar unless told."""
    chords, step = [], 0
    for word in words:
        head, steps = split_length(word, bar_steps)
        root, intervals = parse_chord(head)
        chords.append((step, steps, root, intervals))
        step += steps
    return chords, step


def chord_at(chords, step):
    for start, steps, root, intervals in chords:
        if start <= step < start + steps:
            return root, intervals
    raise ScoreError("no chord at step %d" % step)


def root_from(root, lowest):
    """The MIDI number of pitch class `root` at or just above the note `lowest`."""
    return lowest + (root - lowest) % 12


def voice_events(line, voice, patterns, chords, bar_steps, section_steps):
    """One section's events of one voice, the line repeated to fill the section.

    Melodic events are (step, steps, [midi, ...]): one note, or a chord to arpeggiate.
    Drum events are (step, velocity).
    """
    words = expand(line, patterns)
    if "drum" in voice:
        events, steps = parse_grid(words)
    else:
        events, steps = parse_notes(words, bar_steps)
    if steps == 0 or section_steps % steps:
        raise ScoreError("a line of %d steps does not fill %d: %s" % (steps, section_steps, line))
    repeated = []
    for offset in range(0, section_steps, steps):
        repeated.extend((start + offset,) + tuple(rest) for start, *rest in events)
    if "drum" in voice:
        return repeated
    lowest = parse_pitch(voice.get("from", "c4"))
    notes = []
    for start, length, what in repeated:
        if what[0] == "pitch":
            notes.append((start, length, [what[1]]))
            continue
        root, intervals = chord_at(chords, start)
        base = root_from(root, lowest)
        if what[0] == "tone":
            notes.append((start, length, [base + chord_tone(what[1], intervals)]))
        else:
            notes.append((start, length, [base + i for i in intervals]))
    return notes


def arrange(track):
    """Every voice's events over the whole track, and the track's length in steps."""
    bar_steps = track["beats_per_bar"] * track["steps_per_beat"]
    patterns = track.get("patterns", {})
    events = {name: [] for name in track["voices"]}
    step = 0
    for section in track["sections"]:
        chords, steps = parse_chords(expand(section["chords"], patterns), bar_steps)
        if steps % bar_steps:
            raise ScoreError("section %s does not end on a bar" % section["name"])
        for name, line in section.items():
            if name in ("name", "chords", "about"):
                continue
            if name not in track["voices"]:
                raise ScoreError("section %s names no voice %s" % (section["name"], name))
            for start, *rest in voice_events(line, track["voices"][name], patterns, chords, bar_steps, steps):
                events[name].append((start + step,) + tuple(rest))
        step += steps
    return events, step
