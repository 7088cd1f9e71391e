#!/usr/bin/env python3
"""The web build behaves as the native one, byte for byte.

Runs every stored simulator script (tests/sim/scripts) and a number of seeded
random walks through the native simulator and through the WebAssembly one
under Node, each on its own copy of the same program files, and requires the
same standard output, the same error output, the same exit status and the
same files afterwards (cdu.ini above all).

  parity.py --native build/brelvox-sim --node build-web/sim/brelvox-sim.js \\
            --data data --scripts tests/sim/scripts --walks 500
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

KEYS = [str(d) for d in range(10)] + ["NEXT", "ENT", "CLR", "RST", "CALL", "SOS"]
CONTROLS = ["POWER", "CH16", "CH70", "UP", "DOWN", "PEERCLR"]
INI_READS = [("Notfall", "TYP"), ("CallWas", "Typ0"), ("PositionGPS", "1"), ("Konfig", "TYP"),
             ("WorkCH", "CH"), ("SimNot", "msi"), ("ownMSI", "MSI"), ("Safety", "CH")]
TASKS = 31


def read_header(text):
    """The "# now:" and "# cdu.ini:" lines a stored script starts with."""
    now, entries = None, []
    for line in text.splitlines():
        if not line.startswith("#"):
            break
        if line.startswith("# now: "):
            now = line[len("# now: "):].strip()
        elif line.startswith("# cdu.ini: "):
            section, key, value = (line[len("# cdu.ini: "):].split(" ", 2) + ["", ""])[:3]
            entries.append((section, key, value.strip()))
    return now, entries


def set_ini(path, entries):
    """Key=Value into [Section] of a Windows-1252 INI file with CRLF lines."""
    raw = path.read_bytes().decode("cp1252")
    lines = raw.split("\r\n")
    for section, key, value in entries:
        start = next((i for i, l in enumerate(lines)
                      if l.strip().lower() == "[" + section.lower() + "]"), None)
        if start is None:
            lines[-1:-1] = ["[" + section + "]", key + "=" + value]
            continue
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("[")),
                   len(lines))
        for i in range(start + 1, end):
            if lines[i].split("=", 1)[0].strip().lower() == key.lower():
                lines[i] = key + "=" + value
                break
        else:
            last = max((i for i in range(start + 1, end) if "=" in lines[i]), default=start)
            lines.insert(last + 1, key + "=" + value)
    path.write_bytes("\r\n".join(lines).encode("cp1252"))


def walk(rng, menu_items, index):
    """One random walk: its --now, its cdu.ini settings and its script. The
    index takes the walks in turn through the four devices: with and without
    radio control, with the new and the old menus."""
    now = "%04d-%02d-%02d %02d:%02d:%02d" % (
        rng.randint(2000, 2090), rng.randint(1, 12), rng.randint(1, 28),
        rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59))
    entries = [("Konfig", "TYP", "01"[index % 2]),       # 0: the radio is steered too
               ("Konfig", "B", "01"[index // 2 % 2]),    # 1: the old menus
               ("MaxFrage", "F", str(rng.randint(1, 11)))]
    lines = ["seed %d" % rng.randrange(2**32)]
    shown = False
    for _ in range(rng.randint(40, 80)):
        r = rng.random()
        if r < 0.45:
            lines.append("press " + rng.choice(KEYS))
        elif r < 0.53:
            lines.append("press " + rng.choice(CONTROLS))
        elif r < 0.68:
            lines.append("wait %d" % rng.choice([rng.randint(1, 999), rng.randint(1000, 5000),
                                                 rng.randint(5000, 90000), 600000]))
        elif r < 0.75:
            lines.append("menu " + rng.choice(menu_items))
        elif r < 0.83:
            choice = rng.random()
            if choice < 0.35:
                lines.append("exercise")
                shown = True
            elif choice < 0.65:
                lines.append("exercise task %d" % rng.randint(1, TASKS))
                shown = True
            elif choice < 0.9 and shown:
                lines.append("exercise check")
            else:
                lines.append("exercise end")
                shown = False
        elif r < 0.86:
            lines.append("choose " + rng.choice("01"))
        elif r < 0.94:
            lines.append("print")
        elif r < 0.97:
            lines.append("guide")
        else:
            lines.append("ini %s %s" % rng.choice(INI_READS))
    lines += ["print", "guide"]
    return now, entries, "\n".join(lines) + "\n"


def tail(value):
    return value[-600:] if isinstance(value, bytes) else value


def folder_bytes(folder):
    return {p.relative_to(folder).as_posix(): p.read_bytes()
            for p in sorted(folder.rglob("*")) if p.is_file()}


class Case:
    def __init__(self, name, now, entries, script):
        self.name, self.now, self.entries, self.script = name, now, entries, script


def run_case(case, args, work):
    """Runs one case on both sides; an empty list when they agree."""
    base = Path(tempfile.mkdtemp(dir=work))
    template = base / "template"
    template.mkdir()
    for f in Path(args.data).iterdir():
        if f.is_file():
            shutil.copyfile(f, template / f.name)
    if case.entries:
        set_ini(template / "cdu.ini", case.entries)
    results = {}
    for side, command in (("native", [args.native]), ("node", [args.node_exe, args.node])):
        folder = base / side
        shutil.copytree(template, folder)
        started = time.perf_counter()
        proc = subprocess.run(command + ["--dir", str(folder), "--now", case.now],
                              input=case.script.encode("utf-8"), capture_output=True,
                              timeout=120)
        results[side] = (proc.returncode, proc.stdout, proc.stderr.replace(
            str(folder).encode(), b"DIR"), folder_bytes(folder), time.perf_counter() - started)
    problems = []
    a, b = results["native"], results["node"]
    for what, i in (("exit status", 0), ("output", 1), ("error output", 2)):
        if a[i] != b[i]:
            problems.append("%s differs:\n  native: %r\n  node:   %r" % (what, tail(a[i]), tail(b[i])))
    for name in sorted(set(a[3]) | set(b[3])):
        if a[3].get(name) != b[3].get(name):
            problems.append("file %s differs after the run" % name)
    if not problems:
        shutil.rmtree(base, ignore_errors=True)
    else:
        problems.append("kept in " + str(base))
    presses = sum(1 for l in case.script.splitlines() if l.startswith("press "))
    return problems, presses, a[4], b[4], a[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--native", required=True)
    ap.add_argument("--node", required=True, help="brelvox-sim.js of the web build")
    ap.add_argument("--node-exe", default=shutil.which("node") or "node")
    ap.add_argument("--data", required=True, help="the shipped program files")
    ap.add_argument("--scripts", required=True, help="the stored simulator scripts")
    ap.add_argument("--menu-items", help="captions the walks pick from "
                    "(default: menu-items.txt beside the scripts' folder)")
    ap.add_argument("--walks", type=int, default=500)
    ap.add_argument("--seed", type=int, default=36)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    for tool in (args.native, args.node):
        if not Path(tool).is_file():
            print("parity: missing " + tool, file=sys.stderr)
            return 77  # skipped: the other build is not there

    scripts = Path(args.scripts)
    menu_file = Path(args.menu_items) if args.menu_items else scripts.parent / "menu-items.txt"
    menu_items = [l for l in menu_file.read_text(encoding="utf-8").splitlines() if l.strip()]
    cases = []
    for path in sorted(scripts.glob("*.sim")):
        text = path.read_text(encoding="utf-8")
        now, entries = read_header(text)
        if not now:
            print("parity: %s has no \"# now:\" line" % path.name, file=sys.stderr)
            return 1
        cases.append(Case(path.name, now, entries, text))
    rng = random.Random(args.seed)
    for i in range(args.walks):
        now, entries, script = walk(rng, menu_items, i)
        cases.append(Case("walk %d" % i, now, entries, script))

    failed = 0
    presses = 0
    seconds = {"native": 0.0, "node": 0.0}
    stopped = 0
    started = time.perf_counter()
    work = Path(tempfile.mkdtemp(prefix="brelvox-parity-"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run_case, c, args, work): c for c in cases}
        for future in concurrent.futures.as_completed(futures):
            case = futures[future]
            problems, n, t_native, t_node, status = future.result()
            presses += n
            seconds["native"] += t_native
            seconds["node"] += t_node
            if case.name.startswith("walk") and status != 0:
                stopped += 1
            if problems:
                failed += 1
                if failed <= 10:
                    print("DIFFERS: %s (--now \"%s\")\n%s\n%s" % (
                        case.name, case.now, case.script if case.name.startswith("walk") else "",
                        "\n".join(problems)), file=sys.stderr)
    if not failed:
        shutil.rmtree(work, ignore_errors=True)
    total = time.perf_counter() - started
    print("parity: %d cases (%d scripts, %d walks, %d walks ended on a bad line), %d differ; "
          "%d key presses; native %.1f s, node %.1f s of process time; %.1f s in all" % (
              len(cases), len(cases) - args.walks, args.walks, stopped, failed, presses,
              seconds["native"], seconds["node"], total))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
