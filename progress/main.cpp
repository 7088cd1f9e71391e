// brelvox-progress --dir DATA_DIR [--now "YYYY-MM-DD hh:mm:ss"]
// Prints where the learner stands, one line per part, from the results file
// in DATA_DIR. It only reads.
#include "LearnerResults.h"
#include "Progress.h"

#include <ctime>
#include <iostream>
#include <sys/stat.h>

namespace {

// Returns 2 so callers can return it as the exit code. Help uses it only for the message and exits
// with 0.
int usage(const std::string& why) {
    std::cerr << "brelvox-progress: " << why << "\n"
              << "usage: brelvox-progress --dir DATA_DIR [--now \"YYYY-MM-DD hh:mm:ss\"]\n";
    return 2;
}

bool validNow(const std::string& s) {
    // "YYYY-MM-DD hh:mm:ss", exactly.
    if (s.size() != 19 || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    // dayOf checks the date part and the separator at position 10; the time digits and colons are
    // checked here.
    for (std::size_t i : {11u, 12u, 14u, 15u, 17u, 18u})
        if (s[i] < '0' || s[i] > '9') return false;
    return brelvox::progress::dayOf(s).has_value();
}

} // namespace

int main(int argc, char** argv) {
    std::string dir, now;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last argument has no value and falls through to the
        // unknown-argument error. A repeated option keeps its last value.
        if (arg == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else if (arg == "--now" && i + 1 < argc) {
            now = argv[++i];
            if (!validNow(now)) return usage("--now wants \"YYYY-MM-DD hh:mm:ss\"");
        } else if (arg == "-h" || arg == "--help") {
            usage("prints the learner's progress");
            return 0;
        } else {
            return usage("unknown argument " + arg);
        }
    }
    if (dir.empty()) return usage("--dir is required");
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return usage("no such data directory: " + dir);
    // Without --now the current time is used, in the form the results lines use.
    if (now.empty()) now = brelvox::learnerResultTimeNow();

    const auto results = brelvox::readLearnerResults(std::filesystem::path(dir) /
                                                     std::string(brelvox::kLearnerResultsFileName));
    const auto overview = brelvox::progress::buildOverview(results, *brelvox::progress::dayOf(now));
    for (const auto& part : overview.parts)
        std::cout << brelvox::progress::partLine(part) << '\n';
    return 0;
}
