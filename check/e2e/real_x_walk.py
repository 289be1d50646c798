#!/usr/bin/python3
"""The program's roads as a user meets them: the real program on a real X display.

ncre2c runs on its own Xvfb display. Every action is a real mouse click or key press sent
through the X server (xdotool); windows are closed through the window-manager protocol
(WM_DELETE_WINDOW), as a frame's close box does. What the user sees is read back through the
desktop's accessibility bus (AT-SPI): window titles, captions, texts, which option is chosen;
colours are read from the display's own pixels. The expected texts come from the content files
themselves. At every step the walk waits until exactly the windows it expects are on screen,
both on the bus and on the display.

The roads, each from the main menu back to it:

study: "同步训练" -> study hub -> a chapter and a section -> choice practice -> "下一题" through
  the whole section (a right and a wrong pick, "分析" on the way) -> the end-of-set message ->
  "填空题" -> an answer typed -> "评析" -> back to "选择题" -> "返回" -> "程序实例" of a chapter ->
  "编程题" -> "提示" -> "返回" -> main menu.
test: "测验评析" -> a chapter of the first test window -> every question stepped through, some
  answered right, some wrong, some left out -> the end message -> "评析" -> the number cells'
  colours, the percentages and the verdict as the scoring table gives them -> question numbers
  clicked -> their review records -> "返回" to a fresh test window -> a chapter of the second
  test window picked there, which takes it over -> answered -> "评析" -> a number -> "返回" ->
  "返回" -> main menu.
exam: "模拟考试" -> training: the set chooser with the introduction -> "确定" -> the clock bar
  standing at 119:60 and the exam main window -> the operation tasks on their pages -> "试题分析"
  -> "操作步骤" on each page -> 开始作答 -> picks with the training feedback -> "试题评析" ->
  stepping, the panel and the end message -> the return -> 退出系统 -> mode choice; then the exam:
  login with the pre-filled ticket -> "是" -> confirmation -> rules -> the gate box -> 已阅读 ->
  开始考试 -> the clock counting down from 119:60 -> 开始作答 -> part of the paper answered, one
  question twice -> the check-list hot spot and the sheet's counts -> "取消" -> 交卷 -> the report's
  rows with the picks -> numbers and their questions -> "退出" -> a second exam starting fresh
  (clock, sheet, report) -> "返回" -> main menu.

At the end the main menu's "退出": the program must end by itself with exit code 0 and nothing
on its error output that a sanitizer or Qt reports as a fault.

Usage (needs a session bus of its own):
  dbus-run-session -- /usr/bin/python3 check/e2e/real_x_walk.py PROGRAM CONTENT_DIR [ROAD...]
ROAD is study, test or exam; without one the three are walked one after another in one run.
ROAD "display" instead takes the display away under the running program, at the main menu and
with the mock exam's windows loaded, and checks that the program ends by itself with an exit code.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
from Xlib import X, display as xdisplay, error as xerror, protocol  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(SOURCE_ROOT, "tools", "contentcheck"))
import ncrefmt  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

# Under the sanitizers everything is several times slower.
TIMEOUT = float(os.environ.get("NCRE2C_E2E_TIMEOUT", "30"))

MENU = "rozovozav_udU"
HUB = "学习科目"
CHOICE = "选择题"
FILLIN = "填空题"
ERRORFIX = "改错题"
PROGRAMMING = "应用题"
PROMPT = "提示"
REVIEW = "评析"
ANSWER_HINT = "答案提示"

CHOICE_CHAPTER, CHOICE_SECTION = "指针", "函数之间地址值的传递"
PROGRAM_EXAMPLES = "程序实例"

TEST = "测验"
TEST_REVIEW = " 评析"
FIRST_TEST_CHAPTER = "选择结构"     # a chapter of the first test window with three sections, in the list's first items
SECOND_TEST_CHAPTER = "程序设计基础"  # a chapter of the second test window, among the first items of the list
TEST_NOTICE = "  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。"

MODE = "rozezudizuzevadez_irA"
CHOOSER = "全国计算机等级考试全真模拟"
BAR = "考试计时"
EXAM_MAIN = "NCRE无纸化_二级C考试系统_姓名：模拟1，准考证号：358627415368"
EXAM_CHOICE = "NCRE无纸化_二级C_考试系统_[选择题]姓名：模拟1，准考证号：358627415368"
ANALYSIS = "评析"
STEPS = "操作步骤"
SHEET = "交卷"
REPORT = "rozovozav_udU"  # the score report carries the main menu's title
# The login, confirmation and rules windows have no title: the bus gives them an empty name and
# the display the program's name.
UNTITLED = ""
PROGRAM_NAME = "ncre2c"
EXAM_BOX = "全国计算机等级考试"
RULES_BOX = "全国计算机等级考试_信息提示"
TICKET, EXAMINEE, ID_MASK = "358627415368", "模拟者", "*" * 18
PAPERS = ("第1套", "第2套", "第3套")  # the papers of the choice bank that every start can reach

# Hot spots over drawn buttons that carry no words: their places in twips of their window.
LOGIN_NEXT = (6480, 4560, 1695, 495)
CONFIRM_NEXT = (6840, 6240, 1455, 495)
RULES_START = (6240, 6000, 1455, 495)
BAR_SHEET = (10800, 120, 615, 375)      # the check-list icon
BAR_HAND_IN = (13200, 0, 1215, 615)     # the red 交卷 button
CHOICE_UPPER_NEXT = (1320, 600, 855, 255)
CHOICE_LOWER_NEXT = (13920, 7800, 855, 255)
CHOICE_END = (13800, 0, 1215, 495)      # the red button that ends the choice part

# Colours as the display shows them (red, green, blue).
RED, YELLOW, PINK, MAGENTA = (255, 0, 0), (255, 255, 0), (255, 128, 255), (255, 0, 255)
GREEN, WHITE, HIGHLIGHT = (0, 255, 0), (255, 255, 255), (128, 128, 255)

A11Y_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class WalkFailure(Exception):
    pass


def norm(s):
    """Line ends as the accessibility bus hands them over, in one form; the invisible word
    joiner that text boxes put before a line of ideographic blanks left out."""
    return s.replace("\r\n", "\n").replace("\u2029", "\n").replace("\u00a0", " ").replace("\u2060", "")


# ---- expected texts, from the content files -------------------------------------------------

def read_records(content, relative):
    with open(os.path.join(content, relative), encoding="utf-8") as f:
        return ncrefmt.parse(f.read())


def questions(content, files, chapter, section):
    """The questions of one section: dicts of stem, options A..D, key, analysis (by tag)."""
    out, inside, q = [], False, None
    for relative in files:
        for r in read_records(content, relative):
            if r.tag == "section":
                inside = r.args == [chapter, section]
                continue
            if not inside:
                continue
            if r.tag == "q":
                q = {}
                out.append(q)
            elif q is not None:
                q[r.tag] = r.text if r.lines is not None else " ".join(r.args)
    if not out:
        raise WalkFailure(f"no questions for {chapter}/{section} in {files}")
    return out


def syllabus_items(content, chapter):
    items, inside = [], False
    for r in read_records(content, "shell/syllabus_tree.txt"):
        if r.tag == "chapter":
            inside = r.args[1] == chapter
        elif r.tag == "item" and inside:
            items.append((r.args[0], r.text))
    return items


def test_questions(content, chapter):
    """The chapter test of one chapter: its questions (stem, options A..D), its scoring table
    (sections as (name, first, last, divisor), keys, kind) and its review texts by number."""
    qs, inside, q = [], False, None
    for r in read_records(content, "tests/chapter_test.txt"):
        if r.tag == "chapter":
            inside = r.args[0] == chapter
        elif inside and r.tag == "q":
            q = {}
            qs.append(q)
        elif inside and q is not None and r.tag in ("stem", "A", "B", "C", "D"):
            q[r.tag] = r.text
    table, inside = {"sections": []}, False
    for r in read_records(content, "tests/scoring.txt"):
        if r.tag == "table":
            inside = r.args[0] == chapter
            if inside:
                table["kind"] = r.args[2]
        elif inside and r.tag == "section":
            table["sections"].append((r.args[0], int(r.args[1]), int(r.args[2]), int(r.args[3])))
        elif inside and r.tag == "keys":
            table["keys"] = "".join(r.args)
    reviews = {int(r.args[1]): r.text for r in read_records(content, "tests/review.txt")
               if r.tag == "record" and r.args[0] == chapter}
    if not qs or "keys" not in table or not reviews:
        raise WalkFailure(f"no chapter test of {chapter} in {content}")
    return qs, table, reviews


def expected_marking(table, answers):
    """Percentages and verdict of a marking, worked out here from the table alone."""
    percents = []
    for _name, first, last, divisor in table["sections"]:
        right = sum(1 for k in range(first, last + 1) if answers.get(k) == table["keys"][k - 1])
        percents.append(100 * right // divisor)
    weak_below = 60 if table["kind"] == "c" else 85
    weak = "".join(f"[{s[0]}]" for s, p in zip(table["sections"], percents) if p < weak_below)
    if weak:
        return percents, "   你应该加强" + weak + "的学习和训练"
    if table["kind"] == "basics":
        return percents, "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。"
    if all(p >= 90 for p in percents):
        return percents, "   你本章的学习已达到优秀水平，向你表示祝贺！"
    return percents, "   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。"


def first_example_chapter(content):
    """A chapter with both an error-fix exercise and a programming task in its first set."""
    fixes = {tuple(r.args) for r in read_records(content, "practice/errorfix.txt") if r.tag == "exercise"}
    tasks = {}
    for r in read_records(content, "practice/programming.txt"):
        if r.tag == "task":
            current = tuple(r.args)
        elif r.tag in ("text", "reference"):
            tasks.setdefault(current, {})[r.tag] = r.text
    for chapter, index in tasks:
        if index == "0" and (chapter, "0") in fixes:
            return chapter, tasks[(chapter, index)]
    raise WalkFailure("no chapter has both kinds of program example")


def exam_introduction(content):
    return next(r.text for r in read_records(content, "exam/introduction.txt") if r.tag == "text")


def operation_texts(content, title):
    """The six texts of one paper's operation questions, built as the loader builds them:
    {("task", 41): text, ("answer", 41): text, ...}."""
    out, inside = {}, False
    for r in read_records(content, "exam/operation.txt"):
        if r.tag == "record":
            inside = r.args[0] == title
        elif inside and r.tag in ("task", "answer"):
            lines = r.lines or []
            form = r.args[1]
            text = "".join("\r\n" + line for line in lines) if form == "lines" else "\r\n".join(lines)
            out[(r.tag, int(r.args[0]))] = text
    if len(out) != 6:
        raise WalkFailure(f"the operation record {title} has {len(out)} texts, not 6")
    return out


def choice_papers(content):
    """The papers of the exam choice bank: {title: {n: {stem, A..D, key, analysis}}}."""
    papers, paper, q = {}, None, None
    for r in read_records(content, "exam/form11.txt"):
        if r.tag == "paper":
            paper = papers.setdefault(r.args[0], {})
        elif r.tag == "q":
            q = paper.setdefault(int(r.args[0]), {})
        elif q is not None:
            q[r.tag] = r.text if r.lines is not None else " ".join(r.args)
    for title in PAPERS:
        if sorted(papers.get(title, {})) != list(range(1, 41)):
            raise WalkFailure(f"the choice bank has no 40 questions of {title}")
    return papers


def steps_texts():
    """The three fixed steps texts, read from the program's own source: each a list of lines
    shown with an empty line between each two."""
    with open(os.path.join(SOURCE_ROOT, "exam", "operation", "analysis.cpp"), encoding="utf-8") as f:
        src = f.read()

    def literals(s):
        return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', s))
    shared = {name: literals(body) for name, body in re.findall(r'const QString (\w+) = QStringLiteral\((.*?)\);', src, re.S)}
    out = {}
    for n, body in re.findall(r'case (4[123]):\s*return \{(.*?)\};', src, re.S):
        lines = [literals(lit) if lit else shared[name] for lit, name in
                 re.findall(r'QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)|\b(Step[A-Z]\w*)\b', body)]
        out[int(n)] = "\n\n".join(lines)
    counts = {n: t.count("\n\n") + 1 for n, t in out.items()}
    if counts != {41: 6, 42: 6, 43: 7}:
        raise WalkFailure(f"the steps texts read from analysis.cpp have {counts} lines")
    return out


class ExamContent:
    def __init__(self, content):
        self.introduction = exam_introduction(content)
        self.operation = operation_texts(content, "第1套")
        self.papers = choice_papers(content)
        self.steps = steps_texts()


# ---- the display, the bus and the program ---------------------------------------------------

class Session:
    def __init__(self, program, content):
        self.program, self.content = program, content
        self.xvfb = self.a11y = self.proc = None
        self.tmp = tempfile.TemporaryDirectory(prefix="ncre2c-e2e-")

    def start(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                raise WalkFailure("Xvfb did not start")
            number += chunk
        os.close(r)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        self.x = xdisplay.Display()
        # Errors of requests that have no reply (a focus or an event sent to a window that has
        # just gone) come here instead of being printed: the walk looks again anyway.
        self.x.set_error_handler(lambda *_: None)
        runtime = os.path.join(self.tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        # The accessibility bus of this display, started here rather than by bus activation
        # (which would start it with the session bus's environment, not this display's), and
        # up before the program looks for it.
        self.a11y = subprocess.Popen([A11Y_BUS_LAUNCHER, "--launch-immediately"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        session_bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def a11y_bus_up():
            owned = session_bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                          "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                          GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
            return owned.unpack()[0]
        wait_for("the accessibility bus", a11y_bus_up)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   NCRE2C_CONTENT_DIR=self.content, HOME=self.tmp.name)
        self.err = open(os.path.join(self.tmp.name, "stderr.txt"), "w+")
        self.proc = subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL, stderr=self.err)

    def stderr(self):
        self.err.flush()
        self.err.seek(0)
        return self.err.read()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.proc:
            self.err.close()
        if self.a11y:
            self.a11y.terminate()
            self.a11y.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        self.tmp.cleanup()


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it gives a true value, which it returns; fails after the timeout."""
    return wait_until(what, lambda: (lambda v: (bool(v), v))(probe()), timeout)[1]


