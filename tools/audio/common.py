"""Shared pieces of the sound generators: the asset index, sox and fluidsynth calls.

Run with Debian's own Python (/usr/bin/python3), which sees python3-midiutil.
"""
import os
import subprocess
import tempfile
import threading

from midiutil import MIDIFile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
INDEX = os.path.join(ASSETS, "sound", "index.tsv")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100


def read_index(play=None):
    """Rows of the audio index as (name, file, play); the game reads the same table."""
    rows = []
    with open(INDEX, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            name, file, how = line.split("\t")
            if play is None or how == play:
                rows.append((name, file, how))
    return rows


class Work:
    """A scratch folder for intermediate files, named uniquely per call."""

    def __init__(self, prefix):
        self.dir = tempfile.mkdtemp(prefix=prefix)
        self._n = 0
        self._lock = threading.Lock()

    def new(self, ext="wav"):
        with self._lock:
            self._n += 1
            return os.path.join(self.dir, f"{self._n:06d}.{ext}")


def run(*args):
    subprocess.run([str(a) for a in args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox(*args):
    # -R: noise and dither from a fixed seed, so a re-render makes the same files.
    run("sox", "-R", "-V1", *args)


def render_midi(midi, out, gain=0.6):
    """A MIDI file through fluidsynth and the General MIDI soundfont, to 44.1 kHz stereo WAV."""
    run("fluidsynth", "-ni", "-q", "-g", gain, "-r", RATE, "-F", out, SOUNDFONT, midi)


def write_midi(path, tracks, tempo=60, tail=2.0):
    """tracks: list of (channel, program, events); an event is (beat, pitch, beats, velocity).

    At the default tempo a beat is a second. A controller event after the last note keeps
    the file going while the notes ring out.
    """
    m = MIDIFile(len(tracks), deinterleave=False, adjust_origin=False)
    end = 0.0
    for t, (channel, program, events) in enumerate(tracks):
        m.addTempo(t, 0, tempo)
        if channel != 9:
            m.addProgramChange(t, channel, 0, program)
        for beat, pitch, beats, velocity in events:
            m.addNote(t, channel, int(pitch), float(beat), float(beats), int(velocity))
            end = max(end, beat + beats)
    m.addControllerEvent(0, tracks[0][0], end + tail * tempo / 60.0, 7, 100)
    with open(path, "wb") as f:
        m.writeFile(f)
