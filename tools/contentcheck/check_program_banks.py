#!/usr/bin/env python3
"""Checks the two banks of the program examples ("程序实例"):
content/practice/errorfix.txt (改错题) and content/practice/programming.txt (编程题).

1. Layout: the records in their fixed order, keys, line counts, title and task numbering,
   the labels of the answer lines, the numbered statements, and the entries that are laid
   out differently on purpose (listed in ERRORFIX_* and TASK_* below).
2. Programs, compiled with gcc and run with the data of program_banks_programs.txt:
   - every corrected listing (the faulty listing with each wrong statement replaced by its
     corrected one) compiles and prints what is expected;
   - every faulty listing fails to compile or prints something else, and so does the
     listing with every fault but one corrected, for each fault;
   - every reference program (a function alone inside the test frame of the data file) and
     every program of a reading task compiles and prints what is expected.
Before compiling, curly quotes become ASCII quotes, full-width angle brackets ASCII ones and
an ideographic space outside a string literal two blanks.

Python 3 standard library and gcc only. Exit code 0 when everything passes.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

ROOT = ncrefmt.repo_root()
ERRORFIX = ROOT / "content" / "practice" / "errorfix.txt"
PROGRAMMING = ROOT / "content" / "practice" / "programming.txt"
DATA = Path(__file__).resolve().with_name("program_banks_programs.txt")

GCC_FLAGS = ["-std=gnu89", "-w", "-O0"]
RUN_TIMEOUT = 5

CHAPTERS = [
    "程序设计基本概念", "C程序设计的初步知识", "顺序结构", "选择结构", "循环结构",
    "字符型数据", "函数", "指针", "数组", "字符串", "对函数的进一步讨论",
    "C语言中用户标识符的作用域和存储类", "编译预处理和动态存储分配",
    "结构体、共用体和用户定义类型", "位运算", "文件",
]

WRONG_LABEL = "错误语句："
CORRECTED_LABEL = "改正语句："
IDEO = "\u3000"

# (chapter, set, listing lines, statements per label line (0: no label lines), analysis)
ERRORFIX_TABLE = [
    ("C程序设计的初步知识", 0, 6, 3, False),
    ("C程序设计的初步知识", 1, 7, 3, False),
    ("顺序结构", 0, 13, 4, False),
    ("选择结构", 0, 9, 2, False),
    ("选择结构", 1, 13, 2, False),
    ("循环结构", 0, 11, 1, True),
    ("循环结构", 1, 14, 1, True),
    ("字符型数据", 0, 9, 1, True),
    ("函数", 0, 21, 2, False),
    ("函数", 1, 28, 2, False),
    ("指针", 0, 20, 2, False),
    ("指针", 1, 13, 1, False),
    ("数组", 0, 25, 2, False),
    ("数组", 1, 24, 2, False),
    ("字符串", 0, 20, 1, False),
    ("字符串", 1, 29, 2, False),
    ("对函数的进一步讨论", 0, 12, 1, False),
    ("对函数的进一步讨论", 1, 19, 1, False),
    ("C语言中用户标识符的作用域和存储类", 0, 12, 0, True),
    ("编译预处理和动态存储分配", 0, 12, 2, False),
    ("结构体、共用体和用户定义类型", 0, 33, 3, False),
    ("结构体、共用体和用户定义类型", 1, 22, 1, True),
    ("文件", 0, 19, 2, False),
]

# Entries laid out differently on purpose.
ERRORFIX_TRAILING_TEXT = ("顺序结构", 0)           # 4 plain-text lines after the program
ERRORFIX_ELIDED_MAIN = ("结构体、共用体和用户定义类型", 1)
ELISION_LINE = "    ......"
ERRORFIX_LEADING_IDEO = ("循环结构", 0)            # one line indented "  " + U+3000
ERRORFIX_TRAILING_BLANK = ("循环结构", 1)          # one line ending with one blank
ERRORFIX_INNER_IDEO = {("C程序设计的初步知识", 1), ("编译预处理和动态存储分配", 0)}
ERRORFIX_REMARK = ("C程序设计的初步知识", 0)       # corrected line ends with a remark
ERRORFIX_CORRECTED_LEAD_BLANK = {("字符型数据", 0), ("函数", 0), ("函数", 1)}
ERRORFIX_BLANK_AFTER_COLON = {  # (wrong line, corrected line)
    ("字符型数据", 0): (True, True),
    ("指针", 1): (True, False),
    ("对函数的进一步讨论", 0): (True, False),
}
ERRORFIX_ASCII_STOP_TITLES = {"3_1", "4_1"}
ERRORFIX_QUOTED = {
    ("字符串", 0): ("错误语句：if(strcat(a[i],a[j])>0)", "改正语句：if(strcmp(a[i],a[j])>0)"),
}
ERRORFIX_FULLWIDTH_INCLUDE_ANSWERS = 2

# (chapter, set, task lines, reference lines, kind); kind: "write", "function", "read", "read-copy"
TASK_TABLE = [
    ("C程序设计的初步知识", 0, 1, 8, "write"),
    ("顺序结构", 0, 1, 9, "write"),
    ("顺序结构", 1, 1, 9, "write"),
    ("选择结构", 0, 1, 13, "write"),
    ("选择结构", 1, 1, 14, "write"),
    ("循环结构", 0, 1, 10, "write"),
    ("循环结构", 1, 1, 12, "write"),
    ("字符型数据", 0, 1, 9, "write"),
    ("字符型数据", 1, 5, 14, "write"),
    ("函数", 0, 1, 17, "write"),
    ("函数", 1, 1, 12, "write"),
    ("指针", 0, 1, 13, "write"),
    ("指针", 1, 1, 28, "write"),
    ("数组", 0, 1, 13, "write"),
    ("数组", 1, 1, 9, "write"),
    ("字符串", 0, 1, 14, "write"),
    ("字符串", 1, 1, 30, "write"),
    ("对函数的进一步讨论", 0, 1, 19, "write"),
    ("C语言中用户标识符的作用域和存储类", 0, 15, 15, "read"),
    ("编译预处理和动态存储分配", 0, 10, 1, "read-copy"),
    ("结构体、共用体和用户定义类型", 0, 9, 1, "read-copy"),
    ("结构体、共用体和用户定义类型", 1, 1, 9, "function"),
    ("文件", 0, 1, 13, "write"),
]
TASK_QUOTED = {  # exact task texts / statement lines
    ("函数", 1): "7_2.编写函数countch()统计输入字符的个数。",
    ("C语言中用户标识符的作用域和存储类", 0): "12_1.调试下列程序，观看其输出结果。",
    ("结构体、共用体和用户定义类型", 0): "14_1.调试以下程序，观看输出结果。",
}
TASK_STATEMENT_PREFIX = {("编译预处理和动态存储分配", 0): "13_1.下列程序的功能是"}
TASK_RULE_LINES = ("字符型数据", 1)
TASK_HASH_SIGN = ("文件", 0)
TASK_TRAILING_BLANK_LINES = (("C程序设计的初步知识", 0), 7)
INCLUDE_RE = re.compile(r"#include  ＜[a-z]+\.h＞ ?$")


# ---------------------------------------------------------------- results

# ---------------------------------------------------------------- text helpers

def to_c(text):
    """The C source a stored program text stands for."""
    out = []
    state = None  # None, "str", "chr"
    i = 0
    while i < len(text):
        c = text[i]
        if state is None:
            if c == "“":
                out.append('"')
                state = "str"
            elif c == "'":
                out.append(c)
                state = "chr"
            elif c == "＜":
                out.append("<")
            elif c == "＞":
                out.append(">")
            elif c == IDEO:
                out.append("  ")
            else:
                out.append(c)
        else:
            if c == "\\" and i + 1 < len(text):
                out.append(text[i:i + 2])
                i += 2
                continue
            if state == "str" and c == "”":
                out.append('"')
                state = None
            elif state == "chr" and c == "'":
                out.append(c)
                state = None
            else:
                out.append(c)
        if c == "\n":
            state = None
        i += 1
    return "".join(out)


def ideo_outside_literals(text):
    """Positions of ideographic spaces that stand outside string and character literals."""
    pos, state, i = [], None, 0
    while i < len(text):
        c = text[i]
        if state is None:
            if c == "“":
                state = "str"
            elif c == "'":
                state = "chr"
            elif c == IDEO:
                pos.append(i)
        else:
            if c == "\\":
                i += 2
                continue
            if (state == "str" and c == "”") or (state == "chr" and c == "'"):
                state = None
        i += 1
    return pos


def has_cjk(s):
    return any("\u4e00" <= ch <= "\u9fff" for ch in s)


def title_number(chapter, set_index):
    return f"{CHAPTERS.index(chapter) + 1}_{set_index + 1}"


# ---------------------------------------------------------------- loading

def group(records, head_tag, allowed):
    """Splits a record list into entries that start with head_tag; returns (entries, errors)."""
    entries, errors = [], []
    for r in records:
        if r.tag == head_tag:
            entries.append({"key": (r.args[0], int(r.args[1])) if len(r.args) == 2 else None,
                            "args": r.args, "line": r.line, "fields": {}, "order": []})
            continue
        if not entries:
            errors.append(f"line {r.line}: @{r.tag} before the first @{head_tag}")
            continue
        e = entries[-1]
        if r.tag not in allowed:
            errors.append(f"line {r.line}: unknown tag @{r.tag}")
        elif r.tag in e["fields"]:
            errors.append(f"line {r.line}: @{r.tag} twice in one entry")
        else:
            e["fields"][r.tag] = r
            e["order"].append(r)
    return entries, errors


def load_data():
    records = ncrefmt.load(DATA)
    data, current = {}, None
    for r in records:
        if r.tag in ("errorfix", "task"):
            current = {"says": [], "says_faulty": [], "cases": [], "main": None,
                       "before": None, "after": None}
            data[(r.tag, r.args[0], int(r.args[1]))] = current
        elif r.tag == "case":
            current["cases"].append({"stdin": "", "expect": None, "faulty_expect": None, "files": {}})
        elif r.tag == "stdin":
            current["cases"][-1]["stdin"] = "".join(x + "\n" for x in (r.lines or []))
        elif r.tag in ("expect", "faulty_expect"):
            current["cases"][-1][r.tag] = joined(r.lines, "nonl" in r.args)
        elif r.tag == "file":
            current["cases"][-1]["files"][r.args[0]] = joined(r.lines, "nonl" in r.args[1:])
        elif r.tag in ("says", "says_faulty"):
            current[r.tag] = list(r.lines or [])
        elif r.tag in ("main", "before", "after"):
            current[r.tag] = list(r.lines or [])
        else:
            raise ncrefmt.FormatError(f"{DATA.name} line {r.line}: unknown tag @{r.tag}")
    return data


def joined(lines, no_final_lf):
    text = "\n".join(lines or [])
    return text if no_final_lf else text + "\n"


# ---------------------------------------------------------------- compiling and running

class Runner:
    def __init__(self, workdir, flags=None):
        self.workdir = Path(workdir)
        self.flags = GCC_FLAGS if flags is None else flags
        self.count = 0
        self.compiled = 0
        self.runs = 0

    def build(self, source):
        """Compiles source; returns the executable's path or None."""
        self.count += 1
        d = self.workdir / f"p{self.count:04d}"
        d.mkdir()
        src = d / "prog.c"
        src.write_text(source, encoding="utf-8")
        exe = d / "prog"
        r = subprocess.run(["gcc", *self.flags, "-o", str(exe), str(src), "-lm"],
                           capture_output=True, timeout=60)
        self.compiled += 1
        return exe if r.returncode == 0 else None

    def run(self, exe, case):
        """Runs exe in a fresh folder; returns (status, stdout, files). status: ok, crash, timeout."""
        self.runs += 1
        d = Path(tempfile.mkdtemp(dir=self.workdir))
        try:
            r = subprocess.run([str(exe)], input=case["stdin"].encode("utf-8"), cwd=d,
                               capture_output=True, timeout=RUN_TIMEOUT)
            status = "crash" if r.returncode < 0 else "ok"
            out = r.stdout.decode("utf-8", errors="replace")
        except subprocess.TimeoutExpired:
            return "timeout", "", {}
        files = {}
        for name in case["files"]:
            p = d / name
            files[name] = p.read_bytes().decode("utf-8", errors="replace") if p.exists() else None
        return status, out, files


