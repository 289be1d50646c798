#!/usr/bin/env python3
"""Checks the paper choice banks content/exam/form11.txt and, when it is there,
content/exam/form25.txt.

Form, per paper of BANKS: questions 1..40 in order, each with stem, four options, key and
analysis; no empty text or line; keys A..D spread over the paper; the stems with program lines
or a text figure and which of their lines holds the question; the answer places; the option
prefixes; the options and analyses of several lines and their continuation indent; texts that
fit the exam choice window (option lines within their slot, program lines within the stem box).

Keys: exam_choice_<bank>_cases.txt (its head describes the format) gives for a question a C
program or a computation. Programs are compiled with gcc -std=gnu89 and run, in parallel and
under the sanitizers where they work; computations are evaluated with the helpers below. The
keyed option must be the only one that agrees. Every stem with program lines needs a case.

Usage: check_exam_choice.py [content folder]
Exits 0 when everything passes. Prints how many keys were machine-checked, then
"N passed, M failed".
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import ncrefmt  # noqa: E402
from check_form6_a import TO_ASCII  # noqa: E402
from check_form31_a import (binary_search, bubble, build, circular_counts, degrees, depth,  # noqa: E402
                            formula, insertion, list_effect, order, quick_comparisons, shifts_delete,
                            shifts_insert, stack_ops, valid_pop_order)

LETTERS = "ABCD"
QUESTIONS = 40
TEXT_TAGS = ("stem", "A", "B", "C", "D", "analysis")

# The exam choice window: options are captions of 8295 twips (553 px) by 495 twips, two rows of
# 宋体 10.5 (14 px, ASCII half as wide); the stem box is 12015 twips wide with a scroll bar.
OPTION_ROW_UNITS = 74     # half-width characters in one option row
PROGRAM_LINE_UNITS = 100  # half-width characters of a program or figure line
STEM_ROWS = 40            # lines of a stem, scrolled
PLACE = re.compile(r"（ *）|\(\)|_{3,}")
UNDERSCORES = "_"         # place form: a run of underscores
NO_PLACE = "none"
LABELS = ("答案", "分析", "解析", "【")
KEY_NAMED = re.compile(r"(?:答案(?:为|是)|故选|应选|本题选)\s*([A-D])")
SAID_RIGHT = re.compile(r"(?<![A-Za-z])((?:[A-D]、)*[A-D])(?:都|均|也)?正确")
SAID_WRONG = re.compile(r"(?<![A-Za-z])((?:[A-D]、)*[A-D])(?:都|均|也)?错误")
ASKS_WRONG = re.compile(r"不能|错误|不正确|不属于|不可能")  # the key is the option that is wrong
KEY_SPREAD = (6, 14)      # times each letter is the key in one paper


def nums(spec):
    """ "1..10 12" -> {1, ..., 10, 12}."""
    out = set()
    for part in spec.split():
        a, _, b = part.partition("..")
        out.update(range(int(a), int(b or a) + 1))
    return out


def by_question(table):
    """{value: "numbers"} -> {number: value}."""
    return {n: value for value, spec in table.items() for n in nums(spec)}


@dataclass
class Paper:
    """The layout of one paper's texts."""
    name: str
    programs: str                     # stems with program lines
    prefixes: dict                    # {"(A)" | "（A）" | "(A) ": numbers}
    figures: dict = field(default_factory=dict)         # {number: figure lines or None}
    option_lines: dict = field(default_factory=dict)    # {(number, "ABCD"): lines}
    analysis_lines: dict = field(default_factory=dict)  # {number: lines}
    places: dict = field(default_factory=dict)          # {form: numbers}; the rest "（）"
    question_first: str = ""          # program stems that open with the question and end with program lines
    extra_lead_in: str = ""           # stems with a lead-in line before their question line
    places_in_program: dict = field(default_factory=dict)  # {number: runs of underscores}
    place_twice: str = ""             # figure stems with a place in the first and the closing line
    two_blank_lines: set = field(default_factory=set)      # (number, letter, line) continued with two blanks

    def prefix(self, n):
        return by_question(self.prefixes).get(n)

    def place(self, n):
        return by_question(self.places).get(n, "（）")

    def lines_of_option(self, n, letter):
        return next((k for (q, letters), k in self.option_lines.items()
                     if q == n and letter in letters), 1)


