/*
 * Drives the simulated controller through its settings list and self-test list by key presses,
 * then checks the panel lines, enabled keys, state flags and ini values that result. The helpers
 * reach an item by pressing digit 2 on the watch screen and counting NEXT presses, so they depend
 * on the item order checked in the first test. Tests that loop over cases press RST at the end of
 * each pass, so the next case starts again from the watch screen. The last test calls
 * NormalizeDate directly, without the panel.
 */
#include "ControllerFixture.h"
#include "Settings.h"

#include <algorithm>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

class SettingsScenario : public ControllerFixture {
protected:
    // Digit 2 on the watch screen, then NEXT to the settings item shown n-th.
    void openSettingsAt(int nexts) {
        // With zero NEXT presses the list stays on "[set1]", where ENT opens the self-test list
        // rather than a settings item.
        press("2");
        for (int i = 0; i < nexts; ++i)
            press("NEXT");
    }
    // The self-test list, NEXT to the n-th test.
    void openSelfTestAt(int nexts) {
        // This relies on ENT at "[set1]" opening the self-test list, which the second test checks.
        openSettingsAt(0);
        press("ENT");
        for (int i = 0; i < nexts; ++i)
            press("NEXT");
    }
    void openDateEntry() {
        // One NEXT shows " date and time". ENT opens it showing the clock in use, and CLR empties
        // the fields for typing. After that CLR is itself disabled until digits are typed.
        openSettingsAt(1);
        press("ENT");
        press("CLR");
    }
    // display[0] and display[1] are the panel's two text lines.
    std::string line1() { return panel().display[0]; }
    std::string line2() { return panel().display[1]; }
    void writeIni(const char* section, const char* key, const char* value) {
        // Lets a test preset a stored value before it opens the menu that reads it.
        c->run([&] { c->WriteI(section, key, value); });
    }
};

TEST_F(SettingsScenario, ItemsCycleAndEntAnswersByItem) {
    press("2");
    expectScreen("[set1]");
    // On the list screen neither CALL nor digit 5 is enabled.
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
    EXPECT_FALSE(panel().keyEnabledFor(Key::D5));
    // The list holds nine items and wraps, so the tenth NEXT shows the first item again.
    const std::vector<std::string> items = {
        " date and time",     " auto acknowledgement", " printer",
        " show radio config", " show version number",  " scanning config",
        " edit call channel", " distress config",      " selftest",
        " date and time"};
    for (const auto& item : items) {
        press("NEXT");
        EXPECT_EQ(line2(), item);
    }
    // Items the simulator does not model.
    press("NEXT");
    press("NEXT");
    press("ENT");
    EXPECT_EQ(line2(), " keine Detailfunktion!");

    // The version screen, and ENT leaves it again.
    press("NEXT");
    // Two more NEXTs reach " show version number". NEXT stays off on the version screen until ENT
    // returns to "[set6]".
    press("NEXT");
    press("ENT");
    EXPECT_EQ(line1(), " Brelvox DSC-Sim");
    EXPECT_EQ(line2(), "      Version 1.0.0");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Next));
    press("ENT");
    expectScreen("[set6]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Next));
}

TEST_F(SettingsScenario, EntBeforeAnyNextOpensTheSelfTestLikeTheLastItem) {
    press("2");
    press("ENT");
    expectScreen("[set2]");
    EXPECT_TRUE(state().SelfTestMenu);
    EXPECT_FALSE(state().SettingsMenu);

    press("RST");
    // Nine NEXTs reach " selftest", so this ENT should land on the same screen as the ENT before
    // any NEXT.
    openSettingsAt(9);
    EXPECT_EQ(line2(), " selftest");
    press("ENT");
    expectScreen("[set2]");
}

