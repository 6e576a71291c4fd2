#!/usr/bin/python3
"""Kills the game with SIGKILL at random moments, many times, on one data folder, and
checks after each kill that nothing booked was lost and no file was torn.

Three kinds of kill, in turn:
  random   save-kill-player (single-player matches through taps) killed after 0-1.5 s;
  aimed    save-kill-player killed 0-4 ms after a match was decided, when its save runs;
  app      the game itself (varnholt --headless: start-up and the attract match), 0-0.3 s.
Each start of the player reports the records it read; a kill loses something when the
finished matches read are fewer than the last match the player reported booked, and a
file is torn when a start reports an unreadable file or record, or a match count and its
results disagree.

  bench/kill_run.py [--kills N] [--build build/ci] [--seed S]

The folder is kept for a look when something was lost or torn, removed otherwise.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kills", type=int, default=300)
    ap.add_argument("--build", default="build/ci")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--player", help="save-kill-player (default: in --build)")
    ap.add_argument("--app", help="the game (default: in --build)")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    player = args.player or os.path.join(args.build, "bench", "save-kill-player")
    app = args.app or os.path.join(args.build, "app", "varnholt")
    data = tempfile.mkdtemp(prefix="kill-run-")
    env = dict(os.environ, VARNHOLT_DATA_DIR=data, VARNHOLT_ANALYTICS="off")

    stats = dict(kills=0, random=0, aimed=0, app=0, lost=0, torn=0, stale_removed=0,
                 killed_mid_save=0, booked=0, quits_without_kill=0)
    booked = 0  # the last finished-matches count the player reported on disk
    problems = []

    def read_start(proc):
        """The start line of a player run, checked against what was booked before."""
        line = proc.stdout.readline()
        m = re.match(r"start (\d+) (\d+) (\d+)", line)
        if not m:
            problems.append("no start line: %r" % line)
            return None
        finished, results, stale = map(int, m.groups())
        stats["stale_removed"] += stale
        if finished < booked:
            stats["lost"] += 1
            problems.append("lost: %d booked, %d read" % (booked, finished))
        if finished != results:
            stats["torn"] += 1
            problems.append("inconsistent: %d finished, %d results" % (finished, results))
        return finished

    for i in range(args.kills):
        kind = ("random", "aimed", "app")[i % 3]
        if kind == "app":
            proc = subprocess.Popen([app, "--headless", "--seed", str(i)], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            time.sleep(rng.uniform(0, 0.3))
        else:
            proc = subprocess.Popen([player, "--data", data, "--seed", str(i)], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            if read_start(proc) is None:
                break
            deadline = time.monotonic() + rng.uniform(0, 1.5)
            while True:
                line = proc.stdout.readline()
                if not line:
                    break
                if line.startswith("booked"):
                    booked = max(booked, int(line.split()[1]))
                    stats["booked"] += 1
                if kind == "aimed" and line.startswith("finishing"):
                    time.sleep(rng.uniform(0, 0.004))
                    break
                if kind == "random" and time.monotonic() >= deadline:
                    break
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            stats["kills"] += 1
            stats[kind] += 1
        else:
            stats["quits_without_kill"] += 1
        proc.wait()
        err = proc.stderr.read()
        if re.search(r"unreadable|could not all be read|damaged", err):
            stats["torn"] += 1
            problems.append("%s run %d said: %s" % (kind, i, err.strip()[:300]))
        leftover = [n for n in os.listdir(data) if n.startswith(".prefs.")]
        stats["killed_mid_save"] += 1 if leftover else 0

    # A last clean start reads everything back and leaves no temporary behind.
    proc = subprocess.Popen([player, "--data", data, "--matches", "0"], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    final = read_start(proc)
    proc.wait()
    stats["final_finished_matches"] = final
    stats["temporaries_left"] = len([n for n in os.listdir(data) if n.startswith(".prefs.")])
    stats["damaged_copies"] = len([n for n in os.listdir(data) if ".damaged-" in n])
    print(" ".join("%s=%s" % kv for kv in stats.items()))
    for p in problems[:20]:
        print("  " + p)
    failed = stats["lost"] or stats["torn"] or stats["damaged_copies"] or final is None
    if failed:
        print("data folder: " + data)
    else:
        shutil.rmtree(data)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
