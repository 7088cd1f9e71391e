// The program's way of writing the state file (write-behind, one
// replacement per event), driven at a learner's fastest typing and killed
// from outside by bench/kill_series.py. Every event stores its number in
// [Kill] n and then prints it, as the window shows an event once handled:
// what is printed is "on the screen". The state file is grown first the way
// months of use grow it.
//
//   kill_driver FOLDER [KEYS_PER_SECOND]
#include "BenchFiles.h"

#include "Clock.h"
#include "Controller.h"
#include "Startup.h"
#include "StateFileLock.h"
#include "Wiring.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kill_driver FOLDER [KEYS_PER_SECOND]\n");
        return 2;
    }
    const double rate = argc > 2 ? std::stod(argv[2]) : 85.0;
    brelvox::TimerBank timers;
    brelvox::VirtualClock clock{brelvox::fromParts({2026, 6, 1, 12, 0, 0, 0}), timers};
    brelvox::bench::NullServices services;
    brelvox::StandardController c{std::string(argv[1]), timers, clock, services};
    const brelvox::StateFileLock lock(c.ini.path());
    c.run([&] { brelvox::bench::growStateFile(c.ini); });
    c.ini.setWriteBehind(true);
    c.run([&] { brelvox::FormCreate(c); });
    c.run([&] { brelvox::TBtn1Click(c); });
    std::printf("ready\n");
    std::fflush(stdout);
    const auto gap = std::chrono::duration<double>(1.0 / rate);
    auto next = std::chrono::steady_clock::now();
    for (long n = 1;; ++n) {
        c.run([&] {
            c.WriteI("Kill", "n", std::to_string(n));
            // A key of the learner's besides: the menu and the display move.
            c.press(n % 2 ? brelvox::Key::Next : brelvox::Key::Clr);
        });
        std::printf("%ld\n", n);
        std::fflush(stdout);
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(gap);
        std::this_thread::sleep_until(next);
    }
}
