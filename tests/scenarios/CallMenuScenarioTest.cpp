// Outgoing calls composed in the call menu, as a learner walks them: all
// ships, selective calls, distress relays and the own identification, each
// with the answer of the simulated peer station and its entry in the log.
#include "ControllerFixture.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;

// Adds peer-display checks and two composing helpers on top of ControllerFixture. Each helper
// leaves the call on its ready screen [DRSI4].
class CallMenuScenario : public ControllerFixture {
protected:
    // Compares both lines of the simulated peer station's display.
    void expectPeer(const std::string& l1, const std::string& l2) {
        EXPECT_EQ(panel().peer[0], l1);
        EXPECT_EQ(panel().peer[1], l2);
    }

    // An all ships call on the ready screen with the working channel typed.
    void composeAllShips(const std::string& channelDigits) {
        chooseFromList1(2);
        // An empty digit string types nothing, so the channel keeps its "CH __" template, as
        // SafetyCallWithoutChannelOrPriority relies on.
        type(channelDigits);
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    // A selective call on its ready screen, addressed to mmsi.
    void composeSelective(const std::string& mmsi) {
        chooseFromList1(1);
        // The address needs all nine MMSI digits, or ENT stays disabled.
        type(mmsi);
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
};

// CALL opens list 1, and a second CALL stays there. ENT moves on to [DRSI2], where CALL is
// switched off. List 1 holds four call types and wraps on the fifth NEXT.
TEST_F(CallMenuScenario, CallTypeListsWrapAroundAndTheRelayLinesChooseTheAddressee) {
    press(Key::Call);
    expectScreen("[DRSI1]");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CALL", "RST", "ENT"}));
    press(Key::Call);
    expectScreen("[DRSI1]");
    press(Key::Ent);
    expectScreen("[DRSI2]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));

    for (const char* expected :
         {"     selective call", "     all ships call", "      special  call",
          "     dialphone call", "     selective call"}) {
        press(Key::Next);
        EXPECT_EQ(panel().display[1], expected);
    }
    // Two more NEXT from "selective call" land on "special  call"; ENT there opens list 2 and
    // writes 5 to the protocol's TC key.
    next(2);
    press(Key::Ent);
    EXPECT_EQ(ini("PROT", "TC"), "5");

    // List 2 has nine entries and wraps after "group call". RelayToAll is true only while
    // "distress relay all" is shown.
    const std::pair<const char*, bool> list2[] = {
        {"  geographic area call", false}, {"      polling call", false},
        {"    position request", false},   {"   medical transport", false},
        {"      neutral craft", false},    {"   distress relay all", true},
        {"   distress relay sel", false},  {"    back to main call", false},
        {"        group call", false},     {"  geographic area call", false},
        {"      polling call", false},     {"    position request", false},
        {"   medical transport", false},   {"      neutral craft", false},
        {"   distress relay all", true}};
    int n = 0;
    for (const auto& [expected, toAll] : list2) {
        press(Key::Next);
        EXPECT_EQ(panel().display[1], expected) << "NEXT " << ++n;
        EXPECT_EQ(state().RelayToAll, toAll) << "NEXT " << n;
    }
    // The 16th NEXT shows "distress relay sel". One more NEXT reaches "back to main call", whose
    // ENT returns to list 1 at step 20.
    press(Key::Next);
    EXPECT_FALSE(state().RelayToAll) << "passing the selective relay clears it";
    next(1);
    press(Key::Ent);
    expectScreen("[DRSI2]");
    EXPECT_EQ(state().DialogStep, 20) << "back to list 1";

    // ENT on list 2 before any NEXT asks for a working channel; only the
    // digits come on, the keys of the list stay as they were.
    next(3);
    EXPECT_EQ(panel().display[1], "      special  call");
    press(Key::Ent);
    press(Key::Ent);
    expectScreen("[DRSI3]");
    EXPECT_EQ(state().DialogStep, 30);
    EXPECT_EQ(enabledKeys(),
              (V{"SOS", "RST", "NEXT", "ENT", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
    // Two digits plus ENT give the ready screen and store "CH 16" for the call.
    type("16");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "CH"), "CH 16");
}

TEST_F(CallMenuScenario, AllShipsUrgencyCallWaitsForTheLearnerToTuneAndConfirm) {
    // Channel 7 is stored as "CH 07". The protocol line joins its label and the padded value with
    // a separator byte.
    composeAllShips("7");
    EXPECT_EQ(ini("Safety", "CH"), "CH 07") << "a single digit is channel 0d";
    EXPECT_EQ(ini("PROT", "4"), "working channel\xA7       CH 07") << "recorded after the padding";
    EXPECT_EQ(ini("Safety", "typ"), "all ships call");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CALL", "RST", "NEXT"}));

    // Without a priority the review offers one; CLR opens the list to page.
    press(Key::Next);
    expectLines("      type of call", "     all ships call");
    // With no priority chosen, the second review page is [DRSI12AS]. CLR there opens the priority
    // list [DRSI5], where two NEXT reach "urgency".
    press(Key::Next);
    expectScreen("[DRSI12AS]");
    press(Key::Clr);
    expectScreen("[DRSI5]");
    next(2);
    EXPECT_EQ(panel().display[1], "        urgency");
    press(Key::Ent);
    expectScreen("[DRSI6]");
    EXPECT_EQ(ini("Safety", "prio"), "urgency");

    // The review pages, then back to the ready screen.
    press(Key::Next);
    expectScreen("[DRSI7]");
    press(Key::Next);
    expectLines("    working channel", "       CH 07");
    press(Key::Next);
    expectLines("      type of call", "     all ships call");
    press(Key::Next);
    expectLines("       priority", "       urgency");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));

    // CALL shows [SOS2] and starts the blinking alarm. A second CALL leaves step 66 untouched, and
    // ENT starts the transmission, which stops the LED.
    press(Key::Call);
    expectScreen("[SOS2]");
    advance(1s);
    EXPECT_TRUE(panel().led) << "the alarm runs until the learner tunes channel 70";
    press(Key::Call);
    EXPECT_EQ(state().DialogStep, 66) << "a second CALL must not disturb the transmission";
    press(Key::Ent);
    expectLines("     transmitting", "   all ships urgency");
    EXPECT_TRUE(panel().animationRunning);
    EXPECT_FALSE(panel().led);
    // The transmit screen lasts exactly 1000 ms after ENT: at 999 ms it is still shown, and at
    // 1000 ms the peer's answer comes.
    advance(999ms);
    EXPECT_EQ(panel().display[0], "     transmitting");
    advance(1ms);
    expectScreen("[DRSI8]");
    expectPeer(" R00:211271430;CH 07;S", "      all ships urgency");
    EXPECT_FALSE(panel().peerClrEnabled) << "answered on the own keypad";
    EXPECT_FALSE(panel().keyEnabledFor(Key::Rst));
    press(Key::Ent);
    // The clock reads 12:00:02 because 1 s of alarm and 1 s of transmission have passed since the
    // 12:00:00 start. From here it stays frozen until RST.
    expectLines("     DSC on watch", "     12:00:02 UTC");
    EXPECT_EQ(enabledKeys(), V{"RST"});
    EXPECT_TRUE(panel().resetHintVisible);
    EXPECT_FALSE(panel().led);
    advance(3s);
    EXPECT_EQ(panel().display[1], "     12:00:02 UTC") << "locked until RST";
    press(Key::Rst);
    expectScreen("[SCREEN1]");

    // log reads the first entry of the call log. An empty second entry shows that the call was
    // logged only once.
    EXPECT_EQ(log("Typ"), "all ships call");
    EXPECT_EQ(log("CH"), "CH 07");
    EXPECT_EQ(log("MSI"), "211271430");
    EXPECT_EQ(log("Prio"), "urgency");
    EXPECT_EQ(log("TC"), "4");
    EXPECT_EQ(log("Resp"), "3");
    EXPECT_EQ(log("Typ", 1), "") << "logged once";
}

TEST_F(CallMenuScenario,
       AllShipsCallWithRadioControlIsSentAtOnceAndAnsweredAfterOneAndAHalfSeconds) {
    // With radio control, CALL transmits at once, with no [SOS2] step, and tunes channel 70. The
    // second CALL below must have no effect.
    useRadioControl();
    composeAllShips("16");
    press(Key::Call);
    expectLines("     transmitting", "   all ships safety");
    EXPECT_EQ(panel().channelText, "70");
    press(Key::Call);
    // The peer answers 1500 ms after CALL. At that point the clock has moved one whole second to
    // 12:00:01, and the radio goes back to working channel 16.
    advance(1499ms);
    EXPECT_EQ(panel().peer[0], "       DSC on watch");
    advance(1ms);
    expectLines("     DSC on watch", "     12:00:01 UTC");
    expectPeer(" R00:211271430;CH 16;S", "      all ships safety");
    EXPECT_EQ(panel().channelText, "16");
    EXPECT_TRUE(panel().peerClrEnabled);
    EXPECT_FALSE(panel().keyEnabledFor(Key::Rst));
    // Here the answer is cleared on the peer panel, which returns to the watch screen and turns
    // CALL back on.
    c->click(PanelControl::PeerClr);
    expectScreen("[SCREEN1]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
    EXPECT_EQ(log("Prio"), "safety");
    EXPECT_EQ(log("CH"), "CH 16");
    EXPECT_EQ(log("TC"), "4");
}

TEST_F(CallMenuScenario, SafetyCallWithoutChannelOrPriority) {
    // Empty digits leave the channel as the "CH __" template and the priority empty.
    composeAllShips("");
    EXPECT_EQ(ini("Safety", "CH"), "CH __") << "no channel keeps the empty template";
    EXPECT_EQ(value("Safety", "prio"), "");

    // Without a priority the review offers one; NEXT takes it.
    press(Key::Next);
    expectLines("      type of call", "     all ships call");
    press(Key::Next);
    expectScreen("[DRSI12AS]");
    // ENT on [DRSI12AS] returns to the ready screen without setting a priority.
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(value("Safety", "prio"), "");

    // A call with no priority is transmitted, answered and logged as "safety".
    press(Key::Call);
    press(Key::Ent);
    expectLines("     transmitting", "   all ships safety");
    advance(1s);
    expectPeer(" R00:211271430;CH __;S", "      all ships safety");
    press(Key::Ent);
    press(Key::Rst);
    EXPECT_EQ(log("Prio"), "safety");
    EXPECT_EQ(log("CH"), "CH __");
}

TEST_F(CallMenuScenario, SelectiveRoutineCallAsksForTheAddressFirstAndIsConfirmedByThePeer) {
    // A selective call first asks for the address on [DRSI13], with only the digits, SOS and RST
    // enabled.
    chooseFromList1(1);
    expectScreen("[DRSI13]");
    EXPECT_EQ(ini("Safety", "typ"), "selective call");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "RST", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));

    type("21122233");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent)) << "eight digits are no address";
    type("8");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Ent));
    // Each CLR reopens the last typed digit and switches ENT off again. Two CLRs from 211222338
    // leave seven digits, and "30" completes 211222330.
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   2 1 1 2 2 2 3 3 _") << "CLR opens the digit typed last";
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   2 1 1 2 2 2 3 _ _");
    type("30");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "msi"), "211222330");

    press(Key::Next);
    expectLines("     type of call", "     selective call");
    press(Key::Next);
    expectLines("  radio station MMSI #", "      211222330");
    press(Key::Next);
    // The review shows "routine" when no priority was chosen, and the next NEXT stores it.
    expectLines("        priority", "        routine");
    press(Key::Next);
    expectScreen("[DRSI6]");
    EXPECT_EQ(ini("Safety", "prio"), "routine");
    press(Key::Next);
    expectScreen("[DRSI7]");
    press(Key::Next);
    // [SHIP1] offers the working channel. CLR opens the channel entry [DRSI3], and "72" with ENT
    // stores WorkCH 72 and shows [SHIP2].
    expectScreen("[SHIP1]");
    press(Key::Clr);
    expectScreen("[DRSI3]");
    type("72");
    press(Key::Ent);
    expectScreen("[SHIP2]");
    EXPECT_EQ(ini("WorkCH", "CH"), "72");
    press(Key::Ent);
    expectScreen("[DRSI4]");

    // A second look at the channel keeps it (the review goes on from the address).
    next(4);
    expectScreen("[DRSI7]");
    press(Key::Next);
    expectLines("    working channel", "       CH 72");
    press(Key::Ent);
    EXPECT_EQ(ini("WorkCH", "CH"), "72");
    expectScreen("[SHIP2]");
    press(Key::Ent);
    expectScreen("[DRSI4]");

    // The peer first shows the incoming call and waits. Its PeerClr sends the acknowledgement
    // "able" back, after which only RST is enabled.
    press(Key::Call);
    expectScreen("[SOS2]");
    press(Key::Ent);
    expectLines("     transmitting", "    selcall  routine");
    advance(1s);
    EXPECT_EQ(panel().display[0], "    waiting for ackn");
    expectPeer("R00: 211271430; CH72; S", "    selcall routine");
    EXPECT_TRUE(panel().peerClrEnabled);
    c->click(PanelControl::PeerClr);
    expectLines(" R00:211222330;CH 72; S", "     selcall   able");
    EXPECT_EQ(enabledKeys(), V{"RST"});
    press(Key::Rst);
    expectScreen("[SCREEN1]");

    EXPECT_EQ(log("Typ"), "selective call");
    EXPECT_EQ(RemoveBlanks(log("MSI")), "211222330");
    EXPECT_EQ(log("CH"), "CH 72");
    EXPECT_EQ(log("Prio"), "routine");
    EXPECT_EQ(log("TC"), "3");
    EXPECT_EQ(log("Resp"), "2");
    EXPECT_EQ(log("Typ", 1), "");
}

