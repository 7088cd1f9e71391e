#include "SimRun.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace brelvox::test {
namespace {

SimRun runSim(const std::string& script, const std::string& now = "2026-06-01 12:00:00") {
    return runSimScript(script, *parseDateTime(now));
}

TEST(Sim, PrintsTheWatchScreenWithATickingClock) {
    const auto r = runSim("# the watch\nwait 1000\nprint\nwait 1000   # one more second\nprint\n"
                          "ini PositionGPS 1\nini Nowhere key\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "display: \"     DSC on watch\" \"     12:00:01 UTC\"\n"
                     "peer: \"       DSC on watch\" \"       12:00:01  UTC\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys: SOS CALL CLR RST NEXT ENT 1 2 3 4 5 6 7 8 9 0\n"
                     "guide: 0\n"
                     "display: \"     DSC on watch\" \"     12:00:02 UTC\"\n"
                     "peer: \"       DSC on watch\" \"       12:00:02  UTC\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys: SOS CALL CLR RST NEXT ENT 1 2 3 4 5 6 7 8 9 0\n"
                     "guide: 0\n"
                     "ini PositionGPS 1: \"53:33N\"\n"
                     "ini Nowhere key: \"\"\n");
}

TEST(Sim, ChooseTakesOnlyTheTwoItemsOfThePositionWindow) {
    EXPECT_EQ(runSim("choose 1\nchoose 0\n").status, 0);
    const auto r = runSim("choose 2\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("choose needs 0 or 1"), std::string::npos) << r.err;
}

TEST(Sim, AQuickAlertIsConfirmedAtThePeerStation) {
    const auto r = runSim("press SOS\nwait 2000\npress SOS\npress ENT\nwait 3500\nprint\n"
                          "press RST   # refused while the notice is open\npress PEERCLR\nprint\n"
                          "ini CallWas Typ0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "display: \"   distress sent\" \"  waiting for ackn\"\n"
                     "peer: \"D00:211271430; CH16; S\" \"distress   undesignate\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys:\n"
                     "guide: 0\n"
                     "display: \"D00:211271430;CH 16; S\" \"distress ackn 002114211\"\n"
                     "peer: \"D00:211271430; CH16; S\" \"distress   undesignate\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys: RST\n"
                     "guide: 0\n"
                     "ini CallWas Typ0: \"distress\"\n");
}

TEST(Sim, MenuRunsASolutionScenarioByItsCaption) {
    const auto r = runSim("menu   Empfang eines Notalarms  \nprint\nmenu Eigene MMSI# 2\n"
                          "menu Notalarm-Weiterübermittlung   \"selektiv\"\nprint\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "display: \"D00: 211234560; CH16; S\" \" distress undesignate\"\n"
                     "peer: \"       DSC on watch\" \"..............\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys: SOS CLR RST NEXT\n"
                     "guide: 6\n"
                     "error: \"no menu item: Eigene MMSI# 2\"\n"
                     "display: \"D00: 211222330; CH16; S\" \" show: ENT  ackn: CALL\"\n"
                     "peer: \"       DSC on watch\" \"..............\"\n"
                     "channel: \"16\"\n"
                     "led: off\n"
                     "keys: SOS CALL RST ENT 1 2 5 6 7 8 9 0\n"
                     "guide: 7\n");
}

TEST(Sim, BadScriptLinesStopWithStatusTwo) {
    for (const char* bad : {"press FOO\n", "wait soon\n", "wait -5\n", "jump\n", "print extra\n",
                            "wait 9223372036854775807\n", "wait 99999999999999999999\n"}) {
        const auto r = runSim(std::string("print\n") + bad + "print\n");
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    }
}

TEST(Sim, ErrorsOfTheCoreComeOutWithTheirUmlauts) {
    TempDir top;
    const auto program = top / "Übungsplatz";
    std::filesystem::create_directory(program);
    copyShippedData(program);
    ::chmod((program / "cdu.ini").c_str(), 0444);
    std::ostringstream out;
    SimSession session(program.string(), fixedStart(), out);
    EXPECT_NE(out.str().find("error: \"Die Datei \"" + (program / "cdu.ini").string() +
                             "\" kann nicht geschrieben werden: schreibgeschützt\"\n"),
              std::string::npos)
        << out.str();
}

int runBinary(const std::string& args) {
    const std::string cmd = std::string(BRELVOX_SIM_PATH) + " " + args + " >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(Sim, CommandLineErrorsGiveStatusTwo) {
    TempDir dir;
    copyShippedData(dir.path());
    writeFile(dir / "ok.txt", "print\n");
    EXPECT_EQ(runBinary("--dir " + dir.str() + " --now '2026-06-01 12:00:00' " +
                        (dir / "ok.txt").string()),
              0);
    EXPECT_EQ(runBinary("--dir " + dir.str() + " < " + (dir / "ok.txt").string()), 0);
    EXPECT_EQ(runBinary(""), 2);
    EXPECT_EQ(runBinary("--dir " + (dir / "nowhere").string()), 2);
    EXPECT_EQ(runBinary("--dir " + dir.str() + " --now yesterday"), 2);
    EXPECT_EQ(runBinary("--dir " + dir.str() + " --now '2026-02-30 12:00:00'"), 2);
    EXPECT_EQ(runBinary("--dir " + dir.str() + " " + (dir / "missing.txt").string()), 2);
    EXPECT_EQ(runBinary("--dir " + dir.str() + " --bogus"), 2);
}

} // namespace
} // namespace brelvox::test
