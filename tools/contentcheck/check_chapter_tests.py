#!/usr/bin/env python3
"""Checks the chapter-test content: the sources tools/contentcheck/chapter_tests/NN.txt, the
stored banks content/tests/chapter_test.txt and content/tests/review.txt written from them, and
the scoring tables content/tests/scoring.txt.

    check_chapter_tests.py                  all twenty chapters; a missing chapter fails
    check_chapter_tests.py --chapter 16     only the chapters named (repeat, or 16,17)
    check_chapter_tests.py --no-run         the same without compiling anything

Checks: the scoring tables (order, sections, keys); each chapter's questions, numbering and keys
against its scoring table; the forms each question must have (which stems carry program lines
and how many, where a blank follows an option's prefix or the question number, the signs for
Enter and blank, the pointer figure and its shared options); the review copy (line bounds, the
answer line, and that it differs from the test copy only in the records listed below, exactly
as listed); the stored files against what chapter_tests.py writes; and the questions' C, compiled
with gcc and run (see chapter_tests.py for the directives).

Exits 0 when everything passes; the last line is "N passed, M failed".
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402
import chapter_tests as ct  # noqa: E402
from chapter_tests import LETTERS, columns  # noqa: E402
import basics_tests_computed  # noqa: E402

SCORING = ct.ROOT / "content" / "tests" / "scoring.txt"

# The key letters of each chapter's scoring table, used when content/tests/scoring.txt is
# missing and compared with it when it is there.
KEYS = {
    0: "ABBDDC",
    1: "ABDCCCDBBAABCADBBCA",
    2: "CDCDACAACCCCCC",
    3: "ADAACBACAC",
    4: "CDDADAABD",
    5: "AADAABDBAB",
    6: "CBCAA",
    7: "AACBBABCBDCA",
    8: "DAACCABACCDDDBDDAACAC",
    9: "BBBCCCACACCCAA",
    10: "DBAC",
    11: "DBBBACDBAA",
    12: "ADBCCDD",
    13: "ADCCBBBACBC",
    14: "CAADDABA",
    15: "DABBCAD",
    16: "CCABCCBACDDDCDBADB",
    17: "CADAA",
    18: "DDCCDCABBDBDACAAAB",
    19: "AAADBADACBBABCD",
}
TABLE_WINDOWS = [("Form4", [0, 1, 2, 3, 4, 5, 6, 7], "c"),
                 ("Form29", [16, 17, 18, 19], "basics"),
                 ("Form29", [8, 9, 10, 11, 12, 13, 14, 15], "c")]


def all_but(n, *left_out):
    return [k for k in range(1, n + 1) if k not in left_out]


# Stems with more than one line, and the least and most lines each may have; every other stem
# is one line.
MULTI_LINE = {
    1: {18: (5, 5)},
    2: {k: (2, 7) for k in (3, 4, 5, 6, 7, 8, 9, 10, 12)},
    3: {k: (5, 13) for k in (1, 5, 6, 7, 8, 9)},
    4: {k: (5, 15) for k in range(1, 10)},
    5: {k: (2, 14) for k in (8, 9, 10)},
    6: {k: (2, 14) for k in range(1, 6)},
    7: {**{k: (4, 14) for k in (3, 4, 5, 9, 10, 11, 12)}, **{k: (6, 6) for k in (6, 7, 8)}},
    8: {k: (3, 14) for k in all_but(21, 1, 11, 13)},
    9: {k: (2, 14) for k in all_but(14, 1, 4, 5)},
    10: {2: (6, 6), 4: (8, 8)},
    11: {k: (10, 14) for k in range(3, 9)},
    12: {k: (3, 10) for k in all_but(7, 4)},
    13: {k: (4, 14) for k in all_but(11, 1)},
    14: {k: (3, 5) for k in (5, 6, 7, 8)},
}

# Options with a blank after their prefix: chapter -> question -> letters. No other has one.
BLANK_AFTER_PREFIX = {
    0: {k: "ABCD" for k in (1, 3, 4, 5, 6)},
    1: {9: "ABCD", 6: "B", 14: "BC", 17: "D"},
    2: {1: "ABCD", 11: "ABCD", 5: "ABC", 13: "BCD"},
    3: {6: "ABCD"},
    4: {1: "AD"},
    5: {1: "ABCD", 7: "BC"},
    8: {3: "ABCD", 6: "ABCD", 7: "ABCD", 4: "BCD", 15: "D"},
    9: {k: "ABCD" for k in (2, 3, 7, 11)},
    16: {**{k: "ABCD" for k in all_but(18, 11, 12)}, 16: "ABC"},
    17: {k: "ABCD" for k in range(1, 6)},
    18: {k: "ABCD" for k in (1, 2, 3, 11, 12, 13, 14, 15, 16)},
    19: {**{k: "ABCD" for k in (1, 12, 14, 15)}, 4: "D"},
}
# Options with two blanks after the prefix; all others that have a blank have one.
TWO_BLANKS_AFTER_PREFIX = {(5, 1, "C"), (5, 1, "D")}

# Numbered lines of the test copy with a blank after "K."; no other has one.
BLANK_AFTER_NUMBER = {(1, 12), (1, 13), (13, 1), (18, 8), (19, 11)}

# Written signs and the questions whose test copy (stem or options) holds them.
SIGNS = {
    "<CR>": {(2, 11), (2, 12), (5, 9), (5, 10), (9, 3)},
    "〈CR〉": {(2, 10), (9, 3)},
    "Ц": {(2, 12)},
}
REVIEW_ONLY_SIGN = ("（CR>", (5, 10))

# The text figure before the stems of 指针 6, 7 and 8, which also share their options.
FIGURE_CHAPTER, FIGURE_QUESTIONS = 7, (6, 7, 8)
FIGURE = [
    " a[0] a[1] a[2] a[3] a[4]",
    "_________________________",
    "| 10 | 20 | 30 | 40 | 50 |",
    "|____|____|____|____|____|",
    "       P↑    ",
]

# Records whose review copy differs from the test copy, and how (see expected_review).
REVIEW_STEM_JOINED = {(1, 18)}                  # stem line also holds the first program line
REVIEW_STEM_CR_MISPRINT = {(5, 10)}             # one "<CR>" written "（CR>"
REVIEW_STEM_NO_BLANK = {(18, 8), (19, 11)}      # no blank after "K."
REVIEW_OPTION_CHANGED = {(16, 6): ("B", "n+i", "n=i"), (18, 16): ("D", "系统测试", "验收测试")}
REVIEW_STRAY_PRIME = {(9, 2), (9, 3), (9, 4), (9, 5), (10, 2)}  # first option line + "″  "
REVIEW_B_INDENTED = {(19, 14)}                  # one option per line, "(B)" line opens with a blank
REVIEW_LAYOUT = {(7, 6): "single", (7, 7): "single", (7, 8): "single", (10, 4): "none",
                 (19, 14): "single"}
# Option (C) of this record holds an ideographic space in its text.
IDEOGRAPHIC_SPACE_OPTION = (13, 1, "C")

MAX_OPTION_CHARS = 60          # an option caption of the test window reads whole
MAX_PROGRAM_COLUMNS = 76       # a program line fits the test window's stem box
REVIEW_LINES = (4, 19)

# Typographic marks that stand for ASCII ones in program lines.
TO_ASCII = str.maketrans({"″": '"', "“": '"', "”": '"', "〃": '"',
                          "′": "'", "‵": "'", "‘": "'", "’": "'"})
RUN_TIMEOUT = 10


def qname(index, n):
    return f"{index:02d} {ct.NAME[index]} {n}"


# ---------------------------------------------------------------- scoring tables

def read_scoring(results):
    """Returns {index: keys} from scoring.txt, or the built-in table when the file is missing."""
    if not SCORING.exists():
        print(f"note: {SCORING.relative_to(ct.ROOT)} missing; using the keys held in this check")
        return dict(KEYS)
    problems = []
    try:
        records = ncrefmt.load(SCORING)
    except (OSError, ncrefmt.FormatError) as exc:
        results.check_problems("scoring file", [str(exc)])
        return dict(KEYS)
    by_name = {name: i for i, name, _ in ct.CHAPTERS}
    tables = []          # (window, index, n, kind, sections, keys)
    window = None
    for rec in records:
        where = f"scoring.txt line {rec.line}"
        if rec.lines is not None:
            problems.append(f"{where}: @{rec.tag} takes no text")
        if rec.tag == "window":
            window = rec.args[0] if rec.args else None
        elif rec.tag == "table":
            if len(rec.args) != 3 or rec.args[0] not in by_name or not rec.args[1].isdigit():
                problems.append(f"{where}: @table needs a chapter name, N and a kind")
                continue
            tables.append([window, by_name[rec.args[0]], int(rec.args[1]), rec.args[2], [], None])
        elif rec.tag == "section":
            if not tables or len(rec.args) != 4 or not all(a.isdigit() for a in rec.args[1:]):
                problems.append(f"{where}: @section needs a name, first, last and divisor")
                continue
            tables[-1][4].append((rec.args[0], *map(int, rec.args[1:])))
        elif rec.tag == "keys":
            if not tables or len(rec.args) != 1:
                problems.append(f"{where}: @keys needs one word of letters")
                continue
            tables[-1][5] = rec.args[0]
        else:
            problems.append(f"{where}: unknown directive @{rec.tag}")
    order = [(w, i, kind) for w, indexes, kind in TABLE_WINDOWS for i in indexes]
    got = [(t[0], t[1], t[3]) for t in tables]
    if got != order:
        problems.append("tables are not the twenty chapters, by window and in lookup order, "
                        "with their verdict kinds")
    keys = {}
    for window, i, n, kind, sections, letters in tables:
        name = ct.NAME[i]
        if n != ct.SIZE[i]:
            problems.append(f"{name}: N is {n}, the chapter has {ct.SIZE[i]} questions")
        if not 2 <= len(sections) <= 4:
            problems.append(f"{name}: {len(sections)} sections")
        expect_first = 1
        for sname, first, last, divisor in sections:
            if first != expect_first or last < first or divisor != last - first + 1:
                problems.append(f"{name}: section {sname} runs {first}..{last} / {divisor}")
            expect_first = last + 1
        if expect_first != n + 1:
            problems.append(f"{name}: the sections do not end at question {n}")
        if letters is None or len(letters) != n or set(letters) - set(LETTERS):
            problems.append(f"{name}: keys {letters!r} are not {n} letters A..D")
            continue
        if letters != KEYS[i]:
            problems.append(f"{name}: keys {letters} differ from the keys this check holds, "
                            f"{KEYS[i]}: one of the two transcriptions is wrong")
        keys[i] = letters
    results.check_problems("scoring tables", problems)
    for i in KEYS:
        keys.setdefault(i, KEYS[i])
    return keys


# ---------------------------------------------------------------- the forms of one question

def numbered_line_index(index, n):
    return 5 if index == FIGURE_CHAPTER and n in FIGURE_QUESTIONS else 0


def has_control(s):
    return any(ord(c) < 32 or ord(c) == 127 for c in s)


def text_problems(lines, what):
    out = []
    for line in lines:
        if line == "":
            out.append(f"{what}: empty line")
        elif "\t" in line:
            out.append(f"{what}: tab in {line!r}")
        elif has_control(line):
            out.append(f"{what}: control character (a stray CR or LF?) in {line!r}")
        if '"' in line:
            out.append(f"{what}: ASCII double quote in {line!r}; write ″ “ ” or 〃")
    return out


def question_problems(index, q, key):
    """The test copy's forms of one question."""
    out = []
    n = q.n
    stem = q.stem
    if q.key != key:
        out.append(f"@key {q.key}, the scoring table's key is {key}")
    out += text_problems(stem, "stem")
    # Program and figure lines, how many.
    want = MULTI_LINE.get(index, {}).get(n)
    if want is None and len(stem) != 1:
        out.append(f"stem has {len(stem)} lines; this question's stem is one line")
    elif want is not None and not want[0] <= len(stem) <= want[1]:
        out.append(f"stem has {len(stem)} lines, wants {want[0]} to {want[1]}")
    # The numbered line.
    at = numbered_line_index(index, n)
    if len(stem) > at:
        line = stem[at]
        blank = (index, n) in BLANK_AFTER_NUMBER
        opening = f"{n}. " if blank else f"{n}."
        if not line.startswith(opening) or line[len(opening):][:1] in ("", " ", "\u3000"):
            out.append(f"numbered line should open with {opening!r} and the question: {line!r}")
    others = [l for i, l in enumerate(stem) if i != at and re.match(r"\d+\.(?!\d)", l)]
    if others:
        out.append(f"more than one numbered line: {others}")
    for i, line in enumerate(stem):
        if i != at and not (index == FIGURE_CHAPTER and n in FIGURE_QUESTIONS and i < 5):
            if columns(line) > MAX_PROGRAM_COLUMNS:
                out.append(f"stem line {i + 1} is {columns(line)} columns wide, more than "
                           f"{MAX_PROGRAM_COLUMNS}: {line!r}")
    if index == FIGURE_CHAPTER and n in FIGURE_QUESTIONS and stem[:5] != FIGURE:
        out.append("the first five stem lines should be the pointer figure")
    # Options.
    blanks = BLANK_AFTER_PREFIX.get(index, {}).get(n, "")
    for letter in LETTERS:
        text = q.option(letter)
        prefix = f"({letter})"
        out += text_problems([text], f"option {letter}")
        if not text.startswith(prefix) or not text[3:].strip(" \u3000"):
            out.append(f"option {letter} should be {prefix!r} and its text: {text!r}")
            continue
        after = len(text[3:]) - len(text[3:].lstrip(" \u3000"))
        want_blanks = 0
        if letter in blanks:
            want_blanks = 2 if (index, n, letter) in TWO_BLANKS_AFTER_PREFIX else 1
        if after != want_blanks or text[3:3 + after].strip(" "):
            out.append(f"option {letter} has {after} blanks after its prefix, wants {want_blanks}")
        if len(text) > MAX_OPTION_CHARS:
            out.append(f"option {letter} has {len(text)} characters, more than "
                       f"{MAX_OPTION_CHARS}: too long for its caption")
    if (index, n) == IDEOGRAPHIC_SPACE_OPTION[:2] \
            and "\u3000" not in q.option(IDEOGRAPHIC_SPACE_OPTION[2])[4:]:
        out.append("option C holds an ideographic space inside its text")
    # Signs written in the text.
    test_text = "\n".join(stem + [q.option(l) for l in LETTERS])
    for sign, where in SIGNS.items():
        if (sign in test_text) != ((index, n) in where):
            out.append(f"{sign} {'missing' if (index, n) in where else 'does not belong here'}")
    stem_text = "\n".join(stem)
    if ("<CR>" in test_text or "〈CR〉" in test_text) and "代表回车" not in stem_text:
        out.append("the stem should say what <CR> stands for (…代表回车)")
    if "Ц" in test_text and "Ц代表空格" not in stem_text:
        out.append("the stem should say Ц代表空格")
    if REVIEW_ONLY_SIGN[0] in test_text:
        out.append(f"{REVIEW_ONLY_SIGN[0]} belongs to the review copy only")
    # Verification directives.
    each = q.arg("each")
    if each is not None and (len(each) != 2 or each[0] not in ("input", "code", "compile")
                             or each[1] not in ("match", "differ")):
        out.append("@each needs input|code|compile and match|differ")
    if each and each[0] == "code" and q.text("expect") is None:
        out.append("@each code needs @expect")
    lines = q.arg("lines")
    if lines is not None and (len(lines) != 2 or not all(a.isdigit() for a in lines)):
        out.append("@lines needs two numbers")
    if q.arg("unchecked") is not None and (len(q.arg("unchecked")) != 1 or has_case(q)):
        out.append("@unchecked needs one reason and no run directives")
    return out


