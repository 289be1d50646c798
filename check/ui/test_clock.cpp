// The clock of the window timers: the virtual clock's ticks in time order with exact intervals,
// timers switched, restarted and unloaded by handlers, the move between clocks, and timers
// switched off on the real clock.

#include "support/harness.h"

namespace {

// The virtual time now; -1 on the real clock.
qint64 now() {
    const auto* v = dynamic_cast<const ui::VirtualClock*>(&ui::clock());
    return v ? v->now() : -1;
}

// A window with a fast and a slow timer; every tick is logged with the virtual time it came at.
class Ticker : public ui::Form {
public:
    Ticker() : Form(QStringLiteral("Ticker")) {}
    UI_CONTROL(ui::Timer, Fast)
    UI_CONTROL(ui::Timer, Slow)

    QStringList log;
    std::function<void()> onFast, onSlow;

protected:
    void build(ui::Design& d) override {
        d.window(QStringLiteral("Ticker"), {0, 0, 3000, 2000}, ui::Border::FixedSingle);
        d.timer(Slow_, 63000).Tick = [this] {
            log << QStringLiteral("slow@%1").arg(now());
            if (onSlow) onSlow();
        };
        d.timer(Fast_, 1000).Tick = [this] {
            log << QStringLiteral("fast@%1").arg(now());
            if (onFast) onFast();
        };
    }
};

QStringList ticksOf(const QStringList& log, const QString& name) {
    QStringList out;
    for (const QString& l : log)
        if (l.startsWith(name)) out << l;
    return out;
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void ticksComeInTimeOrderWithExactIntervals() {
        Ticker& t = ui::form<Ticker>();
        t.Load();
        check::virtualClock().advance(126500);
        QCOMPARE(ticksOf(t.log, "slow"), (QStringList{"slow@63000", "slow@126000"}));
        const QStringList fast = ticksOf(t.log, "fast");
        QCOMPARE(fast.size(), 126);
        for (int i = 0; i < fast.size(); ++i) QCOMPARE(fast[i], QStringLiteral("fast@%1").arg((i + 1) * 1000));
        // At 63 s both are due: the one started first (the slow one) comes first.
        const int at63 = int(t.log.indexOf("slow@63000"));
        QCOMPARE(t.log[at63 - 1], QStringLiteral("fast@62000"));
        QCOMPARE(t.log[at63 + 1], QStringLiteral("fast@63000"));
        QCOMPARE(check::virtualClock().now(), qint64(126500));
    }

    void timeMovedInPiecesTicksAsTimeMovedAtOnce() {
        Ticker& t = ui::form<Ticker>();
        t.Load();
        auto& clock = check::virtualClock();
        clock.advance(999);
        QVERIFY(t.log.isEmpty());
        clock.advance(1);
        QCOMPARE(t.log, QStringList{"fast@1000"});
        for (int i = 0; i < 62; ++i) clock.advance(1000);
        QCOMPARE(t.log.size(), 64);
        QCOMPARE(t.log.mid(62), (QStringList{"slow@63000", "fast@63000"}));
        clock.advance(0);
        QCOMPARE(t.log.size(), 64);
    }

    void switchedOffTimersTickNeverAndRestartFromTheirSwitchOn() {
        Ticker& t = ui::form<Ticker>();
        auto& clock = check::virtualClock();
        t.Fast().setEnabled(false);
        t.Slow().setEnabled(false);
        clock.advance(10 * 3600 * 1000);
        QVERIFY(t.log.isEmpty());
        QVERIFY(clock.running().empty()); // nothing left to wake for
        t.Fast().setEnabled(true);
        clock.advance(2500);
        QCOMPARE(t.log, (QStringList{QStringLiteral("fast@%1").arg(clock.now() - 1500),
                                     QStringLiteral("fast@%1").arg(clock.now() - 500)}));
        t.log.clear();
        t.Fast().setInterval(0); // no interval: no tick
        clock.advance(5000);
        QVERIFY(t.log.isEmpty());
    }

    void handlersChangeTheTicksStillToCome() {
        Ticker& t = ui::form<Ticker>();
        auto& clock = check::virtualClock();
        t.Load();
        // The fast timer switches itself off at its third tick, and the slow one speeds up.
        t.onFast = [&] {
            if (t.log.size() == 3) {
                t.Fast().setEnabled(false);
                t.Slow().setInterval(500);
            }
        };
        clock.advance(5000);
        QCOMPARE(t.log, (QStringList{"fast@1000", "fast@2000", "fast@3000", "slow@3500", "slow@4000", "slow@4500",
                                     "slow@5000"}));
    }

    void aWindowUnloadedByItsOwnTickTicksNoMore() {
        Ticker& t = ui::form<Ticker>();
        auto& clock = check::virtualClock();
        t.Slow().setInterval(2000);
        t.Fast().setInterval(1000); // restarted: now the slow one was started first
        // At 2 s the slow timer unloads the window: the fast tick due at the same
        // moment never comes, nor does any later one.
        t.onSlow = [&] { t.Unload(); };
        clock.advance(10000);
        QCOMPARE(t.log, (QStringList{"fast@1000", "slow@2000"}));
        QVERIFY(!t.loaded());
        QVERIFY(clock.running().empty());
        check::settle(); // the widgets go; ASan watches that no timer is left pointing at them
        clock.advance(10000);
        QCOMPARE(t.log.size(), 2);
        // Loaded again, the window's timers start afresh from that moment.
        t.Load();
        t.log.clear();
        clock.advance(1000);
        QCOMPARE(t.log, QStringList{"fast@21000"});
    }

    void runningTimersMoveToTheClockPutInUse() {
        Ticker& t = ui::form<Ticker>();
        t.Load();
        t.Slow().setEnabled(false);
        ui::useRealClock();
        QCOMPARE(ui::clock().running(), std::vector<ui::Timer*>{&t.Fast()});
        t.Fast().setEnabled(false);
        QVERIFY(ui::clock().running().empty()); // a real clock with every timer off wakes for nothing
        t.Fast().setEnabled(true);
        ui::VirtualClock& v = ui::useVirtualClock();
        QVERIFY(ui::clock().running().size() == 1);
        v.advance(1000);
        QCOMPARE(t.log, QStringList{"fast@1000"});
        t.Unload();
        QVERIFY(v.running().empty());
        check::settle();
    }

    // The program's own clock, on real time: a timer switched off, or one whose window is
    // unloaded, never ticks again. (Milliseconds of waiting: intervals of 1 ms, so that a timer
    // left running would tick dozens of times meanwhile.)
    void onTheRealClockATimerSwitchedOffTicksNoMore() {
        Ticker& t = ui::form<Ticker>();
        t.Load();
        t.Slow().setEnabled(false);
        ui::useRealClock();
        for (const bool unload : {false, true}) {
            t.log.clear();
            t.Fast().setInterval(1);
            t.Fast().setEnabled(true);
            QTRY_VERIFY(!t.log.isEmpty()); // it runs on real time
            if (unload) t.Unload();
            else t.Fast().setEnabled(false);
            const qsizetype ticks = t.log.size();
            QTest::qWait(40);
            QCOMPARE(t.log.size(), ticks);
            QVERIFY(ui::clock().running().empty());
            if (!unload) {
                t.Fast().setInterval(2); // a new interval does not switch it on
                QTest::qWait(20);
                QCOMPARE(t.log.size(), ticks);
            }
        }
        check::settle();
    }
};

NCRE_TEST_MAIN(ClockTest)
#include "test_clock.moc"
