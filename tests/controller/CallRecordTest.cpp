/*
 * Checks how the controller records calls. RecordStep writes each composed step into PROT as
 * "title\xA7value" and keeps the type code TC up to date. LogSentCall moves the composed call into
 * entry 0 of the five-entry CallWas log, and ButtClick, the reset, ends the dialogue so the next
 * log call opens a new entry. Prepared calls in the CallV slots, the sent-call list lines and the
 * key-driven memory menus are checked through the ini file and the panel. The helpers write PROT
 * directly so most tests need not drive the keys.
 */
#include "CallRecord.h"
#include "ControllerFixture.h"
#include "KeyDispatch.h"
#include "Power.h"

namespace brelvox::test {
namespace {

using V = std::vector<std::string>;

class CallRecordTest : public ControllerFixture {
protected:
    // RecordStep takes the step's title and value from these two panel lines.
    void showLines(const std::string& l1, const std::string& l2) { panel().display = {l1, l2}; }
    // A composed call whose protocol and working values are in place.
    void compose(std::initializer_list<std::pair<int, std::string>> steps, const std::string& tc,
                 const std::string& prio = "") {
        // Step n goes to PROT key n in the "title\xA7value" form that RecordStep writes.
        for (const auto& [n, value] : steps)
            c->WriteI("PROT", std::to_string(n), value);
        c->WriteI("PROT", "TC", tc);
        c->WriteI("Safety", "prio", prio);
    }
    // One transmission: compose, log, then the reset that ends every dialogue.
    void transmit(const std::string& mmsi, std::uint8_t kind = 2) {
        // The kind passed to LogSentCall ends up in the entry's Resp field; kind 2 gives Resp "2".
        compose({{1, "type of call\xA7     selective call"},
                 {2, "radio station MMSI #\xA7   " + mmsi},
                 {4, "working channel\xA7       CH 72"}},
                "3", "routine");
        c->run([&] { LogSentCall(*c, kind); });
        c->run([&] { ButtClick(*c); });
    }
    // log("MSI", 0) reads key MSI0, the newest entry.
    std::string log(const std::string& field, int i) {
        return ini("CallWas", field + std::to_string(i));
    }
};

// Fields count from 1. Field 0, or a field past the last, gives "". Field 2 of "a\xA7b\xA7" is
// "b", so the trailing separator only ends that field. A separator other than \xA7 works the same
// way.
TEST(CallRecordText, FieldOfSplitsAtTheSeparator) {
    const std::tuple<const char*, char, int, const char*> cases[] = {
        {"a\xA7"
         "b",
         '\xA7', 3, ""},
        {"a\xA7"
         "b\xA7",
         '\xA7', 2, "b"},
        {"a", '\xA7', 1, "a"},
        {"", '\xA7', 1, ""},
        {"TN#: 0049421", ':', 2, " 0049421"},
        {"a\xA7"
         "b\xA7"
         "c",
         '\xA7', 3, "c"},
        {"a\xA7"
         "b",
         '\xA7', 0, ""},
    };
    for (const auto& [text, sep, n, expected] : cases)
        EXPECT_EQ(FieldOf(text, sep, n), expected) << text << " " << n;
}

// "routine" has 7 characters in 22, so 15 are free; half of that is 7, plus one makes 8 blanks. 23
// characters in 23 leave 0 free and still get 1 blank. A text longer than the width is returned
// unchanged.
TEST(CallRecordText, CentringAddsHalfTheRoomPlusOne) {
    EXPECT_EQ(centred("routine", 22), std::string(8, ' ') + "routine");
    EXPECT_EQ(centred(std::string(23, 'x'), 23), " " + std::string(23, 'x'));
    EXPECT_EQ(centred(std::string(24, 'x'), 23), std::string(24, 'x'));
    EXPECT_EQ(abbreviatedNature("fire, explosion"), "fire, expl");
    EXPECT_EQ(abbreviatedNature("flooding"), "flooding");
}

TEST_F(CallRecordTest, RecordStepWritesTheStepAndFollowsTheTypeCode) {
    showLines("        group call", "   distress relay sel");
    c->run([&] { RecordStep(*c, 5); });
    // The title loses its leading blanks while the value keeps them. A distress relay value sets
    // TC to 58.
    EXPECT_EQ(ini("PROT", "5"), "group call\xA7   distress relay sel");
    EXPECT_EQ(ini("PROT", "TC"), "58");
    showLines("   nature of distress", "       flooding");
    c->run([&] { RecordStep(*c, 7); });
    EXPECT_EQ(ini("PROT", "TC"), "58") << "a relay being composed keeps its code";

    showLines("     type of call", "     selective call");
    c->run([&] { RecordStep(*c, 1); });
    EXPECT_EQ(ini("PROT", "TC"), "3");
    // Step 55 turns the call into a distress alert. TC becomes 1, and steps 7 and 8 receive their
    // defaults: the undesignated nature, and the GPS position with the time.
    c->run([&] { RecordStep(*c, 55); });
    EXPECT_EQ(ini("PROT", "TC"), "1") << "a distress alert after a selective call";
    EXPECT_EQ(ini("PROT", "7"), "select nat of distr\xA7undesignate");
    EXPECT_EQ(ini("PROT", "8"), "53:33N 006:33E 12:00\xA7"
                                "edit: CLR  accept: ENT");

    // An unset position "__:___" gives "no position" padded to 15 characters, so the time stays in
    // the same column as after "53:33N 006:33E ".
    c->WriteI("PositionGPS", "1", "__:___");
    c->run([&] { RecordStep(*c, 55); });
    EXPECT_EQ(ini("PROT", "8"), "no position    12:00\xA7"
                                "edit: CLR  accept: ENT");
}

// After five transmissions the log is full, newest at index 0. The sixth pushes the first one out.
TEST_F(CallRecordTest, TheLogKeepsTheLastFiveCallsNewestFirst) {
    for (int i = 1; i <= 6; ++i) {
        transmit("21122233" + std::to_string(i));
        if (i == 5) {
            for (int e = 0; e < 5; ++e)
                EXPECT_EQ(log("MSI", e), "21122233" + std::to_string(5 - e));
        }
    }
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(log("MSI", e), "21122233" + std::to_string(6 - e)) << e;
    EXPECT_EQ(log("Typ", 0), "selective call") << "stored without its leading blanks";
    EXPECT_EQ(log("CH", 0), "CH 72");
    EXPECT_EQ(log("Prio", 0), "routine");
    EXPECT_EQ(log("TC", 0), "3");
    EXPECT_EQ(log("Resp", 0), "2");
}

// The distress alert writes no channel or priority. Entry 0 must still show them empty, not carry
// them over from the selective call that moved down to entry 1.
TEST_F(CallRecordTest, ANewEntryNeverKeepsFieldsOfAnOlderOne) {
    compose({{1, "type of call\xA7     selective call"},
             {2, "MMSI\xA7 211222330"},
             {4, "ch\xA7"
                 "CH 06"}},
            "3", "urgency");
    c->run([&] { LogSentCall(*c, 2); });
    c->run([&] { ButtClick(*c); });
    // A distress alert writes no channel and no priority.
    compose({{7, "select nat of distr\xA7undesignate"}, {8, "53:33N 006:33E 12:00\xA7x"}}, "1");
    c->run([&] { LogSentCall(*c, 6); });
    EXPECT_EQ(log("CH", 0), "");
    EXPECT_EQ(log("Prio", 0), "");
    EXPECT_EQ(log("Typ", 0), "distress");
    EXPECT_EQ(log("SiD", 0), "211271430");
    EXPECT_EQ(log("ToD", 0), "undesignate");
    EXPECT_EQ(log("Pos", 0), "53:33N 006:33E 12:00");
    EXPECT_EQ(log("TC", 0), "1");
    EXPECT_EQ(log("CH", 1), "CH 06") << "the older call moved down whole";
}

// Two LogSentCall calls with no ButtClick between them update one entry. Resp shows the second
// kind. With four transmissions in the log, the first one sits at index 3.
TEST_F(CallRecordTest, OneTransmissionTakesOneEntryEvenWhenLoggedTwice) {
    transmit("211222330");
    const std::pair<std::uint8_t, std::uint8_t> doubles[] = {{7, 9}, {5, 4}, {6, 6}};
    for (const auto& [first, second] : doubles) {
        compose({{1, "type of call\xA7 special"},
                 {2, "MMSI\xA7 211230123"},
                 {4, "ch\xA7"
                     "CH 16"},
                 {9, "addr\xA7"
                     "002114200"}},
                "55", "urgency");
        c->run([&] { LogSentCall(*c, first); });
        c->run([&] { LogSentCall(*c, second); });
        EXPECT_EQ(log("Resp", 0), std::to_string(second));
        c->run([&] { ButtClick(*c); });
    }
    EXPECT_EQ(log("MSI", 3), "211222330") << "three transmissions after the first: it is entry 3";
    // Entry 2 holds the 7-then-9 pair. The second log call did not replace the channel written by
    // the first.
    EXPECT_EQ(log("CH", 2), "CH 16") << "kind 7 then 9: the channel of the first log call stays";
}

// With ResendCall set, LogSentCall leaves cdu.ini unchanged byte for byte.
TEST_F(CallRecordTest, AResentCallIsNotLoggedAgain) {
    transmit("211222330");
    const std::string before = readFile(dir / "cdu.ini");
    state().ResendCall = true;
    c->run([&] { LogSentCall(*c, 2); });
    EXPECT_EQ(log("MSI", 0), "211222330");
    EXPECT_EQ(log("MSI", 1), "");
    EXPECT_EQ(readFile(dir / "cdu.ini"), before);
}

TEST_F(CallRecordTest, MemorySlotsShowTheirLabelWhenEmpty) {
    c->run([&] { ShowMemorySlot(*c, "CallV", 7); });
    EXPECT_EQ(panel().display[0], "TX7: no saved call");
    EXPECT_EQ(panel().display[1], " ");
    c->run([&] { ShowMemorySlot(*c, "CallWas", 3); });
    EXPECT_EQ(panel().display[0], "R03: no saved call");
    state().MemMenuState = 2;
    c->run([&] { ShowMemorySlot(*c, "CallV", 1); });
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent)) << "nothing to open";
}