def chapter_problems(index, chapter, keys):
    """Form of a whole chapter; returns {label: problems}."""
    out = {}
    n_want = ct.SIZE[index]
    numbers = [q.n for q in chapter.questions]
    out["numbering"] = [] if numbers == list(range(1, n_want + 1)) else [
        f"questions 1..{len(numbers)}, the chapter has {n_want}"]
    for q in chapter.questions:
        key = keys[index][q.n - 1] if q.n <= len(keys[index]) else None
        out[f"q{q.n}"] = question_problems(index, q, key) + review_problems(index, q, key)
    if index == FIGURE_CHAPTER:
        shared = [tuple(q.option(l) for l in LETTERS)
                  for q in chapter.questions if q.n in FIGURE_QUESTIONS]
        if len(set(shared)) > 1:
            out["shared options"] = [f"questions {FIGURE_QUESTIONS} should have the same four "
                                     f"options: {shared}"]
    return out


# ---------------------------------------------------------------- the review copy

def normal(line):
    """A review line as a reader compares it: runs of blanks as one gap, no trailing blanks."""
    return re.sub(r"[ \u3000]{2,}", "  ", line).rstrip(" \u3000")


def cr_misprints(stem):
    """The stems with one "<CR>" written "（CR>": in place of "<", or dropping the "<" after "（"."""
    text = "\n".join(stem)
    out = []
    for m in re.finditer("<CR>", text):
        at = m.start()
        out.append(text[:at] + "（CR>" + text[at + 4:])
        if text[at - 1:at] == "（":
            out.append(text[:at] + text[at + 1:])
    return [t.split("\n") for t in out]


