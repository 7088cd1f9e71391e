/*
 * Tests the simulator in two ways: through SimSession, where runStoredScript runs a stored script
 * on a fresh copy of the shipped files and the test compares what it printed, and through the
 * built binary, where runBinary checks only the exit status. Status 0 means the whole script ran,
 * and status 2 marks a bad script line or a bad command line. Further tests check that core error
 * texts keep their umlauts, and that the menu-item list used by the web build's random walks
 * matches the runnable items of the solution menu.
 */
#include "Cp1252.h"
#include "SimRun.h"
#include "SolutionScenarios.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <span>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace brelvox::test {
namespace {

// Two printed screens one second apart: the display and peer clocks both advance by one second.
// The trailing ini reads show an existing key with its value and an unknown section and key
// printing as an empty string.
TEST(Sim, PrintsTheWatchScreenWithATickingClock) {
    const auto r = runStoredScript("watch-screen.sim");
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

// The good script must finish with status 0, while bad-choose-2.sim must stop with status 2 and a
// message saying only 0 or 1 is accepted.
TEST(Sim, ChooseTakesOnlyTheTwoItemsOfThePositionWindow) {
    EXPECT_EQ(runStoredScript("choose.sim").status, 0);
    const auto r = runStoredScript("bad-choose-2.sim");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("choose needs 0 or 1"), std::string::npos) << r.err;
}

TEST(Sim, AQuickAlertIsConfirmedAtThePeerStation) {
    const auto r = runStoredScript("quick-alert.sim");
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

// The expected text contains an error line for a caption that is not in the menu, yet output
// continues with a second screen and the status stays 0, so an unknown caption is reported without
// ending the run.
TEST(Sim, MenuRunsASolutionScenarioByItsCaption) {
    const auto r = runStoredScript("menu-captions.sim");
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

// Each stored bad-*.sim prints, has a bad line, and would print again.
TEST(Sim, BadScriptLinesStopWithStatusTwo) {
    // Counting the scripts found makes the test fail, rather than pass with nothing checked, if no
    // bad- script is in the directory.
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(simScriptDir())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("bad-")) continue;
        ++seen;
        const auto r = runStoredScript(name);
        // The bad line is the one after the first "print".
        std::istringstream lines(loadSimScript(name).text);
        int badLine = 1;
        for (std::string line; std::getline(lines, line) && line != "print";)
            ++badLine;
        ++badLine;
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_NE(r.err.find("line " + std::to_string(badLine) + ":"), std::string::npos)
            << name << ": " << r.err;
        // find and rfind agree only when "display:" occurs at most once, so a second screen would
        // mean the run went past the bad line.
        EXPECT_EQ(r.out.find("display:"), r.out.rfind("display:")) << name << ": printed twice";
    }
    EXPECT_GT(seen, 0);
}

// Up to the last millisecond the display can show, whatever the width of
// the target's long.
TEST(Sim, VirtualTimeRunsToTheEndOfTheYear9999) {
    // Both the last minute and the last second of the day must appear, so the clock neither stops
    // early nor wraps.
    const auto r = runStoredScript("wait-to-9999.sim");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("display: \"     DSC on watch\" \"     23:59:00 UTC\"\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("display: \"     DSC on watch\" \"     23:59:59 UTC\"\n"),
              std::string::npos)
        << r.out;
}

// The program directory has a non-ASCII name and a read-only cdu.ini. Building the session alone
// must already produce the write error, with the path and the German message intact.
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

// The random walks of the web build's parity check pick menu items from
// tests/sim/menu-items.txt: it must name every item that runs, and no other.
TEST(Sim, TheWalksKnowEveryMenuItem) {
    std::vector<std::string> items;
    // The recursion runs through std::function so the lambda can call itself. Items without a run
    // action are left out, but their submenus are still searched. Captions go from cp1252 to UTF-8
    // so they compare with the text file.
    const std::function<void(std::span<const SolutionItem>)> collect = [&](auto menu) {
        for (const auto& item : menu) {
            if (item.run) items.push_back(cp1252ToUtf8(item.caption));
            collect(item.submenu);
        }
    };
    collect(solutionMenuItems());
    std::vector<std::string> listed;
    std::ifstream in(simScriptDir().parent_path() / "menu-items.txt");
    for (std::string line; std::getline(in, line);)
        listed.push_back(line);
    // Sorting both lists makes order irrelevant, while a duplicate or missing line still fails.
    std::ranges::sort(items);
    std::ranges::sort(listed);
    EXPECT_EQ(listed, items);
}

// Runs the binary through the shell with all output discarded. It returns the exit status, or -1
// when the process did not end normally, for example when a signal killed it.
int runBinary(const std::string& args) {
    const std::string cmd = std::string(BRELVOX_SIM_PATH) + " " + args + " >/dev/null 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Two forms must succeed: a script file given with --now, and a script on stdin without --now. The
// rest must each give status 2: no arguments, a missing directory, an unparsable time, an
// impossible date, a missing script file and an unknown option.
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
