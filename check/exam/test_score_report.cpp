// The score report: the grid filled by the picks before the hand-in, the question view, the one
// highlighted number, "退出" and the frame close, the folder and share buttons, the right button.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/score_report.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A paper whose question n has the key "A".."D" in turn, with a stem, options and analysis.
void loadPaper() {
    auto& s = shell::Module1();
    for (int n = 1; n <= 40; ++n) {
        s.ExamStem[n] = QStringLiteral("题干%1").arg(n);
        s.ExamOptionA[n] = QStringLiteral("(A)甲%1").arg(n);
        s.ExamOptionB[n] = QStringLiteral("(B)乙%1").arg(n);
        s.ExamOptionC[n] = QStringLiteral("（C）丙%1").arg(n);
        s.ExamOptionD[n] = QStringLiteral("（D）丁%1").arg(n);
        s.ExamAnswerKey[n] = QString(QChar(u'A' + (n - 1) % 4));
        s.ExamAnalysis[n] = QStringLiteral("分析%1").arg(n);
    }
    for (int n = 41; n <= 43; ++n) {
        s.ExamStem[n] = QStringLiteral("操作题%1第一行\r\n  第二行").arg(n);
        s.ExamAnswerKey[n] = QStringLiteral("参考答案%1\r\n解析").arg(n);
    }
}

// A pick of the exam choice window on question n, as it writes the report's row.
void pick(int n, const QString& letter) {
    const QString key = shell::Module1().ExamAnswerKey[n];
    Form1& r = form<Form1>();
    r.Label5(n).setCaption(letter);
    r.Label4(n).setCaption(key);
    r.Label3(n).setCaption(key == letter ? QStringLiteral("1") : QStringLiteral("0"));
}

// What the question view shows for choice question n of loadPaper()'s paper, whose key is `key`:
// the stem with its four options, and the key with the analysis.
QString choiceView(int n) { return QStringLiteral("题干%1\r\n(A)甲%1\r\n(B)乙%1\r\n（C）丙%1\r\n（D）丁%1").arg(n); }
QString choiceAnswer(int n, char key) { return QStringLiteral("答案：%1\r\n分析：分析%2").arg(QLatin1Char(key)).arg(n); }

QList<int> highlighted() {
    QList<int> out;
    for (int n = 1; n <= 43; ++n)
        if (form<Form1>().Label2(n).BackColor() == HighlightedNumber) out << n;
    return out;
}

} // namespace

class ScoreReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }

    void gridHas43RowsInTwoBlocksOfSixColumns() {
        Form1& r = form<Form1>();
        r.Show();
        QCOMPARE(r.Caption(), QStringLiteral("rozovozav_udU"));
        QCOMPARE(r.Label1_all().size(), size_t(98));
        QCOMPARE(r.Shape1_all().size(), size_t(270));
        struct Row {
            int n;
            QPoint number; // the number cell in window pixels
            QString value, type;
        };
        for (const Row& row : {Row{1, {16, 48}, "1", "选择题"}, Row{22, {16, 552}, "1", "选择题"},
                               Row{23, {304, 48}, "1", "选择题"}, Row{40, {304, 456}, "1", "选择题"},
                               Row{41, {304, 480}, "18", "程序填空"}, Row{42, {304, 504}, "18", "程序修改"},
                               Row{43, {304, 528}, "24", "程序设计"}}) {
            QCOMPARE(r.Label2(row.n).mapTo(r.window(), QPoint()), row.number);
            QCOMPARE(r.Label2(row.n).Caption(), QString::number(row.n));
            QCOMPARE(r.Label3(row.n).Caption(), QStringLiteral("0"));
            QCOMPARE(r.Label5(row.n).Caption(), QString());
            // The static cells of the row: its score value and question type, read where they stand.
            QStringList statics;
            for (int column : {1, 3}) {
                auto* l = qobject_cast<ui::Label*>(r.window()->childAt(row.number + QPoint(column * 48 + 24, 8)));
                statics << (l ? l->Caption() : QStringLiteral("?"));
            }
            QCOMPARE(statics, (QStringList{row.value, row.type}));
        }
        // The ruling draws over the cells and lets their clicks through.
        QVERIFY(r.Shape1(0).testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(r.Shape1(0).geometry(), QRect(16, 16, 49, 25));
        QCOMPARE(r.Shape1(269).geometry(), QRect(544, 520, 49, 25));
        // The folder buttons stand over the key and answer cells of rows 41..43.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(r.Command2(k).geometry().center().y(), r.Label4(41 + k).geometry().center().y());
            QCOMPARE(r.Command3(k).geometry().center().y(), r.Label5(41 + k).geometry().center().y());
        }
    }

    void rowsAfterTheHandInShowThePicks_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("score");
        QTest::newRow("right") << 1 << "A" << "A" << "1";
        QTest::newRow("wrong") << 2 << "C" << "B" << "0";
        QTest::newRow("re-picked to right") << 3 << "C" << "C" << "1";
        QTest::newRow("re-picked to wrong") << 4 << "A" << "D" << "0";
        QTest::newRow("unanswered") << 5 << "" << "A" << "0";
        QTest::newRow("empty key") << 6 << "B" << "" << "0";
        QTest::newRow("lower-case key") << 7 << "C" << "c" << "0";
        QTest::newRow("unanswered, last choice") << 40 << "" << "D" << "0";
        QTest::newRow("operation 41, marked on the sheet") << 41 << "" << "" << "0";
        QTest::newRow("operation 43") << 43 << "" << "" << "0";
    }
    void rowsAfterTheHandInShowThePicks() {
        QFETCH(int, n);
        QFETCH(QString, answer);
        QFETCH(QString, key);
        QFETCH(QString, score);
        loadPaper();
        shell::Module1().ExamAnswerKey[6].clear();
        shell::Module1().ExamAnswerKey[7] = QStringLiteral("c");
        form<Form32>().Show();
        // The first pick loads the report, hidden; its load writes every key.
        pick(2, QStringLiteral("C"));
        QVERIFY(form<Form1>().loaded());
        QVERIFY(!form<Form1>().visible());
        pick(1, QStringLiteral("A"));
        pick(3, QStringLiteral("A"));
        pick(3, QStringLiteral("C"));
        pick(4, QStringLiteral("D"));
        pick(4, QStringLiteral("A"));
        pick(6, QStringLiteral("B"));
        pick(7, QStringLiteral("C"));
        check::markAnswered(41);
        check::click(&form<Form32>().Image2());

        Form1& r = form<Form1>();
        QVERIFY(r.visible());
        QCOMPARE(r.Label5(n).Caption(), answer);
        QCOMPARE(r.Label4(n).Caption(), key);
        QCOMPARE(r.Label3(n).Caption(), score);
        QCOMPARE(highlighted(), QList<int>{1});
    }

    void handInWithoutAnyPickLoadsTheReportAtItsShow_data() {
        QTest::addColumn<bool>("paperLoaded");
        QTest::newRow("choice questions loaded") << true;
        QTest::newRow("no choice questions in this run") << false;
    }
    void handInWithoutAnyPickLoadsTheReportAtItsShow() {
        QFETCH(bool, paperLoaded);
        if (paperLoaded) loadPaper();
        form<Form32>().Show();
        check::click(&form<Form32>().Image2());
        Form1& r = form<Form1>();
        for (int n = 1; n <= 40; ++n) {
            QCOMPARE(r.Label4(n).Caption(), shell::Module1().ExamAnswerKey[n]);
            QCOMPARE(r.Label3(n).Caption(), QStringLiteral("0"));
            QCOMPARE(r.Label5(n).Caption(), QString());
        }
        QCOMPARE(highlighted(), QList<int>{1});
        if (paperLoaded) {
            QCOMPARE(r.Text1().Text(), "题干1" + CrLf + "(A)甲1" + CrLf + "(B)乙1" + CrLf + "（C）丙1" + CrLf + "（D）丁1");
            QCOMPARE(r.Text2().Text(), "答案：A" + CrLf + "分析：分析1");
        } else {
            // Empty entries add nothing; the joins stay.
            QCOMPARE(r.Text1().Text(), CrLf + CrLf + CrLf + CrLf);
            QCOMPARE(r.Text2().Text(), "答案：" + CrLf + "分析：");
        }
    }

    void aClickOnANumberShowsThatQuestionAndOnlyItIsHighlighted_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        QTest::newRow("none: question 1 from the load") << QList<int>{} << choiceView(1) << choiceAnswer(1, 'A');
        QTest::newRow("1 again") << QList<int>{1} << choiceView(1) << choiceAnswer(1, 'A');
        QTest::newRow("a choice question") << QList<int>{18} << choiceView(18) << choiceAnswer(18, 'B');
        QTest::newRow("40: the last choice question") << QList<int>{40} << choiceView(40) << choiceAnswer(40, 'D');
        QTest::newRow("41: the stored texts as they are") << QList<int>{18, 41} << "操作题41第一行\r\n  第二行"
                                                         << "参考答案41\r\n解析";
        QTest::newRow("43 after 42") << QList<int>{42, 43} << "操作题43第一行\r\n  第二行" << "参考答案43\r\n解析";
        // The highlight moves off the operation rows, the last row of the grid included.
        QTest::newRow("10 after 43") << QList<int>{43, 10} << choiceView(10) << choiceAnswer(10, 'B');
        QTest::newRow("40 after 41") << QList<int>{41, 40} << choiceView(40) << choiceAnswer(40, 'D');
        // ... and off either block of numbers onto the other.
        QTest::newRow("30 after 7: first block, then the second") << QList<int>{7, 30} << choiceView(30) << choiceAnswer(30, 'B');
        QTest::newRow("7 after 30: second block, then the first") << QList<int>{30, 7} << choiceView(7) << choiceAnswer(7, 'C');
    }
    void aClickOnANumberShowsThatQuestionAndOnlyItIsHighlighted() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        loadPaper();
        pick(9, QStringLiteral("B"));
        Form1& r = form<Form1>();
        r.Show();
        for (int n : clicks) check::click(&r.Label2(n));
        QCOMPARE(r.Text1().Text(), text1);
        QCOMPARE(r.Text2().Text(), text2);
        QCOMPARE(highlighted(), QList<int>{clicks.isEmpty() ? 1 : clicks.last()});
        // The grid itself does not change.
        QCOMPARE(r.Label5(9).Caption() + r.Label4(9).Caption() + r.Label3(9).Caption(), QStringLiteral("BA0"));
        QCOMPARE(r.Label4(10).Caption(), QStringLiteral("B"));
    }

    void quitShowsTheModeChoiceFirstAndClosesTheReportLast() {
        loadPaper();
        form<Form32>().Show();
        form<Form34>().Load();
        pick(1, QStringLiteral("A"));
        check::markAnswered(1);
        form<shell::Form21>().Show();
        form<shell::Form45>().Show();
        form<shell::Form19>().Show();
        form<shell::Form9>().Show();
        form<Form11>().Load(); // the choice part's banks
        form<Form25>().Load();
        check::click(&form<Form32>().Image3());
        check::click(&form<Form15>().Command1()); // 确定
        QVERIFY(form<Form1>().visible());

        form<shell::Form45>().Show(); // opened again after the hand-in
        form<Form43>().Show();        // shown again by the bar's toggle of a new run
        check::click(&form<Form1>().Command1());
        QVERIFY(!form<Form1>().loaded());
        for (ui::Form* f : std::initializer_list<ui::Form*>{&form<shell::Form21>(), &form<shell::Form45>(),
                                                            &form<shell::Form19>(), &form<Form34>(), &form<Form43>(),
                                                            &form<Form11>(), &form<Form25>()})
            QVERIFY2(!f->loaded(), qPrintable(f->name()));
        QVERIFY(form<shell::Form9>().visible()); // analysis pop-ups are not on the list
        QVERIFY(form<shell::Form33>().visible());
        check::settle();

        // The next run's first pick loads a fresh grid.
        pick(3, QStringLiteral("D"));
        Form1& r = form<Form1>();
        QCOMPARE(r.Label5(1).Caption(), QString());
        QCOMPARE(r.Label3(1).Caption(), QStringLiteral("0"));
        QCOMPARE(r.Label5(3).Caption(), QStringLiteral("D"));
        QCOMPARE(highlighted(), QList<int>{1});
        QVERIFY(!r.visible());
    }

    void frameCloseLeavesAsQuitDoes() {
        form<Form1>().Show();
        check::closeByFrame(form<Form1>());
        QVERIFY(!form<Form1>().loaded());
        QVERIFY(form<shell::Form33>().visible());
        QVERIFY(!form<Form11>().loaded() && !form<Form25>().loaded());
        QVERIFY(!form<Form34>().loaded());
        QVERIFY(!form<Form43>().loaded());
        check::settle();
    }

    void viewButtonsOpenThePaperFoldersWhateverTheRow() {
        auto& rec = check::freshRun();
        rec.folders << QStringLiteral("c:\\二级c\\答案\\模拟考试\\第1套") << QStringLiteral("c:\\二级c\\考生文件夹\\模拟考试\\第1套");
        Form1& r = form<Form1>();
        r.Show();
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(r.Command2(k).Caption(), QStringLiteral("查看"));
            check::click(&r.Command2(k));
            check::click(&r.Command3(k));
        }
        const QString answers = QStringLiteral("explorer /n,C:\\二级C\\答案\\模拟考试\\第1套");
        const QString material = QStringLiteral("explorer /n,C:\\二级C\\考生文件夹\\模拟考试\\第1套");
        QCOMPARE(rec.processes, (QStringList{answers, material, answers, material, answers, material}));
        QVERIFY(rec.messages.empty());
    }

    void shareLinkAndEveryAnswerCellOpenTheShareWindow_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("分享软件") << 0;
        QTest::newRow("answer cell 7") << 7;
        QTest::newRow("answer cell 43") << 43;
    }
    void shareLinkAndEveryAnswerCellOpenTheShareWindow() {
        QFETCH(int, index);
        form<Form1>().Show();
        if (index == 0) QCOMPARE(form<Form1>().Label5(0).Caption(), QStringLiteral("分享软件"));
        check::click(&form<Form1>().Label5(index));
        QVERIFY(form<shell::Form48>().visible());
        QVERIFY(form<Form1>().visible());
    }

    void rightButtonShowsOnlyTheOneItemMenu() {
        Form1& r = form<Form1>();
        r.Show();
        QCOMPARE(r.popmenu().Caption(), QStringLiteral("快捷菜单"));
        QCOMPARE(r.popmenu().actions().size(), 1);
        QCOMPARE(r.popmenu().actions().first()->text(), QStringLiteral("禁止右键"));
        QVERIFY(r.Text1().isReadOnly());
        QVERIFY(r.Text2().isReadOnly());
        check::rightPress(r.Text1());
        r.popmenu().hide();
        check::rightPress(r.Text2());
        r.popmenu().hide();
        QCOMPARE(r.popmenu().timesShown(), 2);
        QTest::mousePress(r.Text2().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(r.Text2().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(r.popmenu().timesShown(), 2);
    }
};

NCRE_TEST_MAIN(ScoreReportTest)
#include "test_score_report.moc"
