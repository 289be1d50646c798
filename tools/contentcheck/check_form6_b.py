#!/usr/bin/env python3
"""Checks the choice bank content/choice/form6-b.txt (chapters 循环结构 .. 指针).

Layout: the sections in their order with their question counts, numbering 1..N, stem forms
(question number, the pointer figure, line limits), option prefixes, keys A..D, analysis
indents, and the fixed rows the program's tests rely on.

Keys: the programs of form6_b_programs.txt (most of them the stems' own programs) are compiled
with gcc and run; the output must name the keyed option and no other. Every stem that holds a
main() must be covered there.

Usage: check_form6_b.py [bank file]  (default: the bank in the repository)
Exits 0 when everything passes; the last line is "N passed, M failed".
"""
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

BANK = ncrefmt.repo_root() / "content" / "choice" / "form6-b.txt"
PROGRAMS = Path(__file__).resolve().with_name("form6_b_programs.txt")

# (chapter, section, number of questions), in bank order.
SECTIONS = [
    ("循环结构", "循环结构", 7),
    ("循环结构", "循环结构的嵌套", 4),
    ("循环结构", "break和continue语句作用", 5),
    ("字符型数据", "字符型常量和变量", 8),
    ("字符型数据", "字符的输入和输出", 5),
    ("函数", "函数的定义", 2),
    ("函数", "函数的调用和说明", 1),
    ("函数", "函数间数据的传递", 4),
    ("指针", "变量的地址和指针", 1),
    ("指针", "指针变量的定义和赋值", 4),
    ("指针", "对指针变量的操作", 3),
    ("指针", "函数之间地址值的传递", 4),
]

FIGURE_SECTION = ("指针", "对指针变量的操作")
FIGURE = [
    " a[0] a[1] a[2] a[3] a[4]",
    "_________________________",
    "| 10 | 20 | 30 | 40 | 50 |",
    "|____|____|____|____|____|",
    "       P↑    ",
]
FIGURE_QUESTION_1 = "1.已知指针p的指向如图所示，则执行语句*p++；后，*p的值是（）"

# Question lines with a blank after "k.".
BLANK_AFTER_STOP = {("循环结构", "循环结构", 3), ("循环结构", "循环结构的嵌套", 2)}
# Analyses indented by two blanks; all others by three.
TWO_BLANK_ANALYSES = {("函数", "函数的定义", 1), ("函数", "函数的定义", 2),
                      ("函数", "函数的调用和说明", 1)}

FIXED_ENTRY = (("函数", "函数的调用和说明", 1), {
    "stem": ["1.以下函数调用语句中，含有的实参个数是（）",
             "func（（exp1,xep2）,（exp3,exp4,exp5））; "],
    "A": ["(A)1 "], "B": ["(B)2 "], "C": ["(C)4 "], "D": ["(D)5 "],
    "key": "B",
    "analysis": ["  函数的参数是两个逗号表达式，其实参个数为2个。"],
})

SINGLE_LINE_SECTION = ("字符型数据", "字符型常量和变量")
MULTI_LINE_STEMS = 36
MAX_STEM_LINES = 15
MAX_OPTION_CHARS = 44

LETTERS = "ABCD"
QUESTION_TAGS = ("stem", "A", "B", "C", "D", "key", "analysis")

TO_ASCII = str.maketrans({"“": '"', "”": '"', "″": '"', "‘": "'", "’": "'",
                          "（": "(", "）": ")", "｛": "{", "｝": "}", "，": ",", "；": ";"})


