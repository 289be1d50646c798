// The study hub: its start state, the section list and overview of each chapter, the roads into
// the practice windows, and the ways back.

#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"

#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"

using namespace shell;
using ui::form;

namespace {

// Opens the hub the way the examinee does, from the main menu.
Form2& openHub() {
    startProgram();
    check::click(&form<Form59>().Command2());
    check::settle();
    return form<Form2>();
}

// Chooses chapter k and the item at `position` with the mouse.
void choose(int k, int position) {
    Form2& hub = form<Form2>();
    check::click(&hub.Optton(k));
    ui::ListBox& list = hub.List1();
    const QRect item = list.visualItemRect(list.item(position));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

practice::ChoiceWindow& choiceWindow(const QString& name) {
    if (name == QStringLiteral("Form6")) return form<practice::Form6>();
    return form<practice::Form31>();
}

const QString Hint = QStringLiteral(
    "您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。");

} // namespace

class StudyHubTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void opensOnDataStructuresWithAlgorithmSelected() {
        Form2& hub = openHub();
        QCOMPARE(check::visibleNames(), QStringList{"Form2"});
        QVERIFY(!form<Form59>().loaded());
        QCOMPARE(hub.Caption(), QStringLiteral("学习科目"));
        QCOMPARE(hub.window()->size(), QSize(898, 558));
        QCOMPARE(hub.chosenChapter(), 16);
        for (int k = 0; k < ChapterCount; ++k) QCOMPARE(hub.Optton(k).Caption(), chapterName(k));
        QCOMPARE(hub.List1().ListCount(), 8);
        QCOMPARE(hub.List1().ListIndex(), 0);
        QCOMPARE(hub.List1().Text(), QStringLiteral("算法"));
        QCOMPARE(hub.Text1().Text(), QStringLiteral("    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。"));
        QVERIFY(hub.Text1().Locked());
        QCOMPARE(hub.Command1().Caption(), QStringLiteral("本章节同步习题训练"));
        QCOMPARE(hub.Command3().BackColor(), 0x000080FFu);
    }

    void aChapterChangeRefillsTheListAndSelectsTheFirstItem_data() {
        QTest::addColumn<int>("chapter");
        for (int k = 0; k < ChapterCount; ++k) QTest::addRow("%d %s", k, qPrintable(chapterName(k))) << k;
    }
    void aChapterChangeRefillsTheListAndSelectsTheFirstItem() {
        QFETCH(int, chapter);
        Form2& hub = openHub();
        choose(chapter == 0 ? 1 : 0, 1); // away from the first item of another chapter first
        check::click(&hub.Optton(chapter));
        QCOMPARE(hub.chosenChapter(), chapter);
        QStringList items;
        for (int i = 0; i < hub.List1().ListCount(); ++i) items << hub.List1().List(i);
        QCOMPARE(items, syllabusTree().sections(chapter));
        QCOMPARE(hub.List1().ListIndex(), 0);
        QCOMPARE(hub.Text1().Text(), *syllabusTree().overview(chapter, 0));
        for (int pos = 0; pos < items.size(); ++pos) {
            choose(chapter, pos);
            QCOMPARE(hub.List1().ListIndex(), pos);
            QCOMPARE(hub.Text1().Text(), *syllabusTree().overview(chapter, pos));
        }
    }

    void theSameSectionNameShowsTheOverviewOfItsChapter() {
        Form2& hub = openHub();
        choose(0, 1);
        QCOMPARE(hub.List1().Text(), QStringLiteral("算法"));
        const QString ofChapter0 = hub.Text1().Text();
        choose(16, 0);
        QCOMPARE(hub.List1().Text(), QStringLiteral("算法"));
        QVERIFY(hub.Text1().Text() != ofChapter0);
    }

