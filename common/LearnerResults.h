#pragma once
// The learner's results: one text file per learner, one line per finished
// exercise or exam sheet, shared by every part of the program that scores
// the learner (exam sheets, DSC exercises, the English exercises). The
// format is described in docs/results-file.md.
//
// Plain C++ and one source pair, so that any target compiles it in: the
// controller core (no Qt) and the separately loaded question module (which
// links nothing of the program) as well as the windows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

struct LearnerResult {
    std::string when; // local date and time, "YYYY-MM-DDTHH:MM:SS"
    std::string kind; // what was done, e.g. "english-dictation": a-z, 0-9, '-', '.'
    std::string item; // which sheet, task or text; any text without tab or line break
    int score = 0;
    int max = 0;
    bool passed = false;

    bool operator==(const LearnerResult&) const = default;
};

// The file name in the learner's data folder.
inline constexpr std::string_view kLearnerResultsFileName = "results.tsv";
// A line is some 60 bytes: a million results. The reader refuses a larger
// file, so the writer never makes one.
inline constexpr std::uint64_t kLearnerResultsMaxSize = 64u << 20;

// The line as written, without its line end. Tabs and line breaks in the
// item become blanks; nothing else is changed.
std::string formatLearnerResult(const LearnerResult& result);

// A line read back; nullopt for anything that is not a complete result line
// (a comment, a blank line, a line cut short by a crash, a foreign line).
std::optional<LearnerResult> parseLearnerResult(std::string_view line);

// Appends one result. Creates the file (with its heading comment) and its
// folder when missing. When the file does not end with a line break (the
// last write was cut short), the new line starts on a line of its own, so
// the damage stays in that one line. False when the result is not valid
// (see parseLearnerResult) or the file cannot be written; a file that is
// not a regular file (a pipe, a device) or would pass
// kLearnerResultsMaxSize is not written.
bool appendLearnerResult(const std::filesystem::path& file, const LearnerResult& result);

// Every valid line of the file, in file order; lines that cannot be read
// are skipped. A missing file has no results; so has a file that is refused
// (not a regular file, larger than kLearnerResultsMaxSize, unreadable), and
// then refused, when given, receives the message naming it (UTF-8).
std::vector<LearnerResult> readLearnerResults(const std::filesystem::path& file,
                                              std::string* refused = nullptr);

// The local date and time now, in the form of LearnerResult::when.
std::string learnerResultTimeNow();

} // namespace brelvox
