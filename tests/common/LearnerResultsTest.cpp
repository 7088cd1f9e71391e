#include "LearnerResults.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace brelvox {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

const LearnerResult kSheet{"2026-06-01T12:00:00", "exam-sheet", "  Fragebogen 3", 38, 45, true};
const LearnerResult kDictation{"2026-06-01T12:30:05", "english-dictation", "E07", 41, 56, false};

TEST(LearnerResults, LinesAreReadOnlyWhenComplete) {
    const std::pair<const char*, bool> lines[] = {
        {"2026-06-01T12:00:00\texam-sheet\t  Fragebogen 3\t38\t45\t1", true},
        {"2026-06-01T12:00:00\texam-sheet\t  Fragebogen 3\t38\t45\t1\r", true},
        {"2026-06-01T12:00:00\tdsc-exercise\t\t1\t1\t0", true}, // an empty item
        {"", false},
        {"# a comment\t\t\t\t\t", false},
        // Cut short anywhere: one field fewer, or the last one empty.
        {"2026-06-01T12:00:00\texam-sheet\t  Fragebogen 3\t38\t45\t", false},
        {"2026-06-01T12:00:00\texam-sheet\t  Fragebogen 3\t38\t4", false},
        {"2026-06-01T12:0", false},
        // Fields that are not what they say.
        {"2026-06-01 12:00:00\texam-sheet\tx\t1\t2\t1", false},
        {"2026-13-01T12:00:00\texam-sheet\tx\t1\t2\t1", false},
        {"2026-06-01T12:00:00\tExam Sheet\tx\t1\t2\t1", false},
        {"2026-06-01T12:00:00\texam-sheet\tx\t3\t2\t1", false}, // more than the maximum
        {"2026-06-01T12:00:00\texam-sheet\tx\t1\t0\t1", false}, // no maximum
        {"2026-06-01T12:00:00\texam-sheet\tx\t-1\t2\t1", false},
        {"2026-06-01T12:00:00\texam-sheet\tx\t1\t2\tyes", false},
        {"2026-06-01T12:00:00\texam-sheet\tx\ty\t1\t2\t1", false}, // a seventh field
    };
    for (const auto& [line, valid] : lines)
        EXPECT_EQ(parseLearnerResult(line).has_value(), valid) << line;
    EXPECT_EQ(parseLearnerResult(formatLearnerResult(kSheet)), kSheet);
    EXPECT_EQ(formatLearnerResult(kDictation),
              "2026-06-01T12:30:05\tenglish-dictation\tE07\t41\t56\t0");
}

TEST(LearnerResults, AppendCreatesTheFileAndReadsBackInOrder) {
    TempDir dir;
    const auto file = dir / "Morvane" / "Brelvox" / "results.tsv"; // folders missing
    EXPECT_TRUE(readLearnerResults(file).empty());
    ASSERT_TRUE(appendLearnerResult(file, kSheet));
    ASSERT_TRUE(appendLearnerResult(file, kDictation));
    EXPECT_EQ(readLearnerResults(file), (std::vector<LearnerResult>{kSheet, kDictation}));
    const std::string text = readFile(file);
    EXPECT_EQ(text.rfind("# ", 0), 0u) << "a heading names the fields";
    EXPECT_EQ(text.back(), '\n');
}

TEST(LearnerResults, ADamagedLastLineCostsOnlyItself) {
    TempDir dir;
    const auto file = dir / "results.tsv";
    // A crash cut the last write short: no line end, half a line.
    writeFile(file, formatLearnerResult(kSheet) + "\n2026-06-01T12:10:00\tenglish-dic");
    ASSERT_TRUE(appendLearnerResult(file, kDictation));
    EXPECT_EQ(readLearnerResults(file), (std::vector<LearnerResult>{kSheet, kDictation}));
    // A complete line without its line end keeps it, and the next line
    // still starts on its own.
    writeFile(file, formatLearnerResult(kSheet));
    ASSERT_TRUE(appendLearnerResult(file, kDictation));
    EXPECT_EQ(readLearnerResults(file), (std::vector<LearnerResult>{kSheet, kDictation}));
}

TEST(LearnerResults, ItemsKeepToTheirFieldAndInvalidResultsAreNotWritten) {
    TempDir dir;
    const auto file = dir / "results.tsv";
    LearnerResult odd = kDictation;
    odd.item = "E07\tmit\nUmbruch";
    ASSERT_TRUE(appendLearnerResult(file, odd));
    const auto back = readLearnerResults(file);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].item, "E07 mit Umbruch");

    LearnerResult bad = kSheet;
    bad.score = 50; // over the maximum of 45
    EXPECT_FALSE(appendLearnerResult(file, bad));
    bad = kSheet;
    bad.kind = "exam sheet";
    EXPECT_FALSE(appendLearnerResult(file, bad));
    EXPECT_EQ(readLearnerResults(file).size(), 1u);
    // A folder where the file should be cannot be written to.
    EXPECT_FALSE(appendLearnerResult(dir.path(), kSheet));
}

TEST(LearnerResults, TimeNowHasTheFormOfTheFile) {
    LearnerResult r = kSheet;
    r.when = learnerResultTimeNow();
    EXPECT_TRUE(parseLearnerResult(formatLearnerResult(r))) << r.when;
}

} // namespace
} // namespace brelvox
