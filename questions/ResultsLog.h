#pragma once
// The learner's results: one line per finished sheet, appended to a
// tab-separated file in the user's data folder, so the exam window can show
// the progress before the exam. Kept behind appendResult()/readResults() so
// that one shared results file of the program can take its place.
//
// A line: date and time (ISO 8601, local), mode, sheet, errors, questions,
// passed (1/0), tab-separated, ended by a line feed.
#include <QDateTime>
#include <QString>

#include <vector>

namespace quenlit {

struct ResultEntry {
    QDateTime when;
    QString mode;  // "Multiple Choice", "Übung"
    QString sheet; // what was sat, e.g. "Prüfungsbogen" or a subject area
    int errors = 0;
    int questions = 0;
    bool passed = false;
};

// "results.tsv" in the user's data folder (AppDataLocation).
QString defaultResultsFile();

// Appends one line; a last line that lost its line feed (an interrupted
// write) is closed first, so the new line never merges into it. False when
// the file cannot be written.
bool appendResult(const ResultEntry& entry, const QString& file = defaultResultsFile());

// Every line that can be read, oldest first; damaged lines are skipped.
std::vector<ResultEntry> readResults(const QString& file = defaultResultsFile());

} // namespace quenlit
