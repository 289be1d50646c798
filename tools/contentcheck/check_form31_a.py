#!/usr/bin/env python3
"""Checks of the chapter 数据结构与算法 in content/choice/form31.txt.

The chapter's eight sections open the bank of the second choice practice window. This script
checks their layout (sections, order, counts, numbering, text forms the window relies on, the
fixed rows) and recomputes every answer that can be computed: traversal orders, node counts,
stack and queue sequences, binary-search comparisons, sorting passes and comparison counts, the
linked-list pointer statements and the loop fragment of 算法 question 10 (compiled with gcc).

Exit status 0 when every check passes; the last line is "N passed, M failed".
"""
import random
import re
import shutil
import subprocess
import sys
import tempfile
from fractions import Fraction
from math import log2
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

CHAPTER = "数据结构与算法"
BANK = ncrefmt.repo_root() / "content" / "choice" / "form31.txt"

# (section, number of questions, leading blanks of the analyses, stems ending in one blank)
SECTIONS = [
    ("算法", 10, 4, 0),
    ("数据结构的基本概念", 10, 4, 0),
    ("线性表及其顺序存储结构", 10, 4, 0),
    ("栈和队列", 12, 3, 8),
    ("线性链表", 10, 3, 6),
    ("树与二叉树", 20, 3, 11),
    ("查找技术", 12, 3, 7),
    ("排序技术", 12, 3, 7),
]
LETTERS = "ABCD"

# Stems of several lines: (section, number) -> line count.
MULTILINE_STEMS = {("算法", 10): 4, ("树与二叉树", 7): 4}
# Options written without a blank after the prefix: (section, number) -> letters.
NO_BLANK_OPTIONS = {
    ("线性链表", 2): "ABCD", ("线性链表", 3): "ABCD", ("树与二叉树", 1): "ABCD",
    ("查找技术", 2): "ABCD", ("查找技术", 3): "ABCD", ("排序技术", 3): "ABCD",
    ("排序技术", 5): "ABCD", ("查找技术", 1): "D",
}
# Options whose text ends in one blank: (section, number, letter).
TRAILING_BLANK_OPTIONS = {("查找技术", 1, "B"), ("查找技术", 2, "B"), ("查找技术", 3, "D"),
                          ("排序技术", 1, "D")}
# Answer marks other than the plain "（）".
OTHER_MARKS = {
    ("数据结构的基本概念", 3): "（ ）", ("栈和队列", 5): "（ ）",
    ("线性表及其顺序存储结构", 4): "（  ）", ("线性链表", 6): "（  ）", ("查找技术", 8): "（  ）",
    ("树与二叉树", 12): "（   ）", ("树与二叉树", 18): "（   ）", ("排序技术", 9): "（   ）",
    ("算法", 7): "__________",
}
MARK_RE = re.compile(r"（ {0,3}）|__________")

# Rows that must read exactly as written here.
FIXED = {
    ("算法", 1): {
        "stem": "1.下列哪一项不是算法的基本特征（）。",
        "A": "(A) 可行性", "B": "(B) 确定性", "C": "(C) 无穷性", "D": "(D) 拥有足够的情报",
        "key": "C",
        "analysis": "    作为一个算法，一般应具有以下几个基本特征：可行性、确定性、有穷性、拥有足够的情报。",
    },
    ("算法", 10): {
        "stem": "\r\n".join(["10.下面程序段的时间复杂度是（）。", "for(int i=0;i<n;i++)",
                             "     for(int j=1;j<=m;j++)", "        A[i][j]=0;"]),
        "A": "(A) O(n)", "B": "(B) O(m+n+1)", "C": "(C) O(m+n)", "D": "(D) O(m*n)",
        "key": "D",
    },
    ("树与二叉树", 7): {"C": "(C) G", "key": "C"},
    ("查找技术", 1): {
        "A": "(A) log2n", "B": "(B) nlog2n ", "C": "(C) n/2", "D": "(D)（n+1）/2", "key": "A",
    },
}

results = []


def check(name, ok, detail=""):
    results.append(ok)
    print(("PASS " if ok else "FAIL ") + name + ("" if ok or not detail else ": " + detail))