def wait_until(what, probe, timeout=TIMEOUT):
    """Polls probe() -> (done, seen) until done; fails with the last thing seen."""
    end = time.monotonic() + timeout
    seen = None
    while True:
        try:
            done, seen = probe()
            if done:
                return done, seen
        except GLib.Error as e:  # an object went away under us: look again
            seen = f"bus error {e}"
        if time.monotonic() > end:
            raise WalkFailure(f"timed out waiting for {what}; last seen: {seen!r}")
        time.sleep(0.05)


# ---- the X display: windows that may go away at any moment ----------------------------------

def x_top_windows(x):
    """(window, title) of the top-level windows mapped on the display. A window that closes
    while it is being asked about is not on screen: the question fails with an X error, and the
    window is left out (the callers poll, so they look again)."""
    net_wm_name, utf8 = x.intern_atom("_NET_WM_NAME"), x.intern_atom("UTF8_STRING")
    out = []
    for child in x.screen().root.query_tree().children:
        try:
            if child.get_attributes().map_state != X.IsViewable:
                continue
            name = child.get_full_property(net_wm_name, utf8)
        except xerror.XError:
            continue
        if name is not None:
            out.append((child, name.value.decode("utf-8")))
    return out


def pixels(session, x, y, w, h):
    """The colours (red, green, blue) of a rectangle of the display, row by row."""
    image = session.x.screen().root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def background(session, acc):
    """The colour of most of the top row of a control: its background, above its text."""
    x, y, w, h = extents(acc)
    row = pixels(session, x + 1, y, max(1, w - 2), 1)
    return collections.Counter(row).most_common(1)[0][0]


