#!/usr/bin/env python3
"""Computed answers of the chapter tests of the four public-basics chapters.

Reads the sources tools/contentcheck/chapter_tests/16.txt .. 19.txt (数据结构与算法, 程序设计基础,
软件工程基础, 数据库设计基础) and works out every answer that can be computed from the question's
own stem: the loop count of a program fragment (compiled with gcc), the shifts of a deletion,
stack and circular-queue runs, pop orders, node counts, traversals, binary-search probes,
sorting passes and relational operations. Numbers, sequences and tables are read from the stem,
so a stem that is edited is recomputed, and a stem that no longer says what its computation
needs fails loudly.

A case passes when the keyed option is the only one of the four that agrees with the computed
answer, in the test copy and, where the source writes the review copy's options out, in the
review copy too.

Run alone (exit status 0 when every case passes, last line "N passed, M failed"), or import
`results()` from another check.
"""
import itertools
import re
import shutil
import subprocess
import sys
import tempfile
from collections import deque
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import chapter_tests as ct  # noqa: E402
from check_form31_a import (  # noqa: E402
    binary_search, bubble, build, formula_match, order, shapes, valid_pop_order)

LETTERS = "ABCD"
# Chapter indexes: 数据结构与算法, 程序设计基础, 软件工程基础, 数据库设计基础. Only the first
# and the last hold questions whose answers can be computed.
CHAPTERS = (16, 17, 18, 19)
DS, DB = 16, 19


# ---------------------------------------------------------------- reading the sources

def review_options(lines):
    """Splits written-out review option lines into {letter: text after the prefix}."""
    text = "\n".join(lines or [])
    parts = re.split(r"\(([ABCD])\)", text)
    return {letter: body.strip() for letter, body in zip(parts[1::2], parts[2::2])}


def body(text):
    """An option's text after its prefix, without outer blanks."""
    return text[3:].strip()


# ---------------------------------------------------------------- helpers of the cases

def ints(text):
    return [int(x) for x in re.findall(r"-?\d+", text)]


def grab(pattern, stem):
    m = re.search(pattern, stem)
    if m is None:
        raise ValueError(f"stem no longer matches {pattern!r}")
    return m.groups() if len(m.groups()) > 1 else m.group(1)


def tuples(text):
    """"(1,x)、(2,y)" -> [("1", "x"), ("2", "y")]."""
    return [tuple(p.strip() for p in t.split(",")) for t in re.findall(r"\(([^()]*)\)", text)]


def run_fragment(fragment, ns):
    """Compiles a loop fragment that counts into s and returns s for each n."""
    gcc = shutil.which("gcc")
    if gcc is None:
        raise RuntimeError("gcc is not installed")
    src = ("#include <stdio.h>\n"
           "int main(void)\n{\n    long n, i, s;\n"
           "    while (scanf(\"%ld\", &n) == 1) {\n        s = 0;\n"
           f"        {fragment}\n"
           "        printf(\"%ld\\n\", s);\n    }\n    return 0;\n}\n")
    with tempfile.TemporaryDirectory() as tmp:
        c_file, exe = Path(tmp) / "frag.c", Path(tmp) / "frag"
        c_file.write_text(src, encoding="utf-8")
        built = subprocess.run([gcc, "-std=gnu89", "-Wall", "-o", str(exe), str(c_file)],
                               capture_output=True, text=True)
        if built.returncode != 0:
            raise RuntimeError("fragment does not compile: " + built.stderr[:300])
        out = subprocess.run([str(exe)], input="".join(f"{n}\n" for n in ns),
                             capture_output=True, text=True, timeout=10).stdout.split()
    return [int(x) for x in out]


def growth(option):
    """"O(log2n)" -> the function of n inside the O, or None."""
    m = re.fullmatch(r"O\((.*)\)", option)
    if m is None or not re.fullmatch(r"[n0-9^+*()log]+", m.group(1)):
        return None
    expr = m.group(1).replace("log2n", "L").replace("^", "**")
    expr = re.sub(r"(?<=[0-9nL)])(?=[nL(])", "*", expr)

    def f(n):
        from math import log2
        return eval(expr.replace("L", "log2(n)"), {"log2": log2, "n": n})
    return f


