#!/usr/bin/env python3
"""Check the Brelvox question catalogue (data/catalogue/*.json).

Besides the form of every question it checks that its key words can judge
an answer: none shorter than three characters (a "6" is in every channel
number), none that the question text already contains (the question typed
back would pass), none inside another key word of the same question (one
fact would count twice), and the model answer passes its own key words.

The answer choices of the multiple-choice sheet (CATALOGUE/auswahl/*.json)
are checked too: every question has one entry with one right and exactly
three wrong answers, no two alike, none empty, all in Windows-1252, and the
wrong ones not much shorter or longer than the right one (a learner must not
be able to spot the right answer by its length).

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


WRONG_ANSWERS = 3
# A wrong answer may be at most this many times shorter or longer than the
# right one (counted in characters, with a little slack for short answers).
LENGTH_FACTOR = 2.0
LENGTH_SLACK = 8


def json_lists(files, prefix, problems):
    """(file, list) for every file that holds a JSON array; problems otherwise."""
    for path in files:
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as exc:
            problems.append(f"{prefix}{path.name}: nicht lesbar: {exc}")
            continue
        if not isinstance(data, list):
            problems.append(f"{prefix}{path.name}: muss ein JSON-Array sein")
            continue
        yield path, data


def normalised(text):
    return " ".join(text.lower().split())


def check_choices(folder, numbers, problems):
    """Checks the answer choices; returns the number of questions covered."""
    files = sorted(folder.glob("*.json"))
    if not files:
        problems.append(f"{folder}: keine Auswahlantworten (*.json) gefunden")
        return 0
    covered = {}
    for path, data in json_lists(files, "auswahl/", problems):
        for i, c in enumerate(data):
            where = f"auswahl/{path.name}[{i}]"
            if not isinstance(c, dict) or set(c) != {"frnr", "richtig", "falsch"}:
                problems.append(f"{where}: Schlüssel müssen genau ['falsch', 'frnr', 'richtig'] sein")
                continue
            nr = c["frnr"]
            where = f"{where} frnr {nr}"
            right, wrong = c["richtig"], c["falsch"]
            if not isinstance(nr, int) or isinstance(nr, bool):
                problems.append(f"{where}: frnr muss eine ganze Zahl sein")
                continue
            if nr in covered:
                problems.append(f"{where}: frnr doppelt (auch {covered[nr]})")
            covered[nr] = where
            if nr not in numbers:
                problems.append(f"{where}: keine Frage mit dieser frnr im Katalog")
            if not isinstance(wrong, list) or len(wrong) != WRONG_ANSWERS:
                problems.append(f"{where}: genau {WRONG_ANSWERS} falsche Antworten nötig")
                continue
            answers = [right] + wrong
            if not all(isinstance(a, str) and a.strip() for a in answers):
                problems.append(f"{where}: jede Antwort muss ein nicht leerer Text sein")
                continue
            if len({normalised(a) for a in answers}) != len(answers):
                problems.append(f"{where}: zwei Antworten sind gleich")
            for a in answers:
                if not cp1252_ok(a):
                    problems.append(f"{where}: Antwort nicht in Windows-1252 darstellbar: {a!r}")
                if "\n" in a or a != a.strip():
                    problems.append(f"{where}: Antwort mit Zeilenumbruch oder Leerzeichen am Rand: {a!r}")
            for a in wrong:
                if len(a) > LENGTH_FACTOR * len(right) + LENGTH_SLACK or \
                        len(right) > LENGTH_FACTOR * len(a) + LENGTH_SLACK:
                    problems.append(f"{where}: Länge von {a!r} weicht zu stark von der richtigen Antwort ab")
    for nr in sorted(numbers - set(covered)):
        problems.append(f"auswahl: keine Auswahlantworten für frnr {nr}")
    return len(covered)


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
    for path, data in json_lists(files, "", problems):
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

    choices = check_choices(folder / "auswahl", {q["frnr"] for _, q in questions
                                                 if isinstance(q["frnr"], int)}, problems)

    for s in SHEETS:
        if sheet_points[s] != SHEET_POINTS:
            problems.append(f"Bogen {s}: {sheet_points[s]} Punkte statt {SHEET_POINTS}")

    for p in problems:
        print(p)
    per_sheet = ", ".join(f"{s}: {sheet_count[s]}/{sheet_points[s]} P" for s in SHEETS)
    print(f"{len(questions)} Fragen in {len(files)} Dateien, {len(area_names)} Bereiche; "
          f"Bogen (Fragen/Punkte) {per_sheet}; {choices} Fragen mit Auswahlantworten; "
          f"{len(problems)} Probleme")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
