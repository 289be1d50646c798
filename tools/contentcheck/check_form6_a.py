#!/usr/bin/env python3
"""Checks the choice bank content/choice/form6.txt, chapters 程序设计基本概念 to 选择结构.

Structure: the sections in the order the practice window tries them, their question counts,
the numbering of the stems, the option prefixes, one key A..D and one one-line analysis per
question, the analysis indents of each chapter, the text forms of the stems (program lines,
the Enter and blank marks of 数据输入) and the two rows that must stay exactly as they are.

Programs: every stem that holds program lines, and the questions listed in
form6_a_programs.txt, are compiled with gcc and run; the keyed option must be the one that
agrees with what the program prints.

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

HERE = Path(__file__).resolve().parent
BANK = ncrefmt.repo_root() / "content" / "choice" / "form6.txt"
PROGRAMS = HERE / "form6_a_programs.txt"

# (chapter, section, questions, stems with program lines), in window order.
SECTIONS = [
    ("程序设计基本概念", "程序和程序设计", 3, 0),
    ("程序设计基本概念", "算法", 1, 0),
    ("程序设计基本概念", "结构化程序设计和模块化结构", 2, 0),
    ("C程序设计的初步知识", "简单C语言程序的构成和格式", 10, 0),
    ("C程序设计的初步知识", "常量、变量和标识符", 8, 0),
    ("C程序设计的初步知识", "整型数据", 7, 1),
    ("C程序设计的初步知识", "实型数据", 4, 0),
    ("C程序设计的初步知识", "算术表达式", 3, 0),
    ("C程序设计的初步知识", "赋值表达式", 3, 1),
    ("C程序设计的初步知识", "自加、自减运算符和逗号运算符", 1, 0),
    ("顺序结构", "赋值语句", 4, 0),
    ("顺序结构", "数据输出", 12, 12),
    ("顺序结构", "数据输入", 6, 2),
    ("顺序结构", "复合语句和空语句", 2, 0),
    ("选择结构", "关系运算和逻辑运算", 9, 1),
    ("选择结构", "选择结构", 13, 13),
    ("选择结构", "语句标号和goto语句", 1, 0),
]

# Blanks that open an analysis, per chapter.
ANALYSIS_INDENT = {
    "程序设计基本概念": {4},
    "C程序设计的初步知识": {3, 4},
    "顺序结构": {2, 3, 4},
    "选择结构": {2, 3},
}

# Stems whose first line does not open with "k." directly followed by the question.
STEM_OPENING = {
    ("实型数据", 3): "3. ",
    ("实型数据", 4): "4. ",
    ("选择结构", 12): "12阅读以下程序：",
}

# Stems with a fixed number of lines.
STEM_LINES = {("选择结构", "选择结构", 7): 14}
MAX_STEM_LINES = 14

# Rows that ship exactly as written.
FIXED = {
    ("程序设计基本概念", "程序和程序设计", 2): {
        "stem": "2.C目标文件的扩展名是（）。",
        "A": "(A).C", "B": "(B).OBJ", "C": "(C).EXE", "D": "(D).PRG",
        "key": "B",
        "analysis": "    C语言源程序经过C语言编译程序编译之后生成一个后缀为.OBJ的二进制文件，称作目标文件。",
    },
    ("顺序结构", "数据输出", 8): {
        "stem": "8.以下程序段的输出是（）。\r\nprintf(″|%10.5f|\\n″,12345.678);",
        "A": "(A)|2345.67800|  ", "B": "(B)|12345.6780|",
        "C": "(C)|12345.67800| ", "D": "(D)|12345.678| ",
        "key": "C",
        "analysis": "   格式说明符|%10.5f|表示输出的数据宽度最少10位、其中小数为5位的单精度实型数。",
    },
}

LETTERS = "ABCD"
QUESTION_TAGS = {"stem", "A", "B", "C", "D", "key", "analysis"}
# Typographic marks that stand for ASCII ones in program lines.
TO_ASCII = str.maketrans({"“": '"', "”": '"', "″": '"', "‘": "'", "’": "'", "（": "(", "）": ")"})
RUN_TIMEOUT = 5


# ---------------------------------------------------------------- reading the bank

def read_bank(path):
    """Returns ([(chapter, section, [question dict])], problems)."""
    problems = []
    sections = []
    current = None
    question = None
    for rec in ncrefmt.load(path):
        where = f"line {rec.line}"
        if rec.tag == "section":
            if len(rec.args) != 2 or rec.lines is not None:
                problems.append(f"{where}: @section needs chapter and section and no text")
            current = (rec.args[0] if rec.args else "", rec.args[1] if len(rec.args) > 1 else "", [])
            sections.append(current)
            question = None
        elif rec.tag == "q":
            if current is None:
                problems.append(f"{where}: @q before any @section")
                continue
            if len(rec.args) != 1 or not rec.args[0].isdigit() or rec.lines is not None:
                problems.append(f"{where}: @q needs one number and no text")
                continue
            question = {"n": int(rec.args[0]), "line": rec.line}
            current[2].append(question)
        elif rec.tag in QUESTION_TAGS:
            if question is None:
                problems.append(f"{where}: @{rec.tag} outside a question")
                continue
            if rec.tag in question:
                problems.append(f"{where}: second @{rec.tag} in one question")
                continue
            if rec.tag == "key":
                if len(rec.args) != 1 or rec.lines is not None:
                    problems.append(f"{where}: @key needs one letter and no text")
                    continue
                question["key"] = rec.args[0]
            else:
                if rec.args:
                    problems.append(f"{where}: @{rec.tag} takes no arguments")
                question[rec.tag] = rec.lines
        else:
            problems.append(f"{where}: unknown tag @{rec.tag}")
    return sections, problems


def has_control(s):
    return any(ord(c) < 32 or ord(c) == 127 for c in s)


def check_question(chapter, section, q):
    """Form of one question; returns problems."""
    out = []
    n = q["n"]
    for tag in ("stem", "A", "B", "C", "D", "analysis"):
        if q.get(tag) is None:
            out.append(f"q{n}: no @{tag} text")
    if q.get("key") not in tuple(LETTERS):
        out.append(f"q{n}: key {q.get('key')!r} is not one of A..D")
    if out:
        return out

    stem = q["stem"]
    if any(line == "" for line in stem):
        out.append(f"q{n}: empty line in the stem")
    if len(stem) > MAX_STEM_LINES:
        out.append(f"q{n}: stem has {len(stem)} lines")
    want_lines = STEM_LINES.get((chapter, section, n))
    if want_lines is not None and len(stem) != want_lines:
        out.append(f"q{n}: stem has {len(stem)} lines, wants {want_lines}")
    opening = STEM_OPENING.get((section, n))
    first = stem[0]
    if opening is not None:
        if not first.startswith(opening) or first[len(opening):][:1] == " ":
            out.append(f"q{n}: stem should open with {opening!r}")
    elif not re.match(rf"{n}\.[^ .\d]", first):
        out.append(f"q{n}: stem should open with '{n}.' followed by the question")

    for i, letter in enumerate(LETTERS):
        lines = q[letter]
        if len(lines) != 1:
            out.append(f"q{n}: option {letter} is not one line")
            continue
        if not lines[0].startswith(f"({letter})") or len(lines[0]) <= 3:
            out.append(f"q{n}: option {letter} should be '({letter})' and its text")

    analysis = q["analysis"]
    if len(analysis) != 1:
        out.append(f"q{n}: analysis is not one line")
    else:
        text = analysis[0]
        indent = len(text) - len(text.lstrip(" "))
        if indent not in ANALYSIS_INDENT[chapter]:
            out.append(f"q{n}: analysis indent {indent}, wants one of {sorted(ANALYSIS_INDENT[chapter])}")
        if text.endswith(" ") or not text.strip():
            out.append(f"q{n}: analysis ends with a blank or is empty")

    for tag in ("stem", "A", "B", "C", "D", "analysis"):
        if any(has_control(line) for line in q[tag]):
            out.append(f"q{n}: control character in @{tag}")
    return out


def check_input_marks(q):
    """数据输入: Enter is written <CR> (question 2: 〈CR〉), each stem says so; question 4 marks
    blanks with Ц in stem and options."""
    out = []
    n = q["n"]
    stem = "\r\n".join(q["stem"])
    options = [q[l][0] for l in LETTERS]
    mark, other = ("〈CR〉", "<CR>") if n == 2 else ("<CR>", "〈CR〉")
    if f"{mark}代表回车" not in stem:
        out.append(f"q{n}: stem should say '{mark}代表回车'")
    if other in stem or any(other in o for o in options):
        out.append(f"q{n}: uses {other}, this question writes {mark}")
    has_blank_mark = "Ц" in stem or any("Ц" in o for o in options)
    if n == 4:
        if "（Ц代表空格）" not in stem or not any("Ц" in o for o in options):
            out.append("q4: Ц should mark blanks in the stem and the options, as the stem says")
    elif has_blank_mark:
        out.append(f"q{n}: Ц belongs to question 4 only")
    return out


def check_structure(results, sections, questions_by_key):
    got = [(c, s) for c, s, _ in sections]
    want = [(c, s) for c, s, _, _ in SECTIONS]
    results.check_problems("section order", [] if got == want else [f"sections {got} differ from {want}"])

    for (chapter, section, count, programs), entry in zip(SECTIONS, sections):
        if entry[:2] != (chapter, section):
            continue
        qs = entry[2]
        problems = []
        numbers = [q["n"] for q in qs]
        if numbers != list(range(1, count + 1)):
            problems.append(f"question numbers {numbers}, wants 1..{count}")
        for q in qs:
            problems += check_question(chapter, section, q)
            if section == "数据输入" and q.get("stem") and all(q.get(l) for l in LETTERS):
                problems += check_input_marks(q)
        with_program = sum(1 for q in qs if q.get("stem") and len(q["stem"]) > 1)
        if with_program != programs:
            problems.append(f"{with_program} stems with program lines, wants {programs}")
        results.check_problems(f"{chapter}/{section}", problems)

    for key, want_q in FIXED.items():
        q = questions_by_key.get(key)
        problems = []
        if q is None:
            problems.append("missing")
        else:
            for tag, want_text in want_q.items():
                got_text = q.get(tag) if tag == "key" else (
                    None if q.get(tag) is None else ncrefmt.CRLF.join(q[tag]))
                if got_text != want_text:
                    problems.append(f"{tag} is {got_text!r}, wants {want_text!r}")
        results.check_problems(f"fixed row {key[0]}/{key[1]} q{key[2]}", problems)


# ---------------------------------------------------------------- running the programs

def option_body(text):
    return text[3:]


def compile_and_run(workdir, name, source, stdin, sanitize):
    """Returns (compiled, output, or the error text when the run went wrong)."""
    src = Path(workdir) / f"{name}.c"
    exe = Path(workdir) / name
    src.write_text(source, encoding="utf-8")
    cmd = ["gcc", "-std=gnu89", "-w", "-O0", str(src), "-o", str(exe)]
    if sanitize:
        cmd[1:1] = ["-fsanitize=undefined", "-fno-sanitize-recover=undefined"]
    comp = subprocess.run(cmd, capture_output=True, text=True)
    if comp.returncode != 0:
        return False, comp.stderr
    run = subprocess.run([str(exe)], input=stdin.encode("utf-8"), capture_output=True,
                         timeout=RUN_TIMEOUT)
    out = run.stdout.decode("utf-8", errors="replace")
    # A C89-style main() has no return value, so its exit status means nothing; a signal or
    # a sanitizer report does.
    if run.returncode < 0 or run.stderr:
        err = run.stderr.decode("utf-8", errors="replace")
        return True, f"exit {run.returncode}: {err.strip()} / {out!r}"
    return True, out


def sanitizer_works(workdir):
    ok, out = compile_and_run(workdir, "probe", "int main(void){return 0;}\n", "", True)
    return ok and out == ""


def read_cases(path):
    cases = []
    current = None
    for rec in ncrefmt.load(path):
        if rec.tag == "case":
            current = {"key": (rec.args[0], rec.args[1], int(rec.args[2])), "line": rec.line}
            cases.append(current)
        elif current is None:
            raise ncrefmt.FormatError(f"line {rec.line}: @{rec.tag} before any @case")
        elif rec.tag == "lines":
            current["lines"] = (int(rec.args[0]), int(rec.args[1]))
        elif rec.tag == "each":
            current["each"] = (rec.args[0], rec.args[1])
        elif rec.tag in ("source", "stdin", "expect"):
            current[rec.tag] = rec.lines or []
        else:
            raise ncrefmt.FormatError(f"line {rec.line}: unknown tag @{rec.tag}")
    return cases


def build_source(case, stem):
    """The program of a case, with the stem's program lines put in."""
    first, last = case.get("lines", (2, len(stem)))
    program = [line.translate(TO_ASCII) for line in stem[first - 1:last]]
    if "source" not in case:
        return "\n".join(program) + "\n"
    out = []
    for line in case["source"]:
        m = re.fullmatch(r"\$STEM(?: (\d+)-(\d+))?", line)
        if m and m.group(1):
            a, b = int(m.group(1)), int(m.group(2))
            out += [l.translate(TO_ASCII) for l in stem[a - 1:b]]
        elif m:
            out += program
        else:
            out.append(line)
    return "\n".join(out) + "\n"