def read_bank(records):
    """Groups the records into [(chapter, section, [(number, {tag: record}), ...])]."""
    sections, problems = [], []
    for r in records:
        if r.tag == "section":
            if len(r.args) != 2 or r.lines is not None:
                problems.append(f"line {r.line}: @section needs chapter and section, no text")
            sections.append((tuple(r.args[:2]), []))
        elif r.tag == "q":
            if not sections or len(r.args) != 1 or not r.args[0].isdigit() or r.lines is not None:
                problems.append(f"line {r.line}: bad @q")
                continue
            sections[-1][1].append((int(r.args[0]), {}))
        elif r.tag in QUESTION_TAGS:
            if not sections or not sections[-1][1]:
                problems.append(f"line {r.line}: @{r.tag} outside a question")
                continue
            fields = sections[-1][1][-1][1]
            if r.tag in fields:
                problems.append(f"line {r.line}: second @{r.tag} in one question")
            fields[r.tag] = r
        else:
            problems.append(f"line {r.line}: unknown tag @{r.tag}")
    return sections, problems


def question_problems(key, fields):
    chapter, section, number = key
    p = []
    for tag in QUESTION_TAGS:
        if tag not in fields:
            p.append(f"no @{tag}")
    if p:
        return p

    k = fields["key"]
    if k.lines is not None or len(k.args) != 1 or k.args[0] not in LETTERS:
        p.append(f"key must be one letter A..D without text, got {k.args} {k.lines}")

    for letter in LETTERS:
        lines = fields[letter].lines
        if lines is None or len(lines) != 1:
            p.append(f"option {letter} must be one line")
            continue
        text = lines[0]
        if not text.startswith(f"({letter})") or len(text.strip()) <= 3:
            p.append(f"option {letter} must start with ({letter}) and have a body: {text!r}")
        if len(text) > MAX_OPTION_CHARS:
            p.append(f"option {letter} longer than {MAX_OPTION_CHARS} characters")
        if any(ord(c) < 32 for c in text):
            p.append(f"option {letter} holds a control character")

    stem = fields["stem"].lines
    if not stem:
        p.append("empty stem")
        return p
    if len(stem) > MAX_STEM_LINES:
        p.append(f"stem has {len(stem)} lines, more than {MAX_STEM_LINES}")
    for i, line in enumerate(stem, 1):
        if not line.strip():
            p.append(f"stem line {i} is empty")
        if any(ord(c) < 32 for c in line):
            p.append(f"stem line {i} holds a tab or control character")
    qline = 0
    if (chapter, section) == FIGURE_SECTION:
        qline = len(FIGURE)
        if stem[:qline] != FIGURE:
            p.append("stem does not begin with the pointer figure")
        if len(stem) != qline + 1:
            p.append("figure stem must be the figure and the question line only")
    if len(stem) > qline:
        head = f"{number}."
        line = stem[qline]
        blank = key in BLANK_AFTER_STOP
        if not line.startswith(head) or line[len(head):len(head) + 1].isspace() != blank:
            want = f'"{head} " (blank after the stop)' if blank else f'"{head}" without a blank'
            p.append(f"question line must start with {want}: {line[:12]!r}")

    analysis = fields["analysis"].lines
    if analysis is None or len(analysis) != 1:
        p.append("analysis must be one line")
    else:
        text = analysis[0]
        indent = 2 if key in TWO_BLANK_ANALYSES else 3
        if text[:indent] != " " * indent or text[indent:indent + 1].isspace():
            p.append(f"analysis must begin with exactly {indent} blanks")
        if text.endswith((" ", "\u3000")):
            p.append("analysis ends in a blank")
        if len(text.strip()) < 20:
            p.append("analysis too short to explain anything")
    return p


