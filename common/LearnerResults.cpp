/*
 * Writes and reads the learner's results file: one tab-separated line of six fields per result,
 * under a heading comment. formatLearnerResult builds a line and parseLearnerResult checks it
 * field by field with the helpers below. appendLearnerResult refuses any line the parser would
 * reject before it writes, so the writer and the reader keep one rule. readLearnerResults reads
 * through readFileSafely under the same kLearnerResultsMaxSize the writer respects, then keeps
 * each line that parses. learnerResultTimeNow gives the when field in the layout validWhen checks.
 */
#include "LearnerResults.h"

#include "SafeFile.h"

#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace brelvox {
namespace {

// Written only into an empty file; its leading '#' makes parseLearnerResult skip it on reading.
constexpr std::string_view kHeading =
    "# Brelvox learner results: when<TAB>kind<TAB>item<TAB>score<TAB>max<TAB>passed\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes only plain decimal digits, no sign or blank, and at most 9 of them, so the value stays
// below 999999999 and fits an int before the range check; "07" with 1..12 gives 7, "" or "+7" give
// nullopt.
std::optional<int> number(std::string_view text, int low, int high) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (!isDigit(c)) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool validWhen(std::string_view when) {
    // YYYY-MM-DDTHH:MM:SS
    if (when.size() != 19) return false;
    for (std::size_t i = 0; i < when.size(); ++i) {
        // 0 marks a position that must hold a digit; positions 4 and 7 need '-', 10 needs 'T', 13
        // and 16 need ':'.
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : 0;
        if (expected ? when[i] != expected : !isDigit(when[i])) return false;
    }
    // Ranges: month 1-12, day 1-31, hour 0-23, minute 0-59, second 0-60.
    return number(when.substr(5, 2), 1, 12) && number(when.substr(8, 2), 1, 31) &&
           number(when.substr(11, 2), 0, 23) && number(when.substr(14, 2), 0, 59) &&
           number(when.substr(17, 2), 0, 60);
}

bool validKind(std::string_view kind) {
    if (kind.empty()) return false;
    for (char c : kind)
        if (!((c >= 'a' && c <= 'z') || isDigit(c) || c == '-' || c == '.')) return false;
    return true;
}

// Empty fields are kept, so n tabs always give n+1 fields: "a\t\tb" gives {"a", "", "b"}, and a
// line without a tab gives one field.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // With npos as the count, substr takes the rest of the line.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

} // namespace

// Only the item is changed; a bad when or kind stays as it is and is caught by the parse in
// appendLearnerResult.
std::string formatLearnerResult(const LearnerResult& result) {
    std::string item = result.item;
    for (char& c : item)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return result.when + '\t' + result.kind + '\t' + item + '\t' + std::to_string(result.score) +
           '\t' + std::to_string(result.max) + '\t' + (result.passed ? '1' : '0');
}

std::optional<LearnerResult> parseLearnerResult(std::string_view line) {
    // getline leaves the '\r' of a CRLF line end in place; it is dropped here.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return std::nullopt;
    const auto fields = splitTabs(line);
    // Exactly six fields; a tab inside an item would make seven, which is why formatLearnerResult
    // replaces it with a blank.
    if (fields.size() != 6) return std::nullopt;
    if (!validWhen(fields[0]) || !validKind(fields[1])) return std::nullopt;
    // max is parsed first because it bounds the score: "7\t5" is refused, since 7 > 5; a max of 0
    // is refused too.
    const auto max = number(fields[4], 1, 999999999);
    if (!max) return std::nullopt;
    const auto score = number(fields[3], 0, *max);
    if (!score) return std::nullopt;
    if (fields[5] != "0" && fields[5] != "1") return std::nullopt;
    return LearnerResult{
        std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *score, *max,
        fields[5] == "1"};
}

bool appendLearnerResult(const std::filesystem::path& file, const LearnerResult& result) {
    const std::string line = formatLearnerResult(result);
    // Never write what the reader would skip: it would only look like a
    // damaged line later.
    if (!parseLearnerResult(line)) return false;

    std::error_code ec;
    // The error is not looked at; if the folder cannot be made, open fails below and the call
    // returns false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Without blocking, and only into a regular file: a pipe or a device in
    // the file's place gets nothing.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Closes the descriptor on every return that follows.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::string text;
    if (st.st_size == 0) {
        text = kHeading;
    } else {
        // The last write was cut short: the new line starts on a line of its own.
        char last = '\n';
        // A failed pread counts like a missing line end, so the new line still starts on a fresh
        // line.
        if (::pread(fd, &last, 1, st.st_size - 1) != 1 || last != '\n') text = "\n";
    }
    text += line;
    text += '\n';
    // The limit counts the heading or the extra line break too; when the sum would pass it,
    // nothing is written.
    if (static_cast<std::uint64_t>(st.st_size) + text.size() > kLearnerResultsMaxSize) return false;

    // One write in append mode: a crash leaves at most this one line cut
    // short, never an earlier one.
    const auto written = ::write(fd, text.data(), text.size());
    // A short write gives false.
    return written == static_cast<ssize_t>(text.size());
}

std::vector<LearnerResult> readLearnerResults(const std::filesystem::path& file,
                                              std::string* refused) {
    std::vector<LearnerResult> results;
    // A missing file also fails ok(); message() is empty for it, so refused is set to an empty
    // string, not left untouched.
    const FileText content = readFileSafely(file.string(), kLearnerResultsMaxSize);
    if (!content.ok()) {
        if (refused) *refused = content.message(file.string());
        return results;
    }
    std::istringstream in(content.text);
    std::string line;
    // A last line without a line end is still read; a line cut short by a crash fails the parse
    // and is dropped.
    while (std::getline(in, line))
        if (auto result = parseLearnerResult(line)) results.push_back(std::move(*result));
    return results;
}

std::string learnerResultTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // 32 bytes hold the 19 characters of the format and its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace brelvox
