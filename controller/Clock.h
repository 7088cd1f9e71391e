#pragma once
// "Now" for the controller: local date and time. The watch shows local time
// (plus the offset of a set clock), so the clock deals in local wall time.
// Tests and the simulator fix the start and let virtual time move it.
#include "TimerBank.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace brelvox {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

struct DateTimeParts {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

DateTimeParts toParts(LocalTime t);
LocalTime fromParts(const DateTimeParts& p);
// "YYYY-MM-DD hh:mm:ss"; nothing when the text is not a valid date and time.
std::optional<LocalTime> parseDateTime(std::string_view text);
// "hh:nn:ss" and "hh:nn".
std::string formatHhNnSs(LocalTime t);
std::string formatHhNn(LocalTime t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The computer's local time.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

// A fixed start moved on by the virtual time of a timer bank.
class VirtualClock final : public Clock {
public:
    VirtualClock(LocalTime start, const TimerBank& timers) : start_(start), timers_(timers) {}
    LocalTime now() const override { return start_ + std::chrono::milliseconds(timers_.now()); }
    void reset(LocalTime start) { start_ = start - std::chrono::milliseconds(timers_.now()); }

private:
    LocalTime start_;
    const TimerBank& timers_;
};

} // namespace brelvox
