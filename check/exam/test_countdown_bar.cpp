// The countdown bar: the clock on its two unsynchronised timers, the alarm and the time-out
// each once, training without a clock, the hide/show toggle, the check list and the direct
// hand-in.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/examinee_folder.h"
#include "exam/entry/score_report.h"
#include "exam/operation/main_window.h"
#include "shell/popups.h"
#include "shell/state.h"

using namespace exam;
using ui::form;

namespace {

constexpr qint64 Second = 1000;

QString clockText() {
    Form32& bar = form<Form32>();
    return bar.Label5().Caption() + bar.Label4().Caption() + bar.Label3().Caption();
}

// A recording platform that notes, at the time-out box and at the first folder call, how far the
// rest of the time-out has come.
class TimeOutWatch : public ui::RecordingPlatform {
public:
    QStringList steps;

    ui::MsgAnswer messageBox(const ui::MessageBoxCall& call) override {
        steps << QStringLiteral("box") + state();
        return RecordingPlatform::messageBox(call);
    }
    bool folderExists(const QString& p) override {
        if (folderCalls.isEmpty()) steps << QStringLiteral("folder") + state();
        return RecordingPlatform::folderExists(p);
    }

private:
    static QString state() {
        QString s;
        if (shell::Module1().AnsweredCount) s += QStringLiteral(" counted");
        if (form<Form15>().visible()) s += QStringLiteral(" sheet shown");
        return s;
    }
};

} // namespace

class CountdownBarTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }

    void showsTheExamineeAndStartsAt119And60() {
        Form32& bar = form<Form32>();
        bar.Show();
        QCOMPARE(bar.Label11().Caption(), QStringLiteral("模拟者"));
        QCOMPARE(bar.Label10().Caption(), QStringLiteral("358627415368"));
        QCOMPARE(bar.Label6().Caption(), QStringLiteral("隐藏试题"));
        QCOMPARE(clockText(), QStringLiteral("119:60"));
        QVERIFY(bar.window()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(bar.window()->windowFlags() & Qt::FramelessWindowHint);
        // Designed at x 250, it would reach 191 px past the right edge of the 1024-px screen the
        // designs assume: it comes just far enough left to show the clock and 交卷.
        QCOMPARE(ui::toPx(bar.designPlace()), QRect(250, 0, 965, 46));
        QCOMPARE(bar.window()->geometry(), QRect(1024 - 965, 0, 965, 46));
    }

    void clockReadsAfter_data() {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0 s") << qint64(0) << "119:60";
        QTest::newRow("1 s") << 1 * Second << "119:59";
        QTest::newRow("59.999 s") << 59 * Second + 999 << "119:1";
        QTest::newRow("60 s") << 60 * Second << "119:0";
        QTest::newRow("61 s: the seconds start again") << 61 * Second << "119:59";
        QTest::newRow("62.999 s") << 62 * Second + 999 << "119:58";
        QTest::newRow("63 s: the first minute") << 63 * Second << "118:57";
        QTest::newRow("126 s") << 126 * Second << "117:54";
        QTest::newRow("7245 s: the alarm") << 7245 * Second << "4:15";
        QTest::newRow("7497 s: the time-out") << 7497 * Second << "0:3";
        QTest::newRow("a day later: the minutes stay at 0") << 7497 * Second + 86400 * Second << "0:3";
    }
    void clockReadsAfter() {
        QFETCH(qint64, elapsed);
        QFETCH(QString, shown);
        form<Form32>().Show();
        check::virtualClock().advance(elapsed);
        QCOMPARE(clockText(), shown);
    }

    void alarmOnceAtFourAndTimeOutOnceAtZero() {
        auto& rec = check::freshRun();
        auto& clock = check::virtualClock();
        form<Form32>().Show();
        clock.advance(7244 * Second);
        QVERIFY(!form<shell::Form17>().loaded());
        QVERIFY(rec.messages.empty());
        clock.advance(1 * Second); // 5 -> 4
        QVERIFY(form<shell::Form17>().visible());
        QCOMPARE(form<shell::Form17>().Label1().Caption(), QStringLiteral("  考试时间还有最后5分钟！"));
        check::click(&form<shell::Form17>().Command1());
        QVERIFY(!form<shell::Form17>().loaded());

        clock.advance(251 * Second);
        QVERIFY(rec.messages.empty());
        clock.advance(1 * Second); // 1 -> 0 at 7497 s
        QCOMPARE(rec.messages.size(), size_t(1));
        QCOMPARE(rec.messages[0].text, QStringLiteral("时间已到，考试结束！"));
        QCOMPARE(rec.messages[0].buttons, ui::MsgButtons::Ok);
        QCOMPARE(rec.messages[0].icon, ui::MsgIcon::None);
        QVERIFY(rec.messages[0].title.isEmpty()); // no title of its own
        QVERIFY(form<Form15>().visible());

        // The examinee cancels the sheet and leaves the program open for days: nothing repeats.
        check::click(&form<Form15>().Command2());
        clock.advance(3 * 86400 * Second);
        QCOMPARE(rec.messages.size(), size_t(1));
        QVERIFY(!form<shell::Form17>().loaded());
        QVERIFY(!form<Form15>().visible());
        QCOMPARE(form<Form32>().MinutesLeft, std::int16_t(0));
        QVERIFY(!form<Form32>().Timer1().Enabled());
        QVERIFY(form<Form32>().Timer2().Enabled()); // the seconds run on
        check::settle();
    }

    void timeOutRunsBoxThenFolderThenCountsThenSheet() {
        auto watch = std::make_unique<TimeOutWatch>();
        TimeOutWatch& w = *watch;
        ui::setPlatform(std::move(watch));
        w.folders << QStringLiteral("c:\\wexam"); // the examinee deleted 24010001 during the exam
        form<Form32>().Show();
        auto& clock = check::virtualClock();
        clock.advance(3000 * Second);
        check::markAnswered(3);
        clock.advance(4000 * Second);
        check::markAnswered(41);
        check::markAnswered(9);
        clock.advance(497 * Second); // the time-out at 7497 s

        QCOMPARE(w.steps, (QStringList{"box", "folder"})); // nothing counted or shown before either
        QCOMPARE(w.folderCalls, (QStringList{"exists c:\\wexam\\24010001", "exists c:\\wexam", "cd c:\\wexam",
                                             "make c:\\wexam\\24010001", "cd c:\\wexam\\24010001"}));
        QVERIFY(!form<Form16>().loaded()); // loaded for its load alone, never shown
        QCOMPARE(shell::Module1().AnsweredCount, std::optional<int>(3));
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 3"));
        QCOMPARE(form<Form15>().Label5().Caption(), QStringLiteral(" 40"));
        QVERIFY(form<Form15>().visible());
        QVERIFY(form<Form32>().visible()); // the exam goes on until the examinee hands in
        check::settle();
    }

    void trainingRoadClockNeverMoves() {
        auto& rec = check::freshRun();
        check::markAnswered(1);
        // The set chooser's 确定: show the bar, then switch both timers off at once.
        form<Form32>().Show();
        form<Form32>().Timer1().setEnabled(false);
        form<Form32>().Timer2().setEnabled(false);
        check::virtualClock().advance(10 * 3600 * Second);
        QCOMPARE(clockText(), QStringLiteral("119:60"));
        QVERIFY(!form<shell::Form17>().loaded());
        QVERIFY(rec.messages.empty());
        QVERIFY(rec.folderCalls.isEmpty());
        QVERIFY(!form<Form15>().visible());
        QVERIFY(check::virtualClock().running().empty());
        // The toggle and both hot spots still work.
        check::click(&form<Form32>().Label6());
        QCOMPARE(form<Form32>().Label6().Caption(), QStringLiteral("显示试题"));
        check::click(&form<Form32>().Image3());
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 1"));
    }

    void toggleFollowsItsCaptionNotTheWindow() {
        form<Form32>().Show();
        Form43& main = form<Form43>();
        main.Show();
        main.Image14_Click(0); // a page that the toggle must keep
        // The choice part has hidden the exam main window already.
        main.Hide();
        check::click(&form<Form32>().Label6());
        QVERIFY(!main.visible()); // stays hidden
        QCOMPARE(form<Form32>().Label6().Caption(), QStringLiteral("显示试题"));
        check::click(&form<Form32>().Label6());
        QVERIFY(main.visible());
        QCOMPARE(main.PageOnScreen(), 3);
        QCOMPARE(form<Form32>().Label6().Caption(), QStringLiteral("隐藏试题"));
        // Any other caption: nothing.
        form<Form32>().Label6().setCaption(QStringLiteral("试题"));
        check::click(&form<Form32>().Label6());
        QVERIFY(main.visible());
        QCOMPARE(form<Form32>().Label6().Caption(), QStringLiteral("试题"));
    }

    void checkListCountsAfreshAtEachPress() {
        form<Form32>().Show();
        check::markAnswered(2);
        check::markAnswered(42);
        check::click(&form<Form32>().Image3());
        QVERIFY(form<Form15>().visible());
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 2"));
        QCOMPARE(form<Form15>().Label24().Caption(), QStringLiteral(" 41"));
        check::click(&form<Form15>().Command2()); // 取消: the exam goes on
        QVERIFY(!form<Form15>().visible());
        for (int n : {5, 6, 7}) check::markAnswered(n);
        check::click(&form<Form32>().Image3());
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 5"));
        QCOMPARE(form<Form15>().Label5().Caption(), QStringLiteral(" 38"));
        QVERIFY(!form<Form43>().loaded()); // the check list opens no other window
    }

    void directHandInEndsTheClockAndTheNextBarStartsFresh() {
        auto& rec = check::freshRun();
        auto& clock = check::virtualClock();
        form<Form32>().Show();
        form<Form43>().Show();
        clock.advance(7000 * Second);
        check::markAnswered(4);
        form<Form38>().Show(); // the choice window on question 4
        shell::Module1().CurrentQuestionNo = 4;
        check::click(&form<Form32>().Image2());
        QVERIFY(!form<Form32>().loaded());
        QVERIFY(!form<Form15>().loaded()); // the marks end with this exam
        QVERIFY(!form<Form38>().loaded()); // and no pick can follow them
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 0);
        QVERIFY(form<Form1>().visible());
        QVERIFY(form<Form43>().loaded()); // hidden, not closed
        QVERIFY(!form<Form43>().visible());
        check::settle();
        clock.advance(86400 * Second); // no alarm, no time-out after the bar is gone
        QVERIFY(!form<shell::Form17>().loaded());
        QVERIFY(rec.messages.empty());

        form<Form32>().Show(); // the next exam
        QCOMPARE(clockText(), QStringLiteral("119:60"));
        check::click(&form<Form32>().Image3());
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" 0"));
        clock.advance(63 * Second);
        QCOMPARE(clockText(), QStringLiteral("118:57"));
    }

    void aShowOfALoadedBarKeepsItsClock() {
        form<Form32>().Show();
        check::virtualClock().advance(130 * Second);
        form<Form32>().Hide();
        form<Form32>().Show();
        QCOMPARE(clockText(), QStringLiteral("117:50"));
    }

    void desktopCloseRequestIsIgnored() {
        form<Form32>().Show();
        check::closeByFrame(form<Form32>());
        QVERIFY(form<Form32>().visible());
        check::virtualClock().advance(63 * Second);
        QCOMPARE(clockText(), QStringLiteral("118:57"));
    }
};

NCRE_TEST_MAIN(CountdownBarTest)
#include "test_countdown_bar.moc"