TEST_F(CallMenuScenario, SelectiveCallWithoutChannelIsConfirmedOnChannel61) {
    // Six NEXT from the ready screen reach [SHIP1]. ENT there accepts the call without a working
    // channel.
    useRadioControl();
    composeSelective("211222330");
    next(6);
    expectScreen("[SHIP1]");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(value("WorkCH", "CH"), "");
    press(Key::Call);
    expectLines("     transmitting", "    selcall  routine");
    EXPECT_EQ(panel().channelText, "70");
    advance(1s);
    // The peer acknowledges on channel 61 when no channel was given, and the log records "no
    // information".
    expectPeer("R00: 211271430; CH__; S", "    selcall routine");
    c->click(PanelControl::PeerClr);
    expectLines(" R00:211222330;CH 61; S", "     selcall   able");
    EXPECT_EQ(log("CH"), "no information");
}

TEST_F(CallMenuScenario, AnUntouchedChannelTemplateIsNoChannel) {
    composeSelective("211222330");
    next(6);
    press(Key::Clr);
    expectScreen("[DRSI3]");
    press(Key::Ent);
    expectScreen("[SHIP2]");
    EXPECT_EQ(value("WorkCH", "CH"), "") << "\"__\" is not a channel";
    EXPECT_EQ(value("PROT", "4"), "");
}