TEST_F(CallRecordTest, PreparedCallsAndCopiesRenumberTheSlot) {
    compose({{1, "type of call\xA7     selective call"},
             {2, "radio station MMSI #\xA7   211222330"},
             {4, "working channel\xA7       CH 72"}},
            "3");
    c->run([&] { WritePreparedCall(*c, 3); });
    EXPECT_EQ(ini("CallV", "MO3"), "TX3: 211222330; CH 72;S");
    EXPECT_EQ(ini("CallV", "MU3"), "sel call routine");
    EXPECT_EQ(ini("CallV", "MSI3"), "211222330");
    c->run([&] { CopySlotToScratch(*c, "CallV", 3); });
    state().MemSlot = 3;
    c->run([&] { CopyScratchToSlot(*c, "CallV", 7); });
    EXPECT_EQ(ini("CallV", "MO7"), "TX7: 211222330; CH 72;S");
    EXPECT_EQ(ini("CallV", "MU7"), "sel call routine");

    // A distress call written over slot 3 replaces every field, so no MSI of the earlier selective
    // call is left.
    compose({{7, "nat\xA7  fire, explosion"}, {8, "53:33N 006:33E 12:00\xA7x"}}, "1");
    c->run([&] { WritePreparedCall(*c, 3); });
    EXPECT_EQ(ini("CallV", "MO3"), "TX3: 211271430; CH16; S");
    EXPECT_EQ(ini("CallV", "MU3"), "distress fire, expl");
    EXPECT_EQ(ini("CallV", "MSI3"), "") << "nothing of the selective call stays";
}

