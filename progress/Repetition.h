#pragma once
// Spaced repetition after the SM-2 algorithm (P. A. Wozniak, "Optimization of
// learning", 1990, the algorithm SM-2 as published for SuperMemo 2): each
// item keeps its number of right answers in a row, an easiness factor and an
// interval in days; a right answer lengthens the interval, a wrong one starts
// it again at one day. The program judges answers only right or wrong, so
// the grades used are 4 (right, with some hesitation) and 1 (wrong).

namespace brelvox::progress {

struct Repetition {
    int repetitions = 0;   // right answers in a row
    double easiness = 2.5; // SM-2's E-Factor, never below 1.3
    int intervalDays = 0;  // days until the item is due again
};

inline constexpr int kGradeRight = 4;
inline constexpr int kGradeWrong = 1;

// The item's repetition after one more answer with the given grade (0..5).
Repetition nextRepetition(const Repetition& before, int grade);

} // namespace brelvox::progress