// The shipmaster priority is one character longer than the others: the
// transmit line of the selective-call menu gives up a blank on each side.
TEST_F(CallMenuScenario, ShipmasterCallsUseLineBInTheSelectiveMenuAndLineAInTheChannelMenu) {
    composeSelective("211222330");
    // Three NEXT reach the priority page, where CLR opens the list and the first NEXT is
    // "shipmaster".
    next(3);
    press(Key::Clr);
    expectScreen("[DRSI5]");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "       shipmaster");
    press(Key::Ent);
    EXPECT_EQ(ini("Safety", "prio"), "shipmaster");
    expectScreen("[DRSI6]");
    EXPECT_TRUE(state().SelChannelMenu) << "ENT on the priority goes on to the channel";
    next(2);
    press(Key::Ent);
    // Two NEXT from [DRSI6] and ENT accept the call. CALL and ENT then transmit it with the
    // three-blank line of the selective menu.
    press(Key::Call);
    press(Key::Ent);
    EXPECT_EQ(panel().display[1], "   selcall shipmaster");

    // A call whose channel was accepted in the channel menu (as a re-sent or
    // answered call reaches it) is sent from there with line A.
    press(Key::Rst);
    // These writes put the controller straight into the channel menu at step 81, holding a
    // selective shipmaster call.
    c->WriteI("Safety", "typ", "selective call");
    c->WriteI("Safety", "prio", "shipmaster");
    state().SelChannelMenu = true;
    state().DialogStep = 81;
    press(Key::Ent);
    expectScreen("[DRSI4]");
    press(Key::Call);
    expectScreen("[SOS2]");
    press(Key::Ent);
    // This is the two-blank line of the channel menu, one place wider than the line above.
    expectLines("     transmitting", "    selcall  shipmaster");
    advance(1s);
    expectPeer("R00: 211271430; CH__; S", "    selcall shipmaster");
    EXPECT_EQ(log("Prio"), "shipmaster") << "sent from the channel menu, the call is logged too";
}

