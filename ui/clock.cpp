#include "clock.h"

#include "controls.h"

#include <algorithm>

namespace ui {

// Real time: each running timer's own QTimer.
class RealClock : public Clock {
public:
    void start(Timer& t, int intervalMs) override {
        stop(t);
        t.realTimer_.start(intervalMs);
        running_.push_back(&t);
    }
    void stop(Timer& t) override {
        t.realTimer_.stop();
        running_.erase(std::remove(running_.begin(), running_.end(), &t), running_.end());
    }
    std::vector<Timer*> running() const override { return running_; }

private:
    std::vector<Timer*> running_;
};

namespace {

struct Holder {
    RealClock real;
    std::unique_ptr<Clock> replacement;
    Clock* current = &real;
};

// Never destroyed: timers of windows that outlive main() still stop themselves on it.
Holder& holder() {
    static Holder* h = new Holder;
    return *h;
}

} // namespace

Clock& clock() { return *holder().current; }

std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> c) {
    Holder& h = holder();
    Clock* next = c ? c.get() : &h.real;
    if (next == h.current) return nullptr;
    Clock* old = h.current;
    for (Timer* t : old->running()) {
        old->stop(*t);
        next->start(*t, t->Interval());
    }
    std::unique_ptr<Clock> previous = std::move(h.replacement);
    h.replacement = std::move(c);
    h.current = next;
    return previous;
}

VirtualClock& useVirtualClock() {
    auto c = std::make_unique<VirtualClock>();
    VirtualClock& ref = *c;
    setClock(std::move(c));
    return ref;
}

void useRealClock() { setClock(nullptr); }

// ---- VirtualClock --------------------------------------------------------------------------

void VirtualClock::start(Timer& t, int intervalMs) {
    stop(t);
    if (intervalMs <= 0) return; // a timer without an interval never ticks
    entries_.push_back({&t, now_ + intervalMs, intervalMs, started_++});
}

void VirtualClock::stop(Timer& t) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &t; }),
                   entries_.end());
}

std::vector<Timer*> VirtualClock::running() const {
    std::vector<Entry> sorted = entries_;
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Timer*> out;
    for (const Entry& e : sorted) out.push_back(e.timer);
    return out;
}

void VirtualClock::advance(qint64 ms) {
    const qint64 end = now_ + std::max<qint64>(ms, 0);
    for (;;) {
        // The next tick: the earliest due, and among equals the timer started first. Searched
        // afresh each time, as the last handler may have stopped or started timers.
        auto next = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->due > end) continue;
            if (next == entries_.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == entries_.end()) break;
        now_ = next->due;
        next->due += next->interval;
        Timer* t = next->timer;
        t->fire();
    }
    now_ = end;
}

} // namespace ui
