#!/usr/bin/env python3
"""Checks the operation questions of the mock exam: content/exam/operation.txt (program fill-in 41,
program modification 42 and program design 43 of 20 papers) and the paper folders of "第1套" under
content/papers/.

1. Layout: the records in their compare order, the six entries of each with their build forms and
   line counts, the items that are fixed word for word, the form of the answer lines, the source
   files each task names, and three different answer texts in every record.
2. Programs, compiled with gcc and run with the data of operation_programs.txt. Each record has the
   whole program of each of its three tasks (in operation_programs/NN/, for "第1套" the examinee
   folder that ships):
   - the fill-in program with the keyed blanks filled in prints what is expected, and with any one
     blank left as its underscores it does not compile;
   - the modification program with the stated corrections prints what is expected; as it stands,
     and with each fault alone left in, it does not;
   - a plausible wrong fill or correction the data name (@wrong), put in place of the keyed one,
     builds and does not give the expected results, so that the keyed answer is the one that works;
   - the program design frame with the reference function written into fun prints what is
     expected, and without it does not;
   - the results the task states (@says) are printed.
   Uninitialised locals are filled with a fixed pattern, so a missing initialisation shows as a
   wrong result every time.
3. The paper folders of "第1套": the untouched material equals the examinee material, and the
   answers folder is the examinee material with the reference answers applied.

Python 3 standard library and gcc only. Exit code 0 when everything passes.
"""
import os
import re
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402
from check_program_banks import GCC_FLAGS, Runner, describe, joined, matches, outcome, said  # noqa: E402

ROOT = ncrefmt.repo_root()
BANK = ROOT / "content" / "exam" / "operation.txt"
PAPERS = ROOT / "content" / "papers"
DATA = Path(__file__).resolve().with_name("operation_programs.txt")
FLAGS = GCC_FLAGS + ["-ftrivial-auto-var-init=pattern"]
CRLF = ncrefmt.CRLF

OLD = "全真模拟试题（第{}套）"
FIRST = "第1套"
# key, the source files each task names (41, 42, 43), lines of task 41, answer 41, task 42,
# answer 42, task 43, answer 43
RECORDS = [
    (FIRST, ("blank1.c",), ("modi1.c",), ("proj1.c", "prog1.c"), (5, 9, 7, 8, 5, 11)),
    (OLD.format(2), ("BLANK92.C",), ("MODI92.C",), ("PROG92.C",), (6, 2, 3, 2, 12, 8)),
    (OLD.format(3), ("BLANK93.C",), ("MODI93.C",), ("PROG93.C",), (6, 3, 3, 2, 10, 11)),
    (OLD.format(4), ("BLANK94.C",), ("MODI94.C",), ("PROG94.C",), (6, 3, 5, 2, 5, 13)),
    (OLD.format(5), ("BLANK95.C",), ("MODI95.C",), ("PROG95.C",), (6, 3, 3, 2, 5, 15)),
    (OLD.format(6), ("BLANK96.C",), ("MODI96.C",), ("PROG96.C",), (6, 3, 5, 2, 5, 5)),
    (OLD.format(7), ("BLANK97.C",), ("MODI97.C",), ("PROG97.C",), (6, 3, 3, 2, 5, 4)),
    (OLD.format(8), ("BLANK98.C",), ("MODI98.C",), ("PROG98.C",), (6, 3, 3, 2, 5, 12)),
    (OLD.format(9), ("BLANK99.C",), ("MODI99.C",), ("PROG99.C",), (6, 3, 4, 2, 5, 10)),
    (OLD.format(10), ("BLANK100.C",), ("MODI100.C",), ("PROG99.C",), (6, 3, 4, 2, 5, 12)),
    (OLD.format(11), ("BLANK101.C",), ("MODI101.C", "MODI1.C"), ("PROG101.C",), (5, 3, 4, 3, 5, 12)),
    (OLD.format(12), ("BLANK102.C",), ("MODI102.C", "MODI2.C"), ("PROG102.C",), (5, 3, 6, 2, 4, 22)),
    (OLD.format(13), ("BLANK103.C",), ("MODI103.C", "MODI3.C"), ("PROG103.C",), (5, 3, 6, 2, 4, 17)),
    (OLD.format(14), ("BLANK104.C",), ("MODI104.C",), ("PROG104.C",), (5, 2, 5, 1, 10, 17)),
    (OLD.format(15), ("BLANK105.C",), ("MODI105.C",), ("PROG105.C",), (5, 3, 5, 2, 10, 19)),
    (OLD.format(16), ("BLANK106.C",), ("MODI106.C",), ("PROG106.C",), (6, 3, 3, 3, 5, 15)),
    (OLD.format(17), ("BLANK107.C",), ("MODI107.C",), ("PROG107.C",), (6, 2, 4, 2, 5, 11)),
    (OLD.format(18), ("BLANK108.C",), ("MODI108.C",), ("PROG108.C",), (6, 2, 4, 2, 5, 11)),
    (OLD.format(19), ("BLANK109.C",), ("MODI109.C",), ("PROG109.C",), (6, 3, 4, 2, 5, 10)),
    (OLD.format(20), ("BLANK110.C",), ("MODI110.C",), ("PROG110.C",), (6, 3, 4, 2, 5, 13)),
]
ENTRIES = [("task", 41), ("answer", 41), ("task", 42), ("answer", 42), ("task", 43), ("answer", 43)]
QUESTIONS = (41, 42, 43)