TEST_F(CallMenuScenario, DigitOnAReadyScreenHandsTheCallToTheSaveDialogue) {
    composeSelective("211222330");
    // A digit on the ready screen leaves the call menu for the save dialogue at step 0. For a
    // selective call, no Safety4 section is written.
    press("4");
    EXPECT_TRUE(state().StoreCallMenu);
    EXPECT_FALSE(state().SelCallMenu);
    EXPECT_EQ(state().DialogStep, 0);
    EXPECT_EQ(ini("Safety4", "typ"), "<absent>") << "a selective call keeps no copy";
    EXPECT_EQ(ini("PROT", "2"), "radio station MMSI #\xA7   2 1 1 2 2 2 3 3 0")
        << "the protocol stays";

    press(Key::Rst);
    // An all ships call on channel 6, whose priority is set to shipmaster through the priority
    // list.
    composeAllShips("6");
    next(2);
    press(Key::Clr);
    press(Key::Next);
    press(Key::Ent); // shipmaster
    // EnableDigits runs on the controller so that the digit keys accept the following press.
    c->run([&] { EnableDigits(*c); });
    // Digit 0 saves into slot 10, and the section gets the call's type, channel and priority.
    press("0");
    EXPECT_TRUE(state().StoreCallMenu);
    EXPECT_FALSE(state().AllShipsMenu);
    EXPECT_EQ(ini("Safety10", "typ"), "all ships call");
    EXPECT_EQ(ini("Safety10", "CH"), "CH 06");
    EXPECT_EQ(ini("Safety10", "prio"), "shipmaster");
}

