#!/usr/bin/python3
"""Renders every sound effect the audio index lists ("keep" rows) into assets/sound/.

Each effect is our own: noise, tones and inharmonic partials synthesised with sox, and
short phrases of General MIDI notes rendered by fluidsynth through FluidR3_GM. Every clip
is then mixed to mono, trimmed of silence, cut to its longest length, given short fades
so it starts and stops without a click, peak-normalised to -1 dBFS and encoded as Ogg
Vorbis. Variants of one list differ in pitch, filter and timing; the matched-pair ladder
rises a step per rung and the miss ladder falls a step (and lasts longer) per rung.

    /usr/bin/python3 tools/audio/effects.py [name-prefix ...]
"""
import os
import random
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from common import ASSETS, RATE, Work, read_index, render_midi, sox, write_midi

W = Work("varnholt-fx-")


# --- Building blocks ------------------------------------------------------------------------

def synth(seconds, *spec):
    """sox's synth with any effects after it, mono at the effects' rate."""
    out = W.new()
    sox("-n", "-r", RATE, "-c", 1, out, "synth", seconds, *spec)
    return out


def mix(parts):
    """Mixes (file, delay seconds, gain) parts, each padded by its delay."""
    if len(parts) == 1 and parts[0][1] == 0:
        return parts[0][0]
    padded = []
    for path, delay, gain in parts:
        p = W.new()
        sox(path, "-r", RATE, "-c", 1, p, "vol", gain, "pad", f"{delay:.4f}")
        padded.append(p)
    out = W.new()
    args = []
    for p in padded:
        args += ["-v", 1.0, p]
    sox("-m", *args, out)
    return out


def concat(paths):
    out = W.new()
    sox(*paths, out)
    return out


def effect(path, *effects):
    out = W.new()
    sox(path, out, *effects)
    return out


def notes(program, events, drum=False, gain=0.6):
    """General MIDI notes (beat = second): (start, pitch, length, velocity)."""
    mid = W.new("mid")
    write_midi(mid, [(9 if drum else 0, program, events)], tail=2.5)
    wav = W.new()
    render_midi(mid, wav, gain)
    out = W.new()
    sox(wav, "-r", RATE, "-c", 1, out, "remix", "-")
    return out


def noise_burst(seconds, centre, width, colour="pinknoise", attack=0.003, shape="q"):
    return synth(seconds, colour, "band", centre, width, "fade", shape, attack, seconds, seconds - attack)


def partial_hit(partials, seconds, decay_spread=0.6):
    """An inharmonic strike: partials (Hz, gain) ringing down, higher ones faster."""
    top = max(f for f, _ in partials)
    parts = []
    for f, g in partials:
        d = seconds * (1 - decay_spread * (f / top)) + 0.03
        parts.append((synth(d, "sine", f, "fade", "l", 0.001, d, d - 0.001), 0, g))
    return mix(parts)


def grains(rng, count, span, grain, low, high, colour="whitenoise", hp=None, lp=None):
    """count short noise grains scattered over span seconds: rattles, gravel, snow."""
    parts = []
    for _ in range(count):
        d = grain * rng.uniform(0.6, 1.4)
        centre = rng.uniform(low, high)
        spec = [colour, "band", centre, centre * 0.6]
        if hp:
            spec += ["highpass", hp]
        if lp:
            spec += ["lowpass", lp]
        spec += ["fade", "q", 0.0008, d, d * 0.8]
        parts.append((synth(d, *spec), rng.uniform(0, span), rng.uniform(0.4, 1.0)))
    return mix(parts)


def whoosh(seconds, low, high, rising=True):
    """Band-passed noise whose centre moves from low to high (or back) as it swells."""
    steps = 6
    seg = seconds / steps
    parts = []
    for k in range(steps):
        x = k / (steps - 1)
        centre = low + (high - low) * (x if rising else 1 - x)
        env = 0.25 + 0.75 * (1 - abs(2 * x - 1))
        p = synth(seg * 2.2, "pinknoise", "band", centre, centre * 0.7, "fade", "h", seg, seg * 2.2, seg)
        parts.append((p, k * seg * 0.9, env))
    return mix(parts)


def thump(pitch_from=120, pitch_to=45, seconds=0.3):
    body = synth(seconds, "sine", f"{pitch_from}-{pitch_to}", "fade", "l", 0.002, seconds, seconds - 0.01)
    dirt = noise_burst(0.08, 200, 150, "brownnoise")
    return mix([(body, 0, 1.0), (dirt, 0, 0.6)])


