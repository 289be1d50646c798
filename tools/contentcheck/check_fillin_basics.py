#!/usr/bin/env python3
"""Checks content/practice/fillin-basics.txt, the fill-in questions of the four public-basics
chapters: sections, order, counts, numbering, the text forms the fill-in window relies on, and
every answer that can be worked out by a small computation (counts, traversal orders, sorting
passes, search probes, queue contents).

Exits 0 when every check passes; the last line printed is "N passed, M failed".
"""
import itertools
import random
import re
import sys
from fractions import Fraction

from ncrefmt import FormatError, load, repo_root

BANK = repo_root() / "content" / "practice" / "fillin-basics.txt"

LABEL = "正确答案是："
IDEO = "\u3000"

DS = "数据结构与算法"
PB = "程序设计基础"
SE = "软件工程基础"
DB = "数据库设计基础"

# chapter, section, question count, {number: stem lines} for stems of several lines,
# numbers that carry an analysis
SECTIONS = [
    (DS, "算法", 5, {}, ()),
    (DS, "数据结构的基本概念", 6, {}, (3, 4)),
    (DS, "线性表及其顺序存储结构", 5, {}, (3, 4)),
    (DS, "栈和队列", 8, {7: 6}, (6, 7, 8)),
    (DS, "线性链表", 6, {}, (3, 4, 5, 6)),
    (DS, "树与二叉树", 8, {}, (6, 7, 8)),
    (DS, "查找技术", 7, {}, (3, 4, 5, 6, 7)),
    (DS, "排序技术", 8, {}, (4, 5, 6, 7, 8)),
    (PB, "程序设计方法与风格", 3, {}, ()),
    (PB, "结构化程序设计", 2, {}, ()),
    (PB, "面向对象的程序设计", 7, {}, ()),
    (SE, "软件工程基本概念", 5, {}, ()),
    (SE, "结构化分析方法", 4, {}, ()),
    (SE, "结构化设计方法", 3, {}, ()),
    (SE, "软件测试", 3, {}, ()),
    (SE, "程序调试", 3, {}, ()),
    (DB, "数据库系统的基本概念", 3, {}, ()),
    (DB, "数据模型", 6, {}, ()),
    (DB, "关系代数", 3, {}, ()),
    (DB, "数据库设计与管理", 2, {}, ()),
]

# Sections of 数据结构与算法 whose stems start with three ASCII blanks before the number,
# and the three stems that have an ideographic space and one blank there instead.
INDENTED = ["算法", "数据结构的基本概念", "线性表及其顺序存储结构", "栈和队列", "线性链表",
            "树与二叉树", "查找技术"]
IDEO_INDENT = {("树与二叉树", 2), ("查找技术", 1), ("查找技术", 2)}
BLANK_AFTER_STOP = 21          # stems of chapters 程序设计基础 .. 数据库设计基础 with "N. "
ANALYSES_WITH_BLANK = 8        # analyses that begin with one ASCII blank
NUMBERED_BLANKS = (DS, "排序技术", 2)

QUOTED_KEYS = {
    (DS, "数据结构的基本概念", 6): "正确答案是：数据结点 或 结点",
}


# ---------------------------------------------------------------- reading the bank

class Question:
    def __init__(self, chapter, section, number):
        self.chapter, self.section, self.number = chapter, section, number
        self.parts = {}     # tag -> list of records

    def lines(self, tag):
        recs = self.parts.get(tag) or []
        return recs[0].lines if recs else None

    def first(self, tag):
        lines = self.lines(tag)
        return None if lines is None else "\r\n".join(lines)