// A relay composed from list 2 walks the distress alert's nature, position
// and time, comes back for review, and is answered like an all ships call.
TEST_F(CallMenuScenario, DistressRelayToAllShipsWithoutRadioControl) {
    // The sixth entry of list 2, "distress relay all", opens the distress ship's MMSI entry
    // [MAY9].
    chooseFromList2(6);
    expectScreen("[MAY9]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Ent)) << "the ship in distress may be unknown";
    type("211234560");
    press(Key::Ent);
    expectScreen("[SOS5]");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "    fire, explosion");
    press(Key::Ent);
    // The position screen offers the GPS position and time, and ENT accepts them.
    expectLines(" 53:33N 006:33E 12:00", "edit: CLR  accept: ENT");
    press(Key::Ent);
    expectScreen("[MAY8]");

    // The review shows five pages and then wraps to the first.
    const std::pair<const char*, const char*> review[] = {
        {"      type of call", "   distress relay all"},
        {"    ship in distress", "    2 1 1 2 3 4 5 6 0"},
        {"   nature of distress", "     fire, explosion"},
        {"   distress position", " 53:33N 006:33E 12:00"},
        {"   communication type", "   phone      simplex"},
        {"      type of call", "   distress relay all"}};
    for (const auto& [l1, l2] : review) {
        press(Key::Next);
        expectLines(l1, l2);
    }
    press(Key::Ent);
    expectScreen("[MAY8]");

    // After CALL only ENT moves on: ENT opens [MAY10], and the peer answers one second later.
    press(Key::Call);
    expectScreen("[SOS2]");
    EXPECT_EQ(enabledKeys(), (V{"SOS", "RST", "NEXT", "ENT"})) << "only ENT goes on from here";
    press(Key::Ent);
    expectScreen("[MAY10]");
    advance(1s);
    expectScreen("[DRSI8]");
    expectPeer(" R00:211271430;CH16;S", "     relay all fire, expl");
    // Leaving with ENT keeps the peer's answer on screen and leaves only RST enabled. The clock
    // does not overwrite the answer, and only RST restores "DSC on watch".
    press(Key::Ent);
    expectScreen("[SCREEN1]");
    expectPeer(" R00:211271430;CH16;S", "     relay all fire, expl");
    EXPECT_EQ(enabledKeys(), V{"RST"});
    advance(2s);
    EXPECT_EQ(panel().peer[1], "     relay all fire, expl") << "the clock leaves the answer alone";
    press(Key::Rst);
    EXPECT_EQ(panel().peer[0], "       DSC on watch");

    // A relay to all ships is logged with TC 57 and response 4. The ship in distress goes to SiD
    // and the relay type goes to SU.
    EXPECT_EQ(log("TC"), "57");
    EXPECT_EQ(log("Resp"), "4");
    EXPECT_EQ(RemoveBlanks(log("SiD")), "211234560");
    EXPECT_EQ(log("ToD"), "fire, explosion");
    EXPECT_EQ(log("Pos"), "53:33N 006:33E 12:00");
    EXPECT_EQ(log("SU"), "distress relay all");
    EXPECT_EQ(log("TC", 1), "");
}

