#!/usr/bin/python3
"""Composes the game's 27 music tracks and renders them into assets/music/.

Every track is our own: a style table below gives each its tempo, key and mode, chord
progression, General MIDI instruments per layer, rhythm and drum patterns and length, in
the character its playlist asks for; a seeded generator writes the melody over the chords
in phrases (A A B A). The score of each track is written as a MIDI file to
assets/music/scores/, then rendered with fluidsynth through FluidR3_GM, normalised to
-1 dBFS peak and encoded as Ogg Vorbis.

Loop tracks (the *Loop tracks and the menus' nordicLandscape, which restarts without a
gap) are rendered three times through and cut to the second pass, its first moments
crossfaded from the start of the third, so the end runs into the start without a click
and the reverb of the end rings on over the start. Other tracks end on a held chord and fade out.

    /usr/bin/python3 tools/audio/music.py [track ...]
"""
import os
import random
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from common import ASSETS, RATE, Work, read_index, render_midi, sox, write_midi

W = Work("varnholt-music-")
SCORES = os.path.join(ASSETS, "music", "scores")

MODES = {
    "ionian": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "hijaz": [0, 1, 4, 5, 7, 8, 10],
    "locrian": [0, 1, 3, 5, 6, 8, 10],
}

# General MIDI programs.
PIANO, CELESTA, GLOCK, MUSIC_BOX, VIBES, MARIMBA, BELLS = 0, 8, 9, 10, 11, 12, 14
ORGAN, NYLON, STEEL, ACOUSTIC_BASS, FINGER_BASS, FRETLESS = 19, 24, 25, 32, 33, 35
VIOLIN, CELLO, CONTRABASS, TREMOLO, PIZZ, HARP, TIMPANI = 40, 42, 43, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, CHOIR, OOHS = 48, 49, 52, 53
TRUMPET, TROMBONE, TUBA, HORN, BRASS = 56, 57, 58, 60, 61
OBOE, ENGLISH_HORN, BASSOON, CLARINET, PICCOLO, FLUTE, RECORDER, PAN_FLUTE, SHAKUHACHI = 68, 69, 70, 71, 72, 73, 74, 75, 77
WARM_PAD, CHOIR_PAD, HALO_PAD, SWEEP_PAD, ATMOSPHERE = 89, 91, 94, 95, 99
SITAR, BANJO, SHAMISEN, KOTO, KALIMBA, FIDDLE, SHANAI = 104, 105, 106, 107, 108, 110, 111
TAIKO, SEASHORE = 116, 122

# Drum keys on channel 10.
KICK, SNARE, CLAP, HAT, OPEN_HAT, LOW_TOM, MID_TOM, FLOOR_TOM, CRASH, RIDE = 36, 38, 39, 42, 46, 45, 47, 41, 49, 51
TAMBOURINE, HI_BONGO, LOW_BONGO, MUTE_CONGA, HI_CONGA, LOW_CONGA, SHAKER, CASTANETS = 54, 60, 61, 62, 63, 64, 70, 85


def S(**kw):
    base = dict(beats=4, loop=False, pad=None, pad_oct=0, bass=None, bass_style="drone", arp=None, arp_step=0.5,
                arp_oct=0, arp_order="up", melody=None, mel_oct=1, mel_from=0, mel_rhythm="even", mel_rest=0.1,
                counter=None, drums=(), drums_from=0, pulse=None, fx=None, vel=1.0, swap=None)
    base.update(kw)
    return base