// Fields written into CallWas entry 0, and the two lines SentCallListLines should return for them.
struct ListCase {
    std::vector<std::pair<const char*, const char*>> fields;
    const char* line1;
    const char* line2;
};

TEST_F(CallRecordTest, SentCallListLinesAreCentred) {
    const ListCase cases[] = {
        {{}, "RP0: no sent call", ""},
        {{{"TC", "1"}, {"SiD", "211271430"}, {"Typ", "distress"}, {"ToD", "fire, explosion"}},
         "RP0: 211271430; CH16;S;",
         "  distress fire, expl"},
        {{{"TC", "3"},
          {"MSI", " 211222330"},
          {"CH", "no information"},
          {"Typ", "selective call"},
          {"Prio", "routine"}},
         "RP0: 211222330; CH__;S;",
         "   sel call routine"},
        {{{"TC", "4"}, {"CH", "CH 06"}, {"Typ", "all ships call"}, {"Prio", "urgency"}},
         "RP0: 211271430; CH06;S;",
         "   all ships urgency"},
        {{{"TC", "57"}, {"SiD", "211234560"}, {"SU", "distress relay all"}, {"ToD", "flooding"}},
         "RP0: 211234560; 16;S;",
         "  relay all flooding"},
        {{{"TC", "51"}}, "kept", "          51"},
        {{{"TC", "x1"}}, "RP0: no sent call", ""},
        {{{"TC", "2"}, {"MSI", "002114200"}, {"Typ", "a call type of 25 chars.."}},
         "RP0: 002114200; CH16;S;",
         "a call type of 25 chars.."},
    };
    for (const auto& k : cases) {
        // Clears every field of entry 0 so that one case's fields cannot leak into the next.
        for (const char* f : kCallFields)
            c->WriteI("CallWas", std::string(f) + "0", "");
        for (const auto& [f, v] : k.fields)
            c->WriteI("CallWas", std::string(f) + "0", v);
        panel().display[0] = "kept";
        const auto lines = SentCallListLines(*c, 0);
        EXPECT_EQ(lines[0], k.line1);
        EXPECT_EQ(lines[1], k.line2);
    }
}