def check_layout(sections, res):
    got = [s for s, _ in sections]
    want = [(c, s) for c, s, _ in SECTIONS]
    res.check_problems("section list and order", [] if got == want else [f"sections {got} != {want}"])

    questions = {}
    for (chapter, section, count), ((c, s), qs) in zip(SECTIONS, sections):
        numbers = [n for n, _ in qs]
        res.check_problems(f"numbering of {chapter}/{section}",
                  [] if numbers == list(range(1, count + 1))
                  else [f"numbers {numbers}, want 1..{count}"])
        for n, fields in qs:
            questions.setdefault((c, s, n), fields)

    for key, fields in questions.items():
        res.check_problems("question %s/%s/%d" % key, question_problems(key, fields))

    def stem_lines(key):
        r = questions.get(key, {}).get("stem")
        return r.lines if r is not None and r.lines else []

    multi = sum(1 for key in questions if len(stem_lines(key)) > 1)
    p = [] if multi == MULTI_LINE_STEMS else [f"{multi} stems with several lines, want {MULTI_LINE_STEMS}"]
    p += [f"{k[2]} has several lines" for k in questions
          if k[:2] == SINGLE_LINE_SECTION and len(stem_lines(k)) > 1]
    res.check_problems("one-line and several-line stems", p)

    # Fixed rows.
    key, want = FIXED_ENTRY
    fields = questions.get(key, {})
    p = []
    for tag, value in want.items():
        r = fields.get(tag)
        got = None if r is None else (r.args[0] if tag == "key" and r.args else r.lines)
        if got != value:
            p.append(f"@{tag} is {got!r}, want {value!r}")
    res.check_problems("fixed entry %s/%s/%d" % key, p)

    fig = [questions.get(FIGURE_SECTION + (n,), {}) for n in (1, 2, 3)]
    p = []
    if stem_lines(FIGURE_SECTION + (1,))[len(FIGURE):] != [FIGURE_QUESTION_1]:
        p.append("question line of question 1 differs from the fixed text")
    options = [tuple(tuple(f[l].lines or []) if l in f else None for l in LETTERS) for f in fig]
    if len(set(options)) != 1:
        p.append("the three figure questions must share their four options")
    res.check_problems("pointer figure questions", p)
    return questions


# ---- programs -------------------------------------------------------------------------------

def normalise(text):
    return " ".join(text.split())


def option_bodies(fields):
    return {l: fields[l].lines[0][3:] for l in LETTERS if l in fields and fields[l].lines}


def stem_program(fields):
    lines = fields["stem"].lines or []
    return [l.translate(TO_ASCII) for l in lines[1:]]


def read_programs():
    jobs = []
    for r in ncrefmt.load(PROGRAMS):
        if r.tag in ("run", "compile"):
            jobs.append({"kind": r.tag, "args": r.args, "line": r.line})
        elif r.tag in ("source", "stdin") and jobs and r.tag not in jobs[-1]:
            jobs[-1][r.tag] = r.lines or []
        else:
            raise ncrefmt.FormatError(f"{PROGRAMS.name} line {r.line}: unexpected @{r.tag}")
    return jobs


RUN_FLAGS = ["-std=gnu89", "-O1", "-Wall", "-Werror=sequence-point", "-Werror=uninitialized",
             "-Werror=format", "-Wno-main", "-Wno-unused-value", "-Wno-parentheses"]
STRICT_FLAGS = ["-std=c89", "-pedantic-errors", "-Werror", "-fsyntax-only"]


def sanitiser_flags(tmp):
    """Undefined-behaviour and address checks, when this gcc can build and run them."""
    flags = ["-fsanitize=undefined,address", "-fno-sanitize-recover=all"]
    src, exe = Path(tmp, "probe.c"), Path(tmp, "probe")
    src.write_text("int main(void) { return 0; }\n")
    try:
        ok = subprocess.run(["gcc", *flags, str(src), "-o", str(exe)],
                            capture_output=True).returncode == 0 and \
            subprocess.run([str(exe)], capture_output=True, timeout=10).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        ok = False
    return flags if ok else []


