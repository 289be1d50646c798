#!/usr/bin/env python3
"""Checks content/shell/syllabus_tree.txt and content/shell/syllabus.txt.

Syllabus tree: the 20 chapters in option order with their headings, the list items of each
chapter in list order ("程序实例" last where a chapter has it), one one-line overview per item
that is not "程序实例", the overview shared by the "程序实例" items, and the fixed overview rows.
Syllabus window: 114 lines joined by CR LF, line by line against the layout of the window text
(headings, empty lines, indents, numbered items, the fixed lines).
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

ROOT = ncrefmt.repo_root()
TREE = ROOT / "content" / "shell" / "syllabus_tree.txt"
SYLLABUS = ROOT / "content" / "shell" / "syllabus.txt"

EXAMPLE = "程序实例"
OVERVIEW_HEAD = "    本部分主要"
OVERVIEW_VERBS = ("熟练掌握", "掌握", "理解", "了解", "通过")

# (name, heading, sections, list items, position of "程序实例" or None, items in list order)
CHAPTERS = [
    ('程序设计基本概念', 'C语言程序设计', 3, 3, None,
     ['程序和程序设计', '算法', '结构化程序设计和模块化结构']),
    ('C程序设计的初步知识', 'C语言程序设计', 7, 8, 7,
     ['简单C语言程序的构成和格式', '常量、变量和标识符', '整型数据', '实型数据', '算术表达式', '赋值表达式', '自加、自减运算符和逗号运算符', '程序实例']),
    ('顺序结构', 'C语言程序设计', 4, 5, 4,
     ['赋值语句', '数据输出', '数据输入', '复合语句和空语句', '程序实例']),
    ('选择结构', 'C语言程序设计', 3, 4, 3,
     ['关系运算和逻辑运算', '选择结构', '语句标号和goto语句', '程序实例']),
    ('循环结构', 'C语言程序设计', 3, 4, 3,
     ['循环结构', '循环结构的嵌套', 'break和continue语句作用', '程序实例']),
    ('字符型数据', 'C语言程序设计', 2, 3, 2,
     ['字符型常量和变量', '字符的输入和输出', '程序实例']),
    ('函数', 'C语言程序设计', 3, 4, 3,
     ['函数的定义', '函数的调用和说明', '函数间数据的传递', '程序实例']),
    ('指针', 'C语言程序设计', 4, 5, 4,
     ['变量的地址和指针', '指针变量的定义和赋值', '对指针变量的操作', '函数之间地址值的传递', '程序实例']),
    ('数组', 'C语言程序设计', 2, 3, 2,
     ['一维数组', '二维数组', '程序实例']),
    ('字符串', 'C语言程序设计', 3, 4, 3,
     ['字符串', '字符串数组', '用于字符串处理的函数', '程序实例']),
    ('对函数的进一步讨论', 'C语言程序设计', 3, 4, 3,
     ['传给main函数的参数', '指向函数的指针变量', '函数的递归调用', '程序实例']),
    ('C语言中用户标识符的作用域和存储类', 'C语言程序设计', 4, 5, 4,
     ['局部变量、全局变量和存储分类', '局部变量及其作用域和生存期', '全局变量及其作用域和生存期', '函数的存储分类', '程序实例']),
    ('编译预处理和动态存储分配', 'C语言程序设计', 2, 3, 2,
     ['编译预处理', '动态存储分配', '程序实例']),
    ('结构体、共用体和用户定义类型', 'C语言程序设计', 3, 4, 3,
     ['用Typedef说明一种新类型名', '结构体类型', '共用体', '程序实例']),
    ('位运算', 'C语言程序设计', 2, 2, None,
     ['位运算符', '位运算符的运算功能']),
    ('文件', 'C语言程序设计', 4, 5, 4,
     ['文件的概念', '文件的打开和关闭', '文件的输入和输出', '文件定位函数', '程序实例']),
    ('数据结构与算法', '公共基础知识', 8, 8, None,
     ['算法', '数据结构的基本概念', '线性表及其顺序存储结构', '栈和队列', '线性链表', '树与二叉树', '查找技术', '排序技术']),
    ('程序设计基础', '公共基础知识', 3, 3, None,
     ['程序设计方法与风格', '结构化程序设计', '面向对象的程序设计']),
    ('软件工程基础', '公共基础知识', 5, 5, None,
     ['软件工程基本概念', '结构化分析方法', '结构化设计方法', '软件测试', '程序调试']),
    ('数据库设计基础', '公共基础知识', 4, 4, None,
     ['数据库系统的基本概念', '数据模型', '关系代数', '数据库设计与管理']),
]

SHARED_OVERVIEW = '    本部分主要通过程序实例对本章内容进行综合训练。包括改错题和编程题两种类型。'

# (ChapterIndex, position) -> overview that must stand exactly as written
FIXED_OVERVIEWS = {
    (0, 0): '    本部分主要了解C程序的基本概念和程序设计的基本步骤。',
    (0, 1): '    本部分主要了解算法的基本概念和算法的特性。',
    (16, 0): '    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。',
    (19, 3): '    本部分主要掌握数据库设计方法和步骤：需求分析、概念设计、逻辑设计和物理设计的相关策略。',
}

# --- syllabus window layout -------------------------------------------------------------------
TITLE_INDENT = " " * 8
HEAD_INDENT = " " * 28
PUBLIC_TITLE = '全国计算机等级考试二级公共基础知识考试大纲'
C_TITLE = '全国计算机等级考试二级C语言程序设计考试大纲'
REQUIREMENTS = '基本要求'
CONTENTS = '考试内容'
FORM = '考试方式'
PUBLIC_TOPICS = [
    ('一、基本数据结构与算法', 7),
    ('二、程序设计基础', 3),
    ('三、软件工程基础', 5),
    ('四、数据库设计基础', 4),
]
PUBLIC_FORM_2 = '    2.公共基础知识有10道选择题。'
C_TOPICS = [
    ('一、C语言程序的结构', 4),
    ('二、数据类型及其运算', 4),
    ('三、基本语句', 2),
    ('四、选择结构程序设计', 3),
    ('五、循环结构程序设计', 4),
    ('六、数组的定义和引用', 2),
    ('七、函数', 7),
    ('八、编译预处理', 2),
    ('九、指针', 5),
    ('十、结构体（即“结构”）与共同体（即“联合”）', 3),
    ('十一、位运算', 2),
    ('十二、文件操作', 4),
]
FILE_TOPIC_NOTE = '    只要求缓冲文件系统（即高级磁盘I/O系统），对非标准缓冲文件系统（即低级磁盘I/O系统）不要求。'
C_FORM = [
    '    采用无纸化考试，上机操作。',
    '    考试时间：120分钟。',
    '     软件环境：操作系统 Windows 7',
    '          编程环境：Visual C++ 6.0。',
    '     在指定时间内，完成下列各项操作：',
    '     （1）选择题（包括公共基础知识）（40分）',
    '     （2）程序填空题（18分）',
    '     （3）程序修改题（18分）',
    '     （4）程序设计题（24分）',
]
SYLLABUS_LINES = 114
SYLLABUS_EMPTY = 8

# ------------------------------------------------------------------------------------------------
passed = 0
failed = 0


def report(name, problems):
    global passed, failed
    if problems:
        failed += 1
        print(f"FAIL {name}")
        for p in problems[:15]:
            print(f"     {p}")
        if len(problems) > 15:
            print(f"     ... {len(problems) - 15} more")
    else:
        passed += 1
        print(f"ok   {name}")


def load(path):
    try:
        return ncrefmt.load(path), None
    except (OSError, ncrefmt.FormatError, UnicodeDecodeError) as e:
        return None, f"{path.relative_to(ROOT)}: {e}"


def line_faults(s):
    """Characters no single text line may hold."""
    out = []
    if "\r" in s or "\n" in s:
        out.append("line break inside a line")
    if "\t" in s:
        out.append("tab")
    return out


# --- syllabus tree --------------------------------------------------------------------------------
def check_tree():
    recs, err = load(TREE)
    report("tree: file reads in the record format", [err] if err else [])
    if recs is None:
        return

    problems = []
    chapters = []  # [index, name, heading, [(section, lines, line no)]]
    shared = []
    for r in recs:
        if r.tag == "chapter":
            if len(r.args) != 3 or not r.args[0].isdigit():
                problems.append(f"line {r.line}: @chapter needs INDEX \"name\" \"heading\"")
                continue
            if r.lines is not None:
                problems.append(f"line {r.line}: @chapter has a text")
            chapters.append([int(r.args[0]), r.args[1], r.args[2], []])
        elif r.tag == "item":
            if len(r.args) != 1:
                problems.append(f"line {r.line}: @item needs one \"section\"")
            elif not chapters:
                problems.append(f"line {r.line}: @item before the first @chapter")
            else:
                chapters[-1][3].append((r.args[0], r.lines, r.line))
        elif r.tag == "example_overview":
            if r.args:
                problems.append(f"line {r.line}: @example_overview takes no arguments")
            shared.append(r)
        else:
            problems.append(f"line {r.line}: unknown tag @{r.tag}")
    report("tree: directives and their arguments", problems)

    problems = []
    if len(shared) != 1:
        problems.append(f"{len(shared)} @example_overview directives, expected 1")
    elif shared[0].lines != [SHARED_OVERVIEW]:
        problems.append(f"line {shared[0].line}: shared overview is {shared[0].lines!r}")
    report("tree: shared overview of the \"程序实例\" items", problems)

    problems = []
    if [c[0] for c in chapters] != list(range(len(CHAPTERS))):
        problems.append(f"chapter indexes {[c[0] for c in chapters]}, expected 0..{len(CHAPTERS) - 1} in order")
    for c, exp in zip(chapters, CHAPTERS):
        if (c[1], c[2]) != exp[:2]:
            problems.append(f"chapter {c[0]}: ({c[1]!r}, {c[2]!r}), expected {exp[:2]!r}")
    report("tree: 20 chapters, names and headings in option order", problems)

    problems = []
    for c, (name, _h, nsec, nitems, expos, items) in zip(chapters, CHAPTERS):
        got = [s for s, _l, _n in c[3]]
        if got != items:
            problems.append(f"chapter {c[0]} {name}: items {got}")
        pos = [i for i, s in enumerate(got) if s == EXAMPLE]
        if len(got) != nitems or len(got) - len(pos) != nsec:
            problems.append(f"chapter {c[0]}: {len(got)} items / {len(got) - len(pos)} sections, "
                            f"expected {nitems} / {nsec}")
        if pos != ([] if expos is None else [expos]):
            problems.append(f"chapter {c[0]}: \"程序实例\" at {pos}, expected {expos}")
    total_items = sum(len(c[3]) for c in chapters)
    total_sections = sum(1 for c in chapters for s, _l, _n in c[3] if s != EXAMPLE)
    if (total_sections, total_items) != (72, 86):
        problems.append(f"{total_sections} sections, {total_items} items; expected 72, 86")
    pairs = [(c[1], s) for c in chapters for s, _l, _n in c[3] if s != EXAMPLE]
    if len(set(pairs)) != len(pairs):
        problems.append("a (chapter, section) pair occurs twice")
    report("tree: items per chapter, counts and \"程序实例\" positions", problems)

    problems = []
    own = {}
    for c in chapters:
        for pos, (s, lines, no) in enumerate(c[3]):
            if s == EXAMPLE:
                if lines is not None:
                    problems.append(f"line {no}: \"程序实例\" of chapter {c[0]} has a text of its own")
                continue
            if lines is None or len(lines) != 1:
                problems.append(f"line {no}: overview of ({c[0]}, {pos}) must be exactly one line")
                continue
            own[(c[0], pos)] = (lines[0], no)
    report("tree: one one-line overview per item, none for \"程序实例\"", problems)

    problems = []
    for (k, pos), (t, no) in sorted(own.items()):
        where = f"line {no + 1} ({k}, {pos})"
        rest = t[len(OVERVIEW_HEAD):]
        if not t.startswith(OVERVIEW_HEAD):
            problems.append(f"{where}: does not start with four blanks and \"本部分主要\"")
        elif not rest.startswith(OVERVIEW_VERBS):
            problems.append(f"{where}: \"本部分主要\" is not followed by 了解/理解/掌握/熟练掌握/通过")
        elif len(rest) < 8:
            problems.append(f"{where}: overview too short")
        if not t.endswith("。") or t != t.rstrip():
            problems.append(f"{where}: must end with \"。\" and no trailing blank")
        if "\u3000" in t:
            problems.append(f"{where}: full-width blank")
        problems += [f"{where}: {f}" for f in line_faults(t)]
    if len(own) != 72:
        problems.append(f"{len(own)} own overviews, expected 72")
    texts = [t for t, _n in own.values()]
    if len(set(texts)) != len(texts):
        problems.append("two items share the same overview text")
    if SHARED_OVERVIEW in texts:
        problems.append("an item other than \"程序实例\" carries the shared overview")
    report("tree: form of the 72 own overviews", problems)

    problems = []
    for key, text in FIXED_OVERVIEWS.items():
        got = own.get(key, (None,))[0]
        if got != text:
            problems.append(f"{key}: {got!r}")
    report("tree: fixed overview rows verbatim", problems)


# --- syllabus window text ----------------------------------------------------------------------
def expected_layout():
    """One matcher per line: a str is the exact line; an int n is item "    n.text"."""
    def topics(table, note=None):
        out = []
        for head, n in table:
            out.append(head)
            if note and head == note[0]:
                out.append(note[1])
                n -= 1
            out += list(range(1, n + 1))
        return out

    lay = [TITLE_INDENT + PUBLIC_TITLE, "", HEAD_INDENT + REQUIREMENTS]
    lay += list(range(1, 7))
    lay += ["", HEAD_INDENT + CONTENTS]
    lay += topics(PUBLIC_TOPICS)
    lay += ["", HEAD_INDENT + FORM, 1, PUBLIC_FORM_2, ""]
    lay += [TITLE_INDENT + C_TITLE, "", HEAD_INDENT + REQUIREMENTS, ""]
    lay += list(range(1, 5))
    lay += ["", HEAD_INDENT + CONTENTS]
    lay += topics(C_TOPICS, (C_TOPICS[-1][0], FILE_TOPIC_NOTE))
    lay += ["", HEAD_INDENT + FORM]
    lay += C_FORM
    return lay


def check_syllabus():
    recs, err = load(SYLLABUS)
    report("syllabus: file reads in the record format", [err] if err else [])
    if recs is None:
        return
    problems = []
    if [r.tag for r in recs] != ["text"] or recs[0].args:
        problems.append(f"expected one @text without arguments, got {[r.tag for r in recs]}")
    if not recs or recs[0].lines is None:
        report("syllabus: one @text directive", problems + ["no text"])
        return
    report("syllabus: one @text directive", problems)

    lines = recs[0].lines
    text = recs[0].text
    problems = []
    if len(lines) != SYLLABUS_LINES:
        problems.append(f"{len(lines)} lines, expected {SYLLABUS_LINES}")
    if text.count("\r\n") != SYLLABUS_LINES - 1 or text.count("\r") != text.count("\n"):
        problems.append(f"{text.count(chr(13) + chr(10))} CR LF, expected {SYLLABUS_LINES - 1}, no lone CR or LF")
    if text.endswith("\r\n") or text.startswith("\r\n"):
        problems.append("text begins or ends with a line break")
    if lines and lines[-1] != C_FORM[-1]:
        problems.append(f"last line is {lines[-1]!r}")
    if sum(1 for l in lines if l == "") != SYLLABUS_EMPTY:
        problems.append(f"{sum(1 for l in lines if l == '')} empty lines, expected {SYLLABUS_EMPTY}")
    for i, l in enumerate(lines, 1):
        problems += [f"line {i}: {f}" for f in line_faults(l)]
    report("syllabus: 114 lines, 113 CR LF, last line", problems)

    problems = []
    layout = expected_layout()
    if len(layout) != SYLLABUS_LINES:
        problems.append(f"layout table has {len(layout)} lines")
    for i, (got, want) in enumerate(zip(lines, layout), 1):
        if isinstance(want, str):
            if got != want:
                problems.append(f"line {i}: {got!r}, expected {want!r}")
            continue
        m = re.fullmatch(r"    (\d+)\.(.*)", got)
        if not m or int(m.group(1)) != want:
            problems.append(f"line {i}: expected item \"    {want}.…\", got {got!r}")
            continue
        body = m.group(2)
        if len(body) < 4 or body[0] in " \u3000" or body != body.rstrip() or not body.endswith("。"):
            problems.append(f"line {i}: item text must follow the number at once, end with \"。\" "
                            f"and have no trailing blank: {got!r}")
    report("syllabus: headings, empty lines, indents, numbered items and fixed lines", problems)

    problems = []
    items = [l for l, w in zip(lines, layout) if isinstance(w, int)]
    bodies = [l.split(".", 1)[1] for l in items if "." in l]
    if len(set(bodies)) != len(bodies):
        problems.append("the same item text occurs twice")
    report("syllabus: item texts distinct", problems)


def main():
    check_tree()
    check_syllabus()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