# The tracks, in the playlists' words: what each is for decides its make-up.
TRACKS = {
    "barrenAmbience": S(tempo=60, root=50, mode="phrygian", bars=16, prog=[0, 0, 1, 0, 6, 5, 1, 0],
                        pad=WARM_PAD, bass=FRETLESS, melody=SHAKUHACHI, mel_from=2, mel_rhythm="sparse",
                        mel_rest=0.35, fx=ATMOSPHERE),
    "barrenSettlement": S(tempo=100, root=57, mode="dorian", bars=32, prog=[0, 6, 0, 4, 0, 6, 3, 4],
                          bass=ACOUSTIC_BASS, bass_style="walk", arp=NYLON, arp_step=0.5, arp_order="updown",
                          melody=RECORDER, mel_from=4,
                          drums=[(LOW_BONGO, "x..x..x.x.......", 80), (HI_BONGO, "..x...x...x.x.x.", 70),
                                 (SHAKER, "x.x.x.x.x.x.x.x.", 40)]),
    "barrenBoss": S(tempo=90, root=48, mode="aeolian", bars=28, prog=[0, 0, 5, 5, 3, 3, 4, 4],
                    pad=STRINGS, pad_oct=-1, bass=CONTRABASS, bass_style="ostinato", melody=BRASS, mel_oct=0,
                    mel_from=4, mel_rhythm="heavy", pulse=(TIMPANI, "x.......x..x....", 100),
                    drums=[(KICK, "x.......x.x.....", 100), (CRASH, "x...............", 60)], drums_from=4),
    "bigPercussion": S(tempo=110, root=45, mode="aeolian", bars=32, prog=[0, 0, 5, 6],
                       pad=CHOIR_PAD, pad_oct=-1, bass=CONTRABASS, pulse=(TAIKO, "x..x..x.x.x.x...", 120),
                       drums=[(FLOOR_TOM, "x...x...x...xxxx", 100), (KICK, "x..x..x.x.......", 110),
                              (LOW_TOM, "......x.......x.", 90), (CRASH, "x...............", 50)],
                       melody=HORN, mel_from=8, mel_oct=0, mel_rhythm="heavy", mel_rest=0.3),
    "bossLoop": S(tempo=130, root=52, mode="aeolian", bars=36, loop=True, prog=[0, 5, 3, 4, 0, 5, 6, 4],
                  pad=TREMOLO, bass=CONTRABASS, bass_style="ostinato", arp=STRINGS, arp_step=0.25, arp_oct=0,
                  melody=BRASS, mel_oct=0, mel_rhythm="heavy",
                  drums=[(KICK, "x...x...x...x.x.", 100), (SNARE, "....x.......x...", 90), (HAT, "x.x.x.x.x.x.x.x.", 50)],
                  pulse=(TIMPANI, "x.......x.......", 100)),
    "danger": S(tempo=96, root=47, mode="locrian", bars=24, prog=[0, 0, 1, 0, 4, 0, 1, 1],
                pad=TREMOLO, pad_oct=-1, arp=PIZZ, arp_step=0.5, arp_order="random", bass=CONTRABASS,
                melody=CLARINET, mel_oct=0, mel_from=8, mel_rhythm="sparse", mel_rest=0.3,
                pulse=(TIMPANI, "x.........x.....", 90)),
    "darkDungeonAmbientLoop": S(tempo=50, root=48, mode="aeolian", bars=16, loop=True, prog=[0, 0, 5, 0, 1, 0, 6, 0],
                                pad=CHOIR_PAD, bass=CONTRABASS, melody=BELLS, mel_oct=0, mel_rhythm="sparse",
                                mel_rest=0.5, fx=ATMOSPHERE),
    "desertAmbience": S(tempo=70, root=52, mode="hijaz", bars=20, prog=[0, 0, 1, 0, 6, 0, 1, 0],
                        pad=WARM_PAD, bass=FRETLESS, arp=SHAMISEN, arp_step=1.0, arp_order="random",
                        melody=SITAR, mel_from=4, mel_rhythm="sparse", mel_rest=0.25, fx=SEASHORE),
    "desperateBattle": S(tempo=140, root=50, mode="aeolian", bars=32, prog=[0, 5, 6, 0, 3, 4, 0, 4],
                         pad=STRINGS, bass=CONTRABASS, bass_style="ostinato", arp=TREMOLO, arp_step=0.25,
                         melody=TRUMPET, mel_oct=0, mel_rhythm="heavy",
                         drums=[(KICK, "x..x..x.x..x..x.", 100), (SNARE, "....x.......x..x", 90),
                                (HAT, "xxxxxxxxxxxxxxxx", 40)], pulse=(TIMPANI, "x.......x.......", 100)),
    "drumBattle": S(tempo=120, root=45, mode="aeolian", bars=32, prog=[0, 0, 6, 6, 5, 5, 4, 4],
                    bass=FINGER_BASS, bass_style="ostinato", pulse=(TAIKO, "x.x...x.x.x...x.", 120),
                    drums=[(LOW_TOM, "x..x..x.........", 100), (MID_TOM, "........x..x..x.", 90),
                           (FLOOR_TOM, "x...x...x...x...", 90), (SNARE, "....x.......x...", 80)],
                    melody=HORN, mel_oct=0, mel_from=8, mel_rhythm="heavy", mel_rest=0.25),
    "enemyTerritoryLoop": S(tempo=84, root=54, mode="aeolian", bars=24, loop=True, prog=[0, 0, 5, 4],
                            arp=PIZZ, arp_step=0.5, arp_order="random", bass=CONTRABASS, pad=SLOW_STRINGS, pad_oct=-1,
                            melody=BASSOON, mel_oct=-1, mel_rhythm="sparse", mel_rest=0.35,
                            drums=[(LOW_TOM, "x.......x.....x.", 60), (SHAKER, "..x...x...x...x.", 30)]),
    "ethnicTextures": S(tempo=92, root=50, mode="dorian", bars=28, prog=[0, 3, 0, 6],
                        arp=KALIMBA, arp_step=0.5, arp_order="updown", counter=KOTO, bass=FRETLESS,
                        melody=PAN_FLUTE, mel_from=4,
                        drums=[(MUTE_CONGA, "x..x..x...x.x...", 70), (HI_CONGA, "..x...x.x...x.x.", 60),
                               (LOW_CONGA, "x.......x.......", 70), (SHAKER, "x.x.x.x.x.x.x.x.", 35)]),
    "franticBattle": S(tempo=160, root=52, mode="harmonic", bars=40, prog=[0, 0, 5, 4, 0, 3, 4, 4],
                       pad=BRASS, bass=CONTRABASS, bass_style="ostinato", arp=STRINGS, arp_step=0.25,
                       melody=VIOLIN, mel_rhythm="fast",
                       drums=[(KICK, "x.x.x.x.x.x.x.x.", 100), (SNARE, "....x.......x.xx", 90),
                              (HAT, "xxxxxxxxxxxxxxxx", 45), (CRASH, "x...............", 50)]),
    "frozenLandscape": S(tempo=66, root=59, mode="aeolian", bars=20, prog=[0, 5, 3, 6, 0, 5, 2, 4],
                         pad=HALO_PAD, arp=CELESTA, arp_step=0.5, arp_oct=1, arp_order="updown", bass=CONTRABASS,
                         melody=GLOCK, mel_oct=1, mel_from=4, mel_rhythm="sparse", mel_rest=0.3),
    "meadow": S(tempo=96, root=55, mode="ionian", bars=32, prog=[0, 3, 4, 0, 5, 3, 1, 4],
                pad=STRINGS, bass=PIZZ, bass_style="pulse", arp=HARP, arp_step=0.5, arp_order="updown",
                melody=FLUTE, mel_oct=1, mel_from=4),
    "melancholyAmbience": S(tempo=64, root=57, mode="aeolian", bars=18, prog=[0, 5, 3, 4, 0, 5, 6, 4, 0],
                            pad=SLOW_STRINGS, bass=CONTRABASS, melody=CELLO, mel_oct=-1, mel_from=2,
                            mel_rhythm="slow", counter=PIANO),
    "murkyDungeonLoop": S(tempo=72, root=50, mode="phrygian", bars=20, loop=True, prog=[0, 1, 0, 6],
                          arp=MARIMBA, arp_step=0.5, arp_oct=-1, arp_order="random", bass=CONTRABASS,
                          pad=CHOIR_PAD, pad_oct=-1, melody=BASSOON, mel_oct=-1, mel_rhythm="sparse", mel_rest=0.3,
                          drums=[(LOW_TOM, "x...........x...", 50)]),
    "nordicLandscape": S(tempo=88, root=50, mode="dorian", bars=28, loop=True, prog=[0, 6, 3, 0, 5, 6, 4, 0],
                         pad=STRINGS, bass=CONTRABASS, arp=HARP, arp_step=0.5, arp_order="updown",
                         melody=HORN, mel_oct=0, counter=CHOIR, pulse=(TIMPANI, "x.......x.......", 80),
                         drums=[(FLOOR_TOM, "x.....x.x.......", 60)]),
    "nordicTitle": S(tempo=76, root=52, mode="aeolian", bars=24, prog=[0, 6, 5, 6, 0, 3, 4, 0],
                     pad=STRINGS, bass=CELLO, arp=HARP, arp_step=0.5, melody=FIDDLE, mel_from=4,
                     pulse=(TAIKO, "x.......x.......", 80)),
    "outlawBattle": S(tempo=126, root=57, mode="harmonic", bars=32, prog=[0, 0, 3, 4, 0, 5, 3, 4],
                      arp=BANJO, arp_step=0.25, arp_order="updown", bass=ACOUSTIC_BASS, bass_style="walk",
                      melody=FIDDLE, mel_rhythm="fast", counter=STEEL,
                      drums=[(KICK, "x.......x.x.....", 100), (SNARE, "....x.......x...", 90),
                             (TAMBOURINE, "x.x.x.x.x.x.x.x.", 50)]),
    "revolution": S(tempo=112, root=58, mode="ionian", bars=32, prog=[0, 3, 4, 0, 5, 1, 4, 0],
                    pad=BRASS, pad_oct=-1, bass=TUBA, bass_style="pulse", melody=TRUMPET, mel_oct=0, mel_rhythm="march",
                    drums=[(SNARE, "x..xx.x.x..xx.x.", 90), (KICK, "x.......x.......", 100), (CRASH, "x...............", 40)],
                    pulse=(TIMPANI, "x...x...x...x...", 80)),
    "seaBattle": S(tempo=118, root=55, mode="aeolian", bars=40, beats=3, prog=[0, 5, 6, 4],
                   pad=STRINGS, bass=CONTRABASS, bass_style="pulse", arp=TREMOLO, arp_step=0.5,
                   melody=BRASS, mel_oct=0, mel_rhythm="waltz", fx=SEASHORE, pulse=(TIMPANI, "x...........", 100),
                   drums=[(FLOOR_TOM, "x.....x.....", 80), (CRASH, "x...........", 40)]),
    "theBazaarLoop": S(tempo=104, root=50, mode="hijaz", bars=32, loop=True, prog=[0, 0, 6, 0, 1, 1, 0, 0],
                       arp=SITAR, arp_step=0.5, arp_order="random", bass=FRETLESS, bass_style="pulse",
                       melody=SHANAI, mel_rhythm="fast",
                       drums=[(LOW_BONGO, "x..x..x.x.......", 90), (HI_BONGO, "..x.x...x.x.x.x.", 70),
                              (TAMBOURINE, "x.x.x.x.x.x.x.x.", 45), (CASTANETS, "....x.......x...", 40)]),
    "theCombatCollection": S(tempo=132, root=48, mode="aeolian", bars=40, prog=[0, 5, 6, 4, 0, 3, 6, 4],
                             pad=STRINGS, bass=CONTRABASS, bass_style="ostinato", arp=TREMOLO, arp_step=0.25,
                             melody=BRASS, mel_oct=0, mel_rhythm="heavy", swap=(20, VIOLIN),
                             drums=[(KICK, "x...x.x.x...x.x.", 100), (SNARE, "....x.......x...", 90),
                                    (HAT, "x.x.x.x.x.x.x.x.", 45)], pulse=(TIMPANI, "x.......x...x...", 90)),
    "verySparsePiano": S(tempo=58, root=48, mode="aeolian", bars=16, prog=[0, 5, 3, 4, 0, 5, 6, 0],
                         bass=PIANO, arp=PIANO, arp_step=1.0, arp_order="updown", melody=PIANO, mel_oct=1,
                         mel_rhythm="sparse", mel_rest=0.45, vel=0.8),
    "fantasyTitle": S(tempo=84, root=53, mode="lydian", bars=24, prog=[0, 1, 0, 4, 5, 1, 3, 4],
                      pad=CHOIR, arp=HARP, arp_step=0.5, arp_order="updown", bass=CONTRABASS, counter=CELESTA,
                      melody=HORN, mel_oct=0, mel_from=4, pulse=(TIMPANI, "x...............", 70)),
    "musicBox": S(tempo=72, root=60, mode="ionian", bars=24, beats=3, prog=[0, 3, 4, 0, 5, 3, 4, 0],
                  bass=MUSIC_BOX, bass_style="waltz", melody=MUSIC_BOX, mel_oct=1, mel_rhythm="waltz", vel=0.85),
}