def same_growth(counts, f):
    """True when counts(n)/f(n) stays within a factor 1.5 over the large sizes."""
    ratios = [c / f(n) for n, c in counts if n >= 1 << 10]
    return min(ratios) > 0 and max(ratios) / min(ratios) < 1.5


def tree_size(t):
    return 0 if t is None else 1 + tree_size(t[1]) + tree_size(t[2])


def all_nodes(t):
    if t is not None:
        yield t
        yield from all_nodes(t[1])
        yield from all_nodes(t[2])


def is_complete(t):
    """Level order has no hole before its last node."""
    seen_hole, queue = False, deque([t])
    while queue:
        u = queue.popleft()
        if u is None:
            seen_hole = True
        elif seen_hole:
            return False
        else:
            queue.extend((u[1], u[2]))
    return True


def labelled(t, names):
    """Gives the nodes of a shape distinct names, in preorder."""
    if t is None:
        return None
    name = next(names)
    return (name, labelled(t[1], names), labelled(t[2], names))


def tree_counts(limit):
    """{(nodes, leaves): set of counts of degree-1 nodes} over all binary trees up to `limit`."""
    table = {0: {(0, 0)}}           # nodes -> {(leaves, degree-1 nodes)}
    for n in range(1, limit + 1):
        got = set()
        for left in range(n):
            for (l0, l1), (r0, r1) in itertools.product(table[left], table[n - 1 - left]):
                kids = (left > 0) + (n - 1 - left > 0)
                got.add((l0 + r0 + (kids == 0), l1 + r1 + (kids == 1)))
        table[n] = got
    return {(n, leaves): {d1 for lv, d1 in pairs if lv == leaves}
            for n, pairs in table.items() for leaves in {lv for lv, _ in pairs}}


# ---------------------------------------------------------------- the cases

CASES = []


def case(chapter, number, compiles=False):
    """Registers a case: fn(stem) returns (answer shown in reports, predicate on an option text
    without its prefix). A case that compiles C says so, so that a run without gcc skips it."""
    def wrap(fn):
        CASES.append((chapter, number, compiles, fn))
        return fn
    return wrap


def equals(value):
    return str(value), lambda text: text == str(value)


@case(DS, 1, compiles=True)
def _(stem):
    fragment = grab(r"“(.+?)”", stem)
    ns = list(range(1, 40)) + [1 << k for k in range(10, 21)] + [(1 << k) + 7 for k in range(10, 21)]
    counts = list(zip(ns, run_fragment(fragment, ns)))

    def pred(text):
        f = growth(text)
        return f is not None and same_growth(counts, f)
    return "the growth of the measured loop count", pred


@case(DS, 6)
def _(stem):
    assert "删除第i个元素" in stem and "向前移动" in stem

    def shifts(n, i):
        """Deletes element i of a list of n by moving each later element one place forward."""
        a, moved = list(range(n)), 0
        for j in range(i, n):
            a[j - 1] = a[j]
            moved += 1
        assert a[:n - 1] == [x for x in range(n) if x != i - 1]
        return moved
    match = formula_match([((n, i), shifts(n, i)) for n in range(1, 9) for i in range(1, n + 1)])
    return "n-i", lambda text: match(text, None)


@case(DS, 8)
def _(stem):
    ops = grab(r"依次进行：(.+?)，此时", stem).split("、")
    stack = []
    for op in ops:
        if op == "出栈":
            stack.pop()
        else:
            stack.append(grab(r"^(.+)入栈$", op))
    return equals(stack[-1])