    // The roads of "本章节同步习题训练": which window opens and what it is handed.
    void roads_data() {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("section");
        QTest::newRow("算法 of 程序设计基本概念") << 0 << 1 << "Form6" << "算法";
        QTest::newRow("算法 of 数据结构与算法") << 16 << 0 << "Form31" << "算法";
        QTest::newRow("first section of 指针") << 7 << 0 << "Form6" << "变量的地址和指针";
        QTest::newRow("一维数组 of 数组") << 8 << 0 << "Form31" << "一维数组";
        QTest::newRow("last section of 位运算") << 14 << 1 << "Form31" << "位运算符的运算功能";
        QTest::newRow("last section of 数据库设计基础") << 19 << 3 << "Form31" << "数据库设计与管理";
        QTest::newRow("程序实例 of C程序设计的初步知识") << 1 << 7 << "Form7" << "程序实例";
        QTest::newRow("程序实例 of 指针") << 7 << 4 << "Form7" << "程序实例";
        QTest::newRow("程序实例 of 数组") << 8 << 2 << "Form7" << "程序实例";
        QTest::newRow("程序实例 of 文件") << 15 << 4 << "Form7" << "程序实例";
    }
    void roads() {
        QFETCH(int, chapter);
        QFETCH(int, position);
        QFETCH(QString, window);
        QFETCH(QString, section);
        Form2& hub = openHub();
        Module1().CurrentQuestionNo = 7; // whatever an earlier window left
        choose(chapter, position);
        QCOMPARE(hub.List1().Text(), section);
        check::click(&hub.Command1());
        check::settle();

        QCOMPARE(int(Module1().CurrentQuestionNo), 0);
        QVERIFY(hub.loaded() && !hub.visible()); // hidden, kept for the way back
        const QString name = chapterName(chapter);
        // Every C chapter hands its name to the error-correction window, whatever the road.
        if (isCChapter(chapter)) QCOMPARE(form<practice::Form7>().Label3().Caption(), name);
        else QVERIFY(!form<practice::Form7>().loaded());

        if (window == QStringLiteral("Form7")) {
            QCOMPARE(check::visibleNames(), (QStringList{"Form7", "Form58"}));
            practice::Form7& examples = form<practice::Form7>();
            QCOMPARE(examples.Combo3().Text(), QStringLiteral("改错题"));
            QCOMPARE(examples.List1().ListIndex(), 0);
            QVERIFY(!examples.Text2().Text().isEmpty());
            QCOMPARE(form<Form58>().Label1().Caption(), Hint);
            QVERIFY(!form<practice::Form6>().visible() && !form<practice::Form31>().visible());
            return;
        }

        QCOMPARE(check::visibleNames(), QStringList{window});
        practice::ChoiceWindow& t = choiceWindow(window);
        QCOMPARE(t.Label3().Caption(), name);
        QCOMPARE(t.Label4().Caption(), section);
        QCOMPARE(t.Text2().Text(), QStringLiteral("请单击“下一题”按钮开始做第一套题"));
        QCOMPARE(t.Text2().FontSize(), 18.0);
        QCOMPARE(t.Text2().Alignment(), 2);
        const QStringList captions{"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t.Optbutton(i).Caption(), captions[i]);
            QVERIFY2(!t.Optbutton(i).Value(), "no option is selected after the entry");
        }
        QCOMPARE(t.Text1().Text(), QString());
        QCOMPARE(t.Combo3().Text(), QStringLiteral("选择题"));
        QCOMPARE(t.List1().ListCount(), 1);
        QCOMPARE(t.List1().List(0), QStringLiteral("共一套"));
        QCOMPARE(t.List1().ListIndex(), 0);
        // The twin that was not chosen stays unloaded.
        QVERIFY(!choiceWindow(window == QStringLiteral("Form6") ? "Form31" : "Form6").loaded());
    }

