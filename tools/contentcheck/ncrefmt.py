"""Reader of the content record format (see content/FORMAT.md), for the content checks."""
from dataclasses import dataclass, field
from pathlib import Path
from typing import List, Optional

CRLF = "\r\n"


@dataclass
class Record:
    tag: str
    args: List[str]
    line: int
    lines: Optional[List[str]] = None  # None: no text

    @property
    def text(self) -> Optional[str]:
        return None if self.lines is None else CRLF.join(self.lines)


class FormatError(Exception):
    pass


def split_args(s: str, line: int) -> List[str]:
    out, i, n = [], 0, len(s)
    while i < n:
        if s[i] == " ":
            i += 1
            continue
        if s[i] == '"':
            i += 1
            buf = []
            while True:
                if i >= n:
                    raise FormatError(f"line {line}: unterminated quote")
                c = s[i]
                if c == "\\" and i + 1 < n and s[i + 1] in '"\\':
                    buf.append(s[i + 1])
                    i += 2
                    continue
                if c == '"':
                    i += 1
                    break
                buf.append(c)
                i += 1
            out.append("".join(buf))
        else:
            j = s.find(" ", i)
            j = n if j < 0 else j
            out.append(s[i:j])
            i = j
    return out


def parse(text: str) -> List[Record]:
    records: List[Record] = []
    last: Optional[Record] = None
    prev_was_text_or_directive = False
    for no, raw in enumerate(text.split("\n"), start=1):
        line = raw[:-1] if raw.endswith("\r") else raw
        if line.startswith("|"):
            if last is None or not prev_was_text_or_directive:
                raise FormatError(f"line {no}: text line without a directive just above")
            if last.lines is None:
                last.lines = []
            last.lines.append(line[1:])
            continue
        prev_was_text_or_directive = False
        if line == "" or line.startswith("#"):
            continue
        if line.startswith("@"):
            head, _, rest = line[1:].partition(" ")
            if not head:
                raise FormatError(f"line {no}: empty tag")
            last = Record(head, split_args(rest, no), no)
            records.append(last)
            prev_was_text_or_directive = True
            continue
        raise FormatError(f"line {no}: not a directive, text line or comment")
    return records


def load(path) -> List[Record]:
    return parse(Path(path).read_text(encoding="utf-8"))


class Tally:
    """Counts the checks of a content check script; failures are printed as they happen."""

    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, ok, what):
        """One check that holds or not."""
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL:", what)
        return ok

    def check_problems(self, name, problems):
        """One check that holds when `problems` is empty."""
        if problems:
            self.failed += 1
            for p in problems:
                print(f"FAIL {name}: {p}")
        else:
            self.passed += 1


def repo_root() -> Path:
    return Path(__file__).resolve().parents[2]