def expected_review(index, q):
    """The review copies of the stem that the test copy allows (one or more), and the option
    lines it calls for."""
    key = (index, q.n)
    stem = list(q.stem)
    stems = [stem]
    if key in REVIEW_STEM_JOINED and len(stem) > 1:
        stems = [[stem[0] + gap + stem[1].lstrip(" ")] + stem[2:] for gap in ("", " ")]
    if key in REVIEW_STEM_NO_BLANK:
        stem[0] = stem[0].replace(f"{q.n}. ", f"{q.n}.", 1)
    if key in REVIEW_STEM_CR_MISPRINT:
        stems = cr_misprints(stem)
    options = [q.option(l) for l in LETTERS]
    if key in REVIEW_OPTION_CHANGED:
        letter, old, new = REVIEW_OPTION_CHANGED[key]
        i = LETTERS.index(letter)
        options[i] = options[i].replace(old, new, 1)
    option_lines = ct.review_option_lines(options, q.layout)
    if key in REVIEW_B_INDENTED and len(option_lines) == 4:
        option_lines[1] = " " + option_lines[1]
    if key in REVIEW_STRAY_PRIME and option_lines:
        option_lines[0] = option_lines[0] + "″  "
    return stems, option_lines


def review_problems(index, q, key):
    out = []
    record = ct.review_record(q)
    where = "review copy"
    if not REVIEW_LINES[0] <= len(record) <= REVIEW_LINES[1]:
        out.append(f"{where}: {len(record)} lines, wants {REVIEW_LINES[0]} to {REVIEW_LINES[1]}")
    out += text_problems(record, where)
    for line in record:
        if len(line) > ct.REVIEW_MAX_CHARS:
            out.append(f"{where}: line of {len(line)} characters: {line!r}")
    if record[-1] != ct.ANSWER_PREFIX + str(key):
        out.append(f"{where}: answer line {record[-1]!r}, the scoring table's key is {key}")
    if any(ct.ANSWER_PREFIX in line for line in record[:-1]):
        out.append(f"{where}: {ct.ANSWER_PREFIX} before the last line")

    rk = (index, q.n)
    want_layout = REVIEW_LAYOUT.get(rk)
    if want_layout and q.layout != want_layout:
        out.append(f"{where}: wants @review {want_layout}")
    elif not want_layout and q.layout == "none":
        out.append(f"{where}: only the listed records go without option lines")
    stems_want, options_want = expected_review(index, q)
    stem_got = q.text("review_stem") or q.stem
    options_got = q.text("review_options")
    if options_got is None:
        options_got = ct.review_option_lines([q.option(l) for l in LETTERS], q.layout)
    if all([normal(l) for l in stem_got] != [normal(l) for l in want] for want in stems_want):
        want = stems_want[0] if stems_want else "a misprinted <CR>"
        out.append(f"{where}: stem lines {stem_got} should be {want}")
    if [normal(l) for l in options_got] != [normal(l) for l in options_want]:
        out.append(f"{where}: option lines {options_got} should be {options_want}")
    if rk in REVIEW_STRAY_PRIME and options_got and not options_got[0].endswith("″  "):
        out.append(f"{where}: the first option line should end with ″ and two blanks")
    if rk in REVIEW_B_INDENTED and (len(options_got) < 2 or not options_got[1].startswith(" (B)")):
        out.append(f"{where}: the (B) line should open with one blank")
    if rk in REVIEW_OPTION_CHANGED and REVIEW_OPTION_CHANGED[rk][0] == key:
        out.append(f"{where}: the changed option must not be the keyed one")
    if rk in REVIEW_B_INDENTED and key == "B":
        out.append(f"{where}: the irregular option must not be the keyed one")
    sign, sign_key = REVIEW_ONLY_SIGN
    if (sign in "\n".join(record)) != (rk == sign_key):
        out.append(f"{where}: {sign} {'missing' if rk == sign_key else 'does not belong here'}")
    return out


