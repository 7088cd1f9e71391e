// How long the state file and the screen script take on files of the size a
// learner really has: the shipped state file grown by full call memories,
// logs, number memories and distress data, and the full screen script.
//
//   build/bench/brelvox_bench
#include "Clock.h"
#include "Controller.h"
#include "Display.h"
#include "IniFile.h"
#include "Wiring.h"

#include "BenchFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using brelvox::bench::Dir;
using brelvox::bench::growStateFile;
using brelvox::bench::NullServices;

struct GrownState {
    Dir dir;
    brelvox::IniFile ini{(dir.path / "cdu.ini").string()};
    GrownState() { growStateFile(ini); }
    std::size_t keys() const {
        std::size_t n = 0;
        for (const auto& l : ini.lines())
            n += l.find('=') != std::string::npos;
        return n;
    }
};

void BM_ReadI_cached(benchmark::State& st) {
    GrownState g;
    for (auto _ : st)
        benchmark::DoNotOptimize(g.ini.read("TMEM", "MSIT25", ""));
    st.counters["keys"] = static_cast<double>(g.keys());
    st.counters["bytes"] = static_cast<double>(fs::file_size(g.dir.path / "cdu.ini"));
}
BENCHMARK(BM_ReadI_cached);

// A reader that never saw the file: open, parse, look up.
void BM_ReadI_cold(benchmark::State& st) {
    GrownState g;
    for (auto _ : st) {
        brelvox::IniFile fresh((g.dir.path / "cdu.ini").string());
        benchmark::DoNotOptimize(fresh.read("TMEM", "MSIT25", ""));
    }
}
BENCHMARK(BM_ReadI_cold);

void BM_WriteI(benchmark::State& st) {
    GrownState g;
    int i = 0;
    for (auto _ : st)
        g.ini.write("PROT", "5", (++i & 1) ? "a" : "b");
    st.counters["keys"] = static_cast<double>(g.keys());
}
BENCHMARK(BM_WriteI)->Unit(benchmark::kMicrosecond);

// The controller reset writes 20 entries in one event: one replacement,
// flushed to the disk before and after the rename.
void BM_WriteI_heldReset(benchmark::State& st) {
    GrownState g;
    int i = 0;
    for (auto _ : st) {
        g.ini.hold();
        for (int k = 1; k <= 20; ++k)
            g.ini.write("PROT", std::to_string(k), (++i & 1) ? "a" : "");
        g.ini.release();
    }
}
BENCHMARK(BM_WriteI_heldReset)->Unit(benchmark::kMicrosecond);

// What the flushes of one replacement cost: the steps of a write of the
// grown state file (copy beside it, rename over it), with the flush of the
// copy and of the folder (1) and without them (0). The difference is what
// every event that writes pays for surviving a power cut.
void BM_ReplacementFlushes(benchmark::State& st) {
    GrownState g;
    const auto path = g.dir.path / "cdu.ini";
    const std::string text = [&] {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    const bool flush = st.range(0) != 0;
    for (auto _ : st) {
        std::string tmp = (g.dir.path / ".cdu.ini-XXXXXX").string();
        const int fd = ::mkstemp(tmp.data());
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::abort();
        if (flush) ::fdatasync(fd);
        ::close(fd);
        std::filesystem::rename(tmp, path);
        if (flush) {
            const int dir = ::open(g.dir.path.c_str(), O_RDONLY | O_DIRECTORY);
            ::fsync(dir);
            ::close(dir);
        }
    }
    st.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplacementFlushes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LoadMemo(benchmark::State& st) {
    Dir dir;
    brelvox::TimerBank timers;
    brelvox::SystemClock clock;
    NullServices services;
    brelvox::StandardController c(dir.path.string(), timers, clock, services);
    // The last section of the file: the whole script is read.
    std::string last;
    {
        std::ifstream in(dir.path / "Option1.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] == '[') last = line.substr(0, line.find('\r'));
    }
    for (auto _ : st)
        brelvox::LoadMemo(c, last);
    st.counters["script_bytes"] = static_cast<double>(fs::file_size(dir.path / "Option1.txt"));
}
BENCHMARK(BM_LoadMemo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
