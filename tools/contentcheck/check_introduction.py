#!/usr/bin/env python3
"""Checks content/exam/introduction.txt, the examination introduction of the set chooser.

One @text of 258 lines joined by CR LF, no line break at the start or the end; the opening of
line 1 and the 13 topic headings at their line numbers (with the trailing blank of "二、等级设置 ");
the items "1. 一级" and "2. 二级" of topic 10; the five questions of the last topic at their line
numbers with an answer line after each; lines 169 and 236 empty and no other; no tab, no control
character and no line break inside a line, no indent deeper than 8 blanks; every table between rule lines of hyphens, its rows no
wider than the box shows on one line.
"""
import sys
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

ROOT = ncrefmt.repo_root()
INTRO = ROOT / "content" / "exam" / "introduction.txt"

LINES = 258
OPENING = ("    全国计算机等级考试（National Computer Rank Examination，简称NCRE）"
           "是经原国家教育委员会（现教育部）批准")
# line number -> heading text after four blanks; each topic runs to the line before the next
HEADINGS = {
    2: "一、考试介绍",
    6: "二、等级设置 ",
    98: "三、考试科目",
    128: "四、考试教材",
    157: "五、考试时间",
    162: "六、考试报名",
    170: "七、成绩证书",
    205: "八、证书说明",
    215: "九、课程衔接",
    222: "十、考试方案",
    237: "十一、考试平台编辑上机考试硬件要求",
    241: "十二、其他问题",
    244: "十三、考试问答",
}
# line number -> the whole question line, and the answer lines that follow it
QUESTIONS = {
    245: ("1、什么是全国计算机等级考试？", [246]),
    247: ("   2、为什么要举办NCRE？", [248]),
    249: ("   3、NCRE由什么机构组织实施？", [250, 251, 252]),
    253: ("   4、NCRE每年考几次？各次考试是什么日期？", [254]),
    255: ("   5 、如何计算成绩？是否有合格证书？", [256, 257, 258]),
}
ITEMS = {224: "1. 一级", 229: "2. 二级"}
EMPTY = {169, 236}
PARAGRAPH_MAX = 401
INDENT_MAX = 8
# The box shows about 76 half-width characters on a line; wider table rows would wrap.
TABLE_WIDTH = 76

t = ncrefmt.Tally()


def width(s):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)


def is_paragraph(line):
    """A paragraph or heading: four blanks, then text."""
    return len(line) > 4 and line.startswith("    ") and line[4] != " "


def is_rule(line):
    body = line.lstrip(" ")
    return body != "" and set(body) == {"-"}


