#pragma once
// The main window's timers, by their own names, on virtual time (form-timer
// semantics; see VirtualTimers.h).
#include "VirtualTimers.h"

#include <cstdint>

namespace brelvox {

enum class TimerId : std::uint8_t {
    Timer1 = 0,
    Timer2,
    Timer3,
    Timer4,
    Timer5,
    Timer6,
    Timer7,
    Timer8,
    Timer9,
    Timer10,
    Timer11,
    Timer12,
    Timer13,
    Timer14,
    Timer15,
    Animation, // the frame timer of the transmission animation
    Count
};

class TimerBank : public VirtualTimers<TimerId, static_cast<std::size_t>(TimerId::Count)> {};

const char* timerName(TimerId id);

} // namespace brelvox
