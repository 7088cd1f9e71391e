// Received distress alerts as a learner meets them through the solution
// menu and the received-alerts list: the alarm, the detail pages, the
// acknowledgement, the relay to all ships and the selective relay, with and
// without a controller that steers the radio; and the routine-call starts.
#include "CallRecord.h"
#include "ControllerFixture.h"
#include "SolutionScenarios.h"
#include "Text.h"

#include <algorithm>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;

// Adds three helpers. run takes a plain routine pointer, such as the scenario starters or a menu
// item's routine. sentLog snapshots the sent-call log. onWatch recognises the watch screen.
class ReceivedCallScenario : public ControllerFixture {
protected:
    void run(void (*operation)(Controller&)) {
        c->run([&] { operation(*c); });
    }
    // The whole sent-call log, to see that a walk left it as it should.
    V sentLog() {
        // Reads five entries of five fields each, 25 strings, with a missing key read as empty.
        // Comparing two snapshots therefore shows any entry that was added or shifted.
        V all;
        for (int i = 0; i < 5; ++i)
            for (const char* f : {"Resp", "Typ", "MSI", "CH", "Prio"})
                all.push_back(c->ini.find("CallWas", f + std::to_string(i)).value_or(""));
        return all;
    }
    bool onWatch() {
        // The watch text alone is not enough: ReceivedCallMenu must also be off.
        return panel().display[0] == "     DSC on watch" && !state().ReceivedCallMenu;
    }
};

TEST_F(ReceivedCallScenario, DistressReceptionStartsWithAlarmAndStampsTheAlert) {
    state().LogIndex = 7; // a list entry browsed before must not leak into the details
    // The alert is shown at once, guidance topic 6 is called, four keys are allowed, and the time
    // is stamped into both SimNot and NotDetail. The LED is first seen on one second later.
    run(StartDistressReception);
    expectLines("D00: 211234560; CH16; S", " distress undesignate");
    EXPECT_EQ(services.guides, std::vector<int>{6});
    EXPECT_EQ(panel().guidanceTopic, 6);
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CLR", "RST", "NEXT"}));
    EXPECT_EQ(ini("SimNot", "time"), "01 jun 2026  12:00:00");
    EXPECT_EQ(ini("NotDetail", "tim0"), "01 jun 2026  12:00:00");
    EXPECT_EQ(ini("NotDetail", "pos0"), "57:35N 007:50E  12:00");
    EXPECT_TRUE(state().RelayAddrSet);
    advance(1s);
    EXPECT_TRUE(panel().led);

    // The six detail pages of the scenario alert, then round again.
    const V pages[] = {{"     call received", " 01 jun 2026  12:00:00"},
                       {"    ship in distress", "        211234560"},
                       {"   nature of distress", "      undesignated"},
                       {"   distress position", " 57:35N 007:50E  12:00"},
                       {"  communication type", "  phone      simplex"},
                       {"      typ of call", "     distress call"},
                       {"     call received", " 01 jun 2026  12:00:00"}};
    // Seven NEXT presses are made: after the sixth page the first comes back, so the pages wrap.
    for (const auto& page : pages) {
        press(Key::Next);
        expectLines(page[0], page[1]);
    }
    // ENT while the alarm still blinks shows the alert again.
    press(Key::Ent);
    expectLines("D00: 211234560; CH16; S", " distress undesignate");
    // CLR stops the LED and turns the second line into the prompt. The keys switch to CALL for
    // acknowledging and ENT for showing.
    press(Key::Clr);
    EXPECT_FALSE(panel().led);
    expectLines("D00: 211234560; CH16; S", " show: ENT  ackn: CALL");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CALL", "RST", "ENT"}));
}

struct AcknCase {
    // True runs the walk after useRadioControl.
    bool radioControl;
    bool cancelOnce; // NEXT on the armed acknowledgement first
};

class AcknowledgeReceivedAlert : public ReceivedCallScenario,
                                 public ::testing::WithParamInterface<AcknCase> {};