# ---------------------------------------------------------------- stored files

def stored_structure(test_text, review_text, indexes, full):
    """The stored banks' chapters, order and sizes. With full, every chapter must be there."""
    out = []
    try:
        test = ncrefmt.parse(test_text)
        review = ncrefmt.parse(review_text)
    except ncrefmt.FormatError as exc:
        return [f"stored file does not read: {exc}"]
    chapters = []     # (window, name, N, [numbers])
    window = None
    for rec in test:
        if rec.tag == "window":
            window = rec.args[0] if rec.args else None
        elif rec.tag == "chapter":
            chapters.append((window, rec.args[0], int(rec.args[1]), []))
        elif rec.tag == "q":
            chapters[-1][3].append(int(rec.args[0]))
    want = [(w, ct.NAME[i], ct.SIZE[i]) for w, idx in ct.WINDOWS for i in idx
            if full or i in indexes]
    got = [(w, name, n) for w, name, n, _ in chapters if full or name in {ct.NAME[i] for i in indexes}]
    if got != want:
        missing = [name for w, name, n in want if (w, name, n) not in got]
        out.append(f"chapter_test.txt holds {[g[1] for g in got]}; missing or out of place: {missing}")
    for w, name, n, numbers in chapters:
        if numbers != list(range(1, n + 1)):
            out.append(f"chapter_test.txt: {name} holds questions {numbers}, wants 1..{n}")
    records = [(rec.args[0], int(rec.args[1])) for rec in review if rec.tag == "record"]
    want_records = [(ct.NAME[i], k) for i, _, n in ct.CHAPTERS if full or i in indexes
                    for k in range(1, n + 1)]
    got_records = [r for r in records if full or r[0] in {ct.NAME[i] for i in indexes}]
    if got_records != want_records:
        have = {r[0] for r in got_records}
        missing = [ct.NAME[i] for i, _, _ in ct.CHAPTERS
                   if (full or i in indexes) and ct.NAME[i] not in have]
        out.append(f"review.txt: records not the chapters' questions in syllabus order "
                   f"(chapters missing: {missing})")
    return out


