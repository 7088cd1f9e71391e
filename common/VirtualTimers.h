#pragma once
// Timers on virtual time with the semantics of form timers: enabling a
// stopped timer starts its countdown, enabling a running one changes nothing,
// changing the interval of a running timer restarts it, a running timer ticks
// every interval. Time only moves through advanceTo(), so a test runs an hour
// of program life in microseconds; a front end pumps real time in with one
// system timer armed for nextDeadline().
//
// Header only: the controller core and the separately loaded question module
// both use it without linking each other.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace brelvox {

using Millis = std::int64_t;

template <typename Id, std::size_t N> class VirtualTimers {
public:
    using Handler = std::function<void(Id)>;

    // Called for every tick.
    void setDispatcher(Handler dispatcher) { dispatcher_ = std::move(dispatcher); }
    // Called whenever a stopped timer is started (before it runs), so an
    // owner can refuse a timer nobody will answer.
    void setStartCheck(Handler check) { startCheck_ = std::move(check); }

    void setEnabled(Id id, bool enabled) {
        auto& s = slot(id);
        if (s.enabled == enabled) return; // re-enabling a running timer does not restart it
        if (enabled && startCheck_) startCheck_(id);
        s.enabled = enabled;
        if (enabled) s.deadline = now_ + s.interval;
    }
    void setInterval(Id id, Millis interval) {
        auto& s = slot(id);
        if (interval <= 0) interval = 1;
        if (s.interval == interval) return;
        s.interval = interval;
        if (s.enabled) s.deadline = now_ + interval;
    }
    void start(Id id) { setEnabled(id, true); }
    void stop(Id id) { setEnabled(id, false); }

    bool enabled(Id id) const { return slot(id).enabled; }
    Millis interval(Id id) const { return slot(id).interval; }

    Millis now() const { return now_; }
    // The earliest deadline of a running timer, if any.
    std::optional<Millis> nextDeadline() const {
        std::optional<Millis> best;
        for (const auto& s : slots_)
            if (s.enabled && (!best || s.deadline < *best)) best = s.deadline;
        return best;
    }

    // Moves virtual time to t, firing every due tick in deadline order, one
    // at a time (equal deadlines in timer order). A handler may start, stop
    // or re-arm timers; what becomes due before t fires in the same call.
    void advanceTo(Millis t) {
        for (;;) {
            std::size_t due = N;
            for (std::size_t i = 0; i < N; ++i) {
                const auto& s = slots_[i];
                if (s.enabled && s.deadline <= t && (due == N || s.deadline < slots_[due].deadline))
                    due = i;
            }
            if (due == N) break;
            auto& s = slots_[due];
            if (s.deadline > now_) now_ = s.deadline;
            // Re-arm before the handler runs, so that a handler that stops or
            // re-times its own timer has the last word.
            s.deadline += s.interval;
            if (s.deadline <= now_) s.deadline = now_ + s.interval;
            if (dispatcher_) dispatcher_(static_cast<Id>(due));
        }
        if (t > now_) now_ = t;
    }
    void advanceBy(Millis dt) { advanceTo(now_ + dt); }

private:
    struct Slot {
        bool enabled = false;
        Millis interval = 1000;
        Millis deadline = 0;
    };
    Slot& slot(Id id) { return slots_[static_cast<std::size_t>(id)]; }
    const Slot& slot(Id id) const { return slots_[static_cast<std::size_t>(id)]; }

    std::array<Slot, N> slots_{};
    Millis now_ = 0;
    Handler dispatcher_;
    Handler startCheck_;
};

} // namespace brelvox