def outcome(runner, source, cases):
    """Builds and runs source on every case; returns None (no build) or a list of (status, out, files)."""
    exe = runner.build(source)
    if exe is None:
        return None
    return [runner.run(exe, c) for c in cases]


def matches(results, cases, key="expect"):
    if results is None:
        return False
    for (status, out, files), c in zip(results, cases):
        if status != "ok" or out != c[key]:
            return False
        if key == "expect" and any(files.get(n) != v for n, v in c["files"].items()):
            return False
    return True


def describe(results, cases):
    if results is None:
        return "does not compile"
    for (status, out, files), c in zip(results, cases):
        if status != "ok":
            return f"{status} on input {c['stdin']!r}"
        if out != c["expect"]:
            return f"prints {out!r}, expected {c['expect']!r}"
        for n, v in c["files"].items():
            if files.get(n) != v:
                return f"file {n} holds {files.get(n)!r}, expected {v!r}"
    return "as expected"


def said(s, outputs):
    """True when s is printed in one of the outputs; a line break there may stand as 、."""
    return any(s in o or s in "、".join(o.split("\n")) for o in outputs)


# ---------------------------------------------------------------- error-correction bank

def parse_answer_line(line, label):
    """Returns (leading blanks, blanks after the colon, statements) or None.

    Numbered statements are separated by one or two ideographic spaces, one or two blanks
    or nothing; any other separator stays in the statement, whose check then fails."""
    lead = len(line) - len(line.lstrip(" "))
    rest = line[lead:]
    if not rest.startswith(label):
        return None
    rest = rest[len(label):]
    after = len(rest) - len(rest.lstrip(" "))
    rest = rest[after:]
    if not rest.startswith("（1）"):
        return lead, after, [rest]
    parts = re.split(r"（(\d)）", rest)
    if parts[0] != "":
        return None
    numbers = parts[1::2]
    bodies = parts[2::2]
    if numbers != [str(i) for i in range(1, len(numbers) + 1)]:
        return None
    statements = []
    for i, b in enumerate(bodies):
        if i < len(bodies) - 1:
            b = b[:len(b) - len(re.search(r"(\u3000{1,2}| {1,2})?$", b).group(0))]
        statements.append(b)
    return lead, after, statements


