/*
 * Names each TimerId by indexing a table kept in enum order; Count, or any value past the table,
 * yields "?".
 */
#include "TimerBank.h"

#include <iterator>

namespace brelvox {

const char* timerName(TimerId id) {
    static constexpr const char* kNames[] = {
        "Timer1", "Timer2",  "Timer3",  "Timer4",  "Timer5",  "Timer6",  "Timer7",  "Timer8",
        "Timer9", "Timer10", "Timer11", "Timer12", "Timer13", "Timer14", "Timer15", "Animation"};
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kNames) ? kNames[i] : "?";
}

} // namespace brelvox
