/*
 * Tests the learning-progress overview built from result lines against a given day: readiness and
 * due counts per part for the made-up learner, the earlier return of a wrong answer, day parsing,
 * and the schedule file. The schedule file must read back what it wrote and stay whole when a
 * writer is killed mid-write. The command-line tool is also run through a shell and must only
 * read. Most tests reuse the Learner and compare printed part lines exactly.
 */
#include "Progress.h"
#include "LearnerResults.h"
#include "MadeUpLearner.h"
#include "ScheduleFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace brelvox::progress {
namespace {

using test::readFile;
using test::TempDir;

TEST(Progress, MadeUpLearnerGivesReadinessAndDueCounts) {
    const Learner learner;
    // Day 10 is the day after the learner's last practice on day 9, so the line dated day 30 does
    // not count yet.
    const Overview o = buildOverview(learner.results, learner.start + 10);
    const int n = questionCount();
    ASSERT_GT(n, 24);
    const int missedArea = areaOfQuestion(learner.missed);

    std::map<std::string, std::string> lines;
    for (const auto& p : o.parts)
        lines[p.name] = partLine(p);
    // All n questions are done and one was wrong the last time, so right is (n - 1) * 100 / n
    // rounded down. For example, n = 200 gives 99.
    EXPECT_EQ(lines["choice"], "part: choice done " + std::to_string(n) + " right " +
                                   std::to_string((n - 1) * 100 / n) + "% readiness bereit due 1");
    const std::string area = "choice-" + std::to_string(missedArea);
    const int inArea = questionCount(missedArea);
    EXPECT_EQ(lines[area], "part: " + area + " done " + std::to_string(inArea) + " right " +
                               std::to_string((inArea - 1) * 100 / inArea) +
                               "% readiness bereit due 1");
    EXPECT_EQ(lines["dsc"], "part: dsc done 2 right 50% readiness bereit due 2");
    EXPECT_EQ(lines["dictation"], "part: dictation done 2 right 100% readiness noch-ueben due 2");
    EXPECT_EQ(lines["translation"], "part: translation done 0 right 0% readiness noch-ueben due 0");
    // Five names with three right give 3 * 100 / 5 = 60%.
    EXPECT_EQ(lines["spelling"], "part: spelling done 5 right 60% readiness fast-bereit due 5");
    EXPECT_EQ(lines["vocabulary"], "part: vocabulary done 30 right 100% readiness bereit due 30");

    // The order the tool prints: the sheet, its areas, then the other parts.
    ASSERT_GE(o.parts.size(), 7u);
    EXPECT_EQ(o.parts.front().name, "choice");
    // The five parts from dsc to vocabulary close the list, after the sheet and its areas.
    EXPECT_EQ(o.parts[o.parts.size() - 5].name, "dsc");
    EXPECT_EQ(o.parts.back().name, "vocabulary");
    EXPECT_EQ(o.practiceDays.size(), 8u); // days 0 1 2 3 5 7 8 9
    // The parts due on day 0 add up to choice 1, dsc 2, dictation 2, spelling 5 and vocabulary 30;
    // translation adds 0.
    EXPECT_EQ(o.dueByDay[0], 1 + 2 + 2 + 5 + 30);

    // Weeks later nothing has been repeated: the sheet is no longer safe.
    const Overview later = buildOverview(learner.results, learner.start + 200);
    EXPECT_NE(later.parts.front().readiness, kReady);
}

TEST(Progress, WrongAnswerComesBackSoonerThanRightOne) {
    const Day d = *dayOf("2026-06-01");
    std::vector<LearnerResult> r;
    // Both items are right three times a week apart; then, on day 21, item 1 is right again and
    // item 2 wrong.
    for (int i = 0; i < 3; ++i) {
        r.push_back({when(d + i * 7), "vocabulary", "1", 1, 1, true});
        r.push_back({when(d + i * 7), "vocabulary", "2", 1, 1, true});
    }
    r.push_back({when(d + 21), "vocabulary", "1", 1, 1, true});
    r.push_back({when(d + 21), "vocabulary", "2", 0, 1, false});
    const Overview o = buildOverview(r, d + 21);
    ASSERT_EQ(o.items.size(), 2u);
    const ItemState& right = o.items[0].item == "1" ? o.items[0] : o.items[1];
    const ItemState& wrong = o.items[0].item == "2" ? o.items[0] : o.items[1];
    // The wrong item is due the very next day, while the right one lies more than 20 days beyond
    // it.
    EXPECT_EQ(wrong.dueDay, d + 22);
    EXPECT_GT(right.dueDay, wrong.dueDay + 20);
    EXPECT_LT(wrong.repetition.easiness, right.repetition.easiness);

    // "Jetzt üben" takes the due one, and mixes the parts.
    EXPECT_EQ(dueSelection(buildOverview(r, d + 22), 10).size(), 1u);
    // A failed dsc task adds a due item of another part, so a selection of two must take one from
    // each part.
    r.push_back({when(d), "dsc-task", "4", 0, 1, false});
    const auto mixed = dueSelection(buildOverview(r, d + 22), 2);
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_NE(mixed[0].part, mixed[1].part);
}

TEST(Progress, DaysReadBothFormsAndRoundTrip) {
    // Day 0 is 1970-01-01, and a time after 'T' or a space does not shift the day.
    EXPECT_EQ(dayOf("1970-01-01"), 0);
    EXPECT_EQ(dayOf("2026-06-01T12:00:00"), dayOf("2026-06-01 23:59:59"));
    // Refused forms: an empty string, a one-digit month, month 13, trailing text and letters.
    for (const char* bad : {"", "2026-6-01", "2026-13-01", "2026-06-01X", "abcd-ef-gh"})
        EXPECT_FALSE(dayOf(bad)) << bad;
    for (const char* date : {"2000-02-29", "2026-12-31", "1999-01-01"})
        EXPECT_EQ(dateOf(*dayOf(date)), date);
}

TEST(ScheduleFile, ReadsBackWhatItWroteAndSkipsBrokenLines) {
    const Learner learner;
    const auto items = buildOverview(learner.results, learner.start + 10).items;
    TempDir dir;
    const auto file = dir / "schedule.tsv";
    ASSERT_TRUE(writeScheduleFile(file, items));
    const auto back = readScheduleFile(file);
    ASSERT_EQ(back.size(), items.size());
    EXPECT_EQ(formatSchedule(back), formatSchedule(items));
    // Two broken lines are appended, one with an x among its fields and one of a single word.
    // Reading skips both, so the count is unchanged.
    std::string text =
        readFile(file) + "vocabulary\t9\t1\tx\t1\t2026-01-01\t2026-01-02\t1\t1\nfoo\n";
    test::writeFile(file, text);
    EXPECT_EQ(readScheduleFile(file).size(), items.size());
}

// A kill in the middle of writing leaves the old schedule or the new one,
// never a part of one.
TEST(ScheduleFile, SurvivesAKillDuringItsWrite) {
    const Learner learner;
    const auto big = buildOverview(learner.results, learner.start + 10).items;
    // The first three items of big make the two expected texts differ in length, so a cut-off
    // write cannot pass for either.
    const std::vector<ItemState> small(big.begin(), big.begin() + 3);
    TempDir dir;
    const auto file = dir / "schedule.tsv";
    ASSERT_TRUE(writeScheduleFile(file, small));
    const std::string a = formatSchedule(small), b = formatSchedule(big);
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // The child rewrites the file without end, alternating big and small, until the parent
        // kills it after 200 to 3199 microseconds.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i)
                writeScheduleFile(file, i % 2 ? small : big);
        }
        ::usleep(200 + random() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The file must equal exactly one of the two complete texts.
        const std::string text = readFile(file);
        EXPECT_TRUE(text == a || text == b) << "round " << round << ": " << text.size() << " bytes";
    }
    // What a kill left behind is cleared at the next write.
    ASSERT_TRUE(writeScheduleFile(file, small));
    // After this write, only schedule.tsv may remain in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// stderr is discarded and stdout collected line by line. The status is the wait status from
// pclose, read with WEXITSTATUS, or -1 when popen failed.
std::string run(const std::string& args, int& status) {
    std::string out;
    FILE* p =
        ::popen((std::string(BRELVOX_PROGRESS_PATH) + " " + args + " 2>/dev/null").c_str(), "r");
    char buf[4096];
    while (p && std::fgets(buf, sizeof buf, p))
        out += buf;
    status = p ? ::pclose(p) : -1;
    return out;
}

TEST(ProgressTool, PrintsOneLinePerPartAndOnlyReads) {
    const Learner learner;
    TempDir dir;
    for (const auto& r : learner.results)
        ASSERT_TRUE(appendLearnerResult(dir / "results.tsv", r));
    const std::string before = readFile(dir / "results.tsv");
    int status = 0;
    // The time given is start + 10, so the printed lines match those of the first test.
    const std::string out = run("--dir '" + dir.str() + "' --now '2026-05-11 08:00:00'", status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // rfind at position 0 checks that the output begins with the choice line.
    EXPECT_EQ(out.rfind("part: choice done ", 0), 0u) << out;
    EXPECT_NE(out.find("\npart: dsc done 2 right 50% readiness bereit due 2\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("\npart: vocabulary done 30 right 100% readiness bereit due 30\n"),
              std::string::npos);
    // Only reading is allowed: the results file keeps its bytes and no schedule file appears.
    EXPECT_EQ(readFile(dir / "results.tsv"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "schedule.tsv"));

    // An empty folder is a learner who has not started.
    TempDir empty;
    EXPECT_NE(run("--dir '" + empty.str() + "'", status)
                  .find("part: choice done 0 right 0% readiness noch-ueben due 0"),
              std::string::npos);
    // Each bad argument list must exit with 2: no arguments, a missing folder, a time without its
    // clock part, and an unknown option.
    for (const std::string bad :
         {"", "--dir /nonexistent/x", "--dir . --now 2026-05-11", "--dir . --what"}) {
        run(bad, status);
        EXPECT_EQ(WEXITSTATUS(status), 2) << bad;
    }
}

} // namespace
} // namespace brelvox::progress
