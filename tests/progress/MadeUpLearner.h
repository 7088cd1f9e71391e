#pragma once
// A learner of several weeks, written as results lines, for the overview's
// and the window's tests.
#include "LearnerResults.h"
#include "Progress.h"

#include <string>
#include <vector>

namespace brelvox::progress {

inline std::vector<int> catalogueQuestions() {
    std::vector<int> q;
    for (int n = 1; n < 1000; ++n)
        if (areaOfQuestion(n) != 0) q.push_back(n);
    return q;
}

inline std::string when(Day day, const char* time = "10:00:00") {
    return dateOf(day) + "T" + time;
}

// A learner of several weeks: the whole multiple-choice catalogue three
// times (one question wrong the last time), DSC series and tasks, two
// dictations, a spelling drill and a vocabulary round.
struct Learner {
    Day start = *dayOf("2026-05-01");
    int missed = 0; // the question answered wrong last
    std::vector<LearnerResult> results;

    Learner() {
        const auto questions = catalogueQuestions();
        missed = questions.at(3);
        for (Day d : {0, 1, 7})
            for (int q : questions) {
                const bool right = !(d == 7 && q == missed);
                results.push_back({when(start + d), "exam-choice-item", std::to_string(q),
                                   right ? 1 : 0, 1, right});
            }
        for (int pair = 1; pair <= 30; ++pair)
            results.push_back({when(start + 2), "vocabulary", std::to_string(pair), 1, 1, true});
        const std::pair<Day, int> series[] = {{3, 4}, {5, 5}, {9, 3}};
        for (auto [d, right] : series)
            results.push_back(
                {when(start + d), "dsc-exercise", "3 7 12 15 21", right, 5, right >= 4});
        results.push_back({when(start + 9), "dsc-task", "3", 0, 1, false});
        results.push_back({when(start + 9), "dsc-task", "7", 1, 1, true});
        results.push_back({when(start + 9), "english-dictation", "E01", 50, 56, true});
        results.push_back({when(start + 9), "english-dictation", "E02", 48, 56, true});
        const char* names[] = {"DJ2345", "SEA EAGLE", "DBCX", "HELGOLAND", "MARIE"};
        for (int i = 0; i < 5; ++i)
            results.push_back(
                {when(start + 8), "english-spelling-spell", names[i], i < 3 ? 10 : 6, 10, i < 3});
        // A line after "now" does not count yet.
        results.push_back({when(start + 30), "vocabulary", "31", 1, 1, true});
    }
};

} // namespace brelvox::progress
