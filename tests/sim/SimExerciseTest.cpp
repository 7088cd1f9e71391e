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

// Two as the count: one task, drawn from the whole file, and the next
// press ends the series with it still shown.
TEST(SimExercise, ASeriesOfTwoShowsOneTaskAndEndsAtTheNextPress) {
    const auto r = runStoredScript("exercise-series-of-two.sim");
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.rfind("task: ", 0), 0u) << r.out;
    const int task = std::stoi(r.out.substr(6));
    EXPECT_GE(task, 1);
    EXPECT_EQ(r.out, taskLines(task) + "series: over\n" + taskLines(task));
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

// A task that starts from a received alert and asks for its selective relay
// to the coast station, as instructors may write one.
SimRun runRelayTask(const std::string& keys) {
    return runSimScript("exercise task 4\n" + keys + "exercise check\nini CallWas TC0\n" +
                            "ini CallWas SiD0\nini CallWas MSI0\n",
                        fixedStart(), [](const TempDir& dir) {
                            IniFile tasks((dir.path() / "aufgabe.gms").string());
                            tasks.write("4", "situation", "selective relay");
                            tasks.write("4", "expect", "call");
                            tasks.write("4", "call", "distress relay sel");
                            tasks.write("4", "address", "002114200");
                            tasks.write("4", "distressed", "211222330");
                        });
}

// A received alert relayed to all ships instead of the coast station went
// out: it is in the sent-call log, and the verdict names it. Relayed to the
// coast station, the answer names the ship in distress.
TEST(SimExercise, ARelayOfAReceivedAlertIsLoggedAndNamedByTheVerdict) {
    const std::string toTheRelayChoice =
        "press CALL\npress CALL\npress 3\npress CALL\npress NEXT\n";
    const auto toAll =
        runRelayTask(toTheRelayChoice + "press ENT\npress CALL\npress ENT\nwait 4000\n");
    EXPECT_EQ(toAll.status, 0) << toAll.err;
    EXPECT_NE(toAll.out.find("verdict: wrong\n"
                             "differs: call \"selektive Notalarm-Weiterleitung\" "
                             "\"Notalarm-Weiterleitung an alle Schiffe\"\n"
                             "differs: address \"MMSI 002114200\" \"an alle Schiffe\"\n"
                             "ini CallWas TC0: \"57\"\n"
                             "ini CallWas SiD0: \"211222330\"\n"),
              std::string::npos)
        << toAll.out;

    const auto toCoast =
        runRelayTask(toTheRelayChoice + "press NEXT\npress ENT\n" + "press 0\npress 0\npress 2\n" +
                     "press 1\npress 1\npress 4\npress 2\npress 0\npress 0\npress ENT\n" +
                     "press CALL\npress ENT\nwait 1000\nprint\n");
    EXPECT_EQ(toCoast.status, 0) << toCoast.err;
    EXPECT_NE(toCoast.out.find("peer: \"R00: 211271430; CH16; S\" \"  rel distress 211222330\"\n"),
              std::string::npos)
        << toCoast.out;
    EXPECT_NE(toCoast.out.find("verdict: right\n"
                               "ini CallWas TC0: \"58\"\n"
                               "ini CallWas SiD0: \"211222330\"\n"
                               "ini CallWas MSI0: \"002114200\"\n"),
              std::string::npos)
        << toCoast.out;
}

} // namespace
} // namespace brelvox::test
