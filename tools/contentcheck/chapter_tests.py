#!/usr/bin/env python3
"""Chapter-test content: reads the one source per chapter and writes the two stored banks.

    python3 tools/contentcheck/chapter_tests.py          writes both stored files
    python3 tools/contentcheck/chapter_tests.py --diff   writes nothing; exits 1 when a stored
                                                         file differs from what would be written

Every chapter-test question is written once, in tools/contentcheck/chapter_tests/NN.txt
(NN = the chapter's index in the syllabus, 00 = 程序设计基本概念 .. 15 = 文件,
16 = 数据结构与算法 .. 19 = 数据库设计基础). This script writes from them
    content/tests/chapter_test.txt   the test bank of the test windows (Form4, Form29)
    content/tests/review.txt         the review bank of the review window
Never edit those two by hand: check_chapter_tests.py fails when they differ from what this
script writes. A source that cannot be read is reported and left out; the others are written.

Source format (the record format of content/FORMAT.md; comments start with "#"):

    @chapter "name"            first directive: the chapter's exact name
    @q K                       question K (1..N, in order); the directives below belong to it
    @key L                     key letter A..D; must equal the scoring table's key of K
    @stem                      text: the test copy's stem (figure lines, the numbered line
                               "K." and program lines)
    @A @B @C @D                text, one line each: the option with its prefix "(A)".."(D)"
    @review pairs|single|none  optional, default pairs: the review copy's option lines, two to
                               a line ((A)(B), then (C)(D), the second option of a line starting
                               at a tidy column), one option per line, or none
    @review_stem               optional text: the review copy's stem and body lines, where they
                               differ from the test copy's stem (only the records that must)
    @review_options            optional text: the review copy's option lines, written out, for
                               the records whose option lines are irregular

Verification of a question by compiling and running C (read by check_chapter_tests.py; at most
one of each per question). Program lines write string constants between typographic marks
(″ “ ” 〃) and character constants between ASCII apostrophes, ′ or ‵; the check turns them
back into ASCII C and compiles with gcc -std=gnu89.

    @lines FROM TO             stem lines that hold the program (default: line 2 to the end)
    @source                    text: the program; a line "$STEM" stands for the stem's program
                               lines, "$STEM a-b" for stem lines a..b; "$OPTION" stands for the
                               option text without its prefix, "$LIST" for the same with its
                               blank-separated items joined by ", ". Without @source the stem's
                               program lines are the whole program.
    @stdin                     text: standard input of the run (a line end after each line)
    @each input|code|compile match|differ
                               run once per option: "input" feeds the option as standard input
                               (<CR> and 〈CR〉 are line ends, Ц is a blank); "code" puts the
                               option into @source and compares what it prints with @expect;
                               "compile" puts the option into @source and only compiles it
                               (an option agrees when it compiles without error). With "match"
                               the key must be the only option that agrees, with "differ" the
                               only one that does not.
    @expect                    text: the expected output for @each input|code
    @unchecked "reason"        a stem with program lines that is deliberately not run
Without @each the program runs once, and the keyed option, and no other, must read as what it
prints (both stripped of leading and trailing blanks and line ends). A stem whose program lines
hold main() is run that way without any directive; every other stem with program lines needs
@source (or @lines) or @unchecked.
"""
import sys
import unicodedata
from dataclasses import dataclass, field
from pathlib import Path
from typing import Dict, List, Optional, Tuple

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ncrefmt  # noqa: E402

ROOT = ncrefmt.repo_root()
SOURCE_DIR = Path(__file__).resolve().parent / "chapter_tests"
TEST_BANK = ROOT / "content" / "tests" / "chapter_test.txt"
REVIEW_BANK = ROOT / "content" / "tests" / "review.txt"

# (index, name, N), in syllabus order.
CHAPTERS: List[Tuple[int, str, int]] = [
    (0, "程序设计基本概念", 6),
    (1, "C程序设计的初步知识", 19),
    (2, "顺序结构", 14),
    (3, "选择结构", 10),
    (4, "循环结构", 9),
    (5, "字符型数据", 10),
    (6, "函数", 5),
    (7, "指针", 12),
    (8, "数组", 21),
    (9, "字符串", 14),
    (10, "对函数的进一步讨论", 4),
    (11, "C语言中用户标识符的作用域和存储类", 10),
    (12, "编译预处理和动态存储分配", 7),
    (13, "结构体、共用体和用户定义类型", 11),
    (14, "位运算", 8),
    (15, "文件", 7),
    (16, "数据结构与算法", 18),
    (17, "程序设计基础", 5),
    (18, "软件工程基础", 18),
    (19, "数据库设计基础", 15),
]
NAME = {i: name for i, name, _ in CHAPTERS}
SIZE = {i: n for i, _, n in CHAPTERS}
# The test windows and their chapters, in lookup order.
WINDOWS = [
    ("Form4", [0, 1, 2, 3, 4, 5, 6, 7]),
    ("Form29", [16, 17, 18, 19, 8, 9, 10, 11, 12, 13, 14, 15]),
]