// Without a GPS position the relay asks for the time of the ship's position.
TEST_F(CallMenuScenario, DistressRelayToOneStationWithRadioControl) {
    useRadioControl();
    // Clearing the GPS latitude makes the relay take the no-position path.
    c->WriteI("PositionGPS", "1", "");
    // The seventh entry, "distress relay sel", first asks for the addressee. ENT stays off until
    // all nine digits are typed.
    chooseFromList2(7);
    expectScreen("[DRSI13]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent)) << "the addressee must be complete";
    type("00211420");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    type("0");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Ent));
    press(Key::Ent);
    expectScreen("[MAY9]");
    // CLR reopens the seventh digit, leaving six, and "560" completes 211234560.
    type("2112345");
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   2 1 1 2 3 4 _ _ _");
    type("560");
    press(Key::Ent);
    next(2);
    EXPECT_EQ(panel().display[1], "       flooding");
    press(Key::Ent);
    // Without a position, [SOS6] comes first. Its ENT leads to the time, and a second ENT gives
    // the confirmation "no position" with 12:00.
    expectScreen("[SOS6]");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "   time:  12:00 UTC");
    press(Key::Ent);
    expectLines(" no position     12:00", "edit: CLR  accept: ENT");
    press(Key::Ent);
    expectScreen("[MAY8]");
    next(2);
    expectLines("    ship in distress", "    2 1 1 2 3 4 5 6 0");
    press(Key::Ent);

    // With radio control, CALL sends the relay on channel 70 at once. The answer arrives exactly
    // 3000 ms later and goes straight to the watch screen.
    press(Key::Call);
    expectScreen("[MAY789]");
    EXPECT_EQ(panel().channelText, "70");
    advance(2999ms);
    expectScreen("[MAY789]");
    advance(1ms);
    expectScreen("[SCREEN1]");
    expectPeer(" R00:211271430;CH16;S", "     relay sel flooding");
    EXPECT_EQ(enabledKeys(), V{"RST"});

    // A relay to one station is logged with TC 58, and the addressee goes to MSI.
    EXPECT_EQ(log("TC"), "58");
    EXPECT_EQ(log("Resp"), "4");
    EXPECT_EQ(RemoveBlanks(log("MSI")), "002114200");
    EXPECT_EQ(log("ToD"), "flooding");
    EXPECT_EQ(log("Pos"), "no position     12:00");
    EXPECT_EQ(log("SU"), "distress relay sel");
}

