// The pop-up windows: one instance each, the close behaviours, the topmost analysis window and
// the right-button rule of content boxes.

#include "support/harness.h"

#include "shell/popups.h"

#include <QApplication>
#include <QMenu>

using namespace shell;
using ui::form;

class PopupsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void aSecondMessageReplacesTheTextInTheOneWindow() {
        form<Form46>().Label1().setCaption(QStringLiteral("已经是第一题了！"));
        form<Form46>().Show();
        QWidget* first = form<Form46>().window();
        form<Form46>().Label1().setCaption(QStringLiteral("已经是最后一题了！"));
        form<Form46>().Show();
        QCOMPARE(form<Form46>().window(), first);
        QCOMPARE(form<Form46>().Label1().Caption(), QStringLiteral("已经是最后一题了！"));
        check::click(&form<Form46>().Command1()); // one press closes it
        QVERIFY(!form<Form46>().loaded());
        check::settle();
    }

    void closedByTheFrameThenANewMessageOpensAFreshWindow() {
        form<Form46>().Label1().setCaption(QStringLiteral("旧消息"));
        form<Form46>().Show();
        check::closeByFrame(form<Form46>());
        QVERIFY(!form<Form46>().loaded());
        QCOMPARE(form<Form46>().Label1().Caption(), QStringLiteral("Label1")); // fresh, design text
        form<Form46>().Label1().setCaption(QStringLiteral("新消息"));
        form<Form46>().Show();
        QVERIFY(form<Form46>().visible());
        check::settle();
    }

    void buttonsHideAndUnloadTheirWindow_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Form19 关闭") << 19;
        QTest::newRow("Form58 关闭提示") << 58;
        QTest::newRow("Form17 关闭窗口") << 17;
    }
    void buttonsHideAndUnloadTheirWindow() {
        QFETCH(int, which);
        ui::Form* f = nullptr;
        ui::CommandButton* b = nullptr;
        QString caption;
        switch (which) {
        case 19: f = &form<Form19>(); b = &form<Form19>().Command1(); caption = "关闭"; break;
        case 58: f = &form<Form58>(); b = &form<Form58>().Command1(); caption = "关闭提示"; break;
        default: f = &form<Form17>(); b = &form<Form17>().Command1(); caption = "关闭窗口"; break;
        }
        f->Show();
        QCOMPARE(b->Caption(), caption);
        check::click(b);
        QVERIFY(!f->loaded());
        check::settle();
    }

    void form19IsCentredOnlyWhenTheCallerSaysSo() {
        QCOMPARE(form<Form19>().Label1().Alignment(), 0);
        form<Form19>().Label1().setAlignment(2);
        form<Form19>().Show();
        form<Form19>().Unload();
        QCOMPARE(form<Form19>().Label1().Alignment(), 0);
    }

    void analysisWindowIsTopmostAndKeepsItsText() {
        form<Form9>().Text1().setText(QStringLiteral("分析"));
        QVERIFY(form<Form9>().window()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!form<Form9>().visible()); // written, not shown
        form<Form9>().Show();
        QCOMPARE(form<Form9>().Text1().Text(), QStringLiteral("分析"));
        QVERIFY(!form<Form9>().Text1().isReadOnly()); // typing is allowed
        QCOMPARE(form<Form9>().window()->geometry(), QRect(270, 289, 392, 245));
    }

    void rightButtonOnAContentBoxShowsOnlyTheOneItemMenu_data() {
        QTest::addColumn<bool>("form47");
        QTest::newRow("Form9.Text1") << false;
        QTest::newRow("Form47.Text1") << true;
    }
    void rightButtonOnAContentBoxShowsOnlyTheOneItemMenu() {
        QFETCH(bool, form47);
        ui::Form& f = form47 ? static_cast<ui::Form&>(form<Form47>()) : form<Form9>();
        ui::TextBox& box = form47 ? form<Form47>().Text1() : form<Form9>().Text1();
        ui::Menu& menu = form47 ? form<Form47>().popmenu() : form<Form9>().popmenu();
        f.Show();
        QCOMPARE(menu.Caption(), QStringLiteral("快捷菜单"));
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->text(), QStringLiteral("内容不可改动"));
        check::rightPress(box);
        QCOMPARE(menu.timesShown(), 1);
        QVERIFY(box.isEnabled());
        menu.actions().first()->trigger(); // the item does nothing
        menu.hide();
        QTest::mousePress(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(menu.timesShown(), 1); // left presses open no menu
    }

    void stepsWindowKeepsTheOrdinaryEditMenu() {
        form<Form45>().Show();
        ui::TextBox& box = form<Form45>().Text1();
        QVERIFY(!box.MouseDown);
        // The text box's own edit menu appears for a context-menu request.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), box.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box.viewport(), &e);
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(m);
        const bool sawMenu = m->actions().size() > 1;
        m->close();
        QVERIFY(sawMenu);
    }

    void form58ShowsTheCallersHint() {
        QVERIFY(form<Form58>().Label1().Caption().contains(QStringLiteral("选择题"))); // design text
        form<Form58>().Show();
        form<Form58>().Label1().setCaption(QStringLiteral("改错题提示"));
        QCOMPARE(form<Form58>().Label1().Caption(), QStringLiteral("改错题提示"));
    }
};

NCRE_TEST_MAIN(PopupsTest)
#include "test_popups.moc"
