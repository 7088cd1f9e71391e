#include "TimerBank.h"

namespace brelvox {

TimerBank::TimerBank() = default;

void TimerBank::setEnabled(TimerId id, bool enabled) {
    auto& s = slot(id);
    if (s.enabled == enabled) return; // re-enabling a running timer does not restart it
    s.enabled = enabled;
    if (enabled) s.deadline = now_ + s.interval;
}

void TimerBank::setInterval(TimerId id, Millis interval) {
    auto& s = slot(id);
    if (interval <= 0) interval = 1;
    if (s.interval == interval) return;
    s.interval = interval;
    if (s.enabled) s.deadline = now_ + interval;
}

std::optional<Millis> TimerBank::nextDeadline() const {
    std::optional<Millis> best;
    for (const auto& s : slots_)
        if (s.enabled && (!best || s.deadline < *best)) best = s.deadline;
    return best;
}

void TimerBank::advanceTo(Millis t) {
    for (;;) {
        std::size_t due = slots_.size();
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const auto& s = slots_[i];
            if (s.enabled && s.deadline <= t && (due == slots_.size() || s.deadline < slots_[due].deadline))
                due = i;
        }
        if (due == slots_.size()) break;
        auto& s = slots_[due];
        if (s.deadline > now_) now_ = s.deadline;
        // Re-arm before the handler runs, so that a handler that stops or
        // re-times its own timer has the last word.
        s.deadline += s.interval;
        if (s.deadline <= now_) s.deadline = now_ + s.interval;
        if (dispatcher_) dispatcher_(static_cast<TimerId>(due));
    }
    if (t > now_) now_ = t;
}

const char* timerName(TimerId id) {
    static constexpr const char* kNames[] = {
        "Timer1",  "Timer2",  "Timer3",  "Timer4",  "Timer5",  "Timer6",
        "Timer7",  "Timer8",  "Timer9",  "Timer10", "Timer11", "Timer12",
        "Timer13", "Timer14", "Timer15", "Animation"};
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kNames) ? kNames[i] : "?";
}

} // namespace brelvox
