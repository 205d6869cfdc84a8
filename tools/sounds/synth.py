#!/usr/bin/env python3
"""Synthesises the game's sound clips and its background music loop.

    python3 tools/sounds/synth.py [ASSETS_DIR]

Writes 16-bit mono WAV clips (22050 Hz) into ASSETS_DIR/sounds, the music loop
as OGG (through Debian's oggenc, with a fixed stream serial so the file is the
same on every run; as WAV when oggenc is missing), and tables/sounds.json.
Everything is soft-edged and gentle: a child hears these hundreds of times.
"""

import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def n(name):
    """MIDI number of a note name such as 'C5' or 'F#4'."""
    base = NOTE[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


class Track:
    """A mono float buffer; notes are added in; wrap makes tails loop round."""

    def __init__(self, seconds, wrap=False):
        self.data = [0.0] * int(seconds * RATE)
        self.wrap = wrap

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        L = len(self.data)
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= L:
                if not self.wrap:
                    break
                i %= L
            self.data[i] += v * gain

    def normalised(self, peak=0.7):
        m = max(1e-9, max(abs(v) for v in self.data))
        g = peak / m
        out = [v * g for v in self.data]
        if not self.wrap:   # soft edges so no clip starts or ends with a click
            fade = int(0.004 * RATE)
            for k in range(min(fade, len(out))):
                out[k] *= k / fade
                out[-1 - k] *= k / fade
        return out


# ---------------------------------------------------------------- voices

def env(t, attack, decay):
    """Quick rise, exponential fall."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def bell(freq, dur, decay=0.25, bright=1.0):
    """FM bell: a clean, glassy chime."""
    out = []
    for k in range(int(dur * RATE)):
        t = k / RATE
        e = env(t, 0.003, decay)
        mod = math.sin(TAU * freq * 3.5 * t) * 1.6 * bright * math.exp(-t / (decay * 0.6))
        out.append(e * math.sin(TAU * freq * t + mod))
    return out


def marimba(freq, dur, decay=0.22):
    out = []
    for k in range(int(dur * RATE)):
        t = k / RATE
        e = env(t, 0.002, decay)
        out.append(e * (math.sin(TAU * freq * t) + 0.25 * math.sin(TAU * freq * 4 * t) * math.exp(-t / 0.04)))
    return out


def pluck(freq, dur, decay=0.35, tone=0.4):
    """Soft triangle pluck with a little upper partial."""
    out = []
    for k in range(int(dur * RATE)):
        t = k / RATE
        ph = (freq * t) % 1.0
        tri = 4 * abs(ph - 0.5) - 1
        e = env(t, 0.004, decay)
        out.append(e * (tri * (1 - tone) + tone * math.sin(TAU * 2 * freq * t) * math.exp(-t / 0.1)))
    return out


def soft_lead(freq, dur, vibrato=0.0, attack=0.02, release=0.08):
    """Rounded square-ish lead (a few odd harmonics), held then released."""
    out = []
    N = int(dur * RATE)
    for k in range(N):
        t = k / RATE
        f = freq * (1 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.2))
        ph = TAU * f * t
        v = math.sin(ph) + math.sin(3 * ph) / 5 + math.sin(5 * ph) / 14
        a = min(1.0, t / attack) * min(1.0, (dur - t) / release)
        out.append(v * max(0.0, a))
    return out


def sweep(f0, f1, dur, decay=None, shape=1.0):
    """Sine gliding from f0 to f1."""
    out = []
    ph = 0.0
    N = int(dur * RATE)
    for k in range(N):
        u = k / N
        f = f0 + (f1 - f0) * (u ** shape)
        ph += TAU * f / RATE
        e = math.exp(-k / RATE / decay) if decay else min(1.0, (N - k) / (0.02 * RATE))
        out.append(math.sin(ph) * e * min(1.0, k / (0.002 * RATE)))
    return out


def noise(dur, decay, cutoff, rng, highpass=False):
    """Filtered noise burst (one-pole low-pass, or its high-pass remainder)."""
    out = []
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    for k in range(int(dur * RATE)):
        x = rng.uniform(-1, 1)
        y += a * (x - y)
        v = (x - y) if highpass else y
        out.append(v * math.exp(-k / RATE / decay))
    return out


def kick(dur=0.25):
    return sweep(150, 50, dur, decay=0.09, shape=0.3)


# ---------------------------------------------------------------- clips

def clip(seconds, parts):
    tr = Track(seconds)
    for start, samples, gain in parts:
        tr.add(start, samples, gain)
    return tr.normalised()


def effects(rng):
    out = {}
    out["buttonClick"] = clip(0.12, [(0, sweep(900, 620, 0.1, decay=0.035, shape=0.5), 1.0),
                                     (0, noise(0.02, 0.004, 3000, rng), 0.15)])
    out["crossBtnClick"] = clip(0.2, [(0, pluck(midi(n("A5")), 0.1, 0.05), 1.0),
                                      (0.06, pluck(midi(n("E5")), 0.14, 0.06), 1.0)])
    out["SelectClick"] = clip(0.4, [(0, bell(midi(n("E6")), 0.3, 0.12), 0.8),
                                    (0.07, bell(midi(n("B6")), 0.3, 0.15), 0.6)])
    out["categoryClick"] = clip(0.12, [(0, marimba(midi(n("G5")), 0.11, 0.035), 1.0)])
    arp = [n("C6"), n("E6"), n("G6"), n("C7")]
    out["itemUnlockClick"] = clip(0.9, [(0.06 * i, bell(midi(m), 0.6, 0.18), 0.6) for i, m in enumerate(arp)] +
                                  [(0.25, sweep(2000, 3200, 0.5, decay=0.15), 0.08)])
    tune = [("G5", 0.0, 0.12), ("C6", 0.13, 0.12), ("E6", 0.26, 0.12), ("G6", 0.39, 0.6)]
    parts = [(s, soft_lead(midi(n(m)), d, vibrato=0.004), 0.5) for m, s, d in tune]
    parts += [(0.39, pluck(midi(n("C4")), 0.7, 0.3), 0.6), (0.39, pluck(midi(n("E5")), 0.7, 0.4), 0.3),
              (0.0, kick(), 0.5), (0.39, kick(), 0.6)]
    out["LetsPlay"] = clip(1.2, parts)
    return out


def cheers(rng):
    c = []
    # 0 sparkle: a soft rising shimmer with twinkles
    parts = [(0, sweep(900, 2400, 0.45, decay=0.3, shape=0.6), 0.4)]
    parts += [(0.05 + 0.07 * i, bell(midi(n(m)), 0.25, 0.08), 0.35)
              for i, m in enumerate(["E6", "G6", "B6", "E7", "G7"])]
    c.append(clip(0.6, parts))
    # 1 coins: a cascade of little dings
    parts = [(0.07 * i, bell(midi(n(m)), 0.3, 0.1), 0.5) for i, m in enumerate(["B6", "E7", "B6", "E7", "G#7"])]
    c.append(clip(0.7, parts))
    # 2 ball drop: a bouncy boing
    parts = [(0.0, sweep(500, 180, 0.25, decay=0.12, shape=0.5), 1.0),
             (0.22, sweep(420, 200, 0.18, decay=0.08, shape=0.5), 0.6),
             (0.38, sweep(380, 220, 0.12, decay=0.05, shape=0.5), 0.35)]
    c.append(clip(0.6, parts))
    # 3 yay: a quick happy strum
    c.append(clip(1.0, [(0.04 * i, pluck(midi(n(m)), 0.9, 0.45), 0.5) for i, m in enumerate(["C5", "E5", "G5", "C6", "E6"])]))
    # 4 win fanfare
    fan = [("C5", 0.0, 0.14), ("E5", 0.15, 0.14), ("G5", 0.3, 0.14), ("C6", 0.45, 0.3), ("G5", 0.78, 0.12),
           ("C6", 0.92, 0.9)]
    parts = [(s, soft_lead(midi(n(m)), d, vibrato=0.005), 0.45) for m, s, d in fan]
    parts += [(0.92, soft_lead(midi(n(m)), 0.9, attack=0.05, release=0.3), 0.18) for m in ("E5", "G5")]
    parts += [(0.92, pluck(midi(n("C3")), 1.0, 0.5), 0.7), (0.0, kick(), 0.4), (0.45, kick(), 0.4), (0.92, kick(), 0.6)]
    parts += [(0.92 + 0.05 * i, bell(midi(n(m)), 0.5, 0.2), 0.15) for i, m in enumerate(["C7", "E7", "G7"])]
    c.append(clip(2.0, parts))
    # 5 try again: a gentle, slow "aww" that falls and settles
    tune = [("E5", 0.0, 0.35), ("D5", 0.33, 0.35), ("C5", 0.66, 0.7)]
    parts = [(s, soft_lead(midi(n(m)), d, vibrato=0.008, attack=0.05, release=0.2), 0.35) for m, s, d in tune]
    parts += [(0.66, pluck(midi(n("A3")), 0.8, 0.5), 0.4), (0.66, pluck(midi(n("E4")), 0.8, 0.5), 0.25)]
    c.append(clip(1.5, parts))
    # 6 magic: a harp sweep up two octaves
    scale_ = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"]
    c.append(clip(1.2, [(0.05 * i, pluck(midi(n(m)), 0.6, 0.3, 0.2), 0.35) for i, m in enumerate(scale_)]))
    # 7 bubbles: little pops rising
    parts = []
    for i in range(6):
        f = 300 + 90 * i + rng.uniform(-30, 30)
        parts.append((0.1 * i + rng.uniform(0, 0.03), sweep(f, f * 2.6, 0.07, decay=0.03, shape=0.4), 0.6))
    c.append(clip(0.8, parts))
    # 8 xylophone run up the scale
    run = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"]
    c.append(clip(1.0, [(0.065 * i, marimba(midi(n(m)), 0.35, 0.12), 0.6) for i, m in enumerate(run)]))
    # 9 camera shutter: click, clack
    parts = [(0.0, noise(0.03, 0.006, 4000, rng), 0.8), (0.0, sweep(1800, 900, 0.02, decay=0.006), 0.4),
             (0.11, noise(0.05, 0.01, 2500, rng), 0.7), (0.11, sweep(900, 500, 0.03, decay=0.01), 0.4)]
    c.append(clip(0.3, parts))
    return c


CHEER_NAMES = ["sparkle", "coins", "ball_drop", "yay", "win_fanfare", "try_again", "magic", "bubbles",
               "xylophone", "camera_shutter"]


# ---------------------------------------------------------------- music

BPM = 112
BEAT = 60.0 / BPM
BARS = 16
CHORDS = [("C", ["C4", "E4", "G4"], "C3"), ("G", ["B3", "D4", "G4"], "G2"), ("Am", ["C4", "E4", "A4"], "A2"),
          ("F", ["C4", "F4", "A4"], "F2")]
PROGRESSION = [0, 1, 2, 3, 0, 1, 2, 3, 3, 0, 1, 2, 3, 1, 0, 0]
SCALE = [n(x) for x in ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")]


def melody(rng):
    """A singable tune: a four-bar motif over the chords, varied on repeats."""
    motif_rhythm = [(0, 1), (1, 0.5), (1.5, 0.5), (2, 1.5), (3.5, 0.5)]
    notes = []
    idx = 2
    for bar in range(BARS):
        chord = CHORDS[PROGRESSION[bar]]
        tones = [n(t) + 12 for t in chord[1]]
        rhythm = motif_rhythm if bar % 4 != 3 else [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)]
        for k, (beat, length) in enumerate(rhythm):
            if k == 0 or beat == 2:
                pitch = min(tones, key=lambda t: abs(t - SCALE[idx]))   # land on a chord tone
            else:
                idx = max(0, min(len(SCALE) - 1, idx + rng.choice([-1, 1, 1, 2, -2])))
                pitch = SCALE[idx]
            idx = min(range(len(SCALE)), key=lambda i: abs(SCALE[i] - pitch))
            notes.append((bar * 4 + beat, length, pitch))
    return notes


def music(rng):
    seconds = BARS * 4 * BEAT
    tr = Track(seconds, wrap=True)
    for beat, length, pitch in melody(rng):
        tr.add(beat * BEAT, marimba(midi(pitch), length * BEAT + 0.4, 0.3), 0.34)
        tr.add(beat * BEAT, bell(midi(pitch + 12), 0.3, 0.08, 0.5), 0.05)
    for bar in range(BARS):
        name, tones, bass = CHORDS[PROGRESSION[bar]]
        t0 = bar * 4 * BEAT
        for b in (0, 2):
            tr.add(t0 + b * BEAT, pluck(midi(n(bass)), 1.8 * BEAT, 0.5, 0.15), 0.45)
        for b in (0.5, 1.5, 2.5, 3.5):   # off-beat chord plucks give the bounce
            for i, t in enumerate(tones):
                tr.add(t0 + b * BEAT + 0.008 * i, pluck(midi(n(t)), 0.45 * BEAT, 0.12, 0.3), 0.12)
        for b in range(4):
            tr.add(t0 + b * BEAT, kick(0.2), 0.28 if b in (0, 2) else 0.12)
            tr.add(t0 + (b + 0.5) * BEAT, noise(0.05, 0.015, 6000, rng, highpass=True), 0.05)
        if bar % 4 == 3:   # a little sparkle at the end of each phrase
            tr.add(t0 + 3.5 * BEAT, sweep(1200, 2400, 0.4, decay=0.2), 0.04)
    return tr.normalised(0.6), seconds


# ---------------------------------------------------------------- files

def write_wav(path, samples):
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in samples))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    folder = os.path.join(root, "sounds")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    rng = random.Random(20240601)
    table = {"clips": {}, "arrayOfCheerUps": [], "music": None}
    for name, samples in effects(rng).items():
        write_wav(os.path.join(folder, name + ".wav"), samples)
        table["clips"][name] = "sounds/%s.wav" % name
    for i, samples in enumerate(cheers(rng)):
        rel = "sounds/cheer_%d_%s.wav" % (i, CHEER_NAMES[i])
        write_wav(os.path.join(root, rel), samples)
        table["arrayOfCheerUps"].append(rel)
    loop, seconds = music(rng)
    wav = os.path.join(folder, "music_loop.wav")
    write_wav(wav, loop)
    if shutil.which("oggenc"):
        ogg = os.path.join(folder, "music_loop.ogg")
        subprocess.run(["oggenc", "-Q", "-q", "3", "-s", "1", "-o", ogg, wav], check=True)
        os.remove(wav)
        table["music"] = "sounds/music_loop.ogg"
    else:
        table["music"] = "sounds/music_loop.wav"
    table["musicSeconds"] = round(seconds, 3)
    os.makedirs(os.path.join(root, "tables"), exist_ok=True)
    with open(os.path.join(root, "tables", "sounds.json"), "w", newline="\n") as f:
        json.dump(table, f, indent=2)
        f.write("\n")
    print("wrote %d clips and a %.1f s music loop into %s" % (len(table["clips"]) + len(table["arrayOfCheerUps"]),
                                                              seconds, os.path.normpath(folder)))


if __name__ == "__main__":
    main()