def check_errorfix_layout(t, entries):
    t.check(len(entries) == len(ERRORFIX_TABLE),
            f"errorfix: {len(entries)} exercises, expected {len(ERRORFIX_TABLE)}")
    include_answers = 0
    parsed = {}
    for idx, row in enumerate(ERRORFIX_TABLE):
        chapter, set_index, n_lines, n_stmts, has_analysis = row
        if idx >= len(entries):
            t.check(False, f"errorfix: ({chapter}, {set_index}) missing")
            continue
        e = entries[idx]
        key = (chapter, set_index)
        num = title_number(chapter, set_index)
        name = f"errorfix {num}"
        if not t.check(e["key"] == key, f"{name}: record {idx + 1} is {e['key']}, expected {key}"):
            continue
        f = e["fields"]
        tags = [r.tag for r in e["order"]]
        want = ["title", "listing"] + (["wrong", "corrected"] if n_stmts else []) + \
               (["analysis"] if has_analysis else [])
        t.check(tags == want, f"{name}: directives {tags}, expected {want}")
        many = [k for k in ("title", "wrong", "corrected", "analysis")
                if k in f and (f[k].lines is None or len(f[k].lines) != 1)]
        t.check(not many, f"{name}: these texts must be one line each: {many}")
        if "title" not in f or "listing" not in f or not f["title"].lines or f["listing"].lines is None:
            continue
        title = f["title"].lines[0]
        blank = idx < 3
        prefix = num + "." + (" " if blank else "")
        t.check(title.startswith(prefix) and not title[len(prefix):].startswith(" ")
                and has_cjk(title[len(prefix):]), f"{name}: title must begin {prefix!r}: {title!r}")
        stop = "." if num in ERRORFIX_ASCII_STOP_TITLES else "。"
        t.check(title.endswith(stop), f"{name}: title must end with {stop!r}")

        listing = f["listing"].lines
        t.check(len(listing) == n_lines, f"{name}: {len(listing)} listing lines, expected {n_lines}")
        bad = [ln for ln in listing if any(c in ln for c in ('"', "\t", "\r", "＜", "＞"))
               or len(ln) - len(ln.lstrip(" ")) > 20]
        t.check(not bad, f"{name}: listing lines with ASCII double quotes, tabs, full-width angle "
                f"brackets or more than 20 blanks of indent: {bad}")
        lead_ideo = [ln for ln in listing if ln.lstrip(" ").startswith(IDEO)]
        inner_ideo = [ln for ln in listing if IDEO in ln.lstrip(" ").lstrip(IDEO)]
        trailing = [ln for ln in listing if ln.endswith(" ")]
        if key == ERRORFIX_LEADING_IDEO:
            t.check(len(lead_ideo) == 1 and lead_ideo[0].startswith("  " + IDEO)
                    and lead_ideo[0][3] not in " " + IDEO,
                    f"{name}: needs one line indented by two blanks and an ideographic space")
        else:
            t.check(not lead_ideo, f"{name}: a line is indented with an ideographic space")
        t.check((len(inner_ideo) == 1) == (key in ERRORFIX_INNER_IDEO) and len(inner_ideo) <= 1,
                f"{name}: lines with an ideographic space inside: {inner_ideo}")
        if key == ERRORFIX_TRAILING_BLANK:
            t.check(len(trailing) == 1 and not trailing[0].endswith("  "),
                    f"{name}: needs one line ending with one blank")
        else:
            t.check(not trailing, f"{name}: lines ending with blanks: {trailing}")
        elided = [i for i, ln in enumerate(listing) if ln == ELISION_LINE]
        if key == ERRORFIX_ELIDED_MAIN:
            t.check(len(elided) == 2 and elided[1] == elided[0] + 1 and elided[0] >= 2
                    and listing[elided[0] - 2] == "main()" and listing[elided[0] - 1] == "{"
                    and listing[elided[1] + 1:] == ["}"],
                    f"{name}: the body of main must be two elision lines {ELISION_LINE!r}")
        else:
            t.check(not elided and not any("......" in ln for ln in listing), f"{name}: elision line")
        if key == ERRORFIX_TRAILING_TEXT:
            text = listing[-4:]
            t.check(listing[-5] == "}" and not text[0].startswith(" ") and has_cjk(text[0])
                    and text[0][-1] in "：。"
                    and all(x.startswith("    ") and x[4] != " " for x in text[1:]),
                    f"{name}: the last four lines must be the dialogue text after the program")
        else:
            t.check(listing[-1] == "}", f"{name}: the listing must end with the closing brace")

        info = {"listing": listing, "wrong": [], "corrected": [], "remark": None}
        parsed[key] = info
        if n_stmts:
            wl = f["wrong"].lines[0] if f.get("wrong") and f["wrong"].lines else ""
            cl = f["corrected"].lines[0] if f.get("corrected") and f["corrected"].lines else ""
            pw = parse_answer_line(wl, WRONG_LABEL)
            pc = parse_answer_line(cl, CORRECTED_LABEL)
            if not t.check(pw is not None and pc is not None, f"{name}: label lines {wl!r} / {cl!r}"):
                continue
            want_after = ERRORFIX_BLANK_AFTER_COLON.get(key, (False, False))
            t.check(pw[0] == 0, f"{name}: blanks before {WRONG_LABEL}")
            t.check(pc[0] == (1 if key in ERRORFIX_CORRECTED_LEAD_BLANK else 0),
                    f"{name}: blanks before {CORRECTED_LABEL}: {pc[0]}")
            t.check((pw[1], pc[1]) == tuple(int(x) for x in want_after),
                    f"{name}: blanks after the colons: {(pw[1], pc[1])}")
            wrong, corrected = pw[2], pc[2]
            if key == ERRORFIX_REMARK and corrected:
                last = corrected[-1]
                cut = ideo_outside_literals(last)
                if t.check(cut, f"{name}: the corrected line must end with a remark"):
                    corrected[-1], info["remark"] = last[:cut[0]], last[cut[0] + 1:]
                    t.check(has_cjk(info["remark"]) and not info["remark"].startswith((" ", IDEO)),
                            f"{name}: remark {info['remark']!r}")
            t.check(len(wrong) == n_stmts and len(corrected) == n_stmts,
                    f"{name}: {len(wrong)}/{len(corrected)} statements, expected {n_stmts}")
            bad = [s for s in wrong + corrected
                   if not s or s != s.strip(" ") or ideo_outside_literals(s) or '"' in s]
            t.check(not bad, f"{name}: statements with outer blanks or stray characters: {bad}")
            same = [w for w, c in zip(wrong, corrected) if w == c]
            t.check(not same, f"{name}: corrected statements equal to the wrong ones: {same}")
            if any(s.startswith("#include") for s in wrong + corrected):
                include_answers += 1
                t.check(all("＜" in s and "<" not in s for s in wrong + corrected if s.startswith("#include")),
                        f"{name}: include lines of answers use full-width angle brackets")
            if key in ERRORFIX_QUOTED:
                t.check((wl, cl) == ERRORFIX_QUOTED[key], f"{name}: answer differs from the fixed text")
            info["wrong"], info["corrected"] = wrong, corrected
        if has_analysis and f.get("analysis") and f["analysis"].lines:
            a = f["analysis"].lines[0]
            if n_stmts == 0:
                t.check(a.startswith(" ") and a[1] != " ", f"{name}: the analysis must begin with one blank")
            else:
                t.check(a == a.strip(), f"{name}: analysis with outer blanks")
            info["analysis"] = a
        info["title"] = title
    t.check(include_answers == ERRORFIX_FULLWIDTH_INCLUDE_ANSWERS,
            f"errorfix: {include_answers} answers with include lines, expected {ERRORFIX_FULLWIDTH_INCLUDE_ANSWERS}")
    return parsed


