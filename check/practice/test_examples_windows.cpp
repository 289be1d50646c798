// The program-example windows Form7 (改错题) and Form8 (编程题): their set lists for every
// chapter, the listing with its footer, the answers in the one answer-hint window, the kind
// switches between the twins, "返回" and the frame's close box, the share labels and the guards
// of an empty set list.

#include "support/harness.h"

#include "shell/syllabus_tree.h"

#include "practice/program/example_banks.h"
#include "practice/program/example_windows.h"
#include "shell/popups.h"
#include "shell/publisher.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/study_hub.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

using namespace practice;
using shell::Form2;
using shell::Form47;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Hint = QStringLiteral("提示：启动C程序，新建一个C文件，在其内输入上面源程序，进行调试，并修改程序中的错误。");
const QString LastLine = QStringLiteral("　　　不要轻易看评析，当自己经过努力调试改对后或最终没有改对时，再看评析！");

QString chapter(int k) { return shell::chapterName(k); }

QStringList items(ui::ListBox& l) {
    QStringList out;
    for (int i = 0; i < l.ListCount(); ++i) out << l.List(i);
    return out;
}
QStringList items(ui::ComboBox& c) {
    QStringList out;
    for (int i = 0; i < c.ListCount(); ++i) out << c.List(i);
    return out;
}

// The hub's entry into Form7 for chapter k, as its button does it, without the hub's window:
// the chapter chosen in the hub, Form7 loaded by the chapter caption, shown, set 0 selected.
Form7& enter(int k) {
    form<Form2>().Optton(k).setValue(true);
    Form7& f = form<Form7>();
    f.Label3().setCaption(chapter(k));
    f.Show();
    f.Combo3().setText(QStringLiteral("改错题"));
    f.List1().setListIndex(0);
    return f;
}

// A user's click on item i of a list box.
void clickItem(ui::ListBox& l, int i) {
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.visualItemRect(l.item(i)).center());
}

} // namespace

class ExampleWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    // ---- set lists ---------------------------------------------------------------------

    void setListsFollowTheChapter_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("errorFixSets");
        QTest::addColumn<int>("programmingSets");
        const int form7[20] = {0, 2, 1, 2, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 0, 1, 0, 0, 0, 0};
        const int form8[20] = {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 0, 1, 0, 0, 0, 0};
        for (int k = 0; k < 20; ++k) QTest::newRow(qPrintable(chapter(k))) << k << form7[k] << form8[k];
    }
    void setListsFollowTheChapter() {
        QFETCH(int, k);
        QFETCH(int, errorFixSets);
        QFETCH(int, programmingSets);
        const QStringList sets{QStringLiteral("第一套"), QStringLiteral("第二套")};
        form<Form2>().Optton(k).setValue(true);
        form<Form7>().Load();
        form<Form8>().Load();
        QCOMPARE(items(form<Form7>().List1()), sets.mid(0, errorFixSets));
        QCOMPARE(items(form<Form8>().List1()), sets.mid(0, programmingSets));
        for (ui::ComboBox* c : {&form<Form7>().Combo3(), &form<Form8>().Combo3()}) {
            QCOMPARE(items(*c), (QStringList{QStringLiteral("改错题"), QStringLiteral("编程题")}));
            QCOMPARE(c->Text(), QString()); // nothing chosen until the hub or the switch does it
        }
        QCOMPARE(form<Form7>().List1().ListIndex(), -1);
        QCOMPARE(form<Form8>().List1().ListIndex(), -1);
        // Every set offered has its exercise in the bank, and no other.
        for (int s = 0; s < 2; ++s) {
            QCOMPARE(FindErrorFixListing(chapter(k), std::int16_t(s)).has_value(), s < errorFixSets);
            QCOMPARE(FindErrorFixAnswer(chapter(k), std::int16_t(s)).has_value(), s < errorFixSets);
            QCOMPARE(FindProgrammingTask(chapter(k), std::int16_t(s)).has_value(), s < programmingSets);
            QCOMPARE(FindProgrammingReference(chapter(k), std::int16_t(s)).has_value(), s < programmingSets);
        }
    }

    // ---- listing and answer ------------------------------------------------------------

    void listingEndsWithTheFixedFooter() {
        Form7& f = enter(15); // 文件
        const QString text = f.Text2().Text();
        QCOMPARE(text, FindErrorFixListing(QStringLiteral("文件"), 0).value() + CrLf + ErrorFixFooter);
        QVERIFY(text.startsWith(QStringLiteral("16_1.")));
        QVERIFY(text.endsWith(QStringLiteral("再看评析！")));
        const qsizetype hint = text.indexOf(Hint);
        QVERIFY(hint > 0);
        // Exactly three line breaks (two empty lines) between the last program line and the hint.
        QCOMPARE(text.mid(hint - 6, 6), CrLf + CrLf + CrLf);
        QVERIFY(text.at(hint - 7) != u'\n');
        QCOMPARE(text.mid(hint), Hint + CrLf + LastLine);
        QCOMPARE(ErrorFixFooter, CrLf + CrLf + Hint + CrLf + LastLine);
        QVERIFY(LastLine.startsWith(QString(3, QChar(0x3000))));
    }

    void secondSetAndItsAnswer() {
        Form7& f = enter(9); // 字符串
        clickItem(f.List1(), 1);
        QCOMPARE(f.List1().ListIndex(), 1);
        QVERIFY(f.Text2().Text().startsWith(QStringLiteral("10_2.")));
        QVERIFY(f.Text2().Text().endsWith(LastLine));
        // "评析" with nothing typed shows the answer all the same.
        check::click(&f.Command1());
        QVERIFY(form<Form47>().visible());
        QCOMPARE(form<Form47>().Text1().Text(), FindErrorFixAnswer(QStringLiteral("字符串"), 1).value());
        clickItem(f.List1(), 0);
        check::click(&f.Command1());
        QCOMPARE(form<Form47>().Text1().Text(),
                 QStringLiteral("错误语句：if(strcat(a[i],a[j])>0)\r\n改正语句：if(strcmp(a[i],a[j])>0)"));
    }

    // The answer-hint window is one window: each "评析" or "提示" replaces its whole text.
    void oneAnswerWindowWhoseTextIsReplaced() {
        Form7& f = enter(13); // 结构体、共用体和用户定义类型
        check::click(&f.Command1());
        QWidget* first = form<Form47>().window();
        clickItem(f.List1(), 1);
        check::click(&f.Command1());
        QCOMPARE(form<Form47>().window(), first);
        QCOMPARE(form<Form47>().Text1().Text().split(CrLf).size(), 3); // labels and analysis
        f.Combo3().pickFromList(1);
        check::click(&form<Form8>().Command1());
        QCOMPARE(form<Form47>().window(), first);
        QCOMPARE(form<Form47>().Text1().Text(),
                 FindProgrammingReference(QStringLiteral("结构体、共用体和用户定义类型"), 0).value());
        QCOMPARE(check::visibleNames().count(QStringLiteral("Form47")), 1);
        // Closed by its frame, it comes back fresh on the next click.
        check::closeByFrame(form<Form47>());
        QVERIFY(!form<Form47>().loaded());
        check::click(&form<Form8>().Command1());
        QVERIFY(form<Form47>().visible());
        QCOMPARE(form<Form47>().Text1().Text(),
                 FindProgrammingReference(QStringLiteral("结构体、共用体和用户定义类型"), 0).value());
    }

    // No set selected: the listing stays, and "评析"/"提示" show the answer window with what it
    // holds (its design text when fresh).
    void noSetSelectedWritesNothing() {
        Form7& f = enter(3);
        const QString listing = f.Text2().Text();
        f.List1().setListIndex(-1);
        QCOMPARE(f.Text2().Text(), listing);
        check::click(&f.Command1());
        QVERIFY(form<Form47>().visible());
        QCOMPARE(form<Form47>().Text1().Text(), QStringLiteral("Text1"));
        f.List1().setListIndex(0);
        check::click(&f.Command1());
        const QString answer = form<Form47>().Text1().Text();
        f.List1().setListIndex(-1);
        check::click(&f.Command1());
        QCOMPARE(form<Form47>().Text1().Text(), answer);
    }

    // A chapter without examples (the hub never opens the windows for it): selecting the first
    // set of the empty list does nothing, and every button still works.
    void emptySetListIsHarmless_data() {
        QTest::addColumn<int>("k");
        QTest::newRow("位运算") << 14;
        QTest::newRow("程序设计基本概念") << 0;
        QTest::newRow("数据库设计基础") << 19;
    }
    void emptySetListIsHarmless() {
        QFETCH(int, k);
        Form7& f = enter(k);
        QCOMPARE(f.List1().ListCount(), 0);
        QCOMPARE(f.List1().ListIndex(), -1);
        QCOMPARE(f.Text2().Text(), QString());
        check::click(&f.Command1());
        QCOMPARE(form<Form47>().Text1().Text(), QStringLiteral("Text1"));
        f.Combo3().pickFromList(1);
        Form8& g = form<Form8>();
        QVERIFY(g.visible());
        QCOMPARE(g.List1().ListCount(), 0);
        QCOMPARE(g.Text1().Text(), QString());
        check::click(&g.Command1());
        g.Combo3().pickFromList(0);
        QVERIFY(f.visible());
        check::click(&f.Command8());
        QVERIFY(form<Form2>().visible());
    }

    // ---- kind switches -----------------------------------------------------------------

    void kindSwitchLandsOnTheFirstSetAndKeepsTheLeftWindow() {
        Form7& f = enter(6); // 函数
        clickItem(f.List1(), 1);
        QTest::keyClicks(&f.Text1(), QStringLiteral("int x"));
        QTest::keyClicks(&f.Text3(), QStringLiteral("int x;"));

        f.Combo3().pickFromList(1); // 编程题
        Form8& g = form<Form8>();
        QVERIFY(g.visible());
        QVERIFY(!f.visible());
        QVERIFY(f.loaded());
        QCOMPARE(g.Combo3().Text(), QStringLiteral("编程题"));
        QCOMPARE(g.Label3().Caption(), QStringLiteral("函数"));
        QCOMPARE(g.Label4().Caption(), QStringLiteral("程序实例"));
        QCOMPARE(g.List1().ListIndex(), 0);
        QCOMPARE(g.Text1().Text(), FindProgrammingTask(QStringLiteral("函数"), 0).value());
        clickItem(g.List1(), 1);
        QCOMPARE(g.Text1().Text(), FindProgrammingTask(QStringLiteral("函数"), 1).value());
        check::click(&g.Command1());
        QCOMPARE(form<Form47>().Text1().Text(), FindProgrammingReference(QStringLiteral("函数"), 1).value());

        g.Combo3().pickFromList(0); // 改错题
        QVERIFY(f.visible());
        QVERIFY(!g.visible());
        QVERIFY(g.loaded());
        QCOMPARE(f.Combo3().Text(), QStringLiteral("改错题"));
        QCOMPARE(f.List1().ListIndex(), 0);
        QCOMPARE(f.Text2().Text(), FindErrorFixListing(QStringLiteral("函数"), 0).value() + CrLf + ErrorFixFooter);
        QCOMPARE(f.Text1().Text(), QStringLiteral("int x"));
        QCOMPARE(f.Text3().Text(), QStringLiteral("int x;"));

        // Back to the programming window: it opens on the first set again.
        f.Combo3().pickFromList(1);
        QCOMPARE(g.List1().ListIndex(), 0);
        QCOMPARE(g.Text1().Text(), FindProgrammingTask(QStringLiteral("函数"), 0).value());
    }

    void ownKindOrTypedKindSwitchesNothing() {
        Form7& f = enter(4);
        clickItem(f.List1(), 1);
        const QString listing = f.Text2().Text();
        f.Combo3().pickFromList(0); // its own kind
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form7")});
        QCOMPARE(f.List1().ListIndex(), 1);
        QCOMPARE(f.Text2().Text(), listing);
        // Typing the other kind into the edit field and confirming it is no pick.
        QLineEdit* edit = f.Combo3().lineEdit();
        QVERIFY(edit);
        edit->selectAll();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("编程题"));
        QApplication::sendEvent(edit, &typed);
        QCOMPARE(f.Combo3().Text(), QStringLiteral("编程题"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(f.visible());
        QVERIFY(!form<Form8>().loaded());

        f.Combo3().pickFromList(1);
        Form8& g = form<Form8>();
        g.Combo3().pickFromList(1); // its own kind
        QVERIFY(g.visible());
        QVERIFY(!f.visible());
    }

    // ---- ways out ----------------------------------------------------------------------

    void returnShowsTheHubAgain() {
        Form7& f = enter(2);
        shell::Module1().CurrentQuestionNo = 3; // whatever it holds
        QTest::keyClicks(&f.Text1(), QStringLiteral("abc"));
        check::click(&f.Command8());
        QVERIFY(!f.loaded());
        QVERIFY(form<Form2>().visible());
        QCOMPARE(shell::Module1().CurrentQuestionNo.value(), 3); // Form7 leaves the counter alone
        check::settle();
        // A new entry starts with empty boxes.
        Form7& again = enter(2);
        QCOMPARE(again.Text1().Text(), QString());
        QCOMPARE(again.Text3().Text(), QString());

        // Form8's "返回" also sets the counter to 0; the twin stays loaded and hidden.
        again.Combo3().pickFromList(1);
        shell::Module1().CurrentQuestionNo = 3;
        check::click(&form<Form8>().Command5());
        QVERIFY(!form<Form8>().loaded());
        QVERIFY(form<Form7>().loaded());
        QVERIFY(!form<Form7>().visible());
        QVERIFY(form<Form2>().visible());
        QCOMPARE(shell::Module1().CurrentQuestionNo.value(), 0);
    }

    void frameCloseActsAsReturn_data() {
        QTest::addColumn<bool>("programming");
        QTest::newRow("Form7") << false;
        QTest::newRow("Form8") << true;
    }
    void frameCloseActsAsReturn() {
        QFETCH(bool, programming);
        Form7& f = enter(7);
        if (programming) f.Combo3().pickFromList(1);
        ui::Form& w = programming ? static_cast<ui::Form&>(form<Form8>()) : f;
        check::closeByFrame(w);
        QVERIFY(!w.loaded());
        QVERIFY(form<Form2>().visible());
        QCOMPARE(check::visibleNames(), QStringList{QStringLiteral("Form2")});
    }

    // ---- share labels, menus, design ---------------------------------------------------

    void shareLabels() {
        auto& rec = check::freshRun();
        Form7& f = enter(1);
        check::click(&f.Label1());
        QVERIFY(form<shell::Form48>().visible());
        QVERIFY(rec.opens.empty());
        f.Combo3().pickFromList(1);
        check::click(&form<Form8>().Label5());
        QCOMPARE(rec.opens.size(), size_t(1));
        QCOMPARE(rec.opens[0].target, shell::publisher::WebAddress);
        QCOMPARE(rec.opens[0].show, ui::ShowCommand::Hidden);
        QVERIFY(rec.opens[0].withOwner);
        QCOMPARE(f.Label1().Font().underline, true);
        QCOMPARE(f.Label1().ForeColor(), ui::VbColor(0x00800000));
        QCOMPARE(form<Form8>().Label5().ForeColor(), ui::VbColor(0x00800000));
    }

    void rightButtonOnTheLockedBoxesShowsTheOneItemMenu() {
        Form7& f = enter(8);
        check::rightPress(f.Text2());
        QCOMPARE(f.popmenu().timesShown(), 1);
        f.popmenu().hide();
        QVERIFY(f.Text2().isEnabled());
        QVERIFY(f.Text2().Locked());
        QVERIFY(!f.Text1().MouseDown); // the typing boxes keep their own edit menu
        QVERIFY(!f.Text3().MouseDown);
        QTest::mousePress(f.Text2().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(f.Text2().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.popmenu().timesShown(), 1);
        f.Combo3().pickFromList(1);
        Form8& g = form<Form8>();
        check::rightPress(g.Text1());
        QCOMPARE(g.popmenu().timesShown(), 1);
        g.popmenu().hide();
        QCOMPARE(g.popmenu().actions().size(), 1);
        QCOMPARE(g.popmenu().actions().first()->text(), QStringLiteral("内容不可改动"));
        QVERIFY(g.Text1().Locked());
    }

    void sizableWindowsKeepTheirControlsInPlace() {
        Form7& f = enter(10);
        f.Combo3().pickFromList(1);
        Form8& g = form<Form8>();
        for (ui::Form* w : {static_cast<ui::Form*>(&f), static_cast<ui::Form*>(&g)}) {
            QWidget* win = w->window();
            QVERIFY(win->windowFlags() & Qt::WindowMaximizeButtonHint);
            QVERIFY(win->windowFlags() & Qt::WindowMinimizeButtonHint);
            QCOMPARE(win->size(), QSize(676, 440)); // 10140 x 6600 twips
            QList<QRect> before;
            const auto children = win->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* c : children) before << c->geometry();
            win->resize(900, 650);
            QCoreApplication::processEvents();
            QList<QRect> after;
            for (QWidget* c : children) after << c->geometry();
            QCOMPARE(after, before);
        }
        QCOMPARE(f.Caption(), QStringLiteral("改错题"));
        QCOMPARE(g.Caption(), QStringLiteral("应用题"));
        QCOMPARE(f.Label6().Caption(), QStringLiteral("错误语句："));
        QCOMPARE(f.Label7().Caption(), QStringLiteral("改正语句："));
        QCOMPARE(f.Command1().BackColor(), ui::VbColor(0x0000FFFF));
        QCOMPARE(f.Command8().BackColor(), ui::VbColor(0x000080FF));
        QCOMPARE(g.Command1().Caption(), QStringLiteral("提示"));
        QCOMPARE(g.Command5().BackColor(), ui::VbColor(0x000080FF));
        QVERIFY(!f.Text1().MultiLine());
        QVERIFY(f.Text3().MultiLine());
        QVERIFY(!f.Text1().Locked() && !f.Text3().Locked());
    }
};

NCRE_TEST_MAIN(ExampleWindowsTest)
#include "test_examples_windows.moc"