def read_bank():
    """Returns (sections as [(chapter, section, [Question])], structural errors)."""
    errors, sections = [], []
    try:
        records = load(BANK)
    except (OSError, FormatError) as e:
        return [], [f"cannot read {BANK}: {e}"]
    current, q = None, None
    for r in records:
        if r.tag == "section":
            if len(r.args) != 2 or r.lines is not None:
                errors.append(f"line {r.line}: @section needs two quoted keys and no text")
                continue
            current = (r.args[0], r.args[1], [])
            sections.append(current)
            q = None
        elif r.tag == "q":
            if current is None:
                errors.append(f"line {r.line}: @q before any @section")
                continue
            if len(r.args) != 1 or not r.args[0].isdigit() or r.lines is not None:
                errors.append(f"line {r.line}: @q needs one number and no text")
                continue
            q = Question(current[0], current[1], int(r.args[0]))
            current[2].append(q)
        elif r.tag in ("stem", "key", "analysis"):
            if q is None:
                errors.append(f"line {r.line}: @{r.tag} outside a question")
                continue
            if r.args:
                errors.append(f"line {r.line}: @{r.tag} takes no arguments")
            q.parts.setdefault(r.tag, []).append(r)
        else:
            errors.append(f"line {r.line}: unknown directive @{r.tag}")
    return sections, errors


def all_questions(sections):
    for _, _, qs in sections:
        yield from qs


def find(sections, chapter, section, number):
    for c, s, qs in sections:
        if c == chapter and s == section:
            for q in qs:
                if q.number == number:
                    return q
    return None


def answer(q):
    key = q.first("key") or ""
    return key[len(LABEL):] if key.startswith(LABEL) else None


# ---------------------------------------------------------------- layout checks

def check_structure(sections, read_errors):
    errs = list(read_errors)
    got = [(c, s) for c, s, _ in sections]
    want = [(c, s) for c, s, *_ in SECTIONS]
    if got != want:
        errs.append(f"sections differ from the table: got {got}")
        return errs
    for (c, s, qs), (_, _, n, _, analysed) in zip(sections, SECTIONS):
        nums = [q.number for q in qs]
        if nums != list(range(1, n + 1)):
            errs.append(f"{c}/{s}: numbers {nums}, want 1..{n}")
        for q in qs:
            where = f"{c}/{s} {q.number}"
            for tag in ("stem", "key"):
                if len(q.parts.get(tag, [])) != 1:
                    errs.append(f"{where}: needs exactly one @{tag}")
                elif not q.first(tag):
                    errs.append(f"{where}: @{tag} has no text")
            has = len(q.parts.get("analysis", []))
            if has > 1:
                errs.append(f"{where}: more than one @analysis")
            if (has == 1) != (q.number in analysed):
                errs.append(f"{where}: analysis {'present' if has else 'absent'}, "
                            f"table says {'present' if q.number in analysed else 'absent'}")
    total = sum(len(qs) for _, _, qs in sections)
    if total != 97:
        errs.append(f"{total} questions, want 97")
    return errs


def check_lines(sections):
    errs = []
    table = {(c, s): multi for c, s, _, multi, _ in SECTIONS}
    for q in all_questions(sections):
        where = f"{q.chapter}/{q.section} {q.number}"
        stem = q.lines("stem") or [""]
        want = table.get((q.chapter, q.section), {}).get(q.number, 1)
        if len(stem) != want:
            errs.append(f"{where}: stem has {len(stem)} lines, want {want}")
        if stem[0].strip() == "" or stem[-1].strip() == "":
            errs.append(f"{where}: stem begins or ends with an empty line")
        for tag in ("key", "analysis"):
            lines = q.lines(tag)
            if lines is not None and len(lines) != 1:
                errs.append(f"{where}: @{tag} must be one line")
        for tag in ("stem", "key", "analysis"):
            text = q.first(tag) or ""
            if '"' in text:
                errs.append(f"{where}: ASCII double quote in @{tag} (use “ ”)")
            if "\t" in text:
                errs.append(f"{where}: tab in @{tag}")
    return errs


def check_prefix(sections):
    errs, spaced = [], 0
    for q in all_questions(sections):
        where = f"{q.chapter}/{q.section} {q.number}"
        first = q.lines("stem")[0]
        if q.chapter == DS and q.section in INDENTED:
            lead = IDEO + " " if (q.section, q.number) in IDEO_INDENT else "   "
        else:
            lead = ""
        head = f"{lead}{q.number}."
        if not first.startswith(head):
            errs.append(f"{where}: stem must begin with {head!r}")
            continue
        rest = first[len(head):]
        if rest.startswith(" "):
            if q.chapter not in (PB, SE, DB):
                errs.append(f"{where}: blank after the full stop outside 程序设计基础..数据库设计基础")
            if rest.startswith("  "):
                errs.append(f"{where}: more than one blank after the full stop")
            spaced += 1
    if spaced != BLANK_AFTER_STOP:
        errs.append(f"{spaced} stems with one blank after the full stop, want {BLANK_AFTER_STOP}")
    return errs