def chapter_records(text, name):
    """The records of one chapter in a stored bank, as (tag, args, lines) triples."""
    out, inside = [], False
    for rec in ncrefmt.parse(text):
        if rec.tag in ("window", "chapter"):
            inside = rec.tag == "chapter" and rec.args[:1] == [name]
        if rec.tag == "record":
            inside = rec.args[:1] == [name]
        if inside:
            out.append((rec.tag, rec.args, rec.lines))
    return out


def check_stored(results, chapters, indexes, full):
    problems = []
    texts = []
    for path in (ct.TEST_BANK, ct.REVIEW_BANK):
        try:
            texts.append(path.read_text(encoding="utf-8"))
        except OSError as exc:
            results.check_problems("stored files", [f"{path.name}: {exc}"])
            return
    test_text, review_text = texts
    gen_test, gen_review = ct.render(chapters)
    if full:
        for path, got, want in ((ct.TEST_BANK, test_text, gen_test),
                                (ct.REVIEW_BANK, review_text, gen_review)):
            if got != want:
                problems.append(f"{path.name} differs from what chapter_tests.py writes: run it")
    else:
        for i in indexes:
            if i not in chapters:
                continue
            name = ct.NAME[i]
            for file, got, want in (("chapter_test.txt", test_text, gen_test),
                                    ("review.txt", review_text, gen_review)):
                if chapter_records(got, name) != chapter_records(want, name):
                    problems.append(f"{file}: {name} differs from what chapter_tests.py writes: "
                                    f"run it")
    problems += stored_structure(test_text, review_text, indexes, full)
    results.check_problems("stored files", problems)