LETTERS = "ABCD"
LAYOUTS = ("pairs", "single", "none")
ANSWER_PREFIX = "正确答案："
# Longest review line, in characters; widest review line, in display columns (a CJK character
# takes two), what the review box shows without wrapping.
REVIEW_MAX_CHARS = 85
REVIEW_MAX_COLUMNS = 90
QUESTION_TAGS = {"key", "stem", "A", "B", "C", "D", "review", "review_stem", "review_options",
                 "lines", "source", "stdin", "each", "expect", "unchecked"}
TEXT_TAGS = {"stem", "A", "B", "C", "D", "review_stem", "review_options", "source", "stdin",
             "expect"}


def source_path(index: int) -> Path:
    return SOURCE_DIR / f"{index:02d}.txt"


def columns(s: str) -> int:
    """Display width in a CJK font: wide, full-width and ambiguous characters take two columns."""
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in s)


@dataclass
class Question:
    n: int
    line: int
    tags: Dict[str, ncrefmt.Record] = field(default_factory=dict)

    def text(self, tag) -> Optional[List[str]]:
        rec = self.tags.get(tag)
        return None if rec is None else rec.lines

    def arg(self, tag) -> Optional[List[str]]:
        rec = self.tags.get(tag)
        return None if rec is None else rec.args

    @property
    def key(self) -> Optional[str]:
        args = self.arg("key")
        return args[0] if args and len(args) == 1 else None

    @property
    def stem(self) -> List[str]:
        return self.text("stem") or []

    def option(self, letter) -> str:
        lines = self.text(letter) or [""]
        return lines[0]

    @property
    def layout(self) -> str:
        args = self.arg("review")
        return args[0] if args else "pairs"


@dataclass
class Chapter:
    index: int
    name: str
    path: Path
    questions: List[Question]


class SourceError(Exception):
    pass


def read_source(index: int, path: Optional[Path] = None) -> Tuple[Chapter, List[str]]:
    """Reads one chapter's source. Raises SourceError when it cannot be used at all; returns the
    chapter and the problems of its form that still leave it usable."""
    path = path or source_path(index)
    try:
        records = ncrefmt.load(path)
    except (OSError, ncrefmt.FormatError) as exc:
        raise SourceError(f"{path.name}: {exc}")
    problems = []
    if not records or records[0].tag != "chapter":
        raise SourceError(f"{path.name}: the first directive must be @chapter")
    head = records[0]
    if head.args != [NAME[index]] or head.lines is not None:
        raise SourceError(f"{path.name}: line {head.line}: @chapter must name {NAME[index]!r}")
    chapter = Chapter(index, NAME[index], path, [])
    current: Optional[Question] = None
    for rec in records[1:]:
        where = f"{path.name}: line {rec.line}"
        if rec.tag == "q":
            if len(rec.args) != 1 or not rec.args[0].isdigit() or rec.lines is not None:
                raise SourceError(f"{where}: @q needs one number and no text")
            current = Question(int(rec.args[0]), rec.line)
            chapter.questions.append(current)
        elif rec.tag in QUESTION_TAGS:
            if current is None:
                raise SourceError(f"{where}: @{rec.tag} before any @q")
            if rec.tag in current.tags:
                problems.append(f"{where}: second @{rec.tag} in question {current.n}")
                continue
            if rec.tag in TEXT_TAGS:
                if rec.args:
                    problems.append(f"{where}: @{rec.tag} takes no arguments")
                if rec.lines is None:
                    problems.append(f"{where}: @{rec.tag} has no text")
            elif rec.lines is not None:
                problems.append(f"{where}: @{rec.tag} takes no text")
            current.tags[rec.tag] = rec
        else:
            raise SourceError(f"{where}: unknown directive @{rec.tag}")
    numbers = [q.n for q in chapter.questions]
    if numbers != list(range(1, len(numbers) + 1)):
        raise SourceError(f"{path.name}: questions numbered {numbers}, want 1, 2, 3, ...")
    for q in chapter.questions:
        where = f"{path.name}: question {q.n}"
        if q.key not in tuple(LETTERS):
            problems.append(f"{where}: @key must be one letter A..D")
        if not q.stem:
            raise SourceError(f"{where}: no @stem")
        for letter in LETTERS:
            lines = q.text(letter)
            if lines is None or len(lines) != 1:
                raise SourceError(f"{where}: option {letter} must be one line")
        if q.layout not in LAYOUTS or len(q.arg("review") or []) > 1:
            raise SourceError(f"{where}: @review must be one of {', '.join(LAYOUTS)}")
    return chapter, problems


# ---------------------------------------------------------------- the two stored forms

