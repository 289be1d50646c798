// The mode choice of the mock exam: the two modes and their descriptions, the mode kept while
// the window is hidden, and the ways back to the main menu.

#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/syllabus_window.h"

using namespace shell;
using ui::form;

namespace {

const QString TrainingText = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
const QString ExamText = QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");

Form33& openModeChoice() {
    startProgram();
    check::click(&form<Form59>().Command4());
    check::settle();
    return form<Form33>();
}

} // namespace

class ModeChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void opensInTrainingMode() {
        Form33& m = openModeChoice();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!form<Form59>().loaded());
        QCOMPARE(m.Caption(), QStringLiteral("rozezudizuzevadez_irA"));
        QCOMPARE(m.window()->size(), QSize(467, 299));
        QCOMPARE(m.Option1(0).Caption(), QStringLiteral("训练模式"));
        QCOMPARE(m.Option1(1).Caption(), QStringLiteral("考试模式"));
        QVERIFY(m.Option1(0).Value());
        QVERIFY(!m.Option1(1).Value());
        QCOMPARE(m.Label2().Caption(), TrainingText);
        QCOMPARE(currentExamMode(), ExamMode::Training);
    }

    void theDescriptionFollowsEachSwitch() {
        Form33& m = openModeChoice();
        check::click(&m.Option1(1));
        QVERIFY(!m.Option1(0).Value());
        QCOMPARE(m.Label2().Caption(), ExamText);
        QCOMPARE(currentExamMode(), ExamMode::Exam);
        check::click(&m.Option1(0));
        QCOMPARE(m.Label2().Caption(), TrainingText);
        QCOMPARE(currentExamMode(), ExamMode::Training);
    }

    void theModeIsKeptWhileTheWindowIsHidden() {
        Form33& m = openModeChoice();
        check::click(&m.Option1(1));
        m.Hide(); // the mock exam's windows are open
        QCOMPARE(currentExamMode(), ExamMode::Exam);
        m.Show(); // a way out of the mock exam
        QVERIFY(m.Option1(1).Value());
        QCOMPARE(m.Label2().Caption(), ExamText);
    }

    // "确定" leads to the road of the chosen mode and hides the mode choice, which keeps its mode
    // for the way back.
    void confirmLeavesForTheChosenRoad_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("next");
        QTest::newRow("训练模式") << 0 << QStringLiteral("Form10"); // the set chooser
        QTest::newRow("考试模式") << 1 << QStringLiteral("Form12"); // the login
    }
    void confirmLeavesForTheChosenRoad() {
        QFETCH(int, mode);
        QFETCH(QString, next);
        Form33& m = openModeChoice();
        check::click(&m.Option1(mode));
        check::click(&m.Command4());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{next});
        QVERIFY(m.loaded());
        m.Show();
        QVERIFY(m.Option1(mode).Value());
    }

    void backStartsTheNextVisitInTrainingMode() {
        Form33& m = openModeChoice();
        check::click(&m.Option1(1));
        check::click(&m.Command3());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        QVERIFY(!m.loaded());
        check::click(&form<Form59>().Command4());
        QVERIFY(m.Option1(0).Value());
        QCOMPARE(m.Label2().Caption(), TrainingText);
    }

    void closingByTheFrameActsAsBack_data() {
        QTest::addColumn<bool>("syllabusOpen"); // another window stays on screen
        QTest::newRow("alone") << false;
        QTest::newRow("beside the syllabus") << true;
    }
    void closingByTheFrameActsAsBack() {
        QFETCH(bool, syllabusOpen);
        startProgram();
        if (syllabusOpen) check::click(&form<Form59>().Command1());
        Form33& m = openModeChoice();
        check::click(&m.Option1(1));
        check::closeByFrame(m);
        check::settle();
        QVERIFY(form<Form59>().visible());
        QVERIFY(!m.loaded());
        QVERIFY(!ui::programEnded());
        QCOMPARE(currentExamMode(), ExamMode::Training); // a fresh load
    }
};

NCRE_TEST_MAIN(ModeChoiceTest)
#include "test_mode_choice.moc"