def main():
    try:
        recs = ncrefmt.load(INTRO)
    except (OSError, ncrefmt.FormatError, UnicodeDecodeError) as e:
        t.check(False, f"{INTRO.relative_to(ROOT)} reads in the record format: {e}")
        return 1
    t.check([r.tag for r in recs] == ["text"] and not recs[0].args,
            f"one @text without arguments, got {[(r.tag, r.args) for r in recs]}")
    if not recs or recs[0].lines is None:
        t.check(False, "@text has a text")
        return 1
    lines = recs[0].lines
    text = recs[0].text

    t.check(len(lines) == LINES, f"{len(lines)} lines, expected {LINES}")
    t.check(text.count("\r\n") == LINES - 1 and text.count("\r") == text.count("\n"),
            f"{text.count(chr(13) + chr(10))} CR LF, expected {LINES - 1}, no lone CR or LF")
    t.check(not text.startswith("\r\n") and not text.endswith("\r\n"), "no line break at the start or the end")
    if len(lines) != LINES:
        return 1
    at = {i: lines[i - 1] for i in range(1, LINES + 1)}

    problems = []
    for i, l in at.items():
        if "\t" in l:
            problems.append(f"line {i}: tab")
        if any(unicodedata.category(c) == "Cc" and c != "\t" for c in l):
            problems.append(f"line {i}: control character")
        if len(l) > PARAGRAPH_MAX:
            problems.append(f"line {i}: {len(l)} characters, at most {PARAGRAPH_MAX}")
        if len(l) - len(l.lstrip(" ")) > INDENT_MAX:
            problems.append(f"line {i}: indented by {len(l) - len(l.lstrip(' '))} blanks, at most {INDENT_MAX}")
    t.check_problems("no tab or control character, no line longer than a paragraph or indented deeper than 8", problems)

    problems = [f"line {i} is empty" for i, l in at.items() if l == "" and i not in EMPTY]
    problems += [f"line {i} is {at[i]!r}, expected empty" for i in EMPTY if at[i] != ""]
    problems += [f"line {i} holds only blanks" for i, l in at.items() if l and not l.strip()]
    t.check_problems("lines 169 and 236 empty, no other", problems)

    t.check(at[1].startswith(OPENING), f"line 1 opens with the fixed words: {at[1][:60]!r}")
    t.check(len(at[1]) > len(OPENING) + 20, "line 1 goes on after its fixed opening")

    problems = []
    for i, h in HEADINGS.items():
        if at[i] != "    " + h:
            problems.append(f"line {i}: {at[i]!r}, expected {'    ' + h!r}")
    for i, l in at.items():
        if i not in HEADINGS and any(l.strip() == h.strip() for h in HEADINGS.values()):
            problems.append(f"line {i}: heading text {l.strip()!r} outside its place")
    t.check_problems("13 headings at their lines, \"二、等级设置 \" with its trailing blank", problems)

    problems = []
    starts = sorted(HEADINGS)
    for k, start in enumerate(starts):
        end = starts[k + 1] - 1 if k + 1 < len(starts) else LINES
        body = [at[i] for i in range(start + 1, end + 1) if at[i] != ""]
        if not body:
            problems.append(f"topic at line {start} has no body")
    t.check_problems("every topic has body lines", problems)

    problems = []
    for i, item in ITEMS.items():
        if at[i].strip() != item:
            problems.append(f"line {i}: {at[i]!r}, expected the item {item!r}")
    for i in range(223, 236):
        if i not in ITEMS and at[i].strip() in ITEMS.values():
            problems.append(f"line {i}: item {at[i].strip()!r} outside its place")
    t.check_problems("topic 10: items \"1. 一级\" and \"2. 二级\"", problems)

    problems = []
    for i, (q, answers) in QUESTIONS.items():
        if at[i] != q:
            problems.append(f"line {i}: {at[i]!r}, expected {q!r}")
        for a in answers:
            if not at[a].strip() or at[a] in (x for x, _ in QUESTIONS.values()):
                problems.append(f"line {a}: expected an answer line, got {at[a]!r}")
    t.check_problems("five questions verbatim at their lines, each with its answer lines", problems)

    problems = []
    for i, l in at.items():
        if is_rule(l):
            n = len(l.lstrip(" "))
            if not 43 <= n <= 98:
                problems.append(f"line {i}: rule of {n} hyphens, expected 43..98")
            if len(l) - n not in (0, 2):
                problems.append(f"line {i}: rule indented by {len(l) - n} blanks, expected 0 or 2")
    # A table: a rule line, a heading row, a rule line, its rows, a rule line (inner rules allowed).
    rules = [i for i, l in at.items() if is_rule(l)]
    k = 0
    tables = 0
    while k < len(rules):
        top = rules[k]
        if k + 1 >= len(rules) or rules[k + 1] != top + 2:
            problems.append(f"line {top}: a rule line without a heading row and a second rule")
            k += 1
            continue
        # The table ends at the first rule line after its heading that a paragraph, an empty line
        # or the end of the text follows; rules inside it divide groups of rows.
        end = next((i for i in range(top + 3, LINES + 1)
                    if is_rule(at[i]) and (i == LINES or at[i + 1] == "" or is_paragraph(at[i + 1]))), None)
        if end is None:
            problems.append(f"table from line {top} does not end with a rule line")
            break
        for i in range(top + 3, end):
            if is_paragraph(at[i]) or at[i] == "":
                problems.append(f"line {i}: a paragraph or empty line inside the table from line {top}")
        for i in range(top, end + 1):
            if width(at[i]) > TABLE_WIDTH:
                problems.append(f"line {i}: table row {width(at[i])} half-widths wide, at most {TABLE_WIDTH}")
        tables += 1
        while k < len(rules) and rules[k] <= end:
            k += 1
    if tables < 5:
        problems.append(f"{tables} tables, expected the tables of levels, subjects, textbooks and certificates")
    t.check_problems("tables between rule lines, rows that fit the box", problems)

    # Facts the rest of the program states too.
    whole = "\n".join(lines)
    problems = []
    for fact in ("120分钟", "40分", "程序填空题18分", "程序修改题18分", "程序设计题24分", "公共基础知识10题",
                 "C语言程序设计30题", "Visual C++ 2010"):
        if fact not in whole:
            problems.append(f"the introduction never says {fact!r}")
    t.check_problems("level 2 C: time, parts and points as the rules window shows them", problems)

    print(f"{t.passed} passed, {t.failed} failed")
    return 1 if t.failed else 0


if __name__ == "__main__":
    sys.exit(main())
