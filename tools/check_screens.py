#!/usr/bin/env python3
"""Check the controller's screen script (data/Option1.txt) before it ships.

The controller reads its screens by exact header match and by fixed character
positions: digits are written into the first '_' of a line, some lines are
compared character by character, and an entry template that is off by one
position silently breaks a dialogue. This script catches those mistakes.

    python3 tools/check_screens.py data/Option1.txt
    python3 tools/check_screens.py data/Option1.txt --required names.txt
    python3 tools/check_screens.py data/Option1.txt --required SOS1,SOS7

--required takes a file (one section name a line, brackets optional, '#'
starts a comment) or a comma-separated list; without it the built-in list of
every screen the code opens is used. Exit status 0 when clean, 1 otherwise.
"""

import os
import re
import sys

WIDTH = 24  # the display shows 24 characters a line; the rest is ignored

# Every screen the controller opens, grouped as in the file.
REQUIRED = """
SCREEN1
SOS1 SOS1A SOS100 SOS2 SOS3 SOS4 SOS4A SOS5 SOS6 SOS7 SOS8 SOS9 SOS10
SOSXX100 SOS200 SOS201 DRSI6 MAY8
callCC DRSI4 DRSI7 SHIP1 AlmIEx0 AlmIEx1 AlmIEx2 AlmIEx3 dspdim LCDSU SoundSU
DRSI1 DRSI2 DRSI3 DRSI5 DRSI12AS DRSI13 SHIP2 ALLXX MAY9 MAY10 MAY789
PRQ1 PRQ2 MEDUE MEDNT MNPrio1 MNPrio2 MTNC NCMT Group1 Group2 AREA1 AREA2 AREA3
DRSI8 TEL3 TEL4 TEL4no
MAY1 MAY2 MAY3 MAY4 MAY5 MAY6 MAY7 RUF3
MMSI1 MMSI2 GOMMSI EDITMSI EDITMSIN EDITT EDITTN EGMSI RUF1 RUF2 RUF4 RUF6
RUF7 RUF8 RUF9 TEL1 TEL2 MemOcc MemOcS
set1 set2 set3 set6 set10 set11 set12 set13 set14 set15 set17 set16 set18
set19 set20 set21 set22 set23 set24 set25 set26 set27 set28
aakt1 aakt2 aakt3 aakt4 aakt5 aakt6
""".split()


# --- line rules ------------------------------------------------------------
# Each rule takes a display line and returns an error text or None.
# Positions count from 1, as on the display.

def under(*pos):
    """'_' exactly at these positions (none at all when empty)."""
    want = sorted(pos)

    def rule(line):
        got = [i + 1 for i, c in enumerate(line) if c == "_"]
        if got != want:
            return "'_' at %s, needs %s" % (got or "none", want or "none")
        return None
    return rule


def exact(text):
    def rule(line):
        return None if line == text else "must be exactly %r" % text
    return rule


def not_exact(text, why):
    def rule(line):
        return "must not be exactly %r (%s)" % (text, why) if line == text else None
    return rule


def at(pos, text):
    """text starts at position pos."""
    def rule(line):
        if line[pos - 1:pos - 1 + len(text)] != text:
            return "needs %r at position %d" % (text, pos)
        return None
    return rule


def only(chars):
    def rule(line):
        bad = sorted(set(line) - set(chars))
        return "only %r allowed, found %r" % (chars, "".join(bad)) if bad else None
    return rule


def max_len(n, why):
    def rule(line):
        return "longer than %d (%s)" % (n, why) if len(line) > n else None
    return rule


def lacks(char, why):
    def rule(line):
        return "contains %r (%s)" % (char, why) if char in line else None
    return rule


def one_colon_at(pos):
    def rule(line):
        if line.count(":") != 1 or line[pos - 1:pos] != ":":
            return "needs exactly one ':' at position %d" % pos
        return None
    return rule


def no_t_at_19_with_number(line):
    # A two-digit memory number is appended to this line; 'T' at 19 would
    # make the code take it for the telephone-name screen.
    full = line + "00"
    return "'T' at position 19 once the number is appended" if full[18:19] == "T" else None


def not_at(pos, char, why):
    def rule(line):
        return "%r at position %d (%s)" % (char, pos, why) if line[pos - 1:pos] == char else None
    return rule


def one_of(texts, what):
    def rule(line):
        return None if line in texts else "must be a %s: one of %r" % (what, texts)
    return rule


PRIORITIES = ["        " + w for w in ("routine", "safety", "urgency", "distress")]
MMSI_ROW = [under(4, 6, 8, 10, 12, 14, 16, 18, 20), only(" _")]
NINE = [under(*range(4, 13)), only(" _")]
NAME = [under(*range(9, 18))]

# Entry templates: the only screens that may hold '_'.
# section -> (rules for line 1, rules for line 2)
TEMPLATES = {
    "SOS7": ([exact("lat:  __:__;_: N=2 S=8")], [exact("lon: ___:__;_: W=4 E=6")]),
    "SOS9": ([under(11, 12, 14, 15), at(13, ":")], [under()]),
    "DRSI3": ([under()], [exact("       CH __")]),
    "DRSI13": ([exact("  radio station MMSI #")], MMSI_ROW),
    "MAY9": ([exact("    ship in distress")], MMSI_ROW),
    "Group1": ([under()], NINE),
    "EGMSI": ([under(), max_len(23, "a digit 0-4 is appended")], NINE),
    "EDITMSI": ([under(), max_len(22, "a two-digit number is appended")], NINE),
    "EDITMSIN": ([under(), no_t_at_19_with_number], NAME),
    "EDITTN": ([under(), at(19, "T")], NAME),
    "EDITT": ([under(), max_len(22, "a two-digit number is appended")],
              [under(*range(7, 23))]),
    "TEL1": ([under(), lacks(":", "the number is read after the ':'")],
             [under(*range(6, 22)), one_colon_at(4)]),
    "AREA1": ([under(9, 10, 13)], [under(8, 9, 10, 13)]),
    "AREA2": ([under(), not_at(9, "9", "read as a hemisphere digit")],
              [under(8, 9, 17, 18)]),
    "set25": ([under()], [under(8, 9)]),
}

