// The set chooser and the mode choice's "确定": the introduction and the 120 titles, the current
// paper's title and how long it lives, the training start and the ways back.

#include "run_recorder.h"

#include "exam/entry/introduction.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/login.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"

#include <QLineEdit>
#include <QScrollBar>

using namespace exam;
using ui::form;

namespace {

// The mode choice's "确定" in the given mode, from the main menu.
void confirmMode(int mode) {
    shell::startProgram();
    check::click(&form<shell::Form59>().Command4());
    check::click(&form<shell::Form33>().Option1(mode));
    check::click(&form<shell::Form33>().Command4());
}

constexpr int Training = 0, Exam = 1;

} // namespace

class SetChooserTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void theFirstTrainingStartShowsTheIntroductionAndTheTitles() {
        confirmMode(Training);
        Form10& f = form<Form10>();
        QCOMPARE(check::visibleNames(), QStringList{"Form10"});
        QVERIFY(form<shell::Form33>().loaded()); // hidden, with its mode
        QCOMPARE(f.Caption(), QStringLiteral("全国计算机等级考试全真模拟"));
        QCOMPARE(f.window()->size(), QSize(680, 504));
        QCOMPARE(f.Label3().Caption(), QStringLiteral("上机"));
        QCOMPARE(f.Label4().Caption(), QStringLiteral("训练"));