// CLR, CALL, CALL, 4 and CALL lead to the armed screen MAY4, and the next CALL sends. With radio
// control the transmit line gives way to the watch after 1.5 s. Without it, SOS2 waits for ENT,
// and DRSI8 follows one second later.
TEST_P(AcknowledgeReceivedAlert, FromAlarmToReset) {
    if (GetParam().radioControl) useRadioControl();
    const V logBefore = sentLog();
    run(StartDistressReception);
    press(Key::Clr);
    press(Key::Call);
    expectScreen("[MAY1]");
    press(Key::Call);
    expectScreen("[MAY2]");
    press(Key::D4);
    expectScreen("[MAY3]");
    press(Key::Call);
    expectScreen("[MAY4]");
    EXPECT_EQ(state().SimState, -56);
    // NEXT disarms (SimState back to 0), and one CALL arms MAY4 again without sending, so the
    // final CALL still sends exactly once.
    if (GetParam().cancelOnce) {
        press(Key::Next);
        EXPECT_EQ(state().SimState, 0);
        press(Key::Call);
        expectScreen("[MAY4]"); // armed again, not sent
    }
    press(Key::Call);
    if (GetParam().radioControl) {
        expectLines("      transmitting", " distr. ackn. 211234560");
        advance(1500ms);
        EXPECT_TRUE(onWatch());
    } else {
        expectScreen("[SOS2]");
        press(Key::Ent);
        expectLines("      transmitting", " distr. ackn. 211234560");
        EXPECT_FALSE(panel().led);
        advance(1s); // the coast station's answer
        expectScreen("[DRSI8]");
        press(Key::Ent);
        EXPECT_TRUE(onWatch());
    }
    // In all four walks the acknowledgement leaves the sent-call log untouched.
    EXPECT_EQ(sentLog(), logBefore);
}

// All four combinations of radio control and the single cancel.
INSTANTIATE_TEST_SUITE_P(Walks, AcknowledgeReceivedAlert,
                         ::testing::Values(AcknCase{false, false}, AcknCase{false, true},
                                           AcknCase{true, false}, AcknCase{true, true}));

// ENT on MAY3, instead of CALL, goes back to the alert. CALL from there goes straight to MAY4 at
// DialogStep 72, with ENT disabled.
TEST_F(ReceivedCallScenario, AcknowledgementChosenThenAlertShownAgain) {
    run(StartDistressReception);
    press(Key::Clr);
    press(Key::Call);
    press(Key::Call);
    press(Key::D4);
    press(Key::Ent);
    // The scenario alert carries no list index after the reset.
    expectLines("D: 211234560; CH16; S", " show: ENT  ackn: CALL");
    press(Key::Call);
    expectScreen("[MAY4]");
    EXPECT_EQ(state().DialogStep, 72);
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
}

TEST_F(ReceivedCallScenario, ListIndexRunsOneToNineteenAndWraps) {
    // D7 opens the received-alerts list at LogIndex 0. Each NEXT shows the next entry, 1 to 19,
    // and the twentieth press wraps to 1, never to 0.
    press(Key::D7);
    EXPECT_EQ(state().LogIndex, 0);
    for (int n = 1; n <= 20; ++n) {
        press(Key::Next);
        const int shown = n == 20 ? 1 : n;
        // The index is zero-padded to two digits: n = 7 gives "D07: ".
        const std::string index = (shown < 10 ? "0" : "") + std::to_string(shown);
        EXPECT_EQ(panel().display[0].substr(0, 5), "D" + index + ": ") << n;
    }
}

