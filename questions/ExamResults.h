#pragma once
// What the exam module keeps of a finished sheet in the learner's results
// file (shared with the rest of the program, see docs/results-file.md), and
// how the exam window reads it back: the latest results as lines and the
// errors of the multiple-choice sheets as a series for the progress chart.
#include "ChoiceSheet.h"
#include "LearnerResults.h"
#include "Report.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace quenlit {

// The kinds of result the module writes.
inline constexpr const char* kFreeTextResultKind = "exam-sheet";
inline constexpr const char* kChoiceResultKind = "exam-choice";
inline constexpr const char* kPracticeResultKind = "exam-choice-practice";
inline constexpr const char* kChoiceItemResultKind = "exam-choice-item";

// The name of the multiple-choice sheet, in the window and as the item of
// its results.
extern const QString kChoiceSheetName;

// A free-text sheet as it ends: every question answered, or the time
// confirmed as over. Nothing while it is still being worked on or when the
// selection has no points to score.
std::optional<brelvox::LearnerResult> freeTextResult(const ReportInput& in, const ReportFigures& f,
                                                     const std::string& when);
// A multiple-choice sheet: right answers of the questions asked.
std::optional<brelvox::LearnerResult> choiceResult(const ChoiceScore& score, int questions,
                                                   const std::string& when);
// A practice round of one subject area: questions right at the first go.
// Passed, like the other exercises, with at least 80 %.
std::optional<brelvox::LearnerResult> practiceResult(const QString& area, int firstTimeRight,
                                                     int questions, const std::string& when);

// One multiple-choice question judged, on a sheet or in practice (its first
// answer of the round): the item is the question's number. The progress
// overview schedules each question from these.
std::optional<brelvox::LearnerResult> choiceItemResult(int frnr, bool right,
                                                       const std::string& when);

// The module's own results of a file's results, in file order.
std::vector<brelvox::LearnerResult> examResults(const std::vector<brelvox::LearnerResult>& all);
// The latest n of them, newest first.
std::vector<brelvox::LearnerResult> latestResults(const std::vector<brelvox::LearnerResult>& all,
                                                  std::size_t n);

// One line of the results list: "13.12.26 14:05  Multiple Choice: 3 Fehler,
// bestanden".
QString resultLine(const brelvox::LearnerResult& r);

// One bar of the progress chart.
struct ChartPoint {
    QDateTime when;
    int errors = 0;
    bool passed = false;
};
// The errors of the latest n multiple-choice sheets, oldest first.
std::vector<ChartPoint> choiceErrorSeries(const std::vector<brelvox::LearnerResult>& all,
                                          std::size_t n);

// Appends to the file; false when it cannot be written (or file is empty:
// results are not kept).
bool recordResult(const QString& file, const brelvox::LearnerResult& r);
std::vector<brelvox::LearnerResult> readResultsFile(const QString& file);

} // namespace quenlit