TEST_F(SettingsScenario, DateEntryAcceptsOnlyDigitsThatCanBeADateAndTime) {
    struct Case {
        const char* typed;
        const char* line2;
    };
    // A refused digit leaves its place open as "_". For example, "0113" keeps 1 as the month's
    // first digit and refuses 3, so the year never starts. In the last case, "60" as seconds
    // refuses 6 and then takes 0.
    const Case cases[] = {
        {"31", " 31 __  ____  __:__:__"}, // day 31 is fine
        {"32", " 3_ __  ____  __:__:__"}, // no day 32
        {"00", " 0_ __  ____  __:__:__"}, // nor a day 00
        {"0113", " 01 1_  ____  __:__:__"},
        {"0112"
         "18",
         " 01 12  1___  __:__:__"},
        {"0112"
         "1999"
         "24",
         " 01 12  1999  2_:__:__"},
        {"0112"
         "2026"
         "2359"
         "60",
         " 01 12  2026  23:59:0_"},
    };
    // No case fills all fourteen places, so ENT must stay off in every pass. RST then returns to
    // the watch screen before the next case.
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed);
        openDateEntry();
        EXPECT_EQ(line1(), " 01 jun 2026  12:00:00") << "the clock in use";
        type(typed);
        EXPECT_EQ(line2(), expected);
        EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
        press("RST");
    }
}

TEST_F(SettingsScenario, AcceptedDateSetsTheClockWithoutSecondsAndSurvivesTheReset) {
    openDateEntry();
    EXPECT_FALSE(panel().keyEnabledFor(Key::Clr));
    // Fourteen digits fill day, month, year, hour, minute and second. After that ENT comes on and
    // the digit keys go off.
    type("24122026235959");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Ent));
    EXPECT_FALSE(panel().keyEnabledFor(Key::D1));
    press("ENT");
    EXPECT_EQ(line1(), " 24 dec 2026  23:59:59");
    EXPECT_EQ(line2(), " edit: CLR  accept: ENT");
    press("ENT");
    EXPECT_EQ(line1(), " selftest configuration");
    EXPECT_EQ(line2(), " date and time");
    EXPECT_TRUE(state().SettingsMenu);
    // Accepting the date does not rewrite the "AktTimeDate" key, which still holds the fixture's
    // clock.
    EXPECT_EQ(ini("AktTimeDate", "Wert"), "01 06 2026  12:00:00") << "the clock before";

    press("RST");
    advance(1s);
    // The typed seconds 59 are dropped. The clock starts at 23:59:00, and one second later it
    // reads 23:59:01.
    EXPECT_EQ(line2(), "     23:59:01 UTC");
    // The settings list shows the set clock too.
    openSettingsAt(1);
    press("ENT");
    EXPECT_EQ(line1(), " 24 dec 2026  23:59:01");
    // ENT on the untouched date screen leaves it without changing the clock.
    press("ENT");
    EXPECT_EQ(line2(), " date and time");
    EXPECT_EQ(ini("AktTimeDate", "Wert"), "01 06 2026  12:00:00");
}

TEST_F(SettingsScenario, ADayTheCalendarDoesNotHaveIsRefused) {
    const std::string unset = ini("AktTimeDate", "Wert");
    // Each of these dates passes the digit-by-digit checks but is not a real calendar day: 30
    // February, 31 April, and 29 February in a non-leap year.
    for (const char* typed : {"30022026120000", "31042026120000", "29022027120000"}) {
        SCOPED_TRACE(typed);
        // Errors are cleared in each pass, so the size check counts only this case's message.
        services.errors.clear();
        openDateEntry();
        type(typed);
        ASSERT_EQ(services.errors.size(), 1u);
        EXPECT_NE(services.errors[0].find("gibt es nicht"), std::string::npos);
        EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
        EXPECT_TRUE(state().DateTimeMenu);
        EXPECT_FALSE(state().UseSetClock);
        EXPECT_EQ(ini("AktTimeDate", "Wert"), unset);
        // CLR starts again, and a real date goes through.
        press("CLR");
        // After a refused date, CLR empties every place, not only the last one.
        EXPECT_EQ(line2(), " __ __  ____  __:__:__");
        press("RST");
        expectScreen("[SCREEN1]");
    }
    openDateEntry();
    // 2028 is a leap year, so 29 February is taken.
    type("29022028120000");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Ent)) << "a leap day";
}