// Traced from the checks: list lines of 20 and 25 characters get one and no leading blank. A
// 20-character nature gets two, "no position" gets seven, 23 characters get one and 24 get none.
// Longer texts are never cut.
TEST_F(ReceivedCallScenario, ListAndDetailTextsAreCentredButNeverCut) {
    c->WriteI("SimNot", "ZZ1", std::string(20, 'x'));
    c->WriteI("SimNot", "ZZ2", std::string(25, 'y'));
    c->WriteI("NotDetail", "nat1", "abcdefghijklmnopqrst");
    c->WriteI("NotDetail", "pos1", "no position");
    c->WriteI("NotDetail", "nat2", std::string(24, 'n'));
    press(Key::D7);
    press(Key::Next);
    EXPECT_EQ(panel().display[1], " " + std::string(20, 'x'));
    press(Key::Next);
    EXPECT_EQ(panel().display[1], std::string(25, 'y'));
    press(Key::Ent); // opens entry 2
    EXPECT_EQ(panel().display[0], "D02: " + ini("SimNot", "EZ2"));
    press(Key::Ent); // the type-of-call page lets NEXT page the details
    next(3);
    EXPECT_EQ(panel().display[1], std::string(24, 'n'));

    // A nature of the full 23 characters is centred too: one blank in front.
    c->WriteI("NotDetail", "nat3", std::string(23, 'w'));
    // RST and a zeroed LogIndex make the list start from the top again, so three NEXT presses
    // reach entry 3.
    press(Key::Rst);
    state().LogIndex = 0;
    press(Key::D7);
    next(3);
    press(Key::Ent); // entry 3
    press(Key::Ent);
    next(3);
    expectLines("   nature of distress", " " + std::string(23, 'w'));

    // Entry 1 is reached through the acknowledgement menu and back with ENT, and the detail pages
    // keep the same centring after that detour.
    press(Key::Rst);
    state().LogIndex = 0;
    press(Key::D7);
    press(Key::Next);
    press(Key::Ent); // entry 1
    press(Key::Call);
    press(Key::Call);
    press(Key::D4);
    press(Key::Ent);
    press(Key::Ent);
    next(3);
    EXPECT_EQ(panel().display[1], "  abcdefghijklmnopqrst");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "       no position");
}

TEST_F(ReceivedCallScenario, EntryWithoutMmsiAcknowledgesWithoutTransmitLine) {
    // With msi3 emptied, the same acknowledgement walk on entry 3 ends on MAY5 after the final
    // ENT.
    c->WriteI("NotDetail", "msi3", "");
    press(Key::D7);
    next(3);
    press(Key::Ent);
    press(Key::Call);
    press(Key::Call);
    press(Key::D4);
    press(Key::Call);
    press(Key::Call);
    press(Key::Ent);
    expectScreen("[MAY5]");
}

class RelayAllFromList : public ReceivedCallScenario, public ::testing::WithParamInterface<bool> {};

