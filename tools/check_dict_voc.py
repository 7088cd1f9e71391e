#!/usr/bin/env python3
"""Check the vocabulary file data/dict.voc before it ships.

The trainer reads dict.voc by line number: line 2k-1 is a German term and
line 2k its English translation. One stray empty line or a wrong line ending
therefore shifts every later pair, and a file saved as UTF-8 shows garbled
umlauts. This script catches those mistakes.

Usage: python3 tools/check_dict_voc.py data/dict.voc
Exit status 0 when the file is fine, 1 when a problem was found (each one is
printed), 2 when the file cannot be read.
"""

import sys

MAX_LEN = 30


def check(raw):
    """Return (problems, warnings) for the bytes of a dict.voc file."""
    problems = []
    warnings = []

    if raw.startswith(b"\xef\xbb\xbf"):
        problems.append("file starts with a UTF-8 byte order mark")

    # Bytes above 0x7F that also form valid UTF-8 mean an editor saved the
    # file as UTF-8: cp1252 would still decode it, but as "Ã¤" instead of "ä".
    if any(b > 0x7F for b in raw):
        try:
            raw.decode("utf-8")
        except UnicodeDecodeError:
            pass
        else:
            problems.append("file looks UTF-8 encoded, expected Windows-1252")

    try:
        text = raw.decode("cp1252")
    except UnicodeDecodeError as err:
        problems.append("not decodable as Windows-1252: %s" % err)
        return problems, warnings

    if not text:
        problems.append("file is empty")
        return problems, warnings
    if not text.endswith("\r\n"):
        problems.append("file does not end with CRLF")

    lines = text.split("\r\n")
    if lines[-1] == "":
        lines.pop()

    if len(lines) % 2:
        problems.append("odd number of lines (%d): the last term has no "
                        "translation" % len(lines))

    seen_de = {}
    seen_en = {}
    for idx, line in enumerate(lines):
        no = idx + 1
        lang = "German" if idx % 2 == 0 else "English"
        if "\r" in line or "\n" in line:
            problems.append("line %d: bare CR or LF (line endings must be "
                            "CRLF)" % no)
            line = line.replace("\r", "").replace("\n", "")
        if line == "":
            problems.append("line %d: empty line" % no)
            continue
        if line != line.strip():
            problems.append("line %d: leading or trailing blank: %r"
                            % (no, line))
        if len(line) > MAX_LEN:
            problems.append("line %d: %s term longer than %d characters "
                            "(%d): %s" % (no, lang, MAX_LEN, len(line), line))
        key = line.strip().casefold()
        seen = seen_de if lang == "German" else seen_en
        if key in seen:
            msg = ("line %d: duplicate %s term %r (first on line %d)"
                   % (no, lang, line, seen[key]))
            # A repeated German term makes the quiz ambiguous; a repeated
            # English one is only undesirable.
            (problems if lang == "German" else warnings).append(msg)
        else:
            seen[key] = no

    return problems, warnings


def main(argv):
    if len(argv) != 2:
        print("usage: %s data/dict.voc" % argv[0], file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as fh:
            raw = fh.read()
    except OSError as err:
        print("cannot read %s: %s" % (argv[1], err), file=sys.stderr)
        return 2

    problems, warnings = check(raw)
    for msg in warnings:
        print("warning: " + msg)
    for msg in problems:
        print(msg)
    if problems:
        print("%s: %d problem(s)" % (argv[1], len(problems)))
        return 1
    pairs = raw.count(b"\r\n") // 2
    print("%s: OK, %d pairs" % (argv[1], pairs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