BANKS = {
    "form11": [
        Paper("第1套", programs="19 23 24 28 30..40",
              prefixes={"(A)": "1..10", "（A）": "11..40"},
              figures={6: 7},
              option_lines={(16, "CD"): 2, (20, "CD"): 2, (24, "ABCD"): 3},
              analysis_lines={23: 4},
              places={"（  ）": "4", "()": "32 34"},
              place_twice="6"),
        Paper("第2套", programs="11..15 17 19..35 38..40",
              prefixes={"(A)": "1..23", "（A）": "24..40"},
              figures={4: None},
              places={UNDERSCORES: "1..6 8..13 15..23", "()": "25"},
              question_first="11..15 17 19..23",
              extra_lead_in="23",
              places_in_program={22: 2}),
        Paper("第3套", programs="18 19 22 24 30 32 34 35 38 39",
              prefixes={"(A)": "1..10", "（A）": "11..40"},
              figures={20: None},
              option_lines={(12, "ABCD"): 2, (13, "ABCD"): 3, (20, "ABC"): 2},
              places={"（  ）": "4"}),
    ],
    "form25": [
        Paper("全真模拟试题（第1套）", programs="16 19 20 21 23 25 29 31..37",
              prefixes={"(A)": "1..10", "（A）": "11..40"},
              figures={9: 24},
              option_lines={(22, "ABC"): 2},
              places={"（  ）": "4", "()": "32 34", NO_PLACE: "28"}),
        Paper("全真模拟试题（第14套）", programs="18 20 22 27..37 39 40",
              prefixes={"(A) ": "1 3..10", "(A)": "2", "（A）": "11..40"},
              figures={10: 24, 38: 7},
              option_lines={(27, "AB"): 2, (27, "CD"): 3},
              places={"（  ）": "4", "()": "32 34", NO_PLACE: "19"},
              question_first="18 22"),
    ],
}


# ---------------------------------------------------------------- reading

def read_bank(path):
    """Returns ([(paper name, {number: {tag: lines or key}})], problems)."""
    papers, problems = [], []
    q = None
    for r in ncrefmt.load(path):
        where = f"line {r.line}"
        if r.tag == "paper":
            if len(r.args) != 1 or r.lines is not None:
                problems.append(f"{where}: @paper needs one quoted name and no text")
            papers.append((r.args[0] if r.args else "", {}))
            q = None
        elif r.tag == "q":
            if not papers or len(r.args) != 1 or not r.args[0].isdigit() or r.lines is not None:
                problems.append(f"{where}: @q needs a paper above, one number and no text")
                q = None
                continue
            n = int(r.args[0])
            if n in papers[-1][1] or n != len(papers[-1][1]) + 1:
                problems.append(f"{where}: question {n} out of order")
            q = papers[-1][1].setdefault(n, {})
        elif r.tag in TEXT_TAGS or r.tag == "key":
            if q is None:
                problems.append(f"{where}: @{r.tag} outside a question")
            elif r.tag in q:
                problems.append(f"{where}: second @{r.tag} in one question")
            elif r.tag == "key":
                if len(r.args) != 1 or r.lines is not None:
                    problems.append(f"{where}: @key needs one letter and no text")
                q["key"] = r.args[0] if len(r.args) == 1 else ""
            else:
                if r.args:
                    problems.append(f"{where}: @{r.tag} takes no arguments")
                q[r.tag] = r.lines
        else:
            problems.append(f"{where}: unknown tag @{r.tag}")
    return papers, problems


def units(text):
    """Width in half-width characters: full-width and wide characters count two."""
    return sum(2 if unicodedata.east_asian_width(c) in "FW" else 1 for c in text)


