// The login and the examinee confirmation of the exam road: the exact ticket check with its
// three message boxes, every answer's windows and focus, and every hot spot's road.

#include "run_recorder.h"

#include "exam/entry/entry_pictures.h"
#include "exam/entry/examinee.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"

using namespace exam;
using ui::form;

namespace {

// From the main menu through the mode choice in exam mode to the login.
Form12& openLogin() {
    shell::startProgram();
    check::click(&form<shell::Form59>().Command4());
    check::click(&form<shell::Form33>().Option1(1));
    check::click(&form<shell::Form33>().Command4());
    check::settle();
    return form<Form12>();
}

const QString BoxA = QStringLiteral("您输入的准考证号是：358627415368\n您的姓名是：模拟者\n您的身份证号是：******************\n请问是否正确？");

QWidget* focusOf(ui::Form& f) { return f.window()->focusWidget(); }

} // namespace

Q_DECLARE_METATYPE(ui::MsgAnswer)

class LoginTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void theLoginOpensBorderlessWithTheNumberFilledIn() {
        Form12& f = openLogin();
        QCOMPARE(check::visibleNames(), QStringList{"Form12"});
        QVERIFY(f.window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f.window()->geometry(), QRect(100, 100, 896, 541));
        QCOMPARE(f.Text1().Text(), QStringLiteral("358627415368"));
        QCOMPARE(focusOf(f), &f.Text1());
        QCOMPARE(f.Text1().geometry(), ui::toPx(pictures::LoginEntry));
    }

    // The entry is compared exactly as typed: which box comes, with which text.
    void theTicketCheck_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("defaultButton");
        const int yesNo = int(ui::MsgButtons::YesNo), okCancel = int(ui::MsgButtons::OkCancel);
        const int excl = int(ui::MsgIcon::Exclamation), question = int(ui::MsgIcon::Question);
        const int first = int(ui::MsgDefault::First), second = int(ui::MsgDefault::Second);
        auto c = [](const QString& e) { return QStringLiteral("准考证号：") + e + QStringLiteral("不存在，退出登录系统吗？"); };
        QTest::newRow("the number") << QStringLiteral("358627415368") << BoxA << yesNo << excl << first;
        QTest::newRow("empty") << QString() << QStringLiteral("准考证号不能为空，请重新登录！") << okCancel << question << first;
        const QStringList wrong = {QStringLiteral(" 358627415368"), QStringLiteral("358627415368 "),
                                   QStringLiteral("３５８６２７４１５３６８"), QStringLiteral(" "), QStringLiteral("35862741536"),
                                   QStringLiteral("3586274153680"), QStringLiteral("<b>1</b>"), QStringLiteral("a&b")};
        const char* names[] = {"leading blank", "trailing blank", "full-width digits", "one blank", "one digit short",
                               "one digit more", "markup", "ampersand"};
        for (int i = 0; i < wrong.size(); ++i) QTest::newRow(names[i]) << wrong[i] << c(wrong[i]) << yesNo << excl << second;
    }
    void theTicketCheck() {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(int, defaultButton);
        auto& rec = check::freshRun();
        Form12& f = openLogin();
        f.Text1().setText(entry);
        rec.answers = {ui::MsgAnswer::No, ui::MsgAnswer::Cancel}; // stay at the login
        check::click(&f.Image5());
        QCOMPARE(int(rec.messages.size()), 1);
        const ui::MessageBoxCall& m = rec.messages.front();
        QCOMPARE(m.text, text);
        QVERIFY(!m.text.contains(QLatin1Char('\r')));
        QCOMPARE(int(m.buttons), buttons);
        QCOMPARE(int(m.icon), icon);
        QCOMPARE(int(m.defaultButton), defaultButton);
        QCOMPARE(m.title, QStringLiteral("全国计算机等级考试"));
        QCOMPARE(m.owner, f.window()); // over the login, modal to it
        QCOMPARE(f.Text1().Text(), entry);
    }

    // Each answer: the windows on screen, what stays loaded, and where the focus is.
    void theAnswers_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<ui::MsgAnswer>("answer");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<bool>("loginLoaded");
        QTest::addColumn<bool>("confirmLoaded");
        QTest::addColumn<bool>("focusInEntry");
        const QString number = ExamTicketNumber;
        QTest::newRow("the number, Yes") << number << ui::MsgAnswer::Yes << QStringList{"Form13"} << true << true << false;
        QTest::newRow("the number, No") << number << ui::MsgAnswer::No << QStringList{"Form12"} << true << true << true;
        QTest::newRow("empty, OK") << QString() << ui::MsgAnswer::Ok << QStringList{"Form12"} << true << false << true;
        QTest::newRow("empty, Cancel") << QString() << ui::MsgAnswer::Cancel << QStringList{"Form12"} << true << false << false;
        QTest::newRow("wrong, Yes") << QStringLiteral("123") << ui::MsgAnswer::Yes << QStringList{"Form10"} << false << false << false;
        QTest::newRow("wrong, No") << QStringLiteral("123") << ui::MsgAnswer::No << QStringList{"Form12"} << true << false << true;
    }
    void theAnswers() {
        QFETCH(QString, entry);
        QFETCH(ui::MsgAnswer, answer);
        QFETCH(QStringList, visible);
        QFETCH(bool, loginLoaded);
        QFETCH(bool, confirmLoaded);
        QFETCH(bool, focusInEntry);
        auto& rec = check::freshRun();
        Form12& f = openLogin();
        f.Text1().setText(entry);
        f.Text1().clearFocus(); // so that a move of the focus shows
        rec.answers = {answer};
        check::click(&f.Image5());
        check::settle();
        QCOMPARE(check::visibleNames(), visible);
        QCOMPARE(f.loaded(), loginLoaded);
        QCOMPARE(form<Form13>().loaded(), confirmLoaded);
        if (loginLoaded) {
            QCOMPARE(f.Text1().Text(), entry);
            QCOMPARE(focusOf(f) == &f.Text1(), focusInEntry);
        }
        if (confirmLoaded) { // its labels are written before the question, whatever the answer
            QCOMPARE(form<Form13>().Label2().Caption(), QStringLiteral("358627415368"));
            QCOMPARE(form<Form13>().Label1().Caption(), QStringLiteral("模拟者"));
            QCOMPARE(form<Form13>().Label3().Caption(), QString(18, QLatin1Char('*')));
        }
        if (visible == QStringList{"Form10"}) { // leaving for the set chooser, still in exam mode
            QCOMPARE(form<Form10>().Label4().Caption(), QStringLiteral("考试"));
            QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        }
    }

    void leavingTheLoginReturnsToTheModeChoice() {
        Form12& f = openLogin();
        f.Text1().setText(QStringLiteral("typed"));
        check::click(&f.Image4());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!f.loaded());
        QVERIFY(form<shell::Form33>().Option1(1).Value());
        check::click(&form<shell::Form33>().Command4()); // a newly loaded login starts afresh
        QCOMPARE(f.Text1().Text(), ExamTicketNumber);
    }

    // The confirmation's hot spots: re-enter, next and leave.
    void theConfirmationsRoads() {
        auto& rec = check::freshRun();
        Form12& login = openLogin();
        login.Text1().setText(ExamTicketNumber);
        rec.answers = {ui::MsgAnswer::Yes, ui::MsgAnswer::Yes};
        check::click(&login.Image5());
        Form13& confirm = form<Form13>();
        QVERIFY(confirm.visible());
        QVERIFY(confirm.window()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(confirm.window()->geometry(), QRect(104, 104, 892, 533));

        // 重输准考证号: the login as it was left; 下一步 there asks again.
        check::click(&confirm.Image3());
        QCOMPARE(check::visibleNames(), QStringList{"Form12"});
        QVERIFY(confirm.loaded());
        QCOMPARE(login.Text1().Text(), ExamTicketNumber);
        check::click(&login.Image5());
        QCOMPARE(int(rec.messages.size()), 2);
        QCOMPARE(check::visibleNames(), QStringList{"Form13"});

        // 下一步: a newly loaded rules window with its draw timer armed.
        check::click(&confirm.Image4());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form14"});
        QVERIFY(!confirm.loaded());
        QVERIFY(form<Form14>().Timer1().Enabled());
        QCOMPARE(form<Form14>().Timer1().Interval(), 60);
        QCOMPARE(CurrentSet(), QStringLiteral("第1套")); // the draw comes with the timer's tick
    }

    // Leaving the confirmation, by its hot spot or by a close request of the window manager.
    void leavingTheConfirmation_data() {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("退出系统") << false;
        QTest::newRow("closed by the window manager") << true;
    }
    void leavingTheConfirmation() {
        QFETCH(bool, byFrame);
        auto& rec = check::freshRun();
        Form12& login = openLogin();
        rec.answers = {ui::MsgAnswer::Yes};
        check::click(&login.Image5());
        Form13& confirm = form<Form13>();
        if (byFrame) check::closeByFrame(confirm);
        else check::click(&confirm.Image2());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!confirm.loaded());
        QVERIFY(!ui::programEnded());
    }

    // A close request of the window manager leaves the borderless login as 退出系统 does.
    void closingTheLoginActsAsLeave() {
        Form12& f = openLogin();
        check::closeByFrame(f);
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        QVERIFY(!f.loaded());
    }
};

NCRE_TEST_MAIN(LoginTest)
#include "test_login.moc"