TEST_F(SettingsScenario, KeyboardTestNeedsEveryKeyOnce) {
    openSelfTestAt(2);
    EXPECT_EQ(line2(), " keyboard test");
    press("ENT");
    expectScreen("[set10]");
    // These thirteen keys must each be pressed once. Each key goes off after its press, and ENT in
    // between keeps the key-test screen.
    const std::vector<std::string> keys = {"1", "2", "3", "4",   "5",    "6",   "7",
                                           "8", "9", "0", "CLR", "CALL", "NEXT"};
    for (const auto& k : keys) {
        press("ENT");
        EXPECT_EQ(line1().substr(0, 11), " key test: ") << "ENT before " << k;
        press(k);
        const auto on = enabledKeys();
        EXPECT_EQ(std::count(on.begin(), on.end(), k), 0) << k << " disables itself";
    }
    // The finished key test still shows empty placeholders before the final ENT moves on to
    // "[set11]".
    EXPECT_EQ(line1(), " key test:  __________");
    EXPECT_EQ(line2(), " ___  ____  ____");
    press("ENT");
    expectScreen("[set11]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Next));
}

TEST_F(SettingsScenario, RadioControlTestKeepsOrStoresTheChannel) {
    struct Case {
        const char* stored;
        const char* typed; // nullptr: no new entry
        const char* shown;
        const char* channel;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"CH  70", nullptr, "   CH  70", "70", "CH  70"},
        {"CH  x7", nullptr, "   CH  70", "70", "CH  x7"}, // unreadable: the default
        {"CH  70", "06", "   CH  06", "06", "CH  06"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stored + std::string(" ") + (k.typed ? k.typed : "-"));
        writeIni("RCTest", "Z2", k.stored);
        openSelfTestAt(5);
        EXPECT_EQ(line2(), " radio control test");
        EXPECT_FALSE(panel().keyEnabledFor(Key::Clr));
        press("ENT");
        EXPECT_EQ(line1(), " radio control test");
        EXPECT_EQ(line2(), "   CH  70");
        if (k.typed) {
            press("CLR");
            expectScreen("[set25]");
            press(std::string(1, k.typed[0]));
            // ENT stays off while only one of the two channel digits is typed.
            EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
            press(std::string(1, k.typed[1]));
            EXPECT_EQ(line2(), k.shown);
        }
        press("ENT");
        expectScreen("[set26]");
        EXPECT_EQ(panel().channelText, k.channel);
        EXPECT_EQ(ini("RCTest", "Z2"), k.storedAfter);
        press("RST");
    }
}

TEST_F(SettingsScenario, AutoAcknowledgementTogglesOnlyItsOwnFlag) {
    openSettingsAt(2);
    EXPECT_EQ(line2(), " auto acknowledgement");
    press("ENT");
    // The first line shows the three flags for selective call, polling and position call, as
    // stored under "AKN".
    EXPECT_EQ(line1(), "sel:0   pol:0   pos:0");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Next));
    press("CLR");
    expectScreen("[aakt3]");
    press("NEXT");
    EXPECT_EQ(line2(), " polling call");
    press("ENT");
    EXPECT_EQ(line1(), " auto ackn polling");
    EXPECT_EQ(line2(), " auto ackn OFF");
    press("NEXT");
    EXPECT_EQ(line2(), " auto ackn ON");
    // Switching the polling flag to ON writes it to the ini at once, before ENT. The other two
    // flags stay 0.
    EXPECT_EQ(ini("AKN", "auto"), "sel:0   pol:1   pos:0");
    press("ENT");
    EXPECT_EQ(line1(), "sel:0   pol:1   pos:0");
    press("ENT");
    expectScreen("[aakt2]");

    // A stored text too short to hold the flags reads as all off.
    press("RST");
    // "sel:1" is too short to reach the other flags, so the whole text reads as all off. Toggling
    // the selective call then rewrites the full three-flag text.
    writeIni("AKN", "auto", "sel:1");
    openSettingsAt(2);
    press("ENT");
    EXPECT_EQ(line1(), "sel:0   pol:0   pos:0");
    press("CLR");
    press("ENT"); // the selective call, straight from "[aakt3]"
    EXPECT_EQ(line1(), " auto ackn selcall");
    press("NEXT");
    EXPECT_EQ(ini("AKN", "auto"), "sel:1   pol:0   pos:0");
}