# General MIDI programs and drum keys used here.
CELESTA, GLOCKENSPIEL, XYLOPHONE, TRUMPET, TROMBONE, TUBA, FRENCH_HORN = 8, 9, 13, 56, 57, 58, 60
BRASS, CHOIR, TIMPANI, ORCHESTRA_HIT = 61, 52, 47, 55
HI_WOOD, LOW_WOOD, CLAVES, STICKS = 76, 77, 75, 31
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def scale(root, step):
    return root + 12 * (step // 7) + MAJOR[step % 7]


# --- Recipes, by the clip's name without its variant number -------------------------------------

def card_turn(i, back):
    """A card flipping: a soft filtered-noise flap and a small tick, lower when it turns back."""
    centre = (1500 + 260 * i) if back else (2600 + 420 * i)
    length = 0.10 + 0.025 * i + (0.03 if back else 0)
    flap = noise_burst(length, centre, centre * 0.8, attack=0.002 + 0.002 * i)
    tick = synth(0.012, "square", centre * 1.6, "highpass", 2000, "fade", "q", 0.0005, 0.012, 0.01)
    return mix([(flap, 0, 1.0), (tick, 0.004 * i, 0.35)])


def card_turn_all(back):
    rng = random.Random(7 if back else 3)
    parts = [(card_turn(k % 4, back), k * 0.055 + rng.uniform(0, 0.02), rng.uniform(0.6, 1.0)) for k in range(8)]
    return mix(parts)


def matched(k):
    """A celesta arpeggio of three scale notes whose top climbs a step per rung."""
    root = 72
    seq = [scale(root, k), scale(root, k + 2), scale(root, k + 4)]
    return notes(CELESTA, [(j * 0.07, p, 0.5, 100) for j, p in enumerate(seq)] + [(0.21, seq[-1] + 12, 0.4, 70)])


def missed(k):
    """A 'wah' of falling notes, lower and longer the longer the lost streak: a mellow tone
    that bends down on each note, a muted trombone under it for colour."""
    start = 55 - k  # each rung starts and ends a semitone lower
    steps = 2 + (k + 1) // 2
    tones, horn = [], []
    t = 0.0
    for j in range(steps):
        length = 0.16 if j < steps - 1 else 0.32 + 0.05 * k
        f = 440 * 2 ** ((start - 2 * j + 12 - 69) / 12)
        tones.append((synth(length + 0.04, "sine", f"{f:.2f}-{f * 0.94:.2f}", "tremolo", 7, 30,
                            "fade", "h", 0.02, length + 0.04, 0.06), t, 1.0))
        horn.append((t, start - 2 * j, length, 80))
        t += 0.14
    return mix([(mix(tones), 0, 1.0), (notes(TROMBONE, horn), 0, 0.25)])


def click(key, vel=110, length=0.1):
    return notes(0, [(0, key, length, vel)], drum=True)


def chant(name):
    if name == "ui.chantKnightSelected":
        return notes(TRUMPET, [(0, 67, 0.12, 100), (0.12, 72, 0.12, 100), (0.24, 76, 0.5, 110)])
    if name == "ui.chantSkeletonSelected":
        a = notes(XYLOPHONE, [(0, 76, 0.1, 100), (0.1, 72, 0.1, 100), (0.2, 69, 0.1, 100), (0.3, 64, 0.4, 100)])
        b = notes(CHOIR, [(0.25, 52, 0.7, 80)])
        return mix([(a, 0, 1.0), (b, 0, 0.8)])
    if name == "ui.chantWinnerKnight":
        ev = [(0, 60, 0.15, 100), (0.15, 64, 0.15, 100), (0.3, 67, 0.15, 100), (0.45, 72, 0.3, 110),
              (0.8, 67, 0.15, 100), (0.95, 72, 1.0, 115)]
        return mix([(notes(TRUMPET, ev), 0, 1.0), (notes(CHOIR, [(0.95, 60, 1.2, 80), (0.95, 64, 1.2, 80)]), 0, 0.7)])
    if name == "ui.chantWinnerSkeleton":
        ev = [(0, 57, 0.15, 100), (0.15, 60, 0.15, 100), (0.3, 64, 0.3, 105), (0.65, 62, 0.15, 100), (0.8, 69, 1.0, 115)]
        drums = notes(TIMPANI, [(0, 45, 0.3, 110), (0.8, 45, 0.6, 120)])
        return mix([(notes(BRASS, ev), 0, 1.0), (drums, 0, 0.8)])
    if name == "ui.chantLoserKnight":
        return notes(CHOIR, [(0, 64, 0.6, 90), (0.6, 62, 0.6, 90), (1.2, 60, 1.3, 90), (0, 55, 2.5, 70)])
    if name == "ui.chantLoserSkeleton":
        return mix([(notes(TUBA, [(0, 45, 0.4, 100), (0.4, 44, 0.4, 100), (0.8, 43, 0.4, 100), (1.2, 40, 1.0, 100)]), 0, 1.0),
                    (notes(XYLOPHONE, [(1.2, 64, 0.2, 90), (1.3, 63, 0.2, 90)]), 0, 0.6)])
    if name == "ui.chantLoser":
        return notes(CHOIR, [(0, 69, 0.7, 90), (0, 64, 0.7, 80), (0.7, 65, 1.4, 90), (0.7, 60, 1.4, 80)])
    if name == "ui.chantLosers":
        return mix([(notes(TROMBONE, [(0, 55, 0.5, 95), (0.5, 53, 0.5, 95), (1.0, 51, 0.5, 95), (1.5, 48, 1.3, 95)]), 0, 1.0),
                    (notes(TROMBONE, [(0, 51, 0.5, 85), (0.5, 50, 0.5, 85), (1.0, 48, 0.5, 85), (1.5, 43, 1.3, 85)]), 0, 0.8)])
    raise KeyError(name)


def metal(i, low=False):
    base = [(523, 1.0), (1247, 0.7), (2089, 0.5), (3310, 0.35)]
    f = (0.62 if low else 1.0) * (1 + 0.09 * i)
    return partial_hit([(p * f, g) for p, g in base], 0.45 + 0.08 * i)


def wood(i):
    f = 1 + 0.12 * i
    return mix([(partial_hit([(180 * f, 1.0), (420 * f, 0.6), (730 * f, 0.4)], 0.22), 0, 1.0),
                (noise_burst(0.05, 900 * f, 600), 0, 0.6)])


def bones(rng, count, span, pitch=1.0):
    parts = []
    for _ in range(count):
        p = synth(0.03, "pluck", rng.uniform(1400, 2600) * pitch, "fade", "q", 0.0005, 0.03, 0.02)
        parts.append((p, rng.uniform(0, span), rng.uniform(0.5, 1.0)))
    return mix(parts)


def fighter(base, i, rng):
    if base == "fighter.whoosh":
        return whoosh(0.22 + 0.05 * i, 500 + 300 * i, 2600 + 700 * i, rising=True)
    if base == "fighter.damageKnight":
        rattle = mix([(metal(i, low=True), 0, 1.0), (metal(i + 2, low=True), 0.05 + 0.02 * i, 0.6)])
        huff = noise_burst(0.22, 350 + 60 * i, 300, "brownnoise", attack=0.02, shape="h")
        return mix([(rattle, 0, 0.7), (huff, 0.01, 1.0)])
    if base == "fighter.damageSkeleton":
        return bones(rng, 9 + 3 * i, 0.18 + 0.06 * i, 0.8 + 0.15 * i)
    if base == "fighter.shieldedKnight":
        return mix([(metal(i), 0, 1.0), (noise_burst(0.04, 4000, 3000, "whitenoise"), 0, 0.5)])
    if base == "fighter.shieldedSkeleton":
        return wood(i)
    if base == "fighter.armorKnight":
        return mix([(metal(i, low=True), 0, 1.0), (thump(150 + 20 * i, 60, 0.18), 0, 0.8)])
    if base == "fighter.armorSkeleton":
        keys = [[79, 84], [77, 81, 86], [76, 83]][i]
        return mix([(notes(XYLOPHONE, [(0.012 * j, k, 0.1, 110) for j, k in enumerate(keys)]), 0, 1.0),
                    (bones(rng, 4, 0.06), 0, 0.5)])
    if base == "fighter.readyAttackKnight":
        scrape = synth(0.35 + 0.05 * i, "whitenoise", "band", 3500 + 500 * i, 1500, "fade", "h", 0.12, 0.35 + 0.05 * i, 0.2)
        ring = partial_hit([(1800 * (1 + 0.07 * i), 1.0), (3900 * (1 + 0.07 * i), 0.5)], 0.4)
        return mix([(scrape, 0, 1.0), (ring, 0.25 + 0.05 * i, 0.6)])
    if base == "fighter.readyAttackSkeleton":
        hiss = synth(0.3, "pinknoise", "band", 2500 + 400 * i, 2000, "fade", "h", 0.1, 0.3, 0.15)
        return mix([(bones(rng, 6 + 2 * i, 0.25), 0, 1.0), (hiss, 0.05 * i, 0.5)])
    if base == "fighter.defendFinishKnight":
        return mix([(partial_hit([(900 * (1 + 0.1 * i), 1.0), (2300 * (1 + 0.1 * i), 0.5)], 0.25), 0, 1.0),
                    (noise_burst(0.12 + 0.04 * i, 700 * (1 + 0.25 * i), 500, "brownnoise"), 0.01 * i, 0.6)])
    if base == "fighter.defendFinishSkeleton":
        return bones(rng, 4 + i, 0.12 + 0.03 * i, 0.9 + 0.1 * i)
    if base == "fighter.footstepGravel":
        return grains(rng, 12 + 2 * i, 0.12 + 0.01 * i, 0.012, 2500, 7000, hp=1500)
    if base == "fighter.footstepSnow":
        return grains(rng, 10 + 2 * i, 0.16 + 0.02 * i, 0.03 + 0.006 * i, 300 + 80 * i, 1400, colour="pinknoise",
                      lp=2000 + 500 * i)
    raise KeyError(base)


def fighter_single(name, rng):
    if name == "fighter.readyDefendKnight":
        scrape = synth(0.3, "whitenoise", "band", 2800, 1600, "fade", "h", 0.1, 0.3, 0.15)
        chord = notes(FRENCH_HORN, [(0.1, 55, 0.4, 90), (0.1, 59, 0.4, 90), (0.1, 62, 0.4, 90)])
        return mix([(scrape, 0, 1.0), (chord, 0, 0.7)])
    if name == "fighter.readyDefendSkeleton":
        return mix([(bones(rng, 8, 0.25), 0, 1.0), (notes(CHOIR, [(0.05, 48, 0.5, 80)]), 0, 0.6)])
    if name == "fighter.standUpKnight":
        rattle = mix([(metal(k, low=True), 0.12 * k, 0.6) for k in range(3)])
        rise = synth(0.7, "sine", "200-420", "fade", "h", 0.2, 0.7, 0.3)
        return mix([(rattle, 0, 1.0), (rise, 0.1, 0.5)])
    if name == "fighter.standUpSkeleton":
        return mix([(bones(rng, 14, 0.5), 0, 1.0),
                    (notes(XYLOPHONE, [(0.1 * j, p, 0.15, 100) for j, p in enumerate([69, 72, 76, 81])]), 0.2, 0.7)])
    if name == "fighter.defeatedKnight":
        clanks = mix([(metal(k % 3, low=True), 0.09 * k + rng.uniform(0, 0.03), 1.0 - 0.1 * k) for k in range(7)])
        return mix([(clanks, 0, 1.0), (thump(110, 35, 0.6), 0.7, 1.0)])
    if name == "fighter.defeatedSkeleton":
        return mix([(bones(rng, 26, 1.1, 0.9), 0, 1.0), (thump(90, 40, 0.4), 0.9, 0.6)])
    if name == "fighter.winsKnight":
        return notes(TRUMPET, [(0, 67, 0.12, 105), (0.12, 67, 0.12, 105), (0.24, 72, 0.7, 115), (0, 60, 0.95, 80)])
    if name == "fighter.winsSkeleton":
        return mix([(notes(TUBA, [(0, 45, 0.25, 110), (0.25, 52, 0.7, 110)]), 0, 1.0),
                    (notes(XYLOPHONE, [(0.25 + 0.08 * j, p, 0.1, 100) for j, p in enumerate([76, 79, 83, 88])]), 0, 0.7)])
    raise KeyError(name)


def ui(name, rng):
    if name == "ui.click":
        return click(HI_WOOD, 110, 0.06)
    if name == "ui.slider":
        return click(CLAVES, 100, 0.05)
    if name == "ui.sliderBig":
        return mix([(click(LOW_WOOD, 115, 0.08), 0, 1.0), (click(STICKS, 90, 0.05), 0, 0.5)])
    if name == "ui.wheel":
        return synth(0.018, "whitenoise", "highpass", 4000, "fade", "q", 0.0005, 0.018, 0.015)
    if name == "ui.error":
        a = synth(0.11, "square", 196, "lowpass", 1800, "fade", "q", 0.004, 0.11, 0.02)
        b = synth(0.17, "square", 147, "lowpass", 1500, "fade", "q", 0.004, 0.17, 0.05)
        return concat([a, b])
    if name == "ui.countdown":
        return mix([(click(HI_WOOD, 120, 0.1), 0, 1.0), (notes(GLOCKENSPIEL, [(0, 84, 0.15, 70)]), 0, 0.4)])
    if name == "ui.countdownEnd":
        horn = notes(FRENCH_HORN, [(0, 48, 1.6, 110), (0, 55, 1.6, 110), (0.15, 60, 1.45, 100)])
        brass = notes(BRASS, [(0.1, 48, 1.4, 90), (0.1, 55, 1.4, 90)])
        return mix([(horn, 0, 1.0), (brass, 0, 0.6)])
    if name == "ui.topMenuSlideIn":
        return whoosh(0.45, 700, 2400, rising=True)
    raise KeyError(name)


def field(name, rng):
    if name == "field.slideIn":
        return whoosh(0.8, 300, 1600, rising=True)
    if name == "field.slideInBattle":
        roll = notes(TIMPANI, [(0.05 * k, 41, 0.08, 60 + 6 * k) for k in range(12)])
        return mix([(whoosh(0.8, 250, 1300, rising=True), 0, 1.0), (roll, 0.1, 0.8)])
    if name == "field.slideInFinished":
        return thump(120, 45, 0.3)
    if name == "field.slideInBattleFinished":
        return mix([(thump(110, 40, 0.35), 0, 1.0), (notes(TIMPANI, [(0, 41, 0.6, 120)]), 0, 0.9)])
    if name == "field.slideOut":
        return whoosh(0.7, 300, 1600, rising=False)
    raise KeyError(name)


# The longest each may be, in seconds; the tests hold the files to the same bounds.
def longest(name):
    for prefix, seconds in [("card.turnInAll", 1.0), ("card.turnBackAll", 1.0), ("card.turn", 0.5),
                            ("card.matched", 1.5), ("card.missed", 2.0), ("ui.countdownEnd", 3.0),
                            ("ui.countdown", 0.8), ("ui.chant", 4.0), ("ui.topMenu", 1.0), ("ui.error", 0.6),
                            ("ui.", 0.25), ("field.slideIn", 1.5), ("field.slideOut", 1.5),
                            ("fighter.footstep", 0.4), ("fighter.whoosh", 0.6), ("fighter.defeated", 2.5),
                            ("fighter.wins", 3.0), ("fighter.standUp", 1.5), ("fighter.", 1.0)]:
        if name.startswith(prefix):
            return seconds
    return 1.0


def raw(name):
    rng = random.Random(name)
    base = name.rstrip("0123456789")
    i = int(name[len(base):]) if base != name else 0
    if base in ("card.turnIn", "card.turnBack"):
        return card_turn(i, base == "card.turnBack")
    if name in ("card.turnInAll", "card.turnBackAll"):
        return card_turn_all(name == "card.turnBackAll")
    if base == "card.matched":
        return matched(i)
    if base == "card.missed":
        return missed(i)
    if name.startswith("ui.chant"):
        return chant(name)
    if name.startswith("ui."):
        return ui(name, rng)
    if name.startswith("field."):
        return field(name, rng)
    if base != name:
        return fighter(base, i, rng)
    return fighter_single(name, rng)


def finish(src, out, seconds):
    """Mono, trimmed of silence, cut to its bound, faded, at -1 dBFS peak, Ogg Vorbis."""
    os.makedirs(os.path.dirname(out), exist_ok=True)
    trimmed = W.new()
    # Normalised first, so the trim threshold is relative to the clip's own peak.
    sox(src, "-r", RATE, "-c", 1, trimmed, "gain", "-n", -1,
        "silence", 1, 0.0005, "-48d", "reverse", "silence", 1, 0.0005, "-48d", "reverse", "trim", 0, seconds - 0.01)
    length = float(subprocess.run(["soxi", "-D", trimmed], check=True, capture_output=True, text=True).stdout)
    # Vorbis may overshoot a sharp attack; lower the level until the decoded peak stays clear.
    for level in (-1, -2, -3.5, -6):
        sox(trimmed, "-C", 5, out, "fade", "h", 0.001, length, min(0.03, length / 4), "gain", "-n", level)
        if peak_db(out) < -0.3:
            break


def peak_db(path):
    stats = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    return float(next(line.split()[-1] for line in stats.splitlines() if line.startswith("Pk lev dB")))


def build(row):
    name, file, _ = row
    finish(raw(name), os.path.join(ASSETS, file), longest(name))
    return name


def main():
    rows = [r for r in read_index("keep") if len(sys.argv) < 2 or any(r[0].startswith(p) for p in sys.argv[1:])]
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for name in pool.map(build, rows):
            print(name)
    shutil.rmtree(W.dir)


if __name__ == "__main__":
    main()