def run_job(job, fields, tmp, extra_flags):
    name = job["name"]
    src_lines = job.get("source")
    if src_lines is None:
        src_lines = stem_program(fields)
    elif "@@STEM@@" in src_lines:
        i = src_lines.index("@@STEM@@")
        src_lines = src_lines[:i] + stem_program(fields) + src_lines[i + 1:]
    work = Path(tmp, name)
    work.mkdir()
    src, exe = work / "prog.c", work / "prog"
    src.write_text("\n".join(src_lines) + "\n", encoding="utf-8")
    c = subprocess.run(["gcc", *RUN_FLAGS, *extra_flags, str(src), "-o", str(exe)],
                       capture_output=True, text=True)
    if c.returncode != 0:
        return [f"does not compile:\n{c.stderr.strip()}"]
    stdin = "".join(line + "\n" for line in job.get("stdin", []))
    try:
        r = subprocess.run([str(exe)], input=stdin.encode(), capture_output=True, timeout=10)
    except subprocess.TimeoutExpired:
        return ["did not finish within 10 s"]
    out = r.stdout.decode("utf-8", "replace")
    # main() without a return value leaves the exit status undefined in C89: only a signal
    # or a sanitiser report counts as a failure.
    if r.returncode < 0 or r.stderr:
        return [f"crashed (status {r.returncode}): {r.stderr.decode('utf-8', 'replace')[:400]}"]
    bodies = option_bodies(fields)
    matching = [l for l, b in bodies.items() if normalise(b) == normalise(out)]
    key = fields["key"].args[0]
    if matching != [key]:
        return [f"output {out!r} matches options {matching}, key is {key}"]
    return []


def compile_job(job, fields, tmp, _flags):
    name = job["name"]
    mode = job["args"][3] if len(job["args"]) > 3 else ""
    if mode not in ("key", "not-key"):
        return [f"mode must be key or not-key, got {mode!r}"]
    src_lines = job.get("source") or []
    if "@@OPTION@@" not in "\n".join(src_lines):
        return ["@source has no @@OPTION@@"]
    compiled = set()
    for letter, body in option_bodies(fields).items():
        src = Path(tmp, f"{name}-{letter}.c")
        src.write_text("\n".join(src_lines).replace("@@OPTION@@", body) + "\n", encoding="utf-8")
        if subprocess.run(["gcc", *STRICT_FLAGS, str(src)], capture_output=True).returncode == 0:
            compiled.add(letter)
    key = fields["key"].args[0]
    want = {key} if mode == "key" else set(LETTERS) - {key}
    return [] if compiled == want else [f"compiling options {sorted(compiled)}, want {sorted(want)}"]


def check_programs(questions, res):
    try:
        jobs = read_programs()
    except (OSError, ncrefmt.FormatError) as e:
        res.check_problems("program list", [str(e)])
        return
    covered = set()
    with tempfile.TemporaryDirectory() as tmp:
        extra = sanitiser_flags(tmp)
        tasks = []
        for i, job in enumerate(jobs):
            args = job["args"]
            key = (args[0], args[1], int(args[2])) if len(args) >= 3 and args[2].isdigit() else None
            label = f"{job['kind']} %s/%s/%s" % tuple((args + ["?"] * 3)[:3])
            fields = questions.get(key)
            if fields is None or "key" not in fields or not fields["key"].args:
                res.check_problems(label, [f"line {job['line']}: no such question with a key"])
                continue
            if job["kind"] == "run":
                covered.add(key)
            job["name"] = f"job{i}"
            tasks.append((label, job, fields))
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [(label, pool.submit(run_job if job["kind"] == "run" else compile_job,
                                           job, fields, tmp, extra))
                       for label, job, fields in tasks]
            for label, f in futures:
                res.check_problems(label, f.result())

    uncovered = [k for k, f in questions.items()
                 if "stem" in f and re.search(r"\bmain\s*\(", "\n".join(f["stem"].lines or []))
                 and k not in covered]
    res.check_problems("every stem program is run",
              ["%s/%s/%d holds a program but has no @run" % k for k in uncovered])


def main():
    res = ncrefmt.Tally()
    bank = Path(sys.argv[1]) if len(sys.argv) > 1 else BANK
    try:
        sections, problems = read_bank(ncrefmt.load(bank))
    except (OSError, ncrefmt.FormatError) as e:
        sections, problems = [], [str(e)]
    res.check_problems("record format", problems)
    questions = check_layout(sections, res)
    check_programs(questions, res)
    print(f"{res.passed} passed, {res.failed} failed")
    return 1 if res.failed else 0


if __name__ == "__main__":
    sys.exit(main())