class Begins(str):
    """An item fixed only in its beginning."""


# Items fixed word for word: (key, entry) -> {item index: text}.
FIXED = {
    (FIRST, ("task", 41)): {
        0: Begins("使用VC++2010打开考生文件夹下blank1中的解决方案。此解决方案的项目中包含一个源程序文件blank1.c。"),
        1: "", 2: "请在程序的下画线处填入正确的内容并将下画线删除，使程序得出正确的结果。", 3: "",
        4: "注意：部分源程序在文件blank1.c中。不得增行或删行，也不得更改程序的结构！"},
    (FIRST, ("answer", 41)): {
        0: "【参考答案】", 1: "第1处填空：x", 2: "第2处填空：p", 3: "第3处填空：s", 4: "【考点分析】",
        5: Begins("本题考查："), 6: "【解题思路】", 7: "填空1：将形参x赋值给结点的数据域。",
        8: "填空2和填空3：将新的结点和原有链表中结点进行比较。"},
    (FIRST, ("task", 42)): {
        0: Begins("使用VC++2010打开考生文件夹下modi1中的解决方案。此解决方案的项目中包含一个源程序文件modi1.c。"),
        1: "", 2: "例如，若输入252，则输出应该是20。若输入202，则输出应该是0。", 3: "",
        4: "请改正程序中的错误，使它能得出正确的结果。", 5: "",
        6: "注意：部分源程序在文件modi1.c中。不要改动main函数，不得增行或删行，也不得更改程序的结构！"},
    (FIRST, ("answer", 42)): {
        0: "【参考答案】", 1: "第1处： long k; 应改为 long k=1;", 2: "第2处： num\\=10;  应改为 num/=10;",
        3: "【考点分析】", 4: "本题考查：数据类型；保存乘积的变量初始化；除法运算符。", 5: "【解题思路】",
        6: "（1）k用来存放各位数字的积，初始值应为1。", 7: "（2）这里是一个符号错误，除号用“/”来表示。"},
    (FIRST, ("task", 43)): {
        0: Begins("使用VC++2010打开考生文件夹下proj1中的解决方案。此解决方案的项目中包含一个源程序文件proj1.c。"),
        1: "", 2: "例如：若有5门课程的成绩是：90.5,72,80,61.5,55，则函数的值为：71.80。", 3: "",
        4: "注意：部分源程序在文件prog1.c中。请勿改动主函数main和其他函数中的任何内容，仅在函数fun的花括号中填入你编写的若干语句。"},
    (FIRST, ("answer", 43)): {
        0: "【参考答案】", 1: "float fun(float *a,int n)", 2: "{", 8: "}", 9: "【考点分析】", 10: Begins("本题考查：")},
    (OLD.format(2), ("task", 41)): {
        4: "注意: 源程序存放在考生文件夹下的BLANK92.C中。", 5: "      不得增行或删行,也不得更改程序的结构。"},
    (OLD.format(2), ("answer", 41)): {0: "第1处填空：0", 1: "第2处填空：i<x"},
    (OLD.format(2), ("answer", 42)): {0: "第1处： void fun(long s,long t) 应改为 void fun(long s,long *t)"},
    (OLD.format(7), ("answer", 43)): {0: "int m;"},
}
FIRST_COMMENTS = ("/*求分数的总和*/", "/*返回平均值*/")
OLD_41_INSTRUCTION = "请在程序的下划线处填入正确的内容并把下划线删除，使程序得出正确的结果。"
OLD_42_INSTRUCTION = "请改正函数fun中的错误，使它能得出正确的结果。"
WHOLE_PROGRAM_INSTRUCTION = "请改正程序中的错误，使它能得出正确的结果。"
OLD_43_INTRO = "完整的fun()函数如下："
BODY_ONLY = OLD.format(7)          # answer 43 is the body of fun alone
MATRIX_EXAMPLE = (OLD.format(2), 1, 8)  # task 43: a matrix example of eight lines from item 1

