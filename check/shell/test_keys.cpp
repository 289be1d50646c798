// Keys as on the designs' desktop: Enter on the command button that has the focus clicks it, as
// Space does, in every kind of window; the letter in brackets (是(Y), 否(N)) answers a Yes/No box,
// alone or with Alt.

#include "support/harness.h"

#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "practice/choice/choice_window.h"
#include "practice/program/fillin_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/study_hub.h"
#include "tests/review/review_window.h"
#include "tests/window/test_window.h"

#include <QAbstractButton>
#include <QMessageBox>

using ui::form;

namespace {

// A command button of a window, by row of the table.
ui::CommandButton& buttonOf(int row) {
    switch (row) {
    case 0: return form<shell::Form59>().Command2();       // the main menu: 同步训练
    case 1: return form<shell::Form2>().Command1();        // the study hub: 本章节同步习题训练
    case 2: return form<shell::Form33>().Command4();       // the mode choice: 确定
    case 3: return form<practice::Form6>().cmd(1);         // choice practice: 下一题
    case 4: return form<practice::Form5>().Command1(1);    // fill-in practice: 下一题
    case 5: return form<chaptertest::Form4>().Command1();  // the chapter test: 评析
    case 6: return form<chaptertest::Form3>().Command5();  // the review: 返回
    default: return form<exam::Form10>().Command2();       // the set chooser: 确定
    }
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void enterOnAFocusedButtonClicksIt_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        const char* names[] = {"main menu", "study hub", "mode choice", "choice practice", "fill-in practice",
                               "chapter test", "review", "set chooser"};
        for (int row = 0; row < 8; ++row) {
            QTest::addRow("%s, Enter", names[row]) << row << int(Qt::Key_Return);
            QTest::addRow("%s, keypad Enter", names[row]) << row << int(Qt::Key_Enter);
        }
    }
    void enterOnAFocusedButtonClicksIt() {
        QFETCH(int, row);
        QFETCH(int, key);
        ui::CommandButton& b = buttonOf(row);
        int clicks = 0;
        b.Click = [&clicks] { ++clicks; };
        b.form()->Show();
        b.setFocus();
        const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(&b, Qt::Key(key), mods);
        QCOMPARE(clicks, 1);
        QTest::keyClick(&b, Qt::Key(key), mods | Qt::ControlModifier); // not Enter alone
        QCOMPARE(clicks, 1);
        b.setEnabled(false);
        QTest::keyClick(&b, Qt::Key(key), mods);
        QCOMPARE(clicks, 1);
    }

    // The whole way with the keyboard: Enter on 模拟考试, then on the mode choice's and the set
    // chooser's 确定, reaches the exam main window.
    void enterWalksIntoTheMockExam() {
        shell::startProgram();
        for (ui::CommandButton* b : {&form<shell::Form59>().Command4(), &form<shell::Form33>().Command4(),
                                     &form<exam::Form10>().Command2()}) {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Return);
        }
        QVERIFY(form<exam::Form43>().visible());
    }

    void lettersAnswerAYesNoBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Y") << int(Qt::Key_Y) << int(Qt::NoModifier) << "是(Y)";
        QTest::newRow("N") << int(Qt::Key_N) << int(Qt::NoModifier) << "否(N)";
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier) << "是(Y)";
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier) << "否(N)";
        QTest::newRow("Ctrl+Y: nothing") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "";
        QTest::newRow("another letter: nothing") << int(Qt::Key_X) << int(Qt::NoModifier) << "";
    }
    void lettersAnswerAYesNoBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, answer);
        std::unique_ptr<QMessageBox> box(ui::makeMessageBox(
            {QStringLiteral("确定退出吗？"), ui::MsgButtons::YesNo, ui::MsgIcon::Question, QStringLiteral("提示")}));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.get(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->clickedButton() ? box->clickedButton()->text() : QString(), answer);
        QCOMPARE(box->isVisible(), answer.isEmpty());
    }
};

NCRE_TEST_MAIN(KeysTest)
#include "test_keys.moc"