# ---------------------------------------------------------------- running the programs

RUN_TAGS = ("lines", "source", "stdin", "each", "expect")


def has_case(q):
    return any(q.tags.get(t) is not None for t in RUN_TAGS)


def whole_program(q):
    """A stem that holds a main() is run as it stands unless told otherwise."""
    return any(re.search(r"\bmain\s*\(", line) for line in q.stem)


def option_body(text):
    return text[3:].strip(" \u3000")


def build_source(q):
    stem = q.stem
    lines = q.arg("lines")
    first, last = (int(lines[0]), int(lines[1])) if lines else (2, len(stem))
    program = [line.translate(TO_ASCII) for line in stem[first - 1:last]]
    source = q.text("source")
    if source is None:
        return "\n".join(program) + "\n"
    out = []
    for line in source:
        m = re.fullmatch(r"\s*\$STEM(?: (\d+)-(\d+))?", line)
        if m and m.group(1):
            a, b = int(m.group(1)), int(m.group(2))
            out += [l.translate(TO_ASCII) for l in stem[a - 1:b]]
        elif m:
            out += program
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def feed(text):
    return text.replace("<CR>", "\n").replace("〈CR〉", "\n").replace("Ц", " ")


class Runner:
    def __init__(self, workdir):
        self.workdir = Path(workdir)
        self.flags = []
        self.count = 0
        ok, out = self.run("probe", "int main(void){return 0;}\n", "",
                           ["-fsanitize=address,undefined", "-fno-sanitize-recover=undefined"])
        if ok and out == "":
            self.flags = ["-fsanitize=address,undefined", "-fno-sanitize-recover=undefined"]

    def compile(self, name, source, flags=None, link=True):
        src = self.workdir / f"{name}.c"
        exe = self.workdir / name
        src.write_text(source, encoding="utf-8")
        cmd = ["gcc", "-std=gnu89", "-w", "-O0", *(self.flags if flags is None else flags),
               str(src), "-o", str(exe)]
        if not link:
            cmd[1:1] = ["-c"]
            cmd[-1] = str(exe) + ".o"
        comp = subprocess.run(cmd, capture_output=True, text=True)
        return comp.returncode == 0, comp.stderr

    def run(self, name, source, stdin, flags=None):
        """Returns (compiled, output, or what went wrong)."""
        ok, err = self.compile(name, source, flags)
        if not ok:
            return False, err
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
        try:
            run = subprocess.run([str(self.workdir / name)], input=stdin.encode("utf-8"),
                                 capture_output=True, timeout=RUN_TIMEOUT, env=env)
        except subprocess.TimeoutExpired:
            return True, "the program did not finish"
        out = run.stdout.decode("utf-8", errors="replace")
        # A main() without a return value leaves its exit status undefined; a signal or a
        # sanitizer report is a fault.
        if run.returncode < 0 or run.stderr:
            err = run.stderr.decode("utf-8", errors="replace").strip()
            return True, f"exit {run.returncode}: {err[:400]} / output {out!r}"
        return True, out