# ---- reading what is on screen --------------------------------------------------------------

def showing(acc):
    return acc.get_state_set().contains(Atspi.StateType.SHOWING)


def checked(acc):
    return acc.get_state_set().contains(Atspi.StateType.CHECKED)


def descendants(acc):
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


class Screen:
    def __init__(self, session):
        self.session = session
        self._app = None

    def app(self):
        if self._app is None:
            def find():
                desktop = Atspi.get_desktop(0)
                for i in range(desktop.get_child_count()):
                    a = desktop.get_child_at_index(i)
                    if a is not None and a.get_name() == "ncre2c":
                        return a
                if self.session.proc.poll() is not None:
                    raise WalkFailure("the program ended before its first window:\n" + self.session.stderr())
            self._app = wait_for("the program on the accessibility bus", find)
            self._app.set_cache_mask(Atspi.Cache.NONE)
        return self._app

    def window_list(self):
        app = self.app()
        out = []
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and showing(w):
                out.append((w.get_name(), w))
        return out

    def windows(self):
        return dict(self.window_list())

    def x_titles(self):
        """Titles of the windows mapped on the X display (what the display itself shows); a
        window without a title, which the display shows with the program's name, as on the bus."""
        titles = (t for _w, t in x_top_windows(self.session.x))
        return sorted(UNTITLED if t == PROGRAM_NAME else t for t in titles)

    def expect_windows(self, *titles):
        """Waits until exactly these windows are on screen, both on the bus and on the display;
        returns the first of them."""
        want = sorted(titles)

        def probe():
            seen = (sorted(name for name, _w in self.window_list()), self.x_titles())
            return seen == (want, want), seen
        wait_until(f"windows {want}", probe)
        return self.windows()[titles[0]]


def controls(window, role, name=None):
    return [c for c in descendants(window) if c.get_role_name() == role and (name is None or c.get_name() == name)]


def control(window, role, name):
    found = controls(window, role, name)
    if len(found) != 1:
        raise WalkFailure(f"{len(found)} {role} named {name!r} in {window.get_name()!r}")
    return found[0]


def text_of(acc):
    t = acc.get_text_iface()
    return norm(t.get_text(0, -1))


def text_boxes(window):
    """The window's text boxes (combo edit fields left out), in tree order."""
    return [c for c in descendants(window)
            if c.get_role_name() == "text" and c.get_parent().get_role_name() != "combo box"]


def combo_text(window):
    """The text in the edit field of the window's combo box."""
    for c in descendants(controls(window, "combo box")[0]):
        if c.get_role_name() == "text":
            return text_of(c)
    raise WalkFailure(f"no edit field in the combo box of {window.get_name()!r}")


def texts(window):
    return [text_of(c) for c in text_boxes(window)]


def extents(acc):
    e = acc.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    return e.x, e.y, e.width, e.height


def labels_at(window):
    """The window's labels with their places: [(x, y, name, acc)] relative to the window, in
    reading order."""
    wx, wy, _, _ = extents(window)
    out = []
    for c in descendants(window):
        if c.get_role_name() == "label":
            x, y, _, _ = extents(c)
            out.append((x - wx, y - wy, c.get_name(), c))
    return sorted(out, key=lambda t: (t[1], t[0]))


def row_of(labels, name):
    """The labels on the row of the label `name`, left to right, that label left out."""
    ys = [y for _x, y, n, _a in labels if n == name]
    if len(ys) != 1:
        raise WalkFailure(f"{len(ys)} labels {name!r}")
    return [(x, n, a) for x, y, n, a in labels if y == ys[0] and n != name]


# ---- acting as a user -----------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def click_at(x, y):
    # "--sync" waits for the pointer to move, so it is left out when it is there already.
    if pointer() != (x, y):
        xdotool("mousemove", "--sync", x, y)
    focus_window_under_pointer()
    xdotool("click", "1")


def pointer():
    x = xdisplay.Display()
    try:
        p = x.screen().root.query_pointer()
        return p.root_x, p.root_y
    finally:
        x.close()


def focus_window_under_pointer():
    """Gives the keyboard to the top-level window under the pointer, as a click-to-focus
    window manager does (the display runs without one). A window that goes away meanwhile
    takes no focus."""
    x = xdisplay.Display()
    x.set_error_handler(lambda *_: None)
    try:
        child = x.screen().root.query_pointer().child
        if child != X.NONE and child.get_attributes().override_redirect == 0:
            child.set_input_focus(X.RevertToParent, X.CurrentTime)
            x.sync()
    except xerror.XError:
        pass
    finally:
        x.close()