def errorfix_jobs(t, parsed, data):
    """Returns (name, job) pairs; a job takes a Runner and returns a list of (ok, message)."""
    jobs = []
    for chapter, set_index, _, n_stmts, _ in ERRORFIX_TABLE:
        key = (chapter, set_index)
        info = parsed.get(key)
        name = f"errorfix {title_number(chapter, set_index)}"
        d = data.get(("errorfix", chapter, set_index))
        if info is None:
            continue
        if not t.check(d is not None and d["cases"], f"{name}: no test data"):
            continue
        lines = list(info["listing"])
        if key == ERRORFIX_TRAILING_TEXT:
            lines = lines[:-4]
        if key == ERRORFIX_ELIDED_MAIN:
            if not t.check(d["main"], f"{name}: test data needs @main"):
                continue
            i = lines.index(ELISION_LINE)
            lines[i:i + 2] = d["main"]
        source = to_c("\n".join(lines)) + "\n"
        wrong = [to_c(s) for s in info["wrong"]]
        corrected = [to_c(s) for s in info["corrected"]]
        ok = True
        for w in wrong:
            ok &= t.check(source.count(w) == 1,
                          f"{name}: wrong statement {w!r} occurs {source.count(w)} times in the listing")
        if not ok:
            continue
        dialogue = None
        if key == ERRORFIX_TRAILING_TEXT:
            # the screen the text after the program shows, keyboard input included
            dialogue = "".join(x[4:] + "\n" for x in info["listing"][-3:])
        jobs.append((name, errorfix_job(name, source, wrong, corrected, d, info, dialogue)))
    return jobs


