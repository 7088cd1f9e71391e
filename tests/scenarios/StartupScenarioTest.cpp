/*
 * Tests what the controller does when it starts and when it hands the state file to disk. The
 * tests read back the state file "cdu.ini" and the panel text after a virtual clock is advanced.
 * They cover stored settings that are missing or not numbers, the exercise count, a read-only or
 * unreadable state file, events that must wait for a pending write, and stray copies left beside
 * the file. StartupScenario starts the controller in the fixture; StartupOnPreparedFiles stops
 * that, so a test can prepare the files first and then call start() or FormCreate itself.
 */
#include "ControllerFixture.h"
#include "Power.h"
#include "Startup.h"
#include "WindowOperations.h"
#include "Wiring.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

using StartupScenario = ControllerFixture;

// After start, the emergency, position and working-channel fields are empty, and the GPS fields
// and the UTC clock hold the simulation's starting values.
TEST_F(StartupScenario, StartWritesTheInitialSimulationIntoTheStateFile) {
    EXPECT_EQ(ini("Notfall", "TYP"), "");
    EXPECT_EQ(ini("Position", "1"), "");
    EXPECT_EQ(ini("Position", "2"), "");
    EXPECT_EQ(ini("WorkCH", "CH"), "");
    EXPECT_EQ(ini("CHAbeComp", "KK"), "");
    EXPECT_EQ(ini("PositionGPS", "1"), "53:33N");
    EXPECT_EQ(ini("PositionGPS", "2"), "006:33E");
    EXPECT_EQ(ini("PositionGPS", "3"), "true");
    EXPECT_EQ(ini("Time", "UTC"), "12:00");
    // The learner's own data is untouched.
    EXPECT_EQ(ini("ownMSI", "MSI"), "211271430");
    EXPECT_EQ(panel().deviceCaption, "GMDSS 3817 VHF DSC Controller");
    EXPECT_TRUE(services.errors.empty());
}

// The clock runs from the fixed start of 12:00. One second gives 12:00:01, and 59 more give
// 12:01:00. So both displays count whole seconds of virtual time.
TEST_F(StartupScenario, WatchClockTicksInBothDisplays) {
    expectScreen("[SCREEN1]");
    advance(1000ms);
    EXPECT_EQ(panel().display[0], "     DSC on watch");
    EXPECT_EQ(panel().display[1], "     12:00:01 UTC");
    EXPECT_EQ(panel().peer[1], "       12:00:01  UTC");
    advance(59s);
    EXPECT_EQ(panel().display[1], "     12:01:00 UTC");
}

// With EntryCount at 254, the main display goes on to 12:00:03 while the peer line stays at
// 12:00:01, the time it had when the count was set.
TEST_F(StartupScenario, PeerClockStandsWhileAnAcknowledgementIsKept) {
    advance(1s);
    state().EntryCount = 254;
    advance(2s);
    EXPECT_EQ(panel().display[1], "     12:00:03 UTC");
    EXPECT_EQ(panel().peer[1], "       12:00:01  UTC");
}

// One row of stored values with the flags expected from them; a null value means the key is not
// written at all.
struct SettingsCase {
    const char* typ;
    const char* b;
    const char* sd;
    const char* tbeep;
    bool radioControl, oldMenus, soundCard, keyBeep;
};

// The empty, absent and non-numeric rows all expect what TYP=1, B=0, SD=1 and TBeep=1 give. Only a
// stored "0" for TYP, "1" for B and "0" for SD or TBeep changes a flag.
TEST(StartupSettings, StoredSettingsAndTheirFallbacks) {
    const SettingsCase cases[] = {
        {"0", "1", "0", "0", true, true, false, true},
        {"1", "0", "1", "1", false, false, true, false},
        {"", "", "", "", false, false, true, false},
        {nullptr, nullptr, nullptr, nullptr, false, false, true, false}, // absent
        {"x", "yes", "?", "on", false, false, true, false},              // not a number
    };
    for (const auto& k : cases) {
        TempDir dir;
        copyShippedData(dir.path());
        std::string ini = "[Konfig]\r\n";
        for (const auto& [key, value] :
             {std::pair{"TYP", k.typ}, {"B", k.b}, {"SD", k.sd}, {"TBeep", k.tbeep}})
            if (value) ini += std::string(key) + "=" + value + "\r\n";
        writeFile(dir / "cdu.ini", ini);
        TimerBank timers;
        VirtualClock clock(fixedStart(), timers);
        RecordingServices services;
        // Each case gets a fresh directory, timer bank, clock and controller, so no setting
        // carries over from the case before.
        StandardController c(dir.str(), timers, clock, services);
        c.run([&] { FormCreate(c); });
        const std::string label = std::string("TYP=") + (k.typ ? k.typ : "<absent>");
        EXPECT_EQ(c.state.RadioControl, k.radioControl) << label;
        EXPECT_EQ(c.state.OldMenuMode, k.oldMenus) << label;
        EXPECT_EQ(c.state.SoundCard, k.soundCard) << label;
        EXPECT_EQ(c.state.KeyBeep, k.keyBeep) << label;
        // Only RadioControl changes the caption, which then gains an "R".
        EXPECT_EQ(c.panel.deviceCaption, k.radioControl ? "GMDSS 3817 R VHF DSC Controller"
                                                        : "GMDSS 3817 VHF DSC Controller");
    }
}