# ---------------------------------------------------------------- reading the bank

def read_chapter():
    """Returns the section names in file order and {(section, k): {part: text}} of the chapter."""
    records = ncrefmt.load(BANK)
    order, questions, dup = [], {}, []
    section, current = None, None
    for r in records:
        if r.tag == "section":
            section = tuple(r.args)
            current = None
            order.append(section)
            continue
        if section is None or section[0] != CHAPTER:
            continue
        if r.tag == "q":
            key = (section[1], int(r.args[0]))
            if key in questions:
                dup.append(key)
            current = questions.setdefault(key, {})
        elif r.tag in ("stem", "A", "B", "C", "D", "analysis"):
            if current is None or r.tag in current:
                dup.append((section[1], r.tag, r.line))
            else:
                current[r.tag] = r.text
        elif r.tag == "key":
            if current is None or "key" in current:
                dup.append((section[1], "key", r.line))
            else:
                current["key"] = r.args[0] if r.args else ""
        else:
            dup.append((section[1], r.tag, r.line))
    return order, questions, dup


def body(q, letter):
    """Option text without its prefix and surrounding blanks."""
    return q[letter][3:].strip()


# ---------------------------------------------------------------- layout checks

def check_layout(order, qs, dup):
    expected = [(CHAPTER, s[0]) for s in SECTIONS]
    check("the chapter's sections open the file in list order", order[:8] == expected,
          f"found {order[:8]}")
    check("no other section of the chapter", sum(1 for o in order if o[0] == CHAPTER) == 8)
    check("no repeated question, part or unknown tag", not dup, str(dup[:5]))
    for name, n, _, _ in SECTIONS:
        nums = sorted(k for s, k in qs if s == name)
        check(f"{name}: questions 1..{n}", nums == list(range(1, n + 1)), str(nums))
        missing = [k for k in nums for p in ("stem", "A", "B", "C", "D", "key", "analysis")
                   if qs[(name, k)].get(p) is None]
        check(f"{name}: every question has stem, four options, key and analysis", not missing,
              str(missing))


def check_forms(qs):
    bad = {t: [] for t in ("number", "lines", "mark", "option", "key", "analysis")}
    marks = {}
    trailing_stems = {}
    trailing_options = set()
    for (sec, k), q in sorted(qs.items(), key=lambda x: ([s[0] for s in SECTIONS].index(x[0][0]), x[0][1])):
        if any(q.get(p) is None for p in ("stem", "A", "B", "C", "D", "key", "analysis")):
            continue
        stem = q["stem"]
        lines = stem.split("\r\n")
        if not re.match(rf"{k}\.[^ ]", stem):
            bad["number"].append((sec, k))
        if (len(lines) != MULTILINE_STEMS.get((sec, k), 1) or "\t" in stem
                or any(l == "" for l in lines) or "\n" in stem.replace("\r\n", "")):
            bad["lines"].append((sec, k))
        found = MARK_RE.findall(stem)
        if len(found) != 1 or found[0] != OTHER_MARKS.get((sec, k), "（）"):
            bad["mark"].append((sec, k, found))
        marks[found[0] if found else None] = marks.get(found[0] if found else None, 0) + 1
        if stem.endswith(" "):
            if stem.endswith("  "):
                bad["lines"].append((sec, k, "two trailing blanks"))
            trailing_stems[sec] = trailing_stems.get(sec, 0) + 1
        for letter in LETTERS:
            text = q[letter]
            blank = letter not in NO_BLANK_OPTIONS.get((sec, k), "")
            ok = (text.startswith(f"({letter})") and "\r" not in text and len(text) <= 46
                  and (text[3:4] == " ") == blank and text[4 if blank else 3:4 if blank else 4] != " "
                  and not text.endswith("  "))
            if not ok:
                bad["option"].append((sec, k, letter))
            if text.endswith(" "):
                trailing_options.add((sec, k, letter))
        if q["key"] not in LETTERS:
            bad["key"].append((sec, k, q["key"]))
        indent = [s[2] for s in SECTIONS if s[0] == sec][0]
        alines = q["analysis"].split("\r\n")
        want = [indent, 8, 3] if (sec, k) == ("线性表及其顺序存储结构", 9) else [indent]
        got = [len(l) - len(l.lstrip(" ")) for l in alines]
        if got != want or any(l.strip() == "" for l in alines) or "\t" in q["analysis"]:
            bad["analysis"].append((sec, k, got))
    check("stems begin with their number and a full stop, no blank after it", not bad["number"],
          str(bad["number"]))
    check("stem line counts (two stems of four lines, no empty lines or tabs)", not bad["lines"],
          str(bad["lines"]))
    check("each stem marks the answer place once, with its own mark", not bad["mark"],
          str(bad["mark"]))
    check("mark tally: 87 plain, 2/3/3 with one/two/three blanks, one underscore line",
          marks == {"（）": 87, "（ ）": 2, "（  ）": 3, "（   ）": 3, "__________": 1}, str(marks))
    check("stems ending in one blank per section",
          all(trailing_stems.get(s[0], 0) == s[3] for s in SECTIONS), str(trailing_stems))
    check("tree question 7 opens with a line ending in one blank",
          re.search(r"[^ ] $", qs.get(("树与二叉树", 7), {}).get("stem", "").split("\r\n")[0])
          is not None)
    check("option prefixes (A)..(D), blank after the prefix as required, one line, <= 46 chars",
          not bad["option"], str(bad["option"]))
    check("options ending in a blank", trailing_options == TRAILING_BLANK_OPTIONS,
          str(sorted(trailing_options ^ TRAILING_BLANK_OPTIONS)))
    check("keys are A..D", not bad["key"], str(bad["key"]))
    check("analysis indents and line counts", not bad["analysis"], str(bad["analysis"]))