        QCOMPARE(f.Combo1().ListCount(), 120);
        for (int i = 0; i < 120; ++i) QCOMPARE(f.Combo1().List(i), QStringLiteral("第%1套").arg(i + 1));
        QCOMPARE(f.Combo1().Text(), QStringLiteral("第1套"));
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));

        const QString intro = f.Text1().Text();
        QVERIFY(!intro.isEmpty());
        QCOMPARE(intro, examIntroduction());
        QCOMPARE(intro.split(QStringLiteral("\r\n")).size(), 258);
        QCOMPARE(f.Text1().verticalScrollBar()->value(), 0); // from its first line
        QCOMPARE(f.window()->focusWidget(), &f.Command1()); // "返回" holds the focus
        // Read-only: typing changes nothing, and the text stays selectable for copying.
        f.Text1().setFocus();
        QTest::keyClicks(&f.Text1(), QStringLiteral("abc"));
        QCOMPARE(f.Text1().Text(), intro);
        QVERIFY(f.Text1().textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!f.Text1().MouseDown); // the ordinary edit menu of a read-only box
    }

    // The mode choice's "确定": training shows the set chooser; exam mode shows the login and
    // loads the set chooser hidden. Either way the mode choice hides and keeps its mode.
    void modeChoiceConfirm_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("label4");
        QTest::newRow("训练模式") << Training << QStringList{"Form10"} << QStringLiteral("训练");
        QTest::newRow("考试模式") << Exam << QStringList{"Form12"} << QStringLiteral("考试");
    }
    void modeChoiceConfirm() {
        QFETCH(int, mode);
        QFETCH(QStringList, visible);
        QFETCH(QString, label4);
        confirmMode(mode);
        check::settle();
        QCOMPARE(check::visibleNames(), visible);
        QVERIFY(form<Form10>().loaded());
        QCOMPARE(form<Form10>().Label3().Caption(), QStringLiteral("上机"));
        QCOMPARE(form<Form10>().Label4().Caption(), label4);
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        QVERIFY(form<shell::Form33>().loaded());
        QVERIFY(!form<shell::Form33>().visible());
        QCOMPARE(shell::currentExamMode(), mode == Training ? shell::ExamMode::Training : shell::ExamMode::Exam);
    }

    // "确定" starts the run with whatever the combo box holds, in the order of the training start:
    // bar, its clock stopped, operation questions, main window; then the chooser hides.
    void confirmStartsTheTrainingRunWithAnyText_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a title from the list") << QStringLiteral("第57套");
        QTest::newRow("a number above 120") << QStringLiteral("第121套");
        QTest::newRow("a leading zero") << QStringLiteral("第07套");
        QTest::newRow("blanks around the number") << QStringLiteral("第 7 套");
        QTest::newRow("Latin letters") << QStringLiteral("paper seven");
        QTest::newRow("empty") << QString();
        QTest::newRow("starting with 选") << QStringLiteral("选择题");
    }
    void confirmStartsTheTrainingRunWithAnyText() {
        QFETCH(QString, typed);
        confirmMode(Training);
        auto& steps = check::recordStartSteps();
        Form10& f = form<Form10>();
        f.Combo1().lineEdit()->setText(typed);
        check::click(&f.Command2());
        QCOMPARE(check::stepNames(steps),
                 (QStringList{"showCountdownBar", "stopCountdownClock", "loadOperationQuestions", "showExamMainWindow"}));
        for (const check::StartStep& s : steps) {
            QCOMPARE(s.visible, QStringList{"Form10"}); // the chooser hides after the steps
            QCOMPARE(s.paper, typed);
        }
        QVERIFY(!f.visible());
        QVERIFY(f.loaded());
        QCOMPARE(CurrentSet(), typed);
    }

    // The program's own steps: the bar with its clock standing still, the operation questions of
    // the paper, the exam main window on its 选择题 page with the analysis buttons of training.
    void theProgramsOwnStepsOpenTheRunsWindows() {
        confirmMode(Training);
        check::click(&form<Form10>().Command2());
        check::settle();
        QStringList shown = check::visibleNames();
        shown.sort();
        QCOMPARE(shown, (QStringList{"Form32", "Form43"}));
        QVERIFY(!form<Form32>().Timer1().Enabled());
        QVERIFY(!form<Form32>().Timer2().Enabled());
        QVERIFY(form<Form34>().loaded());
        QVERIFY(!form<Form34>().visible());
        Form43& main = form<Form43>();
        QCOMPARE(main.PageOnScreen(), 1);
        QCOMPARE(main.Text1().Text(), shell::Module1().ExamStem[41]);
        QVERIFY(main.Text1().Text().contains(QStringLiteral("blank1.c")));
        for (int i = 1; i <= 3; ++i) QVERIFY(!main.Command4(i).isHidden());
        QVERIFY(form<Form10>().loaded());
        QVERIFY(form<shell::Form33>().loaded());
    }

    // The title lives as long as the set chooser stays loaded: through the next start, and the
    // exam road's load of the mode labels, until "返回" unloads it.
    void theTitleCarriesOverUntilBack() {
        confirmMode(Training);
        check::recordStartSteps();
        form<Form10>().Combo1().pickFromList(56);
        QCOMPARE(CurrentSet(), QStringLiteral("第57套"));
        check::click(&form<Form10>().Command2());

        // The run is over: back at the mode choice, a new training start.
        form<shell::Form33>().Show();
        check::click(&form<shell::Form33>().Command4());
        QVERIFY(form<Form10>().visible());
        QCOMPARE(CurrentSet(), QStringLiteral("第57套"));
        QCOMPARE(form<Form10>().Combo1().ListCount(), 120); // not loaded again

        // Exam mode keeps it too: the login's leave answer shows the chooser with the old title.
        check::click(&form<Form10>().Command2());
        form<shell::Form33>().Show();
        check::click(&form<shell::Form33>().Option1(Exam));
        check::click(&form<shell::Form33>().Command4());
        QCOMPARE(form<Form10>().Label4().Caption(), QStringLiteral("考试"));
        QCOMPARE(CurrentSet(), QStringLiteral("第57套"));

        // "返回" unloads the chooser and shows the mode choice as it was left.
        form<Form12>().Hide();
        form<Form10>().Show();
        check::click(&form<Form10>().Command1());
        check::settle();
        QVERIFY(!form<Form10>().loaded());
        QVERIFY(form<shell::Form33>().visible());
        QVERIFY(form<shell::Form33>().Option1(Exam).Value());
        check::click(&form<shell::Form33>().Option1(Training));
        check::click(&form<shell::Form33>().Command4());
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
    }

    // Closing the window runs "返回": the examinee lands on the mode choice, not on nothing.
    void closingTheWindowActsAsBack() {
        confirmMode(Training);
        form<Form10>().Combo1().pickFromList(9);
        check::closeByFrame(form<Form10>());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!form<Form10>().loaded());
        QVERIFY(!ui::programEnded());
        QCOMPARE(CurrentSet(), QStringLiteral("第1套")); // a fresh load
    }

    // The introduction file is one @text of 258 lines; anything else is a damaged file.
    void theIntroductionIsOneTextOf258Lines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        QByteArray lines;
        for (int i = 1; i <= 258; ++i) lines += "|line " + QByteArray::number(i) + "\n";
        QTest::newRow("258 lines") << "@text\n" + lines << QString();
        QTest::newRow("257 lines") << "@text\n" + lines.left(lines.lastIndexOf("|line 258")) << QStringLiteral("考试说明应有 258 行，却有 257 行");
        QTest::newRow("259 lines") << "@text\n" + lines + "|\n" << QStringLiteral("考试说明应有 258 行，却有 259 行");
        QTest::newRow("two texts") << "@text\n" + lines + "@text\n|x\n" << QStringLiteral("第 260 行：@text 出现了两次");
        QTest::newRow("another directive") << "@intro\n" + lines << QStringLiteral("第 1 行：未知的指令 @intro");
        QTest::newRow("no text") << QByteArray("# nothing\n") << QStringLiteral("缺少 @text");
    }
    void theIntroductionIsOneTextOf258Lines() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        const content::ParseResult parsed = content::parseRecords(file);
        QVERIFY(parsed.ok());
        QString got = QStringLiteral("not cleared");
        const QString text = introductionFromRecords(parsed.records, &got);
        QCOMPARE(got, problem);
        QCOMPARE(text.isEmpty(), !problem.isEmpty());
        if (problem.isEmpty()) QVERIFY(text.endsWith(QStringLiteral("\r\nline 258")));
    }

    void currentSetLoadsTheChooserHidden() {
        QVERIFY(!form<Form10>().loaded());
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        QVERIFY(form<Form10>().loaded());
        QVERIFY(check::visibleNames().isEmpty());
    }
};

NCRE_TEST_MAIN(SetChooserTest)
#include "test_set_chooser.moc"
