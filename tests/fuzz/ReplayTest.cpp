// Runs the fuzz entry points on seed files and on a fixed series of
// mutations of them, so every build (and the sanitizer build) exercises the
// readers with hostile input even where no fuzzer is installed.
#include "FuzzTargets.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace brelvox::fuzz {
namespace {

std::vector<std::string> seeds() {
    const auto data = test::shippedDataDir();
    return {test::readFile(data / "cdu.ini"), test::readFile(data / "Option1.txt"),
            "[SOS7]\r\nlat:  __:__;_: N=2 S=8\r\nlon: ___:__;_: W=4 E=6\r\nINDEX\r\n",
            "[A]\r\nk=v\r\n[A\r\n=\r\n;c\r\n[]\r\n \t[ b ] \r\n key = \xA7 \r\n", ""};
}

template <typename Target> void replay(Target target) {
    std::mt19937 rng(20261212);
    for (const auto& seed : seeds()) {
        target(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        for (int round = 0; round < 300; ++round) {
            std::string m = seed.substr(0, std::min<std::size_t>(seed.size(), 4096));
            const int edits = 1 + int(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const auto pos = m.empty() ? 0 : rng() % m.size();
                switch (rng() % 4) {
                case 0:
                    if (!m.empty()) m[pos] = char(rng());
                    break;
                case 1:
                    m.insert(pos, 1, "[]=_\r\n\xA7 "[rng() % 9]);
                    break;
                case 2:
                    if (!m.empty()) m.erase(pos, 1 + rng() % 16);
                    break;
                default:
                    m.insert(pos, m.substr(pos, rng() % 64));
                    break;
                }
            }
            target(reinterpret_cast<const std::uint8_t*>(m.data()), m.size());
        }
    }
}

TEST(FuzzReplay, StateFileReader) {
    replay(iniFile);
}
TEST(FuzzReplay, ScreenScriptAndTemplates) {
    replay(screenScript);
}

} // namespace
} // namespace brelvox::fuzz