// StartRelayFromList opens the received-alerts list under guidance 8. Entry 2 is chosen, option 3
// leads through MAY6 and MAY7, one NEXT picks relay all, ENT arms MAY8 and CALL sends.
TEST_P(RelayAllFromList, ToAllShips) {
    const bool radio = GetParam();
    if (radio) useRadioControl();
    const V logBefore = sentLog();
    run(StartRelayFromList);
    EXPECT_EQ(services.guides, std::vector<int>{8});
    EXPECT_TRUE(state().ReceivedAlertsMenu);
    next(2);
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "D02: " + ini("SimNot", "EZ2"));
    press(Key::Call);
    press(Key::Call);
    press(Key::D3);
    expectScreen("[MAY6]");
    press(Key::Call);
    expectScreen("[MAY7]");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "   distress relay all");
    press(Key::Ent);
    expectScreen("[MAY8]");
    press(Key::Call);
    // The MMSI comes from NotDetail/msi2, so the checks follow whatever the scenario data holds.
    const std::string mmsi = ini("NotDetail", "msi2");
    if (radio) {
        expectLines("      transmitting", " relay all   " + mmsi);
        EXPECT_EQ(panel().channelText, "70");
        advance(1s);
        EXPECT_EQ(panel().display[0], "     DSC on watch");
    } else {
        expectScreen("[SOS2]");
        EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
        press(Key::Ent);
        EXPECT_FALSE(panel().led);
        // RelaySent is set from the ENT that sends until the DRSI8 screen is left with ENT.
        EXPECT_TRUE(state().RelaySent);
        advance(3s);
        expectScreen("[DRSI8]");
        press(Key::Ent);
        EXPECT_TRUE(onWatch());
        EXPECT_FALSE(state().RelaySent);
    }
    // The relay went out: it is in the sent-call log as a relay of that alert.
    EXPECT_EQ(ini("CallWas", "TC0"), "57");
    EXPECT_EQ(ini("CallWas", "Resp0"), "4");
    EXPECT_EQ(ini("CallWas", "SiD0"), mmsi);
    EXPECT_EQ(ini("CallWas", "ToD0"), ini("NotDetail", "nat2"));
    EXPECT_EQ(ini("CallWas", "Pos0"), ini("NotDetail", "pos2"));
    // The former newest Resp now sits in entry 1: the log moved down by one.
    EXPECT_EQ(ini("CallWas", "Resp1"), logBefore[0]) << "one entry more";
    const auto listed = SentCallListLines(*c, 0);
    EXPECT_EQ(listed[0], "RP0: " + mmsi + "; 16;S;");
    // The second list line, with its leading blanks stripped, carries the nature shortened by
    // abbreviatedNature.
    EXPECT_EQ(StripLeft(listed[1]), "relay all " + abbreviatedNature(ini("NotDetail", "nat2")));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRadioControl, RelayAllFromList, ::testing::Bool());

class SelectiveRelay : public ReceivedCallScenario, public ::testing::WithParamInterface<bool> {};

// StartSelectiveRelay shows its alert already silenced under guidance 7. Two NEXT presses on MAY7
// pick the selective relay, and ENT opens the selective-call MMSI entry.
TEST_P(SelectiveRelay, ToAnEnteredStationIsAnsweredAsRelay) {
    if (GetParam()) useRadioControl();
    run(StartSelectiveRelay);
    EXPECT_EQ(services.guides, std::vector<int>{7});
    expectLines("D00: 211222330; CH16; S", " show: ENT  ackn: CALL");
    EXPECT_FALSE(panel().led);
    press(Key::Call);
    press(Key::Call);
    press(Key::D3);
    press(Key::Call);
    expectScreen("[MAY7]");
    next(2);
    EXPECT_EQ(panel().display[1], "   distress relay sel");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "  radio station MMSI #");
    EXPECT_TRUE(state().SelCallMenu);
    type("002191000");
    press(Key::Ent);
    expectScreen("[MAY8]");
    press(Key::Call);
    // Without radio control, one ENT after tuning is needed before the transmit line shows.
    if (!GetParam()) press(Key::Ent);
    EXPECT_EQ(panel().display[0].find("transmitting") != std::string::npos, true);
    EXPECT_NE(panel().display[1].find("relay sel"), std::string::npos);
    // The selective relay goes through the selective-call menu and is logged
    // as the relay of this alert to the station entered.
    EXPECT_EQ(ini("CallWas", "Resp0"), "5");
    EXPECT_EQ(ini("CallWas", "TC0"), "58");
    EXPECT_EQ(ini("CallWas", "MSI0"), "002191000");
    EXPECT_EQ(ini("CallWas", "SiD0"), "211222330");
    EXPECT_EQ(SentCallListLines(*c, 0)[0], "RP0: 211222330; 16;S;");
    // RelayAddrSet stays set after sending. One second later the addressed station's answer gives
    // AcknKind 2 and the peer's relay text.
    EXPECT_TRUE(state().RelayAddrSet);
    // The addressed station answers it as a relay of the alert, not as a
    // routine call, for the ship in distress.
    advance(1s);
    EXPECT_EQ(state().AcknKind, 2);
    EXPECT_EQ(panel().peer[1], "  rel distress 211222330");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRadioControl, SelectiveRelay, ::testing::Bool());