def run_question(runner, label, q):
    """Returns the problems of one question's run."""
    key = q.key
    bodies = {l: option_body(q.option(l)) for l in LETTERS}
    source = build_source(q)
    stdin = "".join(line + "\n" for line in (q.text("stdin") or []))
    each = q.arg("each")
    if not each:
        ok, out = runner.run(label, source, stdin)
        if not ok:
            return [f"does not compile: {out.strip()[:600]}"]
        printed = out.strip()
        agree = [l for l in LETTERS if bodies[l] == printed]
        if agree != [key]:
            return [f"prints {out!r}; options agreeing {agree}, key {key}"]
        return []
    kind, pick = each
    expect = "\n".join(q.text("expect") or []).strip()
    agree = []
    for l in LETTERS:
        name = f"{label}{l}"
        if kind == "input":
            ok, out = runner.run(name, source, feed(bodies[l]))
            if not ok:
                return [f"does not compile: {out.strip()[:600]}"]
            if out.strip() == expect:
                agree.append(l)
            continue
        body = bodies[l].translate(TO_ASCII)
        filled = source.replace("$OPTION", body).replace("$LIST", ", ".join(body.split()))
        if kind == "compile":
            ok, _ = runner.compile(name, filled, link=False)
            if ok:
                agree.append(l)
        else:
            ok, out = runner.run(name, filled, stdin)
            if ok and out.strip() == expect:
                agree.append(l)
    wanted = [key] if pick == "match" else [l for l in LETTERS if l != key]
    if agree != wanted:
        what = "compile" if kind == "compile" else f"give {expect!r}"
        return [f"options that {what}: {agree}, wants {wanted} (key {key})"]
    return []


