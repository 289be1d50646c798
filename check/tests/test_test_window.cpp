// The chapter-test windows Form4 and Form29: the way in from the main menu, the design and the
// twins' differences, the AnswerGrid's names by column, the chapter choice and the hand-over,
// stepping through a chapter (both twins, as a table), the recording of answers in all 40
// columns, typed chapter texts, "返回" and the frame's close box, and the right-button menu.

#include "support/chapter_test.h"
#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "tests/review/review_window.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

using namespace chaptertest;
using ui::form;

namespace {

using W = ChapterTestWindow;

int n() { return check::questionNo(); }
void setN(int v) { check::setQuestionNo(v); }
W& openFromMenu() { return check::openChapterTest(); }

// A pick from the list of a window's chapter box, as the examinee makes it.
void pick(W& w, const QString& chapter) { w.Combo1().pickFromList(chapterBoxList().indexOf(chapter)); }
void next(W& w) { check::click(&w.cmd(1)); }
void previous(W& w) { check::click(&w.cmd(0)); }

QStringList captions(W& w) {
    QStringList out;
    for (int i = 0; i < 4; ++i) out << w.Optbutton(i).Caption();
    return out;
}
int selected(W& w) {
    for (int i = 0; i < 4; ++i)
        if (w.Optbutton(i).Value()) return i;
    return -1;
}
QString grid(W& w) {
    QString out;
    for (int k = 1; k <= GridColumns; ++k) out += w.AnswerLabel(k).Caption().isEmpty() ? QStringLiteral(".") : w.AnswerLabel(k).Caption();
    return out;
}
QString emptyGrid() { return QString(GridColumns, QLatin1Char('.')); }

bool shown(ui::Form& f, const QString& text) {
    if (!f.visible()) return false;
    if (auto* m = dynamic_cast<shell::Form46*>(&f)) return m->Label1().Caption() == text;
    if (auto* p = dynamic_cast<shell::Form19*>(&f)) return p->Label1().Caption() == text && p->Label1().Alignment() == 2;
    return false;
}
void closeMessages() {
    form<shell::Form46>().Unload();
    form<shell::Form19>().Unload();
}

const TestQuestion& question(W& w, int k) {
    const TestQuestion* q = chapterTestBank().record(w.id(), w.Combo1().Text(), k);
    if (!q) qFatal("no question %d of %s", k, qPrintable(w.Combo1().Text()));
    return *q;
}

// What the question box and the options show: question k, or the start state (k = 0).
void verifyShows(W& w, int k) {
    if (k == 0) {
        QCOMPARE(w.Text2().Text(), W::startText());
        QCOMPARE(captions(w), W::startCaptions());
    } else {
        const TestQuestion& q = question(w, k);
        QCOMPARE(w.Text2().Text(), q.stem);
        QCOMPARE(captions(w), (QStringList{q.options[0], q.options[1], q.options[2], q.options[3]}));
    }
}

} // namespace

class TestWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    // "测验评析" opens Form4 as designed, before any chapter choice; the counter is set back to 0
    // although a practice left it at 7.
    void theMainMenuOpensForm4() {
        setN(7);
        W& w = openFromMenu();
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QVERIFY(!form<shell::Form59>().loaded());
        QCOMPARE(n(), 0);
        QCOMPARE(w.Caption(), QStringLiteral("测验"));
        QCOMPARE(w.Combo1().Text(), QStringLiteral("程序设计基本概念"));
        QStringList list;
        for (int i = 0; i < w.Combo1().ListCount(); ++i) list << w.Combo1().List(i);
        QCOMPARE(list, (QStringList{"数据结构与算法", "程序设计基础", "软件工程基础", "数据库设计基础", "程序设计基本概念",
                                    "C程序设计的初步知识", "顺序结构", "选择结构", "循环结构", "字符型数据", "函数", "指针", "数组",
                                    "字符串", "对函数的进一步讨论", "C语言中用户标识符的作用域和存储类", "编译预处理和动态存储分配",
                                    "结构体、共用体和用户定义类型", "位运算", "文件"}));
        QCOMPARE(w.Text2().Text(), W::designNotice());
        QCOMPARE(captions(w), W::designCaptions());
        QCOMPARE(selected(w), -1);
        QCOMPARE(grid(w), emptyGrid());
        for (int k = 1; k <= GridColumns; ++k) QCOMPARE(w.NumberLabel(k).Caption(), QString::number(k));
        QCOMPARE(w.Label85().Caption(), QStringLiteral("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。"));
        QCOMPARE(w.Label2().Caption(), QStringLiteral("请选择测验章节："));
        QCOMPARE(w.Command1().Caption(), QStringLiteral("评析"));
        QCOMPARE(w.Command2().Caption(), QStringLiteral("返回"));
        QVERIFY(w.Text2().Locked());
        // No choice has run: "下一题" shows question 1 of the preset chapter.
        next(w);
        verifyShows(w, 1);
    }

    void form29LoadedAfreshHasNoChapter() {
        W& w = form<Form29>();
        setN(4);
        w.Show();
        QCOMPARE(w.Combo1().Text(), QString());
        QCOMPARE(w.Combo1().ListCount(), 20);
        QCOMPARE(w.Text2().Text(), W::designNotice());
        QCOMPARE(grid(w), emptyGrid());
        QCOMPARE(n(), 0);
    }

    // What sets the twins apart; everything else is the same design.
    void theTwinsDiffer() {
        W& four = form<Form4>();
        W& twentyNine = form<Form29>();
        struct Place {
            QWidget* widget;
            ui::Twips want;
        };
        auto px = [](const ui::Twips& t) { return ui::toPx(t); };
        QCOMPARE(four.window()->size(), px({0, 0, 11655, 7785}).size());
        QCOMPARE(twentyNine.window()->size(), px({0, 0, 11625, 7785}).size());
        QVERIFY(!(four.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(four.window()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(four.window()->minimumSize(), four.window()->maximumSize());
        QVERIFY(twentyNine.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(twentyNine.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        for (const Place& p : {Place{&four.Label2(), {2520, 240, 2535, 375}}, Place{&twentyNine.Label2(), {3000, 240, 2535, 375}},
                               Place{&four.Combo1(), {5160, 240, 2655, 300}}, Place{&twentyNine.Combo1(), {5640, 240, 2655, 300}},
                               Place{&four.Frame4(), {4080, 3840, 2415, 735}}, Place{&twentyNine.Frame4(), {4320, 3840, 2175, 735}},
                               Place{&four.cmd(0), {240, 240, 855, 375}}, Place{&twentyNine.cmd(0), {120, 240, 855, 375}},
                               Place{&four.cmd(1), {1320, 240, 855, 375}}, Place{&twentyNine.cmd(1), {1200, 240, 855, 375}},
                               Place{&four.Text2(), {120, 240, 10935, 1215}}, Place{&twentyNine.Optbutton(3), {120, 3360, 10935, 495}},
                               Place{&four.Command1(), {10680, 6840, 735, 375}}, Place{&twentyNine.Command2(), {10800, 7320, 615, 375}}})
            QCOMPARE(p.widget->geometry(), px(p.want));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(four.Optbutton(i).BackColor(), ui::color::ButtonFace);
            QCOMPARE(twentyNine.Optbutton(i).BackColor(), ui::color::InactiveBorder);
        }
        QCOMPARE(four.Command1().BackColor(), 0x0000FFFFu);
        QCOMPARE(twentyNine.Command2().BackColor(), 0x000080FFu);
        QCOMPARE(twentyNine.Label85().BackColor(), 0x0080C0FFu);
        QCOMPARE(twentyNine.Label85().BorderStyle(), 1);

        // Form29 is sizable and its controls keep their places.
        QWidget* win = twentyNine.window();
        const auto children = win->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QList<QRect> before;
        for (QWidget* c : children) before << c->geometry();
        win->resize(1000, 700);
        QCoreApplication::processEvents();
        QList<QRect> after;
        for (QWidget* c : children) after << c->geometry();
        QCOMPARE(after, before);
    }

    // The AnswerGrid's labels by their design names: columns 1..5 and 34..40 follow no rule, and
    // the answer labels of 34 and 39 have the lower number of their pairs.
    void gridLabelsKeepTheirNames_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("answer");
        const QList<std::tuple<int, const char*, const char*>> rows = {
            {1, "Label7", "Label9"},    {2, "Label3", "Label4"},    {3, "Label5", "Label6"},    {4, "Label11", "Label12"},
            {5, "Label13", "Label14"},  {6, "Label15", "Label16"},  {20, "Label43", "Label44"}, {33, "Label69", "Label70"},
            {34, "Label72", "Label71"}, {35, "Label73", "Label74"}, {36, "Label75", "Label76"}, {37, "Label77", "Label78"},
            {38, "Label79", "Label80"}, {39, "Label82", "Label81"}, {40, "Label84", "Label83"}};
        for (const auto& [k, number, answer] : rows) QTest::newRow(qPrintable(QString::number(k))) << k << number << answer;
    }
    void gridLabelsKeepTheirNames() {
        QFETCH(int, column);
        QFETCH(QString, number);
        QFETCH(QString, answer);
        for (W* w : {static_cast<W*>(&form<Form4>()), static_cast<W*>(&form<Form29>())}) {
            auto* numberLabel = w->Frame3().findChild<ui::Label*>(number);
            auto* answerLabel = w->Frame3().findChild<ui::Label*>(answer);
            QVERIFY(numberLabel && answerLabel);
            QCOMPARE(numberLabel, &w->NumberLabel(column));
            QCOMPARE(answerLabel, &w->AnswerLabel(column));
            QCOMPARE(numberLabel->Caption(), QString::number(column));
            const int left = 720 + 240 * (column - 1);
            QCOMPARE(numberLabel->geometry(), ui::toPx({left, 360, 255, 255}));
            QCOMPARE(answerLabel->geometry(), ui::toPx({left, 600, 255, 255}));
            QCOMPARE(numberLabel->BackColor(), 0x00C0C0C0u);
            QCOMPARE(answerLabel->BackColor(), 0x00C0E0FFu);
            QCOMPARE(answerLabel->BorderStyle(), 1);
            QCOMPARE(answerLabel->Alignment(), 2);
        }
    }

    // The open list is wider than the designed box, so that the longest chapter names show whole.
    void theChapterListShowsEveryNameWhole() {
        W& four = openFromMenu();
        four.Combo1().showPopup();
        QAbstractItemView* list = four.Combo1().view();
        QTRY_VERIFY(list->isVisible());
        QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
        QVERIFY(list->window()->width() > four.Combo1().width());
        four.Combo1().hidePopup();
    }

    // ---- chapter choice and hand-over ----

    void aPickOfTheTwinsChapterHandsTheTestOver() {
        W& four = openFromMenu();
        next(four);
        next(four);
        QCOMPARE(n(), 2);
        pick(four, QStringLiteral("数组"));
        W& twentyNine = form<Form29>();
        QCOMPARE(check::visibleNames(), QStringList{"Form29"});
        QVERIFY(four.loaded()); // hidden, with its state
        QCOMPARE(n(), 0);
        QCOMPARE(twentyNine.Combo1().Text(), QStringLiteral("数组"));
        verifyShows(twentyNine, 0);
        QCOMPARE(grid(twentyNine), emptyGrid());
        QCOMPARE(four.Combo1().Text(), QStringLiteral("数组")); // the pick's text stays in the hidden window
        next(twentyNine);
        verifyShows(twentyNine, 1);
    }

    // Form29 hands 指针 to a Form4 that is not loaded: Form4 loads first (its list and preset
    // text), then takes the chapter.
    void aHandOverLoadsTheTwinBeforeWritingIt() {
        W& twentyNine = form<Form29>();
        twentyNine.Show();
        QVERIFY(!form<Form4>().loaded());
        pick(twentyNine, QStringLiteral("指针"));
        W& four = form<Form4>();
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QCOMPARE(four.Combo1().Text(), QStringLiteral("指针"));
        QCOMPARE(four.Combo1().ListCount(), 20);
        verifyShows(four, 0);
        QCOMPARE(grid(four), emptyGrid());
        QVERIFY(twentyNine.loaded());
    }

    void aHiddenTwinKeepsItsAnswers() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("数据库设计基础"));
        W& twentyNine = form<Form29>();
        for (int k = 1; k <= 3; ++k) {
            next(twentyNine);
            check::click(&twentyNine.Optbutton(k % 4));
        }
        QCOMPARE(grid(twentyNine).left(4), QStringLiteral("BCD."));
        pick(twentyNine, QStringLiteral("指针")); // back to Form4, which starts afresh
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QCOMPARE(four.Combo1().Text(), QStringLiteral("指针"));
        next(four);
        check::click(&four.Optbutton(0));
        pick(four, QStringLiteral("函数")); // Form4's own chapter: Form29 stays hidden as it was
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QCOMPARE(grid(four), emptyGrid());
        QCOMPARE(grid(twentyNine).left(4), QStringLiteral("BCD."));
        QCOMPARE(twentyNine.Combo1().Text(), QStringLiteral("指针")); // the text its pick left
        QCOMPARE(twentyNine.Text2().Text(),
                 chapterTestBank().record(TestWindowId::Form29, QStringLiteral("数据库设计基础"), 3)->stem);
        // A chapter of Form29 picked now resets it: the answers there are gone.
        pick(four, QStringLiteral("文件"));
        QCOMPARE(check::visibleNames(), QStringList{"Form29"});
        QCOMPARE(grid(twentyNine), emptyGrid());
    }

    void aPickOfTheSameChapterRestartsIt() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("循环结构"));
        for (int k = 1; k <= 5; ++k) {
            next(four);
            check::click(&four.Optbutton(0));
        }
        QCOMPARE(n(), 5);
        pick(four, QStringLiteral("循环结构"));
        QCOMPARE(n(), 0);
        QCOMPARE(grid(four), emptyGrid());
        verifyShows(four, 0);
        // The option selected before the pick stays selected under its start caption, until
        // the next step clears it (and records nothing).
        QCOMPARE(selected(four), 0);
        next(four);
        QCOMPARE(selected(four), -1);
        verifyShows(four, 1);
        QCOMPARE(grid(four), emptyGrid());
    }

    // Typing into the chapter box, Enter, the wheel and the arrow keys never count as a pick.
    void typedTextIsNoPick() {
        W& four = openFromMenu();
        setN(3);
        QLineEdit* edit = four.Combo1().lineEdit();
        edit->setFocus();
        edit->selectAll();
        edit->insert(QStringLiteral("数组"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(&four.Combo1(), Qt::Key_Down);
        QTest::keyClick(&four.Combo1(), Qt::Key_Up);
        QWheelEvent wheel(QPointF(5, 5), four.Combo1().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&four.Combo1(), &wheel);
        check::settle();
        QCOMPARE(four.Combo1().Text(), QStringLiteral("数组"));
        QCOMPARE(four.Combo1().ListCount(), 20);
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QVERIFY(!form<Form29>().loaded());
        QCOMPARE(n(), 3);
        QCOMPARE(four.Text2().Text(), W::designNotice());
        // The typed name of the twin's chapter stays here, where it finds no question.
        next(four);
        QCOMPARE(n(), 4);
        QCOMPARE(four.Text2().Text(), W::designNotice());
        QCOMPARE(captions(four), W::designCaptions());
        QVERIFY(!form<shell::Form46>().loaded());
    }

    // ---- stepping ----

    // Counter before × button → counter after, what is shown, which message; both twins.
    void steppingThroughAChapter_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("before"); // -1: N
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("after");  // -1: N
        QTest::addColumn<int>("shows");  // question number; 0 the start state; -1 question N
        QTest::addColumn<QString>("message");
        const QString end = W::endText(), pressNext = W::pressNextText();
        for (const QString& chapter : {QStringLiteral("函数"), QStringLiteral("程序设计基础"), QStringLiteral("指针")}) {
            auto row = [&](const char* what, int before, int button, int after, int shows, const QString& message) {
                QTest::newRow(qPrintable(chapter + QStringLiteral(": ") + QString::fromUtf8(what)))
                    << chapter << before << button << after << shows << message;
            };
            row("0, 下一题", 0, 1, 1, 1, {});
            row("2, 下一题", 2, 1, 3, 3, {});
            row("N, 下一题", -1, 1, -1, -1, end);
            row("3, 上一题", 3, 0, 2, 2, {});
            row("N, 上一题", -1, 0, -2, -2, {});
            row("1, 上一题", 1, 0, 1, 1, pressNext);
            row("0, 上一题", 0, 0, 0, 0, pressNext);
        }
    }
    void steppingThroughAChapter() {
        QFETCH(QString, chapter);
        QFETCH(int, before);
        QFETCH(int, button);
        QFETCH(int, after);
        QFETCH(int, shows);
        QFETCH(QString, message);
        W& four = openFromMenu();
        pick(four, chapter);
        W& w = testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29);
        const int N = *chapterTestBank().size(w.id(), chapter);
        auto resolve = [N](int v) { return v == -1 ? N : v == -2 ? N - 1 : v; };
        for (int i = 0; i < resolve(before); ++i) next(w);
        QVERIFY(!form<shell::Form46>().loaded() && !form<shell::Form19>().loaded());
        check::click(&w.Optbutton(2));
        w.Text2().setAlignment(2);
        check::click(&w.cmd(button));
        QCOMPARE(n(), resolve(after));
        verifyShows(w, resolve(shows));
        QCOMPARE(selected(w), -1);
        QCOMPARE(w.Text2().Alignment(), 0);
        if (message.isEmpty()) {
            QVERIFY(!form<shell::Form46>().loaded() && !form<shell::Form19>().loaded());
        } else {
            ui::Form& box = message == W::endText() ? static_cast<ui::Form&>(form<shell::Form46>()) : form<shell::Form19>();
            QVERIFY(shown(box, message));
        }
        QCOMPARE(check::visibleNames().first(), w.name());
    }

    void pastTheEndTwiceThenBack() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("函数"));
        for (int i = 0; i < 5; ++i) next(four);
        for (int twice = 0; twice < 2; ++twice) {
            next(four);
            QVERIFY(shown(form<shell::Form46>(), W::endText()));
            QCOMPARE(n(), 5);
            verifyShows(four, 5);
            closeMessages();
        }
        previous(four);
        verifyShows(four, 4);
    }

    // Form4 alone asks for a chapter; the counter still moves, and nothing is shown.
    void anEmptyChapterText() {
        W& four = openFromMenu();
        four.Combo1().setText(QString());
        for (int i = 0; i < 3; ++i) next(four);
        QCOMPARE(n(), 3);
        QVERIFY(shown(form<shell::Form19>(), W::chooseChapterText()));
        QCOMPARE(four.Text2().Text(), W::designNotice());
        setN(1);
        previous(four); // both prompts in one click: the second stays
        QVERIFY(shown(form<shell::Form19>(), W::pressNextText()));
        QCOMPARE(n(), 1);
        closeMessages();

        W& twentyNine = form<Form29>();
        twentyNine.Show();
        for (int i = 0; i < 3; ++i) next(twentyNine);
        QCOMPARE(n(), 3);
        QVERIFY(!form<shell::Form19>().loaded());
        QCOMPARE(twentyNine.Text2().Text(), W::designNotice());
    }

    // A text that names none of the window's chapters: no bound, no end message, nothing shown.
    void aTextOfNoChapterOfTheWindow_data() {
        QTest::addColumn<bool>("inForm4");
        QTest::addColumn<QString>("text");
        QTest::newRow("数组 typed in Form4") << true << "数组";
        QTest::newRow("指针 typed in Form29") << false << "指针";
        QTest::newRow("small c") << true << "c程序设计的初步知识";
        QTest::newRow("trailing blank") << false << "文件 ";
        QTest::newRow("blanks") << false << "   ";
    }
    void aTextOfNoChapterOfTheWindow() {
        QFETCH(bool, inForm4);
        QFETCH(QString, text);
        W& w = inForm4 ? static_cast<W&>(form<Form4>()) : form<Form29>();
        w.Show();
        w.Combo1().setText(text);
        for (int i = 0; i < 25; ++i) next(w);
        QCOMPARE(n(), 25);
        QVERIFY(!form<shell::Form46>().loaded() && !form<shell::Form19>().loaded());
        QCOMPARE(w.Text2().Text(), W::designNotice());
        previous(w);
        QCOMPARE(n(), 24);
        setN(1);
        previous(w);
        QVERIFY(shown(form<shell::Form19>(), W::pressNextText()));
    }

    // A counter above N left from before is brought back to N by the next step.
    void aCounterAboveTheChaptersEnd() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("函数"));
        setN(9);
        next(four);
        QVERIFY(shown(form<shell::Form46>(), W::endText()));
        QCOMPARE(n(), 5);
        verifyShows(four, 0); // nothing shown again
        closeMessages();
        setN(9);
        previous(four); // 8 is still above N
        QVERIFY(shown(form<shell::Form46>(), W::endText()));
        QCOMPARE(n(), 5);
        previous(four);
        verifyShows(four, 4);
    }

    // ---- answer recording ----

    // Every column writes its own answer label; a mapping slip shows in the columns that follow
    // no rule (1, 2, 3, 34, 39, 40).
    void everyColumnRecordsItsOwnAnswer() {
        for (W* w : {static_cast<W*>(&form<Form4>()), static_cast<W*>(&form<Form29>())}) {
            w->Show();
            QString want = emptyGrid();
            for (int k = 1; k <= GridColumns; ++k) {
                setN(k);
                check::click(&w->Optbutton(k % 4));
                want[k - 1] = QChar(u'A' + k % 4);
                QCOMPARE(grid(*w), want);
                QCOMPARE(n(), k);
            }
            QCOMPARE(w->Frame3().findChild<ui::Label*>(QStringLiteral("Label71"))->Caption(), QStringLiteral("C")); // 34
            QCOMPARE(w->Frame3().findChild<ui::Label*>(QStringLiteral("Label81"))->Caption(), QStringLiteral("D")); // 39
            QCOMPARE(w->Frame3().findChild<ui::Label*>(QStringLiteral("Label83"))->Caption(), QStringLiteral("A")); // 40
            for (int outside : {0, 41, -1}) {
                setN(outside);
                check::click(&w->Optbutton(3));
                QCOMPARE(grid(*w), want);
            }
        }
    }

    void aNewSelectionReplacesTheLetter() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("指针"));
        check::click(&four.Optbutton(1)); // before the first question: nothing
        QCOMPARE(grid(four), emptyGrid());
        for (int i = 0; i < 3; ++i) next(four);
        check::click(&four.Optbutton(1));
        check::click(&four.Optbutton(3));
        QCOMPARE(four.Frame3().findChild<ui::Label*>(QStringLiteral("Label6"))->Caption(), QStringLiteral("D"));
        // Back on a question its options show no selection while its column keeps the letter.
        next(four);
        previous(four);
        QCOMPARE(selected(four), -1);
        QCOMPARE(four.AnswerLabel(3).Caption(), QStringLiteral("D"));
        // After the end message the counter is N: a selection replaces the letter of column N.
        for (int i = 0; i < 10; ++i) next(four);
        closeMessages();
        check::click(&four.Optbutton(0));
        QCOMPARE(grid(four), QStringLiteral("..D........A") + QString(28, QLatin1Char('.')));
    }

    // ---- the way back ----

    void backClosesTheTestAndTheReview() {
        W& four = openFromMenu();
        pick(four, QStringLiteral("文件"));
        W& twentyNine = form<Form29>();
        next(twentyNine);
        next(twentyNine);
        form<Form3>().Load();
        check::click(&twentyNine.Command2());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        QCOMPARE(check::loadedNames(), QStringList{"Form59"});
        QCOMPARE(n(), 2);
        check::click(&form<shell::Form59>().Command3());
        QCOMPARE(form<Form4>().Combo1().Text(), QStringLiteral("程序设计基本概念"));
        QCOMPARE(grid(form<Form4>()), emptyGrid());
    }

    void theCloseBoxIsTheWayBack_data() {
        QTest::addColumn<bool>("fromForm29");
        QTest::newRow("Form4") << false;
        QTest::newRow("Form29, Form4 hidden") << true;
    }
    void theCloseBoxIsTheWayBack() {
        QFETCH(bool, fromForm29);
        W& four = openFromMenu();
        if (fromForm29) pick(four, QStringLiteral("位运算"));
        check::closeByFrame(fromForm29 ? static_cast<W&>(form<Form29>()) : four);
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        QCOMPARE(check::loadedNames(), QStringList{"Form59"});
    }

    void theQuestionBoxHasItsOwnMenu() {
        W& four = openFromMenu();
        QTest::mouseClick(four.Text2().viewport(), Qt::LeftButton);
        QCOMPARE(four.popmenu().timesShown(), 0);
        check::rightPress(four.Text2());
        QCOMPARE(four.popmenu().timesShown(), 1);
        QCOMPARE(four.popmenu().actions().size(), 1);
        QCOMPARE(four.popmenu().actions().first()->text(), QStringLiteral("内容不可改动"));
        four.popmenu().close();
        QTest::keyClicks(four.Text2().viewport(), QStringLiteral("abc"));
        QCOMPARE(four.Text2().Text(), W::designNotice());
    }
};

NCRE_TEST_MAIN(TestWindowTest)
#include "test_test_window.moc"