def errorfix_job(name, source, wrong, corrected, d, info, dialogue):
    cases = d["cases"]
    text = info["title"] + info.get("analysis", "")

    def build(keep_faulty):
        s = source
        for i, (w, c) in enumerate(zip(wrong, corrected)):
            if i not in keep_faulty:
                s = s.replace(w, c, 1)
        return s

    def job(runner):
        res = []
        fixed = outcome(runner, build(set()), cases)
        ok = matches(fixed, cases)
        res.append((ok, f"{name}: corrected program {describe(fixed, cases)}"))
        outputs = [o for _, o, _ in fixed] if fixed else []
        for s in d["says"]:
            res.append((s in text and said(s, outputs), f"{name}: {s!r} must be in the text and in the output"))
        if dialogue is not None:
            typed = cases[0]["stdin"]
            res.append((bool(typed) and dialogue.replace(typed, "", 1) == cases[0]["expect"],
                        f"{name}: the screen shown after the program does not match the first test"))
        if not wrong:
            return res
        faulty = outcome(runner, source, cases)
        res.append((not matches(faulty, cases), f"{name}: the faulty listing runs as the corrected one"))
        if any(c["faulty_expect"] is not None for c in cases):
            good = faulty is not None and all(
                c["faulty_expect"] is None or (r[0] == "ok" and r[1] == c["faulty_expect"])
                for r, c in zip(faulty, cases))
            res.append((good, f"{name}: the faulty listing prints {[r[1] for r in faulty or []]!r}"))
        faulty_outputs = [o for _, o, _ in faulty] if faulty else []
        for s in d["says_faulty"]:
            res.append((s in text and said(s, faulty_outputs),
                        f"{name}: {s!r} must be in the text and in the faulty output"))
        if len(wrong) > 1:
            for i in range(len(wrong)):
                one = outcome(runner, build({i}), cases)
                res.append((not matches(one, cases),
                            f"{name}: fault ({i + 1}) alone does not change what the program does"))
        return res
    return job


