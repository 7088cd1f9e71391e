#pragma once
// The main window's timers, by their own names, on virtual time. They keep
// the semantics of form timers: enabling a stopped timer starts its countdown,
// changing the interval of a running timer restarts it, a running timer ticks
// every interval. Time only moves through advanceTo(), so a test runs a
// minute of controller life in microseconds, and the front end pumps real
// time in with one system timer armed for nextDeadline().
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace brelvox {

enum class TimerId : std::uint8_t {
    Timer1 = 0, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10,
    Timer11, Timer12, Timer13, Timer14, Timer15,
    Animation, // the frame timer of the transmission animation
    Count
};

using Millis = std::int64_t;

class TimerBank {
public:
    using Handler = std::function<void(TimerId)>;

    TimerBank();

    // Called for every tick; the controller routes it through its one runner.
    void setDispatcher(Handler dispatcher) { dispatcher_ = std::move(dispatcher); }

    void setEnabled(TimerId id, bool enabled);
    void setInterval(TimerId id, Millis interval);
    void start(TimerId id) { setEnabled(id, true); }
    void stop(TimerId id) { setEnabled(id, false); }

    bool enabled(TimerId id) const { return slot(id).enabled; }
    Millis interval(TimerId id) const { return slot(id).interval; }

    Millis now() const { return now_; }
    // The earliest deadline of a running timer, if any.
    std::optional<Millis> nextDeadline() const;

    // Moves virtual time to t, firing every due tick in deadline order, one
    // at a time (equal deadlines in timer order). A handler may start, stop
    // or re-arm timers; what becomes due before t fires in the same call.
    void advanceTo(Millis t);
    void advanceBy(Millis dt) { advanceTo(now_ + dt); }

private:
    struct Slot {
        bool enabled = false;
        Millis interval = 1000;
        Millis deadline = 0;
    };
    Slot& slot(TimerId id) { return slots_[static_cast<std::size_t>(id)]; }
    const Slot& slot(TimerId id) const { return slots_[static_cast<std::size_t>(id)]; }

    std::array<Slot, static_cast<std::size_t>(TimerId::Count)> slots_{};
    Millis now_ = 0;
    Handler dispatcher_;
};

const char* timerName(TimerId id);

} // namespace brelvox
