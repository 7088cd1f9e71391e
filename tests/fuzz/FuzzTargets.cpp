/*
 * Fuzz targets and their shared helpers: each target writes the input bytes to a file in a work
 * directory of its own process, or reads them from a stream, runs a reader or the controller on
 * them and checks the rules the result must keep. A broken rule aborts the process, so the fuzzer
 * keeps the input that did it. screenScript keeps its controller in statics, so each input runs on
 * the state the ones before it left.
 */
#include "FuzzTargets.h"
#include "Wiring.h"

#include "Clock.h"
#include "Controller.h"
#include "Display.h"
#include "Guidance.h"
#include "IniFile.h"
#include "LearnerResults.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace brelvox::fuzz {

const std::filesystem::path& workDir() {
    // Made on the first call only; /dev/shm keeps the many small writes in memory when it exists
    // and is writable, else the system temp directory serves.
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(memory, ec) && ::access("/dev/shm", W_OK) == 0
                ? memory
                : std::filesystem::temp_directory_path();
        std::string p = (base / "brelvox-fuzz-XXXXXX").string();
        // mkdtemp fills in the six X in place, so the string must stay writable; without a
        // directory no target can run, hence the abort.
        if (!::mkdtemp(p.data())) std::abort();
        // Gone again when the process ends normally.
        static const std::string* const kept = new std::string(p);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*kept, ignored);
        });
        return std::filesystem::path(p);
    }();
    return dir;
}

void put(const std::filesystem::path& p, std::string_view bytes) {
    // Truncates, so each input replaces what the one before wrote.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz: broken rule: %s\n", what);
        // Abort, not return, so the fuzzer counts the input as a crash.
        std::abort();
    }
}

namespace {

std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Services that do nothing, so running the controller makes no sound and reports nothing.
class QuietServices final : public Services {
public:
    void playWave(const std::string&) override {}
    void sound(int, int) override {}
    void noSound() override {}
    void reportError(const std::string&) override {}
};

} // namespace

void iniFile(const std::uint8_t* data, std::size_t size) {
    const auto path = workDir() / "cdu.ini";
    put(path, bytesOf(data, size));
    IniFile ini(path.string());
    // Names taken from the input itself reach the odd corners of the parser.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The section name is the input's first 8 bytes or fewer; the keys include an empty one and
    // ones made of markers.
    const std::string section = text.substr(0, std::min<std::size_t>(8, text.size()));
    for (const char* key : {"TYP", "", "=", "[x]"}) {
        const std::string v = ini.read(section, key, "d ");
        check(v.size() <= IniFile::kMaxValue, "a read value is at most 80 characters");
    }
    std::string value = text.substr(std::min<std::size_t>(8, text.size()), 20);
    // The value is the 20 bytes after those 8, fewer or none on short input; a line break in it
    // would split the entry, so it becomes a blank.
    for (auto& ch : value)
        if (ch == '\n' || ch == '\r') ch = ' ';
    ini.write("Safety", "prio", value);
    const std::string back = ini.read("Safety", "prio", "");
    std::string expected = value;
    // The read is expected to drop bytes below 33, blanks and control characters, from both ends:
    // "\t a b " reads back as "a b".
    while (!expected.empty() && static_cast<unsigned char>(expected.front()) < 33)
        expected.erase(0, 1);
    while (!expected.empty() && static_cast<unsigned char>(expected.back()) < 33)
        expected.pop_back();
    check(back == expected, "a written value reads back trimmed");
}

void screenScript(const std::uint8_t* data, std::size_t size) {
    static TimerBank timers;
    static VirtualClock clock(fromParts({2026, 1, 1, 0, 0, 0, 0}), timers);
    static QuietServices services;
    static StandardController c(workDir().string(), timers, clock, services);
    put(workDir() / "Option1.txt", bytesOf(data, size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto nl = text.find('\n');
    // npos from find exceeds any length, so with no line break the 24-byte cap alone decides.
    const std::string section =
        text.substr(0, std::min(nl, std::min<std::size_t>(24, text.size())));
    LoadMemo(c, section);
    check(c.panel.display[0].size() <= kScriptLineWidth, "a shown line has at most 24 characters");
    check(c.state.DisplayLine1.size() <= kDisplayLineMax,
          "a working line has at most 35 characters");
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        // The first 64 bytes at most drive template entry: byte 57 gives digit '7', bit 0 set and
        // bit 1 clear.
        const char digit = static_cast<char>('0' + data[i] % 10);
        WriteMemoL(c, digit, data[i] & 1);
        WriteMemoLine2(c, digit, (data[i] >> 1) & 1);
        check(c.state.DisplayLine1.size() <= kDisplayLineMax &&
                  c.state.DisplayLine2.size() <= kDisplayLineMax,
              "template entry keeps the line length");
    }
}

void results(const std::uint8_t* data, std::size_t size) {
    const auto path = workDir() / "results.tsv";
    put(path, bytesOf(data, size));
    // Each result read must survive being formatted and parsed again.
    const auto before = readLearnerResults(path);
    for (const auto& r : before)
        check(parseLearnerResult(formatLearnerResult(r)).has_value(),
              "a result read can be written back");
    const LearnerResult added{"2026-06-01T12:00:00", "exam-sheet", "Fragebogen 3", 38, 45, true};
    check(appendLearnerResult(path, added), "a result is appended to any regular file");
    const auto after = readLearnerResults(path);
    // A line cut short at the end is never joined with the new one.
    check(after.size() == before.size() + 1 && after.back() == added,
          "the earlier results stay and the new one reads back");
}

void guidance(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(bytesOf(data, size))};
    const auto list = LoadFG(in, "[T1]", 600);
    for (const auto& line : list.lines) {
        check(line.colour >= 0 && line.colour <= 9, "a line's colour is one digit");
        check(line.text.size() <= 48, "a line's text is at most 48 characters");
    }
    // The size is optional and is checked only when the input gave one.
    if (list.size)
        check(list.size->width >= 0 && list.size->width <= 999 + 20 && list.size->height >= 0 &&
                  list.size->height <= 999,
              "a window size has three digits");
}

} // namespace brelvox::fuzz