def check_fixed(qs):
    for (sec, k), parts in FIXED.items():
        q = qs.get((sec, k), {})
        diff = [p for p, text in parts.items() if q.get(p) != text]
        check(f"fixed row {sec} {k}", not diff, f"differs in {diff}")
    stem7 = qs.get(("树与二叉树", 7), {}).get("stem", "").split("\r\n")
    check("tree question 7: sequences on lines 2 and 3, mark on line 4",
          stem7[1:3] == ["前序遍历序列：EFHIGJK", "中序遍历序列：HFIEJKG"]
          and "（）" in (stem7[3] if len(stem7) > 3 else ""))


# ---------------------------------------------------------------- computed answers

def keyed_unique(qs, sec, k, expected, match=None):
    """The keyed option equals the expected answer and no other option does."""
    q = qs.get((sec, k))
    if q is None:
        check(f"{sec} {k}: answer", False, "question missing")
        return
    match = match or (lambda text, exp: text == exp)
    hits = [l for l in LETTERS if match(body(q, l), expected)]
    check(f"{sec} {k}: computed answer {expected!r}", hits == [q["key"]],
          f"options matching: {hits}, key {q['key']}")


def formula(text):
    """Evaluates an option written as a formula in n and i ("n(n-1)/2", "nlog2n", "n-i+1")."""
    t = text.replace("（", "(").replace("）", ")").replace(" ", "")
    if not re.fullmatch(r"[ni0-9+\-*/()log]+", t):
        return None
    t = t.replace("log2n", "L")
    t = re.sub(r"(?<=[0-9niL)])(?=[niL(])", "*", t)
    t = t.replace("L", "log2(n)")
    return lambda n, i=0: eval(t, {"log2": log2, "n": Fraction(n), "i": Fraction(i)})


def formula_match(samples):
    """Matcher: the option's formula gives the measured value at every sample."""
    def match(text, _expected):
        f = formula(text)
        if f is None:
            return False
        try:
            return all(f(*args) == value for args, value in samples)
        except (ZeroDivisionError, ValueError):
            return False
    return match


def shifts_insert(n, i):
    a = list(range(n)) + [None]
    moved = 0
    for j in range(n, i - 1, -1):  # 0-based slot i-1 gets the new element
        a[j] = a[j - 1]
        moved += 1
    return moved


def shifts_delete(n, i):
    return n - i