// D0 opens the list with Timer1 stopped, and each NEXT shows the next entry. The list position
// survives RST, so after reaching RP2, three NEXT go to RP3, RP4 and then wrap to RP0.
TEST_F(CallRecordTest, MemoryMenuListsTheRealLastCalls) {
    transmit("211222331");
    transmit("211222332");
    press(Key::D0);
    EXPECT_TRUE(state().CallListMenu);
    EXPECT_FALSE(timers.enabled(TimerId::Timer1)) << "the menu waits with the watch stopped";
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "RP0: 211222332; CH72;S;");
    EXPECT_EQ(panel().display[1], "   sel call routine");
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "RP1: 211222331; CH72;S;");
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "RP2: no sent call");
    // The detail view of the entry shown, page by page.
    press(Key::Rst);
    press(Key::D0);
    for (int i = 0; i < 3; ++i)
        press(Key::Next); // RP3, RP4, RP0
    EXPECT_EQ(panel().display[0], "RP0: 211222332; CH72;S;");
    // ENT opens the detail pages of the entry shown. Three text pages are followed by DRSI6, DRSI7
    // and the channel page, and NEXT then returns to DRSI4.
    press(Key::Ent);
    expectScreen("[DRSI4]");
    const V pages[] = {{"     type of call", "    selective call"},
                       {"  radio station MMSI #", "   211222332"},
                       {"        priority", "        routine"}};
    for (const auto& page : pages) {
        press(Key::Next);
        EXPECT_EQ(panel().display[0], page[0]);
        EXPECT_EQ(panel().display[1], page[1]);
    }
    press(Key::Next);
    expectScreen("[DRSI6]");
    press(Key::Next);
    expectScreen("[DRSI7]");
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "    working channel");
    press(Key::Next);
    expectScreen("[DRSI4]"); // the end page
}

TEST_F(CallRecordTest, NextOnTheWatchShowsTheLastSentCall) {
    transmit("211222339");
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "RP0: 211222339; CH72;S;");
}

// D0 and a digit show that TX slot, and NEXT wraps from 9 to 0. A digit then ENT copies the slot
// into CallTmP and opens [callCC]. CLR erases the slot shown and returns to [SCREEN1].
TEST_F(CallRecordTest, MemorySlotsByDigitAndNext) {
    compose({{1, "t\xA7     selective call"}, {2, "m\xA7 211222330"}, {4, "c\xA7 CH 72"}}, "3");
    c->run([&] { WritePreparedCall(*c, 9); });
    press(Key::Rst);
    press(Key::D0);
    press(Key::D9);
    EXPECT_EQ(panel().display[0], "TX9: 211222330; CH 72;S");
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "TX0: no saved call");
    press(Key::D9);
    press(Key::Ent);
    expectScreen("[callCC]");
    EXPECT_EQ(ini("CallTmP", "MO9"), "TX9: 211222330; CH 72;S");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "    selective call");
    press(Key::Rst);
    press(Key::D0);
    press(Key::D9);
    press(Key::Clr);
    EXPECT_EQ(ini("CallV", "MO9"), "") << "CLR erases the slot shown";
    expectScreen("[SCREEN1]");
}

// D1 opens the screen of the stored mode, 3. NEXT cycles through 0 to 3, and ENT stores the mode
// shown, here 0 after 3. D3 opens the dimming screen with NEXT disabled, and its ENT leaves OnOff
// as it was.
TEST_F(CallRecordTest, AlarmModeScreensCycle) {
    c->WriteI("IntExtOff", "OnOff", "3");
    press(Key::D1);
    expectScreen("[AlmIEx3]");
    for (const char* section : {"[AlmIEx0]", "[AlmIEx1]", "[AlmIEx2]", "[AlmIEx3]"}) {
        press(Key::Next);
        expectScreen(section);
    }
    press(Key::Next);
    press(Key::Ent);
    EXPECT_EQ(ini("IntExtOff", "OnOff"), "0");
    expectScreen("[SCREEN1]");
    press(Key::D3);
    expectScreen("[dspdim]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Next));
    press(Key::Ent);
    expectScreen("[SCREEN1]");
    EXPECT_EQ(ini("IntExtOff", "OnOff"), "0");
}

} // namespace
} // namespace brelvox::test
