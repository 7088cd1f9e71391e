// The road of a distress alert, as a learner walks it.
#include "ControllerFixture.h"
#include "KeyDispatch.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;

// Adds configuration switches and a log reader to ControllerFixture. Each switch writes the Konfig
// setting and then presses RST.
class DistressScenario : public ControllerFixture {
protected:
    void useOldMenus() {
        c->WriteI("Konfig", "B", "1");
        press(Key::Rst);
    }
    void useRadioControl() {
        c->WriteI("Konfig", "TYP", "0");
        press(Key::Rst);
    }
    // Reads the CallWas section with the entry index appended to the field name: log("Typ", 1)
    // reads key "Typ1".
    std::string log(const std::string& field, int i = 0) {
        return ini("CallWas", field + std::to_string(i));
    }
};

TEST_F(DistressScenario, QuickAlertReachesThePeerStationAndLocksUntilReset) {
    // SOS shows [SOS1] with only RST and ENT enabled. Two seconds later the quick alert moves on
    // to [SOS100].
    press(Key::Sos);
    expectScreen("[SOS1]");
    EXPECT_EQ(enabledKeys(), (V{"RST", "ENT"}));
    advance(2s);
    expectScreen("[SOS100]");
    press(Key::Sos);
    expectScreen("[SOS2]");
    advance(1s);
    EXPECT_TRUE(panel().led) << "the alarm blinks until the radio is tuned";
    // ENT starts the transmission, which stops the LED. The peer notice follows 3.5 s after ENT,
    // and RST and SOS stay off until it is answered.
    press(Key::Ent);
    expectScreen("[SOS3]");
    EXPECT_FALSE(panel().led);
    EXPECT_TRUE(panel().animationRunning);
    advance(3s);
    expectScreen("[SOS4]");
    advance(500ms);
    EXPECT_FALSE(panel().animationVisible);
    EXPECT_TRUE(panel().peerNoticeVisible);
    EXPECT_EQ(panel().peer[0], "D00:211271430; CH16; S");
    EXPECT_EQ(panel().peer[1], "distress   undesignate");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Rst)) << "the notice must be answered first";
    EXPECT_FALSE(panel().keyEnabledFor(Key::Sos));
    // The peer LED comes on, and the notice text alternates between silver and black every 500 ms.
    advance(500ms);
    EXPECT_TRUE(panel().peerLed);
    EXPECT_EQ(panel().peerColor, TextColor::Silver);
    advance(500ms);
    EXPECT_EQ(panel().peerColor, TextColor::Black);

    // Clearing the notice sends the acknowledgement back. The display then holds it with only RST
    // enabled until reset.
    c->click(PanelControl::PeerClr);
    EXPECT_EQ(panel().display[0], "D00:211271430;CH 16; S");
    EXPECT_EQ(panel().display[1], "distress ackn 002114211");
    EXPECT_EQ(enabledKeys(), V{"RST"});
    EXPECT_TRUE(panel().resetHintVisible);
    EXPECT_FALSE(panel().peerNoticeVisible);
    advance(5s);
    EXPECT_EQ(panel().display[1], "distress ackn 002114211") << "locked until RST";
    press(Key::Rst);
    expectScreen("[SCREEN1]");

    // One transmission, one log entry.
    EXPECT_EQ(log("Typ"), "distress");
    EXPECT_EQ(log("SiD"), "211271430");
    EXPECT_EQ(log("ToD"), "undesignate");
    EXPECT_EQ(log("TC"), "1");
    EXPECT_EQ(log("Resp"), "6");
    EXPECT_EQ(log("Typ", 1), "");
    // The panel was shown: the next distress key starts with a reset again.
    EXPECT_FALSE(state().SosPressed);
}

TEST_F(DistressScenario, EntWithinTwoSecondsOpensTheNaturesAndStopsTheQuickAlert) {
    // ENT at 1500 ms, before the two-second quick alert, opens the natures instead. The alert is
    // never sent, even 5 s later.
    press(Key::Sos);
    advance(1500ms);
    press(Key::Ent);
    expectScreen("[SOS5]");
    advance(5s);
    expectScreen("[SOS5]");
    EXPECT_FALSE(state().AlertSent);
}

