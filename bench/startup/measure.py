#!/usr/bin/env python3
"""Start-up time and memory of Brelvox beside a bare Qt Widgets program.

Both run offscreen and end as soon as their first window has been shown;
the figure is the wall time from start to exit (median of the runs) and the
peak resident memory.

    python3 bench/startup/measure.py build [RUNS]
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def measure(cmd, env, runs):
    times, peaks = [], []
    for _ in range(runs):
        before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
        start = time.perf_counter()
        subprocess.run(cmd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append((time.perf_counter() - start) * 1000)
        peaks.append(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
    # ru_maxrss of children is the largest child so far: report the last.
    return statistics.median(times), max(peaks) / 1024


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", BRELVOX_EXIT_WHEN_SHOWN="1",
               BRELVOX_INSTANCE_NAME=f"brelvox-bench-{os.getpid()}")
    with tempfile.TemporaryDirectory() as prog:
        # A private program directory, so the learner's files are not touched.
        for name in os.listdir(build):
            path = os.path.join(build, name)
            if os.path.isfile(path) and (name == "brelvox" or name.endswith((".BMP", ".txt", ".ini", ".wav", ".voc", ".so", ".MDB"))):
                shutil.copy(path, prog)
        minimal = os.path.join(build, "bench", "startup", "minimal_qt")
        # The bare program first: its peak is then the lower of the two maxima.
        t_min, m_min = measure([minimal], env, runs)
        t_app, m_app = measure([os.path.join(prog, "brelvox")], env, runs)
    print(f"minimal Qt Widgets window: {t_min:7.1f} ms median, peak RSS {m_min:6.1f} MiB")
    print(f"Brelvox, first window:     {t_app:7.1f} ms median, peak RSS {m_app:6.1f} MiB  ({runs} runs each)")


if __name__ == "__main__":
    main()