# ---------------------------------------------------------------- programming bank

def check_programming_layout(t, entries):
    t.check(len(entries) == len(TASK_TABLE), f"programming: {len(entries)} tasks, expected {len(TASK_TABLE)}")
    parsed = {}
    ideo_lines = 0
    for idx, (chapter, set_index, n_task, n_ref, kind) in enumerate(TASK_TABLE):
        if idx >= len(entries):
            t.check(False, f"programming: ({chapter}, {set_index}) missing")
            continue
        e = entries[idx]
        key = (chapter, set_index)
        num = title_number(chapter, set_index)
        name = f"task {num}"
        if not t.check(e["key"] == key, f"{name}: record {idx + 1} is {e['key']}, expected {key}"):
            continue
        tags = [r.tag for r in e["order"]]
        if not t.check(tags == ["text", "reference"] and all(r.lines for r in e["order"]),
                       f"{name}: directives {tags}, expected text and reference with lines"):
            continue
        task = e["fields"]["text"].lines
        ref = e["fields"]["reference"].lines
        t.check(len(task) == n_task, f"{name}: {len(task)} task lines, expected {n_task}")
        t.check(len(ref) == n_ref, f"{name}: {len(ref)} reference lines, expected {n_ref}")
        bad = [ln for ln in task + ref if ln == "" or any(c in ln for c in ('"', "\t", "\r"))]
        bad += [ln for ln in task if ln.endswith(" ")]
        t.check(not bad, f"{name}: empty lines, ASCII double quotes, tabs or task lines ending "
                f"with a blank: {bad}")
        first = task[0]
        prefix = num + "." + (" " if idx < 4 else "")
        t.check(first.startswith(prefix) and not first[len(prefix):].startswith(" "),
                f"{name}: task must begin {prefix!r}")
        end = "：" if key == TASK_RULE_LINES else ("。", ".")
        t.check(first.endswith(end), f"{name}: statement line must end with {end}")
        if key in TASK_QUOTED:
            t.check(first == TASK_QUOTED[key], f"{name}: statement differs from the fixed text")
        if key in TASK_STATEMENT_PREFIX:
            t.check(first.startswith(TASK_STATEMENT_PREFIX[key]), f"{name}: statement must begin "
                    f"{TASK_STATEMENT_PREFIX[key]!r}")
        if key == TASK_RULE_LINES:
            t.check([ln[:2] for ln in task[1:]] == ["1.", "2.", "3.", "4."] and
                    all(ln[2] != " " for ln in task[1:]), f"{name}: rule lines numbered 1. to 4.")
        t.check(("＃" in first) == (key == TASK_HASH_SIGN), f"{name}: full-width number sign")
        program_lines = []
        if kind in ("write", "function"):
            program_lines += ref
        if kind in ("read", "read-copy"):
            program_lines += task[1:]
        bad = [ln for ln in program_lines
               if len(ln) - len(ln.lstrip(" ")) > 9 or ln.startswith(IDEO) or ln.endswith("   ")
               or (ln.startswith("#include") and not INCLUDE_RE.match(ln))]
        t.check(not bad, f"{name}: program lines with more than 9 blanks of indent, more than two "
                f"trailing blanks or an include line not of the form '#include  ＜x.h＞': {bad}")
        ideo_lines += sum(IDEO in ln for ln in program_lines)
        if kind == "read":
            t.check(ref[0] == first[len(num) + 1:] and ref[1:] == task[1:],
                    f"{name}: the reference must repeat the task without its number")
        if kind == "function":
            t.check(not any(ln.startswith("#") for ln in ref) and "main" not in "".join(ref),
                    f"{name}: the reference must be the function alone")
        if key == TASK_TRAILING_BLANK_LINES[0]:
            n = sum(ln.endswith(" ") for ln in ref)
            t.check(n == TASK_TRAILING_BLANK_LINES[1], f"{name}: {n} reference lines end with a blank")
        parsed[key] = {"task": task, "ref": ref, "kind": kind, "name": name}
    copy = [parsed[k]["ref"] for k in parsed if parsed[k]["kind"] == "read-copy"]
    t.check(len(copy) == 2 and copy[0] == copy[1] and has_cjk(copy[0][0]) and "复制" in copy[0][0],
            "programming: the two reading tasks without program share one copy-and-debug instruction")
    t.check(ideo_lines == 1, f"programming: {ideo_lines} program lines hold an ideographic space, expected 1")
    return parsed


