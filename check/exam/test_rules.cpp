// The rules window: the draw of the paper (its range, its once-per-load timer, what it
// overwrites), the 已阅读 gate, the start of the timed exam in its order, and the ways out.

#include "run_recorder.h"

#include "exam/entry/examinee.h"
#include "exam/entry/login.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/rules.h"
#include "exam/operation/main_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"

#include <QLineEdit>
#include <cmath>
#include <limits>
#include <set>

using namespace exam;
using ui::form;

namespace {

// From the main menu through login and confirmation to the rules window (not yet drawn).
Form14& openRules(ui::RecordingPlatform& rec) {
    shell::startProgram();
    check::click(&form<shell::Form59>().Command4());
    check::click(&form<shell::Form33>().Option1(1));
    check::click(&form<shell::Form33>().Command4());
    rec.answers.insert(rec.answers.begin(), ui::MsgAnswer::Yes);
    check::click(&form<Form12>().Image5());
    check::click(&form<Form13>().Image4());
    check::settle();
    return form<Form14>();
}

// The smallest double that is not below k/112: the exact start of paper k + 1.
double startOfPaperAfter(int k) {
    double r = double(k) / 112;
    while (static_cast<long double>(r) * 112 < k) r = std::nextafter(r, 1.0);
    return r;
}

} // namespace