def pair_line(left: str, right: str, column: int) -> str:
    return left + " " * max(2, column - columns(left)) + right


def pair_column(a: str, c: str) -> int:
    """Where (B) and (D) start: a multiple of 8 at least 24, with at least four blanks before."""
    need = max(columns(a), columns(c)) + 4
    return max(24, -(-need // 8) * 8)


def review_option_lines(options: List[str], layout: str) -> List[str]:
    """The review copy's option lines laid out from the four option texts."""
    a, b, c, d = options
    if layout == "none":
        return []
    if layout == "single":
        return list(options)
    col = pair_column(a, c)
    return [pair_line(a, b, col), pair_line(c, d, col)]


def review_record(q: Question) -> List[str]:
    """The review record of a question: stem and body lines, option lines, answer line."""
    stem = q.text("review_stem") or q.stem
    options = q.text("review_options")
    if options is None:
        options = review_option_lines([q.option(l) for l in LETTERS], q.layout)
    return list(stem) + list(options) + [ANSWER_PREFIX + (q.key or "?")]


def generation_problems(chapter: Chapter) -> List[str]:
    """What keeps the generator from laying a chapter out well: pair lines too long."""
    out = []
    for q in chapter.questions:
        if q.layout == "pairs" and q.text("review_options") is None:
            for line in review_option_lines([q.option(l) for l in LETTERS], "pairs"):
                if len(line) > REVIEW_MAX_CHARS or columns(line) > REVIEW_MAX_COLUMNS:
                    out.append(f"{chapter.path.name}: question {q.n}: the option pairs do not fit "
                               f"one review line; use @review single")
                    break
    return out


def quote(s: str) -> str:
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def text_lines(lines: List[str]) -> List[str]:
    return ["|" + line for line in lines]


def test_block(chapter: Chapter) -> List[str]:
    out = [f"@chapter {quote(chapter.name)} {len(chapter.questions)}"]
    for q in chapter.questions:
        out.append(f"@q {q.n}")
        out.append("@stem")
        out += text_lines(q.stem)
        for letter in LETTERS:
            out.append(f"@{letter}")
            out += text_lines([q.option(letter)])
    return out


def review_block(chapter: Chapter) -> List[str]:
    out = []
    for q in chapter.questions:
        out.append(f"@record {quote(chapter.name)} {q.n}")
        out += text_lines(review_record(q))
    return out


TEST_HEADER = [
    "# Chapter-test bank of the test windows Form4 and Form29: per chapter, in each window's",
    "# lookup order, the numbered questions with their stems and four options.",
    "# Written by tools/contentcheck/chapter_tests.py from tools/contentcheck/chapter_tests/*.txt;",
    "# do not edit: change the source and run the script.",
]
REVIEW_HEADER = [
    "# Review bank of the review window: one record per chapter-test question, in syllabus order,",
    "# the lines the review box shows, the last one naming the key.",
    "# Written by tools/contentcheck/chapter_tests.py from tools/contentcheck/chapter_tests/*.txt;",
    "# do not edit: change the source and run the script.",
]


def render(chapters: Dict[int, Chapter]) -> Tuple[str, str]:
    """The texts of chapter_test.txt and review.txt for the chapters given."""
    test = list(TEST_HEADER)
    for window, indexes in WINDOWS:
        test += ["", f"@window {window}"]
        for i in indexes:
            if i in chapters:
                test += [""] + test_block(chapters[i])
    review = list(REVIEW_HEADER)
    for i, _, _ in CHAPTERS:
        if i in chapters:
            review += [""] + review_block(chapters[i])
    return "\n".join(test) + "\n", "\n".join(review) + "\n"


def read_all(indexes=None) -> Tuple[Dict[int, Chapter], List[str]]:
    """Reads the sources that exist. Returns the usable chapters and the problems found."""
    chapters: Dict[int, Chapter] = {}
    problems: List[str] = []
    for i, _, _ in CHAPTERS:
        if indexes is not None and i not in indexes:
            continue
        if not source_path(i).exists():
            continue
        try:
            chapter, form = read_source(i)
        except SourceError as exc:
            problems.append(str(exc))
            continue
        chapters[i] = chapter
        problems += form + generation_problems(chapter)
    return chapters, problems


def main(argv) -> int:
    diff_only = "--diff" in argv[1:]
    chapters, problems = read_all()
    for p in problems:
        print("problem:", p, file=sys.stderr)
    test, review = render(chapters)
    status = 1 if problems else 0
    for path, text in ((TEST_BANK, test), (REVIEW_BANK, review)):
        old = path.read_text(encoding="utf-8") if path.exists() else None
        if old == text:
            continue
        if diff_only:
            print(f"{path.relative_to(ROOT)} differs from its sources")
            status = 1
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    present = ", ".join(f"{i:02d}" for i in sorted(chapters))
    print(f"chapters written: {present or 'none'}")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
