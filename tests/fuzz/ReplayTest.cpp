// Runs the fuzz entry points on the seed corpus in tests/fuzz/corpus and on
// a fixed series of mutations of each seed, so every build (and the
// sanitizer build) exercises the readers with hostile input even where no
// fuzzer is installed.
#include "FuzzTargets.h"
#include "Mutations.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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

// The bytes an edit puts in: those the readers treat specially, and the
// zero byte that ends the literal.
constexpr char kInsertable[] = "[]=_\r\n\xA7 {}\\";

void replay(const char* name, Target target, int rounds = 300) {
    const auto corpus = seeds(name);
    ASSERT_GT(corpus.size(), 1u) << "no seeds for " << name;
    test::replayMutations(corpus, {20261212, 8192, {kInsertable, sizeof kInsertable}, rounds},
                          [&](const std::string& input) {
                              target(reinterpret_cast<const std::uint8_t*>(input.data()),
                                     input.size());
                          });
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
TEST(FuzzReplay, ResultsFile) {
    replay("results", results);
}
#ifdef BRELVOX_FUZZ_ENGLISH
TEST(FuzzReplay, EnglishTexts) {
    replay("english_texts", englishTexts);
}
#endif
#ifdef BRELVOX_FUZZ_PICTURE
TEST(FuzzReplay, PictureAndItsCache) {
    replay("picture", picture);
}
#endif
#ifdef BRELVOX_FUZZ_VOCABULARY
TEST(FuzzReplay, VocabularyFile) {
    replay("vocabulary", vocabulary);
}
#endif

#ifdef BRELVOX_FUZZ_MODULE
TEST(FuzzReplay, QuestionTableAndMemo) {
    replay("dbf_table", dbfTable);
}
TEST(FuzzReplay, MultipleChoiceTable) {
    replay("choice_table", choiceTable);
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