def bubble(a, passes=None):
    """Plain bubble sort from the front; returns the list after `passes` passes and the count."""
    a, comps = list(a), 0
    for p in range(len(a) - 1):
        if passes is not None and p == passes:
            break
        swapped = False
        for j in range(len(a) - 1 - p):
            comps += 1
            if a[j] > a[j + 1]:
                a[j], a[j + 1] = a[j + 1], a[j]
                swapped = True
        if not swapped:
            break
    return a, comps


def quick_comparisons(a):
    if len(a) <= 1:
        return 0
    pivot, rest = a[0], a[1:]
    return len(rest) + quick_comparisons([x for x in rest if x < pivot]) + \
        quick_comparisons([x for x in rest if x >= pivot])


def insertion(a, passes=None):
    a, comps = list(a), 0
    for p in range(1, len(a)):
        if passes is not None and p > passes:
            break
        x, j = a[p], p - 1
        while j >= 0:
            comps += 1
            if a[j] <= x:
                break
            a[j + 1] = a[j]
            j -= 1
        a[j + 1] = x
    return a, comps


def selection_pass(a):
    a = list(a)
    m = a.index(min(a))
    a[0], a[m] = a[m], a[0]
    return a


def is_heap(a):
    n = len(a)
    pairs = [(a[i], a[c]) for i in range(n) for c in (2 * i + 1, 2 * i + 2) if c < n]
    return all(p >= c for p, c in pairs) or all(p <= c for p, c in pairs)


def binary_search(a, x):
    """1-based halving with mid = (low+high)//2; returns the compared elements."""
    low, high, seen = 1, len(a), []
    while low <= high:
        mid = (low + high) // 2
        seen.append(a[mid - 1])
        if a[mid - 1] == x:
            break
        if x < a[mid - 1]:
            high = mid - 1
        else:
            low = mid + 1
    return seen


def worst_binary(n, successful_only=False):
    a = list(range(0, 2 * n, 2))
    probes = a if successful_only else a + [x + 1 for x in [-2] + a]
    return max(len(binary_search(a, x)) for x in probes)


def stack_ops(ops):
    stack, out = [], []
    for op in ops:
        if op == "pop":
            out.append(stack.pop())
        else:
            stack.append(op)
    return out


def valid_pop_order(push, pop):
    stack, i = [], 0
    for x in pop:
        while (not stack or stack[-1] != x) and i < len(push):
            stack.append(push[i])
            i += 1
        if not stack or stack[-1] != x:
            return False
        stack.pop()
    return True


def circular_counts(m, front, rear):
    """Element counts reachable from front=rear=m by enqueues and dequeues (1-based slots)."""
    counts = set()
    for enq in range(0, 3 * m):
        if (m + enq - 1) % m + 1 != rear:
            continue
        for deq in range(0, enq + 1):
            if (m + deq - 1) % m + 1 == front and 0 < enq - deq < m:
                counts.add(enq - deq)
    return counts


def build(pre=None, ino=None, post=None):
    """Binary tree (root, left, right) from preorder or postorder together with inorder."""
    if not ino:
        return None
    root = pre[0] if pre else post[-1]
    i = ino.index(root)
    if pre:
        return (root, build(pre=pre[1:i + 1], ino=ino[:i]), build(pre=pre[i + 1:], ino=ino[i + 1:]))
    return (root, build(post=post[:i], ino=ino[:i]), build(post=post[i:-1], ino=ino[i + 1:]))


def order(t, kind):
    if t is None:
        return ""
    r, left, right = t
    lo, ro = order(left, kind), order(right, kind)
    return {"pre": r + lo + ro, "in": lo + r + ro, "post": lo + ro + r}[kind]


def depth(t):
    return 0 if t is None else 1 + max(depth(t[1]), depth(t[2]))


def shapes(n):
    if n == 0:
        yield None
        return
    for left in range(n):
        for a in shapes(left):
            for b in shapes(n - 1 - left):
                yield ("x", a, b)


def degrees(t, acc):
    if t is not None:
        acc.append((t[1] is not None) + (t[2] is not None))
        degrees(t[1], acc)
        degrees(t[2], acc)
    return acc


def random_tree(rng, n, names):
    if n == 0:
        return None
    left = rng.randrange(n)
    return (names.pop(), random_tree(rng, left, names), random_tree(rng, n - 1 - left, names))