BLANK_RE = re.compile(r"第(\d+)处填空：(\S.*)")
FAULT_RE = re.compile(r"第(\d+)处： (\S.*?) +应改为 (\S.*)")
SOURCE_NAME_RE = re.compile(r"(?<![A-Za-z0-9])[A-Za-z]+\d+\.[cC](?![A-Za-z0-9])")
FOUND = "/**********found**********/"
MARK_RE = re.compile(r"___(\d+)___")
EMPTY_FUN_RE = re.compile(r"^[A-Za-z_][\w \t*]*\bfun\(.*\)$")
KINDS = ("答案", "考生文件夹", "原始素材")
FIRST_FILES = {41: "blank1/blank1.c", 42: "modi1/modi1.c", 43: "proj1/proj1.c"}


def paper_folder(kind, title=FIRST):
    return PAPERS / kind / "模拟考试" / title


def built(lines, form):
    return "".join(CRLF + x for x in lines) if form == "lines" else CRLF.join(lines)


# ---------------------------------------------------------------- the bank file

def load_bank(t):
    """Returns {key: {entry: (form, lines)}} in file order, or None when the file can't be read."""
    try:
        records = ncrefmt.load(BANK)
    except (OSError, ncrefmt.FormatError) as exc:
        t.check(False, f"operation.txt: {exc}")
        return None
    bank, current = {}, None
    for r in records:
        if r.tag == "record":
            if not t.check(len(r.args) == 1 and r.lines is None, f"line {r.line}: @record takes one key"):
                continue
            t.check(r.args[0] not in bank, f"line {r.line}: record {r.args[0]} twice")
            current = bank.setdefault(r.args[0], {})
            continue
        if not t.check(r.tag in ("task", "answer") and current is not None,
                       f"line {r.line}: @{r.tag} {'before the first @record' if current is None else 'is unknown'}"):
            continue
        ok = len(r.args) == 2 and r.args[0].isdigit() and r.args[1] in ("lines", "whole")
        if not t.check(ok, f"line {r.line}: @{r.tag} takes a question number and lines or whole"):
            continue
        entry = (r.tag, int(r.args[0]))
        t.check(entry not in current, f"line {r.line}: @{r.tag} {entry[1]} twice in one record")
        t.check(r.lines is not None, f"line {r.line}: @{r.tag} {entry[1]} has no text")
        current[entry] = (r.args[1], r.lines or [])
    return bank


