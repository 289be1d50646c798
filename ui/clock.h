#pragma once
// The clock every window timer runs on.
//
// By default it is the real clock: each running timer holds one QTimer, and a program whose
// timers are all off wakes for none of them. A test puts a VirtualClock in its place and moves
// time by hand, so that a two-hour exam runs in an instant and exactly:
//
//   auto& clock = ui::useVirtualClock();
//   ui::form<Form32>().Show();
//   clock.advance(63000); // every tick due in these 63 s fires, in time order

#include <QtGlobal>
#include <memory>
#include <vector>

namespace ui {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // (Re)starts t: its first tick comes one interval from now, then one every interval.
    virtual void start(Timer& t, int intervalMs) = 0;
    // Stops t; nothing when it is not running on this clock.
    virtual void stop(Timer& t) = 0;
    // The timers running on this clock, in the order they were started.
    virtual std::vector<Timer*> running() const = 0;
};

// The clock in use.
Clock& clock();
// Puts c in use and moves every running timer onto it (each restarts its interval from the
// moment of the move); returns the clock it replaces. nullptr puts the real clock back.
std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> c);

// Time that moves only when a test says so.
class VirtualClock : public Clock {
public:
    // Milliseconds since this clock was made.
    qint64 now() const { return now_; }
    // Moves time on by ms and raises every tick that falls due on the way, in time order: a timer
    // of interval i started at s ticks at s + i, s + 2i, ... exactly. Ticks due at the same moment
    // come in the order their timers were started. A handler that stops, starts or unloads
    // timers takes effect for the ticks still to come.
    void advance(qint64 ms);

    void start(Timer& t, int intervalMs) override;
    void stop(Timer& t) override;
    std::vector<Timer*> running() const override;

private:
    struct Entry {
        Timer* timer;
        qint64 due;
        int interval;
        quint64 order;
    };
    std::vector<Entry> entries_;
    qint64 now_ = 0;
    quint64 started_ = 0;
};

// Puts a new virtual clock in use and returns it (it lives until another clock replaces it).
VirtualClock& useVirtualClock();
// Puts the real clock back in use.
void useRealClock();

} // namespace ui