RHYTHMS = {
    "even": [[1, 1, 1, 1], [1, 0.5, 0.5, 1, 1], [2, 1, 1], [1, 1, 2], [0.5, 0.5, 1, 1, 1]],
    "sparse": [[4], [2, 2], [3, 1], [1, 3], [2, 1, 1]],
    "slow": [[2, 2], [4], [3, 1], [2, 1, 1]],
    "heavy": [[1.5, 0.5, 2], [1, 1, 2], [0.5, 0.5, 0.5, 0.5, 2], [2, 1, 1], [1.5, 1.5, 1]],
    "fast": [[0.5] * 8, [0.5, 0.5, 1, 0.5, 0.5, 1], [0.25, 0.25, 0.5, 1, 0.5, 0.5, 1], [1, 0.5, 0.5, 1, 1]],
    "march": [[1, 0.5, 0.5, 1, 1], [0.75, 0.25, 1, 0.75, 0.25, 1], [1, 1, 2], [0.5, 0.5, 1, 2]],
    "waltz": [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [3]],
}


class Piece:
    def __init__(self, name, st):
        self.name, self.st = name, st
        self.rng = random.Random("varnholt:" + name)
        self.scale = MODES[st["mode"]]
        self.tracks = {}  # channel -> (program, events)

    def pitch(self, degree, octave=0):
        return self.st["root"] + 12 * (octave + degree // 7) + self.scale[degree % 7]

    def chord(self, bar):
        p = self.st["prog"]
        return p[bar % len(p)]

    def add(self, channel, program, beat, pitch, length, vel):
        vel = max(1, min(127, int(vel * self.st["vel"])))
        self.tracks.setdefault(channel, (program, []))[1].append((beat, pitch, length, vel))

    def compose(self):
        st, beats = self.st, self.st["beats"]
        bars = st["bars"]
        phrases = {}
        for bar in range(bars):
            t = bar * beats
            c = self.chord(bar)
            triad = [c, c + 2, c + 4]
            if st["pad"] is not None:
                for d in triad:
                    self.add(0, st["pad"], t, self.pitch(d, st["pad_oct"]), beats, 62)
            if st["bass"] is not None:
                self.bass(t, c)
            if st["arp"] is not None:
                self.arp(t, triad)
            if st["counter"] is not None and bar % 2 == 1:
                for j, d in enumerate([c + 4, c + 2]):
                    self.add(4, st["counter"], t + j * beats / 2, self.pitch(d, 1 if st["counter"] != CHOIR else 0),
                             beats / 2, 58)
            if st["pulse"] is not None:
                program, pattern, vel = st["pulse"]
                for step, ch in enumerate(pattern):
                    if ch == "x":
                        self.add(5, program, t + step * beats / len(pattern), self.pitch(c, -1), 0.5, vel)
            if bar >= st["drums_from"]:
                for key, pattern, vel in st["drums"]:
                    for step, ch in enumerate(pattern):
                        if ch == "x":
                            accent = 1.0 if step % 4 == 0 else 0.85
                            self.add(9, 0, t + step * beats / len(pattern), key, 0.25, vel * accent)
            if st["fx"] is not None and bar % 4 == 0:
                self.add(6, st["fx"], t, self.pitch(0, 0), beats * 4, 45)
            if st["melody"] is not None and bar >= st["mel_from"]:
                # Phrases of four bars in the order A A B A, each bar's line made once.
                section = "AABA"[(bar // 4) % 4]
                key = (section, bar % 4)
                if key not in phrases:
                    phrases[key] = self.line(c, bar % 4 == 3)
                # A medley hands the tune to another instrument (its own channel) halfway.
                channel, program = 3, st["melody"]
                if st["swap"] and bar >= st["swap"][0]:
                    channel, program = 7, st["swap"][1]
                for beat, degree, length in phrases[key]:
                    self.add(channel, program, t + beat, self.pitch(degree + c, st["mel_oct"]), length * 0.95, 92)
        if not st["loop"]:  # an ending: the home chord held two bars
            t = bars * beats
            for d in [0, 2, 4]:
                self.add(0, st["pad"] if st["pad"] is not None else st["melody"], t, self.pitch(d, st["pad_oct"]),
                         beats * 2, 60)
            self.add(3, st["melody"], t, self.pitch(7, st["mel_oct"]), beats * 2, 80)
            if st["bass"] is not None:
                self.add(1, st["bass"], t, self.pitch(0, -2), beats * 2, 80)
        return self.length_beats()

    def length_beats(self):
        return (self.st["bars"] + (0 if self.st["loop"] else 2)) * self.st["beats"]

    def bass(self, t, c):
        st, beats = self.st, self.st["beats"]
        low = self.pitch(c, -2)
        style = st["bass_style"]
        prog = st["bass"]
        if style == "drone":
            self.add(1, prog, t, low, beats, 78)
        elif style == "pulse":
            for b in range(beats):
                self.add(1, prog, t + b, low if b % 2 == 0 else self.pitch(c + 4, -2), 0.9, 80)
        elif style == "walk":
            for b, d in enumerate([c, c + 2, c + 4, c + 5][:beats]):
                self.add(1, prog, t + b, self.pitch(d, -2), 0.9, 82)
        elif style == "ostinato":
            for k in range(beats * 2):
                self.add(1, prog, t + k * 0.5, low + (12 if k % 4 == 3 else 0), 0.45, 86)
        elif style == "waltz":
            self.add(1, prog, t, self.pitch(c, -1), 1, 70)
            for b in range(1, beats):
                self.add(1, prog, t + b, self.pitch(c + 2, 0), 0.9, 55)
                self.add(1, prog, t + b, self.pitch(c + 4, 0), 0.9, 55)

    def arp(self, t, triad):
        st, beats = self.st, self.st["beats"]
        tones = [self.pitch(d, st["arp_oct"]) for d in triad] + [self.pitch(triad[0] + 7, st["arp_oct"])]
        order = st["arp_order"]
        if order == "updown":
            tones = tones + tones[-2:0:-1]
        steps = int(round(beats / st["arp_step"]))
        for k in range(steps):
            p = self.rng.choice(tones) if order == "random" else tones[k % len(tones)]
            self.add(2, st["arp"], t + k * st["arp_step"], p, st["arp_step"] * 1.6, 66)

    def line(self, c, cadence):
        """One bar of melody as (beat, scale degree above the chord root, length)."""
        st = self.st
        pool = RHYTHMS[st["mel_rhythm"]]
        rhythm = [r for r in self.rng.choice(pool)]
        if sum(rhythm) != st["beats"]:
            rhythm = [st["beats"] / len(rhythm)] * len(rhythm)
        out, beat = [], 0.0
        degree = self.rng.choice([0, 2, 4, 7])
        for j, length in enumerate(rhythm):
            last = j == len(rhythm) - 1
            if j == 0:
                degree = min([0, 2, 4, 7], key=lambda d: abs(d - degree))
            elif last and cadence:
                degree = min([0, 4, 7], key=lambda d: abs(d - degree))
            else:
                degree += self.rng.choice([-2, -1, -1, 1, 1, 2, 3, -3])
                degree = max(-3, min(9, degree))
            if j == 0 or self.rng.random() >= st["mel_rest"]:
                out.append((beat, degree, length))
            beat += length
        return out

    def midi(self, path, passes=1, tail=4.0):
        tempo = self.st["tempo"]
        span = self.length_beats()
        tracks = []
        for channel, (program, events) in sorted(self.tracks.items()):
            ev = [(b + k * span, p, n, v) for k in range(passes) for b, p, n, v in events]
            tracks.append((channel, program, ev))
        write_midi(path, tracks, tempo=tempo, tail=tail)


def render(name, out):
    st = TRACKS[name]
    piece = Piece(name, st)
    beats = piece.compose()
    os.makedirs(SCORES, exist_ok=True)
    piece.midi(os.path.join(SCORES, name + ".mid"))
    seconds = beats * 60.0 / st["tempo"]
    mid, wav = W.new("mid"), W.new()
    passes = 3 if st["loop"] else 1
    piece.midi(mid, passes=passes, tail=6.0)
    render_midi(mid, wav, gain=0.5)
    body = W.new()
    if st["loop"]:
        # The second pass, starting with the first's echoes; its head crossfaded from the
        # start of the third pass (what truly follows its end), so end and start meet
        # without a seam.
        x = 0.25
        into, head, rest = W.new(), W.new(), W.new()
        sox(wav, into, "trim", f"{2 * seconds:.6f}", f"{x}", "fade", "t", 0, f"{x}", f"{x}")
        sox(wav, head, "trim", f"{seconds:.6f}", f"{x}", "fade", "t", f"{x}")
        sox(wav, rest, "trim", f"{seconds + x:.6f}", f"{seconds - x:.6f}")
        joined = W.new()
        sox("-m", "-v", 1, into, "-v", 1, head, joined)
        sox(joined, rest, body)
    else:
        sox(wav, body, "trim", 0, f"{seconds + 2.0:.6f}", "fade", "t", 0, f"{seconds + 2.0:.6f}", 3.5)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sox(body, "-r", RATE, "-C", 3, out, "gain", "-n", -1)
    return name


def main():
    rows = [(n[len("music."):], os.path.join(ASSETS, f)) for n, f, _ in read_index("stream")]
    missing = [n for n, _ in rows if n not in TRACKS]
    if missing:
        sys.exit(f"no style for the indexed tracks {missing}")
    if len(sys.argv) > 1:
        rows = [r for r in rows if r[0] in sys.argv[1:]]
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for name in pool.map(lambda r: render(*r), rows):
            print(name)
    shutil.rmtree(W.dir)


if __name__ == "__main__":
    main()