def check_layout(t, bank):
    """Checks every record; returns {key: parsed} for the records sound enough to run."""
    keys = list(bank)
    t.check(keys == [r[0] for r in RECORDS], f"operation.txt: records {keys}, expected the 20 keys in order")
    parsed, statements = {}, {}
    for key, n41, n42, n43, counts in RECORDS:
        rec = bank.get(key)
        if not t.check(rec is not None, f"{key}: missing"):
            continue
        first = key == FIRST
        if not t.check(list(rec) == ENTRIES, f"{key}: entries {list(rec)}, expected {ENTRIES}"):
            continue
        texts = {}
        for entry, want in zip(ENTRIES, counts):
            form, lines = rec[entry]
            name = f"{key} {entry[0]} {entry[1]}"
            want_form = "whole" if entry == ("answer", 43) and not first else "lines"
            t.check(form == want_form, f"{name}: built {form}, expected {want_form}")
            t.check(len(lines) == want, f"{name}: {len(lines)} lines, expected {want}")
            bad = [x for x in lines if "\t" in x or "\r" in x or x != x.rstrip()]
            t.check(not bad, f"{name}: lines with tabs or trailing blanks: {bad}")
            t.check(lines and lines[0].strip() and lines[-1].strip(),
                    f"{name}: starts or ends with an empty line")
            for i, text in FIXED.get((key, entry), {}).items():
                got = lines[i] if i < len(lines) else None
                ok = got is not None and (got.startswith(text) if isinstance(text, Begins) else got == text)
                t.check(ok, f"{name}: item {i + 1} is {got!r}, expected {'to begin ' if isinstance(text, Begins) else ''}{text!r}")
            texts[entry] = built(lines, form)
        answers = [texts[("answer", q)] for q in QUESTIONS]
        t.check(len(set(answers)) == 3, f"{key}: two answers with the same text")
        p = {"task": {q: rec[("task", q)][1] for q in QUESTIONS}, "answer": {}}
        # the source files each task names, and no others
        for q, names in zip(QUESTIONS, (n41, n42, n43)):
            text = "".join(p["task"][q])
            named = set(SOURCE_NAME_RE.findall(text))
            t.check(named == set(names), f"{key} task {q}: names {sorted(named)}, expected {sorted(names)}")
            s = p["task"][q][0]
            t.check(s not in statements, f"{key} task {q}: the same statement as {statements.get(s)}")
            statements[s] = f"{key} task {q}"
        ok = check_answers(t, key, rec, p)
        check_tasks(t, key, rec)
        if ok:
            parsed[key] = p
    return parsed


def numbered(t, name, lines, regex):
    """The groups of lines that match regex and are numbered 1, 2, ... in order; None when they aren't."""
    found = [regex.fullmatch(x) for x in lines]
    if not t.check(all(found), f"{name}: lines not of the answer form: {[x for x, m in zip(lines, found) if not m]}"):
        return None
    if not t.check([int(m.group(1)) for m in found] == list(range(1, len(found) + 1)),
                   f"{name}: answer lines not numbered 1, 2, ... in order"):
        return None
    return [m.groups()[1:] for m in found]


def check_answers(t, key, rec, p):
    first = key == FIRST
    a41, a42, a43 = (rec[("answer", q)][1] for q in QUESTIONS)
    if first:
        blanks = numbered(t, f"{key} answer 41", a41[1:4], BLANK_RE)
        faults = numbered(t, f"{key} answer 42", a42[1:3], FAULT_RE)
        fn = a43[1:9]
        body = fn[2:-1]
        t.check(all(x.startswith(" ") and not x.startswith("  ") for i, x in enumerate(body) if i != 3)
                and body[3].startswith("   ") and not body[3].startswith("    "),
                f"{key} answer 43: statements indented by one blank, the loop body by three: {body}")
        t.check(body[2].lstrip().startswith("for") and all(c in "".join(fn) for c in FIRST_COMMENTS),
                f"{key} answer 43: the loop and the comments {FIRST_COMMENTS}")
        p["answer"] = {41: blanks, 42: faults, 43: ("function", fn)}
    else:
        blanks = numbered(t, f"{key} answer 41", a41, BLANK_RE)
        faults = numbered(t, f"{key} answer 42", a42, FAULT_RE)
        if key == BODY_ONLY:
            p["answer"] = {41: blanks, 42: faults, 43: ("body", a43)}
        else:
            t.check(a43[0] == OLD_43_INTRO, f"{key} answer 43: begins {a43[0]!r}, expected {OLD_43_INTRO!r}")
            p["answer"] = {41: blanks, 42: faults, 43: ("function", a43[1:])}
    if faults:
        same = [w for w, c in faults if w.strip() == c.strip()]
        t.check(not same, f"{key} answer 42: corrections equal to the faults: {same}")
    return blanks is not None and faults is not None


