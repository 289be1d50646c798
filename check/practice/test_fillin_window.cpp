// The fill-in practice window: stepping through a section with its two messages, the review in
// Form9, the ways out (返回, the frame, the kind switch, the list double click) and a walk over
// every question of the bank.

#include "support/harness.h"

#include "practice/choice/choice_window.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "shell/popups.h"
#include "shell/publisher.h"
#include "shell/state.h"
#include "shell/study_hub.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>

using namespace practice;
using ui::form;

namespace {

const QString DS = QStringLiteral("数据结构与算法");
const QString FirstMessage = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。"
    "单击“返回”按钮，可选择其它章节进行训练。");
const QString EndMessage = QStringLiteral(
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”"
    "训练界面。单击“返回”按钮，可选择其它章节进行训练。");
const QString ChoiceStart = QStringLiteral("请单击“下一题”按钮开始做第一套题");

int counter() { return shell::Module1().CurrentQuestionNo.value(); }

// Enters fill-in practice of a section the way the examinee does: the choice window of the
// chapter, then "填空题" picked in its 习题类型 box.
Form5& enter(const QString& chapter, const QString& section) {
    ChoiceWindow& t = choiceWindowFor(chapter);
    t.Label3().setCaption(chapter);
    t.Label4().setCaption(section);
    t.Show();
    t.Combo3().pickFromList(t.Combo3().findText(QStringLiteral("填空题")));
    return form<Form5>();
}

QString stem(const QString& chapter, const QString& section, int n) {
    return fillInBank().FindFillInStem(chapter, section, n).Stem;
}

// Typing as an input method delivers Chinese text: one committed string.
void type(QWidget* w, const QString& text) {
    w->setFocus();
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}
void type(ui::TextBox& box, const QString& text) { type(&box, text); }

void doubleClickFirstItem(ui::ListBox& list) {
    const QPoint at = list.visualItemRect(list.item(0)).center();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The first section the bank holds for a chapter.
QString firstSection(const QString& chapter) {
    for (const FillInSection& s : fillInBank().sections)
        if (s.Chapter == chapter) return s.Section;
    return {};
}

} // namespace

class FillInWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(fillInBank().questionCount(), 214); }
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    void entryShowsTheStartState() {
        Form5& f = enter(QStringLiteral("指针"), QStringLiteral("变量的地址和指针"));
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form5")});
        QCOMPARE(f.Caption(), QStringLiteral("填空题"));
        QCOMPARE(f.Label6().Caption(), QStringLiteral("指针"));
        QCOMPARE(f.Label3().Caption(), QStringLiteral("变量的地址和指针"));
        QCOMPARE(f.Text2().Text(), FillInStartText);
        QCOMPARE(f.Text2().Alignment(), 2);
        QCOMPARE(f.Text2().FontSize(), 18.0); // a new window keeps its design size
        QCOMPARE(f.Combo3().Text(), QStringLiteral("填空题"));
        QCOMPARE(f.Combo3().ListCount(), 2);
        QCOMPARE(f.Combo3().List(0), QStringLiteral("选择题"));
        QCOMPARE(f.Combo3().List(1), QStringLiteral("填空题"));
        QCOMPARE(f.List1().ListCount(), 1);
        QCOMPARE(f.List1().Text(), QStringLiteral("共一套"));
        QVERIFY(f.Text2().isReadOnly());
        QVERIFY(!f.Text1().isReadOnly());
        QCOMPARE(f.window()->focusWidget(), &f.Command3()); // "返回" has the focus
        QCOMPARE(counter(), 0);
    }

    // (start n, button, N) -> (n after, message, stem box, answer box empty)
    void stepping_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("button"); // 0 上一题, 1 下一题
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("message"); // "", "first" or "end"
        QTest::addColumn<int>("shown");       // the stem number on screen; 0: the start text
        const QString algo = QStringLiteral("算法");             // N = 5
        const QString one = QStringLiteral("程序设计基本概念"); // 算法 there has N = 1
        const QString none = QStringLiteral("不存在的节");
        QTest::newRow("上一题 at 0") << DS << algo << 0 << 0 << 0 << "first" << 0;
        QTest::newRow("上一题 at 1 redraws 1") << DS << algo << 1 << 0 << 1 << "first" << 1;
        QTest::newRow("上一题 at 3") << DS << algo << 3 << 0 << 2 << "" << 2;
        QTest::newRow("上一题 at N") << DS << algo << 5 << 0 << 4 << "" << 4;
        QTest::newRow("下一题 at 0") << DS << algo << 0 << 1 << 1 << "" << 1;
        QTest::newRow("下一题 at 4") << DS << algo << 4 << 1 << 5 << "" << 5;
        QTest::newRow("下一题 at N") << DS << algo << 5 << 1 << 5 << "end" << 5;
        QTest::newRow("下一题 at 1 of 1") << one << algo << 1 << 1 << 1 << "end" << 1;
        QTest::newRow("上一题 at 1 of 1") << one << algo << 1 << 0 << 1 << "first" << 1;
        QTest::newRow("unknown section: 下一题") << DS << none << 7 << 1 << 8 << "" << 0;
        QTest::newRow("unknown section: 上一题") << DS << none << 3 << 0 << 2 << "" << 0;
        QTest::newRow("unknown section: 上一题 at 1") << DS << none << 1 << 0 << 1 << "first" << 0;
    }
    void stepping() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, start);
        QFETCH(int, button);
        QFETCH(int, after);
        QFETCH(QString, message);
        QFETCH(int, shown);
        Form5& f = enter(chapter, section);
        if (start > 0) {
            shell::Module1().CurrentQuestionNo = start - 1;
            check::click(&f.Command1(1)); // shows stem `start` where the section exists
            shell::Module1().CurrentQuestionNo = start;
            QVERIFY(!form<shell::Form46>().visible());
        }
        type(f.Text1(), QStringLiteral("答案"));
        QCOMPARE(f.Text1().Text(), QStringLiteral("答案"));

        check::click(&f.Command1(button));

        QCOMPARE(counter(), after);
        if (message.isEmpty()) {
            QVERIFY(!form<shell::Form46>().visible());
        } else {
            QVERIFY(form<shell::Form46>().visible());
            QCOMPARE(form<shell::Form46>().Label1().Caption(), message == "first" ? FirstMessage : EndMessage);
        }
        QCOMPARE(f.Text2().Text(), shown ? stem(chapter, section, shown) : FillInStartText);
        QCOMPARE(f.Text2().Alignment(), 0); // also when only a message followed
        QCOMPARE(f.Text2().FontSize(), 14.0);
        QCOMPARE(f.Text1().Text(), QString());
        QVERIFY(f.visible());
    }

    void pastTheEndStaysAtTheLastQuestion() {
        Form5& f = enter(DS, QStringLiteral("算法"));
        for (int i = 0; i < 8; ++i) check::click(&f.Command1(1));
        QCOMPARE(counter(), 5);
        QCOMPARE(f.Text2().Text(), stem(DS, QStringLiteral("算法"), 5));
        check::click(&f.Command1(0));
        QCOMPARE(counter(), 4);
        QCOMPARE(f.Text2().Text(), stem(DS, QStringLiteral("算法"), 4));
    }

    // The review text: the typed answer, unchanged, above the key text and the analysis.
    void review_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty answer") << "算法" << 1 << "" << "你输入的答案是：\r\n正确答案是：空间";
        QTest::newRow("blanks kept") << "算法" << 1 << "  空 间 " << "你输入的答案是：  空 间 \r\n正确答案是：空间";
        QTest::newRow("quoted key") << "数据结构的基本概念" << 6 << "结点"
                                    << "你输入的答案是：结点\r\n正确答案是：数据结点 或 结点";
        QTest::newRow("with an analysis")
            << "数据结构的基本概念" << 3 << "非线性"
            << "你输入的答案是：非线性\r\n正确答案是：非线性结构\r\n"
               "一个非空的数据结构如果有且只有一个根结点，并且每一个结点最多有一个前件、也最多有一个后件，"
               "则称为线性结构，如线性表、栈和队列；不满足这两个条件的称为非线性结构，如树和图。";
    }
    void review() {
        QFETCH(QString, section);
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Form5& f = enter(DS, section);
        for (int i = 0; i < number; ++i) check::click(&f.Command1(1));
        type(f.Text1(), typed);
        const QString stemShown = f.Text2().Text();

        check::click(&f.Command2());

        QVERIFY(form<shell::Form9>().visible());
        QCOMPARE(form<shell::Form9>().Text1().Text(), expected);
        // Nothing of the fill-in window changes.
        QCOMPARE(counter(), number);
        QCOMPARE(f.Text1().Text(), typed);
        QCOMPARE(f.Text2().Text(), stemShown);
        QVERIFY(f.visible());
    }

    void reviewWithoutAQuestionShowsForm9AsItIs() {
        Form5& f = enter(DS, QStringLiteral("算法"));
        check::click(&f.Command2()); // counter 0
        QVERIFY(form<shell::Form9>().visible());
        QCOMPARE(form<shell::Form9>().Text1().Text(), QStringLiteral("Text1"));
        form<shell::Form9>().Text1().setText(QStringLiteral("上一次的评析"));
        for (int i = 0; i < 7; ++i) check::click(&f.Command1(1)); // past the end: back at 5
        shell::Module1().CurrentQuestionNo = 9;
        check::click(&f.Command2());
        QCOMPARE(form<shell::Form9>().Text1().Text(), QStringLiteral("上一次的评析"));
    }

    void backToTheStudyHub_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("返回") << false;
        QTest::newRow("frame closed") << true;
    }
    void backToTheStudyHub() {
        QFETCH(bool, byFrame);
        Form5& f = enter(DS, QStringLiteral("算法"));
        check::click(&f.Command1(1));
        check::click(&f.Command1(1));
        if (byFrame)
            check::closeByFrame(f);
        else
            check::click(&f.Command3());
        QVERIFY(!f.loaded());
        QVERIFY(form<shell::Form2>().visible());
        QVERIFY(!check::visibleNames().contains(QStringLiteral("Form59")));
        QCOMPARE(counter(), 2); // left as it is
        // A later reference starts from the design texts.
        QCOMPARE(f.Label6().Caption(), QStringLiteral("Label6"));
        f.Unload();
    }

    // The pick of "选择题" goes to the twin that holds the chapter, in its start state.
    void choicePickRoutesToTheRightTwin_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("form6");
        const char* form6[] = {"程序设计基本概念", "C程序设计的初步知识", "顺序结构", "选择结构",
                               "循环结构",         "字符型数据",         "函数",     "指针"};
        const char* form31[] = {"数组",
                                "字符串",
                                "对函数的进一步讨论",
                                "C语言中用户标识符的作用域和存储类",
                                "编译预处理和动态存储分配",
                                "结构体、共用体和用户定义类型",
                                "位运算",
                                "文件",
                                "数据结构与算法",
                                "程序设计基础",
                                "软件工程基础",
                                "数据库设计基础"};
        for (const char* c : form6) QTest::newRow(c) << QString::fromUtf8(c) << true;
        for (const char* c : form31) QTest::newRow(c) << QString::fromUtf8(c) << false;
    }
    void choicePickRoutesToTheRightTwin() {
        QFETCH(QString, chapter);
        QFETCH(bool, form6);
        const QString section = firstSection(chapter);
        QVERIFY(!section.isEmpty());
        Form5& f = enter(chapter, section);
        check::click(&f.Command1(1));
        type(f.Text1(), QStringLiteral("我的答案"));
        const QString stemShown = f.Text2().Text();

        f.Combo3().pickFromList(0); // "选择题"

        ChoiceWindow& t = form6 ? static_cast<ChoiceWindow&>(form<Form6>()) : form<Form31>();
        ChoiceWindow& other = form6 ? static_cast<ChoiceWindow&>(form<Form31>()) : form<Form6>();
        QCOMPARE(check::visibleNames(), QStringList{t.name()});
        QVERIFY(!other.visible());
        QCOMPARE(counter(), 0);
        QCOMPARE(t.Combo3().Text(), QStringLiteral("选择题"));
        QCOMPARE(t.Label3().Caption(), chapter);
        QCOMPARE(t.Label4().Caption(), section);
        QCOMPARE(t.Text2().Text(), ChoiceStart);
        QCOMPARE(t.Text2().Alignment(), 2);
        QCOMPARE(t.List1().ListCount(), 1);
        QCOMPARE(t.List1().List(0), QStringLiteral("共一套"));
        QCOMPARE(t.List1().ListIndex(), 0);
        const char* captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
        for (int i = 0; i < 4; ++i) QCOMPARE(t.Optbutton(i).Caption(), QString::fromUtf8(captions[i]));
        QCOMPARE(t.Text1().Text(), QString());
        // The fill-in window is only hidden, with what it showed.
        QVERIFY(f.loaded());
        QCOMPARE(f.Text2().Text(), stemShown);
        QCOMPARE(f.Text1().Text(), QStringLiteral("我的答案"));
    }

    // A double click on "共一套" acts as the pick of "选择题": the twin of the chapter, counter
    // 0, start state (it used to show Form6 whatever the chapter, with the fill-in counter).
    void listDoubleClickActsAsTheChoicePick_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("twin");
        QTest::newRow("指针") << "指针" << "Form6";
        QTest::newRow("数组") << "数组" << "Form31";
        QTest::newRow("数据结构与算法") << "数据结构与算法" << "Form31";
    }
    void listDoubleClickActsAsTheChoicePick() {
        QFETCH(QString, chapter);
        QFETCH(QString, twin);
        const QString section = firstSection(chapter);
        Form5& f = enter(chapter, section);
        for (int i = 0; i < 2; ++i) check::click(&f.Command1(1));
        QCOMPARE(counter(), 2);

        doubleClickFirstItem(f.List1());

        QCOMPARE(check::visibleNames(), QStringList{twin});
        ChoiceWindow& t = choiceWindowFor(chapter);
        QCOMPARE(t.name(), twin);
        QCOMPARE(counter(), 0);
        QCOMPARE(t.Label3().Caption(), chapter);
        QCOMPARE(t.Label4().Caption(), section);
        QCOMPARE(t.Text2().Text(), ChoiceStart);
    }

    // Only a pick from the list switches: typed text, Enter and leaving the box do nothing.
    void typingInTheKindBoxDoesNotSwitch() {
        Form5& f = enter(QStringLiteral("指针"), QStringLiteral("变量的地址和指针"));
        check::click(&f.Command1(1));
        ui::ComboBox& box = f.Combo3();
        box.setFocus();
        box.lineEdit()->selectAll();
        type(box.lineEdit(), QStringLiteral("选择题"));
        QCOMPARE(box.Text(), QStringLiteral("选择题"));
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        f.Text1().setFocus(); // leave the box
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form5")});
        QCOMPARE(counter(), 1);
        QCOMPARE(form<Form6>().Combo3().Text(), QStringLiteral("填空题")); // hidden as it was left
    }

    void pickingFillInAgainRestartsTheSection() {
        Form5& f = enter(DS, QStringLiteral("算法"));
        for (int i = 0; i < 3; ++i) check::click(&f.Command1(1));
        type(f.Text1(), QStringLiteral("x"));
        f.Combo3().pickFromList(1); // "填空题"
        QCOMPARE(counter(), 0);
        QVERIFY(f.visible());
        QCOMPARE(f.Text2().Text(), stem(DS, QStringLiteral("算法"), 3)); // left on screen
        QCOMPARE(f.Text1().Text(), QStringLiteral("x"));
        check::click(&f.Command1(1));
        QCOMPARE(f.Text2().Text(), stem(DS, QStringLiteral("算法"), 1));
    }

    // Back to fill-in practice after a switch: the window was only hidden, so the start text
    // comes back centred at the size the last step left (14).
    void roundTripThroughTheChoiceWindow() {
        Form5& f = enter(QStringLiteral("函数"), QStringLiteral("函数的定义"));
        check::click(&f.Command1(1));
        f.Combo3().pickFromList(0);
        QVERIFY(form<Form6>().visible());
        form<Form6>().Combo3().pickFromList(1); // "填空题" in the choice window
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form5")});
        QCOMPARE(f.Text2().Text(), FillInStartText);
        QCOMPARE(f.Text2().Alignment(), 2);
        QCOMPARE(f.Text2().FontSize(), 14.0);
        check::click(&f.Command1(1));
        QCOMPARE(f.Text2().Text(), stem(QStringLiteral("函数"), QStringLiteral("函数的定义"), 1));
    }

    void rightButtonOnTheStemBoxShowsTheOneItemMenu() {
        Form5& f = enter(DS, QStringLiteral("算法"));
        QCOMPARE(f.popmenu().actions().size(), 1);
        QCOMPARE(f.popmenu().actions().first()->text(), QStringLiteral("内容不可改动"));
        check::rightPress(f.Text2());
        QCOMPARE(f.popmenu().timesShown(), 1);
        QVERIFY(f.Text2().isEnabled());
        f.popmenu().hide();
        QTest::mouseClick(f.Text2().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.popmenu().timesShown(), 1);
    }

    void shareLabelOpensTheWebPage() {
        ui::RecordingPlatform& rec = check::freshRun();
        Form5& f = enter(DS, QStringLiteral("算法"));
        check::click(&f.Label2());
        QCOMPARE(int(rec.opens.size()), 1);
        QCOMPARE(rec.opens[0].target, shell::publisher::WebAddress);
        QCOMPARE(int(rec.opens[0].show), int(ui::ShowCommand::Hidden));
        QVERIFY(rec.opens[0].withOwner);
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form5")});
    }

    // Every question of every section: its stem, its review, and the end message after it.
    void walkOverTheWholeBank() {
        int reviewed = 0;
        for (const FillInSection& s : fillInBank().sections) {
            check::freshRun();
            Form5& f = enter(s.Chapter, s.Section);
            for (const FillInQuestion& q : s.questions) {
                check::click(&f.Command1(1));
                QCOMPARE(f.Text2().Text(), q.Stem);
                check::click(&f.Command2());
                QString expected = QStringLiteral("你输入的答案是：\r\n") + q.KeyText;
                if (q.Analysis) expected += QStringLiteral("\r\n") + *q.Analysis;
                QCOMPARE(form<shell::Form9>().Text1().Text(), expected);
                ++reviewed;
            }
            check::click(&f.Command1(1));
            QCOMPARE(form<shell::Form46>().Label1().Caption(), EndMessage);
            QCOMPARE(counter(), int(s.questions.size()));
            check::settle();
        }
        QCOMPARE(reviewed, 214);
    }
};

NCRE_TEST_MAIN(FillInWindowTest)
#include "test_fillin_window.moc"
