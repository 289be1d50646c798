// The analysis window of the operation questions and the steps window: the three steps texts
// word for word, "操作步骤" finding the question by the text on show (through the text box, CR LF
// and all), edited and stale texts, "关闭", "查看答案" and the right button.

#include "support/harness.h"

#include "exam/entry/run_start.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "shell/popups.h"
#include "shell/state.h"

#include <functional>

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

const QString StepFour = QStringLiteral(
    "第四步：单击“生成”菜单下的“生成解决方案”，这里相当于“编译和链接”程序，如果在VC++ 2010 Express软件中找不到“生成”菜单，可以用快捷键“f7”生成解决方案。");
const QString StepFive =
    QStringLiteral("第五步：程序编译好，没有提示错误后，可以单击运行按钮，如果找不到运行按钮，可以使用快捷键：“ctrl+f5”运行程序。");

// The expected texts, line by line, as the examinee must read them.
QStringList expectedSteps(int n) {
    if (n == 41)
        return {QStringLiteral("程序填空题操作步骤："),
                QStringLiteral("第一步：打开考生文件夹下的blank1文件夹，然后双击“blank1.sln”解决方案打开。"),
                QStringLiteral("第二步：单击blank1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 blank1.c文件打开。"),
                QStringLiteral("第三步：打开 blank1.c文件后，在填空位置，删除下划线，填入正确代码，作答完成后，单击“保存”按钮。"),
                StepFour, StepFive};
    if (n == 42)
        return {QStringLiteral("程序修改题操作步骤："),
                QStringLiteral("第一步：打开考生文件夹下的modi1文件夹，然后双击“modi1.sln”解决方案打开。"),
                QStringLiteral("第二步：单击modi1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 modi1.c文件打开。"),
                QStringLiteral("第三步：打开 modi1.c文件后，在需要修改的位置填入正确代码，作答完成后，单击“保存”按钮。"),
                StepFour, StepFive};
    return {QStringLiteral("程序设计题操作步骤："),
            QStringLiteral("第一步：打开考生文件夹下的proj1文件夹，然后双击“proj1.sln”解决方案打开。"),
            QStringLiteral("第二步：单击proj1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 proj1.c文件打开。"),
            QStringLiteral("第三步：打开 proj1.c文件后，在fun函数类写入代码，作答完成后，单击“保存”按钮。"),
            StepFour, StepFive, QStringLiteral("提醒：程序设计题必须要编译运行，如果没有正确运行，此题为0分。")};
}

// The operation questions of `title` loaded, and the main window on screen.
Form43& mainWindowOf(const QString& title) {
    form<Form10>().Combo1().setText(title);
    runStart().loadOperationQuestions();
    form<Form43>().Show();
    return form<Form43>();
}

// What the user types at the end of the analysis text.
void typeAtEnd(ui::TextBox& box, const QString& keys) {
    box.setFocus();
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, keys);
}

} // namespace

class OperationAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void theStepsTextsWordForWord_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("lines");
        QTest::newRow("程序填空题") << 41 << 11;
        QTest::newRow("程序修改题") << 42 << 11;
        QTest::newRow("程序设计题") << 43 << 13;
    }
    void theStepsTextsWordForWord() {
        QFETCH(int, n);
        QFETCH(int, lines);
        const QString text = operationStepsText(n);
        QCOMPARE(text, expectedSteps(n).join(CrLf + CrLf));
        QCOMPARE(text.split(CrLf).size(), lines);
        QVERIFY(!text.startsWith(CrLf));
        QVERIFY(!text.endsWith(CrLf));
        // The blanks before the file names are ordinary spaces.
        QVERIFY(text.contains(QStringLiteral("双击 ")));
        QVERIFY(!text.contains(QChar(0x3000)));
    }

    void theWindowAsDesigned() {
        Form44& a = form<Form44>();
        a.Show();
        QCOMPARE(a.Caption(), QStringLiteral("评析"));
        QCOMPARE(a.window()->size(), QSize(556, 282));
        QVERIFY(a.window()->minimumSize() != a.window()->maximumSize()); // sizable
        QVERIFY(!(a.window()->windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(!a.Text1().Locked());
        QCOMPARE(a.Text1().Font().points, 14.25);
        QCOMPARE(a.Text1().geometry(), ui::toPx({120, 120, 8175, 3375}));
        struct B {
            ui::CommandButton* button;
            const char* caption;
            ui::Twips place;
            ui::VbColor back;
        };
        for (const B& b : {B{&a.Command3(), "操作步骤", {2520, 3720, 1455, 375}, 0x0000FFFF},
                           B{&a.Command1(), "查看答案", {4320, 3720, 1455, 375}, 0x0000FFFF},
                           B{&a.Command2(), "关闭", {7320, 3720, 735, 375}, 0x000080FF}}) {
            QCOMPARE(b.button->Caption(), QString::fromUtf8(b.caption));
            QCOMPARE(b.button->geometry(), ui::toPx(b.place));
            QCOMPARE(b.button->BackColor(), b.back);
        }
        // The keyboard visits 操作步骤, 关闭, 查看答案, then the text.
        QCOMPARE(a.Command3().nextInFocusChain(), &a.Command2());
        QCOMPARE(a.Command2().nextInFocusChain(), &a.Command1());
    }

    // "操作步骤" finds the question by the text on show, 41 first, and writes its steps.
    void stepsFollowTheTextOnShow_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<std::function<void(Form43&)>>("open"); // what puts the text into Form44
        QTest::addColumn<int>("steps");                         // the steps written; 0: none
        using Open = std::function<void(Form43&)>;
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("第1套, 试题分析 %d", i) << "第1套" << Open([i](Form43& w) { w.Command4_Click(i); }) << 40 + i;
        QTest::newRow("an older paper, 试题分析 3")
            << "全真模拟试题（第12套）" << Open([](Form43& w) { w.Command4_Click(3); }) << 43;
        QTest::newRow("no operation questions: 41 whatever the button")
            << "第2套" << Open([](Form43& w) { w.Command4_Click(3); }) << 41;
        QTest::newRow("a CR LF round trip through the text box: typed, then taken back")
            << "第1套" << Open([](Form43& w) {
                   w.Command4_Click(2);
                   typeAtEnd(form<Form44>().Text1(), QStringLiteral("x"));
                   QTest::keyClick(&form<Form44>().Text1(), Qt::Key_Backspace);
               })
            << 42;
        QTest::newRow("edited: equal to no entry")
            << "第1套" << Open([](Form43& w) {
                   w.Command4_Click(2);
                   typeAtEnd(form<Form44>().Text1(), QStringLiteral(" my note"));
               })
            << 0;
        QTest::newRow("the entries rewritten after the text was filled")
            << "第1套" << Open([](Form43& w) {
                   w.Command4_Click(1);
                   applyOperationRecord(*operationBank().find(QStringLiteral("全真模拟试题（第5套）")), shell::Module1());
               })
            << 0;
        QTest::newRow("two equal entries: the lower one decides")
            << "第1套" << Open([](Form43& w) {
                   shell::Module1().ExamAnswerKey[42] = shell::Module1().ExamAnswerKey[43];
                   w.Command4_Click(3);
               })
            << 42;
    }
    void stepsFollowTheTextOnShow() {
        QFETCH(QString, paper);
        QFETCH(std::function<void(Form43&)>, open);
        QFETCH(int, steps);
        Form43& w = mainWindowOf(paper);
        open(w);
        QVERIFY(form<Form44>().visible());
        check::click(&form<Form44>().Command3());
        QVERIFY(form<shell::Form45>().visible());
        QCOMPARE(form<shell::Form45>().Text1().Text(), steps ? operationStepsText(steps) : QStringLiteral("Text1"));
        QVERIFY(form<Form44>().visible());
    }

    // A text equal to no entry writes nothing: the steps window keeps what it shows.
    void anUnmatchedTextKeepsTheStepsShown() {
        Form43& w = mainWindowOf(QStringLiteral("第1套"));
        w.Command4_Click(2);
        check::click(&form<Form44>().Command3());
        form<Form44>().Text1().setText(QStringLiteral("别的文字"));
        check::click(&form<Form44>().Command3());
        QCOMPARE(form<shell::Form45>().Text1().Text(), operationStepsText(42));
    }

    void closeClosesTheAnalysisAlone() {
        Form43& w = mainWindowOf(QStringLiteral("第1套"));
        w.Command4_Click(1);
        check::click(&form<Form44>().Command3());
        check::click(&form<Form44>().Command2());
        QVERIFY(!form<Form44>().loaded());
        QVERIFY(form<shell::Form45>().visible());
        QCOMPARE(form<shell::Form45>().Text1().Text(), operationStepsText(41));
        QVERIFY(w.visible());
    }

    // 查看答案 opens the current paper's answer folder.
    void viewAnswersOpensTheAnswerFolder() {
        auto& rec = check::freshRun();
        rec.folders << QStringLiteral("c:\\二级c\\答案\\模拟考试\\第1套");
        Form43& w = mainWindowOf(QStringLiteral("第1套"));
        w.Command4_Click(1);
        check::click(&form<Form44>().Command1());
        QCOMPARE(rec.processes, QStringList{"explorer /n,C:\\二级C\\答案\\模拟考试\\第1套"});
        QVERIFY(rec.messages.empty());
        QVERIFY(form<Form44>().visible());
    }

    void rightButtonShowsOnlyTheMenu() {
        Form44& a = form<Form44>();
        a.Text1().setText(QStringLiteral("答案"));
        a.Show();
        QCOMPARE(a.popmenu().Caption(), QStringLiteral("快捷菜单"));
        QCOMPARE(a.popmenu().actions().size(), 1);
        QCOMPARE(a.popmenu().actions().first()->text(), QStringLiteral("禁止右键"));
        check::rightPress(a.Text1());
        a.popmenu().hide();
        QCOMPARE(a.popmenu().timesShown(), 1);
        a.popmenu().actions().first()->trigger();
        QCOMPARE(a.Text1().Text(), QStringLiteral("答案"));
        QTest::mousePress(a.Text1().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(a.Text1().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(a.popmenu().timesShown(), 1);
    }
};

NCRE_TEST_MAIN(OperationAnalysisTest)
#include "test_operation_analysis.moc"