TEST_F(DistressScenario, AlertWithDetailsNaturePositionTimeAndArming) {
    press(Key::Sos);
    press(Key::Ent);
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "    fire, explosion");
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "       flooding");
    press(Key::Ent);
    EXPECT_EQ(ini("Notfall", "TYP"), "flooding");
    EXPECT_EQ(panel().display[0], " 53:33N 006:33E 12:00") << "the GPS position is offered";
    EXPECT_EQ(panel().display[1], "edit: CLR  accept: ENT");

    // CLR on the offered position opens the entry [SOS7]. Digits that would give an invalid value
    // are ignored: 9 as the first latitude digit, 7 as the first minute digit, and 3 as the
    // hemisphere.
    press(Key::Clr);
    expectScreen("[SOS7]");
    type("9"); // no latitude of 90 degrees and more
    type("54");
    type("7"); // no 70 minutes
    type("12");
    type("3"); // only 2 (N) and 8 (S) for the hemisphere
    type("2");
    EXPECT_EQ(panel().display[0], "lat:  54:12;N: N=2 S=8");
    // For the longitude, 2 is refused as the hundreds digit, and 8 after 1 would make 180 or more.
    // Typing "07" then gives 107.
    type("2"); // at most 1 for the hundreds of the longitude
    type("1");
    type("8"); // no 180 degrees and more
    type("07");
    EXPECT_EQ(panel().display[1], "lon: 107:__;_: W=4 E=6");
    press(Key::Clr);
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "lon: 1__:__;_: W=4 E=6") << "CLR steps back place by place";
    // Two CLRs took back "7" and "0", so "0730" and 6 complete 107:30E.
    type("0730");
    type("6");
    EXPECT_EQ(panel().display[1], "lon: 107:30;E: W=4 E=6");
    press(Key::Ent);
    EXPECT_EQ(ini("Position", "1"), "54:12N");
    EXPECT_EQ(ini("Position", "2"), "107:30E");
    EXPECT_EQ(panel().display[0], "   time:  12:00 UTC");
    press(Key::Clr);
    expectScreen("[SOS9]");
    // Here 5 after 2 would be hour 25 and 6 would start minute 60, so both are ignored and the
    // time becomes 23:05.
    type("2");
    type("5"); // no hour 25
    type("3");
    type("6"); // no 60 minutes
    type("05");
    EXPECT_EQ(panel().display[0], "   time:  23:05 UTC");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], " 54:12N 107:30E 23:05");
    EXPECT_EQ(panel().display[1], "edit: CLR  accept: ENT");
    press(Key::Ent);
    expectScreen("[SOSXX100]");
    EXPECT_EQ(state().AlertArmed, 69);
    EXPECT_EQ(ini("PROT", "7"), "nature of distress\xA7       flooding");

    press(Key::Sos);
    expectScreen("[SOS2]");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "      transmitting");
    EXPECT_EQ(panel().display[1], "distress     flooding");
    advance(3s);
    expectScreen("[SOS4]");
    EXPECT_EQ(log("ToD"), "flooding");
    advance(500ms);
    EXPECT_EQ(panel().peer[1], "distress  flooding");
}

TEST_F(DistressScenario, ASecondTimeEntryReopensTheTemplatesWithTheStoredPosition) {
    press(Key::Sos);
    press(Key::Ent);
    press(Key::Ent); // undesignated
    press(Key::Clr);
    // Fills latitude 53:33, hemisphere N (2), longitude 006:33 and hemisphere E (6) in one go.
    type("5333"
         "2"
         "00633"
         "6");
    press(Key::Ent);
    press(Key::Ent); // time accepted as shown
    // Accepting the time records TimeEntered 199. CLR on the confirmation then reopens both
    // templates filled with the stored position.
    EXPECT_EQ(state().TimeEntered, 199);
    press(Key::Clr); // edit again from the confirmation
    EXPECT_EQ(panel().display[0], "lat:  53:33;N: N=2 S=8");
    EXPECT_EQ(panel().display[1], "lon: 006:33;E: W=4 E=6");
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "lon: 006:33;_: W=4 E=6")
        << "from the longitude hemisphere backwards";
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "lon: 006:3_;_: W=4 E=6");
}

TEST_F(DistressScenario, WithoutAGpsPositionTheNoPositionScreenComes) {
    // With no GPS latitude, [SOS6] replaces the offered position. A second CLR on the empty
    // templates stays on [SOS7].
    c->WriteI("PositionGPS", "1", "");
    press(Key::Sos);
    press(Key::Ent);
    press(Key::Ent);
    expectScreen("[SOS6]");
    press(Key::Clr);
    expectScreen("[SOS7]");
    press(Key::Clr);
    expectScreen("[SOS7]"); // a second CLR before any digit leaves the templates empty
}

TEST_F(DistressScenario, FilingBeforeArmingAndTheSaveDialogueAfter) {
    // In the distress menu, digit 5 files the current nature, position and time into Distress5.
    state().DistressMenu = true;
    c->WriteI("Notfall", "TYP", "sinking");
    c->WriteI("Position", "1", "54:00N");
    press(Key::D5);
    EXPECT_EQ(ini("Distress5", "TYP"), "sinking");
    EXPECT_EQ(ini("Distress5", "PosN"), "54:00N");
    EXPECT_EQ(ini("Distress5", "Time"), "12:00");
    // Once the alert is armed, digit 6 opens the save dialogue instead of filing, and no Distress6
    // section is written.
    state().AlertArmed = 69;
    press(Key::D6);
    EXPECT_TRUE(state().StoreCallMenu) << "an armed alert is saved as a prepared call";
    EXPECT_FALSE(state().DistressMenu);
    EXPECT_EQ(ini("Distress6", "TYP"), "<absent>");
}