UNDERSCORES = re.compile(r"_+")
FW_BLANK = re.compile(r"（([ \u3000]*)）")
ASCII_BLANK = re.compile(r"\(( *)\)")


def blanks_in(q):
    """Counts the blank markers of a stem; returns (count, problems)."""
    text = "\n".join(q.lines("stem"))
    problems, count = [], 0
    if (q.chapter, q.section, q.number) == NUMBERED_BLANKS:
        for mark in ("____①____", "____②____"):
            if text.count(mark) != 1:
                problems.append(f"needs {mark!r} once")
            text = text.replace(mark, "", 1)
            count += 1
    for run in UNDERSCORES.findall(text):
        if 5 <= len(run) <= 11:
            count += 1
        else:
            problems.append(f"a run of {len(run)} underscores")
    for inner in FW_BLANK.findall(text):
        if inner == "" or (set(inner) == {IDEO} and len(inner) <= 3) \
                or (set(inner) == {" "} and 2 <= len(inner) <= 3):
            count += 1
        else:
            problems.append(f"blank marker （{inner}） of a form not allowed")
    for line in q.lines("stem"):
        for inner in ASCII_BLANK.findall(line):
            if len(inner) == 5:
                count += 1
            elif inner:
                problems.append(f"ASCII parentheses around {len(inner)} blanks")
    return count, problems


def check_blanks(sections):
    errs = []
    for q in all_questions(sections):
        where = f"{q.chapter}/{q.section} {q.number}"
        count, problems = blanks_in(q)
        errs += [f"{where}: {p}" for p in problems]
        if count == 0:
            errs.append(f"{where}: stem has no blank to fill")
        first = q.lines("stem")[0]
        ends_ok = (first.endswith(("。", "。 ", ".", "："))
                   or re.search(r"(_{5,11}|（\u3000{0,3}）)$", first))
        if not ends_ok:
            errs.append(f"{where}: first stem line ends with {first[-2:]!r}")
    return errs


def check_keys_and_analyses(sections):
    errs, lead_blank = [], 0
    for q in all_questions(sections):
        where = f"{q.chapter}/{q.section} {q.number}"
        ans = answer(q)
        if ans is None:
            errs.append(f"{where}: key must begin with {LABEL!r}")
        elif ans.strip() == "" or ans != ans.strip():
            errs.append(f"{where}: key answer empty or with outer blanks")
        a = q.first("analysis")
        if a is not None:
            if a.startswith(" "):
                lead_blank += 1
                if a.startswith("  "):
                    errs.append(f"{where}: analysis begins with more than one blank")
            if not 22 <= len(a) <= 167:
                errs.append(f"{where}: analysis has {len(a)} characters (22..167)")
            if a.rstrip() != a:
                errs.append(f"{where}: analysis ends with a blank")
    if lead_blank != ANALYSES_WITH_BLANK:
        errs.append(f"{lead_blank} analyses begin with a blank, want {ANALYSES_WITH_BLANK}")
    return errs


def check_quoted(sections):
    errs = []
    for (c, s, n), key in QUOTED_KEYS.items():
        q = find(sections, c, s, n)
        if q is None or q.first("key") != key:
            errs.append(f"{c}/{s} {n}: key must read {key!r}, got {q and q.first('key')!r}")
    q = find(sections, DS, "栈和队列", 7)
    if q is not None and len(q.lines("stem")) == 6:
        l = q.lines("stem")
        if not l[0].endswith("："):
            errs.append("栈和队列 7: line 1 is the question and ends with '：'")
        if not re.search(r"[A-Z](\s+[A-Z])+", l[1]):
            errs.append("栈和队列 7: line 2 shows the queue's contents")
        if not (l[3].startswith("（1）") and l[4].startswith("（2）")):
            errs.append("栈和队列 7: lines 4 and 5 are the steps （1） and （2）")
        if "______" not in l[5] or "______" in "".join(l[:5]):
            errs.append("栈和队列 7: the blanks stand on the last line only")
    return errs


