#!/usr/bin/python3
"""The study road as a user meets it: the real program on a real X display.

ncre2c runs on its own Xvfb display. Every action is a real mouse click or key press sent
through the X server (xdotool); windows are closed through the window-manager protocol
(WM_DELETE_WINDOW), as a frame's close box does. What the user sees is read back through the
desktop's accessibility bus (AT-SPI): window titles, captions, texts, which option is chosen.
The expected texts come from the content files themselves.

The walk: main menu -> "同步训练" -> study hub -> a chapter and a section -> choice practice ->
"下一题" through the whole section (a right and a wrong pick, "分析" on the way) -> the
end-of-set message -> "填空题" -> an answer typed -> "评析" -> back to "选择题" -> "返回" ->
"程序实例" of a chapter -> "编程题" -> "提示" -> "返回" -> main menu -> "测验评析" -> a chapter
of the second test window picked in the first -> its questions answered through the end
message -> "评析" -> percentages and verdict -> a question number clicked -> its review text ->
"返回" to a fresh test window -> "返回" -> main menu "退出". The program must end by itself with
exit code 0 and nothing on its error output that a sanitizer or Qt reports as a fault.

Usage (needs a session bus of its own):
  dbus-run-session -- /usr/bin/python3 check/e2e/real_x_walk.py PROGRAM CONTENT_DIR
"""
import os
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
from Xlib import X, display as xdisplay, error as xerror, protocol  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "contentcheck"))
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
TEST_CHAPTER = "程序设计基础"  # a chapter of the second test window, among the first items of the list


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


# ---- reading what is on screen --------------------------------------------------------------

def showing(acc):
    return acc.get_state_set().contains(Atspi.StateType.SHOWING)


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

    def windows(self):
        app = self.app()
        out = {}
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and showing(w):
                out[w.get_name()] = w
        return out

    def x_titles(self):
        """Titles of the windows mapped on the X display (what the display itself shows)."""
        return sorted(t for _w, t in x_top_windows(self.session.x))

    def expect_windows(self, *titles):
        """Waits until exactly these windows are on screen, both on the bus and on the display;
        returns the first of them."""
        want = sorted(titles)

        def probe():
            seen = (sorted(self.windows()), self.x_titles())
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


def pick_from_combo(screen, window_title, item):
    """Opens the combo's list by its arrow and clicks an entry, as a user picks a kind."""
    window = screen.windows()[window_title]
    combo = controls(window, "combo box")[0]
    x, y, w, h = extents(combo)
    click_at(x + w - 6, y + h // 2)

    def entry():
        for c in controls(screen.windows().get(window_title, window), "list item", item):
            if c.get_parent().get_role_name() == "list" and c.get_parent().get_parent().get_role_name() == "combo box":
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


def check(what, got, want):
    if got != want:
        raise WalkFailure(f"{what}: got {got!r}, want {want!r}")


def wait_text(what, probe, want):
    wait_until(f"{what} == {want!r}", lambda: (lambda seen: (seen == want, seen))(probe()))


# ---- the walk ---------------------------------------------------------------------------------

def walk(session):
    content = session.content
    screen = Screen(session)
    t0 = time.monotonic()
    log = lambda s: print(f"  {time.monotonic() - t0:6.1f} s  {s}", flush=True)

    # The main menu comes up alone.
    menu = screen.expect_windows(MENU)
    for caption in ("考试大纲", "同步训练", "测验评析", "模拟考试", "退出"):
        control(menu, "push button", caption)
    log("main menu shown")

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
            chosen = [c.get_state_set().contains(Atspi.StateType.CHECKED)
                      for c in controls(screen.windows()[CHOICE], "radio button")]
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
    menu = screen.expect_windows(MENU)
    chapter_test(screen, content, menu, log)
    click(control(screen.windows()[MENU], "push button", "退出"))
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


def chapter_test(screen, content, menu, log):
    """"测验评析": a chapter of the second test window picked in the first, answered, marked and
    reviewed; back to the test window and to the main menu."""
    qs, table, reviews = test_questions(content, TEST_CHAPTER)

    click(control(menu, "push button", "测验评析"))
    test = screen.expect_windows(TEST)
    check("the chapter box at the start", combo_text(test), "程序设计基本概念")
    check("the question box at the start", texts(test)[0],
          "  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。")
    pick_from_combo(screen, TEST, TEST_CHAPTER)
    wait_text("the start text after the pick", lambda: texts(screen.windows()[TEST])[0], "提示：请单击“下一题”按钮开始测验")
    log(f"测验评析: {TEST_CHAPTER} picked in the first test window, the second took it over")

    # Question 1 answered right, question 2 wrong, the others left; then past the end.
    letters = "ABCD"
    answers = {}
    for n, q in enumerate(qs, start=1):
        click(control(screen.windows()[TEST], "push button", "下一题"))
        wait_text(f"stem of question {n}", lambda: texts(screen.windows()[TEST])[0], norm(q["stem"]))
        options = [c.get_name() for c in controls(screen.windows()[TEST], "radio button")]
        check(f"options of question {n}", options, [norm(q[k]) for k in letters])
        if n <= 2:
            key = letters.index(table["keys"][n - 1])
            pick = key if n == 1 else (key + 1) % 4
            click(controls(screen.windows()[TEST], "radio button")[pick])
            answers[n] = letters[pick]
            wait_for(f"the letter of question {n} in the grid",
                     lambda: controls(screen.windows()[TEST], "label", letters[pick]))
    click(control(screen.windows()[TEST], "push button", "下一题"))
    prompt = screen.expect_windows(PROMPT, TEST)
    said = " ".join(c.get_name() for c in controls(prompt, "label"))
    if "本章测验完毕" not in said:
        raise WalkFailure(f"end-of-test message: {said!r}")
    click(control(prompt, "push button", "确定"))
    screen.expect_windows(TEST)
    log(f"{len(qs)} questions stepped through, two answered, end of the test reported")

    click(control(screen.windows()[TEST], "push button", "评析"))
    review = screen.expect_windows(TEST_REVIEW)
    control(review, "label", TEST_CHAPTER)
    percents, verdict = expected_marking(table, answers)
    check("the verdict", texts(review)[0], norm(verdict))
    shown = [c.get_name() for c in controls(review, "label")]
    for (name, *_), p in zip(table["sections"], percents):
        if name not in shown or str(p) not in shown:
            raise WalkFailure(f"section {name} with {p} not in the result table: {shown!r}")
    check("the review box", texts(review)[1].strip("\u3000"), "说明：单击题号可查看该题的试题评析！")
    log(f"评析: percentages {percents} and the verdict as the scoring table gives them")

    click(control(review, "label", "2"))
    wait_text("the review of question 2", lambda: texts(screen.windows()[TEST_REVIEW])[1], norm(reviews[2]))
    log("题号 2: its review text as stored")

    click(control(screen.windows()[TEST_REVIEW], "push button", "返回"))
    test = screen.expect_windows(TEST)
    check("the chapter box of the test window come back", combo_text(test), "")
    check("the question box of the test window come back", texts(test)[0],
          "  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。")
    click(control(test, "push button", "返回"))
    screen.expect_windows(MENU)
    log("返回 to a fresh test window, then 返回 to the main menu")


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    session = Session(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    try:
        session.start()
        print("walking the study road on", os.environ["DISPLAY"], flush=True)
        walk(session)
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