TEST_F(DistressScenario, OldMenusSendWithCallAndSkipTwoNatures) {
    // In the old menus SOS leads to [SOS1A], CALL sends, and the answer screen is [SOS4A].
    useOldMenus();
    press(Key::Sos);
    expectScreen("[SOS1A]");
    press(Key::Call);
    expectScreen("[SOS2]");
    press(Key::Ent);
    expectScreen("[SOS3]");
    advance(3s);
    expectScreen("[SOS4A]");
    EXPECT_EQ(log("Typ", 1), "") << "one entry although both Call and Ent log";

    press(Key::Rst);
    press(Key::Sos);
    press(Key::Ent);
    V natures;
    // Ten NEXT presses show the nine natures of the old list and wrap to the first.
    for (int i = 0; i < 10; ++i) {
        press(Key::Next);
        natures.push_back(panel().display[1]);
    }
    EXPECT_EQ(natures,
              (V{"    fire, explosion", "       flooding", "       collision", "       grounding",
                 "  danger of capsizing", "        sinking", "  disabled and adrift",
                 "    abandoning ship", "     undesignated", "    fire, explosion"}));
}

TEST_F(DistressScenario, RadioControlTunesChannel70AndSendsWithoutAlarm) {
    // With radio control, the second SOS after the quick alert tunes channel 70 and transmits at
    // once. Timer2 stays off and ENT stays disabled.
    useRadioControl();
    EXPECT_EQ(panel().channelText, "16");
    press(Key::Sos);
    advance(2s);
    press(Key::Sos);
    EXPECT_EQ(panel().channelText, "70");
    expectScreen("[SOS3]");
    EXPECT_FALSE(timers.enabled(TimerId::Timer2)) << "no blinking";
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent)) << "a second Ent must not send again";
    advance(3500ms);
    EXPECT_TRUE(panel().peerNoticeVisible);
    EXPECT_EQ(log("Typ", 1), "");
}

TEST_F(DistressScenario, OwnPositionDialogue) {
    // Digit 4 shows the own position and time, and ENT accepts it unchanged.
    press(Key::D4);
    EXPECT_EQ(panel().display[0], " 53:33N  006:33E  12:00");
    press(Key::Ent);
    expectScreen("[SCREEN1]"); // the position shown is accepted as it is

    press(Key::D4);
    press(Key::Clr);
    expectScreen("[SOS7]");
    // Latitude 54:12 N and longitude 008:1 leave the minute and hemisphere open, so ENT is refused
    // and the template stays.
    type("5412"
         "2"
         "0081");
    press(Key::Ent);
    EXPECT_EQ(panel().display[1], "lon: 008:1_;_: W=4 E=6") << "an incomplete position is refused";
    // The fifth minute digit and E (6) complete 008:15E. ENT then stores the PositionGPS keys.
    type("5"
         "6");
    press(Key::Ent);
    EXPECT_EQ(ini("PositionGPS", "1"), "54:12N");
    EXPECT_EQ(ini("PositionGPS", "2"), "008:15E");
    EXPECT_EQ(panel().display[0], "   time:  12:00 UTC");
    press(Key::Clr);
    // A time with only the hours is refused; adding "45" stores 09:45 as UTC.
    type("09");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "   time:  09:__ UTC") << "an incomplete time is refused";
    type("45");
    press(Key::Ent);
    EXPECT_EQ(ini("Time", "UTC"), "09:45");
    EXPECT_EQ(panel().display[0], " 54:12N  008:15E  09:45") << "shown again as digit 4 shows it";
}

// A later press of the distress key does not reset first; it still ends any
// self test, whose screens and timers would otherwise write into the alert.
TEST_F(DistressScenario, TheDistressKeyEndsARunningSelfTest) {
    // A self test name, used for the trace, paired with the keys that start it.
    struct Case {
        const char* test;
        const char* keys; // from the watch screen into the running test
    };
    for (const auto& [test, keys] :
         {Case{"modem", "2 ENT ENT"}, Case{"display", "2 ENT NEXT ENT"},
          Case{"keyboard", "2 ENT NEXT NEXT ENT"}, Case{"settings list", "2 NEXT NEXT"}}) {
        SCOPED_TRACE(test);
        press(Key::Sos); // the first press of the session resets; later ones do not
        press(Key::Rst);
        walk(keys);
        // SOS must close the self test and settings menus and stop Timer11 and Timer12. Otherwise,
        // 2 s and then 20 s later, the test's screens would replace [SOS100].
        press(Key::Sos);
        expectScreen("[SOS1]");
        EXPECT_FALSE(state().SelfTestMenu || state().SettingsMenu);
        EXPECT_FALSE(timers.enabled(TimerId::Timer11));
        EXPECT_FALSE(timers.enabled(TimerId::Timer12));
        advance(2s);
        expectScreen("[SOS100]");
        advance(20s);
        expectScreen("[SOS100]"); // nothing of the test comes back
        press(Key::Rst);
    }
}

} // namespace
} // namespace brelvox::test
