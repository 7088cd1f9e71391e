#pragma once
// The exam window's three timers on virtual time (form-timer semantics; see
// VirtualTimers.h), so a test runs an hour of exam in microseconds.
#include "VirtualTimers.h"

#include <cstdint>

namespace quenlit {

enum class ExamTimer : std::uint8_t { Timer1 = 0, Timer2, Timer3 };

using brelvox::Millis;

class ExamTimers : public brelvox::VirtualTimers<ExamTimer, 3> {};

} // namespace quenlit
