// The mock exam walked as a user walks it, by clicks, as far as its windows are built: from the
// mode choice through the login, the rules and the start to the choice part, stepping, jumping
// and picking there, then the hand-in, the report with the picks and the way back to the mode
// choice; and the training road with its feedback.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"

using namespace exam;
using ui::form;

namespace {

int keyIndex(int n) { return shell::Module1().ExamAnswerKey[n].at(0).unicode() - u'A'; }

bool green(ui::Label& cell) { return cell.BackColor() == 0x0000FF00; }

// The mode choice from the main menu, in the given mode, and its "确定".
void chooseMode(int mode) {
    shell::startProgram();
    check::click(&form<shell::Form59>().Command4());
    check::click(&form<shell::Form33>().Option1(mode));
    check::click(&form<shell::Form33>().Command4());
    check::settle();
}

// 开始作答 on the exam main window's 选择题 page.
void startAnswering() {
    Form43& main = form<Form43>();
    QVERIFY(main.visible());
    check::click(&main.Image3());
    check::settle();
}

} // namespace

class ExamRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }
    void cleanup() { check::settle(); }

    void theExamRoad() {
        auto& rec = check::freshRun();
        chooseMode(1);
        Form12& login = form<Form12>();
        QVERIFY(login.visible());
        rec.answers = {ui::MsgAnswer::Yes};
        check::click(&login.Image5()); // 下一步, the data confirmed
        check::click(&form<Form13>().Image4());
        check::settle();
        Form14& rules = form<Form14>();
        QVERIFY(rules.visible());
        rec.randoms = {0.01}; // the draw: 第2套
        check::virtualClock().advance(60);
        QCOMPARE(CurrentSet(), QStringLiteral("第2套"));
        check::click(&rules.Check1());
        check::click(&rules.Image3()); // 开始考试
        check::settle();
        QVERIFY(form<Form32>().visible());
        QVERIFY(form<Form38>().loaded() && !form<Form38>().visible());
        QVERIFY(form<Form43>().visible());

        startAnswering();
        Form38& w = form<Form38>();
        QVERIFY(w.visible());
        QVERIFY(form<Form11>().loaded());
        const Paper& paper = *form11Bank().find(QStringLiteral("第2套"));
        QCOMPARE(w.Text1().Text(), paper.questions[0].stem);

        check::click(&w.Image4(1)); // 下一题
        QCOMPARE(w.Text1().Text(), paper.questions[1].stem);
        check::click(&w.Label3(20));
        QCOMPARE(w.Label2().Caption(), QStringLiteral("20"));
        check::click(&w.Option1(keyIndex(20)));     // right
        check::click(&w.Image2(1));                 // 下一题 below
        check::click(&w.Option1((keyIndex(21) + 1) % 4)); // wrong
        QCOMPARE(w.Label5().Caption(), QString()); // the exam judges nothing aloud
        QVERIFY(w.Command1().isHidden());
        QVERIFY(green(w.Label3(20)) && green(w.Label3(21)));
        QVERIFY(rec.messages.size() == 1); // only the login's confirmation so far

        // The check list, then the hand-in.
        check::click(&form<Form32>().Image3());
        Form15& sheet = form<Form15>();
        QVERIFY(sheet.visible());
        QCOMPARE(sheet.Label21().Caption(), QStringLiteral(" 2"));
        QCOMPARE(sheet.Label24().Caption(), QStringLiteral(" 41"));
        check::click(&sheet.Command1()); // 确定
        check::settle();
        Form1& report = form<Form1>();
        QVERIFY(report.visible());
        QVERIFY(!w.loaded());
        QVERIFY(!form<Form32>().loaded());
        QCOMPARE(report.Label5(20).Caption(), QString(QChar(u'A' + keyIndex(20))));
        QCOMPARE(report.Label3(20).Caption(), QStringLiteral("1"));
        QCOMPARE(report.Label4(21).Caption(), paper.questions[20].key);
        QCOMPARE(report.Label3(21).Caption(), QStringLiteral("0"));
        QCOMPARE(report.Label5(1).Caption(), QString());

        check::click(&report.Command1()); // 退出
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!form<Form11>().loaded());
    }

    void theTrainingRoad() {
        chooseMode(0);
        Form10& chooser = form<Form10>();
        QVERIFY(chooser.visible());
        chooser.Combo1().pickFromList(2); // 第3套
        check::click(&chooser.Command2()); // 确定
        check::settle();
        QVERIFY(form<Form32>().visible());

        startAnswering();
        Form38& w = form<Form38>();
        check::click(&w.Option1(keyIndex(1))); // right
        QCOMPARE(w.Label5().Caption(), QStringLiteral("恭喜您，选择正确！"));
        QVERIFY(!w.Command1().isHidden());
        check::click(&w.Command1()); // 试题评析
        QVERIFY(form<shell::Form9>().visible());
        QVERIFY(form<shell::Form9>().Text1().Text().startsWith(QStringLiteral("答案：") + shell::Module1().ExamAnswerKey[1]));
        check::click(&w.Option1((keyIndex(1) + 2) % 4)); // wrong
        QCOMPARE(w.Label5().Caption(), QStringLiteral("您的选择不正确，请重新选择！"));
        QVERIFY(!form<shell::Form9>().visible());
        check::click(&w.Image4(1));
        QCOMPARE(w.Label5().Caption(), QString());
        QVERIFY(w.Command1().isHidden());

        // The return, and the choice part again: a plain panel, the sheet keeps the pick.
        check::click(&w.Image3());
        check::settle();
        QVERIFY(form<Form43>().visible());
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 0);
        startAnswering();
        Form38& again = form<Form38>();
        QVERIFY(!green(again.Label3(1)));
        QVERIFY(green(form<Form15>().Label3(1)));

        check::click(&form<Form32>().Image2()); // 交卷
        check::settle();
        QVERIFY(form<Form1>().visible());
        QVERIFY(!again.loaded());
        QCOMPARE(form<Form1>().Label3(1).Caption(), QStringLiteral("0")); // the last pick counts
    }
};

NCRE_TEST_MAIN(ExamRoadTest)
#include "test_exam_road.moc"