def click(acc):
    x, y, w, h = extents(acc)
    if w <= 0 or h <= 0:
        raise WalkFailure(f"{acc.get_role_name()} {acc.get_name()!r} has no place on screen")
    click_at(x + w // 2, y + h // 2)


def click_spot(window, place):
    """Clicks the middle of a hot spot given by its place in twips of its window (15 twips to a
    pixel), where the picture draws its button."""
    x, y, _, _ = extents(window)
    left, top, width, height = place
    click_at(x + (left + width // 2) // 15, y + (top + height // 2) // 15)


def pick_from_combo(screen, window_title, item):
    """Opens the combo's list by its arrow and clicks an entry, as a user picks a kind."""
    window = screen.windows()[window_title]
    combo = controls(window, "combo box")[0]
    x, y, w, h = extents(combo)
    click_at(x + w - 6, y + h // 2)

    def entry():
        for c in descendants(combo):
            if c.get_role_name() == "list item" and c.get_name() == item and c.get_parent().get_role_name() == "list":
                if extents(c)[0] > 0:
                    return c
    click(wait_for(f"the open list of the combo in {window_title!r}", entry))


def close_by_frame(screen, title):
    """Asks the window to close as its frame's close box does (WM_DELETE_WINDOW)."""
    x = screen.session.x
    wm_protocols, wm_delete = x.intern_atom("WM_PROTOCOLS"), x.intern_atom("WM_DELETE_WINDOW")
    for child, name in x_top_windows(x):
        if name == title:
            event = protocol.event.ClientMessage(window=child, client_type=wm_protocols,
                                                 data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
            child.send_event(event)
            x.flush()
            return
    raise WalkFailure(f"no window {title!r} to close")


def answer_box(screen, box_title, button, *others):
    """Answers the message box on screen over `others` with one of its buttons; returns what it
    said."""
    box = screen.expect_windows(box_title, *others)
    said = "\n".join(c.get_name() for c in controls(box, "label"))
    click(control(box, "push button", button))
    screen.expect_windows(*others)
    return said


def check(what, got, want):
    if got != want:
        raise WalkFailure(f"{what}: got {got!r}, want {want!r}")


def wait_text(what, probe, want):
    wait_until(f"{what} == {want!r}", lambda: (lambda seen: (seen == want, seen))(probe()))



# ---- the study road ---------------------------------------------------------------------------

def study_road(screen, content, log):
    menu = screen.expect_windows(MENU)
    click(control(menu, "push button", "同步训练"))
    hub = screen.expect_windows(HUB)

    # A chapter: its sections fill the list; a section: its overview shows.
    items = syllabus_items(content, CHOICE_CHAPTER)
    click(control(hub, "radio button", CHOICE_CHAPTER))
    wait_for("the sections of " + CHOICE_CHAPTER,
             lambda: [c.get_name() for c in controls(screen.windows()[HUB], "list item")] == [n for n, _ in items])
    overview = dict(items)[CHOICE_SECTION]
    click(control(screen.windows()[HUB], "list item", CHOICE_SECTION))
    wait_text("the overview", lambda: texts(screen.windows()[HUB])[0], norm(overview))
    log(f"hub: {CHOICE_CHAPTER} / {CHOICE_SECTION}, overview shown")

    click(control(screen.windows()[HUB], "push button", "本章节同步习题训练"))
    choice = screen.expect_windows(CHOICE)
    control(choice, "label", CHOICE_CHAPTER)
    control(choice, "label", CHOICE_SECTION)
    check("stem box at the start", texts(choice)[0], "请单击“下一题”按钮开始做第一套题")

    # "下一题" through the whole section, each question as the bank has it.
    qs = questions(content, ["choice/form6.txt", "choice/form6-b.txt"], CHOICE_CHAPTER, CHOICE_SECTION)
    letters = "ABCD"
    for n, q in enumerate(qs, start=1):
        click(control(screen.windows()[CHOICE], "push button", "下一题"))
        wait_text(f"stem of question {n}", lambda: texts(screen.windows()[CHOICE])[0], norm(q["stem"]))
        choice = screen.windows()[CHOICE]
        options = [c.get_name() for c in controls(choice, "radio button")]
        check(f"options of question {n}", options, [norm(q[k]) for k in letters])
        check(f"verdict box of question {n}", texts(choice)[1], "")
        if n == 1:
            # A wrong pick, then the right one; then the analysis of this question.
            key = letters.index(q["key"].strip())
            wrong = (key + 1) % 4
            click(controls(choice, "radio button")[wrong])
            wait_text("verdict after a wrong pick", lambda: texts(screen.windows()[CHOICE])[1], "错误")
            click(controls(screen.windows()[CHOICE], "radio button")[key])
            wait_text("verdict after the right pick", lambda: texts(screen.windows()[CHOICE])[1], "正确")
            chosen = [checked(c) for c in controls(screen.windows()[CHOICE], "radio button")]
            check("options chosen after the right pick", chosen, [i == key for i in range(4)])
            click(control(screen.windows()[CHOICE], "push button", "分析"))
            review = screen.expect_windows(REVIEW, CHOICE)
            check("analysis", texts(review)[0], norm(q.get("analysis", "")))
            close_by_frame(screen, REVIEW)
            screen.expect_windows(CHOICE)
            log("question 1: wrong pick 错误, right pick 正确, 分析 shows its analysis")
    log(f"{len(qs)} questions stepped through, each as stored")

    # One step past the last question: the end-of-set message.
    click(control(screen.windows()[CHOICE], "push button", "下一题"))
    prompt = screen.expect_windows(PROMPT, CHOICE)
    said = " ".join(c.get_name() for c in controls(prompt, "label"))
    if "本套选择题已做完" not in said:
        raise WalkFailure(f"end-of-set message: {said!r}")
    click(control(prompt, "push button", "确定"))
    screen.expect_windows(CHOICE)
    log("end of the set reported, message closed")

    # The switch to fill-in, one question answered and reviewed.
    pick_from_combo(screen, CHOICE, FILLIN)
    fill = screen.expect_windows(FILLIN)
    control(fill, "label", CHOICE_CHAPTER)
    control(fill, "label", CHOICE_SECTION)
    check("fill-in stem box at the start", texts(fill)[0], "请单击“下一题”按钮开始做填空题")
    fq = questions(content, ["practice/fillin-basics.txt", "practice/fillin-c.txt"], CHOICE_CHAPTER, CHOICE_SECTION)[0]
    click(control(fill, "push button", "下一题"))
    wait_text("fill-in stem 1", lambda: texts(screen.windows()[FILLIN])[0], norm(fq["stem"]))
    click(text_boxes(screen.windows()[FILLIN])[1])
    xdotool("type", "--delay", "20", "p=&a")
    wait_text("the typed answer", lambda: texts(screen.windows()[FILLIN])[1], "p=&a")
    click(control(screen.windows()[FILLIN], "push button", "评析"))
    review = screen.expect_windows(REVIEW, FILLIN)
    want = "你输入的答案是：p=&a\n" + norm(fq["key"]) + ("\n" + norm(fq["analysis"]) if "analysis" in fq else "")
    check("fill-in review", texts(review)[0], want)
    close_by_frame(screen, REVIEW)
    screen.expect_windows(FILLIN)
    log("填空题: question 1 answered, 评析 shows the answer and the key")

    pick_from_combo(screen, FILLIN, CHOICE)
    choice = screen.expect_windows(CHOICE)
    check("stem box after coming back", texts(choice)[0], "请单击“下一题”按钮开始做第一套题")
    click(control(choice, "push button", "返回"))
    hub = screen.expect_windows(HUB)
    log("back to 选择题, then 返回 to the hub")

    # The program examples of a chapter: error fix first, then the programming task.
    chapter, task = first_example_chapter(content)
    click(control(hub, "radio button", chapter))
    wait_for("程序实例 in the list", lambda: controls(screen.windows()[HUB], "list item", PROGRAM_EXAMPLES))
    click(control(screen.windows()[HUB], "list item", PROGRAM_EXAMPLES))
    click(control(screen.windows()[HUB], "push button", "本章节同步习题训练"))
    screen.expect_windows(ERRORFIX, PROMPT)
    click(control(screen.windows()[PROMPT], "push button", "关闭提示"))
    fix = screen.expect_windows(ERRORFIX)
    control(fix, "label", chapter)
    if not texts(fix)[0].strip():
        raise WalkFailure("the error-fix window shows no exercise")
    log(f"程序实例 of {chapter}: 改错题 shown with its hint, hint closed")

    pick_from_combo(screen, ERRORFIX, "编程题")
    prog = screen.expect_windows(PROGRAMMING)
    control(prog, "label", chapter)
    wait_text("the programming task", lambda: texts(screen.windows()[PROGRAMMING])[0], norm(task["text"]))
    click(control(screen.windows()[PROGRAMMING], "push button", "提示"))
    hint = screen.expect_windows(ANSWER_HINT, PROGRAMMING)
    check("the reference program", texts(hint)[0], norm(task["reference"]))
    close_by_frame(screen, ANSWER_HINT)
    screen.expect_windows(PROGRAMMING)
    click(control(screen.windows()[PROGRAMMING], "push button", "返回"))
    hub = screen.expect_windows(HUB)
    log("编程题: task and reference program as stored; 返回 to the hub")

    click(control(hub, "push button", "返回"))
    screen.expect_windows(MENU)


# ---- the test road ----------------------------------------------------------------------------

def test_road(screen, content, log):
    """"测验评析": a chapter of the first test window answered in part, marked and reviewed; back
    to a fresh test window, a chapter of the second one picked there and taken over by it,
    answered, marked and reviewed; back to the main menu."""
    menu = screen.expect_windows(MENU)
    click(control(menu, "push button", "测验评析"))
    test = screen.expect_windows(TEST)
    check("the chapter box at the start", combo_text(test), "程序设计基本概念")
    check("the question box at the start", texts(test)[0], TEST_NOTICE)

    # The first window's chapter: right, wrong and left-out answers in every section.
    pick_from_combo(screen, TEST, FIRST_TEST_CHAPTER)
    wait_text("the start text after the pick", lambda: texts(screen.windows()[TEST])[0], "提示：请单击“下一题”按钮开始测验")
    qs, table, reviews = test_questions(content, FIRST_TEST_CHAPTER)
    plan = {n: "right" for n in range(1, len(qs) + 1)}
    plan.update({2: "wrong", len(qs): None, len(qs) - 3: None, len(qs) - 1: "wrong"})
    answers = answer_chapter_test(screen, qs, table, plan)
    log(f"{FIRST_TEST_CHAPTER}: {len(qs)} questions stepped through, {len(answers)} answered, end of the test reported")
    review = mark_chapter_test(screen, FIRST_TEST_CHAPTER, table, answers, MAGENTA, log)
    for n in (2, len(qs)):  # a wrong answer and a left-out one
        click(review["numbers"][n - 1])
        wait_text(f"the review of question {n}", lambda: text_of(review["box"]), norm(reviews[n]))
    log(f"题号 2 and {len(qs)}: their review texts as stored")

    click(control(screen.windows()[TEST_REVIEW], "push button", "返回"))
    test = screen.expect_windows(TEST)
    check("the chapter box of the first test window come back", combo_text(test), "程序设计基本概念")
    check("the question box of the first test window come back", texts(test)[0], TEST_NOTICE)
    log("返回 to a fresh first test window")

    # A chapter of the second window, picked in the first: the second takes it over.
    pick_from_combo(screen, TEST, SECOND_TEST_CHAPTER)
    wait_text("the start text after the hand-over", lambda: texts(screen.windows()[TEST])[0], "提示：请单击“下一题”按钮开始测验")
    screen.expect_windows(TEST)
    check("the chapter box after the hand-over", combo_text(screen.windows()[TEST]), SECOND_TEST_CHAPTER)
    qs, table, reviews = test_questions(content, SECOND_TEST_CHAPTER)
    answers = answer_chapter_test(screen, qs, table, {n: "right" for n in range(1, len(qs) + 1)})
    log(f"{SECOND_TEST_CHAPTER}, taken over by the second test window: {len(qs)} questions answered right")
    review = mark_chapter_test(screen, SECOND_TEST_CHAPTER, table, answers, PINK, log)
    click(review["numbers"][2])
    wait_text("the review of question 3", lambda: text_of(review["box"]), norm(reviews[3]))
    log("题号 3: its review text as stored")

    click(control(screen.windows()[TEST_REVIEW], "push button", "返回"))
    test = screen.expect_windows(TEST)
    check("the chapter box of the second test window come back", combo_text(test), "")
    check("the question box of the second test window come back", texts(test)[0], TEST_NOTICE)
    click(control(test, "push button", "返回"))
    screen.expect_windows(MENU)
    log("返回 to a fresh second test window, then 返回 to the main menu")


def answer_chapter_test(screen, qs, table, plan):
    """Steps through every question of the chapter on screen and answers as planned ("right",
    "wrong" or None for none), then steps past the end; returns the letters given by number."""
    letters = "ABCD"
    window = screen.windows()[TEST]
    box = text_boxes(window)[0]
    grid = labels_at(window)
    answer_cells = [a for _x, _n, a in row_of(grid, "答案")]
    next_button = control(window, "push button", "下一题")
    answers = {}
    for n, q in enumerate(qs, start=1):
        click(next_button)
        wait_text(f"stem of question {n}", lambda: text_of(box), norm(q["stem"]))
        options = controls(window, "radio button")
        check(f"options of question {n}", [c.get_name() for c in options], [norm(q[k]) for k in letters])
        check(f"options chosen on question {n}", [checked(c) for c in options], [False] * 4)
        if plan.get(n):
            key = letters.index(table["keys"][n - 1])
            pick = key if plan[n] == "right" else (key + 1) % 4
            click(options[pick])
            answers[n] = letters[pick]
            wait_text(f"the letter of question {n} in the grid", lambda: answer_cells[n - 1].get_name(), letters[pick])
    check("the answer row of the grid", [a.get_name() for a in answer_cells],
          [answers.get(k, "") for k in range(1, len(answer_cells) + 1)])
    click(next_button)
    said = answer_box(screen, PROMPT, "确定", TEST)
    if "本章测验完毕" not in said:
        raise WalkFailure(f"end-of-test message: {said!r}")
    return answers


def mark_chapter_test(screen, chapter, table, answers, after_last, log):
    """"评析" on the test window: the number cells coloured by answer (the cells after the last
    question in `after_last`), the answers and keys, the percentages beside their sections and
    the verdict as the table gives them. Returns the review's number cells and review box."""
    session = screen.session
    click(control(screen.windows()[TEST], "push button", "评析"))
    review = screen.expect_windows(TEST_REVIEW)
    percents, verdict = expected_marking(table, answers)
    boxes = text_boxes(review)
    check("the verdict", text_of(boxes[0]), norm(verdict))
    check("the review box", text_of(boxes[1]).strip("\u3000"), "说明：单击题号可查看该题的试题评析！")

    labels = labels_at(review)
    check("the chapter reviewed", [n for _x, n, _a in row_of(labels, "本次测验评析项目：")], [chapter])
    numbers = [a for _x, _n, a in row_of(labels, "题号")]
    check("the number cells", [a.get_name() for a in numbers], [str(k) for k in range(1, 41)])
    count = len(table["keys"])
    check("the answer cells", [a.get_name() for _x, _n, a in row_of(labels, "你选择的答案")],
          [answers.get(k, "") for k in range(1, 41)])
    check("the key cells", [a.get_name() for _x, _n, a in row_of(labels, "本题正确答案")],
          list(table["keys"]) + [""] * (40 - count))
    want = [RED if answers.get(k) == table["keys"][k - 1] else PINK if k not in answers else YELLOW
            for k in range(1, count + 1)] + [after_last] * (40 - count)
    wait_text("the colours of the number cells", lambda: [background(session, a) for a in numbers], want)

    # The result table: each section's name with its percentage beside it, the sections in
    # their places in order (the left block's two rows, then the right block's), nothing else.
    head = min(y for _x, y, n, _a in labels if n == "章节")
    end = min(y for _x, y, n, _a in labels if n == "结论")
    table_cells = [(x, y, n) for x, y, n, _a in labels if head <= y < end and n]
    places = []
    for (name, *_), p in zip(table["sections"], percents):
        at = [(x, y) for x, y, n in table_cells if n == name]
        if len(at) != 1:
            raise WalkFailure(f"section {name!r} shown {len(at)} times in the result table")
        x0, y0 = at[0]
        beside = sorted((x, n) for x, y, n in table_cells if y == y0 and x > x0)
        check(f"the percentage beside {name}", beside[0][1] if beside else None, str(p))
        places.append((x0, y0))
    check("the order of the sections", places, sorted(places))
    check("the result table", sorted(n for _x, _y, n in table_cells),
          sorted(["测验结果", "章节", "章节", "正确率（%）", "正确率（%）"] + [s[0] for s in table["sections"]]
                 + [str(p) for p in percents]))
    log(f"评析 of {chapter}: colours, percentages {percents} and the verdict as the scoring table gives them")
    return {"numbers": numbers, "box": boxes[1]}


# ---- the exam roads ---------------------------------------------------------------------------

def exam_roads(screen, content, log):
    """"模拟考试": a training run, an exam and a second exam, each from the mode choice back to it."""
    exam = ExamContent(content)
    menu = screen.expect_windows(MENU)
    click(control(menu, "push button", "模拟考试"))
    mode = screen.expect_windows(MODE)
    check("the modes at the start", [checked(control(mode, "radio button", m)) for m in ("训练模式", "考试模式")],
          [True, False])
    training_road(screen, exam, log)
    paper = exam_run(screen, exam, log, first=True)
    exam_run(screen, exam, log, first=False, paper=paper)
    click(control(screen.windows()[MODE], "push button", "返回"))
    screen.expect_windows(MENU)
    log("返回 to the main menu")


def bar_clock(bar):
    """The bar's minutes, separator and seconds labels."""
    labels = labels_at(bar)
    clock = sorted((x, a) for x, _n, a in row_of(labels, ":"))
    if len(clock) != 2:
        raise WalkFailure(f"the bar's clock has {len(clock)} figures")
    return clock[0][1], clock[1][1]


def check_bar(screen, minutes, seconds):
    bar = screen.windows()[BAR]
    control(bar, "label", EXAMINEE)
    control(bar, "label", TICKET)
    m, s = bar_clock(bar)
    check("the bar's clock", (m.get_name(), s.get_name()), (minutes, seconds))


def top_page(main):
    """The page of the exam main window on top: the last of its pages shown (all four are at
    first, stacked, the 选择题 page last and on top)."""
    pages = [c for c in page_children(main) if c is not None and c.get_role_name() == "panel" and showing(c)]
    return pages[-1]


def page_spots(page):
    return {c.get_name(): c for c in page_children(page) if c.get_role_name() == "filler" and c.get_name()}


def page_children(page):
    return [page.get_child_at_index(i) for i in range(page.get_child_count())]


def click_page_spot(screen, name):
    """Clicks a hot spot of the exam main window's page on top, found by the words of its drawn
    button."""
    spots = page_spots(top_page(screen.windows()[EXAM_MAIN]))
    if name not in spots:
        raise WalkFailure(f"no hot spot {name!r} on the page on top: {sorted(spots)}")
    click(spots[name])


def wait_page(screen, spot, task_text):
    """Waits until the page on top is the one with this hot spot and shows this task text
    (None: a page without one); returns the page."""
    def probe():
        page = top_page(screen.windows()[EXAM_MAIN])
        boxes = [c for c in page_children(page) if c.get_role_name() == "text"]
        seen = (spot in page_spots(page), text_of(boxes[0]) if boxes else None)
        return seen == (True, task_text), seen
    wait_until(f"the page with {spot!r}", probe)
    return top_page(screen.windows()[EXAM_MAIN])


def training_road(screen, exam, log):
    click(control(screen.windows()[MODE], "push button", "确定"))
    chooser = screen.expect_windows(CHOOSER)
    control(chooser, "label", "上机")
    control(chooser, "label", "训练")
    check("the paper at the start", combo_text(chooser), "第1套")
    check("the introduction", texts(chooser)[0], norm(exam.introduction))
    log("训练模式: the set chooser with 上机 训练, 第1套 and the introduction as stored")

    click(control(chooser, "push button", "确定"))
    screen.expect_windows(EXAM_MAIN, BAR)
    check_bar(screen, "119", "60")
    wait_page(screen, "开始作答", None)
    log("确定: the bar at 119:60 and the exam main window on its 选择题 page")

    # The operation pages: each task as the bank builds it; its analysis and steps.
    op = exam.operation
    windows = (EXAM_MAIN, BAR)
    click_page_spot(screen, "程序填空题")
    page = wait_page(screen, "程序填空题", norm(op[("task", 41)]))
    open_analysis(screen, page, op[("answer", 41)], exam.steps[41], windows)
    click_page_spot(screen, "下一题")
    screen.expect_windows(*windows)  # a step closes the analysis and the steps
    page = wait_page(screen, "程序修改题", norm(op[("task", 42)]))
    open_analysis(screen, page, op[("answer", 42)], exam.steps[42], windows)
    click_page_spot(screen, "程序设计题")  # a tab leaves them open
    page = wait_page(screen, "程序设计题", norm(op[("task", 43)]))
    screen.expect_windows(*windows, ANALYSIS, STEPS)
    check("the analysis after a tab", texts(screen.windows()[ANALYSIS])[0], norm(op[("answer", 42)]))
    open_analysis(screen, page, op[("answer", 43)], exam.steps[43], windows, steps_open=True)
    click_page_spot(screen, "选择题")
    screen.expect_windows(*windows)
    wait_page(screen, "开始作答", None)
    log("the three operation tasks as stored, each 试题分析 with its answer and 操作步骤 with its steps")

    # The choice part with the training feedback.
    paper = exam.papers["第1套"]
    click_page_spot(screen, "开始作答")
    choice = screen.expect_windows(EXAM_CHOICE, BAR)
    view = ChoiceView(screen)
    view.expect_question(paper[1], 1)
    key = "ABCD".index(paper[1]["key"])
    view.pick((key + 1) % 4)
    view.expect_feedback("您的选择不正确，请重新选择！", False)
    view.pick(key)
    view.expect_feedback("恭喜您，选择正确！", True)
    click(control(choice, "push button", "试题评析"))
    analysis = screen.expect_windows(ANALYSIS, EXAM_CHOICE, BAR)
    check("the analysis of question 1", texts(analysis)[0], norm("答案：" + paper[1]["key"] + "\r\n分析：" + paper[1]["analysis"]))
    close_by_frame(screen, ANALYSIS)
    screen.expect_windows(EXAM_CHOICE, BAR)
    log("开始作答: question 1 of 第1套; a wrong pick, a right pick, 试题评析 with its key and analysis")

    click_spot(choice, CHOICE_UPPER_NEXT)
    view.expect_question(paper[2], 2)
    view.expect_feedback("", False)
    click(view.cells[39])
    view.expect_question(paper[40], 40)
    click_spot(choice, CHOICE_LOWER_NEXT)
    said = answer_box(screen, PROMPT, "确定", EXAM_CHOICE, BAR)
    check("the message past the last question", said, "选择题到此全部完毕！")
    view.expect_question(paper[40], 40)
    view.expect_answered({1})
    log("下一题 to question 2, number 40 from the panel, past it the end message; 1 marked answered")

    click_spot(choice, CHOICE_END)
    screen.expect_windows(EXAM_MAIN, BAR)
    wait_page(screen, "开始作答", None)
    check_bar(screen, "119", "60")
    click_page_spot(screen, "程序填空题")
    wait_page(screen, "程序填空题", norm(op[("task", 41)]))
    click_page_spot(screen, "退出系统")
    screen.expect_windows(MODE)
    log("back on the 选择题 page, the clock still at 119:60; 退出系统 to the mode choice")


def open_analysis(screen, page, answer, steps, windows, steps_open=False):
    """"试题分析" on an operation page, then "操作步骤" in the analysis window."""
    click(control(page, "push button", "试题分析"))
    analysis = screen.expect_windows(ANALYSIS, *windows, *((STEPS,) if steps_open else ()))
    wait_text("the analysis", lambda: texts(screen.windows()[ANALYSIS])[0], norm(answer))
    click(control(analysis, "push button", "操作步骤"))
    screen.expect_windows(STEPS, ANALYSIS, *windows)
    wait_text("the steps", lambda: texts(screen.windows()[STEPS])[0], steps)


class ChoiceView:
    """The exam choice window on screen: its stem, options, feedback and number panel."""

    def __init__(self, screen):
        self.screen = screen
        self.window = screen.windows()[EXAM_CHOICE]
        self.stem = text_boxes(self.window)[0]
        self.options = controls(self.window, "radio button")
        page = next(c for c in page_children(self.window) if c.get_role_name() == "panel")
        panel = next(c for c in page_children(page) if c.get_role_name() == "panel")
        self.cells = [c for c in page_children(panel) if c.get_role_name() == "label" and c.get_name().isdigit()]
        check("the number panel", [c.get_name() for c in self.cells], [str(k) for k in range(1, 41)])
        wx, wy, _, _ = extents(self.window)
        self.feedback = next(c for c in descendants(self.window) if c.get_role_name() == "label"
                             and extents(c)[:2] == (wx + 3600 // 15, wy + 6720 // 15))

    def expect_question(self, q, n):
        wait_text(f"stem of question {n}", lambda: text_of(self.stem), norm(q["stem"]))
        check(f"options of question {n}", [c.get_name() for c in self.options], [norm(q[k]) for k in "ABCD"])
        check(f"options chosen on question {n}", [checked(c) for c in self.options], [False] * 4)

    def pick(self, i):
        click(self.options[i])
        wait_for(f"option {'ABCD'[i]} chosen", lambda: checked(self.options[i]))

    def expect_feedback(self, text, analysis_button):
        wait_text("the feedback", lambda: self.feedback.get_name(), text)
        check("the 试题评析 button shown", len(controls(self.window, "push button", "试题评析")), int(analysis_button))

    def expect_answered(self, numbers):
        want = [k in numbers for k in range(1, 41)]
        wait_text("the answered cells of the panel",
                  lambda: [background(self.screen.session, c) == GREEN for c in self.cells], want)


def exam_run(screen, exam, log, first, paper=None):
    """One exam from the mode choice: login, confirmation, rules, the clock; the first answers
    part of the paper, the second nothing; the sheet, the hand-in and the report. Returns the
    paper the choice part showed."""
    run = "the first exam" if first else "a second exam"
    mode = screen.windows()[MODE]
    if first:
        click(control(mode, "radio button", "考试模式"))
        wait_for("the exam mode's description",
                 lambda: controls(mode, "label", "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。"))
    click(control(mode, "push button", "确定"))
    login = screen.expect_windows(UNTITLED)
    check("the ticket entry", texts(login)[0], TICKET)
    click_spot(login, LOGIN_NEXT)
    said = answer_box(screen, EXAM_BOX, "是(Y)", UNTITLED)
    check("the login question", said, f"您输入的准考证号是：{TICKET}\n您的姓名是：{EXAMINEE}\n您的身份证号是：{ID_MASK}\n请问是否正确？")
    confirm = untitled_window(screen, "the confirmation window", lambda w: controls(w, "label", EXAMINEE))
    check("the examinee confirmed", [c.get_name() for c in controls(confirm, "label")], [TICKET, EXAMINEE, ID_MASK])
    click_spot(confirm, CONFIRM_NEXT)
    rules = untitled_window(screen, "the rules window", lambda w: controls(w, "check box"))
    control(rules, "label", "二级C语言程序设计")
    box = control(rules, "check box", "已阅读")
    check("已阅读 at the start", checked(box), False)
    log(f"{run}: login with the pre-filled ticket, 是, the confirmation and the rules")

    click_spot(rules, RULES_START)
    said = answer_box(screen, RULES_BOX, "确定", UNTITLED)
    check("the gate message", said, "只有勾选了已阅读才能进行考试！")
    click(box)
    wait_for("已阅读 ticked", lambda: checked(box))
    clicked_at = time.monotonic()
    click_spot(rules, RULES_START)
    clock = watch_clock(screen, clicked_at)
    screen.expect_windows(EXAM_MAIN, BAR)
    wait_page(screen, "开始作答", None)
    log(f"{run}: the gate box until 已阅读 is ticked; 开始考试: the clock counts down from 119:60 ({clock})")

    if first:
        click_page_spot(screen, "程序填空题")
        page = wait_page(screen, "程序填空题", norm(exam.operation[("task", 41)]))
        check("试题分析 in the exam", controls(page, "push button", "试题分析"), [])
        click_page_spot(screen, "选择题")
        wait_page(screen, "开始作答", None)
        picks, paper = answer_exam(screen, exam, log)
    else:
        picks = {}
    answered = len(picks)

    # The check-list hot spot: the sheet with the counts of this moment.
    bar = screen.windows()[BAR]
    on_screen = (EXAM_CHOICE, BAR) if first else (EXAM_MAIN, BAR)
    click_spot(bar, BAR_SHEET)
    sheet = screen.expect_windows(SHEET, *on_screen)
    labels = labels_at(sheet)
    top = [n for _x, y, n, _a in labels if y < 40]
    check("the sheet's counts", top, ["[", "43", "]", "[", f" {answered}", "]", "[", f" {43 - answered}", "]"])
    check("the sheet's question", [n for _x, n, _a in row_of(labels, "有")], [f" {43 - answered}", "试题未作答，确认交卷？"])
    cells = [a for _x, y, n, a in labels if y > 40 and n in {str(k) for k in range(1, 44)}]
    check("the sheet's cells", [c.get_name() for c in cells], [str(k) for k in range(1, 44)])
    wait_text("the sheet's answered cells", lambda: [background(screen.session, c) == GREEN for c in cells],
              [k in picks for k in range(1, 44)])
    click(control(sheet, "push button", "取消"))
    screen.expect_windows(*on_screen)
    log(f"{run}: the sheet counts {answered} answered, {43 - answered} not, and colours exactly the answered cells; 取消")

    click_spot(screen.windows()[BAR], BAR_HAND_IN)
    check_report(screen, exam, paper, picks, log, run)
    click(control(screen.windows()[REPORT], "push button", "退出"))
    mode = screen.expect_windows(MODE)
    check("the modes after the exam", [checked(control(mode, "radio button", m)) for m in ("训练模式", "考试模式")],
          [False, True])
    log(f"{run}: 退出 to the mode choice, still in 考试模式")
    return paper


def untitled_window(screen, what, has):
    """Waits until the one window on screen is an untitled one that `has` says is the window
    wanted (the login, confirmation and rules windows follow each other without a title)."""
    window = wait_for(what, lambda: next((w for n, w in screen.window_list() if n == UNTITLED and has(w)), None))
    screen.expect_windows(UNTITLED)
    return window


def watch_clock(screen, clicked_at):
    """The bar from the moment it shows: its minutes at 119 and its seconds counting down from
    60, seen to move twice. However late the walk looks, the clock cannot have moved more often
    than whole seconds have passed since the click that started it, so a clock that did not
    start afresh at 119:60, or runs fast, shows. Returns what was seen."""
    bar = wait_for("the clock bar", lambda: screen.windows().get(BAR))
    minutes, seconds = wait_for("the bar's clock", lambda: bar_clock(bar))
    seen = []

    def probe():
        figures = (minutes.get_name(), seconds.get_name())
        if not seen or seen[-1][1] != figures:
            seen.append((time.monotonic() - clicked_at, figures))
        return len(seen) >= 3, [f for _t, f in seen]
    wait_until("the seconds to move twice", probe)
    check("the minutes", {f[0] for _t, f in seen}, {"119"})
    shown = ", ".join(f"{m}:{s} at {t:.1f} s" for t, (m, s) in seen)
    for t, (m, s) in seen:
        # A timer of a second may come a little early (up to 5% a tick, which adds up): one
        # tick per 0.9 s at the most leaves room for that.
        if not s.isdigit() or int(s) < 60 - int(t / 0.9):
            raise WalkFailure(f"the clock showed {m}:{s} {t:.2f} s after the start, counting down from 119:60: {shown}")
    if any(int(b) >= int(a) for (_ta, (_ma, a)), (_tb, (_mb, b)) in zip(seen, seen[1:])):
        raise WalkFailure(f"the seconds did not count down: {shown}")
    return shown


def answer_exam(screen, exam, log):
    """开始作答 in an exam: the paper's first question, picks without feedback on part of the
    paper (one question picked twice), the answered cells of the panel; returns the letters that
    stand by number and the paper shown."""
    click_page_spot(screen, "开始作答")
    choice = screen.expect_windows(EXAM_CHOICE, BAR)
    view = ChoiceView(screen)
    shown = wait_for("the first question", lambda: [text_of(view.stem)] + [c.get_name() for c in view.options])
    titles = [t for t in PAPERS if [norm(exam.papers[t][1][k]) for k in ("stem", "A", "B", "C", "D")] == shown]
    if len(titles) != 1:
        raise WalkFailure(f"question 1 is of no paper of the bank: {shown!r}")
    paper = titles[0]
    qs = exam.papers[paper]
    view.expect_question(qs[1], 1)
    letters = "ABCD"
    picks = {}

    def pick(n, right):
        key = letters.index(qs[n]["key"])
        i = key if right else (key + 1) % 4
        view.pick(i)
        picks[n] = letters[i]
        view.expect_feedback("", False)

    pick(1, True)
    click_spot(choice, CHOICE_UPPER_NEXT)
    view.expect_question(qs[2], 2)
    pick(2, False)
    click(view.cells[4])
    view.expect_question(qs[5], 5)
    pick(5, True)
    pick(5, False)  # the second pick stands
    click(view.cells[39])
    view.expect_question(qs[40], 40)
    pick(40, True)
    view.expect_answered(set(picks))
    log(f"开始作答: {paper}, questions 1, 2, 5 (twice) and 40 picked, no feedback, their cells marked")
    return picks, paper


def check_report(screen, exam, paper, picks, log, run):
    """The score report: a row per question with the picks, keys and scores; number 1 shown and
    highlighted; a choice number and an operation number clicked show their question."""
    report = screen.expect_windows(REPORT)
    qs = exam.papers[paper]
    rx, ry, _, _ = extents(report)
    grid = {}
    for x, y, name, acc in labels_at(report):
        grid[(x, y)] = acc
    lefts = [(240, 960, 1680, 2400, 3120, 3840), (4560, 5280, 6000, 6720, 7440, 8160)]

    def cells(n):
        block, row = (0, n - 1) if n <= 22 else (1, n - 23)
        top = (720 + 360 * row) // 15
        found = [grid.get((left // 15, top)) for left in lefts[block]]
        if None in found:
            raise WalkFailure(f"row {n} of the report is not where the grid has it")
        return found

    rows = {n: cells(n) for n in range(1, 44)}
    got = [[c.get_name() for c in rows[n]] for n in range(1, 44)]
    want = []
    for n in range(1, 44):
        if n <= 40:
            key = qs[n]["key"]
            want.append([str(n), "1", "1" if picks.get(n) == key else "0", "选择题", key, picks.get(n, "")])
        else:
            want.append([str(n), "24" if n == 43 else "18", "0", {41: "程序填空", 42: "程序修改", 43: "程序设计"}[n], "", ""])
    for n, (g, w) in enumerate(zip(got, want), start=1):
        check(f"row {n} of the report", g, w)

    boxes = text_boxes(report)

    def expect_view(n):
        if n <= 40:
            q = qs[n]
            text1 = "\r\n".join([q["stem"], q["A"], q["B"], q["C"], q["D"]])
            text2 = "答案：" + q["key"] + "\r\n分析：" + q["analysis"]
        else:
            text1, text2 = exam.operation[("task", n)], exam.operation[("answer", n)]
        wait_text(f"the question shown for number {n}", lambda: [text_of(b) for b in boxes], [norm(text1), norm(text2)])
        wait_text(f"the highlighted number {n}", lambda: [background(screen.session, rows[k][0]) for k in range(1, 44)],
                  [HIGHLIGHT if k == n else WHITE for k in range(1, 44)])

    expect_view(1)
    log(f"{run}: 交卷 shows the report alone: 43 rows with the picks, keys and scores; number 1 shown")
    for n in ((5, 41) if picks else (40,)):
        click(rows[n][0])
        expect_view(n)
    log(f"{run}: {'numbers 5 and 41 show their questions and answers' if picks else 'number 40 shows its question and answer'},"
        " each highlighted alone")


# ---- the program's end ------------------------------------------------------------------------

def end_program(screen, session, log):
    click(control(screen.expect_windows(MENU), "push button", "退出"))
    try:
        rc = session.proc.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise WalkFailure("the program did not end after 退出")
    check("exit code", rc, 0)
    faults = [line for line in session.stderr().splitlines()
              if any(mark in line for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                                "runtime error:", "QObject::", "QWidget::", "Segmentation"))]
    if faults:
        raise WalkFailure("faults reported on the error output:\n" + session.stderr())
    log("退出: the program ended with exit code 0")


# ---- the display going away -------------------------------------------------------------------

DISPLAY_STAGES = ("menu", "exam")


def display_loss(program, content, stage):
    """The display goes away under the running program (a log-out, the X server restarting, a
    dropped ssh -X link): at the main menu ("menu"), or with the mock exam's windows loaded
    ("exam"). The program must end by itself within seconds with an exit code, not by a signal,
    and nothing on its error output may report a fault."""
    session = Session(program, content)
    try:
        session.start()
        screen = Screen(session)
        menu = screen.expect_windows(MENU)
        if stage == "exam":
            click(control(menu, "push button", "模拟考试"))
            click(control(screen.expect_windows(MODE), "push button", "确定"))
            click(control(screen.expect_windows(CHOOSER), "push button", "确定"))
            screen.expect_windows(EXAM_MAIN, BAR)
        session.x.close()
        session.xvfb.kill()
        session.xvfb.wait()
        session.xvfb = None
        try:
            rc = session.proc.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise WalkFailure(f"{stage}: the program went on running without its display")
        if rc < 0:
            raise WalkFailure(f"{stage}: the program died by signal {-rc} when its display went away:\n"
                              + session.stderr())
        faults = [line for line in session.stderr().splitlines()
                  if any(mark in line for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                                    "runtime error:", "Segmentation"))]
        if faults:
            raise WalkFailure(f"{stage}: faults reported on the error output:\n" + session.stderr())
        print(f"  {stage}: the display went away; the program ended with exit code {rc}", flush=True)
    finally:
        session.stop()


def display_losses(program, content):
    """Each stage in a run of its own: the accessibility bus of one display serves one run."""
    failed = False
    for stage in DISPLAY_STAGES:
        run = subprocess.run([sys.executable, os.path.abspath(__file__), program, content, "display-" + stage])
        failed = failed or run.returncode != 0
    return 1 if failed else 0


ROADS = {"study": study_road, "test": test_road, "exam": exam_roads}


def main():
    roads = sys.argv[3:] or list(ROADS)
    if len(sys.argv) == 4 and roads == ["display"]:
        return display_losses(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    if len(sys.argv) == 4 and roads[0] in ("display-" + s for s in DISPLAY_STAGES):
        try:
            display_loss(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), roads[0][len("display-"):])
        except WalkFailure as e:
            print("FAIL:", e)
            return 1
        print("PASS")
        return 0
    if len(sys.argv) < 3 or any(r not in ROADS for r in roads):
        print(__doc__)
        return 2
    session = Session(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        session.start()
        print(f"walking the {', '.join(roads)} road{'s' if len(roads) > 1 else ''} on", os.environ["DISPLAY"], flush=True)
        screen = Screen(session)
        t0 = time.monotonic()

        def log(s):
            print(f"  {time.monotonic() - t0:6.1f} s  {s}", flush=True)
        menu = screen.expect_windows(MENU)
        for caption in ("考试大纲", "同步训练", "测验评析", "模拟考试", "退出"):
            control(menu, "push button", caption)
        log("main menu shown")
        for road in roads:
            ROADS[road](screen, session.content, log)
        end_program(screen, session, log)
    except WalkFailure as e:
        print("FAIL:", e)
        print("program error output:\n" + session.stderr() if session.proc else "")
        return 1
    finally:
        session.stop()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
