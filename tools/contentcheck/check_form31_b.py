#!/usr/bin/env python3
"""Checks content/choice/form31-b.txt, the second half of the Form31 choice bank.

The file holds twelve public-basics sections (程序设计基础, 软件工程基础, 数据库设计基础)
with whole questions, followed by 23 sections of the C chapters 数组 .. 文件 that carry
keys and analyses only. This script checks the layout of both parts, the fixed rows, the
text forms the practice window relies on, that analyses agree with their keys, and it runs
the programs of form31_b_programs.txt, which confirm the results the analyses state.

Exit status 0 when every check passes; the last line is "N passed, M failed".
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

ROOT = ncrefmt.repo_root()
BANK = ROOT / "content" / "choice" / "form31-b.txt"
FIRST_HALF = ROOT / "content" / "choice" / "form31.txt"
PROGRAMS = Path(__file__).resolve().parent / "form31_b_programs.txt"

LETTERS = "ABCD"

# (chapter, section, number of questions, numbers without an analysis)
WHOLE = [
    ("程序设计基础", "程序设计方法与风格", 2, ()),
    ("程序设计基础", "结构化程序设计", 3, ()),
    ("程序设计基础", "面向对象的程序设计", 3, ()),
    ("软件工程基础", "软件工程基本概念", 6, ()),
    ("软件工程基础", "结构化分析方法", 5, ()),
    ("软件工程基础", "结构化设计方法", 3, ()),
    ("软件工程基础", "软件测试", 7, ()),
    ("软件工程基础", "程序调试", 1, ()),
    ("数据库设计基础", "数据库系统的基本概念", 5, ()),
    ("数据库设计基础", "数据模型", 7, (6, 7)),
    ("数据库设计基础", "关系代数", 5, ()),
    ("数据库设计基础", "数据库设计与管理", 4, ()),
]

# (chapter, section, key numbers in file order, number of analyses)
def _run(n):
    return list(range(1, n + 1))


KEYS_ONLY = [
    ("数组", "一维数组", _run(13), 13),
    ("数组", "二维数组", [1, 2, 3, 4, 5, 6, 6, 7, 8], 8),
    ("字符串", "字符串", _run(5), 5),
    ("字符串", "字符串数组", _run(3), 3),
    ("字符串", "用于字符串处理的函数", _run(6), 6),
    ("对函数的进一步讨论", "传给main函数的参数", _run(1), 1),
    ("对函数的进一步讨论", "指向函数的指针变量", _run(1), 1),
    ("对函数的进一步讨论", "函数的递归调用", _run(2), 2),
    ("C语言中用户标识符的作用域和存储类", "局部变量、全局变量和存储分类", _run(2), 2),
    ("C语言中用户标识符的作用域和存储类", "局部变量及其作用域和生存期", _run(5), 5),
    ("C语言中用户标识符的作用域和存储类", "全局变量及其作用域和生存期", _run(1), 1),
    ("C语言中用户标识符的作用域和存储类", "函数的存储分类", _run(2), 2),
    ("编译预处理和动态存储分配", "编译预处理", _run(5), 4),
    ("编译预处理和动态存储分配", "动态存储分配", _run(3), 3),
    ("结构体、共用体和用户定义类型", "用Typedef说明一种新类型名", _run(1), 1),
    ("结构体、共用体和用户定义类型", "结构体类型", _run(6), 6),
    ("结构体、共用体和用户定义类型", "共用体", _run(4), 4),
    ("位运算", "位运算符", _run(3), 3),
    ("位运算", "位运算符的运算功能", _run(5), 5),
    ("文件", "文件的概念", _run(2), 2),
    ("文件", "文件的打开和关闭", _run(1), 1),
    ("文件", "文件的输入和输出", _run(3), 3),
    ("文件", "文件定位函数", _run(1), 1),
]

# Rows that must read exactly so: (chapter, section, number, field, text).
# Field "key" holds the key letter.
FIXED = [
    ("软件工程基础", "程序调试", 1, "stem", "1.软件调试的目的是（）。"),
    ("软件工程基础", "程序调试", 1, "A", "(A)发现错误"),
    ("软件工程基础", "程序调试", 1, "B", "(B)改正错误"),
    ("软件工程基础", "程序调试", 1, "C", "(C)改善软件的性能"),
    ("软件工程基础", "程序调试", 1, "D", "(D)挖掘软件的潜能"),
    ("软件工程基础", "程序调试", 1, "key", "B"),
    ("软件工程基础", "程序调试", 1, "analysis",
     "   程序调试活动由两部分组成，其一是根据错误的迹象确定程序中错误的确定性质、原因和位置。"
     "其二，对程序进行修改，排除这个错误。"),
    ("软件工程基础", "软件测试", 2, "stem", "2.用黑盒技术设计测试用例的方法之一为(  )。"),
    ("软件工程基础", "软件测试", 2, "A", "(A) 因果图"),
    ("软件工程基础", "软件测试", 2, "key", "A"),
    ("数据库设计基础", "数据模型", 5, "analysis",
     "   用E-R图能够表示实体集之间一对一的联系、一对多的联系、多对多的联系。"),
    ("数据库设计基础", "数据模型", 7, "C", "(C) 关系模型"),
    ("数据库设计基础", "数据模型", 7, "key", "C"),
    ("数据库设计基础", "关系代数", 1, "C", "(C)σf（R） "),
    ("数据库设计基础", "关系代数", 1, "key", "C"),
    ("数组", "一维数组", 6, "analysis", "   读者自己分析，a[2]=6。"),
    ("数组", "二维数组", 6, "key", "C"),
    ("位运算", "位运算符的运算功能", 1, "key", "D"),
    ("位运算", "位运算符的运算功能", 2, "key", "D"),
    ("位运算", "位运算符的运算功能", 3, "key", "A"),
    ("位运算", "位运算符的运算功能", 4, "key", "B"),
    ("位运算", "位运算符的运算功能", 5, "key", "A"),
]

# Stems with a blank after "k."; stems whose answer mark is "(  )" instead of "（）".
BLANK_AFTER_NUMBER = {("结构化分析方法", 2), ("关系代数", 4)}
HALF_WIDTH_MARK = {("软件测试", k) for k in (1, 2, 3, 4)}
# Questions whose options do not all agree on a blank after the prefix:
# the letters that have the blank.
MIXED_PREFIX_BLANK = {
    ("结构化设计方法", 3): "BCD",
    ("数据库系统的基本概念", 3): "D",
    ("数据库系统的基本概念", 5): "D",
}
# Special characters and the only questions that may (and must) use them.
SPECIAL_CHARS = {"σ": {("关系代数", 1)}, "π": {("关系代数", 1)}, "×": {("关系代数", 1)},
                 "″": {("数据模型", 2)}}

# Totals of the whole Form31 bank, once the first half is in place:
# (sections with stems, questions), (sections with keys, key pairs), (sections, analyses)
BANK_TOTALS = ((20, 147), (43, 231), (43, 227))

QUESTION_TAGS = ("stem", "A", "B", "C", "D", "key", "analysis")


def read_bank(path):
    """Returns [(chapter, section, [question dict])]; a question dict maps
    "n" to its number and each present tag to its text (the key to its letter)."""
    records = ncrefmt.load(path)
    sections, errors = [], []
    for r in records:
        if r.tag == "section":
            if len(r.args) != 2 or r.lines is not None:
                errors.append(f"line {r.line}: @section needs chapter and section, no text")
            sections.append((r.args[0] if r.args else "", r.args[1] if len(r.args) > 1 else "", []))
        elif r.tag == "q":
            if not sections or len(r.args) != 1 or not r.args[0].isdigit() or r.lines is not None:
                errors.append(f"line {r.line}: bad @q")
                continue
            sections[-1][2].append({"n": int(r.args[0]), "line": r.line})
        elif r.tag in QUESTION_TAGS:
            if not sections or not sections[-1][2]:
                errors.append(f"line {r.line}: @{r.tag} outside a question")
                continue
            q = sections[-1][2][-1]
            if r.tag in q:
                errors.append(f"line {r.line}: @{r.tag} twice in one question")
            if r.tag == "key":
                if len(r.args) != 1 or r.args[0] not in LETTERS or r.lines is not None:
                    errors.append(f"line {r.line}: @key needs one letter A..D and no text")
                q["key"] = r.args[0] if r.args else ""
            else:
                if r.args or r.lines is None:
                    errors.append(f"line {r.line}: @{r.tag} needs a text and no arguments")
                q[r.tag] = r.text
        else:
            errors.append(f"line {r.line}: unknown directive @{r.tag}")
    return sections, errors


def check_layout(c, sections):
    expected = [(ch, se) for ch, se, _, _ in WHOLE] + [(ch, se) for ch, se, _, _ in KEYS_ONLY]
    got = [(ch, se) for ch, se, _ in sections]
    c.check(got == expected, f"sections and their order: {got}")
    by_pair = {(ch, se): qs for ch, se, qs in sections}

    for ch, se, n, no_analysis in WHOLE:
        qs = by_pair.get((ch, se), [])
        c.check([q["n"] for q in qs] == list(range(1, n + 1)), f"{se}: numbers 1..{n}")
        for q in qs:
            k = q["n"]
            have = {t for t in QUESTION_TAGS if t in q}
            want = set(QUESTION_TAGS) - ({"analysis"} if k in no_analysis else set())
            c.check(have == want, f"{se} {k}: entries {sorted(have)}, expected {sorted(want)}")

    for ch, se, numbers, n_analyses in KEYS_ONLY:
        qs = by_pair.get((ch, se), [])
        c.check([q["n"] for q in qs] == numbers, f"{se}: key numbers {numbers}")
        c.check(all("key" in q for q in qs), f"{se}: every listed number has a key")
        c.check(not any(t in q for q in qs for t in ("stem", "A", "B", "C", "D")),
                f"{se}: no stem and no option texts")
        # analyses: the first occurrence of 1..n_analyses, nothing else
        with_text = [q["n"] for q in qs if "analysis" in q]
        c.check(with_text == list(range(1, n_analyses + 1)),
                f"{se}: analyses for {with_text}, expected 1..{n_analyses}")


def check_fixed_rows(c, sections):
    by_pair = {(ch, se): qs for ch, se, qs in sections}
    for ch, se, k, field, text in FIXED:
        found = [q.get(field) for q in by_pair.get((ch, se), []) if q["n"] == k]
        c.check(bool(found) and all(f == text for f in found),
                f"{se} {k} {field}: {found!r}, expected {text!r}")
    union = [q.get("analysis") for q in by_pair.get(("结构体、共用体和用户定义类型", "共用体"), [])]
    c.check(len(union) == 4 and union[0] == union[1] == union[2] and union[3] != union[0],
            "共用体: questions 1 to 3 share one analysis, question 4 has its own")


def check_forms(c, sections):
    whole = {se for _, se, _, _ in WHOLE}
    for ch, se, qs in sections:
        for q in qs:
            k = q["n"]
            where = f"{se} {k}"
            texts = [q[t] for t in QUESTION_TAGS if t in q and t != "key"]
            c.check(not any(ch_ < " " and ch_ not in "\r\n" for t in texts for ch_ in t),
                    f"{where}: no control characters")
            if "analysis" in q:
                a = q["analysis"]
                ok = "\r\n" not in a and a.startswith("   ") and a[3] != " " and a == a.rstrip()
                if se in whole:
                    ok = ok and a.endswith("。")
                c.check(ok, f"{where}: analysis is one line with three leading blanks")
            if se not in whole:
                continue
            stem = q.get("stem", "")
            lead = f"{k}. " if (se, k) in BLANK_AFTER_NUMBER else f"{k}."
            c.check("\r\n" not in stem and stem.startswith(lead) and stem[len(lead)] != " ",
                    f"{where}: stem is one line starting {lead!r}")
            mark, other = ("(  )", "（）") if (se, k) in HALF_WIDTH_MARK else ("（）", "(  )")
            c.check(stem.count(mark) == 1 and other not in stem, f"{where}: answer mark {mark}")
            blanks = ""
            for i, L in enumerate(LETTERS):
                opt = q.get(L, "")
                c.check(opt.startswith(f"({L})") and "\r\n" not in opt and len(opt) > 3,
                        f"{where}: option {L} is one line with prefix ({L})")
                if opt[3:4] == " ":
                    blanks += L
            want = MIXED_PREFIX_BLANK.get((se, k))
            if want is not None:
                c.check(blanks == want, f"{where}: blank after prefix in {blanks!r}, expected {want!r}")
            else:
                c.check(blanks in ("", LETTERS), f"{where}: blank after prefix in all or none")
            for sym, allowed in SPECIAL_CHARS.items():
                has = any(sym in t for t in texts)
                c.check(has == ((se, k) in allowed), f"{where}: use of {sym}")


def check_keys_in_analyses(c, sections):
    """An analysis that names an option ("选项X", "故选X", "答案为X") must name the key."""
    pattern = re.compile(r"(?:选项|故选|答案为|答案是)\s*([A-D])")
    for ch, se, qs in sections:
        for q in qs:
            named = set(pattern.findall(q.get("analysis", "")))
            if named:
                c.check(named == {q["key"]}, f"{se} {q['n']}: analysis names {sorted(named)}, key {q['key']}")


def bank_tables(sections):
    stems = [(se, sum(1 for q in qs if "stem" in q)) for _, se, qs in sections]
    keys = [(se, sum(1 for q in qs if "key" in q)) for _, se, qs in sections]
    analyses = [(se, sum(1 for q in qs if "analysis" in q)) for _, se, qs in sections]

    def total(rows):
        rows = [n for _, n in rows if n]
        return (len(rows), sum(rows))

    return total(stems), total(keys), total(analyses)


def check_totals(c, sections):
    own = bank_tables(sections)
    c.check(own == ((12, 51), (35, 135), (35, 131)), f"own totals (stems, keys, analyses): {own}")
    if FIRST_HALF.exists():
        try:
            first, errors = read_bank(FIRST_HALF)
        except ncrefmt.FormatError as e:
            first, errors = [], [str(e)]
        if c.check(not errors, f"{FIRST_HALF.name} reads: {errors[:3]}"):
            whole = bank_tables(first + sections)
            c.check(whole == BANK_TOTALS, f"whole bank totals {whole}, expected {BANK_TOTALS}")
    else:
        print(f"note: {FIRST_HALF.name} not present, whole-bank totals not checked")


def compile_and_run(c, tmp, name, source, args, expected, what):
    src = tmp / f"{name}.c"
    exe = tmp / name
    src.write_text(source + "\n", encoding="utf-8")
    comp = subprocess.run(["gcc", "-w", "-o", str(exe), str(src)], capture_output=True, text=True)
    if not c.check(comp.returncode == 0, f"{what}: compiles\n{comp.stderr}") or expected is None:
        return
    try:
        run = subprocess.run([str(exe)] + args, capture_output=True, text=True, timeout=10)
    except subprocess.TimeoutExpired:
        c.check(False, f"{what}: runs within 10 s")
        return
    got = [l.rstrip() for l in run.stdout.rstrip("\n").split("\n")]
    want = [l.rstrip() for l in expected.split("\r\n")]
    c.check(run.returncode == 0 and got == want, f"{what}: prints {got}, expected {want}")


def check_programs(c, sections):
    analyses = {}
    for ch, se, qs in sections:
        for q in qs:
            if "analysis" in q:
                analyses.setdefault((ch, se, q["n"]), q["analysis"])
    checks = []
    for r in ncrefmt.load(PROGRAMS):
        if r.tag == "check":
            checks.append({"pair": (r.args[0], r.args[1], int(r.args[2])), "args": []})
        elif r.tag == "args":
            checks[-1]["args"] = r.args
        else:
            checks[-1][r.tag] = r.text
    with tempfile.TemporaryDirectory() as d:
        tmp = Path(d)
        for i, chk in enumerate(checks):
            what = "{} {}: program".format(*chk["pair"][1:])
            text = analyses.get(chk["pair"], "")
            c.check(chk.get("claim", "\0") in text, f"{what}: analysis states {chk.get('claim')!r}")
            compile_and_run(c, tmp, f"check{i}", chk["program"].replace("\r\n", "\n"),
                            chk["args"], chk["output"], what)
        # Any complete program quoted inside an analysis is compiled as well.
        for i, ((ch, se, k), text) in enumerate(analyses.items()):
            if re.search(r"\bmain\s*\([^)]*\)\s*\{", text):
                compile_and_run(c, tmp, f"quoted{i}", text.strip(), [], None,
                                f"{se} {k}: quoted program")


def main():
    global BANK
    if len(sys.argv) > 1:  # another copy of the bank, e.g. while editing
        BANK = Path(sys.argv[1])
    c = ncrefmt.Tally()
    try:
        sections, errors = read_bank(BANK)
    except ncrefmt.FormatError as e:
        sections, errors = [], [str(e)]
    if c.check(not errors, f"{BANK.name} reads cleanly: {errors}"):
        check_layout(c, sections)
        check_fixed_rows(c, sections)
        check_forms(c, sections)
        check_keys_in_analyses(c, sections)
        check_totals(c, sections)
        check_programs(c, sections)
    print(f"{c.passed} passed, {c.failed} failed")
    return 0 if c.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
