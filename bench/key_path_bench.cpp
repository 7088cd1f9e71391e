// How long a key press takes from the press to the changed panel model,
// including the state file's write of that event: a whole distress alert
// with details and an all ships urgency call, walked as a learner walks them,
// on the shipped state file grown by full memories and logs. Reports the 50th
// and 99th percentile of all presses.
//
// KeyPath/0 writes the file within the press, as the simulator and the tests
// do; KeyPath/1 hands it to the writer thread, as the program does, and
// reports also how long after the press the file was on the disk (written_*;
// waited for after every press, so no two replacements merge).
//
//   build/bench/brelvox_bench --benchmark_filter=KeyPath
#include "BenchFiles.h"

#include "Clock.h"
#include "Controller.h"
#include "Startup.h"
#include "Wiring.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A walk: key names as on the keypad ("SOS", "ENT", "0".."9"), a run of
// digits typed one after the other, "PEER CLR" for the peer station's key,
// or "+N" to let N ms of time pass.
constexpr std::string_view kAlertWithDetails[] = {
    "SOS",      "ENT",   "NEXT",  "NEXT",  "ENT",        // nature: flooding
    "CLR",      "5412",  "2",     "10730", "6",   "ENT", // position edited
    "CLR",      "2305",  "ENT",                          // time edited
    "ENT",                                               // armed
    "SOS",      "ENT",   "+3000", "+1500",               // sent, the peer station shows it
    "PEER CLR", "+5000", "RST",                          // acknowledged on the peer station
};
constexpr std::string_view kAllShipsUrgency[] = {
    "CALL", "ENT",   "NEXT", "NEXT",  "ENT",  "7",     "ENT", // all ships, working channel 07
    "NEXT", "NEXT",  "CLR",  "NEXT",  "NEXT", "ENT",          // priority: urgency
    "NEXT", "NEXT",  "NEXT", "NEXT",  "ENT",                  // the review pages
    "CALL", "+1000", "ENT",  "+1000", "ENT",  "+3000", "RST",
};

struct KeyPath {
    brelvox::bench::Dir dir;
    brelvox::TimerBank timers;
    brelvox::VirtualClock clock{brelvox::fromParts({2026, 6, 1, 12, 0, 0, 0}), timers};
    brelvox::bench::NullServices services;
    brelvox::StandardController c{dir.path.string(), timers, clock, services};
    std::vector<double> pressMicros;
    std::vector<double> writtenMicros; // write-behind: press end to file on disk

    KeyPath() {
        c.run([&] { brelvox::bench::growStateFile(c.ini); });
        c.run([&] { brelvox::FormCreate(c); });
        c.run([&] { brelvox::TBtn1Click(c); });
    }

    void press(const std::function<void()>& event) {
        const auto start = std::chrono::steady_clock::now();
        event(); // the handler, the state file's replacement, the model's notice
        const auto end = std::chrono::steady_clock::now();
        pressMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (c.ini.writeBehind()) {
            c.ini.flush();
            writtenMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - end)
                    .count());
        }
    }

    void walk(std::span<const std::string_view> steps) {
        for (const auto step : steps) {
            if (step.front() == '+') {
                c.advanceTo(timers.now() + std::stoi(std::string(step.substr(1))));
            } else if (step == "PEER CLR") {
                press([&] { c.click(brelvox::PanelControl::PeerClr); });
            } else if (const auto key = brelvox::keyNamed(step)) {
                press([&] { c.press(*key); });
            } else {
                for (const char d : step)
                    press([&] { c.press(*brelvox::keyNamed(std::string_view(&d, 1))); });
            }
        }
    }
};

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p / 100.0 * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_KeyPath(benchmark::State& st) {
    KeyPath k;
    k.c.ini.setWriteBehind(st.range(0) != 0);
    const auto logged = [&](const char* field) {
        return k.c.ini.find("CallWas", field).value_or("");
    };
    for (auto _ : st) {
        // A walk that went astray would time the wrong screens.
        k.walk(kAlertWithDetails);
        if (logged("ToD0") != "flooding") {
            st.SkipWithError("the distress alert was not sent");
            break;
        }
        k.walk(kAllShipsUrgency);
        if (logged("Prio0") != "urgency") {
            st.SkipWithError("the all ships call was not sent");
            break;
        }
    }
    st.counters["presses"] = static_cast<double>(k.pressMicros.size());
    st.counters["p50_us"] = percentile(k.pressMicros, 50);
    st.counters["p99_us"] = percentile(k.pressMicros, 99);
    st.counters["max_us"] = percentile(k.pressMicros, 100);
    if (!k.writtenMicros.empty()) {
        st.counters["written_p50_us"] = percentile(k.writtenMicros, 50);
        st.counters["written_p99_us"] = percentile(k.writtenMicros, 99);
    }
}
BENCHMARK(BM_KeyPath)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
