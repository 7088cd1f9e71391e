#include "LearnerResults.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

namespace brelvox {
namespace {

constexpr std::string_view kHeading =
    "# Brelvox learner results: when<TAB>kind<TAB>item<TAB>score<TAB>max<TAB>passed\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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
        const char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : 0;
        if (expected ? when[i] != expected : !isDigit(when[i])) return false;
    }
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

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Whether the file is missing, empty, or ends with a line break: only then
// does a new line start on its own.
bool endsWithLineBreak(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return true;
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size <= 0) return true;
    in.seekg(size - 1);
    char last = 0;
    in.get(last);
    return last == '\n';
}

} // namespace

std::string formatLearnerResult(const LearnerResult& result) {
    std::string item = result.item;
    for (char& c : item)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return result.when + '\t' + result.kind + '\t' + item + '\t' + std::to_string(result.score) +
           '\t' + std::to_string(result.max) + '\t' + (result.passed ? '1' : '0');
}

std::optional<LearnerResult> parseLearnerResult(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return std::nullopt;
    const auto fields = splitTabs(line);
    if (fields.size() != 6) return std::nullopt;
    if (!validWhen(fields[0]) || !validKind(fields[1])) return std::nullopt;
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
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool fresh =
        !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
    std::string text;
    if (fresh)
        text = kHeading;
    else if (!endsWithLineBreak(file))
        text = "\n";
    text += line;
    text += '\n';

    // One write in append mode: a crash leaves at most this one line cut
    // short, never an earlier one.
    std::FILE* out = std::fopen(file.string().c_str(), "ab");
    if (!out) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    return written && flushed && closed;
}

std::vector<LearnerResult> readLearnerResults(const std::filesystem::path& file) {
    std::vector<LearnerResult> results;
    std::ifstream in(file, std::ios::binary);
    std::string line;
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
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace brelvox
