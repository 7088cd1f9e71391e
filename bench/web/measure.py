#!/usr/bin/env python3
"""Size and speed of the web build beside the native one.

  python3 bench/web/measure.py [BUILD] [BUILD_WEB] [RUNS]

- size: brelvox-web.wasm plus brelvox-web.js, gzip -9 (limit 1 MB); the
  simulator for Node (one file) as well;
- instantiate: loading the module under Node until the panel shows the watch
  screen, median of RUNS (limit 100 ms);
- key presses per second: the parity check's random walks run one after the
  other in one session, native and under Node (Node within 3x of native),
  and the same walks as the parity check runs them, one process each, where
  the start of Node counts too.
"""
import gzip
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "web"))
import parity  # noqa: E402  (the walks)


def gz(path):
    return len(gzip.compress(Path(path).read_bytes(), 9))


def program_copy(work):
    folder = Path(tempfile.mkdtemp(dir=work))
    for f in (ROOT / "data").iterdir():
        if f.is_file():
            shutil.copyfile(f, folder / f.name)
    return folder


def timed(command, script, work):
    folder = program_copy(work)
    started = time.perf_counter()
    proc = subprocess.run(command + ["--dir", str(folder), "--now", "2026-06-01 12:00:00"],
                          input=script.encode(), capture_output=True)
    elapsed = time.perf_counter() - started
    if proc.returncode != 0:
        raise SystemExit("run failed: %s" % proc.stderr.decode(errors="replace"))
    return elapsed


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build")
    web = Path(sys.argv[2] if len(sys.argv) > 2 else ROOT / "build-web")
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
    native = [str(build / "brelvox-sim")]
    node = [shutil.which("node") or "node", str(web / "sim" / "brelvox-sim.js")]
    module = web / "web" / "brelvox-web.js"

    size = gz(module) + gz(web / "web" / "brelvox-web.wasm")
    print("size: brelvox-web.wasm + .js, gzip -9: %d bytes (%.2f MB; limit 1 MB)"
          % (size, size / 2**20))
    print("size: sim/brelvox-sim.js (one file), gzip -9: %d bytes" % gz(web / "sim" / "brelvox-sim.js"))

    times = []
    for _ in range(runs):
        out = subprocess.run(node[:1] + [str(Path(__file__).with_name("instantiate.js")), str(module)],
                             capture_output=True, text=True, check=True).stdout
        times.append(float(out))
    print("instantiate to the watch screen on Node: median %.1f ms, best %.1f ms of %d (limit 100 ms)"
          % (statistics.median(times), min(times), runs))

    menu_items = [l for l in (ROOT / "tests" / "sim" / "menu-items.txt")
                  .read_text(encoding="utf-8").splitlines() if l.strip()]
    rng = random.Random(36)
    walks = [parity.walk(rng, menu_items, i)[2] for i in range(500)]
    # One session: the walks' "exercise check" lines may stop a script, so
    # they are left out here.
    long_script = "".join(l + "\n" for w in walks for l in w.splitlines()
                          if l != "exercise check")
    presses = sum(1 for l in long_script.splitlines() if l.startswith("press "))
    with tempfile.TemporaryDirectory() as work:
        empty = {name: min(timed(cmd, "", work) for _ in range(3))
                 for name, cmd in (("native", native), ("node", node))}
        whole = {name: min(timed(cmd, long_script, work) for _ in range(3))
                 for name, cmd in (("native", native), ("node", node))}
        rate = {name: presses / max(whole[name] - empty[name], 1e-6) for name in whole}
        print("key presses per second, 500 walks in one session (%d presses, start-up taken "
              "off): native %.0f, Node %.0f; Node is %.2fx slower (limit 3x)"
              % (presses, rate["native"], rate["node"], rate["native"] / rate["node"]))
        sample = walks[:50]
        per_process = {}
        for name, cmd in (("native", native), ("node", node)):
            total = sum(timed(cmd, w, work) for w in sample)
            per_process[name] = sum(1 for w in sample for l in w.splitlines()
                                    if l.startswith("press ")) / total
        print("key presses per second, 50 walks one process each (start-up counted): "
              "native %.0f, Node %.0f" % (per_process["native"], per_process["node"]))
        print("process start with an empty script: native %.0f ms, Node %.0f ms"
              % (empty["native"] * 1000, empty["node"] * 1000))


if __name__ == "__main__":
    main()