// A relay whose details arrive complete (as a re-sent relay does) is sent
// with its own transmit line: a long nature is abbreviated, a short one
// is set right in 12 places.
TEST_F(CallMenuScenario, RelayLineFitsTheNatureIntoTwelvePlaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"fire, explosion", "relay all fire, expl"}, {"flooding", "relay all     flooding"}};
    // The flags, step 107 and the CallWorkText value make up a relay whose details are already
    // complete. "flooding" has 8 letters, so 4 blanks set it right in its 12 places.
    for (const auto& [nature, expected] : cases) {
        c->WriteI("Notfall", "TYP", nature);
        auto& s = state();
        s.RelayCallMenu = s.RelayMode = s.RelayToAll = s.RelayDetails = true;
        s.DialogStep = 107;
        s.CallWorkText = "lookmaysel";
        press(Key::Call);
        expectScreen("[SOS2]");
        press(Key::Ent);
        expectLines("      transmitting", expected);
        // Timer11 runs once the transmit line is shown. ENT returns to the watch screen before the
        // next case.
        EXPECT_TRUE(timers.enabled(TimerId::Timer11));
        press(Key::Ent);
        expectScreen("[SCREEN1]");
    }

    // The selective relay with radio control transmits on CALL alone. After 1 s it waits for the
    // acknowledgement on channel 16 with the animation hidden.
    useRadioControl();
    c->WriteI("Notfall", "TYP", "flooding");
    auto& s = state();
    s.RelayCallMenu = s.RelayMode = s.RelayDetails = true;
    s.RelayToAll = false;
    s.DialogStep = 107;
    press(Key::Call);
    expectLines("      transmitting", "relay sel     flooding");
    advance(1s);
    EXPECT_EQ(panel().display[0], "    waiting for ackn");
    EXPECT_EQ(panel().channelText, "16");
    EXPECT_FALSE(panel().animationVisible);
}

TEST_F(CallMenuScenario, OwnIdentificationIsShownAndProtectedOnceSet) {
    // Digit 8 on the watch screen shows the own MMSI read-only. CALL, CLR and ENT stay off, the
    // clock does not overwrite the line, and digits change nothing.
    press("8");
    expectLines("  own identification", "  MMSI: 211271430");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
    EXPECT_FALSE(panel().keyEnabledFor(Key::Clr));
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    advance(2s);
    EXPECT_EQ(panel().display[1], "  MMSI: 211271430") << "the clock stands";
    type("81");
    EXPECT_EQ(panel().display[1], "  MMSI: 211271430");
    press(Key::Rst);

    // A controller without an own MMSI takes it once.
    c->WriteI("ownMSI", "MSI", "");
    // With no stored MMSI, nine blanks are offered and ENT stays off until nine digits are typed.
    // CLR here empties the whole entry, not just the last digit.
    press("8");
    expectLines("  own identification", "  MMSI: _________");
    type("21127143");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "  MMSI: _________");
    type("211271439");
    press(Key::Ent);
    expectScreen("[SCREEN1]");
    EXPECT_EQ(ini("ownMSI", "MSI"), "211271439");
    // Once stored, the MMSI is shown read-only again, with CLR disabled.
    press("8");
    EXPECT_EQ(panel().display[1], "  MMSI: 211271439");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Clr));
}

} // namespace
} // namespace brelvox::test