    // The hint opens at its designed place over the error-correction window, which has no
    // place of its own: on every screen it must leave the window's title (chapter and section)
    // in sight.
    void theExamplesHintLeavesTheTitleInSight_data() {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("800x600") << QRect(0, 0, 800, 600);
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024);
        QTest::newRow("1920x1080 below a panel") << QRect(0, 28, 1920, 1052);
    }
    void theExamplesHintLeavesTheTitleInSight() {
        QFETCH(QRect, screen);
        practice::Form7& examples = form<practice::Form7>();
        examples.Load();
        form<Form58>().Load();
        const QRect window = ui::placeOnScreen(examples.designPlace(), screen);
        const QRect title = examples.Frame4().geometry().translated(window.topLeft());
        const QRect hint = ui::placeOnScreen(form<Form58>().designPlace(), screen);
        QVERIFY2(screen.contains(window), "the window lies on the screen");
        QVERIFY2(!hint.intersects(title), qPrintable(QStringLiteral("hint %1,%2 %3x%4 over the title at %5,%6")
                                                        .arg(hint.x()).arg(hint.y()).arg(hint.width()).arg(hint.height())
                                                        .arg(title.x()).arg(title.y())));
    }

    void returningFromAPracticeWindowShowsTheHubUnchanged_data() {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("position");
        QTest::newRow("Form6") << 4 << 2;
        QTest::newRow("Form31") << 9 << 2;
        QTest::newRow("Form7") << 13 << 3;
    }
    void returningFromAPracticeWindowShowsTheHubUnchanged() {
        QFETCH(int, chapter);
        QFETCH(int, position);
        Form2& hub = openHub();
        choose(chapter, position);
        const QString overview = hub.Text1().Text();
        check::click(&hub.Command1());
        check::settle();
        if (form<practice::Form7>().visible()) {
            check::click(&form<Form58>().Command1());
            check::click(&form<practice::Form7>().Command8());
        } else {
            practice::ChoiceWindow& t = isFirstChoiceWindowChapter(chapter) ? choiceWindow("Form6") : choiceWindow("Form31");
            check::click(&t.Command5());
        }
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form2"});
        QCOMPARE(hub.chosenChapter(), chapter);
        QCOMPARE(hub.List1().ListIndex(), position);
        QCOMPARE(hub.Text1().Text(), overview);
    }

    void aSecondEntryStartsThePracticeWindowAfresh() {
        Form2& hub = openHub();
        choose(0, 0);
        check::click(&hub.Command1());
        practice::ChoiceWindow& t = choiceWindow("Form6");
        check::click(&t.cmd(1)); // question 1 on screen
        QCOMPARE(int(Module1().CurrentQuestionNo), 1);
        QVERIFY(t.Text2().Text() != practice::ChoiceWindow::startText());
        form<Form2>().Show(); // the hub again, the practice window still loaded behind it
        check::click(&hub.Command1());
        check::settle();
        QCOMPARE(int(Module1().CurrentQuestionNo), 0);
        QCOMPARE(t.Text2().Text(), practice::ChoiceWindow::startText());
        QCOMPARE(t.Text2().FontSize(), 18.0);
    }

    void backGoesToTheMenuAndTheNextVisitStartsAgain() {
        Form2& hub = openHub();
        choose(5, 1);
        check::click(&hub.Command3());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        QVERIFY(!hub.loaded());
        check::click(&form<Form59>().Command2());
        QCOMPARE(hub.chosenChapter(), 16);
        QCOMPARE(hub.List1().Text(), QStringLiteral("算法"));
    }

    void closingTheHubByItsFrameGoesBackToTheMenu_data() {
        QTest::addColumn<bool>("syllabusOpen"); // another window stays on screen
        QTest::newRow("alone") << false;
        QTest::newRow("beside the syllabus") << true;
    }
    void closingTheHubByItsFrameGoesBackToTheMenu() {
        QFETCH(bool, syllabusOpen);
        startProgram();
        if (syllabusOpen) check::click(&form<Form59>().Command1());
        Form2& hub = openHub();
        check::closeByFrame(hub);
        check::settle();
        QVERIFY(form<Form59>().visible());
        QVERIFY(!hub.loaded());
        QVERIFY(!ui::programEnded());
    }
};

NCRE_TEST_MAIN(StudyHubTest)
#include "test_study_hub.moc"
