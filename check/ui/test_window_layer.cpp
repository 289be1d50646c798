// The window layer: load on first reference, unload and reload, events raised by code, plain
// texts, and the program's fallback when nothing would be left on screen.

#include "support/harness.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QMenu>
#include <QClipboard>
#include <QTextBlock>
#include <QPainter>

#include "ui/textlayout.h"

namespace {

// A window with one control of each kind the tests need, and a log of what its handlers did.
class Probe : public ui::Form {
public:
    Probe() : Form(QStringLiteral("Probe")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::CommandButton, Command1)
    UI_CONTROL(ui::TextBox, Text1)
    UI_CONTROL(ui::ListBox, List1)
    UI_CONTROL(ui::ComboBox, Combo1)
    UI_CONTROL(ui::ComboBox, Combo2)
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL_ARRAY(ui::OptionButton, Option1)
    UI_CONTROL(ui::Timer, Timer1)

    QStringList log;
    int loads = 0;
    std::function<void()> onCommand1;

protected:
    void build(ui::Design& d) override {
        d.window(QStringLiteral("Probe"), {1500, 1500, 6000, 5000}, ui::Border::FixedSingle);
        d.label(Label1_, QStringLiteral("Label1"), {120, 120, 3000, 255}).Click = [this] { log << "Label1_Click"; };
        d.button(Command1_, QStringLiteral("确定"), {120, 480, 1200, 375}).Click = [this] {
            log << "Command1_Click";
            if (onCommand1) onCommand1();
        };
        d.textBox(Text1_, QStringLiteral("Text1"), {120, 960, 3000, 1000});
        auto& list = d.list(List1_, {3240, 120, 2000, 1200});
        list.Click = [this] { log << QStringLiteral("List1_Click %1").arg(List1().ListIndex()); };
        auto& combo = d.combo(Combo1_, QStringLiteral("Combo1"), {3240, 1440, 2000, 300});
        combo.Click = [this] { log << QStringLiteral("Combo1_Click %1").arg(Combo1().Text()); };
        auto& list2 = d.combo(Combo2_, QString(), {3240, 1800, 2000, 300}, nullptr, false);
        list2.Click = [this] { log << QStringLiteral("Combo2_Click %1").arg(Combo2().Text()); };
        auto& frame = d.frame(Frame1_, QStringLiteral("Frame1"), {120, 2100, 5000, 1500});
        for (int i = 0; i < 4; ++i)
            d.option(Option1_, i, QStringLiteral("选项%1").arg(i), {120, 240 + i * 300, 4000, 300}, &frame).Click =
                [this, i] { log << QStringLiteral("Option1_Click %1").arg(i); };
        d.timer(Timer1_, 1000).Tick = [this] { log << "Timer1_Timer"; };
    }
    void Form_Load() override {
        ++loads;
        log << "Form_Load";
        List1().AddItem(QStringLiteral("第一套"));
        List1().AddItem(QStringLiteral("第二套"));
        Combo1().AddItem(QStringLiteral("选择题"));
        Combo1().AddItem(QStringLiteral("填空题"));
    }
};

class Other : public ui::Form {
public:
    Other() : Form(QStringLiteral("Other")) {}
    UI_CONTROL(ui::Label, Label1)

protected:
    void build(ui::Design& d) override {
        d.window(QStringLiteral("Other"), {0, 0, 3000, 2000}, ui::Border::Sizable);
        d.label(Label1_, QStringLiteral("Other"), {0, 0, 1000, 255});
    }
};

} // namespace

class WindowLayerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void loadsOnFirstTouchOfAControlAndNotBefore() {
        Probe& p = ui::form<Probe>();
        QVERIFY(!p.loaded());
        QCOMPARE(p.loads, 0);
        QCOMPARE(p.Label1().Caption(), QStringLiteral("Label1")); // touching a control loads it
        QVERIFY(p.loaded());
        QVERIFY(!p.visible());
        QCOMPARE(p.loads, 1);
        p.Show();
        p.Hide();
        p.Show();
        QCOMPARE(p.loads, 1); // show and hide of a loaded window run no load
    }

    void unloadThenTouchGivesTheDesignBack() {
        Probe& p = ui::form<Probe>();
        p.Label1().setCaption(QStringLiteral("changed"));
        p.Text1().setText(QStringLiteral("typed"));
        p.Show();
        p.Unload();
        QVERIFY(!p.loaded());
        QVERIFY(!p.visible());
        p.Unload(); // unloading a window that is not loaded does nothing
        QCOMPARE(p.Label1().Caption(), QStringLiteral("Label1"));
        QCOMPARE(p.Text1().Text(), QStringLiteral("Text1"));
        QCOMPARE(p.loads, 2);
        QVERIFY(!p.visible()); // reloading does not show
        check::settle();
    }

    void hiddenWindowGivesItsBufferBackAndShowsAgainAsItWas() {
        Probe& p = ui::form<Probe>();
        p.Show();
        p.Text1().setText(QStringLiteral("kept"));
        p.List1().setListIndex(1);
        p.Option1(2).setValue(true);
        const QRect place = p.window()->geometry();
        check::settle();
        p.Hide();
        check::settle();
        QVERIFY(p.loaded());
        QVERIFY(!p.window()->testAttribute(Qt::WA_WState_Created)); // desktop window and buffer gone
        p.Show();
        check::settle();
        QVERIFY(p.visible());
        QCOMPARE(p.window()->geometry(), place);
        QCOMPARE(p.Text1().Text(), QStringLiteral("kept"));
        QCOMPARE(p.List1().ListIndex(), 1);
        QVERIFY(p.Option1(2).Value());
        QCOMPARE(p.loads, 1);
        // Hidden and shown again before the event loop runs: the window stays as it is.
        p.Hide();
        p.Show();
        check::settle();
        QVERIFY(p.visible());
        QVERIFY(p.window()->testAttribute(Qt::WA_WState_Created));
    }

    // Show brings a minimized window back as it was before it was minimized.
    void showBringsAMinimizedWindowBack() {
        Probe& p = ui::form<Probe>();
        for (const Qt::WindowState before : {Qt::WindowNoState, Qt::WindowMaximized}) {
            p.Show();
            p.window()->setWindowState(before);
            p.window()->setWindowState(p.window()->windowState() | Qt::WindowMinimized);
            QVERIFY(p.window()->isMinimized());
            p.Show();
            QVERIFY(!p.window()->isMinimized());
            QCOMPARE(p.window()->windowState() & ~Qt::WindowActive, Qt::WindowStates(before));
        }
    }

    void unloadingInsideOwnHandlerIsSafe() {
        Probe& p = ui::form<Probe>();
        p.Show();
        p.onCommand1 = [&p] {
            p.Hide();
            p.Unload();
            // Referenced again in the same handler: a fresh instance with its design texts.
            p.Label1().setCaption(p.Label1().Caption() + QStringLiteral("!"));
        };
        check::click(&p.Command1());
        QCOMPARE(p.Label1().Caption(), QStringLiteral("Label1!"));
        QCOMPARE(p.loads, 2);
        check::settle(); // the old widgets go now; ASan watches for any use after this
        QCOMPARE(p.Label1().Caption(), QStringLiteral("Label1!"));
    }

    void controlsOfAnUnloadedWindowRaiseNothing() {
        Probe& p = ui::form<Probe>();
        ui::CommandButton* old = &p.Command1();
        ui::Timer* timer = &p.Timer1();
        p.Unload();
        p.log.clear();
        old->click();
        timer->fire();
        QVERIFY(p.log.isEmpty());
        QVERIFY(!p.loaded());
        check::settle();
    }

    void listIndexRaisesClickBeforeTheNextStatement() {
        Probe& p = ui::form<Probe>();
        p.Load();
        p.log.clear();
        p.List1().setListIndex(1);
        p.log << "after";
        QCOMPARE(p.log, (QStringList{"List1_Click 1", "after"}));
        p.log.clear();
        p.List1().setListIndex(1); // the same index again still raises Click
        QCOMPARE(p.log, QStringList{"List1_Click 1"});
        QCOMPARE(p.List1().Text(), QStringLiteral("第二套"));
    }

    void writesThatRaiseNothing() {
        Probe& p = ui::form<Probe>();
        p.List1().setListIndex(0);
        p.Option1(2).setValue(true);
        p.log.clear();
        p.Combo1().setText(QStringLiteral("选择题"));
        p.Combo1().Clear();
        p.Combo1().AddItem(QStringLiteral("x"));
        p.List1().Clear();
        p.List1().AddItem(QStringLiteral("共一套"));
        p.Option1(2).setValue(false);
        p.Text1().setText(QStringLiteral("t"));
        QVERIFY2(p.log.isEmpty(), qPrintable(p.log.join(',')));
        QCOMPARE(p.List1().ListIndex(), -1);
        QCOMPARE(p.Combo1().Text(), QStringLiteral("选择题")); // Clear keeps the typed text
    }

    void optionValueTrueRaisesClickAndGroupsExclude() {
        Probe& p = ui::form<Probe>();
        p.Load();
        p.log.clear();
        p.Option1(1).setValue(true);
        QCOMPARE(p.log, QStringList{"Option1_Click 1"});
        check::click(&p.Option1(3));
        QVERIFY(p.Option1(3).Value());
        QVERIFY(!p.Option1(1).Value());
        check::click(&p.Option1(3)); // a click on the option already set stays set and raises Click
        QVERIFY(p.Option1(3).Value());
        QCOMPARE(p.log, (QStringList{"Option1_Click 1", "Option1_Click 3", "Option1_Click 3"}));
        ui::OptionButton::clearGroup(&p.Frame1());
        for (int i = 0; i < 4; ++i) QVERIFY(!p.Option1(i).Value());
    }

    void comboClickComesOnlyFromAPickInItsList() {
        Probe& p = ui::form<Probe>();
        p.Show();
        p.log.clear();
        QLineEdit* edit = p.Combo1().lineEdit();
        edit->clear();
        edit->insert(QStringLiteral("填空题"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(&p.Combo1(), Qt::Key_Down);
        p.Combo1().clearFocus();
        QVERIFY2(p.log.isEmpty(), qPrintable(p.log.join(',')));
        QCOMPARE(p.Combo1().ListCount(), 2); // typed text is never added
        p.Combo1().pickFromList(1);
        QCOMPARE(p.log, QStringList{"Combo1_Click 填空题"});
        QCOMPARE(p.Combo1().Text(), QStringLiteral("填空题"));
        // The keyboard way: Alt+Down opens the list, an arrow moves in it, Enter picks.
        p.log.clear();
        QTest::keyClick(&p.Combo1(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = p.Combo1().view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(p.log, QStringList{"Combo1_Click 选择题"});
        QCOMPARE(p.Combo1().Text(), QStringLiteral("选择题"));
    }

    // Only a pick in the open list changes a combo box's item. With the list closed no key (and
    // no turn of the wheel) moves it; in an editable box the keys that move in the text still do.
    // Four items, the second one picked; a key, then for an open list Enter or Escape.
    void comboKeysChangeTheItemOnlyInTheOpenList_data() {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");  // the box's text afterwards
        QTest::addColumn<int>("current");   // the current item afterwards
        QTest::addColumn<bool>("clicked");  // whether Click was raised
        QTest::addColumn<int>("cursor");    // editable: the text cursor afterwards (-1: not checked)
        const int none = Qt::NoModifier;
        for (const bool editable : {true, false}) {
            const char* kind = editable ? "editable" : "list";
            for (const auto& [key, name] : {std::pair{Qt::Key_Up, "up"}, {Qt::Key_Down, "down"}, {Qt::Key_PageUp, "page up"},
                                            {Qt::Key_PageDown, "page down"}})
                QTest::addRow("%s closed, %s", kind, name) << editable << false << int(key) << none << "二" << 1 << false << -1;
            QTest::addRow("%s closed, ctrl+down", kind) << editable << false << int(Qt::Key_Down) << int(Qt::ControlModifier) << "二" << 1 << false << -1;
            QTest::addRow("%s closed, enter", kind) << editable << false << int(Qt::Key_Return) << none << "二" << 1 << false << -1;
            QTest::addRow("%s open, down, enter", kind) << editable << true << int(Qt::Key_Down) << none << "三" << 2 << true << -1;
            QTest::addRow("%s open, up, enter", kind) << editable << true << int(Qt::Key_Up) << none << "一" << 0 << true << -1;
            QTest::addRow("%s open, page down, enter", kind) << editable << true << int(Qt::Key_PageDown) << none << "四" << 3 << true << -1;
            QTest::addRow("%s open, home, enter", kind) << editable << true << int(Qt::Key_Home) << none << "一" << 0 << true << -1;
            QTest::addRow("%s open, end, enter", kind) << editable << true << int(Qt::Key_End) << none << "四" << 3 << true << -1;
            QTest::addRow("%s open, down, escape", kind) << editable << true << int(Qt::Key_Down) << none << "二" << 1 << false << -1;
        }
        // Home and End: the list's first and last item in a drop-down list (refused), the start
        // and end of the text in an editable box.
        QTest::newRow("list closed, home") << false << false << int(Qt::Key_Home) << none << "二" << 1 << false << -1;
        QTest::newRow("list closed, end") << false << false << int(Qt::Key_End) << none << "二" << 1 << false << -1;
        // A typed character (key 0: "三"): a drop-down list would jump to the item it begins.
        QTest::newRow("list closed, a character") << false << false << 0 << none << "二" << 1 << false << -1;
        QTest::newRow("editable closed, home") << true << false << int(Qt::Key_Home) << none << "二" << 1 << false << 0;
        QTest::newRow("editable closed, end") << true << false << int(Qt::Key_End) << none << "二" << 1 << false << 1;
        QTest::newRow("editable closed, left") << true << false << int(Qt::Key_Left) << none << "二" << 1 << false << 0;
        // Typing stays possible; a typed text is no pick.
        QTest::newRow("editable closed, a character") << true << false << 0 << none << "二三" << 1 << false << 2;
    }

    void comboKeysChangeTheItemOnlyInTheOpenList() {
        QFETCH(bool, editable);
        QFETCH(bool, open);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Probe& p = ui::form<Probe>();
        p.Show();
        ui::ComboBox& combo = editable ? p.Combo1() : p.Combo2();
        combo.Clear();
        for (const char* item : {"一", "二", "三", "四"}) combo.AddItem(QString::fromUtf8(item));
        combo.pickFromList(1);
        combo.setFocus();
        QWidget* target = editable ? static_cast<QWidget*>(combo.lineEdit()) : &combo;
        if (editable) combo.lineEdit()->setCursorPosition(1);
        p.log.clear();
        const auto mods = Qt::KeyboardModifiers(modifiers);
        if (open) {
            combo.showPopup();
            QTRY_VERIFY(combo.view()->isVisible());
            QTest::keyClick(combo.view(), Qt::Key(key), mods);
            const bool escape = QTest::currentDataTag() == QByteArray(editable ? "editable open, down, escape" : "list open, down, escape");
            QTest::keyClick(combo.view(), escape ? Qt::Key_Escape : Qt::Key_Return);
            QTRY_VERIFY(!combo.view()->isVisible());
        } else {
            if (key == 0) {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("三"));
                QApplication::sendEvent(target, &press);
            } else {
                QTest::keyClick(target, Qt::Key(key), mods);
            }
            // A turn of the wheel over the closed box moves nothing either.
            QWheelEvent wheel(QPointF(5, 5), combo.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
        QFETCH(QString, text);
        QFETCH(int, current);
        QFETCH(bool, clicked);
        QFETCH(int, cursor);
        QCOMPARE(combo.Text(), text);
        QCOMPARE(combo.currentIndex(), current);
        const QString name = editable ? QStringLiteral("Combo1") : QStringLiteral("Combo2");
        QCOMPARE(p.log, clicked ? QStringList{QStringLiteral("%1_Click %2").arg(name, text)} : QStringList{});
        if (cursor >= 0) QCOMPARE(combo.lineEdit()->cursorPosition(), cursor);
    }

    void comboListOpensOnTheItemTheBoxShows() {
        Probe& p = ui::form<Probe>();
        p.Show();
        ui::ComboBox& combo = p.Combo1();
        combo.AddItem(QStringLiteral("问答题"));
        // Code writes the text of the third item while the first is current.
        combo.setText(QStringLiteral("问答题"));
        combo.showPopup();
        QTRY_VERIFY(combo.view()->isVisible());
        QCOMPARE(combo.view()->currentIndex().row(), 2);
        combo.hidePopup();
        // A typed text that is no item: nothing is highlighted, and Enter picks nothing.
        combo.setText(QStringLiteral("别的"));
        p.log.clear();
        combo.showPopup();
        QTRY_VERIFY(combo.view()->isVisible());
        QVERIFY(!combo.view()->currentIndex().isValid());
        QTest::keyClick(combo.view(), Qt::Key_Return);
        QVERIFY(p.log.isEmpty());
        QCOMPARE(combo.Text(), QStringLiteral("别的"));
        combo.hidePopup();
    }

    void comboFontAndEditFieldAsDesigned() {
        Probe& p = ui::form<Probe>();
        ui::ComboBox& combo = p.Combo1();
        QCOMPARE(combo.font(), ui::toQFont({QStringLiteral("宋体"), 9}));
        QVERIFY(!combo.lineEdit()->completer()); // typed text is never completed
        combo.setFont({QStringLiteral("黑体"), 12, true});
        QCOMPARE(combo.font(), ui::toQFont({QStringLiteral("黑体"), 12, true}));
        QCOMPARE(combo.view()->font(), combo.font()); // the open list follows
        combo.setFont({QStringLiteral("宋体"), 9});
        QCOMPARE(combo.font(), ui::toQFont({QStringLiteral("宋体"), 9}));
    }

    void optionButtonsTellAssistiveTechnologyWhatTheyAre() {
        Probe& p = ui::form<Probe>();
        p.Load();
        p.log.clear();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&p.Option1(2));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::RadioButton);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("选项2"));
        QVERIFY(a->state().checkable);
        QVERIFY(!a->state().checked);
        p.Option1(2).setCaption(QStringLiteral("第三个答案"));
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("第三个答案"));
        // Pressing it through the accessibility interface is a user's click.
        p.Option1(0).setValue(true);
        p.log.clear();
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(a->state().checked);
        QVERIFY(!p.Option1(0).Value());
        QCOMPARE(p.log, QStringList{"Option1_Click 2"});
    }

    void listClickComesFromTheUserNotFromFocus() {
        Probe& p = ui::form<Probe>();
        p.Show();
        p.log.clear();
        p.List1().setFocus();
        QCoreApplication::processEvents();
        QVERIFY(p.log.isEmpty());
        QCOMPARE(p.List1().ListIndex(), -1);
        const QRect r = p.List1().visualItemRect(p.List1().item(1));
        QTest::mouseClick(p.List1().viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QCOMPARE(p.log, QStringList{"List1_Click 1"});
        QTest::keyClick(&p.List1(), Qt::Key_Up);
        QCOMPARE(p.log.last(), QStringLiteral("List1_Click 0"));
    }

    void textsComeBackExactlyAndShowPlain_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lines and blanks") << QStringLiteral("  第一行  \r\n\r\n　第三行（全角空格）\r\n");
        QTest::newRow("backslash n") << QStringLiteral("printf(“%d\\n”,a);");
        QTest::newRow("markup") << QStringLiteral("<b>x</b> #include <stdio.h>");
        QTest::newRow("ampersand") << QStringLiteral("scanf(\"%d\",&a); a&&b");
        QTest::newRow("empty") << QString();
    }
    void textsComeBackExactlyAndShowPlain() {
        QFETCH(QString, text);
        Probe& p = ui::form<Probe>();
        p.Text1().setText(text);
        QCOMPARE(p.Text1().Text(), text);
        p.Label1().setCaption(text);
        QCOMPARE(p.Label1().Caption(), text);
        QCOMPARE(p.Label1().textFormat(), Qt::PlainText);
        QCOMPARE(p.Label1().text(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        p.Command1().setCaption(text);
        QCOMPARE(p.Command1().text(), QString(text).replace('&', QStringLiteral("&&"))); // no mnemonic
        p.Option1(0).setCaption(text);
        QCOMPARE(p.Option1(0).Caption(), text);
    }

    void typedTextComesBackWithCrLf() {
        Probe& p = ui::form<Probe>();
        p.Show();
        p.Text1().setText(QString());
        p.Text1().setFocus();
        QTest::keyClicks(&p.Text1(), QStringLiteral("ab"));
        QTest::keyClick(&p.Text1(), Qt::Key_Return);
        QTest::keyClicks(&p.Text1(), QStringLiteral("c "));
        QCOMPARE(p.Text1().Text(), QStringLiteral("ab\r\nc "));
    }

    // What the user adds stops at the box's limit (a paragraph long enough would keep an idle
    // program busy at every blink of the cursor); texts written by code are not cut.
    void typingAndPastingStopAtTheLimit() {
        Probe& p = ui::form<Probe>();
        p.Show();
        ui::TextBox& box = p.Text1();
        const QString big(ui::TextBox::DefaultMaxLength + 1000, QLatin1Char('x'));
        box.setText(big);
        QCOMPARE(box.Text(), big);

        box.setText(QString());
        box.setFocus();
        QApplication::clipboard()->setText(QString(2'000'000, QChar(0x4E2D)));
        box.paste();
        QCOMPARE(box.toPlainText().size(), ui::TextBox::DefaultMaxLength);
        QTest::keyClicks(&box, QStringLiteral("abc"));
        QCOMPARE(box.toPlainText().size(), ui::TextBox::DefaultMaxLength); // full: typing adds nothing
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, QStringLiteral("yz"));
        QVERIFY(box.toPlainText().endsWith(QLatin1Char('y')));

        // A smaller limit of its own; a selection typed over makes room; a surrogate pair is
        // never split.
        box.setMaxLength(5);
        box.setText(QString());
        QApplication::clipboard()->setText(QStringLiteral("abcd") + QString::fromUcs4(U"😀"));
        box.paste();
        QCOMPARE(box.Text(), QStringLiteral("abcd"));
        box.selectAll();
        QTest::keyClicks(&box, QStringLiteral("12345"));
        QCOMPARE(box.Text(), QStringLiteral("12345"));
        QInputMethodEvent ime;
        ime.setCommitString(QStringLiteral("中文"));
        box.selectAll();
        QApplication::sendEvent(&box, &ime);
        QCOMPARE(box.Text(), QStringLiteral("中文"));
        box.setMaxLength(0);
    }

    // A picture given as a drawing is drawn when needed, not when it is set, and not kept by a
    // hidden window.
    void aPictureIsDrawnWhenFirstNeeded() {
        Other& o = ui::form<Other>();
        auto* image = new ui::Image(&o, QStringLiteral("Image1"), -1, o.window());
        int drawn = 0;
        image->setPicture(std::function<QPixmap()>([&drawn] {
            ++drawn;
            QPixmap p(10, 10);
            p.fill(Qt::red);
            return p;
        }));
        QCOMPARE(drawn, 0);
        QCOMPARE(image->Picture().size(), QSize(10, 10));
        QCOMPARE(image->Picture().size(), QSize(10, 10));
        QCOMPARE(drawn, 1);
        // A hidden window lets it go, and it is drawn again when needed.
        o.Show();
        check::settle();
        o.Hide();
        check::settle();
        QCOMPARE(drawn, 1);
        QCOMPARE(image->Picture().size(), QSize(10, 10));
        QCOMPARE(drawn, 2);
        delete image;
    }

    void alignmentSurvivesANewText() {
        Probe& p = ui::form<Probe>();
        p.Text1().setAlignment(2);
        p.Text1().setText(QStringLiteral("一\r\n二"));
        for (QTextBlock b = p.Text1().document()->begin(); b.isValid(); b = b.next())
            QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        p.Text1().setFontSize(14);
        QCOMPARE(p.Text1().FontSize(), 14.0);
    }

    void timerTicksOnDemand() {
        Probe& p = ui::form<Probe>();
        p.Load();
        p.log.clear();
        p.Timer1().fire();
        p.Timer1().setEnabled(false);
        p.Timer1().fire(); // the test hook fires even a stopped timer, as a tick would arrive
        QCOMPARE(p.log, (QStringList{"Timer1_Timer", "Timer1_Timer"}));
    }

    void frameCloseUnloadsAndNeverLeavesNothingOnScreen() {
        Probe& p = ui::form<Probe>();
        Other& o = ui::form<Other>();
        p.Show();
        o.Show();
        check::closeByFrame(o);
        QVERIFY(!o.loaded());
        QCOMPARE(check::visibleNames(), QStringList{"Probe"});
        check::closeByFrame(p);
        // Nothing would be left: the program's way back to the main menu runs.
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        check::settle();
    }

    void programEndClosesEverything() {
        Probe& p = ui::form<Probe>();
        p.Show();
        ui::form<Other>().Show();
        ui::endProgram();
        QVERIFY(ui::programEnded());
        QVERIFY(check::visibleNames().isEmpty());
        p.log.clear();
        p.Timer1().fire();
        QVERIFY(p.log.isEmpty()); // no window event runs any more
    }

    void songFaceKeepsListingsAlignedAndReadable() {
        const QFont song = ui::toQFont({QStringLiteral("宋体"), 14.25});
        const QFontMetricsF fm(song);
        // Fixed-width ASCII at half the width of a CJK character: listings and figures align.
        QCOMPARE(fm.horizontalAdvance(QLatin1Char('i')), fm.horizontalAdvance(QLatin1Char('W')));
        QCOMPARE(2 * fm.horizontalAdvance(QLatin1Char('W')), fm.horizontalAdvance(QStringLiteral("中")));
        // "l" and "1" look different ("10l" must not read as "101").
        auto glyph = [&](QChar c) {
            QImage img(40, 40, QImage::Format_Grayscale8);
            img.fill(Qt::white);
            QPainter p(&img);
            p.setFont(song);
            p.drawText(5, 30, QString(c));
            return img;
        };
        const QImage l = glyph(QLatin1Char('l')), one = glyph(QLatin1Char('1'));
        int differing = 0; // pixels that are ink in one glyph and paper in the other
        for (int y = 0; y < l.height(); ++y)
            for (int x = 0; x < l.width(); ++x) differing += qAbs(qGray(l.pixel(x, y)) - qGray(one.pixel(x, y))) > 128;
        QVERIFY2(differing >= 10, qPrintable(QStringLiteral("only %1 pixels tell l from 1").arg(differing)));
    }

    void wrappedCaptionsTakeTheOriginalLineStep() {
        // Three lines of 14.25-point text fit a label 975 twips high, as in the designs.
        const QFont f = ui::toQFont({QStringLiteral("宋体"), 14.25});
        const QString three = QStringLiteral("一二三\n四五六\n七八九");
        QVERIFY(ui::plainTextHeight(three, f, 400, {}) <= ui::twipsToPx(975));
        QCOMPARE(ui::plainTextHeight(three, f, 400, {}), 3 * ui::lineStep(f));
    }

    void coloursAndPlaces() {
        QCOMPARE(ui::toQColor(0x0080C0FF), QColor(255, 192, 128));
        QCOMPARE(ui::toQColor(0x00800000), QColor(0, 0, 128));
        QCOMPARE(ui::toPx({-120, -240, 8295, 1935}), QRect(-8, -16, 553, 129));
        Probe& p = ui::form<Probe>();
        p.Label1().setBackColor(0x0000FF00);
        QCOMPARE(p.Label1().BackColor(), 0x0000FF00u); // kept raw, for code that compares it
        QCOMPARE(p.window()->geometry(), QRect(100, 100, 400, 333));
    }
};

NCRE_TEST_MAIN(WindowLayerTest)
#include "test_window_layer.moc"
