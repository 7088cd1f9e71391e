#!/usr/bin/env python3
"""A series of kills of the state file's writer (bench/kill_driver).

Each run copies the shipped files into a fresh folder, starts the driver,
kills it with SIGKILL at a random moment 0.3 to 1.5 s after it is ready, and
then reads the state file as the next start would: it must be whole (every
line ended by CR LF, the grown memories there) and say which event was stored
last. Events printed (on the screen) but not in the file count as lost.

    bench/kill_series.py build/bench/kill_driver [RUNS] [KEYS_PER_SECOND]
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "data")


def run_once(driver, rate, rng):
    folder = tempfile.mkdtemp(prefix="brelvox-kill-")
    try:
        for name in ("cdu.ini", "Option1.txt"):
            shutil.copy(os.path.join(data, name), folder)
        proc = subprocess.Popen([driver, folder, str(rate)], stdout=subprocess.PIPE)
        assert proc.stdout.readline().strip() == b"ready"
        time.sleep(rng.uniform(0.3, 1.5))
        proc.send_signal(signal.SIGKILL)
        out = proc.stdout.read()
        proc.wait()
        shown = [int(x) for x in out.split()] or [0]
        last_shown = max(shown)
        with open(os.path.join(folder, "cdu.ini"), "rb") as f:
            text = f.read()
        whole = text.endswith(b"\r\n") and b"\n" not in text.replace(b"\r\n", b"")
        whole = whole and b"[MSIMEM]" in text and b"NMSI25=ALBATROS" in text
        stored = 0
        in_kill = False
        for line in text.split(b"\r\n"):
            if line.startswith(b"["):
                in_kill = line.strip() == b"[Kill]"
            elif in_kill and line.startswith(b"n="):
                stored = int(line[2:])
        return whole, max(0, last_shown - stored), last_shown
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    driver = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    rate = float(sys.argv[3]) if len(sys.argv) > 3 else 85.0
    rng = random.Random(20261213)
    corrupt = 0
    lost = []
    for _ in range(runs):
        whole, missing, _shown = run_once(driver, rate, rng)
        corrupt += 0 if whole else 1
        lost.append(missing)
    with_loss = sum(1 for m in lost if m > 0)
    print(f"runs {runs} at {rate:g} keys/s: files corrupt {corrupt}, "
          f"runs that lost events on the screen {with_loss} ({100.0 * with_loss / runs:.1f} %), "
          f"events lost at most {max(lost)}")


if __name__ == "__main__":
    main()
