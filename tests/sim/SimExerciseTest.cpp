// The simulator's exercise commands, as instructors script them.
#include "Cp1252.h"
#include "IniFile.h"
#include "SimRun.h"

namespace brelvox::test {
namespace {

// The list of a task as the simulator prints it, from the shipped file.
std::string taskLines(int task) {
    IniFile file((shippedDataDir() / "aufgabe.gms").string());
    std::string out = "task: " + std::to_string(task) + "\n";
    for (int key = 1; key <= 4; ++key)
        out += std::string("  ") + (key == 1 ? '2' : '3') + " \"  " +
               cp1252ToUtf8(file.read(std::to_string(task), std::to_string(key), "")) + "\"\n";
    return out;
}

TEST(SimExercise, ASeriesOfTwoShowsTaskOneAndEndsAtTheNextPress) {
    const auto r = runStoredScript("exercise-series-of-two.sim");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, taskLines(1) + "series: over\n" + taskLines(1));
}

TEST(SimExercise, TheSameSeedDrawsTheSameTasks) {
    const auto a = runStoredScript("exercise-seeded.sim");
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, runStoredScript("exercise-seeded.sim").out);
    EXPECT_NE(a.out.find("task: "), std::string::npos);
}

// A task that starts from a received call puts the controller into that
// situation, without the guidance that would give the solution away.
TEST(SimExercise, ATaskShownDirectlySetsUpItsSituation) {
    const auto r = runStoredScript("exercise-task-3.sim");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(taskLines(3), 0), 0u) << r.out;
    EXPECT_NE(r.out.find("display: \"D00: 211234560; CH16; S\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("guide: 0\n"), std::string::npos) << r.out;
}

TEST(SimExercise, EveryShippedTaskCanBeShown) {
    const auto r = runStoredScript("exercise-every-task.sim");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
}

// "exercise check" as instructors script it: the verdict, then one line
// per field that differs, in the words of the exercise bar.
TEST(SimExercise, CheckPrintsTheVerdictAndEachDifference) {
    const auto wrong = runStoredScript("exercise-check-wrong.sim");
    EXPECT_EQ(wrong.status, 0) << wrong.err;
    EXPECT_NE(wrong.out.find("verdict: wrong\n"
                             "differs: channel \"Kanal 72\" \"kein Arbeitskanal\"\n"),
              std::string::npos)
        << wrong.out;

    const auto right = runStoredScript("exercise-check-right.sim");
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_TRUE(right.out.ends_with("verdict: right\n")) << right.out;
}

} // namespace
} // namespace brelvox::test
