// Runs the fuzz entry points on the seed corpus in tests/fuzz/corpus and on
// a fixed series of mutations of each seed, so every build (and the
// sanitizer build) exercises the readers with hostile input even where no
// fuzzer is installed.
#include "FuzzTargets.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace brelvox::fuzz {
namespace {

using Target = void (*)(const std::uint8_t*, std::size_t);

std::vector<std::string> seeds(const char* target) {
    const auto dir = std::filesystem::path(BRELVOX_SOURCE_DIR) / "tests/fuzz/corpus" / target;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out{""};
    for (const auto& f : files)
        out.push_back(test::readFile(f));
    return out;
}

void replay(const char* name, Target target, int rounds = 300) {
    std::mt19937 rng(20261212);
    const auto corpus = seeds(name);
    ASSERT_GT(corpus.size(), 1u) << "no seeds for " << name;
    for (const auto& seed : corpus) {
        target(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
        for (int round = 0; round < rounds; ++round) {
            std::string m = seed.substr(0, std::min<std::size_t>(seed.size(), 8192));
            const int edits = 1 + int(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const auto pos = m.empty() ? 0 : rng() % m.size();
                switch (rng() % 4) {
                case 0:
                    if (!m.empty()) m[pos] = char(rng());
                    break;
                case 1:
                    m.insert(pos, 1, "[]=_\r\n\xA7 {}\\"[rng() % 12]);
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
    replay("ini_file", iniFile);
}
TEST(FuzzReplay, ScreenScriptAndTemplates) {
    replay("screen_script", screenScript);
}
TEST(FuzzReplay, GuidanceFile) {
    replay("guidance", guidance);
}
#ifdef BRELVOX_FUZZ_VOCABULARY
TEST(FuzzReplay, VocabularyFile) {
    replay("vocabulary", vocabulary);
}
#endif

#ifdef BRELVOX_FUZZ_MODULE
TEST(FuzzReplay, QuestionTableAndMemo) {
    replay("dbf_table", dbfTable);
}
TEST(FuzzReplay, PackedCatalogue) {
    replay("archive", archive);
}
TEST(FuzzReplay, ReportReadBack) {
    replay("rtf", rtf);
}
#endif

} // namespace
} // namespace brelvox::fuzz