TEST_F(SettingsScenario, DisplayTestPagesFollowTheTimer) {
    openSelfTestAt(1);
    EXPECT_EQ(line2(), " display test");
    press("ENT");
    expectScreen("[set12]");
    // Each page follows 5 s after the previous one. After the fourth page the timer is off, with
    // its interval left at 1000.
    for (const char* page : {"[set13]", "[set14]", "[set15]", "[set17]"}) {
        advance(5s);
        expectScreen(page);
    }
    EXPECT_FALSE(timers.enabled(TimerId::Timer12));
    EXPECT_EQ(timers.interval(TimerId::Timer12), 1000);
    press("ENT");
    expectScreen("[set16]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Next));
}

TEST_F(SettingsScenario, ModemAlarmAndRadioInputTests) {
    openSelfTestAt(0);
    press("ENT");
    EXPECT_EQ(line1(), " modem test");
    // ENT stays off until the modem test reports after 3 s.
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    advance(3s);
    EXPECT_EQ(line2(), " modem ok");
    press("ENT");
    expectScreen("[set2]");

    for (int i = 0; i < 4; ++i)
        press("NEXT");
    EXPECT_EQ(line2(), " external alarm test");
    press("ENT");
    // In the external alarm test, NEXT steps through three pages and returns to "[set20]".
    for (const char* page : {"[set21]", "[set22]", "[set20]"}) {
        press("NEXT");
        expectScreen(page);
    }
    press("ENT");
    expectScreen("[set23]");

    press("NEXT");
    press("NEXT");
    EXPECT_EQ(line2(), " radio input test");
    press("ENT");
    expectScreen("[set27]");
    press("ENT");
    expectScreen("[set28]");
}

TEST_F(SettingsScenario, PrinterTestPrintsOnlyWhenConfiguredAndSurvivesAFailure) {
    struct Case {
        const char* printerSetting;
        const char* failure;
        bool printed;
    };
    // With PrinterV/DO set to "1", no test page is printed. With "0" a page is printed. A failure
    // text adds exactly one error, yet the screens still move on to "[set18]" and "[set19]".
    const Case cases[] = {{"1", "", false}, {"0", "", true}, {"0", "kein Papier", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.printerSetting) + k.failure);
        services.calls.clear();
        services.errors.clear();
        services.printFailure = k.failure;
        writeIni("PrinterV", "DO", k.printerSetting);
        openSelfTestAt(3);
        press("ENT");
        expectScreen("[set18]");
        EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "print test page"),
                  k.printed ? 1 : 0);
        EXPECT_EQ(services.errors.size(), *k.failure ? 1u : 0u);
        press("ENT");
        expectScreen("[set19]");
        press("RST");
    }
}

TEST_F(SettingsScenario, OwnPositionWithoutStoredPositionAsksHowItIsObtained) {
    // Both stored position parts are emptied, so digit 4 has to ask once how the position is
    // obtained.
    writeIni("PositionGPS", "1", "");
    writeIni("PositionGPS", "2", "");
    press("4");
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "choose position"), 1);
    expectScreen("[SOS6]");
    press("CLR");
    expectScreen("[SOS7]"); // the learner can still type a position

    press("RST");
    // With choice 1 set, digit 4 shows a position straight away and offers CLR to edit or ENT to
    // accept.
    services.positionChoice = 1;
    press("4");
    EXPECT_EQ(line1(), "    53:33N   006:33E");
    EXPECT_EQ(line2(), "edit: CLR  accept: ENT");
}

TEST(NormalizeDate, PadsAndCompletesTheParts) {
    // A one-digit day or month is padded, and a two-digit year 99 becomes 1999 while 07 becomes
    // 2007. A day 40 and a month 13 are clamped to 31 and 12.
    EXPECT_EQ(NormalizeDate("1.6.2026"), "01.06.2026");
    EXPECT_EQ(NormalizeDate("24.12.99"), "24.12.1999");
    EXPECT_EQ(NormalizeDate("24.12.07"), "24.12.2007");
    EXPECT_EQ(NormalizeDate("40.13.2026"), "31.12.2026");
}

} // namespace
} // namespace brelvox::test
