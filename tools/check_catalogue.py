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
       python3 tools/check_catalogue.py --cases tests/questions/keyword-cases.json

Exits 0 if all rules hold, otherwise prints every problem and exits 1.
"""
import json
import random
import re
import sys
from pathlib import Path

KEYS = {"frnr", "bereich", "bereichid", "bogen", "punkte", "frage", "stichworte", "loesung"}
# key words in the question -> minimum number that must be found in an answer
MIN_FOUND = {1: 1, 2: 1, 3: 2, 4: 2, 5: 3}
SHEETS = range(1, 11)
SHEET_POINTS = 45


# ---- The key-word matching, the same rule as the exam module's ----
#
# Answer and key word are folded alike (letter case, ä/ae, ö/oe, ü/ue, ß/ss,
# accents, every sign that is neither letter nor digit a word break), and a
# blank goes between letters and digits that touch ("K16" reads "k 16").
# A key word counts where it begins a word of the answer ("seenot" in
# "Seenotfall", but not "5 sm" in "25 sm"); one that ends in a digit only
# where the number ends too ("400 sm" is not in "4000 sm"). A key-word field
# may list alternatives separated by "|"; any one of them counts. An
# occurrence with a negation among the two words before it does not count,
# unless the model answer has the key word under a negation too; a negation
# reaches no further than its clause (up to , ; . : ! ? or a bracket).

ALTERNATIVE = "|"
# Only the German negations: the English "not" is the German "Not".
NEGATIONS = {"nicht", "kein", "keine", "keinen", "keiner", "keinem", "keines", "nie", "niemals"}
NEGATION_REACH = 2


def _fold_letter(ch):
    """The folded form of a Latin-1 letter (U+00C0..U+00FF), "" for none."""
    o = ord(ch)
    if o == 0xDF:
        return "ss"
    low = o | 0x20
    if low == 0xE4:
        return "ae"
    if low == 0xF6:
        return "oe"
    if low == 0xFC:
        return "ue"
    if 0xE0 <= low <= 0xE5:
        return "a"
    if low == 0xE6:
        return "ae"
    if low == 0xE7:
        return "c"
    if 0xE8 <= low <= 0xEB:
        return "e"
    if 0xEC <= low <= 0xEF:
        return "i"
    if low == 0xF1:
        return "n"
    if 0xF2 <= low <= 0xF5 or low == 0xF8:
        return "o"
    if 0xF9 <= low <= 0xFB:
        return "u"
    if low in (0xFD, 0xFF):
        return "y"
    return ""


def fold(text):
    """The shared folding of answer texts (common/TextFold.h, foldText)."""
    out = []
    gap = False
    for ch in text:
        if ch.isascii() and ch.isalnum():
            piece = ch.lower()
        elif 0xC0 <= ord(ch) <= 0xFF:
            piece = _fold_letter(ch)
        else:
            piece = ""
        if not piece:
            gap = True
            continue
        if gap and out:
            out.append(" ")
        gap = False
        out.append(piece)
    return "".join(out)


_LETTER_DIGIT = re.compile(r"(?<=[a-z])(?=[0-9])|(?<=[0-9])(?=[a-z])")


CLAUSE_MARKS = ",;.:!?()"
CLAUSE_BREAK = "#"


def match_form(text):
    """Folded clause by clause, the clauses joined by " # " (a negation
    reaches no further than its clause); a comma or point between digits
    ("156,8") belongs to the number."""
    clauses, start = [], 0
    for i, ch in enumerate(text):
        if ch in CLAUSE_MARKS and not (0 < i < len(text) - 1 and text[i - 1].isdigit()
                                       and text[i + 1].isdigit()):
            clauses.append(text[start:i])
            start = i + 1
    clauses.append(text[start:])
    folded = (_LETTER_DIGIT.sub(" ", fold(c)) for c in clauses)
    return f" {CLAUSE_BREAK} ".join(c for c in folded if c)


def alternatives(keyword):
    return [a for a in (match_form(p) for p in keyword.split(ALTERNATIVE)) if a]


def _occurrences(key, text):
    """(start, negated) of every place where the matched key begins a word."""
    start = 0
    while True:
        i = text.find(key, start)
        if i < 0:
            return
        start = i + 1
        end = i + len(key)
        if i > 0 and text[i - 1] != " ":
            continue
        if key[-1].isdigit() and end < len(text) and text[end].isdigit():
            continue
        before = text[:i].split()[-NEGATION_REACH:]
        if CLAUSE_BREAK in before:
            before = before[before.index(CLAUSE_BREAK) + 1:]
        yield i, any(w in NEGATIONS for w in before)


def key_found(keyword, answer, model=""):
    """Whether one key-word field counts in the answer (model: the model answer)."""
    text, model_text = match_form(answer), match_form(model)
    negated_in_answer = negated_in_model = False
    for alt in alternatives(keyword):
        for _, negated in _occurrences(alt, text):
            if not negated:
                return True
            negated_in_answer = True
        negated_in_model = negated_in_model or any(neg for _, neg in _occurrences(alt, model_text))
    return negated_in_answer and negated_in_model


def contained(keyword, text):
    """Whether any alternative of the key word occurs in the text at all."""
    folded = match_form(text)
    return any(True for alt in alternatives(keyword) for _ in _occurrences(alt, folded))


def found(keywords, text, model=""):
    return sum(1 for k in keywords if key_found(k, text, model))


def judged_right(keywords, text, model=""):
    n = len([k for k in keywords if k.strip()])
    return n > 0 and found(keywords, text, model) >= MIN_FOUND[n]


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
    """Checks the answer choices; returns {frnr: (right, [wrong, ...])}."""
    files = sorted(folder.glob("*.json"))
    if not files:
        problems.append(f"{folder}: keine Auswahlantworten (*.json) gefunden")
        return {}
    covered = {}
    answers_of = {}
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
            answers_of[nr] = (right, wrong)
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
    return answers_of


# What a sheet may give away to a learner who guesses by form alone: the
# share of questions whose right answer is strictly the longest, and the
# mean score of two guessing strategies on a sheet of SHEET_SIZE questions.
SHEET_SIZE = 24
MAX_STRICTLY_LONGEST = 0.30
MAX_GUESS_SCORE = 8.0
LONGER_BY = 1.25


def shared_words(answer, question):
    """Distinct words of three letters or more that the answer shares with the question."""
    asked = set(fold(question).split())
    return len({w for w in fold(answer).split() if len(w) >= 3 and w in asked})


def chance_of_right(scores, place=0):
    """Chance that ticking the answer at `place` when the answers are ordered
    by score, highest first (equals in random order), hits the right one
    (index 0)."""
    above = sum(1 for x in scores[1:] if x > scores[0])
    tied = sum(1 for x in scores if x == scores[0])
    return 1.0 / tied if above <= place < above + tied else 0.0


PLACE_NAMES = ("längste", "zweitlängste", "drittlängste", "kürzeste")


def guessing_figures(choices, question_texts, problems):
    if not choices:
        return ""
    n = len(choices)
    longest = longer = 0
    by_place = [0.0] * len(PLACE_NAMES)
    by_words = 0.0
    for nr, (right, wrong) in choices.items():
        lengths = [len(a) for a in [right] + wrong]
        if lengths[0] > max(lengths[1:]):
            longest += 1
            if lengths[0] >= LONGER_BY * max(lengths[1:]):
                longer += 1
        for place in range(len(PLACE_NAMES)):
            by_place[place] += chance_of_right(lengths, place)
        asked = question_texts.get(nr, "")
        by_words += chance_of_right([shared_words(a, asked) for a in [right] + wrong])
    share = longest / n
    scores = {f"{name} Antwort": SHEET_SIZE * p / n for name, p in zip(PLACE_NAMES, by_place)}
    scores["meiste Wörter der Frage"] = SHEET_SIZE * by_words / n
    if share > MAX_STRICTLY_LONGEST:
        problems.append(f"auswahl: richtige Antwort in {share:.0%} der Fragen allein die längste "
                        f"(höchstens {MAX_STRICTLY_LONGEST:.0%})")
    for name, score in scores.items():
        if score > MAX_GUESS_SCORE:
            problems.append(f"auswahl: Raten nach \"{name}\" bringt im Mittel {score:.1f} "
                            f"von {SHEET_SIZE} Punkten (höchstens {MAX_GUESS_SCORE:.0f})")
    guesses = ", ".join(f"{name} {score:.1f}" for name, score in scores.items())
    return (f"richtige Antwort allein die längste: {longest} von {n} ({share:.0%}), "
            f"davon mindestens {LONGER_BY - 1:.0%} länger: {longer}; Raten im Mittel "
            f"(von {SHEET_SIZE}): {guesses}")


def check_answer_bank(folder, questions_by_nr, problems):
    """Runs the learners' answers through the key words; returns a summary."""
    right = rejected = wrong = accepted = 0
    for path, data in json_lists(sorted(folder.glob("*.json")), "antwortbank/", problems):
        for entry in data:
            q = questions_by_nr.get(entry.get("frnr")) if isinstance(entry, dict) else None
            if q is None:
                problems.append(f"antwortbank/{path.name}: Eintrag ohne Frage im Katalog: {entry!r:.60}")
                continue
            kws, model = q["stichworte"], q["loesung"]
            for a in entry.get("richtig", []):
                right += 1
                if not judged_right(kws, a, model):
                    rejected += 1
                    problems.append(f"antwortbank frnr {q['frnr']}: richtige Antwort fällt durch: {a!r}")
            for a in entry.get("falsch", []):
                wrong += 1
                if judged_right(kws, a, model):
                    accepted += 1
                    problems.append(f"antwortbank frnr {q['frnr']}: falsche Antwort besteht: {a!r}")
    return (f"Antwortbank: {right - rejected} von {right} richtigen bestehen, "
            f"{wrong - accepted} von {wrong} falschen fallen durch")