def leaves_in(t, kind):
    out = []

    def walk(u):
        if u is None:
            return
        r, left, right = u
        leaf = left is None and right is None
        if kind == "pre" and leaf:
            out.append(r)
        walk(left)
        if kind == "in" and leaf:
            out.append(r)
        walk(right)
        if kind == "post" and leaf:
            out.append(r)
    walk(t)
    return out


class Node:
    def __init__(self, name):
        self.name, self.next = name, None


def run_pointer_statements(text, p, s):
    env = {"p": p, "s": s}

    def get(expr):
        parts = expr.split("->")
        v = env[parts[0]]
        for _ in parts[1:]:
            v = v.next
        return v
    for stmt in filter(None, (x.strip() for x in text.split(";"))):
        lhs, rhs = stmt.split("=")
        value = get(rhs)
        parts = lhs.split("->")
        if len(parts) == 1:
            env[lhs] = value
        else:
            get("->".join(parts[:-1])).next = value


def chain(names):
    nodes = [Node(x) for x in names]
    for a, b in zip(nodes, nodes[1:]):
        a.next = b
    return nodes


def walk_list(head, limit=10):
    out, v = [], head
    while v is not None and len(out) < limit:
        out.append(v.name)
        v = v.next
    return "".join(out)


def list_effect(op):
    """Returns a matcher: the option's statements turn a->b->c into the expected list."""
    def match(text, expected):
        nodes = chain("abc")
        try:
            run_pointer_statements(text, nodes[0], Node("x") if op == "insert" else None)
        except (AttributeError, ValueError, KeyError):
            return False
        return walk_list(nodes[0]) == expected
    return match


def check_loop_fragment(qs):
    """Compiles the loop of 算法 question 10 and counts the cells it sets."""
    q = qs.get(("算法", 10))
    gcc = shutil.which("gcc")
    if q is None or gcc is None:
        check("算法 10: loop fragment compiles and sets m*n cells", False,
              "question or gcc missing")
        return
    loop = "\n".join(q["stem"].split("\r\n")[1:])
    src = ("#include <stdio.h>\n"
           "int A[8][9];\n"
           "int main(void)\n{\n"
           "    int n, m, r, c, count;\n"
           "    while (scanf(\"%d %d\", &n, &m) == 2) {\n"
           "        for (r = 0; r < 8; r++) for (c = 0; c < 9; c++) A[r][c] = 1;\n"
           f"{loop}\n"
           "        count = 0;\n"
           "        for (r = 0; r < 8; r++) for (c = 0; c < 9; c++) count += A[r][c] == 0;\n"
           "        printf(\"%d\\n\", count);\n"
           "    }\n    return 0;\n}\n")
    pairs = [(1, 1), (3, 5), (8, 8), (7, 2), (0, 4)]
    with tempfile.TemporaryDirectory() as tmp:
        c_file, exe = Path(tmp) / "loop.c", Path(tmp) / "loop"
        c_file.write_text(src, encoding="utf-8")
        build_run = subprocess.run([gcc, "-std=c99", "-Wall", "-o", str(exe), str(c_file)],
                                   capture_output=True, text=True)
        if build_run.returncode != 0:
            check("算法 10: loop fragment compiles", False, build_run.stderr[:300])
            return
        out = subprocess.run([str(exe)], input="".join(f"{n} {m}\n" for n, m in pairs),
                             capture_output=True, text=True, timeout=10).stdout.split()
    counts = [int(x) for x in out]
    check("算法 10: the loop sets m*n cells", counts == [n * m for n, m in pairs], str(counts))
    keyed_unique(qs, "算法", 10, "mn", match=lambda text, _e: text == "O(m*n)")