# Lines the code compares or slices on screens without entry fields.
FIXED = {
    "SOS5": ([], [exact("     undesignated")]),
    "SOS6": ([at(6, "no position")], []),
    "SHIP1": ([], [exact("    no information")]),
    "DRSI2": ([], [exact("     dialphone call")]),
    "DRSI5": ([], [one_of(PRIORITIES, "priority word")]),
    "DRSI12AS": ([not_exact("       priority", "NEXT would act as ENT")],
                 [one_of(PRIORITIES, "priority word")]),
    "MNPrio1": ([], [exact("        urgency")]),
    "MNPrio2": ([], [exact("        safety")]),
    "DRSI8": ([exact("manual tune then: ENT")], [exact("     channel#: 16")]),
    "RUF6": ([], [not_exact("    no reason given", "reserved for the code")]),
    "set3": ([], [exact(" edit: CLR  accept: ENT")]),
    "set10": ([at(13, "0123456789")], [at(2, "CLR"), at(7, "CALL"), at(13, "NEXT")]),
    "aakt1": ([exact("sel:0   pol:0   pos:0")], []),
}

HEADER = re.compile(r"^\[([^\[\]]+)\]$")


def load_required(arg):
    if os.path.isfile(arg):
        names = []
        with open(arg, encoding="utf-8") as f:
            for raw in f:
                raw = raw.split("#", 1)[0].strip()
                if raw:
                    names.append(raw.strip("[]"))
        return names
    return [n.strip().strip("[]") for n in arg.split(",") if n.strip()]


def check(path, required):
    problems = []

    def bad(lineno, msg):
        problems.append("%s:%s: %s" % (path, lineno, msg))

    with open(path, "rb") as f:
        data = f.read()

    if not data.endswith(b"\r\n"):
        bad("end", "file must end with CRLF")
    if re.search(rb"(?<!\r)\n", data) or re.search(rb"\r(?!\n)", data):
        bad("-", "line ending other than CRLF")
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as e:
        bad("-", "not Windows-1252: %s" % e)
        text = data.decode("cp1252", errors="replace")

    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()

    sections = {}  # name -> (header line number, [(lineno, text), ...])
    current = None
    for no, line in enumerate(lines, 1):
        if line != line.rstrip(" \t"):
            bad(no, "trailing blank")
        m = HEADER.match(line)
        if current is None:
            if m:
                name = m.group(1)
                if name in sections:
                    bad(no, "[%s] again (first at line %d): its lines would be "
                            "appended to the first" % (name, sections[name][0]))
                    current = (name, [])
                else:
                    sections[name] = (no, [])
                    current = (name, sections[name][1])
            elif line == "INDEX":
                bad(no, "INDEX outside a section")
            elif line.lstrip().startswith("["):
                bad(no, "looks like a header but is not one: %r" % line)
            continue
        name, body = current
        if line == "INDEX":
            if len(body) != 2:
                bad(no, "[%s] has %d display lines, not 2" % (name, len(body)))
            current = None
            continue
        if m:
            bad(no, "[%s] not closed with INDEX before [%s]" % (name, m.group(1)))
            current = None
            continue
        body.append((no, line))
        if len(line) > WIDTH:
            bad(no, "[%s] line longer than %d: %r" % (name, WIDTH, line))
        if "_" in line and name not in TEMPLATES:
            bad(no, "[%s] '_' outside an entry template would capture digits" % name)
    if current is not None:
        bad("end", "[%s] not closed with INDEX" % current[0])

    for name in required:
        if name not in sections:
            bad("-", "[%s] missing" % name)

    for table in (TEMPLATES, FIXED):
        for name, rule_rows in table.items():
            if name not in sections:
                continue
            body = sections[name][1]
            for idx, rules in enumerate(rule_rows):
                if idx >= len(body):
                    bad(sections[name][0], "[%s] has no line %d" % (name, idx + 1))
                    continue
                no, line = body[idx]
                for rule in rules:
                    msg = rule(line)
                    if msg:
                        bad(no, "[%s] L%d %r: %s" % (name, idx + 1, line, msg))
    return problems, len(sections)


def main(argv):
    args = argv[1:]
    required = REQUIRED
    if "--required" in args:
        i = args.index("--required")
        if i + 1 >= len(args):
            print("--required needs a file or a comma-separated list", file=sys.stderr)
            return 2
        required = load_required(args[i + 1])
        del args[i:i + 2]
    if len(args) != 1:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: check_screens.py SCREENFILE [--required FILE|A,B,...]", file=sys.stderr)
        return 2
    problems, count = check(args[0], required)
    for p in problems:
        print(p)
    if problems:
        print("%d problem(s)" % len(problems))
        return 1
    print("%s: %d sections, OK" % (args[0], count))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