# ---------------------------------------------------------------- computed answers

def formula(expr):
    """A key formula such as n(n+1)/2 or 2^(k-1) as a Python function of its letters."""
    py = expr.replace("^", "**")
    py = re.sub(r"(?<=[0-9a-z)])(?=[a-z(])", "*", py)
    return lambda **v: eval(py, {}, {k: Fraction(x) for k, x in v.items()})


def seq(values):
    return "(" + ",".join(str(v) for v in values) + ")"


def ints(text):
    return [int(x) for x in re.findall(r"-?\d+", text)]


def tuple_in(stem):
    return ints(re.search(r"\(([-\d,]+)\)", stem).group(1))


def binary_probes(table, x):
    """Values compared, in order, by a 1-based binary search with mid=(low+high)/2 truncated."""
    low, high, seen = 1, len(table), []
    while low <= high:
        mid = (low + high) // 2
        seen.append(table[mid - 1])
        if x == table[mid - 1]:
            break
        if x < table[mid - 1]:
            high = mid - 1
        else:
            low = mid + 1
    return seen


def bubble_pass(a):
    a = list(a)
    for j in range(len(a) - 1):
        if a[j] > a[j + 1]:
            a[j], a[j + 1] = a[j + 1], a[j]
    return a


def bubble_comparisons(a, early_exit):
    a, n, cmp = list(a), len(a), 0
    for p in range(n - 1):
        swapped = False
        for j in range(n - 1 - p):
            cmp += 1
            if a[j] > a[j + 1]:
                a[j], a[j + 1] = a[j + 1], a[j]
                swapped = True
        if early_exit and not swapped:
            break
    return cmp


def build_tree(pre, ino):
    if not pre:
        return None
    r = pre[0]
    k = ino.index(r)
    return (r, build_tree(pre[1:k + 1], ino[:k]), build_tree(pre[k + 1:], ino[k + 1:]))


def post(t):
    return "" if t is None else post(t[1]) + post(t[2]) + t[0]


def random_tree(rng, size):
    if size == 0:
        return None
    left = rng.randrange(size)
    return (random_tree(rng, left), random_tree(rng, size - 1 - left))


def degree_counts(t, acc):
    if t is None:
        return acc
    d = (t[0] is not None) + (t[1] is not None)
    acc[d] += 1
    degree_counts(t[0], acc)
    degree_counts(t[1], acc)
    return acc


def expect_formula(ans, cases):
    f = formula(ans)
    return [f"{ans} gives {f(**v)} for {v}, want {want}" for v, want in cases if f(**v) != want]


