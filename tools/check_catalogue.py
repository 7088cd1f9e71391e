#!/usr/bin/env python3
"""Check the Brelvox question catalogue (data/catalogue/*.json).

Besides the form of every question it checks that its key words can judge
an answer: none shorter than three characters (a "6" is in every channel
number), none that the question text already contains (the question typed
back would pass), none inside another key word of the same question (one
fact would count twice), and the model answer passes its own key words.

Usage: python3 tools/check_catalogue.py data/catalogue

Exits 0 if all rules hold, otherwise prints every problem and exits 1.
"""
import json
import sys
from pathlib import Path

KEYS = {"frnr", "bereich", "bereichid", "bogen", "punkte", "frage", "stichworte", "loesung"}
# key words in the question -> minimum number that must be found in an answer
MIN_FOUND = {1: 1, 2: 1, 3: 2, 4: 2, 5: 3}
SHEETS = range(1, 11)
SHEET_POINTS = 45


def found(keywords, text):
    low = text.lower()
    return sum(1 for k in keywords if k.lower() in low)


def cp1252_ok(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip())
        return 2
    folder = Path(argv[1])
    files = sorted(folder.glob("*.json"))
    problems = []
    questions = []
    if not files:
        problems.append(f"{folder}: keine *.json-Dateien gefunden")
    for path in files:
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as exc:
            problems.append(f"{path.name}: nicht lesbar: {exc}")
            continue
        if not isinstance(data, list):
            problems.append(f"{path.name}: muss ein JSON-Array sein")
            continue
        for i, q in enumerate(data):
            where = f"{path.name}[{i}]"
            if not isinstance(q, dict) or set(q) != KEYS:
                have = sorted(q) if isinstance(q, dict) else type(q).__name__
                problems.append(f"{where}: Schlüssel müssen genau {sorted(KEYS)} sein, gefunden {have}")
                continue
            questions.append((where, q))

    seen_nr = {}
    area_names = {}
    sheet_points = {s: 0 for s in SHEETS}
    sheet_count = {s: 0 for s in SHEETS}
    for where, q in questions:
        nr = q["frnr"]
        where = f"{where} frnr {nr}"
        ints_ok = True
        for key in ("frnr", "bereichid", "bogen", "punkte"):
            if not isinstance(q[key], int) or isinstance(q[key], bool):
                problems.append(f"{where}: {key} muss eine ganze Zahl sein")
                ints_ok = False
        for key in ("bereich", "frage", "loesung"):
            if not isinstance(q[key], str) or not q[key].strip():
                problems.append(f"{where}: {key} muss ein nicht leerer Text sein")
                ints_ok = False
        kws = q["stichworte"]
        if not isinstance(kws, list) or not all(isinstance(k, str) for k in kws):
            problems.append(f"{where}: stichworte muss eine Liste von Texten sein")
            continue
        if not ints_ok:
            continue

        if nr in seen_nr:
            problems.append(f"{where}: frnr doppelt (auch {seen_nr[nr]})")
        seen_nr[nr] = where

        if len(q["bereich"]) > 200:
            problems.append(f"{where}: bereich länger als 200 Zeichen")
        prev = area_names.setdefault(q["bereichid"], q["bereich"])
        if prev != q["bereich"]:
            problems.append(f"{where}: bereichid {q['bereichid']} hat verschiedene bereich-Texte")

        if q["bogen"] in sheet_points:
            sheet_points[q["bogen"]] += q["punkte"]
            sheet_count[q["bogen"]] += 1
        else:
            problems.append(f"{where}: bogen {q['bogen']} nicht in 1..10")
        if q["punkte"] < 1:
            problems.append(f"{where}: punkte muss positiv sein")

        if not 1 <= len(kws) <= 5:
            problems.append(f"{where}: {len(kws)} Stichworte (erlaubt 1 bis 5)")
        low = [k.lower() for k in kws]
        question = q["frage"].lower()
        for k in kws:
            if not k.strip():
                problems.append(f"{where}: leeres Stichwort")
                continue
            if len(k) > 80:
                problems.append(f"{where}: Stichwort länger als 80 Zeichen: {k!r}")
            if k != k.strip():
                # A blank at the edge is invisible in the table and would
                # turn "16" into a three-character key word.
                problems.append(f"{where}: Stichwort mit Leerzeichen am Rand: {k!r}")
            if len(k.strip()) <= 2:
                problems.append(f"{where}: Stichwort {k!r} zu kurz (steckt in zu vielen Wörtern und Zahlen)")
            if k.lower() in question:
                problems.append(f"{where}: Stichwort {k!r} steht schon im Fragetext")
        for i, a in enumerate(low):
            for j, b in enumerate(low):
                if i != j and a and a in b and (a != b or i < j):
                    problems.append(f"{where}: Stichwort {a!r} steckt in {b!r} (würde doppelt zählen)")
        if 1 <= len(kws) <= 5 and all(k.strip() for k in kws):
            need = MIN_FOUND[len(kws)]
            got = found(kws, q["loesung"])
            if got < need:
                problems.append(f"{where}: Musterlösung enthält {got} von {len(kws)} Stichworten, nötig {need}")

        for key in ("bereich", "frage", "loesung"):
            if not cp1252_ok(q[key]):
                problems.append(f"{where}: {key} nicht in Windows-1252 darstellbar")
        for k in kws:
            if not cp1252_ok(k):
                problems.append(f"{where}: Stichwort {k!r} nicht in Windows-1252 darstellbar")

    for s in SHEETS:
        if sheet_points[s] != SHEET_POINTS:
            problems.append(f"Bogen {s}: {sheet_points[s]} Punkte statt {SHEET_POINTS}")

    for p in problems:
        print(p)
    per_sheet = ", ".join(f"{s}: {sheet_count[s]}/{sheet_points[s]} P" for s in SHEETS)
    print(f"{len(questions)} Fragen in {len(files)} Dateien, {len(area_names)} Bereiche; "
          f"Bogen (Fragen/Punkte) {per_sheet}; {len(problems)} Probleme")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