def check_programs(results, chapters, keys):
    jobs = []
    unchecked = []
    problems = []
    for i, chapter in sorted(chapters.items()):
        for q in chapter.questions:
            label = f"c{i:02d}q{q.n:02d}"
            figure_only = i == FIGURE_CHAPTER and q.n in FIGURE_QUESTIONS
            if q.arg("unchecked") is not None:
                unchecked.append(qname(i, q.n))
            elif has_case(q) or whole_program(q):
                if figure_only and q.text("source") is None:
                    problems.append(f"{qname(i, q.n)}: the figure is no program; give @source")
                    continue
                jobs.append((i, q, label))
            elif len(q.stem) > 1 and not figure_only:
                problems.append(f"{qname(i, q.n)}: stem with program lines has no run "
                                f"directives and no @unchecked")
    results.check_problems("program coverage", problems)
    checked = 0
    with tempfile.TemporaryDirectory() as workdir:
        runner = Runner(workdir)
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [(i, q, pool.submit(run_question, runner, label, q)) for i, q, label in jobs]
            for i, q, fut in futures:
                try:
                    found = fut.result()
                except (ValueError, IndexError, TypeError, OSError) as exc:
                    found = [f"could not be run ({exc}); see the directives"]
                results.check_problems(f"program {qname(i, q.n)}", found)
                if not found:
                    checked += 1
    total = sum(len(c.questions) for c in chapters.values())
    print(f"machine-checked: {checked} of {total} questions compiled and run with their keys "
          f"confirmed ({len(unchecked)} program stems marked @unchecked)")


# ---------------------------------------------------------------- computed public-basics answers

def check_computed(results, chapters, compile_c):
    """The public-basics answers that basics_tests_computed.py works out from their stems."""
    confirmed = 0
    for name, problems in basics_tests_computed.results(chapters, compile_c):
        results.check_problems(f"computed {name}", problems)
        confirmed += not problems
    total = sum(len(c.questions) for c in chapters.values())
    print(f"computed: {confirmed} of {total} public-basics questions with their keys confirmed "
          f"from their stems")


# ---------------------------------------------------------------- main

def parse_chapters(values):
    out = set()
    for v in values:
        for part in v.split(","):
            part = part.strip()
            if not part.isdigit() or int(part) not in ct.NAME:
                raise SystemExit(f"--chapter wants chapter indexes 0..19, got {part!r}")
            out.add(int(part))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--chapter", action="append", default=[],
                        help="check only these chapters (index 0..19; repeat or comma-separate)")
    parser.add_argument("--no-run", action="store_true", help="compile and run nothing")
    args = parser.parse_args(argv[1:])
    indexes = parse_chapters(args.chapter) if args.chapter else set(ct.NAME)
    full = not args.chapter

    results = ncrefmt.Tally()
    keys = read_scoring(results)

    chapters = {}
    for i in sorted(indexes):
        path = ct.source_path(i)
        if not path.exists():
            results.check(False, f"{qname(i, '')}: no source {path.relative_to(ct.ROOT)}")
            continue
        try:
            chapter, form = ct.read_source(i)
        except ct.SourceError as exc:
            results.check(False, f"source {i:02d}: {exc}")
            continue
        chapters[i] = chapter
        results.check_problems(f"source {path.name}", form + ct.generation_problems(chapter))

    for i, chapter in sorted(chapters.items()):
        for label, found in chapter_problems(i, chapter, keys).items():
            results.check_problems(f"{i:02d} {chapter.name} {label}", found)

    # The stored files are written from every source that reads, whichever are checked here.
    all_chapters, _ = ct.read_all()
    check_stored(results, all_chapters, indexes, full)

    if not args.no_run:
        check_programs(results, chapters, keys)
    basics = {i: c for i, c in chapters.items() if i in basics_tests_computed.CHAPTERS}
    if basics:
        check_computed(results, basics, compile_c=not args.no_run)
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
