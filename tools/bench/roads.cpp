#include "roads.h"

#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/main_window.h"
#include "practice/choice/choice_bank.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"
#include "shell/syllabus_window.h"
#include "tests/review/review_window.h"
#include "tests/window/chapters.h"
#include "tests/window/test_window.h"
#include "ui/clock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>

#include <algorithm>

namespace bench {

using ui::form;

// ---- the platform ---------------------------------------------------------------------------

ui::MsgAnswer BenchPlatform::messageBox(const ui::MessageBoxCall&) {
    if (answers.empty()) return ui::MsgAnswer::Ok;
    const ui::MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

double BenchPlatform::rnd() {
    if (draws.empty()) return 0;
    const double r = draws.front();
    draws.pop_front();
    return r;
}

namespace {
BenchPlatform* installed = nullptr;
} // namespace

void installBenchPlatform() {
    auto p = std::make_unique<BenchPlatform>();
    installed = p.get();
    ui::setPlatform(std::move(p));
}

BenchPlatform& benchPlatform() {
    if (!installed) qFatal("the benchmark's platform is not in place");
    return *installed;
}

void settle() {
    QCoreApplication::processEvents();
    ui::flushUnloaded();
    QCoreApplication::processEvents();
}

namespace {

// ---- the user's hands -----------------------------------------------------------------------

// A click on the control that `control` names when the action runs (so that a window loaded anew
// in between is clicked in its new controls), as a user's: the left button pressed in its middle
// and, as the action itself, released there. The press is what the user did before: a button
// paints itself pressed at once, and the handler runs on the release.
void tap(Driver& d, const QString& name, std::function<QWidget*()> control, const std::vector<ui::Form*>& opens = {},
         std::function<void()> before = {}) {
    d.act(
        name,
        [control] {
            QWidget* w = control();
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        },
        opens,
        [control, before] {
            if (before) before();
            QWidget* w = control();
            QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        });
}

// Closing a window through its frame's close box.
std::function<void()> closing(ui::Form& f) {
    return [&f] {
        QCloseEvent e;
        QApplication::sendEvent(f.window(), &e);
    };
}

// The pick of item i of a combo box's list: the list is opened first (not measured), the pick
// is the Return key on item i.
void pick(Driver& d, const QString& name, std::function<ui::ComboBox&()> box, int i, const std::vector<ui::Form*>& opens = {}) {
    d.act(
        name,
        [box] {
            ui::ComboBox& b = box();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(b.view(), &press);
            if (b.view()->isVisible()) b.hidePopup();
        },
        opens,
        [box, i] {
            ui::ComboBox& b = box();
            b.showPopup();
            b.view()->setCurrentIndex(b.model()->index(i, b.modelColumn(), b.rootModelIndex()));
        });
}

// ---- the study road -------------------------------------------------------------------------

shell::Form2& hub() { return form<shell::Form2>(); }

// Chapter k and its item `item` chosen in the study hub.
void chooseItem(Driver& d, int k, int item) {
    d.act({}, [k, item] {
        if (!hub().Optton(k).Value()) hub().Optton(k).setValue(true);
        hub().List1().setListIndex(item);
    });
}

practice::ChoiceWindow& choiceWindowOf(int k) {
    return shell::isFirstChoiceWindowChapter(k) ? static_cast<practice::ChoiceWindow&>(form<practice::Form6>())
                                                : form<practice::Form31>();
}

// The number of choice questions of the section on screen, and whether one step past the last
// one shows the end message.
std::pair<int, bool> choiceQuestions(practice::ChoiceWindow& w) {
    const QString chapter = w.Label3().Caption(), section = w.Label4().Caption();
    const practice::ChoiceBank& bank = w.bank();
    const practice::StemLookup end = bank.stem(chapter, section, 1 << 20);
    int questions = end.result == practice::StemLookup::PastEnd ? end.last : 0;
    if (end.result == practice::StemLookup::NoSection)
        while (bank.key(chapter, section, questions + 1))
            ++questions; // keys without stems
    return {questions, end.result == practice::StemLookup::PastEnd};
}

// Choice practice of the section on screen (at most `limit` questions), each question picked
// and, every other one, analysed; then fill-in practice of the section (at most `fillLimit`) and
// back to the choice window. In a whole walk, one step past the end of each.
void practiseSection(Driver& d, practice::ChoiceWindow& w, Extent e, int limit, int fillLimit) {
    const QString win = w.name();
    const QString chapter = w.Label3().Caption(), section = w.Label4().Caption();
    auto [questions, pastEnd] = choiceQuestions(w);
    questions = std::min(questions, limit);
    for (int q = 1; q <= questions; ++q) {
        tap(d, QStringLiteral("下一题 (%1 cmd_Click)").arg(win), [&w] { return &w.cmd(1); });
        tap(d, QStringLiteral("a pick (%1 Optbutton_Click)").arg(win), [&w, q] { return &w.Optbutton(q % 4); });
        auto& analysis = form<shell::Form9>();
        const QString name = analysis.visible() ? QStringLiteral("分析, analysis window open (%1 Command1_Click)").arg(win)
                                                : QStringLiteral("分析 → Form9 (%1 Command1_Click)").arg(win);
        if (q % 2 == 1 || analysis.visible()) tap(d, name, [&w] { return &w.Command1(); }, {&analysis});
        if (q % 2 == 0 && analysis.visible()) d.act({}, closing(analysis));
    }
    if (e == Extent::Whole && pastEnd) {
        tap(d, {}, [&w] { return &w.cmd(1); }, {&form<shell::Form46>()});
        tap(d, {}, [] { return &form<shell::Form46>().Command1(); });
    }
    if (form<shell::Form9>().visible()) d.act({}, closing(form<shell::Form9>()));

    auto& fill = form<practice::Form5>();
    pick(d, QStringLiteral("填空题 pick → Form5 (%1 Combo3_Click)").arg(win), [&w]() -> ui::ComboBox& { return w.Combo3(); }, 1,
         {&fill});
    const practice::FillInStemResult fillEnd = practice::fillInBank().FindFillInStem(chapter, section, 1 << 20);
    const int fillQuestions = fillEnd.kind == practice::FillInStemResult::PastEnd ? fillEnd.last : 0;
    for (int q = 1; q <= std::min(fillQuestions, fillLimit); ++q) {
        tap(d, QStringLiteral("下一题 (Form5 Command1_Click)"), [&fill] { return &fill.Command1(1); });
        d.act({}, [&fill] { fill.Text1().setText(QStringLiteral("答案")); });
        auto& analysis = form<shell::Form9>();
        tap(d,
            analysis.visible() ? QStringLiteral("评析, analysis window open (Form5 Command2_Click)")
                               : QStringLiteral("评析 → Form9 (Form5 Command2_Click)"),
            [&fill] { return &fill.Command2(); }, {&analysis});
    }
    if (e == Extent::Whole && fillQuestions > 0 && fillQuestions <= fillLimit) {
        tap(d, {}, [&fill] { return &fill.Command1(1); }, {&form<shell::Form46>()});
        tap(d, {}, [] { return &form<shell::Form46>().Command1(); });
    }
    pick(d, QStringLiteral("选择题 pick → %1 (Form5 Combo3_Click)").arg(win),
         [&fill]() -> ui::ComboBox& { return fill.Combo3(); }, 0, {&w});
}

// The program examples of the chapter from the hub: the notice closed, sets of the error-fix
// examples with "评析", then the programming examples with "提示", back to the hub.
void walkExamples(Driver& d, Extent e) {
    auto& fix = form<practice::Form7>();
    auto& prog = form<practice::Form8>();
    auto& hint = form<shell::Form47>();
    tap(d, {}, [] { return &form<shell::Form58>().Command1(); });
    const int fixSets = e == Extent::Whole ? fix.List1().ListCount() : 1;
    for (int s = 0; s < fixSets; ++s) {
        if (s > 0) d.act({}, [&fix, s] { fix.List1().setListIndex(s); });
        tap(d,
            hint.visible() ? QStringLiteral("评析, hint open (Form7 Command1_Click)")
                           : QStringLiteral("评析 → Form47 (Form7 Command1_Click)"),
            [&fix] { return &fix.Command1(); }, {&hint});
    }
    if (hint.visible()) d.act({}, closing(hint));
    pick(d, QStringLiteral("编程题 pick → Form8 (Form7 Combo3_Click)"), [&fix]() -> ui::ComboBox& { return fix.Combo3(); }, 1,
         {&prog});
    const int progSets = e == Extent::Whole ? prog.List1().ListCount() : 1;
    for (int s = 0; s < progSets; ++s) {
        if (s > 0) d.act({}, [&prog, s] { prog.List1().setListIndex(s); });
        tap(d,
            hint.visible() ? QStringLiteral("提示, hint open (Form8 Command1_Click)")
                           : QStringLiteral("提示 → Form47 (Form8 Command1_Click)"),
            [&prog] { return &prog.Command1(); }, {&hint});
    }
    if (hint.visible()) d.act({}, closing(hint));
    tap(d, QStringLiteral("返回 → Form2 (Form8 Command5_Click)"), [&prog] { return &prog.Command5(); }, {&hub()});
}

} // namespace

void walkStudyRoad(Driver& d, Extent e) {
    auto& menu = form<shell::Form59>();
    tap(d, QStringLiteral("同步训练 → Form2 (Form59 Command2_Click)"), [&menu] { return &menu.Command2(); }, {&hub()});

    // The sample: a section of each choice window (Form31 then Form6, which loads Form7 too), the
    // program examples of a C chapter. The whole road: every item of every chapter.
    std::vector<std::pair<int, int>> items;
    if (e == Extent::Sample) {
        items = {{16, 0}, {2, 0}, {2, -1}};
    } else {
        for (int k = 0; k < shell::ChapterCount; ++k)
            for (int i = 0; i < int(shell::syllabusTree().sections(k).size()); ++i)
                items.emplace_back(k, i);
    }
    for (auto [k, i] : items) {
        if (i < 0) i = int(shell::syllabusTree().sections(k).indexOf(shell::ProgramExampleItem));
        chooseItem(d, k, i);
        if (hub().List1().Text() == shell::ProgramExampleItem) {
            tap(d, QStringLiteral("hub start, 程序实例 → Form7 + Form58 (Form2 Command1_Click)"), [] { return &hub().Command1(); },
                {&form<practice::Form7>(), &form<shell::Form58>()});
            walkExamples(d, e);
            continue;
        }
        practice::ChoiceWindow& w = choiceWindowOf(k);
        tap(d, QStringLiteral("hub start → %1 (Form2 Command1_Click)").arg(w.name()), [] { return &hub().Command1(); }, {&w});
        if (e == Extent::Sample)
            practiseSection(d, w, e, k == 16 ? 8 : 2, k == 16 ? 3 : 0);
        else
            practiseSection(d, w, e, 1 << 20, 1 << 20);
        tap(d, QStringLiteral("返回 → Form2 (%1 Command5_Click)").arg(w.name()), [&w] { return &w.Command5(); }, {&hub()});
    }
    tap(d, QStringLiteral("返回 → main menu (Form2 Command3_Click)"), [] { return &hub().Command3(); }, {&menu});

    auto& syllabus = form<shell::Form21>();
    tap(d, QStringLiteral("考试大纲 → Form21 (Form59 Command1_Click)"), [&menu] { return &menu.Command1(); }, {&syllabus});
    d.act({}, closing(syllabus));
}

// ---- the chapter test -----------------------------------------------------------------------

void walkChapterTestRoad(Driver& d, Extent e) {
    using namespace chaptertest;
    auto& menu = form<shell::Form59>();
    auto& review = form<Form3>();
    tap(d, QStringLiteral("测验评析 → Form4 (Form59 Command3_Click)"), [&menu] { return &menu.Command3(); }, {&form<Form4>()});

    const QStringList box = chapterBoxList();
    QStringList chapters;
    if (e == Extent::Sample) {
        // A chapter of Form4 picked in Form4, then one of Form29 through the hand-over.
        for (const QString& c : box)
            if (isForm4Chapter(c)) {
                chapters << c;
                break;
            }
        for (const QString& c : box)
            if (!isForm4Chapter(c)) {
                chapters << c;
                break;
            }
    } else {
        chapters = box;
    }

    auto onScreen = []() -> ChapterTestWindow& {
        return form<Form29>().visible() ? static_cast<ChapterTestWindow&>(form<Form29>()) : form<Form4>();
    };
    for (const QString& chapter : chapters) {
        ChapterTestWindow& from = onScreen();
        ChapterTestWindow& t = testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29);
        const QString win = t.name();
        const QString pickName = &t == &from
                                     ? QStringLiteral("chapter pick (%1 Combo1_Click)").arg(win)
                                     : QStringLiteral("chapter pick hands over → %1 (%2 Combo1_Click)").arg(win, from.name());
        pick(d, pickName, [&from]() -> ui::ComboBox& { return from.Combo1(); }, int(box.indexOf(chapter)), {&t});

        // Every question answered but every fifth, which is left out; a third of them wrong.
        const int n = findTestChapter(chapter)->size;
        for (int q = 1; q <= n; ++q) {
            tap(d, QStringLiteral("test step 下一题 (%1 cmd_Click)").arg(win), [&t] { return &t.cmd(1); });
            if (q % 5 != 0)
                tap(d, QStringLiteral("test pick (%1 Optbutton_Click)").arg(win), [&t, q] { return &t.Optbutton(q * 3 % 4); });
        }
        if (e == Extent::Whole) {
            tap(d, {}, [&t] { return &t.cmd(1); }, {&form<shell::Form46>()}); // past the last question
            tap(d, {}, [] { return &form<shell::Form46>().Command1(); });
        }
        tap(d, QStringLiteral("评析 → Form3 (%1 Command1_Click)").arg(win), [&t] { return &t.Command1(); }, {&review});
        for (int k = 1; k <= n; ++k)
            tap(d, QStringLiteral("review number click (Form3 NumberCell_Click)"),
                [&review, k] { return &review.NumberCell(k); });
        tap(d, QStringLiteral("返回 → %1 (Form3 Command5_Click)").arg(win), [&review] { return &review.Command5(); }, {&t});
    }
    ChapterTestWindow& last = onScreen();
    tap(d, QStringLiteral("返回 → main menu (%1 Command2_Click)").arg(last.name()), [&last] { return &last.Command2(); },
        {&menu});
}

// ---- the mock exam --------------------------------------------------------------------------

namespace {

int keyIndex(int n) {
    const QString& key = shell::Module1().ExamAnswerKey[size_t(n)];
    return key.isEmpty() ? 0 : std::clamp(key.at(0).unicode() - u'A', 0, 3);
}

ui::VirtualClock& virtualClock() {
    auto* v = dynamic_cast<ui::VirtualClock*>(&ui::clock());
    if (!v) qFatal("the walks run on the virtual clock");
    return *v;
}

// 模拟考试 and the mode: 0 training, 1 exam.
void enterMockExam(Driver& d, int mode) {
    auto& menu = form<shell::Form59>();
    auto& modes = form<shell::Form33>();
    tap(d, QStringLiteral("模拟考试 → Form33 (Form59 Command4_Click)"), [&menu] { return &menu.Command4(); }, {&modes});
    tap(d, {}, [&modes, mode] { return &modes.Option1(mode); });
}

// The choice part from question 1: `questions` picks (one in four wrong; in the exam one in four
// left out), stepping by the upper and lower 下一题 in turn; in training the analysis of the
// first right pick; in a whole walk a jump by the number panel now and then.
void answerChoicePart(Driver& d, Extent e, bool training, int questions) {
    using namespace exam;
    auto& w = form<Form38>();
    const QString mode = training ? QString() : QStringLiteral(", exam");
    bool analysed = false;
    for (int q = 1; q <= questions; ++q) {
        if (e == Extent::Whole && q % 10 == 0)
            tap(d, QStringLiteral("Form38 number click (Label3_Click)"), [&w, q] { return &w.Label3(q); });
        const bool leaveOut = !training && q % 4 == 0;
        if (!leaveOut) {
            const int letter = q % 4 == 3 ? (keyIndex(q) + 1) % 4 : keyIndex(q);
            tap(d, QStringLiteral("a pick in Form38%1 (Option1_Click)").arg(mode), [&w, letter] { return &w.Option1(letter); });
        }
        if (training && !analysed && !w.Command1().isHidden()) {
            tap(d, QStringLiteral("试题评析 → Form9 (Form38 Command1_Click)"), [&w] { return &w.Command1(); },
                {&form<shell::Form9>()});
            analysed = true;
        }
        if (q < questions)
            tap(d, QStringLiteral("Form38 step 下一题 (Image4/Image2_Click)"),
                [&w, q] { return q % 2 ? &w.Image4(1) : &w.Image2(1); });
    }
}

} // namespace

void walkTrainingRoad(Driver& d, Extent e, int paper) {
    using namespace exam;
    auto& modes = form<shell::Form33>();
    auto& chooser = form<Form10>();
    auto& main = form<Form43>();
    enterMockExam(d, 0);
    tap(d, QStringLiteral("确定, training → Form10 (Form33 Command4_Click)"), [&modes] { return &modes.Command4(); }, {&chooser});
    pick(d, {}, [&chooser]() -> ui::ComboBox& { return chooser.Combo1(); }, paper - 1);
    tap(d, QStringLiteral("确定 → bar + Form43 (Form10 Command2_Click)"), [&chooser] { return &chooser.Command2(); },
        {&form<Form32>(), &main});

    // The operation pages with the analysis and its steps: 程序填空题 in a sample, all three in a
    // whole walk; the tab 选择题 closes both windows.
    const int pages = e == Extent::Whole ? 3 : 1;
    auto& analysis = form<Form44>();
    auto& steps = form<shell::Form45>();
    for (int p = 1; p <= pages; ++p) {
        const int here = main.PageOnScreen() - 1; // the tab members of the page on screen
        if (p == 1) tap(d, {}, [&main, here] { return &main.Image13(here); });
        if (p == 2) tap(d, {}, [&main, here] { return &main.Image14(here); });
        if (p == 3) tap(d, {}, [&main, here] { return &main.Image15(here); });
        tap(d,
            analysis.visible() ? QStringLiteral("试题分析, analysis open (Form43 Command4_Click)")
                               : QStringLiteral("试题分析 → Form44 (Form43 Command4_Click)"),
            [&main, p] { return &main.Command4(p); }, {&analysis});
        tap(d,
            steps.visible() ? QStringLiteral("操作步骤, steps open (Form44 Command3_Click)")
                            : QStringLiteral("操作步骤 → Form45 (Form44 Command3_Click)"),
            [&analysis] { return &analysis.Command3(); }, {&steps});
    }
    tap(d, {}, [&main] { return &main.Image16(main.PageOnScreen() - 1); });

    tap(d, QStringLiteral("开始作答 → Form38 (Form43 Image3_Click)"), [&main] { return &main.Image3(); }, {&form<Form38>()});
    answerChoicePart(d, e, true, e == Extent::Whole ? ChoiceQuestions : 8);
    tap(d, QStringLiteral("return → Form43 (Form38 Image3_Click)"), [] { return &form<Form38>().Image3(); }, {&main});
    tap(d, {}, [&main] { return &main.Image13(main.PageOnScreen() - 1); }); // 退出系统 is on the operation pages
    tap(d, QStringLiteral("退出系统 → Form33 (Form43 Image4_Click)"), [&main] { return &main.Image4(0); }, {&modes});
    tap(d, QStringLiteral("返回 → main menu (Form33 Command3_Click)"), [&modes] { return &modes.Command3(); },
        {&form<shell::Form59>()});
}

void walkExamRoad(Driver& d, Extent e, bool timeOut) {
    using namespace exam;
    auto& modes = form<shell::Form33>();
    auto& login = form<Form12>();
    auto& rules = form<Form14>();
    auto& main = form<Form43>();
    auto& bar = form<Form32>();
    auto& sheet = form<Form15>();
    auto& report = form<Form1>();
    enterMockExam(d, 1);
    tap(d, QStringLiteral("确定, exam → login Form12 (Form33 Command4_Click)"), [&modes] { return &modes.Command4(); }, {&login});
    tap(
        d, QStringLiteral("下一步, box 是 → Form13 (Form12 Image5_Click)"), [&login] { return &login.Image5(); },
        {&form<Form13>()}, [] { benchPlatform().answers = {ui::MsgAnswer::Yes}; });
    tap(d, QStringLiteral("下一步 → rules Form14 (Form13 Image4_Click)"), [] { return &form<Form13>().Image4(); }, {&rules});
    d.act({}, [] { virtualClock().advance(100); }); // the draw, while the examinee reads
    tap(d, {}, [&rules] { return &rules.Check1(); });
    tap(d, QStringLiteral("开始考试 → bar + Form43 (Form14 Image3_Click)"), [&rules] { return &rules.Image3(); }, {&bar, &main});
    tap(d, QStringLiteral("开始作答 → Form38, exam (Form43 Image3_Click)"), [&main] { return &main.Image3(); },
        {&form<Form38>()});
    answerChoicePart(d, e, false, e == Extent::Whole ? ChoiceQuestions : 8);

    tap(d, QStringLiteral("check list → Form15 (Form32 Image3_Click)"), [&bar] { return &bar.Image3(); }, {&sheet});
    tap(d, QStringLiteral("取消 (Form15 Command2_Click)"), [&sheet] { return &sheet.Command2(); });
    if (timeOut) {
        // The five-minute alarm, then the time-out with its sheet, and the hand-in there.
        d.act({}, [] { virtualClock().advance(115 * 63000); }, {&form<shell::Form17>()});
        tap(d, {}, [] { return &form<shell::Form17>().Command1(); });
        d.act({}, [] { virtualClock().advance(4 * 63000); }, {&sheet});
        tap(d, QStringLiteral("确定 on the sheet → report Form1 (Form15 Command1_Click)"), [&sheet] { return &sheet.Command1(); },
            {&report});
    } else {
        tap(d, QStringLiteral("交卷 → report Form1 (Form32 Image2_Click)"), [&bar] { return &bar.Image2(); }, {&report});
    }
    const int numbers = e == Extent::Whole ? HandInQuestions : 10;
    for (int k = 1; k <= numbers; ++k)
        tap(d, QStringLiteral("report number click (Form1 Label2_Click)"), [&report, k] { return &report.Label2(k); });
    tap(d, QStringLiteral("退出 → Form33 (Form1 Command1_Click)"), [&report] { return &report.Command1(); }, {&modes});
    tap(d, QStringLiteral("返回 → main menu (Form33 Command3_Click)"), [&modes] { return &modes.Command3(); },
        {&form<shell::Form59>()});
}

} // namespace bench
