#!/usr/bin/env python3
"""Checks content/practice/fillin-c.txt, the fill-in questions of the sixteen C chapters.

Bank: sections in table order, question counts, numbering, stem line counts, the blank
markers, curly quotes for C strings, escape sequences, the text figure of
(指针, 对指针变量的操作, 1), the key texts.

Programs: every stem that holds a C program or program fragment, and the small probes of
tools/contentcheck/fillin_c_programs.txt, are built with gcc and run. The keyed answers are
put into the blanks "(     )" of the program lines (every alternative the key offers), and
the output must be the one the record expects; for "what does it print" questions the key's
answer must equal what the program prints.

Exits 0 when every check passes; the last line printed is "N passed, M failed".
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

ROOT = ncrefmt.repo_root()
BANK = ROOT / "content" / "practice" / "fillin-c.txt"
PROGRAMS = Path(__file__).resolve().parent / "fillin_c_programs.txt"

LABEL = "正确答案是："
MARK = "(     )"          # a blank inside a program line

# chapter, section, question count, {number: stem lines} for stems of several lines
SECTIONS = [
    ("程序设计基本概念", "程序和程序设计", 3, {}),
    ("程序设计基本概念", "算法", 1, {}),
    ("程序设计基本概念", "结构化程序设计和模块化结构", 1, {}),
    ("C程序设计的初步知识", "简单C语言程序的构成和格式", 2, {}),
    ("C程序设计的初步知识", "常量、变量和标识符", 3, {}),
    ("C程序设计的初步知识", "整型数据", 3, {}),
    ("C程序设计的初步知识", "实型数据", 2, {}),
    ("C程序设计的初步知识", "算术表达式", 3, {}),
    ("C程序设计的初步知识", "赋值表达式", 3, {2: 6}),
    ("C程序设计的初步知识", "自加、自减运算符和逗号运算符", 4, {2: 3}),
    ("顺序结构", "赋值语句", 1, {}),
    ("顺序结构", "数据输出", 3, {1: 5, 2: 3, 3: 6}),
    ("顺序结构", "数据输入", 3, {1: 3, 2: 10, 3: 3}),
    ("顺序结构", "复合语句和空语句", 2, {}),
    ("选择结构", "关系运算和逻辑运算", 3, {}),
    ("选择结构", "选择结构", 3, {1: 5, 2: 8, 3: 9}),
    ("选择结构", "语句标号和goto语句", 2, {}),
    ("循环结构", "循环结构", 3, {1: 2, 2: 13, 3: 6}),
    ("循环结构", "循环结构的嵌套", 1, {1: 16}),
    ("循环结构", "break和continue语句作用", 2, {1: 10, 2: 11}),
    ("字符型数据", "字符型常量和变量", 2, {}),
    ("字符型数据", "字符的输入和输出", 2, {1: 2, 2: 3}),
    ("函数", "函数的定义", 2, {}),
    ("函数", "函数的调用和说明", 2, {1: 16}),
    ("函数", "函数间数据的传递", 3, {1: 12, 2: 10, 3: 16}),
    ("指针", "变量的地址和指针", 2, {}),
    ("指针", "指针变量的定义和赋值", 2, {1: 4}),
    ("指针", "对指针变量的操作", 2, {1: 8, 2: 11}),
    ("指针", "函数之间地址值的传递", 3, {1: 11, 2: 9, 3: 9}),
    ("数组", "一维数组", 7, {1: 3, 2: 9, 3: 15, 4: 7, 5: 7, 6: 12, 7: 15}),
    ("数组", "二维数组", 2, {1: 5, 2: 11}),
    ("字符串", "字符串", 3, {1: 6, 2: 13, 3: 13}),
    ("字符串", "字符串数组", 1, {1: 7}),
    ("字符串", "用于字符串处理的函数", 2, {1: 9, 2: 6}),
    ("对函数的进一步讨论", "传给main函数的参数", 1, {1: 5}),
    ("对函数的进一步讨论", "指向函数的指针变量", 1, {1: 14}),
    ("对函数的进一步讨论", "函数的递归调用", 2, {1: 9, 2: 15}),
    ("C语言中用户标识符的作用域和存储类", "局部变量、全局变量和存储分类", 2, {}),
    ("C语言中用户标识符的作用域和存储类", "局部变量及其作用域和生存期", 2, {2: 10}),
    ("C语言中用户标识符的作用域和存储类", "全局变量及其作用域和生存期", 2, {2: 13}),
    ("C语言中用户标识符的作用域和存储类", "函数的存储分类", 1, {}),
    ("编译预处理和动态存储分配", "编译预处理", 2, {2: 11}),
    ("编译预处理和动态存储分配", "动态存储分配", 2, {}),
    ("结构体、共用体和用户定义类型", "用Typedef说明一种新类型名", 1, {}),
    ("结构体、共用体和用户定义类型", "结构体类型", 4, {3: 7, 4: 7}),
    ("结构体、共用体和用户定义类型", "共用体", 3, {2: 8, 3: 11}),
    ("位运算", "位运算符", 2, {}),
    ("位运算", "位运算符的运算功能", 2, {}),
    ("文件", "文件的概念", 2, {}),
    ("文件", "文件的打开和关闭", 2, {}),
    ("文件", "文件的输入和输出", 2, {2: 13}),
    ("文件", "文件定位函数", 1, {}),
]

NO_BLANK = ("字符型数据", "字符的输入和输出", 2)       # asks for a line of input instead
FIGURE = ("指针", "对指针变量的操作", 1)               # five storage cells and a pointer mark
# the stems with a sentence of the question among or after their program lines
SENTENCE_AMONG_CODE = {("数组", "一维数组", 1), ("结构体、共用体和用户定义类型", "结构体类型", 4),
                       ("结构体、共用体和用户定义类型", "共用体", 2)}

CJK = re.compile(r"[\u4e00-\u9fff\u3000-\u303f\uff00-\uffef]")
BLANK_FORMS = re.compile(r"（）|（\u3000{1,3}）|（ {2,3}）|(?<!_)_{5,11}(?!_)")
UNDERSCORE_RUN = re.compile(r"_{2,}")
TO_ASCII = str.maketrans({"“": '"', "”": '"', "‘": "'", "’": "'", "（": "(", "）": ")"})

results = []


def check(ok, what):
    results.append((bool(ok), what))
    if not ok:
        print("FAIL:", what)
    return bool(ok)


def require(ok, what):
    """Like check, but only a failure is counted (for checks that guard each record)."""
    return bool(ok) or check(False, what)


# ---------------------------------------------------------------- the bank

def read_bank():
    """Returns [(chapter, section, [(number, stem lines, key lines)])] in file order."""
    sections = []
    q = None
    for r in ncrefmt.load(BANK):
        if r.tag == "section":
            require(len(r.args) == 2 and r.lines is None, f"line {r.line}: @section takes two keys")
            sections.append((r.args[0], r.args[1], []))
        elif r.tag == "q":
            ok = require(sections and len(r.args) == 1 and r.args[0].isdigit() and r.lines is None,
                       f"line {r.line}: @q N inside a section")
            if ok:
                q = [int(r.args[0]), None, None]
                sections[-1][2].append(q)
        elif r.tag in ("stem", "key"):
            if require(q is not None and not r.args, f"line {r.line}: @{r.tag} belongs to a question"):
                slot = 1 if r.tag == "stem" else 2
                require(q[slot] is None, f"line {r.line}: second @{r.tag}")
                q[slot] = r.lines
        else:
            require(False, f"line {r.line}: unknown tag @{r.tag} (the C chapters have no analyses)")
    return sections


def code_lines(stem, key):
    """Stem lines that are program text (line 1 is the question)."""
    if key == FIGURE:
        return []
    if key in SENTENCE_AMONG_CODE:
        return [l for l in stem[1:] if not CJK.search(l)]
    return stem[1:]


def check_question(key, stem, keytext, want_lines):
    """One result per question: the forms its stem and key must have."""
    where = "%s / %s / %d" % key
    if not require(stem and keytext, f"{where}: stem and key present"):
        return
    bad = []

    def need(ok, what):
        if not ok:
            bad.append(what)

    need(len(stem) == want_lines, f"stem has {len(stem)} line(s), not {want_lines}")
    need(stem[0] != "" and stem[-1] != "", "empty first or last stem line")
    need(re.match(r"%d\.[^ ]" % key[2], stem[0]), "stem does not start with its number and '.'")
    text = "\n".join(stem)
    need('"' not in text, "ASCII double quote (C strings use “ ”)")
    for line in stem:
        need(line.count("“") == line.count("”"), f"unpaired curly quotes in {line!r}")
        need(line == line.rstrip(), f"trailing blank in {line!r}")
    for m in re.finditer(r"\\(.?)", text):
        need(re.match(r"[A-Za-z0-9\\]", m.group(1)), f"escape sequence \\{m.group(1)}")

    # blank markers: only the stated forms, and every stem but one has at least one
    figure = range(1, 6) if key == FIGURE else range(0)
    body = [l for i, l in enumerate(stem) if i not in figure]
    code = code_lines(stem, key)
    marks = sum(len(BLANK_FORMS.findall(l)) for l in body if l not in code)
    marks += sum(l.count(MARK) for l in code)
    if key == NO_BLANK:
        need(marks == 0, "has a blank marker (it asks for a line of input)")
    else:
        need(marks > 0, "no blank to fill")
    for l in body:
        for run in UNDERSCORE_RUN.findall(l):
            need(5 <= len(run) <= 11, f"underscore blank of {len(run)}, not 5..11")
    for l in code:
        need(not re.search(r"（|）", l), f"full-width bracket in program line {l!r}")
        for m in re.findall(r"\( *\)", l):
            need(m in ("()", MARK), f"program-line blank {m!r} is not {MARK!r}")
    if len(stem) > 1 and key != FIGURE:
        prose = [l for l in stem[1:] if CJK.search(l)]
        if key in SENTENCE_AMONG_CODE:
            need(len(prose) == 1, "needs one sentence among its program lines")
        else:
            need(not prose, f"prose among the program lines: {prose}")

    k = keytext[0] if keytext else ""
    need(len(keytext) == 1, "key is not one line")
    need(k.startswith(LABEL) and len(k) > len(LABEL), f"key does not start with {LABEL}")
    need(k == k.strip(), "blank around the key")
    check(not bad, f"{where}: " + ("; ".join(bad) or "forms"))


def check_figure(stem):
    if not check(len(stem) == 8, "figure stem has 8 lines"):
        return
    names, rule, values, edges, pointer = stem[1:6]
    check(re.fullmatch(r" *(a\[\d\] *){5}", names), "figure line 2: the five cell names")
    check(re.fullmatch(r" *_{20,}", rule), "figure line 3: a rule of underscores")
    check(re.fullmatch(r" *\|( *\d+ *\|){5}", values), "figure line 4: values between bars")
    check(re.fullmatch(r" *\|(_+\|){5}", edges), "figure line 5: the cells' lower edges")
    check(re.fullmatch(r" *↑p", pointer), "figure line 6: the pointer mark")
    check(values.index("|") == edges.index("|") and len(values) == len(edges) == len(rule),
          "figure: cells line up")
    col = pointer.index("↑")
    cell = values[:col].count("|")
    check(names.split()[cell - 1] == "a[1]", "figure: the pointer mark stands under a[1]")
    check(stem[6].startswith("（1）") and stem[7].startswith("（2）"), "figure: sub-questions (1) and (2)")


def check_bank():
    sections = read_bank()
    got = [(c, s) for c, s, _ in sections]
    want = [(c, s) for c, s, _, _ in SECTIONS]
    check(got == want, "sections in table order (%d found, %d expected)" % (len(got), len(want)))
    questions = {}
    for (chapter, section, qs), (_, _, count, multi) in zip(sections, SECTIONS):
        nums = [q[0] for q in qs]
        check(nums == list(range(1, count + 1)),
              f"{chapter} / {section}: questions 1..{count}, found {nums}")
        for n, stem, keytext in qs:
            key = (chapter, section, n)
            require(key not in questions, f"{key}: unique")
            questions[key] = (stem or [], keytext or [])
            check_question(key, stem, keytext, multi.get(n, 1))
    if FIGURE in questions:
        check_figure(questions[FIGURE][0])
    check(sum(len(qs) for _, _, qs in sections) == 117, "117 questions in all")
    return questions


# ---------------------------------------------------------------- the programs

def read_programs():
    """Records of fillin_c_programs.txt: {key: dict}."""
    progs = {}
    cur = None
    for r in ncrefmt.load(PROGRAMS):
        if r.tag == "prog":
            key = (r.args[0], r.args[1], int(r.args[2]))
            require(key not in progs, f"programs: one record for {key}")
            cur = progs[key] = {"line": r.line, "runs": []}
        elif r.tag == "run":
            cur["runs"].append({"args": r.args, "stdin": "", "expect": None})
        elif r.tag in ("stdin", "expect"):
            if not cur["runs"]:
                cur["runs"].append({"args": [], "stdin": "", "expect": None})
            run = cur["runs"][-1]
            if r.tag == "stdin":
                run["stdin"] = "key" if r.args == ["key"] else "\n".join(r.lines or []) + "\n"
            else:
                run["expect"] = r.lines or []
        elif r.tag in ("source", "before", "after", "fill"):
            cur[r.tag] = r.lines or []
        elif r.tag == "output":
            cur["output"] = r.args[0] if r.args else "equal"
        else:
            require(False, f"programs line {r.line}: unknown tag @{r.tag}")
    for p in progs.values():
        if not p["runs"]:
            p["runs"].append({"args": [], "stdin": "", "expect": None})
    return progs


def answer_of(keytext):
    return keytext[0][len(LABEL):]


def normalise(out):
    lines = [l.rstrip() for l in out.replace("\r\n", "\n").split("\n")]
    while lines and lines[-1] == "":
        lines.pop()
    return lines


def variants(fills):
    """Fill sets to try: the first alternative of every blank, then each other alternative
    of one blank with the first ones of the rest."""
    alts = [f.split(" || ") for f in fills]
    first = [a[0] for a in alts]
    out = [first]
    for i, a in enumerate(alts):
        for other in a[1:]:
            v = list(first)
            v[i] = other
            out.append(v)
    return out


def substitute(code, fills):
    text = "\n".join(code)
    for f in fills:
        raw = f.startswith("!")
        f = f[1:] if raw else f
        text = text.replace(MARK, f if raw else "(" + f + ")", 1)
    return text.translate(TO_ASCII)


def cc_flags():
    """C89 as the exam teaches it; with the sanitizers when this gcc can link them, so that
    undefined behaviour in a question fails the check."""
    base = ["gcc", "-std=gnu89", "-Werror=implicit-function-declaration"]
    san = ["-fsanitize=undefined,address", "-fno-sanitize-recover=all"]
    with tempfile.TemporaryDirectory() as d:
        src = Path(d, "t.c")
        src.write_text("int main(void){return 0;}\n")
        r = subprocess.run(base + san + ["-o", str(Path(d, "t")), str(src)], capture_output=True)
        return base + san if r.returncode == 0 else base


def build_and_run(flags, source, runs, tag):
    """Returns (error or None, [stdout of each run])."""
    with tempfile.TemporaryDirectory() as d:
        src = Path(d, "prog.c")
        src.write_text(source, encoding="utf-8")
        exe = Path(d, "prog")
        r = subprocess.run(flags + ["-o", str(exe), str(src)], capture_output=True, text=True)
        if r.returncode != 0:
            return f"{tag}: does not compile:\n{r.stderr}\n{source}", []
        outs = []
        for run in runs:
            try:
                p = subprocess.run([str(exe)] + run["args"], input=run["stdin"].encode(),
                                   capture_output=True, cwd=d, timeout=10,
                                   env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
            except subprocess.TimeoutExpired:
                return f"{tag}: timed out", []
            err = p.stderr.decode("utf-8", "replace")
            if "runtime error" in err or "Sanitizer" in err:
                return f"{tag}: undefined behaviour:\n{err}", []
            outs.append(p.stdout.decode("utf-8", "replace"))
        return None, outs


def program_jobs(questions, progs):
    """Checks the records against the bank and yields one build per fill set:
    (tag, source, runs, output mode, key answer)."""
    for key, (stem, keytext) in questions.items():
        code = code_lines(stem, key)
        has_main = any("main(" in l for l in code)
        has_mark = any(MARK in l for l in code)
        if has_main or has_mark or (code and key != FIGURE):
            require(key in progs, f"{key}: the stem's program has a record in the programs file")
    for key, p in progs.items():
        tag = "%s / %s / %d" % key
        if not require(key in questions, f"programs line {p['line']}: {key} is a question"):
            continue
        stem, keytext = questions[key]
        answer = answer_of(keytext)
        fills = p.get("fill", [])
        if "source" in p:
            code = p["source"]
        else:
            code = p.get("before", []) + code_lines(stem, key) + p.get("after", [])
        marks = sum(l.count(MARK) for l in code)
        require(marks == len(fills), f"{tag}: {marks} blank(s), {len(fills)} fill line(s)")
        for f in fills:
            for alt in f.split(" || "):
                alt = alt[1:] if alt.startswith("!") else alt
                require(alt in answer, f"{tag}: fill {alt!r} is in the key")
        require(p.get("output") or any(r["expect"] is not None for r in p["runs"]),
                f"{tag}: the record states an output (@expect or @output)")
        sets = variants(fills)
        runs = []
        for run in p["runs"]:
            run = dict(run)
            if run["stdin"] == "key":
                run["stdin"] = answer + "\n"
            runs.append(run)
        for s in sets:
            yield (f"{tag} (fills {s})" if s else tag, substitute(code, s), runs,
                   p.get("output"), answer)


def check_programs(questions):
    progs = read_programs()
    flags = cc_flags()
    jobs = list(program_jobs(questions, progs))
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        done = list(pool.map(lambda j: (j, build_and_run(flags, j[1] + "\n", j[2], j[0])), jobs))
    for (tag, source, runs, output, answer), (err, outs) in done:
        if not check(err is None, err or tag):
            continue
        for run, out in zip(runs, outs):
            lines = normalise(out)
            if run["expect"] is not None:
                check(lines == [l.rstrip() for l in run["expect"]],
                      f"{tag}: output {lines} expected {run['expect']}")
            if output == "equal":
                check(len(lines) == 1 and lines[0] == answer.translate(TO_ASCII),
                      f"{tag}: the key {answer!r} is what the program prints {lines}")
            elif output == "contains":
                check(len(lines) == 1 and lines[0] in answer,
                      f"{tag}: the key {answer!r} holds what the program prints {lines}")
            else:
                require(output is None, f"{tag}: @output is 'contains' or nothing")


def main():
    try:
        questions = check_bank()
        check_programs(questions)
    except (ncrefmt.FormatError, OSError) as e:
        check(False, str(e))
    passed = sum(ok for ok, _ in results)
    failed = len(results) - passed
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