def check_answers(qs):
    # 线性表及其顺序存储结构
    keyed_unique(qs, "线性表及其顺序存储结构", 3, str(100 + (6 - 1) * 4))
    keyed_unique(qs, "线性表及其顺序存储结构", 4, "n-i+1", formula_match(
        [((n, i), shifts_insert(n, i)) for n in range(1, 9) for i in range(1, n + 1)]))
    keyed_unique(qs, "线性表及其顺序存储结构", 5, "(n-1)/2", formula_match(
        [((n,), Fraction(sum(shifts_delete(n, i) for i in range(1, n + 1)), n))
         for n in range(1, 12)]))
    keyed_unique(qs, "线性表及其顺序存储结构", 8, "n/2", formula_match(
        [((n,), Fraction(sum(shifts_insert(n, i) for i in range(1, n + 2)), n + 1))
         for n in range(1, 12)]))

    def worst_pair(text, _e):
        parts = text.split("和")
        if len(parts) != 2:
            return False
        ins, dele = formula_match([((n,), max(shifts_insert(n, i) for i in range(1, n + 2)))
                                   for n in range(1, 10)]), \
            formula_match([((n,), max(shifts_delete(n, i) for i in range(1, n + 1)))
                           for n in range(1, 10)])
        return ins(parts[0], None) and dele(parts[1], None)
    keyed_unique(qs, "线性表及其顺序存储结构", 9, "n和n-1", worst_pair)

    # 栈和队列
    pushed = list("12345ABCDE")
    keyed_unique(qs, "栈和队列", 2, "".join(stack_ops(pushed + ["pop"] * 10)))
    keyed_unique(qs, "栈和队列", 4, "1，2，3，4")
    keyed_unique(qs, "栈和队列", 5, "invalid", lambda text, _e: not valid_pop_order(
        list("abcd"), text.split("、")))
    for k, front, rear in ((6, 20, 35), (11, 30, 10)):
        counts = circular_counts(50, front, rear)
        check(f"栈和队列 {k}: one reachable element count", len(counts) == 1, str(counts))
        keyed_unique(qs, "栈和队列", k, str(min(counts)) if counts else "?")
    ops = ["A", "B", "pop", "C", "D", "pop", "pop", "E", "pop", "pop"]
    keyed_unique(qs, "栈和队列", 10, "、".join(stack_ops(ops)))

    # 线性链表
    keyed_unique(qs, "线性链表", 4, "ac", list_effect("delete"))
    keyed_unique(qs, "线性链表", 5, "axbc", list_effect("insert"))

    # 树与二叉树
    keyed_unique(qs, "树与二叉树", 1, str(2 ** (5 - 1)))
    keyed_unique(qs, "树与二叉树", 2, str(sum(2 ** (level - 1) for level in range(1, 6))))
    rng = random.Random(31)
    trees = [random_tree(rng, rng.randrange(1, 15), list("ABCDEFGHIJKLMNOPQ")) for _ in range(300)]
    check("树与二叉树 3/9: leaves = degree-2 nodes + 1 on random trees",
          all(degrees(t, []).count(0) == degrees(t, []).count(2) + 1 for t in trees))
    keyed_unique(qs, "树与二叉树", 3, "n+1", formula_match([((d.count(2),), d.count(0))
                                                         for d in (degrees(t, []) for t in trees)]))
    keyed_unique(qs, "树与二叉树", 4, str((5 + 1) + 3 + 5))
    keyed_unique(qs, "树与二叉树", 5, str(sum(1 for i in range(1, 700) if 2 * i > 699)))
    t6 = build(pre="ABDEGCFH", ino="DBGEAFHC")
    check("树与二叉树 6: traversals rebuild", order(t6, "pre") == "ABDEGCFH"
          and order(t6, "in") == "DBGEAFHC")
    keyed_unique(qs, "树与二叉树", 6, order(t6, "post"))
    t7 = build(pre="EFHIGJK", ino="HFIEJKG")
    keyed_unique(qs, "树与二叉树", 7, t7[2][0])
    t8 = build(post="DEBFCA", ino="DBEAFC")
    check("树与二叉树 8: traversals rebuild", order(t8, "post") == "DEBFCA")
    keyed_unique(qs, "树与二叉树", 8, order(t8, "pre"))
    keyed_unique(qs, "树与二叉树", 12, str(4 * 3 + 2 * 2 + 3 * 1 + 1 - 4 - 2 - 3))
    keyed_unique(qs, "树与二叉树", 13, str((100).bit_length()))
    t14 = build(post="CABED", ino="CBADE")
    check("树与二叉树 14: traversals rebuild", order(t14, "post") == "CABED")
    keyed_unique(qs, "树与二叉树", 14, order(t14, "pre"))
    t15 = build(pre="ABCDEFG", ino="DCBAEFG")
    check("树与二叉树 15: traversals rebuild", order(t15, "in") == "DCBAEFG")
    keyed_unique(qs, "树与二叉树", 15, str(depth(t15)))
    n2 = [x for x in range(151) if (x + 1) + 10 + x == 150]
    keyed_unique(qs, "树与二叉树", 17, "不存在这样的二叉树" if not n2 else str(n2[0] + 1))
    keyed_unique(qs, "树与二叉树", 18, str(80 + 70 + 79))
    depths = {depth(t) for t in shapes(7) if degrees(t, []).count(0) == 1}
    check("树与二叉树 19: one possible depth", len(depths) == 1, str(depths))
    keyed_unique(qs, "树与二叉树", 19, str(min(depths)))
    same = all(leaves_in(t, "pre") == leaves_in(t, "in") == leaves_in(t, "post") for t in trees)
    keyed_unique(qs, "树与二叉树", 20, "完全相同" if same else "?")

    # 查找技术
    def sequential(a, x):
        comps = 0
        for y in a:
            comps += 1
            if y == x:
                break
        return comps
    keyed_unique(qs, "查找技术", 2, "n", formula_match(
        [((n,), max(sequential(range(n), x) for x in range(-1, n + 1))) for n in range(1, 12)]))
    keyed_unique(qs, "查找技术", 4, "(n+1)/2", formula_match(
        [((n,), Fraction(sum(sequential(range(n), x) for x in range(n)), n))
         for n in range(1, 12)]))
    t5 = [3, 8, 12, 19, 25, 37, 46, 55, 61, 78, 90]
    keyed_unique(qs, "查找技术", 5, str(len(binary_search(t5, 61))))
    t6s = [5, 13, 19, 21, 37, 56, 64, 75, 80, 88, 92]
    keyed_unique(qs, "查找技术", 6, "、".join(map(str, binary_search(t6s, 20))))
    keyed_unique(qs, "查找技术", 7, str(worst_binary(1000)))
    keyed_unique(qs, "查找技术", 8, str(worst_binary(10, successful_only=True)))

    # 排序技术
    def worst(counter):
        return [((n,), counter(list(range(n, 0, -1)))) for n in range(2, 12)]
    keyed_unique(qs, "排序技术", 1, "n(n-1)/2", formula_match(worst(lambda a: bubble(a)[1])))
    keyed_unique(qs, "排序技术", 2, "n(n-1)/2", formula_match(
        [((n,), quick_comparisons(list(range(n)))) for n in range(2, 12)]))
    keyed_unique(qs, "排序技术", 5, ",".join(map(str, bubble([49, 38, 65, 97, 76, 13, 27], 1)[0])))
    keyed_unique(qs, "排序技术", 6, ",".join(map(str, selection_pass(
        [25, 84, 21, 47, 15, 27, 68, 35, 20]))))
    keyed_unique(qs, "排序技术", 7, "n-1", formula_match(
        [((n,), insertion(list(range(n)))[1]) for n in range(2, 12)]))
    keyed_unique(qs, "排序技术", 9, str(bubble(list(range(10, 0, -1)))[1]))
    keyed_unique(qs, "排序技术", 10, ",".join(map(str, insertion([15, 9, 7, 8, 20, -1, 4], 2)[0])))
    keyed_unique(qs, "排序技术", 11, "heap", lambda text, _e: is_heap(
        [int(x) for x in text.strip("()").split(",")]))


def main():
    try:
        order_, qs, dup = read_chapter()
    except (OSError, ncrefmt.FormatError) as e:
        check("bank file reads", False, str(e))
        order_, qs, dup = [], {}, []
    else:
        check("bank file reads", True)
    check_layout(order_, qs, dup)
    check_forms(qs)
    check_fixed(qs)
    check_answers(qs)
    check_loop_fragment(qs)
    passed, failed = results.count(True), results.count(False)
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