def computed_cases():
    """(section, number, check) where check(stem, answer) returns a list of problems."""
    cases = []

    def case(chapter, section, number):
        def wrap(fn):
            cases.append((chapter, section, number, fn))
            return fn
        return wrap

    @case(DS, "算法", 5)
    def _(stem, ans):
        assert "for(i=1;i<=n;i++) for(j=1;j<=i;j++) s++;" in stem
        runs = lambda n: sum(1 for i in range(1, n + 1) for j in range(1, i + 1))
        return expect_formula(ans, [({"n": n}, runs(n)) for n in range(1, 13)])

    @case(DS, "线性表及其顺序存储结构", 2)
    def _(stem, ans):
        base, size, i = 200, 2, 6
        assert f"{base}" in stem and f"每个元素占{size}个字节" in stem and f"第{i}个元素" in stem
        return [] if ans == str(base + (i - 1) * size) else [f"want {base + (i - 1) * size}"]

    @case(DS, "线性表及其顺序存储结构", 3)
    def _(stem, ans):
        def moves(n, i):        # insert before element i of a list of n: count shifted items
            a = list(range(n)) + [None]
            m = 0
            for j in range(n, i - 1, -1):
                a[j] = a[j - 1]
                m += 1
            return m
        return expect_formula(ans, [({"n": n, "i": i}, moves(n, i))
                                    for n in range(1, 9) for i in range(1, n + 1)])

    @case(DS, "线性表及其顺序存储结构", 4)
    def _(stem, ans):
        avg = lambda n: Fraction(sum(n - i for i in range(1, n + 1)), n)
        return expect_formula(ans, [({"n": n}, avg(n)) for n in range(1, 12)])

    @case(DS, "栈和队列", 6)
    def _(stem, ans):
        items = re.search(r"元素(.+?)依次入栈", stem).group(1).split("、")
        stack = []
        for x in items:
            stack.append(x)
        out = "".join(stack.pop() for _ in range(len(stack)))
        return [] if ans == out else [f"want {out}"]

    @case(DS, "栈和队列", 7)
    def _(stem, ans):
        lines = stem.split("\r\n")
        queue = re.findall(r"[A-Z]", lines[1])
        queue += re.search(r"元素(.+?)依次入队", lines[3]).group(1).split("、")
        for _ in range(int(re.search(r"连续做(\d+)次出队", lines[4]).group(1))):
            queue.pop(0)
        want = f"{queue[0]}、{len(queue)}"
        return [] if ans == want else [f"want {want}"]

    @case(DS, "栈和队列", 8)
    def _(stem, ans):
        m = int(re.search(r"Q\(1:(\d+)\)", stem).group(1))
        start = int(re.search(r"front=rear=(\d+)", stem).group(1))
        front = int(re.search(r"front=(\d+)，rear", stem).group(1))
        rear = int(re.search(r"rear=(\d+)，则", stem).group(1))
        step = lambda p, k: (p - 1 + k) % m + 1
        counts = {enq - deq for deq in range(0, 3 * m) for enq in range(deq, deq + m + 1)
                  if step(start, deq) == front and step(start, enq) == rear}
        return [] if counts == {int(ans)} else [f"reachable counts {sorted(counts)}"]

    @case(DS, "树与二叉树", 3)
    def _(stem, ans):
        depth = int(re.search(r"深度为(\d+)的满二叉树", stem).group(1))
        def full(d):
            return None if d == 0 else (full(d - 1), full(d - 1))
        leaves = degree_counts(full(depth), [0, 0, 0])[0]
        return [] if ans == str(leaves) else [f"want {leaves}"]

    @case(DS, "树与二叉树", 4)
    def _(stem, ans):
        f = formula(ans.split(" 或 ")[0])
        widths = [2 ** (k - 1) for k in range(1, 8)]   # level sizes of a full tree of depth 7
        return [f"level {k}" for k in range(1, 8) if f(k=k) != widths[k - 1]]

    @case(DS, "树与二叉树", 6)
    def _(stem, ans):
        n2 = int(re.search(r"度为2的结点有(\d+)个", stem).group(1))
        rng, bad = random.Random(7), []
        for size in range(1, 60):
            c = degree_counts(random_tree(rng, size), [0, 0, 0])
            if c[0] != c[2] + 1:
                bad.append(f"n0=n2+1 fails for {c}")
        return bad + ([] if ans == str(n2 + 1) else [f"want {n2 + 1}"])

    @case(DS, "树与二叉树", 7)
    def _(stem, ans):
        n = int(re.search(r"共有(\d+)个结点", stem).group(1))
        leaves = sum(1 for i in range(1, n + 1) if 2 * i > n)     # node i has children 2i, 2i+1
        return [] if ans == str(leaves) else [f"want {leaves}"]

    @case(DS, "树与二叉树", 8)
    def _(stem, ans):
        pre = re.search(r"前序遍历序列为([A-Z]+)", stem).group(1)
        ino = re.search(r"中序遍历序列为([A-Z]+)", stem).group(1)
        t = build_tree(pre, ino)

        def walk(t, order):
            if t is None:
                return ""
            l, r = walk(t[1], order), walk(t[2], order)
            return {"pre": t[0] + l + r, "in": l + t[0] + r}[order]
        problems = [] if (walk(t, "pre"), walk(t, "in")) == (pre, ino) else ["inconsistent"]
        return problems + ([] if ans == post(t) else [f"want {post(t)}"])

    @case(DS, "查找技术", 1)
    def _(stem, ans):
        worst = lambda n: max(list(range(n)).index(x) + 1 for x in range(n))
        return expect_formula(ans, [({"n": n}, worst(n)) for n in range(1, 10)])

    @case(DS, "查找技术", 3)
    def _(stem, ans):
        n = int(re.search(r"长度为(\d+)的有序", stem).group(1))
        table = list(range(0, 2 * n, 2))
        worst = max(len(binary_probes(table, x)) for x in range(-1, 2 * n + 1))
        return [] if ans == str(worst) else [f"want {worst}"]

    @case(DS, "查找技术", 4)
    def _(stem, ans):
        table = tuple_in(stem)
        x = int(re.search(r"查找元素(\d+)", stem).group(1))
        assert table == sorted(table)
        want = "、".join(map(str, binary_probes(table, x)))
        return [] if ans == want else [f"want {want}"]

    @case(DS, "查找技术", 5)
    def _(stem, ans):
        return expect_formula(ans, [({"n": n}, Fraction(sum(range(1, n + 1)), n))
                                    for n in range(1, 12)])

    @case(DS, "查找技术", 7)
    def _(stem, ans):
        table = tuple_in(stem)
        x = int(re.search(r"查找元素(\d+)", stem).group(1))
        assert table == sorted(table) and x not in table
        n = len(binary_probes(table, x))
        return [] if ans == str(n) else [f"want {n}"]

    @case(DS, "排序技术", 1)
    def _(stem, ans):
        return expect_formula(ans, [({"n": n}, max(bubble_comparisons(p, True)
                                                   for p in itertools.permutations(range(n))))
                                    for n in range(1, 7)])

    @case(DS, "排序技术", 4)
    def _(stem, ans):
        want = seq(bubble_pass(tuple_in(stem)))
        return [] if ans == want else [f"want {want}"]

    @case(DS, "排序技术", 5)
    def _(stem, ans):
        a = tuple_in(stem)
        k = a.index(min(a))
        a[0], a[k] = a[k], a[0]
        return [] if ans == seq(a) else [f"want {seq(a)}"]

    @case(DS, "排序技术", 6)
    def _(stem, ans):
        a = tuple_in(stem)
        assert "第二趟" in stem
        for i in (1, 2):                    # two insertion passes
            x, j = a[i], i - 1
            while j >= 0 and a[j] > x:
                a[j + 1] = a[j]
                j -= 1
            a[j + 1] = x
        return [] if ans == seq(a) else [f"want {seq(a)}"]

    @case(DS, "排序技术", 8)
    def _(stem, ans):
        return expect_formula(ans, [({"n": n}, bubble_comparisons(range(n), True))
                                    for n in range(2, 12)])

    @case(DB, "关系代数", 3)
    def _(stem, ans):
        r, s = ints(re.search(r"关系R有\d+个元组，关系S有\d+个元组", stem).group(0))
        n = len(list(itertools.product(range(r), range(s))))
        return [] if ans == str(n) else [f"want {n}"]

    return cases


# ---------------------------------------------------------------- main

def main():
    sections, read_errors = read_bank()
    checks = [
        ("structure", lambda: check_structure(sections, read_errors)),
        ("lines", lambda: check_lines(sections)),
        ("stem prefix", lambda: check_prefix(sections)),
        ("blank markers and stem endings", lambda: check_blanks(sections)),
        ("keys and analyses", lambda: check_keys_and_analyses(sections)),
        ("quoted rows and the queue stem", lambda: check_quoted(sections)),
    ]
    for chapter, section, number, fn in computed_cases():
        def run(chapter=chapter, section=section, number=number, fn=fn):
            q = find(sections, chapter, section, number)
            if q is None or answer(q) is None:
                return ["question or key missing"]
            return fn(q.first("stem"), answer(q))
        checks.append((f"answer {chapter}/{section} {number}", run))

    passed = failed = 0
    for name, fn in checks:
        try:
            problems = fn()
        except Exception as e:          # a stem that no longer matches its computation
            problems = [f"{type(e).__name__}: {e}"]
        if problems:
            failed += 1
            print(f"FAIL {name}")
            for p in problems:
                print(f"    {p}")
        else:
            passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