@case(DS, 9)
def _(stem):
    m = int(grab(r"S\(1:(\d+)\)", stem))
    start = int(grab(r"初始状态为top=(\d+)", stem))
    final = int(grab(r"操作后top=(\d+)", stem))
    assert start == m + 1
    # Explore every run of pushes (top moves down, then stores) and pops from the empty stack.
    seen, todo, counts = {(start, 0)}, [(start, 0)], set()
    while todo:
        top, count = todo.pop()
        if top == final:
            counts.add(count)
        moves = ([(top - 1, count + 1)] if top > 1 else []) + \
                ([(top + 1, count - 1)] if count > 0 else [])
        for s in moves:
            if s not in seen:
                seen.add(s)
                todo.append(s)
    assert len(counts) == 1, counts
    return equals(counts.pop())


@case(DS, 10)
def _(stem):
    m = int(grab(r"Q\(1:(\d+)\)", stem))
    start = int(grab(r"初始front=rear=(\d+)", stem))
    final = int(grab(r"退队后front=rear=(\d+)", stem))
    step = lambda p: p % m + 1                      # noqa: E731
    seen, todo, counts = set(), [(start, start, 0)], set()
    while todo:
        s = todo.pop()
        if s in seen:
            continue
        seen.add(s)
        front, rear, count = s
        if front == rear == final:
            counts.add(count)
        if count < m:
            todo.append((front, step(rear), count + 1))
        if count > 0:
            todo.append((step(front), rear, count - 1))
    answer = "或".join(map(str, sorted(counts)))
    return answer, lambda text: set(ints(text)) == counts and len(ints(text)) == len(counts)


@case(DS, 11)
def _(stem):
    pushed = grab(r"若元素(.+?)依次入栈", stem).split("、")
    return "a valid pop order", lambda text: valid_pop_order(pushed, text.split("、"))


@case(DS, 12)
def _(stem):
    n, leaves = map(int, grab(r"共有(\d+)个结点，其中叶子结点有(\d+)个", stem))
    ones = tree_counts(n).get((n, leaves), set())
    assert len(ones) == 1, ones
    return equals(ones.pop())


@case(DS, 13)
def _(stem):
    pre, ino = grab(r"前序遍历序列为([A-Z]+)，中序遍历序列为([A-Z]+)", stem)
    t = build(pre=pre, ino=ino)
    assert (order(t, "pre"), order(t, "in")) == (pre, ino), "sequences of no binary tree"
    return equals(order(t, "post"))


# What each option of 数据结构与算法 14 claims of a tree.
TREE_CLAIMS = {
    "所有结点都没有右子树": lambda t: all(u[2] is None for u in all_nodes(t)),
    "只含有根结点一个结点": lambda t: tree_size(t) == 1,
    "一定是完全二叉树": is_complete,
    "所有结点都没有左子树": lambda t: all(u[1] is None for u in all_nodes(t)),
}


@case(DS, 14)
def _(stem):
    assert "前序遍历序列与中序遍历序列相同" in stem
    trees = [labelled(s, iter("ABCDEFG")) for n in range(1, 7) for s in shapes(n)]
    same = [t for t in trees if order(t, "pre") == order(t, "in")]
    assert len(same) >= 6

    def pred(text):
        claim = TREE_CLAIMS.get(text)
        if claim is None:
            raise ValueError(f"no claim known for option {text!r}")
        return all(claim(t) for t in same)
    return "the property every such tree has", pred


@case(DS, 15)
def _(stem):
    n = int(grab(r"完全二叉树共有(\d+)个结点", stem))
    assert "度为2的结点数" in stem
    # Node i of a complete binary tree has the children 2i and 2i+1 when they exist.
    return equals(sum(1 for i in range(1, n + 1) if 2 * i + 1 <= n))


@case(DS, 16)
def _(stem):
    table = [int(x) for x in grab(r"有序表\(([\d,]+)\)", stem).split(",")]
    x = int(grab(r"\)二分查找元素(\d+)", stem))
    assert table == sorted(table) and x in table
    low, high, probes = 1, len(table), 0       # the same search with the middle rounded up
    while low <= high:
        mid = (low + high + 1) // 2
        probes += 1
        if table[mid - 1] == x:
            break
        low, high = (low, mid - 1) if x < table[mid - 1] else (mid + 1, high)
    down = len(binary_search(table, x))
    assert down == probes, "the count depends on how the middle is rounded"
    return equals(down)


