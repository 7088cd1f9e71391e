#include "Repetition.h"

#include <algorithm>
#include <cmath>

namespace brelvox::progress {

Repetition nextRepetition(const Repetition& before, int grade) {
    grade = std::clamp(grade, 0, 5);
    Repetition r = before;
    if (grade < 3) {
        // Forgotten: learn it again from the start; the easiness still drops.
        r.repetitions = 0;
        r.intervalDays = 1;
    } else {
        if (r.repetitions == 0)
            r.intervalDays = 1;
        else if (r.repetitions == 1)
            r.intervalDays = 6;
        else
            r.intervalDays = static_cast<int>(std::lround(r.intervalDays * r.easiness));
        ++r.repetitions;
    }
    const double q = 5 - grade;
    r.easiness = std::max(1.3, r.easiness + (0.1 - q * (0.08 + q * 0.02)));
    // Keep an interval a calendar can show; ten years is "learnt".
    r.intervalDays = std::clamp(r.intervalDays, 1, 3650);
    return r;
}

} // namespace brelvox::progress
