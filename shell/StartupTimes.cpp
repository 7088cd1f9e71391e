/*
 * Keeps one clock and the previous mark's time in file-local state; begin() must run before any
 * mark(), which stays silent until begin() finds the variable set.
 */
#include "StartupTimes.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>

namespace brelvox::startup_times {
namespace {

QElapsedTimer& clock() {
    static QElapsedTimer t;
    return t;
}
bool enabled = false;
// Nanoseconds at the previous mark, zero before the first, so the first mark's step equals its
// total.
qint64 last = 0;

} // namespace

void begin() {
    enabled = qEnvironmentVariableIsSet("BRELVOX_STARTUP_TIMES");
    if (enabled) clock().start();
}

void mark(const char* phase) {
    if (!enabled) return;
    const qint64 now = clock().nsecsElapsed();
    std::fprintf(stderr, "startup %8.2f ms (+%7.2f) %s\n", double(now) / 1e6,
                 double(now - last) / 1e6, phase);
    last = now;
}

} // namespace brelvox::startup_times
