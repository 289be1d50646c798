// The hand-in sheet: its cells and their answered look, the counts with their leading blank,
// "确定" with exactly the windows it closes, and "取消".

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/score_report.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"

using namespace exam;
using ui::form;

class HandInSheetTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }

    void cellsAndCirclesStandWhereTheSheetDrawsThem() {
        Form15& sheet = form<Form15>();
        sheet.Show();
        QCOMPARE(sheet.window()->geometry(), QRect(100, 100, 804, 587));
        QVERIFY(sheet.window()->windowFlags() & Qt::FramelessWindowHint);
        struct Cell {
            int n;
            QPoint label; // in window pixels
        };
        for (const Cell& c : {Cell{1, {16, 96}}, Cell{20, {624, 96}}, Cell{21, {16, 128}}, Cell{40, {624, 128}},
                              Cell{41, {24, 224}}, Cell{42, {24, 312}}, Cell{43, {24, 400}}}) {
            ui::Label& label = sheet.Label3(c.n);
            ui::Shape& circle = sheet.Shape2(c.n);
            QCOMPARE(label.Caption(), QString::number(c.n));
            QCOMPARE(label.mapTo(sheet.window(), QPoint(0, 0)), c.label);
            QCOMPARE(label.size(), QSize(13, 13));
            QCOMPARE(circle.mapTo(sheet.window(), QPoint(0, 0)), c.label - QPoint(8, 8));
            QCOMPARE(circle.size(), QSize(27, 27));
            QCOMPARE(circle.FillStyle(), 1); // transparent until answered
            QVERIFY(label.BackColor() != AnsweredBackColor);
        }
        QCOMPARE(sheet.Label7().Caption(), QStringLiteral("43"));
        // The brackets around the counts: "[" 1080, "43" 1200, "]" 1440; "[" 4800, count 4920, "]" 5280.
        QCOMPARE(sheet.Label2().x(), 96);
        QCOMPARE(sheet.Label25().x(), 352);
        QCOMPARE(sheet.Label24().geometry(), QRect(328, 8, 25, 17));
        QCOMPARE(sheet.Label4().Caption() + sheet.Label5().Caption() + sheet.Label6().Caption(),
                 QStringLiteral("有 43试题未作答，确认交卷？"));
        QCOMPARE(sheet.Command1().Caption(), QStringLiteral("确定"));
        QCOMPARE(sheet.Command2().Caption(), QStringLiteral("取消"));
        QCOMPARE(sheet.Command1().nextInFocusChain(), &sheet.Command2()); // 确定 first in the tab order
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), &sheet.Command1());
    }

    void handInCounts_data() {
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("answered");
        QTest::newRow("none") << QList<int>{} << 0;
        QTest::newRow("some") << QList<int>{1, 17, 40} << 3;
        QTest::newRow("the same question twice") << QList<int>{7, 7} << 1;
        QTest::newRow("both folder buttons of one page") << QList<int>{42, 42} << 1;
        QTest::newRow("the operation questions") << QList<int>{41, 42, 43} << 3;
        QList<int> all;
        for (int n = 1; n <= 43; ++n) all << n;
        QTest::newRow("all") << all << 43;
    }
    void handInCounts() {
        QFETCH(QList<int>, marked);
        QFETCH(int, answered);
        for (int n : marked) check::markAnswered(n);
        RefreshHandInCounts();
        Form15& sheet = form<Form15>();
        const QString a = QStringLiteral(" %1").arg(answered), u = QStringLiteral(" %1").arg(43 - answered);
        QCOMPARE(sheet.Label21().Caption(), a);
        QCOMPARE(sheet.Label24().Caption(), u);
        QCOMPARE(sheet.Label5().Caption(), u);
        QCOMPARE(shell::Module1().AnsweredCount, std::optional<int>(answered));
        QCOMPARE(shell::Module1().UnansweredCount, std::int16_t(43 - answered));
        QVERIFY(!sheet.visible()); // counting loads the sheet, hidden
    }

    void onlyTheGreenBackColourCountsAsAnswered() {
        Form15& sheet = form<Form15>();
        sheet.Shape2(2).setFillStyle(0);
        sheet.Shape2(2).setFillColor(AnsweredBackColor); // the circle alone
        sheet.Label3(3).setForeColor(0x000000FF);        // the text colour alone
        sheet.Label3(4).setBackColor(0x0000FE00);        // nearly green
        sheet.Label3(5).setBackColor(AnsweredBackColor); // the back colour alone
        RefreshHandInCounts();
        QCOMPARE(sheet.Label21().Caption(), QStringLiteral(" 1"));
    }

    void okHandsInClosingExactlyItsList_data() {
        QTest::addColumn<bool>("sideWindowsOpen");
        QTest::newRow("syllabus, practice and choice windows open") << true;
        QTest::newRow("none of them open") << false;
    }
    void okHandsInClosingExactlyItsList() {
        QFETCH(bool, sideWindowsOpen);
        form<shell::Form33>().Load();
        form<Form32>().Show();
        form<Form34>().Load();
        form<Form43>().Show();
        if (sideWindowsOpen) {
            form<shell::Form21>().Show();
            form<practice::Form5>().Load();
            form<practice::Form8>().Load();
            form<Form38>().Show(); // the choice window on question 9
            shell::Module1().CurrentQuestionNo = 9;
        }
        form<shell::Form19>().Load();
        form<shell::Form45>().Load();
        check::markAnswered(12);
        form<Form1>().Label5(12).setCaption(QStringLiteral("B")); // a pick has loaded the report
        RefreshHandInCounts();
        form<Form15>().Show();
        form<Form11>().Load(); // the choice part's bank: not on the list

        check::click(&form<Form15>().Command1());
        for (ui::Form* f : std::initializer_list<ui::Form*>{&form<Form32>(), &form<Form15>(), &form<shell::Form21>(),
                                                            &form<practice::Form5>(), &form<practice::Form8>(),
                                                            &form<Form38>()})
            QVERIFY2(!f->loaded(), qPrintable(f->name()));
        QVERIFY(!form<Form43>().loaded());
        QVERIFY(form<Form11>().loaded());
        for (ui::Form* f : std::initializer_list<ui::Form*>{&form<shell::Form33>(), &form<shell::Form19>(),
                                                            &form<shell::Form45>(), &form<Form34>()})
            QVERIFY2(f->loaded(), qPrintable(f->name()));
        QVERIFY(form<Form1>().visible());
        QCOMPARE(form<Form1>().Label5(12).Caption(), QStringLiteral("B")); // the report keeps its rows
        check::settle();

        // The next exam's sheet starts with every cell unanswered.
        QVERIFY(form<Form15>().Label3(12).BackColor() != AnsweredBackColor);
        RefreshHandInCounts();
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 0"));
    }

    void cancelHidesAndKeepsTheMarks() {
        form<Form32>().Show();
        check::markAnswered(30);
        check::click(&form<Form32>().Image3());
        check::click(&form<Form15>().Command2());
        QVERIFY(form<Form15>().loaded());
        QVERIFY(!form<Form15>().visible());
        QVERIFY(form<Form32>().visible());
        QCOMPARE(form<Form15>().Label3(30).BackColor(), AnsweredBackColor);
        QCOMPARE(form<Form15>().Shape2(30).FillStyle(), 0);
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 1"));
        QCOMPARE(check::visibleNames(), QStringList{"Form32"});
    }

    void desktopCloseRequestIsIgnored() {
        check::markAnswered(8);
        form<Form15>().Show();
        check::closeByFrame(form<Form15>());
        QVERIFY(form<Form15>().visible());
        QCOMPARE(form<Form15>().Label3(8).BackColor(), AnsweredBackColor);
    }
};

NCRE_TEST_MAIN(HandInSheetTest)
#include "test_handin_sheet.moc"
