#!/usr/bin/env python3
"""Start-up time and memory of Brelvox beside a bare Qt Widgets program.

Both run offscreen and end as soon as their first window has been shown,
taking turns run by run; the figures are the wall time from start to exit
and each program's own peak resident memory (medians of the runs), and their
ratios. A third series clicks "DSC - Controller" once the start screen is up
and reports the time until the workspace with its watch screen has been
painted.

    python3 bench/startup/measure.py build [RUNS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(cmd, env):
    """Wall time in ms and this one process's own peak resident memory in MiB."""
    start = time.perf_counter()
    child = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # wait4 gives the usage of exactly this child, not the largest child so far.
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise subprocess.CalledProcessError(child.returncode, cmd)
    return elapsed, usage.ru_maxrss / 1024


def controller_times(cmd, env, runs):
    """Milliseconds from the click on "DSC - Controller" to the painted workspace."""
    env = dict(env, BRELVOX_MEASURE_CONTROLLER="1")
    del env["BRELVOX_EXIT_WHEN_SHOWN"]
    times = []
    for _ in range(runs):
        out = subprocess.run(cmd, env=env, check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.startswith("controller shown "):
                times.append(float(line.split()[2]))
    if len(times) != runs:
        raise RuntimeError("the program did not report the workspace time")
    return statistics.median(times), min(times), max(times)


def measure(cmds, env, runs):
    """Runs the programs in turn, one run of each per round, so that the load
    of a shared machine, which drifts over seconds, falls on all of them alike."""
    times = [[] for _ in cmds]
    peaks = [[] for _ in cmds]
    for _ in range(runs):
        for i, cmd in enumerate(cmds):
            elapsed, peak = run_once(cmd, env)
            times[i].append(elapsed)
            peaks[i].append(peak)
    return [(statistics.median(t), statistics.median(p), min(t), max(t))
            for t, p in zip(times, peaks)]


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
        (t_min, m_min, lo_min, hi_min), (t_app, m_app, lo_app, hi_app) = measure(
            [[minimal], [os.path.join(prog, "brelvox")]], env, runs)
        t_ctl, lo_ctl, hi_ctl = controller_times([os.path.join(prog, "brelvox")], env, runs)
    print(f"minimal Qt Widgets window: {t_min:7.1f} ms median ({lo_min:.1f}-{hi_min:.1f}), "
          f"peak RSS {m_min:6.1f} MiB")
    print(f"Brelvox, first window:     {t_app:7.1f} ms median ({lo_app:.1f}-{hi_app:.1f}), "
          f"peak RSS {m_app:6.1f} MiB  ({runs} runs each)")
    print(f"ratio Brelvox / minimal:   time {t_app / t_min:.2f}, peak memory {m_app / m_min:.2f}")
    print(f"\"DSC - Controller\" to the painted watch screen: {t_ctl:.1f} ms median "
          f"({lo_ctl:.1f}-{hi_ctl:.1f})")

if __name__ == "__main__":
    main()