@case(DS, 17)
def _(stem):
    seq = [int(x) for x in grab(r"对序列\(([\d,]+)\)按从小到大冒泡排序", stem).split(",")]
    assert "从前往后" in stem and "第二遍" in stem
    want = bubble(seq, 2)[0]
    return ",".join(map(str, want)), lambda text: [int(v) for v in text.split(",")] == want


@case(DB, 9)
def _(stem):
    ra, rt, sa, st = map(int, grab(r"R有(\d+)个属性、(\d+)个元组，关系S有(\d+)个属性、(\d+)个元组", stem))
    r = [tuple(f"r{i}{j}" for j in range(ra)) for i in range(rt)]
    s = [tuple(f"s{i}{j}" for j in range(sa)) for i in range(st)]
    product = {a + b for a, b in itertools.product(r, s)}
    width = {len(t) for t in product}
    assert len(width) == 1
    answer = (width.pop(), len(product))
    return f"{answer[0]}和{answer[1]}", lambda text: tuple(ints(text)) == answer


@case(DB, 10)
def _(stem):
    attrs, rows = grab(r"关系R\(([A-Z,]+)\)有\d+个元组：(.+?)，则", stem)
    attrs = attrs.split(",")
    rows = tuples(rows)
    assert int(grab(r"有(\d+)个元组", stem)) == len(rows)
    column = grab(r"π([A-Z])\(R\)", stem)
    projected = {row[attrs.index(column)] for row in rows}
    return equals(len(projected))


@case(DB, 11)
def _(stem):
    ra, rr, sa, sr = grab(r"关系R\(([A-Z,]+)\)=\{(.+?)\}，S\(([A-Z,]+)\)=\{(.+?)\}", stem)
    ra, sa = ra.split(","), sa.split(",")
    common = [a for a in ra if a in sa]
    assert "自然连接" in stem and common
    joined = {r + tuple(v for a, v in zip(sa, s) if a not in common)
              for r in tuples(rr) for s in tuples(sr)
              if all(r[ra.index(a)] == s[sa.index(a)] for a in common)}
    shown = "、".join("(" + ",".join(t) + ")" for t in sorted(joined))
    return shown, lambda text: set(tuples(text)) == joined and len(tuples(text)) == len(joined)


# ---------------------------------------------------------------- driver

def results(chapters=None, compile_c=True):
    """[(case name, problems)] for every computed case of the chapters given ({index: Chapter}
    as chapter_tests.read_all returns them; by default the four sources are read). No problems
    means the case passes. With compile_c false the cases that compile C are left out."""
    if chapters is None:
        chapters, _ = ct.read_all(set(CHAPTERS))
    out = []
    for index, number, compiles, fn in CASES:
        if compiles and not compile_c:
            continue
        name = f"{index:02d} {ct.NAME[index]} {number}"
        chapter = chapters.get(index)
        if chapter is None:
            continue
        q = next((q for q in chapter.questions if q.n == number), None)
        if q is None or q.key is None:
            out.append((name, ["question or key missing"]))
            continue
        try:
            answer, pred = fn("\n".join(q.stem))
            problems = []
            copies = [("test copy", {l: body(q.option(l)) for l in LETTERS})]
            if q.text("review_options"):
                copies.append(("review copy", review_options(q.text("review_options"))))
            for copy, options in copies:
                hits = [l for l in LETTERS if l in options and pred(options[l])]
                if hits != [q.key]:
                    problems.append(f"{copy}: computed {answer!r}; options agreeing {hits}, "
                                    f"key {q.key}")
        except Exception as e:        # a stem that no longer says what its case reads
            problems = [f"{type(e).__name__}: {e}"]
        out.append((name, problems))
    return out


def main():
    passed = failed = 0
    for name, problems in results():
        if problems:
            failed += 1
            print(f"FAIL {name}: " + "; ".join(problems))
        else:
            passed += 1
            print(f"PASS {name}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