def feed(text):
    return text.replace("<CR>", "\n").replace("〈CR〉", "\n").replace("Ц", " ")


def run_case(workdir, idx, case, q, sanitize):
    """Returns the problems of one case."""
    stem = q["stem"]
    key = q["key"]
    bodies = {l: option_body(q[l][0]) for l in LETTERS}
    source = build_source(case, stem)
    stdin = "".join(line + "\n" for line in case.get("stdin", []))
    if "each" not in case:
        ok, out = compile_and_run(workdir, f"c{idx}", source, stdin, sanitize)
        if not ok:
            return [f"does not compile: {out.strip()}"]
        printed = out.strip()
        agree = [l for l in LETTERS if bodies[l].strip() == printed]
        if agree != [key]:
            return [f"prints {out!r}; options agreeing {agree}, key {key}"]
        return []

    kind, pick = case["each"]
    expect = "\n".join(case.get("expect", [])).strip()
    agree = []
    for l in LETTERS:
        if kind == "input":
            ok, out = compile_and_run(workdir, f"c{idx}{l}", source, feed(bodies[l]), sanitize)
            if not ok:
                return [f"does not compile: {out.strip()}"]
        else:
            body = bodies[l].translate(TO_ASCII).strip()
            filled = source.replace("$OPTION", body).replace("$LIST", ", ".join(body.split()))
            ok, out = compile_and_run(workdir, f"c{idx}{l}", filled, stdin, sanitize)
        if ok and out.strip() == expect:
            agree.append(l)
    if pick == "match":
        wanted = [key]
    else:
        wanted = [l for l in LETTERS if l != key]
    if agree != wanted:
        return [f"options giving {expect!r}: {agree}, wants {wanted} (key {key})"]
    return []