// A scenario started from the menu while the peer station still waits for its
// CLR takes the notice away first, so nothing of the own alert blinks on.
TEST_F(ReceivedCallScenario, AScenarioStartedWhileThePeerWaitsAcceptsItFirst) {
    // SOS, two seconds, SOS, ENT and then 3.5 s make the peer show its notice and wait for CLR,
    // with RST disabled.
    press(Key::Sos);
    advance(2s);
    press(Key::Sos);
    press(Key::Ent);
    advance(3500ms);
    ASSERT_TRUE(panel().peerNoticeVisible);
    EXPECT_FALSE(panel().keyEnabledFor(Key::Rst));
    // Starting the scenario clears the notice, disables the peer CLR, stops Timer13, and then
    // shows the alert as in the plain reception test.
    run(StartDistressReception);
    EXPECT_FALSE(panel().peerNoticeVisible);
    EXPECT_FALSE(panel().peerClrEnabled);
    EXPECT_FALSE(timers.enabled(TimerId::Timer13)) << "the peer stops blinking";
    expectLines("D00: 211234560; CH16; S", " distress undesignate");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CLR", "RST", "NEXT"}));
}

TEST_F(ReceivedCallScenario, RoutineCallsWaitForTheReply) {
    // One starter of a routine call, the first display line it shows, the guidance topic it calls
    // and the SimState it leaves.
    struct Case {
        void (*start)(Controller&);
        const char* line1;
        int guide;
        int simState;
    };
    const Case cases[] = {{StartRefusedRoutineCall, "R00: 211222440; CH72; S", 10, 0},
                          {StartRoutineCallWithChannel, "R00: 211222330; CH72; S", 12, 0},
                          {StartRoutineCallWithoutChannel, "R00: 211222330; CH__; S", 59, 100}};
    for (const auto& k : cases) {
        // SimNot/art is written before each start, so the test can see that the starter empties
        // it.
        c->WriteI("SimNot", "art", "busy");
        run(k.start);
        expectLines(k.line1, " selcall      routine ");
        EXPECT_TRUE(state().ReplyMenu);
        EXPECT_EQ(state().DialogStep, 14);
        EXPECT_EQ(state().SimState, k.simState);
        EXPECT_EQ(ini("SimNot", "art"), "");
        EXPECT_EQ(services.guides.back(), k.guide);
        const V keys = enabledKeys();
        // Only the listed keys are checked, and each must be disabled while the reply is awaited.
        for (const char* off : {"NEXT", "CLR", "ENT", "0", "1", "3", "4"})
            EXPECT_EQ(std::count(keys.begin(), keys.end(), off), 0) << off;
    }
}

// There are 14 items, and item 0 is a caption without a routine. findSolutionItem ignores the
// surrounding blanks and the & but needs the whole caption, so a shortened one finds nothing.
TEST_F(ReceivedCallScenario, MenuItemsInOrderAndFoundByCaption) {
    const auto items = solutionMenuItems();
    ASSERT_EQ(items.size(), 14u);
    EXPECT_STREQ(items[0].caption, "Weitere L\xF6sungen...");
    EXPECT_EQ(items[0].run, nullptr);
    EXPECT_STREQ(items[6].caption, "Empfang eines Notalarms");
    EXPECT_EQ(findSolutionItem("  &Empfang eines Notalarms "), &items[6]);
    EXPECT_EQ(findSolutionItem("Empfang eines Notalarm"), nullptr);

    // Konfig/B is read when each item runs: 1 for the first and 0 for the other two, which give
    // guidance topics 11, 2 and 4.
    c->WriteI("Konfig", "B", "1"); // the old menus
    run(findSolutionItem("DSC-Notruf ohne genau Angaben")->run);
    c->WriteI("Konfig", "B", "0");
    run(findSolutionItem("DSC-Notruf mit genauen Angaben")->run);
    run(findSolutionItem("Sicherheitsruf")->run);
    EXPECT_EQ(services.guides, (std::vector<int>{11, 2, 4}));
}

} // namespace
} // namespace brelvox::test