def rows(text, width):
    return max(1, -(-units(text) // width))


# ---------------------------------------------------------------- stem structure

@dataclass
class Stem:
    head: list        # sentence lines before the program or figure
    body: list        # program or figure lines
    tail: list        # closing question line, if any
    kind: str         # "line", "program" or "figure"


def split_stem(paper, n, lines):
    kind = "program" if n in nums(paper.programs) else "figure" if n in paper.figures else "line"
    if kind == "line":
        return Stem(lines, [], [], kind)
    head = 2 if n in nums(paper.extra_lead_in) else 1
    if n in nums(paper.question_first):
        return Stem(lines[:head], lines[head:], [], kind)
    if len(lines) <= head:
        return Stem(lines, [], [], kind)
    return Stem(lines[:head], lines[head:-1], lines[-1:], kind)


def program_lines(paper, n, lines):
    return split_stem(paper, n, lines).body


def is_sentence(line):
    return (line == line.strip() and any(unicodedata.east_asian_width(c) == "W" for c in line)
            and not re.match(r"\d+\s*[.．、]", line))


def stem_problems(paper, n, lines):
    out = []
    s = split_stem(paper, n, lines)
    if s.kind == "line":
        if len(lines) != 1:
            out.append(f"stem has {len(lines)} lines, wants one")
    else:
        want_body = paper.figures.get(n) if s.kind == "figure" else None
        if len(s.body) < 1 or (want_body is not None and len(s.body) != want_body):
            out.append(f"stem has {len(s.body)} {s.kind} lines"
                       + (f", wants {want_body}" if want_body is not None else ""))
        if not s.body:
            return out
        for line in s.body:
            if units(line) > PROGRAM_LINE_UNITS:
                out.append(f"{s.kind} line wider than the stem box: {line!r}")
            # A closing question line taken for program: Chinese and nothing of C in it.
            if s.kind == "program" and is_sentence(line) and not re.search(r"[;{}()=#/*]", line):
                out.append(f"program line reads as a sentence: {line!r}")
    if len(lines) > STEM_ROWS:
        out.append(f"stem has {len(lines)} lines, more than {STEM_ROWS}")
    for line in s.head + s.tail:
        if not is_sentence(line):
            out.append(f"question line is not a sentence (blank, number or no Chinese): {line!r}")

    # Answer places: in the question line only, of this question's form.
    form = paper.place(n)
    in_program = paper.places_in_program.get(n, 0)
    got = [PLACE.findall(line) for line in s.head + s.tail]
    if s.kind == "line" or n in nums(paper.question_first):
        want = [[] for _ in s.head]
        if form != NO_PLACE and not in_program:
            want[-1] = [form]
    else:
        want = [[] for _ in s.head] + [[form] if form != NO_PLACE else []]
        if n in nums(paper.place_twice):
            want[0] = [form]
    norm = [[UNDERSCORES if t.startswith("_") else t for t in ts] for ts in got]
    if norm != want:
        out.append(f"answer places {got} in the question lines, wants {want}")
    body_runs = sum(len(re.findall(r"_{3,}", line)) for line in s.body)
    if body_runs != in_program:
        out.append(f"{body_runs} runs of underscores in the {s.kind} lines, wants {in_program}")
    return out


# ---------------------------------------------------------------- options, key, analysis

def option_body(paper, n, letter, lines):
    """The option's text without prefix and continuation indents, lines joined by LF."""
    cut = len(paper.prefix(n))
    return "\n".join([lines[0][cut:]] + [line.lstrip(" ") for line in lines[1:]])


def option_problems(paper, n, q):
    out = []
    form = paper.prefix(n)
    bodies = []
    for letter in LETTERS:
        lines = q[letter]
        want = paper.lines_of_option(n, letter)
        if len(lines) != want:
            out.append(f"option {letter} has {len(lines)} lines, wants {want}")
        prefix = form.replace("A", letter)
        first = lines[0]
        if not first.startswith(prefix) or first[len(prefix):][:1] in ("", " "):
            out.append(f"option {letter} should open with {prefix!r} and its text: {first!r}")
        for i, line in enumerate(lines[1:], start=2):
            indent = 2 if (n, letter, i) in paper.two_blank_lines else 3
            if not line.startswith(" " * indent) or line[indent:][:1] in ("", " "):
                out.append(f"option {letter} line {i} should be indented by {indent} blanks: {line!r}")
        if any(line != line.rstrip() for line in lines):
            out.append(f"option {letter} ends a line with a blank")
        shown = sum(rows(line, OPTION_ROW_UNITS) for line in lines)
        if shown > max(2, want):
            out.append(f"option {letter} takes {shown} rows of its slot")
        bodies.append(option_body(paper, n, letter, lines))
    if len(set(bodies)) != 4:
        out.append("two options read the same")
    return out


def analysis_problems(paper, n, q):
    out = []
    lines = q["analysis"]
    want = paper.analysis_lines.get(n, 1)
    if len(lines) != want:
        out.append(f"analysis has {len(lines)} lines, wants {want}")
    if lines[0] != lines[0].lstrip() or lines[0].startswith(LABELS):
        out.append("analysis opens with a blank or a label")
    for i, line in enumerate(lines[1:], start=2):
        if not line.startswith("   ") or line[3:4] in ("", " "):
            out.append(f"analysis line {i} should be indented by three blanks")
    text = "".join(lines)
    named = set(KEY_NAMED.findall(text))
    if named and named != {q.get("key")}:
        out.append(f"analysis names the answer {sorted(named)}, key {q.get('key')}")
    # "B正确" and "A、C错误" must agree with the key; in a question that asks for the wrong
    # option, the key is the one called wrong.
    right = set("".join(SAID_RIGHT.findall(text)).replace("、", ""))
    wrong = set("".join(SAID_WRONG.findall(text)).replace("、", ""))
    stem = split_stem(paper, n, q["stem"])
    question = " ".join(stem.head + stem.tail)
    if ASKS_WRONG.search(question):
        right, wrong = wrong, right
    if right - {q.get("key")} or q.get("key") in wrong:
        out.append(f"analysis calls {sorted(right)} right and {sorted(wrong)} wrong, key {q.get('key')}")
    return out


def question_problems(paper, n, q):
    missing = [t for t in TEXT_TAGS + ("key",) if q.get(t) is None]
    if missing:
        return [f"no {', '.join(missing)}"]
    out = []
    if q["key"] not in tuple(LETTERS):
        out.append(f"key {q['key']!r} is not one letter A..D")
    for tag in TEXT_TAGS:
        lines = q[tag]
        if any(not line.strip() for line in lines):
            out.append(f"@{tag} is empty or has an empty line")
            return out
        if any(unicodedata.category(c) == "Cc" for line in lines for c in line):
            out.append(f"@{tag} holds a control character (tab, CR)")
    return out + stem_problems(paper, n, q["stem"]) + option_problems(paper, n, q) \
        + analysis_problems(paper, n, q)


def check_bank_form(tally, bank, papers, read_problems):
    tally.check_problems(f"{bank}: file", read_problems)
    layouts = BANKS[bank]
    names = [name for name, _ in papers]
    tally.check(names == [p.name for p in layouts],
                f"{bank}: papers {names}, wants {[p.name for p in layouts]}")
    seen = {}
    for paper, (name, qs) in zip(layouts, papers):
        if name != paper.name:
            continue
        tally.check(sorted(qs) == list(range(1, QUESTIONS + 1)),
                    f"{name}: questions {sorted(qs)}, wants 1..{QUESTIONS}")
        for n, q in sorted(qs.items()):
            tally.check_problems(f"{name} {n}", question_problems(paper, n, q))
            if all(q.get(t) for t in TEXT_TAGS):
                text = "\n".join("\r\n".join(q[t]) for t in TEXT_TAGS[:5])
                seen.setdefault(text, []).append(f"{name} {n}")
        keys = [qs[n].get("key") for n in sorted(qs)]
        spread = {letter: keys.count(letter) for letter in LETTERS}
        lo, hi = KEY_SPREAD
        tally.check(all(lo <= c <= hi for c in spread.values()),
                    f"{name}: keys spread {spread}, wants each letter {lo}..{hi} times")
    repeated = [where for where in seen.values() if len(where) > 1]
    tally.check(not repeated, f"{bank}: questions written twice: {repeated}")


# ---------------------------------------------------------------- computed answers

def tree(figure):
    """A binary tree drawn with one-character nodes joined by "/" and "\\", as (name, left, right)."""
    nodes = {}
    for r, line in enumerate(figure):
        for c, ch in enumerate(line):
            if ch.isalnum():
                nodes[(r, c)] = [ch, None, None]
    children = set()
    for r, line in enumerate(figure):
        for c, ch in enumerate(line):
            if ch not in "/\\":
                continue
            side = 1 if ch == "/" else 2
            step = -1 if ch == "/" else 1
            up = [(abs(pc - (c - step)), (pr, pc)) for (pr, pc) in nodes if pr == r - 1]
            down = [(abs(dc - (c + step)), (dr, dc)) for (dr, dc) in nodes if dr == r + 1]
            if not up or not down:
                raise ValueError(f"edge at line {r + 1} column {c + 1} joins no two nodes")
            parent, child = min(up)[1], min(down)[1]
            if min(up)[0] > 1 or min(down)[0] > 1:
                raise ValueError(f"edge at line {r + 1} column {c + 1} is not next to its nodes")
            nodes[parent][side] = child
            children.add(child)
    roots = [p for p in nodes if p not in children]
    if len(roots) != 1:
        raise ValueError(f"{len(roots)} roots")

    def make(pos):
        if pos is None:
            return None
        name, left, right = nodes[pos]
        return (name, make(left), make(right))
    return make(roots[0])


def level_order(t):
    out, queue = [], [t]
    while queue:
        u = queue.pop(0)
        if u is not None:
            out.append(u[0])
            queue += [u[1], u[2]]
    return "".join(out)


def traverse(t, kind):
    return level_order(t) if kind == "level" else order(t, kind)


def leaves(t):
    return degrees(t, []).count(0)


def size_with_degrees(n2, n1):
    """Node count of a binary tree built with n2 nodes of degree 2 and n1 of degree 1."""
    t = None
    for _ in range(n2):            # a right spine of degree-2 nodes, each with a leaf on the left
        t = ("x", ("x", None, None), t) if t is not None else ("x", ("x", None, None), ("x", None, None))
    for _ in range(n1):            # a chain of degree-1 nodes above it
        t = ("x", t, None) if t is not None else ("x", None, None)
    d = degrees(t, [])
    assert d.count(2) == n2 and d.count(1) == n1
    return len(d)


def selection(a, passes):
    """Simple selection sort, ascending, after `passes` passes."""
    a = list(a)
    for i in range(passes):
        m = min(range(i, len(a)), key=lambda j: (a[j], j))
        a[i], a[m] = a[m], a[i]
    return a


def complete_tree(n, i=1):
    """The complete binary tree of n nodes, numbered level by level from 1."""
    if i > n:
        return None
    return (str(i), complete_tree(n, 2 * i), complete_tree(n, 2 * i + 1))


def complete_tree_leaves(n):
    """Leaves of the complete binary tree of n nodes, counted node by node."""
    return sum(1 for i in range(1, n + 1) if 2 * i > n)


def relations(figure):
    """Relation tables drawn side by side, ruled with "-" (and "|" between columns):

         R              S
       -------        -------
        A  B           A  C
       -------        -------
        a  1           a  x

    Returns {name: (attributes, [rows])}; cells are strings."""
    rule = next((i for i, line in enumerate(figure) if re.search(r"-{3,}", line)), None)
    if rule is None:
        raise ValueError("no ruled line")
    spans = [m.span() for m in re.finditer(r"-{3,}", figure[rule])]
    tables = {}
    for a, b in spans:
        def cells(line):
            part = line[max(0, a - 1):b + 1] if len(line) > a else ""
            return part.replace("|", " ").split()
        name = " ".join(" ".join(cells(line)) for line in figure[:rule]).strip()
        body = [cells(line) for line in figure[rule + 1:] if not re.fullmatch(r"[\s\-|+]*", line[a:b] if len(line) > a else "")]
        body = [c for c in body if c]
        if not name or not body:
            raise ValueError(f"table at columns {a + 1}..{b} has no name or no rows")
        tables[name] = (body[0], body[1:])
    return tables


def product(r, s):
    """Relations as (attributes, rows): the Cartesian product."""
    return (r[0] + s[0], [a + b for a in r[1] for b in s[1]])


def select(r, pred):
    """Rows for which pred(row as {attribute: value}) holds."""
    return (r[0], [row for row in r[1] if pred(dict(zip(r[0], row)))])


def project(r, attrs):
    rows = []
    for row in r[1]:
        cut = [row[r[0].index(a)] for a in attrs]
        if cut not in rows:
            rows.append(cut)
    return (list(attrs), rows)


def join(r, s):
    """Natural join."""
    common = [a for a in r[0] if a in s[0]]
    rest = [a for a in s[0] if a not in common]
    rows = [a + [b[s[0].index(x)] for x in rest] for a in r[1] for b in s[1]
            if all(a[r[0].index(c)] == b[s[0].index(c)] for c in common)]
    return (r[0] + rest, rows)


def union(r, s):
    return (r[0], r[1] + [row for row in s[1] if row not in r[1]])


def difference(r, s):
    return (r[0], [row for row in r[1] if row not in s[1]])


def intersection(r, s):
    return (r[0], [row for row in r[1] if row in s[1]])


def divide(r, s):
    """R ÷ S: the rows of R's other attributes that go with every row of S."""
    keep = [a for a in r[0] if a not in s[0]]
    cand = project(r, keep)[1]
    have = project(r, keep + s[0])[1]
    return (keep, [c for c in cand if all(c + row in have for row in project(s, s[0])[1])])


def same(r, s):
    """Two relations hold the same rows (in any order, attributes in any order)."""
    if sorted(r[0]) != sorted(s[0]):
        return False
    cols = [s[0].index(a) for a in r[0]]
    return sorted(map(tuple, r[1])) == sorted(tuple(row[i] for i in cols) for row in s[1])


def items(text):
    """The items of a sequence or list answer: "7，12，48" -> ["7", "12", "48"]."""
    return re.findall(r"-?[0-9A-Za-z_.]+", text.translate(TO_ASCII))


HELPERS = {
    "tree": tree, "traverse": traverse, "build": build, "depth": depth, "leaves": leaves,
    "degrees": degrees, "size_with_degrees": size_with_degrees,
    "complete_tree": complete_tree, "complete_tree_leaves": complete_tree_leaves,
    "list_effect": list_effect,
    "selection": selection, "bubble": bubble, "insertion": insertion,
    "quick_comparisons": quick_comparisons, "binary_search": binary_search,
    "stack_ops": stack_ops, "valid_pop_order": valid_pop_order, "formula": formula,
    "shifts_insert": shifts_insert, "shifts_delete": shifts_delete,
    "circular_counts": circular_counts, "relations": relations, "items": items,
    "product": product, "select": select, "project": project, "join": join, "union": union,
    "difference": difference, "intersection": intersection, "divide": divide, "same": same,
}


def evaluate(lines, names):
    """Runs the lines as Python; the last line is the expression whose value is returned."""
    exec("\n".join(lines[:-1]), names)
    return eval(lines[-1], names)


# ---------------------------------------------------------------- verification data

CASE_TAGS = {"case", "lines", "source", "stdin", "each", "expect", "cflags", "compare",
             "answer", "holds"}
COMPARES = ("exact", "blanks", "items")


def read_cases(path):
    cases, problems = [], []
    current = None
    for r in ncrefmt.load(path):
        if r.tag not in CASE_TAGS:
            problems.append(f"line {r.line}: unknown tag @{r.tag}")
        elif r.tag == "case":
            if len(r.args) != 2 or not r.args[1].isdigit():
                problems.append(f"line {r.line}: @case needs a paper and a number")
                current = None
                continue
            current = {"key": (r.args[0], int(r.args[1])), "line": r.line}
            cases.append(current)
        elif current is None:
            problems.append(f"line {r.line}: @{r.tag} before any @case")
        elif r.tag in current:
            problems.append(f"line {r.line}: second @{r.tag} in one case")
        elif r.tag == "lines":
            current["lines"] = (int(r.args[0]), int(r.args[1]))
        elif r.tag == "each":
            if len(r.args) != 2 or r.args[0] not in ("code", "blanks", "input") \
                    or r.args[1] not in ("match", "differ"):
                problems.append(f"line {r.line}: @each code|blanks|input match|differ")
            current["each"] = tuple(r.args)
        elif r.tag == "cflags":
            current["cflags"] = list(r.args)
        elif r.tag == "compare":
            if r.args[:1] not in ([c] for c in COMPARES):
                problems.append(f"line {r.line}: @compare {'|'.join(COMPARES)}")
            current["compare"] = r.args[0] if r.args else "exact"
        else:
            current[r.tag] = r.lines or []
    return cases, problems


def normalise(text, mode):
    if mode == "items":
        return items(text)
    lines = [line.rstrip() for line in text.replace("\r\n", "\n").split("\n")]
    if mode == "blanks":
        lines = [" ".join(line.split()) for line in lines]
    return "\n".join(lines).strip("\n")


def feed(text):
    """An option written as keyboard input, as standard input."""
    for mark, char in (("〈回车〉", "\n"), ("<CR>", "\n"), ("〈CR〉", "\n"), ("□", " "), ("Ц", " ")):
        text = text.replace(mark, char)
    return text


def build_source(case, stem_text, program):
    """The program of a case; «text» marks text that must stand in the stem, as it stands there."""
    if "source" not in case:
        return "\n".join(line.translate(TO_ASCII) for line in program) + "\n", []
    problems = []
    out = []
    ascii_stem = stem_text.translate(TO_ASCII)
    for line in case["source"]:
        if line == "$STEM":
            out += [l.translate(TO_ASCII) for l in program]
            continue
        for quoted in re.findall(r"«(.*?)»", line):
            if quoted.translate(TO_ASCII) not in ascii_stem:
                problems.append(f"«{quoted}» does not stand in the stem")
        out.append(re.sub(r"«(.*?)»", lambda m: m.group(1).translate(TO_ASCII), line))
    return "\n".join(out) + "\n", problems


BLANK_PARTS = "\u3000"  # separates an option's texts for the runs of underscores of a stem


def fill_blanks(source, parts):
    """The source with its runs of underscores replaced by the parts in order; None when the
    counts differ."""
    runs = re.findall(r"_{3,}", source)
    if len(runs) != len(parts):
        return None
    it = iter(parts)
    return re.sub(r"_{3,}", lambda m: next(it), source)


class Runner:
    """Compiles and runs C programs, each in a folder of its own."""

    def __init__(self, workdir):
        self.workdir = Path(workdir)
        self.env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
                        UBSAN_OPTIONS="print_stacktrace=0")
        self.sanitize = []
        probe = self.run("int main(void){return 0;}\n", "", ["-fsanitize=address,undefined"])
        if probe == (True, ""):
            self.sanitize = ["-fsanitize=address,undefined", "-fno-sanitize-recover=undefined"]

    def run(self, source, stdin, flags=()):
        """Returns (compiled, output or what went wrong)."""
        folder = Path(tempfile.mkdtemp(dir=self.workdir))
        (folder / "prog.c").write_text(source, encoding="utf-8")
        # Warnings are silenced unless a case asks for flags of its own (-w would silence
        # -pedantic-errors too).
        cmd = ["gcc", "-std=gnu89", *(flags or ["-w"]), "-O0", *self.sanitize, "prog.c", "-o", "prog"]
        comp = subprocess.run(cmd, cwd=folder, capture_output=True, text=True, timeout=120)
        if comp.returncode != 0:
            return False, comp.stderr
        try:
            run = subprocess.run([str(folder / "prog")], cwd=folder, input=stdin.encode("utf-8"),
                                 capture_output=True, timeout=5, env=self.env)
        except subprocess.TimeoutExpired:
            return True, "(did not finish)"
        out = run.stdout.decode("utf-8", errors="replace")
        if run.returncode < 0 or run.stderr:
            return True, f"(went wrong: {run.stderr.decode('utf-8', errors='replace').strip()[:300]}) {out!r}"
        return True, out


def run_program_case(runner, paper, n, q, case):
    """Problems of a case with a program; empty when the key alone agrees."""
    stem_text = "\r\n".join(q["stem"])
    program = q["stem"][case["lines"][0] - 1:case["lines"][1]] if "lines" in case \
        else program_lines(paper, n, q["stem"])
    source, problems = build_source(case, stem_text, program)
    if problems:
        return problems
    mode = case.get("compare", "exact")
    flags = case.get("cflags", [])
    bodies = {l: option_body(paper, n, l, q[l]) for l in LETTERS}
    if "each" not in case:
        ok, out = runner.run(source, "".join(line + "\n" for line in case.get("stdin", [])), flags)
        if not ok:
            return [f"does not compile: {out.strip()[:400]}"]
        agree = [l for l in LETTERS if normalise(bodies[l], mode) == normalise(out, mode)]
        return [] if agree == [q["key"]] else [f"prints {out!r}; options agreeing {agree}, key {q['key']}"]
    kind, pick = case["each"]
    expect = normalise("\n".join(case.get("expect", [])), mode)
    agree = []
    for l in LETTERS:
        if kind == "input":
            ok, out = runner.run(source, feed(bodies[l]), flags)
            if not ok:
                return [f"does not compile: {out.strip()[:400]}"]
        elif kind == "blanks":
            filled = fill_blanks(source, bodies[l].translate(TO_ASCII).split(BLANK_PARTS))
            if filled is None:
                return [f"option {l} does not give one text per run of underscores"]
            ok, out = runner.run(filled, "", flags)
        else:
            code = bodies[l].translate(TO_ASCII)
            ok, out = runner.run(source.replace("$OPTION", code), "", flags)
        if ok and normalise(out, mode) == expect:
            agree.append(l)
    wanted = [q["key"]] if pick == "match" else [l for l in LETTERS if l != q["key"]]
    return [] if agree == wanted else [f"options giving {expect!r}: {agree}, wants {wanted}"]


def computed_case(paper, n, q, case):
    """Problems of a case with a computation."""
    s = split_stem(paper, n, q["stem"])
    names = dict(HELPERS, stem=q["stem"], figure=s.body)
    bodies = {l: option_body(paper, n, l, q[l]) for l in LETTERS}
    try:
        if "answer" in case:
            value = evaluate(case["answer"], names)
            mode = case.get("compare", "items")
            agree = [l for l in LETTERS if normalise(bodies[l], mode) == normalise(str(value), mode)]
            what = f"computed {value!r}"
        else:
            agree = [l for l in LETTERS if evaluate(case["holds"], dict(names, opt=bodies[l]))]
            what = "the condition holds"
    except Exception as exc:  # a broken computation is a failed check, not a crash
        return [f"computation fails: {exc!r}"]
    return [] if agree == [q["key"]] else [f"{what} for {agree}, key {q['key']}"]


def check_keys(tally, bank, papers, cases_path):
    """Runs the cases of one bank; returns the number of keys they confirmed."""
    layouts = {p.name: p for p in BANKS[bank]}
    questions = {(name, n): q for name, qs in papers for n, q in qs.items()}
    try:
        cases, problems = read_cases(cases_path)
    except (OSError, ncrefmt.FormatError) as exc:
        tally.check_problems(f"{cases_path.name}", [str(exc)])
        return 0
    seen = set()
    usable = []
    for case in cases:
        key = case["key"]
        q = questions.get(key)
        kinds = [t for t in ("answer", "holds") if t in case]
        if key in seen:
            problems.append(f"line {case['line']}: second case for {key}")
        elif q is None or key[0] not in layouts or question_problems(layouts[key[0]], key[1], q):
            problems.append(f"line {case['line']}: no well-formed question {key}")
        elif len(kinds) > 1 or (kinds and any(t in case for t in ("source", "each", "stdin"))):
            problems.append(f"line {case['line']}: a case is a program or one computation")
        else:
            usable.append(case)
        seen.add(key)
    for (name, n), q in questions.items():
        paper = layouts.get(name)
        if paper is None or n not in nums(paper.programs):
            continue
        case = next((c for c in cases if c["key"] == (name, n)), None)
        if case is None:
            problems.append(f"{name} {n}: stem with program lines has no case")
        elif "source" in case and "$STEM" not in case["source"]:
            problems.append(f"{name} {n}: the case does not run the stem's program lines")
        elif "answer" in case or "holds" in case:
            problems.append(f"{name} {n}: the stem's program lines are not run")
    tally.check_problems(f"{cases_path.name}", problems)

    confirmed = 0
    with tempfile.TemporaryDirectory() as workdir:
        runner = Runner(workdir)
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            jobs = []
            for case in usable:
                name, n = case["key"]
                paper, q = layouts[name], questions[case["key"]]
                if "answer" in case or "holds" in case:
                    jobs.append((case, pool.submit(computed_case, paper, n, q, case)))
                else:
                    jobs.append((case, pool.submit(run_program_case, runner, paper, n, q, case)))
            for case, job in jobs:
                found = job.result()
                tally.check_problems(f"key of {case['key'][0]} {case['key'][1]}", found)
                confirmed += not found
    return confirmed


# ---------------------------------------------------------------- helpers' own cases

def check_helpers(tally):
    figure = ["     A", "    / \\", "   B   C", "    \\   \\", "     D   E"]
    t = tree(figure)
    tally.check([traverse(t, k) for k in ("pre", "in", "post", "level")]
                == ["ABDCE", "BDACE", "DBECA", "ABCDE"], "tree(): a drawn tree reads back")
    for bad in (["  A", " /", "B  C"], ["A", " \\", "     B"]):
        try:
            tree(bad)
            tally.check(False, f"tree(): {bad} should be refused")
        except ValueError:
            tally.check(True, "")
    tables = relations(["    R              S", "  -------      ---------",
                        "   A  B        A | C", "  -------      ---------",
                        "   a  1        a | x", "   b  2        c | y"])
    tally.check(tables == {"R": (["A", "B"], [["a", "1"], ["b", "2"]]),
                           "S": (["A", "C"], [["a", "x"], ["c", "y"]])},
                f"relations(): two drawn tables read back, got {tables}")
    tally.check(selection([35, 12, 48, 7, 26], 1) == [7, 12, 48, 35, 26]
                and size_with_degrees(4, 5) == 14 and complete_tree_leaves(7) == 4
                and traverse(complete_tree(6), "level") == "123456"
                and leaves(complete_tree(6)) == complete_tree_leaves(6) == 3,
                "selection(), size_with_degrees(), complete_tree(), complete_tree_leaves()")


SAMPLE = Paper("样卷", programs="2", prefixes={"(A)": "1", "（A）": "2"},
               option_lines={(2, "CD"): 2}, places={"()": "2"})


def sample_questions():
    return {
        1: {"stem": ["下列叙述中正确的是（）。"], "A": ["(A)甲"], "B": ["(B)乙"], "C": ["(C)丙"],
            "D": ["(D)丁"], "key": "A", "analysis": ["只有甲符合定义，A正确。"]},
        2: {"stem": ["有以下程序", "main()", "{  printf(\"1\\n\");", "}", "程序运行后的输出结果是()"],
            "A": ["（A）1"], "B": ["（B）2"], "C": ["（C）1", "   2"], "D": ["（D）2", "   1"],
            "key": "A", "analysis": ["程序输出1。"]},
    }


def check_rules(tally):
    """The form rules on a sample paper: it passes, and each fault in the table is caught."""
    qs = sample_questions()
    tally.check_problems("rules: the sample paper", [p for n, q in qs.items()
                                                      for p in question_problems(SAMPLE, n, q)])
    faults = [
        (1, "stem", ["1.下列叙述中正确的是（）。"], "not a sentence"),
        (1, "stem", ["下列叙述中正确的是（  ）。"], "answer places"),
        (1, "stem", ["下列叙述中正确的是。"], "answer places"),
        (1, "A", ["(A) 甲"], "should open with"),
        (1, "A", ["（A）甲"], "should open with"),
        (1, "A", ["(A)甲", "   乙"], "has 2 lines"),
        (1, "A", ["(A)" + "很长的选项" * 16], "rows of its slot"),
        (1, "B", ["(B)甲"], "read the same"),
        (1, "key", "E", "not one letter"),
        (1, "analysis", ["分析：只有甲符合定义。"], "label"),
        (1, "analysis", ["只有乙符合定义，B正确。"], "calls"),
        (1, "analysis", ["甲对。", "乙错。"], "lines"),
        (2, "stem", ["有以下程序", "main()", "{  printf(\"1\\n\");", "}"], "answer places"),
        (2, "stem", ["有以下程序（）", "main()", "{  printf(\"1\\n\");", "}", "输出结果是()"], "answer places"),
        (2, "stem", ["有以下程序", "main()", "\t{  printf(\"1\\n\");", "}", "输出结果是()"], "control character"),
        (2, "stem", ["有以下程序", "main()", "", "}", "输出结果是()"], "empty"),
        (2, "stem", ["有以下程序", "int a" + "," * 120 + "b;", "输出结果是()"], "wider"),
        (2, "C", ["（C）1", "  2"], "indented by 3"),
        (2, "C", ["（C）1"], "has 1 lines"),
    ]
    for n, tag, value, expect in faults:
        q = dict(qs[n], **{tag: value})
        found = question_problems(SAMPLE, n, q)
        tally.check(any(expect in p for p in found),
                    f"rules: q{n} with {tag} {value!r} should be caught ({expect}); got {found}")


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else ncrefmt.repo_root() / "content"
    tally = ncrefmt.Tally()
    check_helpers(tally)
    check_rules(tally)
    if shutil.which("gcc") is None:
        tally.check(False, "gcc is needed to run the programs of the stems")
    summary = []
    for bank in BANKS:
        path = root / "exam" / f"{bank}.txt"
        if bank != "form11" and not path.exists():
            continue
        try:
            papers, problems = read_bank(path)
        except (OSError, ncrefmt.FormatError) as exc:
            tally.check_problems(f"{bank}: file", [str(exc)])
            continue
        check_bank_form(tally, bank, papers, problems)
        total = sum(len(qs) for _, qs in papers)
        confirmed = check_keys(tally, bank, papers, HERE / f"exam_choice_{bank}_cases.txt")
        summary.append(f"{bank}: {confirmed} of {total}")
    print("keys machine-checked: " + "; ".join(summary))
    print(f"{tally.passed} passed, {tally.failed} failed")
    return 0 if tally.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