def check_tasks(t, key, rec):
    if key == FIRST:
        return
    t41, t42, t43 = (rec[("task", q)][1] for q in QUESTIONS)
    t.check(t41.count(OLD_41_INSTRUCTION) == 1, f"{key} task 41: the instruction {OLD_41_INSTRUCTION!r} once")
    n = t42.count(OLD_42_INSTRUCTION) + t42.count(WHOLE_PROGRAM_INSTRUCTION)
    t.check(n == 1, f"{key} task 42: one instruction line, {OLD_42_INSTRUCTION!r} or {WHOLE_PROGRAM_INSTRUCTION!r}")
    if key == MATRIX_EXAMPLE[0]:
        ex = t43[MATRIX_EXAMPLE[1]:MATRIX_EXAMPLE[1] + MATRIX_EXAMPLE[2]]
        rows = [x for x in ex if re.fullmatch(r"[ \d-]+", x)]
        t.check(len(ex) == MATRIX_EXAMPLE[2] and len(rows) >= 4 and
                all(x in rows or x.endswith("：") for x in ex),
                f"{key} task 43: a matrix example of {MATRIX_EXAMPLE[2]} lines, headings and rows: {ex}")


def check_instruction_majority(t, bank):
    old = [k for k, *_ in RECORDS[1:] if k in bank and ("task", 42) in bank[k]]
    n = sum(OLD_42_INSTRUCTION in bank[k][("task", 42)][1] for k in old)
    t.check(2 * n > len(old), f"operation.txt: {OLD_42_INSTRUCTION!r} in only {n} of {len(old)} records")


# ---------------------------------------------------------------- program data

def load_data(t):
    """{key: (folder, {question: {"file", "says", "cases"}})}"""
    data, rec, prog = {}, None, None
    for r in ncrefmt.load(DATA):
        if r.tag == "record":
            rec = data.setdefault(r.args[0], (ROOT / r.args[1], {}))
        elif r.tag == "program":
            prog = rec[1].setdefault(int(r.args[0]), {"file": r.args[1], "says": [], "cases": []})
        elif r.tag == "says":
            prog["says"] = list(r.lines or [])
        elif r.tag == "case":
            prog["cases"].append({"stdin": "", "expect": None, "files": {}})
        elif r.tag == "stdin":
            prog["cases"][-1]["stdin"] = "".join(x + "\n" for x in (r.lines or []))
        elif r.tag == "expect":
            prog["cases"][-1]["expect"] = joined(r.lines, "nonl" in r.args)
        elif r.tag == "file":
            prog["cases"][-1]["files"][r.args[0]] = joined(r.lines, "nonl" in r.args[1:])
        elif r.tag == "wrong":
            if len(r.args) != 1 or not r.args[0].isdigit() or not r.lines or len(r.lines) != 1:
                raise ncrefmt.FormatError(f"{DATA.name} line {r.line}: @wrong takes a number and one line")
            prog.setdefault("wrong", []).append((int(r.args[0]), r.lines[0]))
        else:
            raise ncrefmt.FormatError(f"{DATA.name} line {r.line}: unknown tag @{r.tag}")
    return data


# ---------------------------------------------------------------- applying the answers

def fill_blanks(source, blanks, leave=None):
    """source with the blanks filled in, except blank number `leave`."""
    for i, (text,) in enumerate(blanks, start=1):
        if i != leave:
            source = source.replace(f"___{i}___", text)
    return source


def with_wrong(answer, wrong, fill_in):
    """The answer lines with item n replaced by the wrong text; None when there is no item n."""
    n, text = wrong
    if not 1 <= n <= len(answer):
        return None
    out = list(answer)
    out[n - 1] = (text,) if fill_in else (answer[n - 1][0], text)
    return out


def correct(source, faults, leave=None):
    """source with the faults corrected, except fault number `leave`."""
    for i, (wrong, right) in enumerate(faults, start=1):
        if i != leave:
            source = source.replace(wrong, right, 1)
    return source


def empty_fun(lines):
    """(header index, closing index) of the one function fun with an empty body, or None."""
    spans = []
    for i, line in enumerate(lines):
        if EMPTY_FUN_RE.match(line) and i + 1 < len(lines) and lines[i + 1] == "{":
            j = i + 2
            while j < len(lines) and lines[j].strip() == "":
                j += 1
            if j < len(lines) and lines[j] == "}":
                spans.append((i, j))
    return spans[0] if len(spans) == 1 else None


def write_fun(source, answer):
    """source with the reference answer written into fun; None when it has no place there."""
    lines = source.split("\n")
    span = empty_fun(lines)
    if span is None:
        return None
    kind, text = answer
    head, close = span
    if kind == "function":
        if text[0] != lines[head] or not text[1].startswith("{") or text[-1] != "}":
            return None
        lines[head:close + 1] = text
    else:
        lines[head + 1:close + 1] = ["{"] + text + ["}"]
    return "\n".join(lines)


