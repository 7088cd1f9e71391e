// The simulator's exercise commands, as instructors script them.
#include "Cp1252.h"
#include "IniFile.h"
#include "SimRun.h"

namespace brelvox::test {
namespace {

SimRun runSim(const std::string& script, int maxQuestions = 11) {
    return runSimScript(script, fixedStart(), [&](const TempDir& dir) {
        IniFile((dir.path() / "cdu.ini").string())
            .write("MaxFrage", "F", std::to_string(maxQuestions));
    });
}

// The list of a task as the simulator prints it, from the shipped file.
std::string taskLines(int task) {
    IniFile file((shippedDataDir() / "aufgabe.gms").string());
    std::string out = "task: " + std::to_string(task) + "\n";
    for (int key = 1; key <= 4; ++key)
        out += std::string("  ") + (key == 1 ? '2' : '3') + " \"  " +
               cp1252ToUtf8(file.read(std::to_string(task), std::to_string(key), "")) + "\"\n";
    return out;
}

// Two as the count: one task, drawn from the whole file, and the next
// press ends the series with it still shown.
TEST(SimExercise, ASeriesOfTwoShowsOneTaskAndEndsAtTheNextPress) {
    const auto r = runSim("seed 5\nexercise\nexercise\nexercise end\n", 2);
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.rfind("task: ", 0), 0u) << r.out;
    const int task = std::stoi(r.out.substr(6));
    EXPECT_GE(task, 1);
    EXPECT_EQ(r.out, taskLines(task) + "series: over\n" + taskLines(task));
}

TEST(SimExercise, TheSameSeedDrawsTheSameTasks) {
    const std::string script = "seed 99\nexercise\nexercise\nexercise\n";
    const auto a = runSim(script);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, runSim(script).out);
    EXPECT_NE(a.out.find("task: "), std::string::npos);
}

// A task that starts from a received call puts the controller into that
// situation, without the guidance that would give the solution away.
TEST(SimExercise, ATaskShownDirectlySetsUpItsSituation) {
    const auto r = runSim("exercise task 3\nprint\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(taskLines(3), 0), 0u) << r.out;
    EXPECT_NE(r.out.find("display: \"D00: 211234560; CH16; S\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("guide: 0\n"), std::string::npos) << r.out;
}

TEST(SimExercise, EveryShippedTaskCanBeShown) {
    std::string script;
    for (int task = 1; task <= 31; ++task)
        script += "exercise task " + std::to_string(task) + "\npress RST\n";
    const auto r = runSim(script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
}

// "exercise check" as instructors script it: the verdict, then one line
// per field that differs, in the words of the exercise bar.
TEST(SimExercise, CheckPrintsTheVerdictAndEachDifference) {
    const std::string selective = "exercise task 7\n"
                                  "press CALL\npress ENT\npress NEXT\npress ENT\n"
                                  "press 2\npress 1\npress 1\npress 2\npress 3\npress 0\n"
                                  "press 1\npress 2\npress 3\npress ENT\n"
                                  "press NEXT\npress NEXT\npress NEXT\npress NEXT\npress NEXT\n"
                                  "press NEXT\n";
    const auto wrong = runSim(selective + "press ENT\npress CALL\npress ENT\nexercise check\n");
    EXPECT_EQ(wrong.status, 0) << wrong.err;
    EXPECT_NE(wrong.out.find("verdict: wrong\n"
                             "differs: channel \"Kanal 72\" \"kein Arbeitskanal\"\n"),
              std::string::npos)
        << wrong.out;

    const auto right = runSim(selective + "press CLR\npress 7\npress 2\npress ENT\npress ENT\n"
                                          "press CALL\npress ENT\nexercise check\n");
    EXPECT_EQ(right.status, 0) << right.err;
    EXPECT_TRUE(right.out.ends_with("verdict: right\n")) << right.out;
}

TEST(SimExercise, BadExerciseLinesStopTheScript) {
    for (const char* line : {"seed\n", "seed -1\n", "seed x\n", "exercise later\n",
                             "exercise task 0\n", "exercise task x\n", "exercise check\n"}) {
        const auto r = runSim(line);
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_FALSE(r.err.empty()) << line;
    }
}

} // namespace
} // namespace brelvox::test
