// The choice practice windows Form6 and Form31: entry from the study hub, stepping with its
// messages, judging, the analysis window, the switch to fill-in practice and back, the way back
// to the hub, the differences of the twins, and a walk through every section of both banks.

#include "support/harness.h"

#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"

#include <QApplication>
#include <QSet>

using namespace practice;
using shell::Form2;
using shell::Form46;
using shell::Form9;
using ui::form;

namespace {

// Text the choice window shows before its first question; entry expects it at 18 pt with alignment
// 2, and sections without stems keep it on every step.
const QString Start = QStringLiteral("请单击“下一题”按钮开始做第一套题");
// Option captions expected whenever no stem is drawn: on entry, in sections without stems, and
// when the section caption matches no key.
const QStringList StartCaptions = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};

// Reads the question counter shared through Module1; entry and a kind change reset it to 0, and
// the fill-in window steps it too.
int n() { return shell::Module1().CurrentQuestionNo; }

// Linear search over the hub's chapter names; qFatal ends the run on an unknown name, so a
// misspelled data row fails loudly instead of falling back to chapter 0.
int chapterIndex(const QString& chapter) {
    for (int k = 0; k < shell::ChapterCount; ++k)
        if (shell::chapterName(k) == chapter) return k;
    qFatal("no chapter %s", qPrintable(chapter));
}

// The examinee's road: the study hub, a chapter, a section, "本章节同步习题训练".
ChoiceWindow& enter(const QString& chapter, const QString& section) {
    // Follows the examinee's clicks instead of loading a form directly, so each test also covers
    // the hub's routing.
    Form2& hub = form<Form2>();
    hub.Show();
    // The chapter option must be set before the list index, because the section index below is
    // looked up among this chapter's sections.
    hub.Optton(chapterIndex(chapter)).setValue(true);
    // Assumes the hub's list holds the chapter's sections in syllabus-tree order, so a tree index
    // is also a list index.
    const int at = shell::syllabusTree().sections(chapterIndex(chapter)).indexOf(section);
    if (at < 0) qFatal("no section %s", qPrintable(section));
    hub.List1().setListIndex(at);
    check::click(&hub.Command1());
    // The data rows show which chapters land in Form6 and which in Form31.
    return choiceWindowFor(chapter);
}

// cmd(1) is "下一题" and cmd(0) is "上一题"; options are Optbutton(0) to Optbutton(3).
void next(ChoiceWindow& w) { check::click(&w.cmd(1)); }
void previous(ChoiceWindow& w) { check::click(&w.cmd(0)); }
void pick(ChoiceWindow& w, int i) { check::click(&w.Optbutton(i)); }

QStringList captions(ChoiceWindow& w) {
    QStringList out;
    // Always four options, read in index order 0 to 3.
    for (int i = 0; i < 4; ++i) out << w.Optbutton(i).Caption();
    return out;
}

// Returns -1 when no option is set, which is the cleared state after entry and after most steps.
int selected(ChoiceWindow& w) {
    for (int i = 0; i < 4; ++i)
        if (w.Optbutton(i).Value()) return i;
    return -1;
}

// Both checks are needed: a message form that is loaded but hidden, or shows other text, does not
// count.
bool messageShown(const QString& text) {
    return form<Form46>().visible() && form<Form46>().Label1().Caption() == text;
}

// Unloads only a loaded form, so it may be called when no message appeared.
void closeMessage() {
    if (form<Form46>().loaded()) form<Form46>().Unload();
}

} // namespace

class ChoiceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each test begins from a fresh run with the hub shown, so no counter or form survives from
    // the previous test.
    void init() {
        check::freshRun();
        form<Form2>().Show();
    }
    void cleanup() { check::settle(); }

    // One row per window, including the last Form6 chapter and the first C chapter of Form31.
    void entryFromTheHubGivesTheStartState_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("window");
        QTest::newRow("程序设计基本概念 / 算法") << "程序设计基本概念" << "算法" << "Form6";
        QTest::newRow("指针, last chapter of Form6") << "指针" << "变量的地址和指针" << "Form6";
        QTest::newRow("数组, first C chapter of Form31") << "数组" << "一维数组" << "Form31";
        QTest::newRow("数据结构与算法 / 算法") << "数据结构与算法" << "算法" << "Form31";
    }
    void entryFromTheHubGivesTheStartState() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(QString, window);
        // A nonzero counter before entry proves that entry itself resets it to 0.
        shell::Module1().CurrentQuestionNo = 7;
        ChoiceWindow& w = enter(chapter, section);
        QCOMPARE(w.name(), window);
        QCOMPARE(check::visibleNames(), QStringList{window});
        QCOMPARE(w.Label3().Caption(), chapter);
        QCOMPARE(w.Label4().Caption(), section);
        QCOMPARE(w.Text2().Text(), Start);
        QCOMPARE(w.Text2().FontSize(), 18.0);
        QCOMPARE(w.Text2().Alignment(), 2);
        QCOMPARE(captions(w), StartCaptions);
        QCOMPARE(selected(w), -1); // although Form6 gives the focus to an option
        QCOMPARE(w.Text1().Text(), QString());
        QCOMPARE(w.Combo3().Text(), QStringLiteral("选择题"));
        // Entry fills the list with exactly one item.
        QCOMPARE(w.List1().ListCount(), 1);
        QCOMPARE(w.List1().Text(), QStringLiteral("共一套"));
        QCOMPARE(n(), 0);
    }

    // "上一题" and "下一题" at the ends of a section.
    void previousRightAfterEntryShowsTheMessageOnly() {
        // With no question yet shown, "上一题" only raises the message and changes the text's style,
        // not its content.
        ChoiceWindow& w = enter("数据结构与算法", "算法");
        previous(w);
        QVERIFY(messageShown(ChoiceWindow::firstQuestionText()));
        QCOMPARE(n(), 0);
        QCOMPARE(w.Text2().Text(), Start); // still the start text, now left-aligned at 14 pt
        QCOMPARE(w.Text2().Alignment(), 0);
        QCOMPARE(w.Text2().FontSize(), 14.0);
        QCOMPARE(captions(w), StartCaptions);
    }

    // At question 1, "上一题" keeps the counter at 1, redraws the same stem and clears both the pick
    // and the verdict.
    void previousAtQuestionOneRedrawsItCleared() {
        ChoiceWindow& w = enter("数据结构与算法", "栈和队列");
        next(w);
        const QString stem = w.Text2().Text();
        QVERIFY(stem.startsWith("1."));
        pick(w, 0);
        // Picking writes a verdict, so the empty verdict after "上一题" proves it was cleared.
        QVERIFY(!w.Text1().Text().isEmpty());
        previous(w);
        QVERIFY(messageShown(ChoiceWindow::firstQuestionText()));
        QCOMPARE(n(), 1);
        QCOMPARE(w.Text2().Text(), stem);
        QCOMPARE(selected(w), -1);
        QCOMPARE(w.Text1().Text(), QString());
        // Going forward and back again lands on question 1, not 0.
        next(w);
        previous(w);
        QCOMPARE(n(), 1);
        QVERIFY(w.Text2().Text().startsWith("1."));
    }

    // Rows range from a one-question section to one with 20 questions, in both windows.
    void nextPastTheEndKeepsTheLastQuestion_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::newRow("程序调试, one question") << "软件工程基础" << "程序调试";
        QTest::newRow("树与二叉树, 20 questions") << "数据结构与算法" << "树与二叉树";
        QTest::newRow("函数的调用和说明 (Form6)") << "函数" << "函数的调用和说明";
        QTest::newRow("选择结构 / 选择结构") << "选择结构" << "选择结构";
    }
    void nextPastTheEndKeepsTheLastQuestion() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        ChoiceWindow& w = enter(chapter, section);
        // A lookup far beyond any section returns its last question number in `last`; it is used
        // as the section's count.
        const int last = w.bank().stem(chapter, section, 1000).last;
        QVERIFY(last > 0);
        // Stepping exactly `last` times reaches the last question without raising the end message.
        for (int i = 0; i < last; ++i) next(w);
        QVERIFY(!form<Form46>().loaded());
        const QString stem = w.Text2().Text();
        // The stem carries its own number, for example "20" for the twentieth question.
        QVERIFY(stem.contains(QString::number(last)));
        const QStringList options = captions(w);
        // A pick made here lets the test see that stepping past the end clears it.
        pick(w, 2);
        // Done twice to show that repeated steps past the end keep the counter at `last` and
        // redraw the same question each time.
        for (int twice = 0; twice < 2; ++twice) {
            next(w);
            QVERIFY(messageShown(ChoiceWindow::endText()));
            QCOMPARE(n(), last);
            QCOMPARE(w.Text2().Text(), stem);
            QCOMPARE(captions(w), options);
            QCOMPARE(selected(w), -1);
            QCOMPARE(w.Text1().Text(), QString());
            closeMessage();
        }
        // The analysis is the last question's.
        check::click(&w.Command1());
        // The analysis window shows the last question's analysis, since the counter never passed
        // `last`.
        QCOMPARE(form<Form9>().Text1().Text(), *w.bank().analysis(chapter, section, last));
        previous(w);
        // "上一题" from the last question steps back one, except in a one-question section where it
        // stays at 1: 20 gives 19, 1 gives 1.
        QCOMPARE(n(), last - (last > 1 ? 1 : 0));
    }

    // Judging a pick.
    void aPickIsJudgedAgainstTheKey_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("n = 0 writes nothing") << "程序设计基本概念" << "程序和程序设计" << 0 << 1 << "";
        QTest::newRow("key B picked") << "程序设计基本概念" << "程序和程序设计" << 2 << 1 << "正确";
        QTest::newRow("A picked, key B") << "程序设计基本概念" << "程序和程序设计" << 2 << 0 << "错误";
        QTest::newRow("算法 10, (D) O(m*n)") << "数据结构与算法" << "算法" << 10 << 3 << "正确";
        QTest::newRow("算法 10, (C)") << "数据结构与算法" << "算法" << 10 << 2 << "错误";
        QTest::newRow("数据模型 7, (C) 关系模型") << "数据库设计基础" << "数据模型" << 7 << 2 << "正确";
        QTest::newRow("blind n = 0 writes nothing") << "数组" << "一维数组" << 0 << 0 << "";
    }
    void aPickIsJudgedAgainstTheKey() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, steps);
        QFETCH(int, option);
        QFETCH(QString, verdict);
        ChoiceWindow& w = enter(chapter, section);
        for (int i = 0; i < steps; ++i) next(w);
        pick(w, option);
        // The verdict is written into Text1 right after the click.
        QCOMPARE(w.Text1().Text(), verdict);
        QCOMPARE(selected(w), option);
        // Picking never moves the counter.
        QCOMPARE(n(), steps);
    }

    // Question 1 of this section has its key at index 2, so a wrong pick followed by the key shows
    // the verdict being replaced.
    void aNewPickOverwritesTheVerdict() {
        ChoiceWindow& w = enter("数据结构与算法", "算法");
        next(w);
        pick(w, 0);
        QCOMPARE(w.Text1().Text(), QStringLiteral("错误"));
        pick(w, 2);
        QCOMPARE(w.Text1().Text(), QStringLiteral("正确"));
        QCOMPARE(selected(w), 2);
    }

    // Sections whose keys and analyses have no stems.
    void blindSteppingJudgesAgainstKeyN() {
        ChoiceWindow& w = enter("数组", "二维数组");
        for (int i = 0; i < 3; ++i) next(w);
        QCOMPARE(n(), 3);
        QVERIFY(!form<Form46>().loaded());
        QCOMPARE(w.Text2().Text(), Start);
        QCOMPARE(w.Text2().Alignment(), 0);
        QCOMPARE(w.Text2().FontSize(), 14.0);
        QCOMPARE(captions(w), StartCaptions);
        const int key = *w.bank().key("数组", "二维数组", 3);
        // (key + 1) % 4 always names another option; key 3 gives 0.
        pick(w, (key + 1) % 4);
        QCOMPARE(w.Text1().Text(), QStringLiteral("错误"));
        pick(w, key);
        QCOMPARE(w.Text1().Text(), QStringLiteral("正确"));
        check::click(&w.Command1());
        QCOMPARE(form<Form9>().Text1().Text(), *w.bank().analysis("数组", "二维数组", 3));
        QVERIFY(form<Form9>().visible());
        // "上一题" goes down without showing anything; at 1 it brings the message.
        previous(w);
        previous(w);
        QCOMPARE(n(), 1);
        QVERIFY(!form<Form46>().loaded());
        previous(w);
        QCOMPARE(n(), 1);
        QVERIFY(messageShown(ChoiceWindow::firstQuestionText()));
        QCOMPARE(w.Text2().Text(), Start);
    }

    // With no stems there is no last question, so "下一题" keeps counting past the keys without a
    // message.
    void blindSteppingHasNoBound() {
        ChoiceWindow& w = enter("数组", "一维数组");
        for (int i = 0; i < 14; ++i) next(w);
        QCOMPARE(n(), 14);
        QVERIFY(!form<Form46>().loaded());
        QCOMPARE(w.Text2().Text(), Start);
        QCOMPARE(captions(w), StartCaptions);
        const std::optional<int> key = w.bank().key("数组", "一维数组", 14);
        pick(w, 0);
        // Whether the bank holds a key at 14 decides the expected verdict; with no key the pick
        // writes nothing.
        QCOMPARE(w.Text1().Text(), key ? QString(*key == 0 ? "正确" : "错误") : QString());
        check::click(&w.Command1());
        // A missing analysis is expected as empty text.
        QCOMPARE(form<Form9>().Text1().Text(), w.bank().analysis("数组", "一维数组", 14).value_or(QString()));
    }

    // Exact section keys.
    void aSectionCaptionWithATrailingBlankFindsNothing() {
        ChoiceWindow& w = enter("数据结构与算法", "算法");
        // The trailing blank makes the key differ from every bank entry: no stem, no end message
        // and no verdict.
        w.Label4().setCaption(QStringLiteral("算法 "));
        next(w);
        next(w);
        QCOMPARE(n(), 2);
        QCOMPARE(w.Text2().Text(), Start);
        QCOMPARE(captions(w), StartCaptions);
        QVERIFY(!form<Form46>().loaded());
        pick(w, 2);
        QCOMPARE(w.Text1().Text(), QString());
    }

    // Bank lookups use the chapter as well as the section, so "算法" under two chapters gives two
    // different first questions.
    void theSameSectionNameUnderTwoChaptersGivesTwoQuestions() {
        ChoiceWindow& six = enter("程序设计基本概念", "算法");
        next(six);
        const QString first = six.Text2().Text();
        QCOMPARE(first, form6Bank().stem("程序设计基本概念", "算法", 1).question->stem);
        // Command5 returns to the hub before the second entry.
        check::click(&six.Command5());
        ChoiceWindow& thirtyOne = enter("数据结构与算法", "算法");
        next(thirtyOne);
        QCOMPARE(thirtyOne.Text2().Text(), form31Bank().stem("数据结构与算法", "算法", 1).question->stem);
        QVERIFY(thirtyOne.Text2().Text() != first);
    }

    // The analysis window.
    void analysisWithoutATextShowsAnEmptyWindow_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("before"); // "分析" pressed at this number first
        QTest::addColumn<int>("at");
        QTest::newRow("before the first question") << "数据结构与算法" << "算法" << -1 << 0;
        QTest::newRow("数据模型 6 after 5") << "数据库设计基础" << "数据模型" << 5 << 6;
        QTest::newRow("数据模型 7 after 5") << "数据库设计基础" << "数据模型" << 5 << 7;
        QTest::newRow("编译预处理 5, a key without analysis") << "编译预处理和动态存储分配" << "编译预处理" << 4 << 5;
        QTest::newRow("past the keys of 一维数组") << "数组" << "一维数组" << 13 << 14;
    }
    void analysisWithoutATextShowsAnEmptyWindow() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, before);
        QFETCH(int, at);
        ChoiceWindow& w = enter(chapter, section);
        // A nonempty analysis shown first proves that the later empty one replaces it rather than
        // being kept.
        if (before >= 0) {
            while (n() < before) next(w);
            check::click(&w.Command1());
            QVERIFY(!form<Form9>().Text1().Text().isEmpty());
        }
        while (n() < at) next(w);
        // Stepping to `at` may raise a message, which is closed before "分析" is pressed.
        closeMessage();
        check::click(&w.Command1());
        QVERIFY(form<Form9>().visible());
        QCOMPARE(form<Form9>().Text1().Text(), QString()); // neither another analysis nor "Text1"
    }

    // Choosing the question kind.
    void choosingChoiceAgainRestartsTheCount() {
        ChoiceWindow& w = enter("数据结构与算法", "查找技术");
        for (int i = 0; i < 3; ++i) next(w);
        const QString third = w.Text2().Text();
        w.Combo3().pickFromList(0);
        QCOMPARE(n(), 0);
        QVERIFY(w.visible());
        QCOMPARE(w.Text2().Text(), third);
        next(w);
        QVERIFY(w.Text2().Text().startsWith("1."));
    }

    // Only a pick from the list acts; text typed into the box followed by Return changes nothing
    // and loads no fill-in window.
    void typedTextInTheKindBoxDoesNothing() {
        ChoiceWindow& w = enter("数据结构与算法", "查找技术");
        next(w);
        w.Combo3().setText(QStringLiteral("填空题"));
        QTest::keyClick(&w.Combo3(), Qt::Key_Return);
        check::settle();
        QCOMPARE(n(), 1);
        QVERIFY(w.visible());
        QVERIFY(!form<Form5>().loaded());
    }

    // Only the Form6 row expects the example forms to be unloaded by the switch.
    void switchingToFillInAndBack_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("unloadsExamples");
        QTest::newRow("Form6") << "顺序结构" << "数据输出" << true;
        QTest::newRow("Form31, C chapter") << "数组" << "一维数组" << false;
        QTest::newRow("Form31, public basics") << "数据结构与算法" << "树与二叉树" << false;
    }
    void switchingToFillInAndBack() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(bool, unloadsExamples);
        ChoiceWindow& w = enter(chapter, section);
        // Form7 is loaded on entry exactly when the chapter is a C chapter.
        const bool examplesLoaded = form<Form7>().loaded();
        QCOMPARE(examplesLoaded, shell::isCChapter(chapterIndex(chapter)));
        // Form8 is loaded by hand so the test can see whether the switch unloads it.
        form<Form8>().Load();
        // Stepping to 2 and picking option 1 sets state that the round trip either resets or
        // keeps.
        next(w);
        next(w);
        pick(w, 1);

        w.Combo3().pickFromList(1); // 填空题
        Form5& fill = form<Form5>();
        // The switch resets the counter and shows only Form5; the choice window stays loaded but
        // hidden.
        QCOMPARE(n(), 0);
        QCOMPARE(check::visibleNames(), QStringList{"Form5"});
        QVERIFY(w.loaded());
        QCOMPARE(fill.Label6().Caption(), chapter);
        QCOMPARE(fill.Label3().Caption(), section);
        QCOMPARE(fill.Text2().Alignment(), 2);
        QCOMPARE(fill.Text2().Text(), FillInStartText);
        QCOMPARE(fill.Combo3().Text(), QStringLiteral("填空题"));
        QCOMPARE(fill.List1().ListCount(), 1);
        QCOMPARE(fill.List1().ListIndex(), 0);
        QCOMPARE(fill.List1().Text(), QStringLiteral("共一套"));
        QCOMPARE(fill.Text1().Text(), QString());
        // Form7 survives the switch only if it was loaded on entry and the window is not Form6.
        QCOMPARE(form<Form7>().loaded(), examplesLoaded && !unloadsExamples);
        QCOMPARE(form<Form8>().loaded(), !unloadsExamples);

        fill.Command1(1).click(); // the fill-in window steps the shared counter too
        fill.Combo3().pickFromList(0); // 选择题: back to the same window
        QCOMPARE(check::visibleNames(), QStringList{w.name()});
        // Coming back resets the counter again, undoing the fill-in step.
        QCOMPARE(n(), 0);
        QCOMPARE(w.Combo3().Text(), QStringLiteral("选择题"));
        QCOMPARE(w.Label3().Caption(), chapter);
        QCOMPARE(w.Label4().Caption(), section);
        QCOMPARE(w.Text2().Text(), Start);
        QCOMPARE(w.Text2().Alignment(), 2);
        QCOMPARE(w.Text2().FontSize(), 14.0); // the size of the last step stays
        QCOMPARE(captions(w), StartCaptions);
        QCOMPARE(selected(w), 1); // the pick made before the switch stays
        QCOMPARE(w.Text1().Text(), QString());
        QCOMPARE(w.List1().Text(), QStringLiteral("共一套"));
        // The next step clears the pick left over from before the switch.
        next(w);
        QCOMPARE(n(), 1);
        QCOMPARE(selected(w), -1);
    }

    // The way back.
    void backReturnsToTheHubAndLeavesTheAnalysisOpen_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("返回") << false;
        QTest::newRow("close box") << true;
    }
    void backReturnsToTheHubAndLeavesTheAnalysisOpen() {
        QFETCH(bool, byFrame);
        ChoiceWindow& w = enter("程序设计基础", "结构化程序设计");
        next(w);
        check::click(&w.Command1());
        const QString analysis = form<Form9>().Text1().Text();
        if (byFrame)
            check::closeByFrame(w);
        else
            check::click(&w.Command5());
        // Leaving resets the counter and unloads the window, but the analysis window stays open
        // with its text.
        QCOMPARE(n(), 0);
        QVERIFY(!w.loaded());
        QVERIFY(form<Form2>().visible());
        QVERIFY(form<Form9>().visible());
        QCOMPARE(form<Form9>().Text1().Text(), analysis);
        // Index 17 is expected to be this chapter's option; the hub keeps the chapter and section
        // chosen on entry.
        QCOMPARE(form<Form2>().Optton(17).Value(), true);
        QCOMPARE(form<Form2>().List1().Text(), QStringLiteral("结构化程序设计"));
        check::settle();
        // A new entry starts afresh.
        ChoiceWindow& again = enter("程序设计基础", "结构化程序设计");
        QCOMPARE(again.Text2().Text(), Start);
        QCOMPARE(n(), 0);
    }

    // Label1 opens the share window; in Text2 only a right press shows the popup, whose single
    // item says the content cannot be changed.
    void shareLabelAndRightButton() {
        ChoiceWindow& w = enter("循环结构", "循环结构");
        check::click(&w.Label1());
        QVERIFY(form<shell::Form48>().visible());
        QCOMPARE(w.popmenu().timesShown(), 0);
        QTest::mouseClick(w.Text2().viewport(), Qt::LeftButton);
        QCOMPARE(w.popmenu().timesShown(), 0);
        check::rightPress(w.Text2());
        QCOMPARE(w.popmenu().timesShown(), 1);
        QCOMPARE(w.popmenu().actions().size(), 1);
        QCOMPARE(w.popmenu().actions().first()->text(), QStringLiteral("内容不可改动"));
        QVERIFY(w.Text2().Locked());
    }

    // What sets the twins apart.
    void theTwinsDiffer() {
        // Both twins are loaded without entry, so only their load-time state is compared.
        Form6& six = form<Form6>();
        Form31& thirtyOne = form<Form31>();
        six.Load();
        thirtyOne.Load();
        // Loading: Form6 lists "共一套" at once, Form31 only on entry; the kind is empty.
        QCOMPARE(six.List1().ListCount(), 1);
        QCOMPARE(six.List1().List(0), QStringLiteral("共一套"));
        QCOMPARE(thirtyOne.List1().ListCount(), 0);
        // Checks done on the shared ChoiceWindow interface, once for each twin.
        for (ChoiceWindow* w : {static_cast<ChoiceWindow*>(&six), static_cast<ChoiceWindow*>(&thirtyOne)}) {
            QCOMPARE(w->Combo3().ListCount(), 2);
            QCOMPARE(w->Combo3().List(0), QStringLiteral("选择题"));
            QCOMPARE(w->Combo3().List(1), QStringLiteral("填空题"));
            QCOMPARE(w->Combo3().Text(), QString());
            // Design-time captions remain until entry writes the chapter and section.
            QCOMPARE(w->Label3().Caption(), QStringLiteral("Label3"));
            QCOMPARE(w->Label4().Caption(), QStringLiteral("Label4"));
            QCOMPARE(w->Caption(), QStringLiteral("选择题"));
        }
        QCOMPARE(six.Text2().Text(), QString());
        QCOMPARE(thirtyOne.Text2().Text(), QStringLiteral("Text2"));
        // Colors are compared as plain unsigned values.
        QCOMPARE(six.Text2().BackColor(), 0x00FFFFFFu);
        QCOMPARE(thirtyOne.Command5().BackColor(), 0x000080FFu);
        // Client areas, and Form31's outer frame 240 twips above its client area.
        QCOMPARE(six.window()->size(), QSize(674, 442));
        QCOMPARE(thirtyOne.window()->size(), QSize(702, 449));
        // The -16 offset is the 240-twip frame at 15 twips per pixel.
        QCOMPARE(thirtyOne.Frame4().geometry(), QRect(0, -16, 705, 505));
        // Label3 sits two parent levels below Frame4.
        QCOMPARE(thirtyOne.Label3().parentWidget()->parentWidget(), &thirtyOne.Frame4());
        // The same places on screen for the shared parts.
        QCOMPARE(six.Command1().mapTo(six.window(), QPoint()) - six.Frame2().mapTo(six.window(), QPoint()),
                 thirtyOne.Command1().mapTo(thirtyOne.window(), QPoint()) -
                     thirtyOne.Frame2().mapTo(thirtyOne.window(), QPoint()));
        // Form6 answers a click on its list by showing itself; Form31 does not.
        six.List1().setListIndex(0);
        // Form31's list is empty before entry, so an item is added before its click is tried.
        QVERIFY(six.visible());
        thirtyOne.List1().AddItem(QStringLiteral("共一套"));
        thirtyOne.List1().setListIndex(0);
        QVERIFY(!thirtyOne.visible());
    }

    void tabOrderOfEachTwin() {
        // Follows Qt's focus chain from `first`, skipping widgets without tab focus, widgets with
        // a focus proxy and widgets outside the window, until `count` widgets are collected.
        auto chain = [](ChoiceWindow& w, QWidget* first, int count) {
            QList<QWidget*> out;
            QWidget* at = first;
            for (int i = 0; i < count; ++i) {
                out << at;
                do at = at->nextInFocusChain();
                while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy() || !w.window()->isAncestorOf(at));
            }
            return out;
        };
        Form6& six = form<Form6>();
        // Form6 tabs through its options from 3 down to 0 and ends at Text2.
        QList<QWidget*> want6 = {&six.Optbutton(3), &six.Optbutton(2), &six.Optbutton(1), &six.Optbutton(0),
                                 &six.Text1(),      &six.Command5(),   &six.Command1(),   &six.List1(),
                                 &six.Combo3(),     &six.cmd(1),       &six.cmd(0),       &six.Text2()};
        QList<QWidget*> got6 = chain(six, &six.Optbutton(3), want6.size());
        QCOMPARE(got6, want6);
        Form31& t = form<Form31>();
        // Form31 starts at "上一题" and tabs its options from 0 up to 3.
        QList<QWidget*> want31 = {&t.cmd(0),       &t.cmd(1),       &t.Combo3(),     &t.List1(),
                                  &t.Command5(),   &t.Text1(),      &t.Optbutton(0), &t.Optbutton(1),
                                  &t.Optbutton(2), &t.Optbutton(3), &t.Command1(),   &t.Text2()};
        QCOMPARE(chain(t, &t.cmd(0), want31.size()), want31);
    }

    // A walk through every section of both windows, as the examinee reaches them from the hub:
    // every question is shown, its key is judged "正确", another option "错误", and "分析"
    // shows its analysis; the sections without stems judge every key.
    void everySectionOfBothWindows() {
        // Collects "chapter/section" keys for every section walked, to be matched against both
        // banks' key lists at the end.
        QSet<QString> reached;
        int questions = 0, blind = 0;
        for (int k = 0; k < shell::ChapterCount; ++k) {
            const QString chapter = shell::chapterName(k);
            for (const QString& section : shell::syllabusTree().sections(k)) {
                // The program-example entry in the tree is not a choice section and is skipped.
                if (section == shell::ProgramExampleItem) continue;
                ChoiceWindow& w = enter(chapter, section);
                const ChoiceBank& bank = w.bank();
                // 1 << 20 lies beyond any section, so `last` is the section's question count.
                const int last = bank.stem(chapter, section, 1 << 20).last;
                if (bank.stem(chapter, section, 1).result != StemLookup::NoSection) {
                    for (int q = 1; q <= last; ++q) {
                        next(w);
                        const ChoiceStem& stem = *bank.stem(chapter, section, q).question;
                        QCOMPARE(w.Text2().Text(), stem.stem);
                        QCOMPARE(captions(w), QStringList(stem.options.begin(), stem.options.end()));
                        const int key = *bank.key(chapter, section, q);
                        // (key + 3) % 4 is always another option; key 0 gives 3.
                        pick(w, (key + 3) % 4);
                        QCOMPARE(w.Text1().Text(), QStringLiteral("错误"));
                        pick(w, key);
                        QCOMPARE(w.Text1().Text(), QStringLiteral("正确"));
                        check::click(&w.Command1());
                        // Questions with no analysis are expected to show empty text.
                        QCOMPARE(form<Form9>().Text1().Text(), bank.analysis(chapter, section, q).value_or(QString()));
                        ++questions;
                    }
                    // No message appears while stepping inside the section.
                    QVERIFY(!form<Form46>().loaded());
                    next(w);
                    QVERIFY(messageShown(ChoiceWindow::endText()));
                    QCOMPARE(n(), last);
                    closeMessage();
                    reached << chapter + '/' + section;
                } else {
                    // Steps while the bank has a key for q; a stemless section with no key at 1
                    // adds nothing to `reached`.
                    for (int q = 1; bank.key(chapter, section, q); ++q) {
                        next(w);
                        pick(w, *bank.key(chapter, section, q));
                        QCOMPARE(w.Text1().Text(), QStringLiteral("正确"));
                        QCOMPARE(w.Text2().Text(), Start);
                        ++blind;
                        reached << chapter + '/' + section;
                    }
                }
                // Returning to the hub before the next section unloads this window.
                check::click(&w.Command5());
                check::settle();
            }
        }
        // Totals over both banks; any change to the stems or to the hub's sections changes them.
        QCOMPARE(questions, 137 + 147);
        QCOMPARE(blind, 83);
        // Every section of both banks was reached from the hub.
        for (const ChoiceBank* bank : {&form6Bank(), &form31Bank()})
            for (const KeySection& s : bank->keys) QVERIFY2(reached.contains(s.chapter + '/' + s.section), qPrintable(s.section));
    }
};

// A Q_OBJECT class defined in a .cpp needs its generated moc file included after it.
NCRE_TEST_MAIN(ChoiceWindowTest)
#include "test_choice_window.moc"