def markers_before(t, name, source, lines_with):
    """Each line holding one of `lines_with` comes right after a found marker, and there are no others."""
    lines = source.split("\n")
    marked = []
    for i, line in enumerate(lines):
        if line.strip() == FOUND:
            marked.append(lines[i + 1] if i + 1 < len(lines) else "")
    want = [next((x for x in lines if s in x), None) for s in lines_with]
    t.check(sorted(marked) == sorted(w for w in want if w is not None) and None not in want,
            f"{name}: the {FOUND} markers stand before {marked}, expected before {want}")


# ---------------------------------------------------------------- jobs

def program_jobs(t, parsed, data):
    jobs = []
    for key, *_ in RECORDS:
        p = parsed.get(key)
        d = data.get(key)
        if p is None or not t.check(d is not None, f"{key}: no program data"):
            continue
        folder, progs = d
        for q in QUESTIONS:
            name = f"{key} {q}"
            prog = progs.get(q)
            if not t.check(prog is not None and prog["cases"], f"{name}: no program or no test case"):
                continue
            path = folder / prog["file"]
            if not t.check(path.is_file(), f"{name}: {path} missing"):
                continue
            if key == FIRST:
                t.check(prog["file"] == FIRST_FILES[q], f"{name}: the program is {prog['file']}")
            source = path.read_text(encoding="utf-8")
            task = "".join(p["task"][q])
            t.check(Path(prog["file"]).name in task, f"{name}: the task does not name {Path(prog['file']).name}")
            for s in prog["says"]:
                t.check(s in task, f"{name}: {s!r} is not in the task")
            answer = p["answer"][q]
            t.check(q != 43 or not prog.get("wrong"), f"{name}: @wrong is for fill-in and modification programs")
            if q == 41:
                jobs.append(fill_in_job(t, name, source, answer, prog))
            elif q == 42:
                jobs.append(modification_job(t, name, source, answer, prog))
            else:
                jobs.append(design_job(t, name, source, answer, prog))
    return [j for j in jobs if j]


def says_results(name, prog, results):
    outputs = [o for _, o, _ in results] if results else []
    return [(said(s, outputs), f"{name}: {s!r} is not printed") for s in prog["says"]]


def fill_in_job(t, name, source, blanks, prog):
    marks = sorted(int(m) for m in MARK_RE.findall(source))
    if not t.check(marks == list(range(1, len(blanks) + 1)),
                   f"{name}: blanks {marks} in the program, {len(blanks)} in the answer"):
        return None
    markers_before(t, name, source, [f"___{i}___" for i in range(1, len(blanks) + 1)])
    cases = prog["cases"]

    def job(runner):
        filled = outcome(runner, fill_blanks(source, blanks), cases)
        res = [(matches(filled, cases), f"{name}: the program with the blanks filled {describe(filled, cases)}")]
        res += says_results(name, prog, filled)
        for i in range(1, len(blanks) + 1):
            res.append((runner.build(fill_blanks(source, blanks, leave=i)) is None,
                        f"{name}: compiles with blank {i} left as it is"))
        res += wrong_results(runner, name, prog, blanks, lambda a: fill_blanks(source, a), "fill")
        return res
    return job


def wrong_results(runner, name, prog, answer, apply, what):
    """Each wrong answer of the data builds and does not give the expected results."""
    res = []
    for wrong in prog.get("wrong", []):
        changed = with_wrong(answer, wrong, what == "fill")
        if changed is None:
            res.append((False, f"{name}: @wrong {wrong[0]} names no {what} of the answer"))
            continue
        r = outcome(runner, apply(changed), prog["cases"])
        res.append((r is not None, f"{name}: does not compile with the wrong {what} {wrong[1]!r}"))
        res.append((not matches(r, prog["cases"]), f"{name}: the wrong {what} {wrong[1]!r} gives the expected results"))
    return res


