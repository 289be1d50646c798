// The main menu, program start and end, and the shared state at start.

#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/pictures.h"
#include "shell/popups.h"
#include "shell/publisher.h"
#include "shell/state.h"

#include <QResource>

using namespace shell;
using ui::form;

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void startShowsTheMenuAsDesigned() {
        startProgram();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        Form59& m = form<Form59>();
        QCOMPARE(m.Caption(), QStringLiteral("rozovozav_udU"));
        QCOMPARE(m.window()->size(), QSize(480, 455));
        const QList<std::pair<ui::CommandButton*, QString>> buttons = {
            {&m.Command1(), "考试大纲"}, {&m.Command2(), "同步训练"}, {&m.Command3(), "测验评析"},
            {&m.Command4(), "模拟考试"}, {&m.Command7(), "退出"}};
        for (const auto& [b, caption] : buttons) QCOMPARE(b->Caption(), caption);
        QCOMPARE(m.Command1().BackColor(), 0x00C0FFFFu);
        QCOMPARE(m.Command7().BackColor(), 0x000080FFu);
        QCOMPARE(m.Label3().Caption(), QStringLiteral("分享软件给好友"));
        QCOMPARE(m.Label2().Caption(), publisher::WebAddress);
        QCOMPARE(m.Label2().ForeColor(), 0x00800000u);
    }

    void backgroundShipsAsRawPixels() {
        // Used in place at every start: it must be there, whole and uncompressed.
        QCOMPARE(menuBackground().size(), QSize(MenuBackgroundSize, MenuBackgroundSize));
        const QResource raw(QString::fromLatin1(MenuBackgroundResource));
        QVERIFY(raw.isValid());
        QCOMPARE(raw.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(raw.size(), qint64(MenuBackgroundSize) * MenuBackgroundSize * 4);
    }

    void webLinkOpensMaximisedWithoutOwner() {
        auto& rec = check::freshRun();
        startProgram();
        check::click(&form<Form59>().Label2());
        QCOMPARE(rec.opens.size(), size_t(1));
        QCOMPARE(rec.opens[0].target, publisher::WebAddress);
        QCOMPARE(rec.opens[0].show, ui::ShowCommand::Maximized);
        QVERIFY(!rec.opens[0].withOwner);
    }

    void quitEndsTheProgramWithEveryWindow() {
        startProgram();
        form<Form46>().Show(); // another window open beside the menu
        check::click(&form<Form59>().Command7());
        QVERIFY(ui::programEnded());
        QVERIFY(check::visibleNames().isEmpty());
    }

    void closeBoxOfTheMenuActsAsQuit() {
        startProgram();
        check::closeByFrame(form<Form59>());
        QVERIFY(ui::programEnded());
    }

    void sharedStateAtStart() {
        SharedState& s = Module1();
        QVERIFY(s.CurrentQuestionNo.isEmpty());
        QCOMPARE(int(s.CurrentQuestionNo), 0);
        s.CurrentQuestionNo += 1; // an empty counter counts as 0
        QCOMPARE(int(s.CurrentQuestionNo), 1);
        QCOMPARE(s.UnansweredCount, std::int16_t(0));
        QVERIFY(!s.AnsweredCount.has_value());
        QVERIFY(s.ExamStem[43].isEmpty());
        QCOMPARE(s.ExamAnalysis.size(), size_t(51));
    }
};

NCRE_TEST_MAIN(MainMenuTest)
#include "test_main_menu.moc"