def check_programs(results, questions_by_key):
    try:
        cases = read_cases(PROGRAMS)
    except (ncrefmt.FormatError, IndexError, ValueError) as exc:
        results.check_problems("programs file", [str(exc)])
        return
    problems = []
    seen = set()
    for case in cases:
        if case["key"] in seen:
            problems.append(f"line {case['line']}: second case for {case['key']}")
        seen.add(case["key"])
        q = questions_by_key.get(case["key"])
        if q is None or any(q.get(t) is None for t in ("stem", "A", "B", "C", "D", "key")):
            problems.append(f"line {case['line']}: no complete question {case['key']}")
    # Every stem with program lines is run with those lines in it.
    for key, q in questions_by_key.items():
        stem = q.get("stem")
        if stem and len(stem) > 1:
            case = next((c for c in cases if c["key"] == key), None)
            if case is None:
                problems.append(f"{key}: stem with program lines has no case")
            elif "source" in case and not any(l.startswith("$STEM") for l in case["source"]):
                problems.append(f"{key}: the case does not use the stem's program lines")
    results.check_problems("programs file", problems)

    runnable = [(i, c) for i, c in enumerate(cases) if c["key"] in questions_by_key]
    with tempfile.TemporaryDirectory() as workdir:
        sanitize = sanitizer_works(workdir)
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            futures = [(c, pool.submit(run_case, workdir, i, c, questions_by_key[c["key"]], sanitize))
                       for i, c in runnable]
            for case, fut in futures:
                chapter, section, n = case["key"]
                try:
                    problems = fut.result()
                except subprocess.TimeoutExpired:
                    problems = ["program did not finish"]
                results.check_problems(f"program {section} q{n}", problems)


def main():
    results = ncrefmt.Tally()
    try:
        sections, problems = read_bank(BANK)
    except (OSError, ncrefmt.FormatError) as exc:
        results.check_problems("bank file", [str(exc)])
        print(f"{results.passed} passed, {results.failed} failed")
        return 1
    results.check_problems("bank file", problems)
    questions_by_key = {}
    for chapter, section, qs in sections:
        for q in qs:
            questions_by_key.setdefault((chapter, section, q["n"]), q)
    check_structure(results, sections, questions_by_key)
    check_programs(results, questions_by_key)
    print(f"{results.passed} passed, {results.failed} failed")
    return 0 if results.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
