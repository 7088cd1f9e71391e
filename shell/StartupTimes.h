#pragma once
// Where the start spends its time: with BRELVOX_STARTUP_TIMES set, every
// phase mark prints the milliseconds since main() began (and since the mark
// before) to stderr. Unset, a mark costs one flag test.
namespace brelvox::startup_times {

void begin();
void mark(const char* phase);

} // namespace brelvox::startup_times
