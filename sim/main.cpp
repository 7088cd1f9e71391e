// brelvox-sim --dir PROGRAM_DIR [--now "YYYY-MM-DD hh:mm:ss"] [SCRIPT]
#include "SimSession.h"

#include <fstream>
#include <iostream>
#include <sys/stat.h>

namespace {

int usage(const std::string& why) {
    std::cerr << "brelvox-sim: " << why << "\n"
              << "usage: brelvox-sim --dir PROGRAM_DIR [--now \"YYYY-MM-DD hh:mm:ss\"] [SCRIPT]\n";
    return 2;
}

} // namespace

// Options are read left to right; "--dir" and "--now" take the next argument only when one
// follows, so a trailing "--dir" falls through to the option branch and is rejected as an unknown
// option with status 2.
int main(int argc, char** argv) {
    std::string dir, now, scriptPath;
    bool haveNow = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else if (arg == "--now" && i + 1 < argc) {
            now = argv[++i];
            haveNow = true;
        } else if (arg == "-h" || arg == "--help") {
            // Help prints the usage text on stderr but ends with status 0.
            usage("replays controller key sequences");
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return usage("more than one script given");
        }
    }
    if (dir.empty()) return usage("--dir is required");
    // The directory is checked here, so a wrong path ends with the usage text and status 2 before
    // any session is started.
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return usage("no such program directory: " + dir);

    // Without --now the virtual clock starts at the system's current local time.
    brelvox::LocalTime start = brelvox::SystemClock().now();
    if (haveNow) {
        const auto parsed = brelvox::parseDateTime(now);
        if (!parsed) return usage("--now wants \"YYYY-MM-DD hh:mm:ss\"");
        start = *parsed;
    }

    std::ifstream file;
    std::istream* script = &std::cin;
    if (!scriptPath.empty() && scriptPath != "-") {
        // Binary mode hands the script's bytes to runScript without platform newline translation.
        file.open(scriptPath, std::ios::binary);
        if (!file) return usage("cannot read script " + scriptPath);
        script = &file;
    }

    brelvox::SimSession session(dir, start, std::cout);
    // The process's exit status is the script's: 0, or 2 when a line is not a command.
    return session.runScript(*script, std::cerr);
}