def run_cases(path):
    """Runs the shared table of matching cases; the module's tests run the same table."""
    cases = json.loads(Path(path).read_text(encoding="utf-8"))
    failures = 0
    for c in cases:
        got = key_found(c["stichwort"], c["antwort"], c.get("muster", ""))
        if got != c["gefunden"]:
            failures += 1
            print(f"Fall {c!r}: gefunden {got}, erwartet {c['gefunden']}")
    print(f"{len(cases)} Fälle, {failures} falsch")
    return 1 if failures else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--cases":
        return run_cases(argv[2])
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
    alternative_fields = 0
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
            for alt in k.split(ALTERNATIVE):
                if alt != alt.strip() or not alt:
                    problems.append(f"{where}: leere Alternative oder Leerzeichen am Rand in {k!r}")
                elif len(alt) <= 2:
                    problems.append(f"{where}: Stichwort {alt!r} zu kurz (steckt in zu vielen Wörtern und Zahlen)")
            if contained(k, q["frage"]):
                problems.append(f"{where}: Stichwort {k!r} steht schon im Fragetext")
        for i, a in enumerate(kws):
            for j, b in enumerate(kws):
                if i != j and a.strip() and b.strip() and (i < j or a != b) and \
                        any(contained(a, alt) for alt in b.split(ALTERNATIVE)):
                    problems.append(f"{where}: Stichwort {a!r} steckt in {b!r} (würde doppelt zählen)")
        if 1 <= len(kws) <= 5 and all(k.strip() for k in kws):
            need = MIN_FOUND[len(kws)]
            got = found(kws, q["loesung"], q["loesung"])
            if got < need:
                problems.append(f"{where}: Musterlösung enthält {got} von {len(kws)} Stichworten, nötig {need}")
        alternative_fields += sum(1 for k in kws if ALTERNATIVE in k)

        for key in ("bereich", "frage", "loesung"):
            if not cp1252_ok(q[key]):
                problems.append(f"{where}: {key} nicht in Windows-1252 darstellbar")
        for k in kws:
            if not cp1252_ok(k):
                problems.append(f"{where}: Stichwort {k!r} nicht in Windows-1252 darstellbar")

    choices = check_choices(folder / "auswahl", {q["frnr"] for _, q in questions
                                                 if isinstance(q["frnr"], int)}, problems)
    by_nr = {q["frnr"]: q for _, q in questions if isinstance(q["frnr"], int)}
    guessing = guessing_figures(choices, {nr: q["frage"] for nr, q in by_nr.items()}, problems)
    bank = check_answer_bank(folder / "antwortbank", by_nr, problems) \
        if (folder / "antwortbank").is_dir() else "keine Antwortbank"

    for s in SHEETS:
        if sheet_points[s] != SHEET_POINTS:
            problems.append(f"Bogen {s}: {sheet_points[s]} Punkte statt {SHEET_POINTS}")

    for p in problems:
        print(p)
    per_sheet = ", ".join(f"{s}: {sheet_count[s]}/{sheet_points[s]} P" for s in SHEETS)
    print(f"{len(questions)} Fragen in {len(files)} Dateien, {len(area_names)} Bereiche; "
          f"Bogen (Fragen/Punkte) {per_sheet}; {len(choices)} Fragen mit Auswahlantworten; "
          f"{alternative_fields} Stichwortfelder mit Alternativen")
    print(f"Auswahl: {guessing}")
    print(bank)
    print(f"{len(problems)} Probleme")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