// A missing, empty or non-numeric count falls back to 5. The count is kept between 1 and 159: "0"
// becomes 1 and "400" becomes 159, while 11 is kept as it is.
TEST(StartupSettings, ExerciseCountStaysInItsRange) {
    const std::pair<const char*, int> cases[] = {{nullptr, 5}, {"11", 11},   {"0", 1},
                                                 {"400", 159}, {"zwölf", 5}, {"", 5}};
    for (const auto& [stored, expected] : cases) {
        TempDir dir;
        copyShippedData(dir.path());
        // For the absent case the whole file is empty, so the [MaxFrage] section is missing too.
        writeFile(dir / "cdu.ini",
                  stored ? "[MaxFrage]\r\nF=" + std::string(stored) + "\r\n" : std::string());
        TimerBank timers;
        VirtualClock clock(fixedStart(), timers);
        RecordingServices services;
        StandardController c(dir.str(), timers, clock, services);
        c.run([&] { FormCreate(c); });
        EXPECT_EQ(c.state.MaxQuestions, expected) << (stored ? stored : "<absent>");
    }
}

// Read-only permissions on its own copy of cdu.ini must not stop FormCreate. Exactly one message
// is expected, and it names the file.
TEST_F(StartupScenario, AWriteProtectedProgramDirectoryIsReportedNotFatal) {
    TempDir ro;
    copyShippedData(ro.path());
    ::chmod((ro / "cdu.ini").c_str(), 0444);
    TimerBank t;
    VirtualClock clk(fixedStart(), t);
    RecordingServices svc;
    StandardController other(ro.str(), t, clk, svc);
    other.run([&] { FormCreate(other); });
    ASSERT_EQ(svc.errors.size(), 1u) << "one message for the handler that failed";
    EXPECT_NE(svc.errors[0].find("cdu.ini"), std::string::npos);
}

TEST_F(StartupScenario, SwitchingOffLeavingForAModuleAndClosingWaitForTheStateFile) {
    // The file follows a key on a thread of its own, here a slow one.
    c->ini.setWriteBehind(true);
    // Each sync sleeps 50 ms before fdatasync, so a write still on its thread would not yet be on
    // disk when the event returns.
    c->ini.setSyncCall([](int fd) {
        std::this_thread::sleep_for(50ms);
        return ::fdatasync(fd);
    });
    const std::pair<const char*, void (*)(Controller&)> events[] = {
        {"power-off", PSwitchOff}, {"module", PrepareForModule}, {"closing", ProgramClosing}};
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        // The structured bindings are copied into init-captures, since the lambda cannot capture
        // them directly.
        c->run([&, name = name, event = event] {
            c->WriteI("Test", "Marker", name);
            event(*c);
        });
        EXPECT_NE(readFile(dir / "cdu.ini").find(std::string("Marker=") + name), std::string::npos)
            << "on the disk when the event ends";
    }
}

// The program files as a test leaves them before the program starts.
class StartupOnPreparedFiles : public ControllerFixture {
protected:
    // The flag must be cleared before the base SetUp runs, or the fixture would start the
    // controller itself.
    void SetUp() override {
        startAutomatically = false;
        ControllerFixture::SetUp();
    }
};

TEST_F(StartupOnPreparedFiles, AnUnreadableStateFileIsReportedOnceAndKept) {
    const std::string before = readFile(dir / "cdu.ini");
    // The first call stands in for open and always fails with EACCES; reads still go to ::read.
    c->ini.setReadCalls({[](const char*, int) {
                             errno = EACCES;
                             return -1;
                         },
                         ::read});
    c->run([&] { FormCreate(*c); });
    ASSERT_EQ(services.errors.size(), 1u) << "one message for the event";
    const std::string message = services.errors[0];
    EXPECT_NE(message.find((dir / "cdu.ini").string()), std::string::npos) << message;
    c->run([&] { c->ReadI("Konfig", "TYP", ""); });
    EXPECT_EQ(services.errors.size(), 1u) << "reads alone do not repeat the message";
    c->run([&] { c->WriteI("Safety", "prio", "routine"); });
    EXPECT_EQ(services.errors.size(), 1u) << "a later write fails, and is not said again";
    // The failed write left the file exactly as it was.
    EXPECT_EQ(readFile(dir / "cdu.ini"), before);
    // Once it reads again, a new failure is said anew.
    c->ini.setReadCalls({[](const char* p, int flags) { return ::open(p, flags); }, ::read});
    c->run([&] { c->WriteI("Safety", "prio", "routine"); });
    EXPECT_EQ(services.errors.size(), 1u);
    c->ini.setReadCalls({[](const char*, int) {
                             errno = EACCES;
                             return -1;
                         },
                         ::read});
    writeFile(dir / "cdu.ini", before); // a change, so that it is read again
    c->run([&] { c->WriteI("Safety", "prio", "urgency"); });
    ASSERT_EQ(services.errors.size(), 2u);
    EXPECT_EQ(services.errors[1], message);
}

// A file named like a temporary copy of cdu.ini is planted before start; start() must delete it
// and report no error.
TEST_F(StartupOnPreparedFiles, CopiesLeftByACrashedWriteAreRemoved) {
    writeFile(dir / ".cdu.ini-Q7wE2r", readFile(dir / "cdu.ini"));
    start();
    EXPECT_FALSE(std::filesystem::exists(dir / ".cdu.ini-Q7wE2r"));
    EXPECT_TRUE(services.errors.empty());
}

} // namespace
} // namespace brelvox::test
