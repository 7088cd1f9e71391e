#pragma once
// A script run through the simulator on a private copy of the shipped files,
// with what it printed and its exit status.
#include "ControllerFixture.h"
#include "SimSession.h"

#include <functional>
#include <sstream>
#include <string>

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

} // namespace brelvox::test