def programming_jobs(t, parsed, data):
    jobs = []
    for key, p in parsed.items():
        d = data.get(("task",) + key)
        name = p["name"]
        if not t.check(d is not None and d["cases"], f"{name}: no test data"):
            continue
        if p["kind"] == "function":
            # the frame of the data file is plain C already
            if not t.check(d["before"] and d["after"], f"{name}: test data needs @before and @after"):
                continue
            source = "\n".join(d["before"] + [to_c("\n".join(p["ref"]))] + d["after"]) + "\n"
        else:
            lines = p["ref"] if p["kind"] == "write" else p["task"][1:]
            source = to_c("\n".join(lines)) + "\n"
        text = "".join(p["task"])
        jobs.append((name, task_job(name, source, d, text)))
    return jobs


def task_job(name, source, d, text):
    def job(runner):
        cases = d["cases"]
        r = outcome(runner, source, cases)
        res = [(matches(r, cases), f"{name}: program {describe(r, cases)}")]
        outputs = [o for _, o, _ in r] if r else []
        for s in d["says"]:
            res.append((s in text and said(s, outputs), f"{name}: {s!r} must be in the task and in the output"))
        return res
    return job


# ---------------------------------------------------------------- main

def main():
    t = ncrefmt.Tally()
    if shutil.which("gcc") is None:
        print("gcc not found")
        print("0 passed, 1 failed")
        return 1
    try:
        ef_entries, err1 = group(ncrefmt.load(ERRORFIX), "exercise",
                                 {"title", "listing", "wrong", "corrected", "analysis"})
        pg_entries, err2 = group(ncrefmt.load(PROGRAMMING), "task", {"text", "reference"})
        data = load_data()
    except (OSError, ncrefmt.FormatError) as exc:
        print("FAIL:", exc)
        print(f"{t.passed} passed, 1 failed")
        return 1
    for msg in err1 + err2:
        t.check(False, msg)
    ef = check_errorfix_layout(t, ef_entries)
    pg = check_programming_layout(t, pg_entries)
    used = {("errorfix",) + k for k in ef} | {("task",) + k for k in pg}
    for k in data:
        t.check(k in used, f"test data for {k} matches no entry")

    with tempfile.TemporaryDirectory() as tmp:
        jobs = errorfix_jobs(t, ef, data) + programming_jobs(t, pg, data)
        runners = []

        def run(job):
            sub = Path(tempfile.mkdtemp(dir=tmp))
            runner = Runner(sub)
            runners.append(runner)
            return job[1](runner)

        with ThreadPoolExecutor(max_workers=min(8, (os.cpu_count() or 2) * 2)) as pool:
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
