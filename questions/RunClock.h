#pragma once
// Pumps the wall clock into a run's virtual timers: one system timer armed
// for the next deadline, and the timers brought up to now before each event
// so that a timer switched on counts from then. With virtual time (tests)
// it does nothing and the test moves the timers itself.
#include "ExamTimers.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <functional>

namespace quenlit {

class RunClock {
public:
    // wallClock: milliseconds since the window was made; empty: the
    // system's clock. afterTicks runs when the system timer has moved the
    // timers on (the window shows the result and arms the clock again).
    RunClock(ExamTimers& timers, bool virtualTime, std::function<qint64()> wallClock,
             std::function<void()> afterTicks)
        : timers_(timers), virtual_(virtualTime), wallClock_(std::move(wallClock)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, after = std::move(afterTicks)] {
            timers_.advanceTo(now());
            if (after) after();
        });
        elapsed_.start();
    }
    RunClock(const RunClock&) = delete;
    RunClock& operator=(const RunClock&) = delete;

    void sync() {
        if (!virtual_) timers_.advanceTo(now());
    }
    void arm() {
        if (virtual_) return;
        const auto next = timers_.nextDeadline();
        if (!next) {
            timer_.stop();
            return;
        }
        const qint64 wait = std::max<qint64>(0, *next - now());
        timer_.start(static_cast<int>(std::min<qint64>(wait, INT_MAX)));
    }
    void stop() { timer_.stop(); }

private:
    qint64 now() const { return wallClock_ ? wallClock_() : elapsed_.elapsed(); }

    ExamTimers& timers_;
    bool virtual_;
    std::function<qint64()> wallClock_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

} // namespace quenlit
