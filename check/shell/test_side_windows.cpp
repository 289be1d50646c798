// The windows that open beside the main menu: the syllabus, the share and the contact window.

#include "support/harness.h"

#include <QUrl>

#include "shell/main_menu.h"
#include "shell/publisher.h"
#include "shell/share_contact.h"
#include "shell/syllabus_tree.h"
#include "shell/syllabus_window.h"

using namespace shell;
using ui::form;

class SideWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void syllabusShowsTheWholeText() {
        startProgram();
        check::click(&form<Form59>().Command1());
        Form21& s = form<Form21>();
        QCOMPARE(check::visibleNames(), (QStringList{"Form59", "Form21"}));
        QCOMPARE(s.Caption(), QStringLiteral("二级C考试大纲（最新版）"));
        const QString text = s.Text1().Text();
        QCOMPARE(text, syllabusText());
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 114);
        QVERIFY(text.endsWith(QStringLiteral("\r\n     （4）程序设计题（24分）")));
        QVERIFY(s.Text1().Locked());
        QVERIFY(s.window()->windowFlags() & Qt::WindowMaximizeButtonHint); // sizable
    }

    void syllabusTwiceIsOneWindowBuiltOnce() {
        startProgram();
        check::click(&form<Form59>().Command1());
        QWidget* first = form<Form21>().window();
        form<Form21>().Text1().setText(QStringLiteral("marker")); // a rebuild would replace it
        check::click(&form<Form59>().Command1());
        QCOMPARE(form<Form21>().window(), first);
        QCOMPARE(form<Form21>().Text1().Text(), QStringLiteral("marker"));
        QCOMPARE(check::visibleNames(), (QStringList{"Form59", "Form21"}));
    }

    void closedByItsFrameTheSyllabusIsBuiltAgain() {
        startProgram();
        check::click(&form<Form59>().Command1());
        check::closeByFrame(form<Form21>());
        QVERIFY(!form<Form21>().loaded());
        check::settle();
        check::click(&form<Form59>().Command1());
        QCOMPARE(form<Form21>().Text1().Text(), syllabusText());
    }

    void sideWindowsOutliveTheMenu_data() {
        QTest::addColumn<int>("road"); // the menu button that leaves the menu
        QTest::newRow("同步训练") << 2;
        QTest::newRow("模拟考试") << 4;
    }
    void sideWindowsOutliveTheMenu() {
        QFETCH(int, road);
        startProgram();
        Form59& m = form<Form59>();
        check::click(&m.Command1());
        check::click(&m.Label3());
        check::click(&m.Label4());
        check::click(road == 2 ? &m.Command2() : &m.Command4());
        check::settle();
        QVERIFY(!m.loaded());
        QVERIFY(form<Form21>().visible());
        QVERIFY(form<Form48>().visible());
        QVERIFY(form<Form49>().visible());
    }

    void shareWindowIsOneWindow() {
        startProgram();
        check::click(&form<Form59>().Label3());
        QWidget* first = form<Form48>().window();
        check::click(&form<Form59>().Label3());
        QCOMPARE(form<Form48>().window(), first);
        QCOMPARE(form<Form48>().Caption(), QStringLiteral("分享软件"));
        QCOMPARE(form<Form48>().Label1().Caption(), QStringLiteral("微信扫一扫分享软件给好友："));
        QCOMPARE(form<Form48>().Image1().Picture().size(), QSize(240, 240));
        QCOMPARE(check::visibleNames(), (QStringList{"Form59", "Form48"}));
    }

    void contactLinksOpenThroughTheDesktopShell_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("show");
        QTest::addColumn<bool>("withOwner");
        QTest::newRow("网址") << 2 << publisher::WebAddress << int(ui::ShowCommand::Maximized) << false;
        QTest::newRow("邮箱") << 3 << QStringLiteral("mailto:") + publisher::MailAddress << int(ui::ShowCommand::Hidden) << true;
        QTest::newRow("客服QQ") << 4 << QStringLiteral("https://wpa.qq.com/msgrd?v=1&uin=") + publisher::ChatAccount
                              << int(ui::ShowCommand::Maximized) << false;
    }
    void contactLinksOpenThroughTheDesktopShell() {
        QFETCH(int, label);
        QFETCH(QString, target);
        QFETCH(int, show);
        QFETCH(bool, withOwner);
        auto& rec = check::freshRun();
        startProgram();
        check::click(&form<Form59>().Label4());
        Form49& c = form<Form49>();
        check::click(label == 2 ? &c.Label2() : label == 3 ? &c.Label3() : &c.Label4());
        QCOMPARE(rec.opens.size(), size_t(1));
        QCOMPARE(rec.opens[0].target, target);
        QCOMPARE(int(rec.opens[0].show), show);
        QCOMPARE(rec.opens[0].withOwner, withOwner);
        QVERIFY(c.visible()); // the window stays open
    }

    void contactLabelsShowTheAddresses() {
        Form49& c = form<Form49>();
        QCOMPARE(c.Caption(), QStringLiteral("联系方式"));
        QCOMPARE(c.Label1().Caption(), publisher::Team);
        // The address's host, which the link opens in full.
        QCOMPARE(c.Label2().Caption(), QStringLiteral("网址：") + QUrl(publisher::WebAddress).host());
        QVERIFY(!QUrl(publisher::WebAddress).host().isEmpty());
        QCOMPARE(c.Label3().Caption(), QStringLiteral("邮箱：") + publisher::MailAddress);
        QCOMPARE(c.Label4().Caption(), QStringLiteral("客服QQ：") + publisher::MessengerNumber);
        QCOMPARE(c.Label7().Caption(), QStringLiteral("扫码分享软件"));
        QCOMPARE(c.Label6().Caption(), QStringLiteral("官方微信公众号"));
        QCOMPARE(c.Label5().Caption(), QStringLiteral("客服微信号"));
        QCOMPARE(c.Image2().Picture().size(), QSize(144, 144));
        QCOMPARE(c.Image3().Picture().size(), QSize(194, 194));
        QCOMPARE(c.Image4().Picture().size(), QSize(194, 194));
    }

    void inertLabelsAndPicturesDoNothing() {
        auto& rec = check::freshRun();
        startProgram();
        check::click(&form<Form59>().Label3());
        check::click(&form<Form59>().Label4());
        const QStringList before = check::visibleNames();
        Form49& c = form<Form49>();
        Form48& s = form<Form48>();
        for (QWidget* w : std::initializer_list<QWidget*>{&c.Label1(), &c.Label5(), &c.Label6(), &c.Label7(), &c.Image2(),
                                                          &c.Image3(), &c.Image4(), &s.Label1(), &s.Image1()})
            check::click(w);
        check::settle();
        QVERIFY(rec.opens.empty());
        QCOMPARE(check::visibleNames(), before);
    }

    void codePicturesFollowTheirValue() {
        const QImage a = codePicture(QStringLiteral("甲"), 194).toImage();
        QCOMPARE(a, codePicture(QStringLiteral("甲"), 194).toImage());
        QVERIFY(a != codePicture(QStringLiteral("乙"), 194).toImage());
        // Two different pictures in the contact window.
        QVERIFY(form<Form49>().Image3().Picture().toImage() != form<Form49>().Image4().Picture().toImage());
    }
};

NCRE_TEST_MAIN(SideWindowsTest)
#include "test_side_windows.moc"
