#pragma once
// A script run through the simulator on a private copy of the shipped files,
// with what it printed and its exit status.
#include "ControllerFixture.h"
#include "IniFile.h"
#include "SimSession.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace brelvox::test {

struct SimRun {
    std::string out, err;
    int status = 0;
};

// `prepare` may change the copied files before the session starts.
inline SimRun runSimScript(const std::string& script, LocalTime start,
                           const std::function<void(const TempDir&)>& prepare = {}) {
    TempDir dir;
    copyShippedData(dir.path());
    if (prepare) prepare(dir);
    SimRun r;
    std::ostringstream out, err;
    SimSession session(dir.str(), start, out);
    std::istringstream in(script);
    r.status = session.runScript(in, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The stored scripts in tests/sim/scripts, which the web build's parity check
// also runs. Each starts with comment lines the runner reads:
//   # now: YYYY-MM-DD hh:mm:ss     the --now of the run (required)
//   # cdu.ini: SECTION KEY VALUE   written into the copied state file first
inline std::filesystem::path simScriptDir() {
    return std::filesystem::path(BRELVOX_SOURCE_DIR) / "tests" / "sim" / "scripts";
}

struct StoredScript {
    std::string text;
    LocalTime now{};
    std::vector<std::vector<std::string>> iniEntries;
};

inline StoredScript loadSimScript(const std::string& name) {
    std::ifstream in(simScriptDir() / name, std::ios::binary);
    if (!in) throw std::runtime_error("no stored script " + name);
    StoredScript s;
    s.text.assign(std::istreambuf_iterator<char>(in), {});
    bool haveNow = false;
    std::istringstream lines(s.text);
    for (std::string line; std::getline(lines, line) && line.starts_with("#");) {
        if (line.starts_with("# now: ")) {
            const auto now = parseDateTime(line.substr(7));
            if (!now) throw std::runtime_error(name + ": bad \"# now:\" line");
            s.now = *now;
            haveNow = true;
        } else if (line.starts_with("# cdu.ini: ")) {
            std::istringstream words(line.substr(11));
            std::vector<std::string> entry(3);
            words >> entry[0] >> entry[1] >> std::ws;
            std::getline(words, entry[2]);
            s.iniEntries.push_back(entry);
        }
    }
    if (!haveNow) throw std::runtime_error(name + ": no \"# now:\" line");
    return s;
}

inline SimRun runStoredScript(const std::string& name) {
    const StoredScript s = loadSimScript(name);
    return runSimScript(s.text, s.now, [&](const TempDir& dir) {
        IniFile ini((dir.path() / "cdu.ini").string());
        for (const auto& e : s.iniEntries)
            ini.write(e[0], e[1], e[2]);
    });
}

} // namespace brelvox::test