class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    // n = Int(r × 112) + 1, and an r that reaches 1 still gives the last paper.
    void drawnPaperFromR_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        const double oneIn112 = 1.0 / 112; // the double nearest to 1/112, a little below it
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just below 1/112") << std::nextafter(oneIn112, 0.0) << 1;
        QTest::newRow("1/112 as a double (times 112 rounds to 1)") << oneIn112 << 2;
        QTest::newRow("the first double not below 1/112") << startOfPaperAfter(1) << 2;
        QTest::newRow("61/112 as a double (times 112 rounds below 61)") << 61.0 / 112 << 61;
        QTest::newRow("the first double not below 61/112") << startOfPaperAfter(61) << 62;
        QTest::newRow("0.5") << 0.5 << 57;
        QTest::newRow("0.9911") << 0.9911 << 112;
        QTest::newRow("the largest double below 1") << std::nextafter(1.0, 0.0) << 112;
        QTest::newRow("1.0") << 1.0 << 112;
    }
    void drawnPaperFromR() {
        QFETCH(double, r);
        QFETCH(int, n);
        QCOMPARE(drawnPaper(r), n);
    }

    // Every paper 1..112 can be drawn, none above: by r, and over many draws of the desktop's
    // own generator.
    void everyPaperUpTo112AndNoneAbove() {
        for (int k = 1; k <= 112; ++k) QCOMPARE(drawnPaper((k - 0.5) / 112), k);
        ui::DesktopPlatform desktop;
        desktop.randomize();
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int n = drawnPaper(desktop.rnd());
            QVERIFY(n >= 1 && n <= 112);
            seen.insert(n);
        }
        QCOMPARE(int(seen.size()), 112);
    }

    // The timer's tick draws once: seeded from the clock, written as the current paper's title,
    // then the timer is off.
    void theDrawWritesTheCurrentPaperOnce() {
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        QVERIFY(f.Timer1().Enabled());
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        rec.randoms = {0.5, 0.0};
        f.Timer1().fire();
        QCOMPARE(rec.randomizeCalls, 1);
        QCOMPARE(CurrentSet(), QStringLiteral("第57套"));
        QCOMPARE(form<Form10>().Combo1().Text(), QStringLiteral("第57套"));
        QVERIFY(!form<Form10>().visible()); // written into the hidden set chooser
        QVERIFY(!f.Timer1().Enabled());
        QCOMPARE(int(rec.randoms.size()), 1); // one number taken
    }

    // The draw overwrites a title picked or typed on the training road earlier in the run.
    void theDrawOverwritesATrainingTitle_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("picked") << QStringLiteral("第120套");
        QTest::newRow("typed") << QStringLiteral("选我");
    }
    void theDrawOverwritesATrainingTitle() {
        QFETCH(QString, before);
        auto& rec = check::freshRun();
        form<Form10>().Combo1().lineEdit()->setText(before);
        QCOMPARE(CurrentSet(), before);
        Form14& f = openRules(rec);
        QCOMPARE(CurrentSet(), before); // the exam road's label writes run no load
        rec.randoms = {0.9911};
        f.Timer1().fire();
        QCOMPARE(CurrentSet(), QStringLiteral("第112套"));
    }

    // Leaving and entering again loads a new rules window, which draws again.
    void everyPassDrawsAgain() {
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        rec.randoms = {0.0, 0.25};
        f.Check1().setValue(1);
        f.Timer1().fire();
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        check::click(&f.Image4()); // 退出系统
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!f.loaded());

        check::click(&form<shell::Form33>().Command4());
        rec.answers = {ui::MsgAnswer::Yes};
        form<Form12>().Show(); // the login is still loaded: its entry as it was left
        check::click(&form<Form12>().Image5());
        check::click(&form<Form13>().Image4());
        QVERIFY(f.visible());
        QCOMPARE(f.Check1().Value(), 0); // a fresh window
        QVERIFY(f.Timer1().Enabled());
        f.Timer1().fire();
        QCOMPARE(CurrentSet(), QStringLiteral("第29套"));
        QCOMPARE(rec.randomizeCalls, 2);
    }

    // 开始考试 without 已阅读 ticked: the box, whatever the answer, and nothing else.
    void theGateWithoutRead_data() {
        QTest::addColumn<ui::MsgAnswer>("answer");
        QTest::addColumn<bool>("tickedThenUnticked");
        QTest::newRow("OK") << ui::MsgAnswer::Ok << false;
        QTest::newRow("Cancel") << ui::MsgAnswer::Cancel << false;
        QTest::newRow("ticked, then unticked") << ui::MsgAnswer::Ok << true;
    }
    void theGateWithoutRead() {
        QFETCH(ui::MsgAnswer, answer);
        QFETCH(bool, tickedThenUnticked);
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        auto& steps = check::recordStartSteps();
        if (tickedThenUnticked) {
            check::click(&f.Check1());
            check::click(&f.Check1());
        }
        QCOMPARE(f.Check1().Value(), 0);
        rec.messages.clear();
        rec.answers = {answer};
        check::click(&f.Image3());
        check::settle();
        QCOMPARE(int(rec.messages.size()), 1);
        const ui::MessageBoxCall& m = rec.messages.front();
        QCOMPARE(m.text, QStringLiteral("只有勾选了已阅读才能进行考试！"));
        QCOMPARE(m.buttons, ui::MsgButtons::OkCancel);
        QCOMPARE(m.icon, ui::MsgIcon::Question);
        QCOMPARE(m.defaultButton, ui::MsgDefault::First);
        QCOMPARE(m.title, QStringLiteral("全国计算机等级考试_信息提示"));
        QCOMPARE(m.owner, f.window());
        QVERIFY(steps.empty());
        QCOMPARE(check::visibleNames(), QStringList{"Form14"});
    }

    // With 已阅读 ticked: the bar, the operation questions of the drawn paper, the main window,
    // the analysis buttons hidden; then the rules window goes.
    void theStartInItsOrder() {
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        rec.randoms = {0.3};
        f.Timer1().fire();
        auto& steps = check::recordStartSteps();
        check::click(&f.Check1());
        QCOMPARE(f.Check1().Value(), 1);
        check::click(&f.Image3());
        QCOMPARE(check::stepNames(steps), (QStringList{"showCountdownBar", "loadOperationQuestions", "showExamMainWindow",
                                                        "hideMainWindowAnalysis", "hideChoiceAnalysis"}));
        for (const check::StartStep& s : steps) {
            QCOMPARE(s.visible, QStringList{"Form14"}); // it goes after the steps
            QCOMPARE(s.paper, QStringLiteral("第34套")); // drawn before the questions load
        }
        QVERIFY(!f.loaded());
        QVERIFY(form<Form10>().loaded());
        QCOMPARE(CurrentSet(), QStringLiteral("第34套"));
    }

    // With the program's own steps: the bar with its clock running, the drawn paper's operation
    // questions and the exam main window without its analysis buttons.
    void theProgramsOwnStartOpensTheRunsWindows() {
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        rec.randoms = {0.0}; // 第1套
        f.Timer1().fire();
        check::click(&f.Check1());
        check::click(&f.Image3());
        check::settle();
        QStringList shown = check::visibleNames();
        shown.sort();
        QCOMPARE(shown, (QStringList{"Form32", "Form43"}));
        QVERIFY(form<Form32>().Timer1().Enabled());
        QVERIFY(!f.loaded());
        Form43& main = form<Form43>();
        QCOMPARE(main.PageOnScreen(), 1);
        QVERIFY(main.Text3().Text().contains(QStringLiteral("proj1.c")));
        for (int i = 1; i <= 3; ++i) QVERIFY(main.Command4(i).isHidden());
    }

    // Leaving, by the hot spot or by a close request of the window manager.
    void leavingTheRules_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("退出系统") << false;
        QTest::newRow("closed by the window manager") << true;
    }
    void leavingTheRules() {
        QFETCH(bool, byFrame);
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        if (byFrame) check::closeByFrame(f);
        else check::click(&f.Image4());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!f.loaded());
        QVERIFY(!ui::programEnded());
        QCOMPARE(CurrentSet(), QStringLiteral("第1套")); // left before the draw: nothing drawn
    }

    void theRulesWindowAsDesigned() {
        auto& rec = check::freshRun();
        Form14& f = openRules(rec);
        QVERIFY(f.window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.window()->geometry(), QRect(100, 100, 902, 536));
        QCOMPARE(f.Label5().Caption(), QStringLiteral("二级C语言程序设计"));
        QCOMPARE(f.Check1().Caption(), QStringLiteral("已阅读"));
        QCOMPARE(f.Check1().geometry(), QRect(360, 408, 17, 17));
        QCOMPARE(f.window()->focusWidget(), &f.Check1());
    }
};

NCRE_TEST_MAIN(RulesTest)
#include "test_rules.moc"
