// The start of the choice part (开始作答): the dispatch of the current paper to its bank, a bank
// loaded only when it is not loaded, question 1 in the choice window and the analysis window, the
// choice window shown and the main window hidden; a start on a choice window still open; and the
// exam's start and hand-ins as they meet the choice window.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_start.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/rules.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

void setPaper(const QString& title) { form<Form10>().Combo1().setText(title); }

const Paper& bankPaper(const QString& name) { return *form11Bank().find(name); }

// Question 1 of the table, in the choice window and the analysis window, as a start leaves them.
void checkQuestionOne() {
    const auto& s = shell::Module1();
    Form38& w = form<Form38>();
    QVERIFY(w.visible());
    QCOMPARE(int(s.CurrentQuestionNo), 1);
    QCOMPARE(w.Text1().Text(), s.ExamStem[1]);
    QCOMPARE(w.Option1(0).Caption(), s.ExamOptionA[1]);
    QCOMPARE(w.Option1(1).Caption(), s.ExamOptionB[1]);
    QCOMPARE(w.Option1(2).Caption(), s.ExamOptionC[1]);
    QCOMPARE(w.Option1(3).Caption(), s.ExamOptionD[1]);
    QCOMPARE(form<shell::Form9>().Text1().Text(),
             QStringLiteral("答案：") + s.ExamAnswerKey[1] + CrLf + QStringLiteral("分析：") + s.ExamAnalysis[1]);
    QVERIFY(w.Command1().isHidden());
    for (int i = 0; i < 4; ++i) QVERIFY(!w.Option1(i).Value());
}

} // namespace

class ChoiceStartTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }
    void cleanup() { check::settle(); }

    // The first start of a run, by title: the bank loaded, and what question 1 shows.
    void dispatch_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bank");  // the bank window loaded, "" for none
        QTest::addColumn<QString>("paper"); // the paper in the table, "" for empty entries
        for (const char* t : {"第1套", "第2套", "第3套"}) QTest::newRow(t) << t << "Form11" << t;
        for (const char* t : {"第19套", "第20套", "第113套", "第114套"}) QTest::newRow(t) << t << "Form25" << "";
        for (const char* t : {"第4套", "第2套 ", " 第2套", "第02套", "第２套", "第120套", "全真模拟试题（第1套）", "选择"})
            QTest::newRow(t) << t << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void dispatch() {
        QFETCH(QString, title);
        QFETCH(QString, bank);
        QFETCH(QString, paper);
        setPaper(title);
        QCOMPARE(choiceBankFor(title) ? choiceBankFor(title)->name() : QString(), bank);
        startChoicePart();
        QCOMPARE(form<Form11>().loaded(), bank == QStringLiteral("Form11"));
        QCOMPARE(form<Form25>().loaded(), bank == QStringLiteral("Form25"));
        QVERIFY(!form<Form11>().visible() && !form<Form25>().visible());
        checkQuestionOne();
        if (paper.isEmpty()) {
            // Nothing loaded in this run: empty texts everywhere.
            QCOMPARE(form<Form38>().Text1().Text(), QString());
            QCOMPARE(form<Form38>().Option1(0).Caption(), QString());
            QCOMPARE(form<shell::Form9>().Text1().Text(), QStringLiteral("答案：\r\n分析："));
        } else {
            QCOMPARE(shell::Module1().ExamStem[1], bankPaper(paper).questions[0].stem);
            QCOMPARE(shell::Module1().ExamAnswerKey[40], bankPaper(paper).questions[39].key);
        }
        QVERIFY(!form<shell::Form9>().visible());
        // The design's number texts, no bold cell; the main window hidden.
        QCOMPARE(form<Form38>().Label2().Caption(), QStringLiteral("1"));
        QCOMPARE(form<Form38>().Label4().Caption(), QStringLiteral("1/40"));
        for (int k = 1; k <= 40; ++k) QVERIFY(!form<Form38>().Label3(k).Font().bold);
        QVERIFY(form<Form43>().loaded() && !form<Form43>().visible());
    }

    // A bank still loaded fills nothing; after the choice window's return Form11 fills again,
    // while Form25 stays loaded.
    void aLoadedBankIsNotFilledAgain() {
        setPaper(QStringLiteral("第2套"));
        startChoicePart();
        auto& s = shell::Module1();
        s.ExamStem[1] = QStringLiteral("改过");
        startChoicePart();
        QCOMPARE(form<Form38>().Text1().Text(), QStringLiteral("改过"));
        check::click(&form<Form38>().Image3()); // the return unloads Form11
        check::settle();
        startChoicePart();
        QCOMPARE(form<Form38>().Text1().Text(), bankPaper(QStringLiteral("第2套")).questions[0].stem);

        setPaper(QStringLiteral("第19套"));
        startChoicePart();
        check::click(&form<Form38>().Image3());
        check::settle();
        QVERIFY(form<Form25>().loaded());
        QVERIFY(!form<Form11>().loaded());
    }

    // Training road: paper 1 answered and left, then a paper without a bank shows paper 1 again.
    void aPaperWithoutBankShowsThePaperLoadedLast() {
        setPaper(QStringLiteral("第1套"));
        startChoicePart();
        check::click(&form<Form38>().Image3());
        check::settle();
        setPaper(QStringLiteral("第5套"));
        startChoicePart();
        QCOMPARE(form<Form38>().Text1().Text(), bankPaper(QStringLiteral("第1套")).questions[0].stem);
        checkQuestionOne();
    }

    // A start while the choice window is still loaded: question 1's texts, no option picked;
    // the panel, the number texts and the feedback stay as they were.
    void aStartOnAWindowStillOpen() {
        form<shell::Form33>().Option1(0).setValue(true); // training
        setPaper(QStringLiteral("第3套"));
        startChoicePart();
        Form38& w = form<Form38>();
        w.Label3_Click(12);
        const int key = shell::Module1().ExamAnswerKey[12].at(0).unicode() - u'A';
        check::click(&w.Option1(key)); // right: feedback and button
        QVERIFY(!w.Command1().isHidden());
        form<shell::Form9>().Show(); // the examinee reads the analysis

        startChoicePart();
        checkQuestionOne();
        QCOMPARE(w.Label2().Caption(), QStringLiteral("12"));
        QCOMPARE(w.Label4().Caption(), QStringLiteral("12/40"));
        QVERIFY(w.Label3(12).Font().bold);
        QCOMPARE(w.Label3(12).BackColor(), ui::VbColor(0x0000FF00));
        QCOMPARE(w.Label5().Caption(), Form38::rightText());
        QVERIFY(form<shell::Form9>().visible()); // left as it was, its text now question 1's
    }

    // The exam road's start hides "试题评析" (loading the choice window hidden) and an analysis
    // window left open from the study windows; the training start leaves the analysis window be.
    void theExamStartHidesAnAnalysisWindowLeftOpen_data() {
        QTest::addColumn<bool>("exam");
        QTest::newRow("exam road") << true;
        QTest::newRow("training road") << false;
    }
    void theExamStartHidesAnAnalysisWindowLeftOpen() {
        QFETCH(bool, exam);
        form<shell::Form9>().Text1().setText(QStringLiteral("答案：B"));
        form<shell::Form9>().Show();
        if (exam) {
            form<Form14>().Show();
            form<Form14>().Timer1().fire();
            check::click(&form<Form14>().Check1());
            check::click(&form<Form14>().Image3());
            QVERIFY(form<Form38>().loaded());
            QVERIFY(!form<Form38>().visible());
            QVERIFY(form<Form38>().Command1().isHidden());
        } else {
            form<shell::Form33>().Option1(0).setValue(true);
            form<Form10>().Show();
            check::click(&form<Form10>().Command2());
            QVERIFY(!form<Form38>().loaded());
        }
        QCOMPARE(form<shell::Form9>().visible(), !exam);
        QVERIFY(form<Form32>().visible());
    }

    // Both hand-ins close the choice window and set the counter to 0, so that no pick after the
    // hand-in rewrites the report shown, nor leaks into the next exam.
    void theHandInClosesTheChoiceWindow_data() {
        QTest::addColumn<bool>("bySheet");
        QTest::newRow("the sheet's 确定") << true;
        QTest::newRow("the bar's 交卷") << false;
    }
    void theHandInClosesTheChoiceWindow() {
        QFETCH(bool, bySheet);
        form<shell::Form33>().Option1(1).setValue(true); // exam
        form<Form32>().Show();
        setPaper(QStringLiteral("第2套"));
        startChoicePart();
        Form38& w = form<Form38>();
        w.Label3_Click(6);
        check::click(&w.Option1(0));
        if (bySheet) {
            check::click(&form<Form32>().Image3());
            check::click(&form<Form15>().Command1());
        } else {
            check::click(&form<Form32>().Image2());
        }
        QVERIFY(!w.loaded());
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 0);
        QVERIFY(form<Form1>().visible());
        QCOMPARE(form<Form1>().Label5(6).Caption(), QStringLiteral("A"));
        QVERIFY(form<Form11>().loaded()); // the report's 退出 unloads the banks
        check::settle();

        // The next exam's choice part starts with a plain panel and a fresh sheet.
        check::click(&form<Form1>().Command1()); // 退出
        check::settle();
        QVERIFY(!form<Form11>().loaded());
        startChoicePart();
        QVERIFY(form<Form38>().Label3(6).BackColor() != ui::VbColor(0x0000FF00));
        QVERIFY(!form<Form15>().loaded());
    }
};

NCRE_TEST_MAIN(ChoiceStartTest)
#include "test_choice_start.moc"
