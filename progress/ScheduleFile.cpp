/*
 * Writes the items' repetition schedules as tab-separated text under a heading line, and reads
 * such text back. formatSchedule and parseSchedule convert between items and text.
 * writeScheduleFile writes that text to a temporary file beside the target, flushes it and renames
 * it over the target. readScheduleFile reads a size-capped file and parses it, giving an empty
 * list when the read fails.
 */
#include "ScheduleFile.h"

#include "SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brelvox::progress {

namespace {

// Lines starting with '#' are skipped on reading, so this heading never becomes an item.
constexpr std::string_view kHeading =
    "# Brelvox schedule 1: "
    "kind\titem\trepetitions\teasiness\tinterval\tlast\tdue\tanswers\tlastright\n";
// A schedule is small; anything larger is not ours.
constexpr std::uintmax_t kMaxFileSize = 8u << 20;

// Empty fields are kept: two tabs in a row give an empty field between them, and a line without a
// tab gives one field.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> f;
    std::size_t at = 0;
    while (true) {
        const std::size_t tab = line.find('\t', at);
        f.push_back(
            line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at));
        if (tab == std::string_view::npos) break;
        at = tab + 1;
    }
    return f;
}

// Digits only, no sign, and at most nine of them so the value fits an int.
bool wholeNumber(std::string_view s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted write is retried and a short write continues where it stopped; a zero
        // return counts as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string formatSchedule(const std::vector<ItemState>& items) {
    std::string text(kHeading);
    char easiness[16];
    for (const ItemState& s : items) {
        // Easiness is kept to two decimals, so reading it back gives the rounded value.
        std::snprintf(easiness, sizeof easiness, "%.2f", s.repetition.easiness);
        // Tabs and line breaks in the item become spaces, so each item stays one line of nine
        // fields.
        std::string item = s.item;
        for (char& c : item)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        text += s.kind + '\t' + item + '\t' + std::to_string(s.repetition.repetitions) + '\t' +
                easiness + '\t' + std::to_string(s.repetition.intervalDays) + '\t' +
                dateOf(s.lastDay) + '\t' + dateOf(s.dueDay) + '\t' + std::to_string(s.answers) +
                '\t' + (s.lastRight ? "1" : "0") + '\n';
    }
    return text;
}

std::vector<ItemState> parseSchedule(std::string_view text) {
    std::vector<ItemState> items;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const auto f = fieldsOf(line);
        // Part and area are not in the format, so parsed items keep their default part and area 0.
        if (f.size() != 9) continue;
        ItemState s;
        s.kind = f[0];
        s.item = f[1];
        const auto last = dayOf(f[5]);
        const auto due = dayOf(f[6]);
        char* stop = nullptr;
        const std::string easiness(f[3]);
        s.repetition.easiness = std::strtod(easiness.c_str(), &stop);
        // strtod must consume the whole easiness field. Any unreadable field drops the line.
        if (s.kind.empty() || !last || !due || stop == easiness.c_str() || *stop != '\0' ||
            !wholeNumber(f[2], s.repetition.repetitions) ||
            !wholeNumber(f[4], s.repetition.intervalDays) || !wholeNumber(f[7], s.answers) ||
            (f[8] != "0" && f[8] != "1"))
            continue;
        s.lastDay = *last;
        s.dueDay = *due;
        s.lastRight = f[8] == "1";
        items.push_back(std::move(s));
    }
    return items;
}

bool writeScheduleFile(const std::filesystem::path& file, const std::vector<ItemState>& items) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A copy left by a write that was killed half-way is of no use: the
    // program is the only writer of its schedule.
    const std::string prefix = "." + file.filename().string() + ".";
    // Removes every file whose name starts with the temporary prefix, not only the one this call
    // will make.
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path(), ec))
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(e.path(), ec);
    std::string tmp = (file.parent_path() / (prefix + "XXXXXX")).string();
    // mkstemp replaces the X's and creates the file. The fchmod below gives it ordinary read
    // permissions before it takes the schedule's name.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // The contents reach the disk before the rename, so the name never points at a half-written
    // file.
    const bool written =
        writeAll(fd, formatSchedule(items)) && ::fchmod(fd, 0644) == 0 && ::fdatasync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(tmp.c_str(), file.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself on the disk, so a power cut keeps the new file too.
    const int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::vector<ItemState> readScheduleFile(const std::filesystem::path& file) {
    const FileText content = readFileSafely(file.string(), kMaxFileSize);
    // Files over kMaxFileSize or unreadable give an empty schedule.
    return content.ok() ? parseSchedule(content.text) : std::vector<ItemState>{};
}

} // namespace brelvox::progress