def modification_job(t, name, source, faults, prog):
    ok = True
    for wrong, _ in faults:
        ok &= t.check(source.count(wrong) == 1, f"{name}: {wrong!r} occurs {source.count(wrong)} times in the program")
    if not ok:
        return None
    markers_before(t, name, source, [w for w, _ in faults])
    cases = prog["cases"]

    def job(runner):
        fixed = outcome(runner, correct(source, faults), cases)
        res = [(matches(fixed, cases), f"{name}: the corrected program {describe(fixed, cases)}")]
        res += says_results(name, prog, fixed)
        faulty = outcome(runner, source, cases)
        res.append((not matches(faulty, cases), f"{name}: the faulty program already runs as the corrected one"))
        if len(faults) > 1:
            for i in range(1, len(faults) + 1):
                one = outcome(runner, correct(source, faults, leave=i), cases)
                res.append((not matches(one, cases), f"{name}: fault {i} alone does not change what the program does"))
        res += wrong_results(runner, name, prog, faults, lambda a: correct(source, a), "correction")
        return res
    return job


def design_job(t, name, source, answer, prog):
    solved = write_fun(source, answer)
    if not t.check(solved is not None, f"{name}: the program has no empty fun whose header the answer repeats"):
        return None
    cases = prog["cases"]

    def job(runner):
        r = outcome(runner, solved, cases)
        res = [(matches(r, cases), f"{name}: the program with the reference function {describe(r, cases)}")]
        res += says_results(name, prog, r)
        bare = outcome(runner, source, cases)
        res.append((not matches(bare, cases), f"{name}: the program prints the result without fun written"))
        return res
    return job


# ---------------------------------------------------------------- paper folders of "第1套"

def check_first_folders(t, parsed):
    files = {kind: sorted(str(p.relative_to(paper_folder(kind))) for p in paper_folder(kind).rglob("*") if p.is_file())
             for kind in KINDS}
    want = sorted(FIRST_FILES.values())
    for kind in KINDS:
        t.check(files[kind] == want, f"{FIRST} {kind}: files {files[kind]}, expected {want}")
    p = parsed.get(FIRST)
    for q, rel in FIRST_FILES.items():
        paths = {kind: paper_folder(kind) / rel for kind in KINDS}
        if not all(x.is_file() for x in paths.values()):
            continue
        examinee = paths["考生文件夹"].read_bytes()
        t.check(paths["原始素材"].read_bytes() == examinee, f"{FIRST} {rel}: 原始素材 differs from 考生文件夹")
        t.check(examinee.isascii() and b"\r" not in examinee, f"{FIRST} {rel}: the examinee copy is not plain ASCII text")
        if p is None:
            continue
        source = examinee.decode("ascii", errors="replace")
        answer = p["answer"][q]
        solved = (fill_blanks(source, answer) if q == 41 else correct(source, answer) if q == 42
                  else write_fun(source, answer))
        t.check(solved is not None and paths["答案"].read_text(encoding="utf-8") == solved,
                f"{FIRST} {rel}: 答案 is not the examinee copy with the reference answer applied")


# ---------------------------------------------------------------- main

def main():
    t = ncrefmt.Tally()
    if shutil.which("gcc") is None:
        print("gcc not found")
        print("0 passed, 1 failed")
        return 1
    bank = load_bank(t)
    if bank is None:
        print(f"{t.passed} passed, {t.failed} failed")
        return 1
    parsed = check_layout(t, bank)
    check_instruction_majority(t, bank)
    try:
        data = load_data(t)
    except (OSError, ncrefmt.FormatError) as exc:
        t.check(False, f"{DATA.name}: {exc}")
        data = {}
    for k in data:
        t.check(k in bank, f"program data for {k} matches no record")
    check_first_folders(t, parsed)

    with tempfile.TemporaryDirectory() as tmp:
        jobs = program_jobs(t, parsed, data)
        runners = []

        def run(job):
            runner = Runner(Path(tempfile.mkdtemp(dir=tmp)), FLAGS)
            runners.append(runner)
            return job(runner)

        with ThreadPoolExecutor(max_workers=min(16, (os.cpu_count() or 2) * 2)) as pool:
            for results in pool.map(run, jobs):
                for ok, msg in results:
                    t.check(ok, msg)
        compiled = sum(r.compiled for r in runners)
        runs = sum(r.runs for r in runners)
    print(f"{compiled} compilations, {runs} runs")
    print(f"{t.passed} passed, {t.failed} failed")
    return 0 if t.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
