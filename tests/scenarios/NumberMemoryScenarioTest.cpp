// The number memories (digit 9 on the watch screen), the reply to a received
// routine call and the telephone call, as a learner walks them.
#include "ControllerFixture.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "Power.h"
#include "SolutionScenarios.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;

constexpr const char* kNoSavedNumber = "    no saved number";
constexpr const char* kWatch = "     DSC on watch";

// Each test starts from the fixture's state; tests that loop over cases press RST first so that
// every case opens from the watch screen.
class NumberMemoryScenario : public ControllerFixture {
protected:
    // Digit 9, then the n-th screen of the memory menu opened with ENT:
    // 0 individual MMSIs, 1 telephone numbers, 2 group MMSIs.
    void openList(int nexts) {
        // From the first menu screen, each NEXT moves one screen on and the third NEXT wraps back,
        // so nexts of 3 opens the individual MMSI list again.
        press("9");
        next(nexts);
        press(Key::Ent);
    }
    // A routine call received as the routine-call scenarios leave it.
    void receiveRoutineCall(void (*setUp)(Controller&)) {
        // The set-up runs through c->run on the fixture's controller, as the solution menu items
        // do, so the scenario goes on from the screen and state the set-up leaves.
        c->run([&] { setUp(*c); });
    }
};

// --- the memory menu and the lists ------------------------------------------------------

TEST_F(NumberMemoryScenario, DigitNineOpensTheMenuWhoseScreensOpenTheThreeLists) {
    press("9");
    expectScreen("[MMSI1]");
    // On the menu only these five keys are enabled; the digit keys stay off until a list is open.
    EXPECT_EQ(enabledKeys(), (V{"SOS", "CLR", "RST", "NEXT", "ENT"}));
    // Three screens in a cycle: the fourth NEXT is back on [MMSI1] and the fifth on [MMSI2] again.
    for (const char* screen : {"[MMSI2]", "[GOMMSI]", "[MMSI1]", "[MMSI2]"}) {
        press(Key::Next);
        expectScreen(screen);
    }

    struct Case {
        int nexts;
        std::string line1, line2;
    };
    for (const auto& [nexts, line1, line2] :
         {Case{0, "MMSI memory    mem M00", "002114200    COAST DE"},
          Case{1, "HOME           mem T00", "TN#: 0049421123456"},
          Case{2, "group REGATTA  mem G0", " 021123450"},
          Case{3, "MMSI memory    mem M00", "002114200    COAST DE"}}) {
        SCOPED_TRACE(nexts);
        press(Key::Rst);
        openList(nexts);
        expectLines(line1, line2);
        // Leaving the list goes back to the menu's first screen.
        press(Key::Ent);
        expectScreen("[MMSI1]");
        // Leaving a list with ENT keeps the memory menu flag set, so the next NEXT or ENT still
        // acts on the menu.
        EXPECT_TRUE(state().MmsiMemMenu);
    }
}

TEST_F(NumberMemoryScenario, ListsWrapAndTypedNumbersStayInsideTheList) {
    openList(0);
    // The list has 25 places, M00 to M24; M24 is empty, and one more NEXT wraps to M00.
    next(24);
    expectLines("MMSI memory    mem M24", kNoSavedNumber);
    press(Key::Next);
    EXPECT_EQ(panel().display[0], "MMSI memory    mem M00");

    struct Case {
        int nexts; // which list
        std::string digits, line1;
    };
    // The typed number moves to a place only on ENT; "27" and "99" lie beyond the 25 places and
    // land on M00, phone "25" wraps to T00, and group "7" lands on the first place, G0, while "3"
    // reaches G3.
    for (const auto& [nexts, digits, line1] :
         {Case{0, "3", "MMSI memory    mem M03"}, Case{0, "27", "MMSI memory    mem M00"},
          Case{0, "12", "MMSI memory    mem M12"}, Case{0, "99", "MMSI memory    mem M00"},
          Case{0, "123", "MMSI memory    mem M03"}, Case{1, "24", "phone memory   mem T24"},
          Case{1, "25", "HOME           mem T00"}, Case{2, "3", "group memory   mem G3"},
          Case{2, "7", "group REGATTA  mem G0"}}) {
        SCOPED_TRACE(digits);
        press(Key::Rst);
        openList(nexts);
        // One NEXT first, so the display is off the first entry and both the unchanged display and
        // an M00 result can be told apart.
        press(Key::Next);
        const auto before = panel().display;
        type(digits);
        EXPECT_EQ(panel().display, before) << "the display waits for ENT";
        press(Key::Ent);
        EXPECT_EQ(panel().display[0], line1);
    }

    // A typed number forgotten with NEXT: ENT then leaves the list.
    press(Key::Rst);
    openList(0);
    type("5");
    press(Key::Next);
    press(Key::Ent);
    expectScreen("[MMSI1]");
}

// A typed number moves the list at once, while the display waits: NEXT then
// shows the typed entry, CLR edits the entry at the typed position (the list
// counts from 1, the display from 00). A number outside the list edits its
// first entry, as ENT would show it, so nothing is written beside the list.
TEST_F(NumberMemoryScenario, ATypedNumberIsWhereNextAndClrGoOn) {
    struct Case {
        int nexts; // which list
        const char* keys;
        const char* line1;
    };
    // Worked: "1 2 CLR" edits M11, position 12 counted from 1; "5 NEXT CLR" edits M05 because NEXT
    // has already moved to the typed entry; "2 7 CLR" and "0 CLR" both edit M00.
    for (const auto& [nexts, keys, line1] : {Case{0, "5 NEXT", "MMSI memory    mem M05"},
                                             Case{0, "5 NEXT CLR", "edit MMSI       mem M05"},
                                             Case{0, "5 CLR", "edit MMSI       mem M04"},
                                             Case{0, "1 2 CLR", "edit MMSI       mem M11"},
                                             Case{0, "2 7 CLR", "edit MMSI       mem M00"},
                                             Case{0, "0 CLR", "edit MMSI       mem M00"},
                                             Case{1, "1 2 NEXT", "phone memory   mem T12"}}) {
        SCOPED_TRACE(keys);
        press(Key::Rst);
        openList(nexts);
        press(Key::Next);
        walk(keys);
        EXPECT_EQ(panel().display[0], line1);
    }
}

TEST_F(NumberMemoryScenario, IndividualMmsiIsEditedStoredAndNamed) {
    openList(0);
    next(3);   // entry 03: "211222440    MOEWE"
    type("4"); // typed, not shown: the list stands at entry 4, numbered 03, which CLR edits
    press(Key::Clr);
    expectLines("edit MMSI       mem M03", "   _________");
    // Once editing, the digit keys are enabled even though the list screen had them off.
    EXPECT_TRUE(panel().keyEnabledFor(Key::D5));

    press(Key::Clr); // nothing typed: nothing to open, and no step before the first place
    EXPECT_EQ(panel().display[1], "   _________");
    // Two digits, three CLRs: two take the digits back and the third finds nothing, so the field
    // is empty again.
    type("12");
    press(Key::Clr);
    press(Key::Clr);
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   _________");
    // Seven digits; CLR takes back the 7, leaving six digits in the first places.
    type("1234567");
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   123456___");

    press(Key::Ent);
    // The place shown as M03 is stored under MSI4, counted from 1; the six digits are stored as
    // "***123456", padded in front with asterisks to nine characters, and no key beyond the list
    // is written.
    EXPECT_EQ(ini("MSIMEM", "MSI4"), "***123456");
    EXPECT_EQ(ini("MSIMEM", "MSI28"), "<absent>");
    expectLines("enter name    mem M03", "  name: _________");

    // Letters by the phone keypad: 2, NEXT, NEXT is "F"; then "2", "D", "E".
    press("2");
    EXPECT_EQ(panel().display[1], "  name: D________");
    for (const char* shown : {"E", "F", "2", "D", "E"}) {
        press(Key::Next);
        EXPECT_EQ(panel().display[1], std::string("  name: ") + shown + "________");
    }
    // The letter key 7 ends the E and starts the next place; 0 then starts a third.
    press("7");
    press("0");
    press(Key::Next); // the key 0 has no letters
    EXPECT_EQ(panel().display[1], "  name: ES0______");
    // CLR takes back the 0, and the NEXT after it changes nothing, so the stored name is "ES".
    press(Key::Clr);
    press(Key::Next); // nothing typed since CLR
    EXPECT_EQ(panel().display[1], "  name: ES_______");
    press(Key::Ent);

    EXPECT_EQ(ini("MSIMEM", "NMSI4"), "ES");
    // Naming an MMSI place leaves the telephone memory's name for the same number untouched.
    EXPECT_EQ(ini("TMEM", "NMSIT4"), "AGENT DK");
    EXPECT_TRUE(state().MsiMemMenu);
    // After the name the list shows the edited place with its new number and name.
    expectLines("MMSI memory    mem M03", "***123456    ES");
}

TEST_F(NumberMemoryScenario, NameEntryNeverWritesOutsideTheName) {
    openList(0);
    press(Key::Clr);
    // CLR on the first entry edits M00, so the number and its name go to the keys ending in 1.
    type("211222330");
    press(Key::Ent);
    press(Key::Next); // before any letter key
    EXPECT_EQ(panel().display[1], "  name: _________");
    // Each digit key starts a new place with its first character: 1 shows itself, 2 to 9 a letter,
    // filling all nine places.
    type("123456789");
    EXPECT_EQ(panel().display[1], "  name: 1DGJMPSVY");
    // With the name full, further letter keys and NEXT neither add a place nor change the last
    // one.
    press("8"); // the name is full
    press(Key::Next);
    press(Key::Next);
    EXPECT_EQ(panel().display[1], "  name: 1DGJMPSVY");
    press(Key::Ent);
    EXPECT_EQ(ini("MSIMEM", "NMSI1"), "1DGJMPSVY");
}

TEST_F(NumberMemoryScenario, GroupNumbersAreStoredOnlyWhenTheyBeginWithZero) {
    struct Case {
        std::string digits, stored, shown;
    };
    // "211234567" lacks the leading zero and "0211" has only four digits; ENT stores neither and
    // the place stays empty.
    for (const auto& [digits, stored, shown] :
         {Case{"021134567", "021134567", " 021134567"}, Case{"211234567", "", kNoSavedNumber},
          Case{"0211", "", kNoSavedNumber}}) {
        SCOPED_TRACE(digits);
        press(Key::Rst);
        openList(2);
        press(Key::Clr);
        expectLines("edit group MMSI  G0", "   _________");
        type(digits);
        press(Key::Ent);
        EXPECT_EQ(ini("MSIMEM", "GMSI1"), stored);
        expectLines("group REGATTA  mem G0", shown);
        // A group number gets no name entry, accepted or not; the place keeps its name REGATTA.
        EXPECT_FALSE(state().NameEntryMenu);
    }
}

TEST_F(NumberMemoryScenario, TelephoneNumberAndNameLandInTheTelephoneMemory) {
    openList(1);
    type("5");
    press(Key::Ent);
    press(Key::Clr);
    // Typing 5 then ENT opens T05; its number is stored under MSIT6, counted from 1.
    expectLines("edit phone no. mem T05", " TN#: ________________");
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], " TN#: ________________");
    type("00494315551234");
    press(Key::Ent);
    EXPECT_EQ(ini("TMEM", "MSIT6"), "00494315551234");
    expectLines("enter name    mem T05", "  name: _________");
    type("5");
    press(Key::Next);
    press(Key::Next);
    press(Key::Next); // "5"
    press("9");
    press(Key::Next);
    press(Key::Next); // " "
    press("4");
    press(Key::Ent);
    EXPECT_EQ(ini("TMEM", "NMSIT6"), "5 J");
    // The name goes only to the telephone memory; the MMSI memory's name key for the same position
    // stays absent.
    EXPECT_EQ(ini("MSIMEM", "NMSI6"), "<absent>");
    EXPECT_TRUE(state().TelMemMenu);
    expectLines("5 J            mem T05", "TN#: 00494315551234");
}

TEST_F(NumberMemoryScenario, GroupCallTakesNineDigitsFromTheGroupListAndStoresNothing) {
    int handedOver = 0;
    std::string number;
    c->routines.GroupAreaKey = [&](Controller& ctl) {
        if (ctl.state.GroupMemMenu || ctl.state.KeyCode != KeyCodes::Ent) return;
        ++handedOver;
        EXPECT_EQ(ctl.state.DialogStep, GroupListSteps::NumberTaken);
        number = ctl.state.DisplayLine2.substr(3, 9);
    };
    c->run([&] {
        // Reset first, then the group call flag, so the entry opens as part of a group call rather
        // than from the memory menu.
        ControllerReset(*c);
        state().GroupCallMenu = true;
        openGroupMmsiEntry(*c);
    });
    expectScreen("[Group1]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
    // "02113", CLR takes back the 3, then "4567": eight digits "02114567", which ENT does not hand
    // over.
    type("02113");
    press(Key::Clr);
    type("4567");
    press(Key::Ent); // eight digits
    EXPECT_EQ(handedOver, 0);
    type("8");
    press(Key::Ent);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(number, "021145678");
    EXPECT_FALSE(state().GroupMemMenu);
    EXPECT_FALSE(panel().keyEnabledFor(Key::D1));
    // The group list's first place still holds its starting number, so taking a number for the
    // call stores nothing.
    EXPECT_EQ(ini("MSIMEM", "GMSI1"), "021123450");
}

// --- the reply to a received routine call ------------------------------------------------

TEST_F(NumberMemoryScenario, RefusalWithAReasonAnswersWithItsScreen) {
    struct Case {
        bool radioControl;
        int reasonNexts;
        const char* answer;
    };
    // reasonNexts picks the reason page: 0 gives [RUF6], 1 [RUF9], 3 [RUF8], and 2 with radio
    // control [RUF7]; radio control only changes how the call is started, not its answer screen.
    for (const auto& [radioControl, reasonNexts, answer] :
         {Case{false, 1, "[RUF9]"}, Case{true, 1, "[RUF9]"}, Case{false, 3, "[RUF8]"},
          Case{true, 2, "[RUF7]"}, Case{false, 0, "[RUF6]"}}) {
        SCOPED_TRACE(std::string(answer) + (radioControl ? " with radio control" : ""));
        useRadioControl(radioControl);
        receiveRoutineCall(SetUpRefusedRoutineCall);
        press(Key::Call);
        expectScreen("[RUF1]");
        // On [RUF1] only 1 (refuse) and 0 (accept) answer; CALL waits until one is chosen.
        EXPECT_TRUE(panel().keyEnabledFor(Key::D1) && panel().keyEnabledFor(Key::D0));
        EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
        press("1");
        expectScreen("[DRSI4]");
        // Choosing 1 records the refusal as "unable" before any reason is picked.
        EXPECT_EQ(ini("SimNot", "art"), "unable");

        press(Key::Next);
        expectScreen("[RUF4]");
        EXPECT_FALSE(panel().keyEnabledFor(Key::Clr));
        // CLR is off on the first review page and on only on the additional info page, reached
        // three NEXTs on, where it opens the reason choice.
        next(3);
        expectLines("    additional info", "    no reason given");
        EXPECT_TRUE(panel().keyEnabledFor(Key::Clr));
        press(Key::Clr);
        expectLines("   unable to comply", "   no reason given");
        next(reasonNexts);
        press(Key::Ent);
        expectLines("   working channel", "        CH 72");
        press(Key::Ent);
        expectScreen("[DRSI4]");

        press(Key::Call);
        // Without radio control the learner confirms on [SOS2] with ENT; with it, the radio is set
        // to channel 70 and the call goes straight out.
        if (!radioControl) {
            expectScreen("[SOS2]");
            press(Key::Ent);
        } else {
            EXPECT_EQ(panel().channelText, "70");
        }
        expectScreen(answer);
        EXPECT_TRUE(panel().animationVisible);
        // After 1.5 s the answer screen gives way to the watch screen.
        advance(1500ms);
        EXPECT_EQ(panel().display[0], kWatch);
    }
}

TEST_F(NumberMemoryScenario, RefusalFromPageFourWithoutAReasonGoesBackToTheReadyScreen) {
    receiveRoutineCall(SetUpRefusedRoutineCall);
    press(Key::Call);
    press("1");
    // Four NEXTs from the ready screen reach the last review page; ENT there returns without a
    // reason, and NEXT is then off.
    next(4);
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Next));
    // CLR and ENT on the ready screen neither open places nor take a channel.
    press(Key::Clr);
    press(Key::Ent);
    expectScreen("[DRSI4]");
    // Neither key stored a working channel, so the refusal goes out with [RUF6] as no reason was
    // given.
    EXPECT_EQ(ini("CHAbeComp", "KK"), "");
    press(Key::Call);
    press(Key::Ent);
    expectScreen("[RUF6]");
}

TEST_F(NumberMemoryScenario, AcceptanceEndsWithTheWorkingChannelOrTheReset) {
    struct Case {
        bool channelGiven, radioControl;
        const char* channelLine; // "[RUF3]" line 2, or nullptr for the reset
    };
    for (const auto& [channelGiven, radioControl, channelLine] :
         {Case{true, false, "     channel#: 72"}, Case{false, false, "     channel#: 06"},
          Case{true, true, nullptr}, Case{false, true, nullptr}}) {
        SCOPED_TRACE(std::to_string(channelGiven) + std::to_string(radioControl));
        useRadioControl(radioControl);
        receiveRoutineCall(channelGiven ? SetUpRoutineCallWithChannel
                                        : SetUpRoutineCallWithoutChannel);
        press(Key::Call);
        press("0");
        expectScreen("[DRSI4]");
        EXPECT_FALSE(panel().keyEnabledFor(Key::D0));
        EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
        press(Key::Call);
        if (!channelGiven) {
            expectScreen("[DRSI3]");
            press(Key::Ent); // no channel yet
            expectScreen("[DRSI3]");
            // One digit and two CLRs: the first takes it back, the second has nothing to remove.
            type("1");
            press(Key::Clr);
            press(Key::Clr);
            EXPECT_EQ(panel().display[1], "       CH __");
            type("6");
            // A single digit is not accepted; "3" then makes "63", and CLR takes the 3 back to
            // leave "6_".
            press(Key::Ent); // one digit is no channel
            type("3");
            press(Key::Clr);
            EXPECT_EQ(panel().display[1], "       CH 6_");
            press(Key::Clr);
            // Only with two digits does ENT store the channel, "06", and return to the ready
            // screen with just CALL and RST enabled.
            type("06");
            press(Key::Ent);
            EXPECT_EQ(ini("CHAbeComp", "KK"), "06");
            expectScreen("[DRSI4]");
            EXPECT_EQ(enabledKeys(), (V{"CALL", "RST"}));
            EXPECT_FALSE(panel().resetHintVisible);
            press(Key::Call);
        }
        // With radio control the radio is set to channel 70 and the watch screen returns after 1.5
        // s, without manual tuning.
        if (radioControl) {
            expectScreen("[RUF2]");
            EXPECT_EQ(panel().channelText, "70");
            advance(1500ms);
            EXPECT_EQ(panel().display[0], kWatch);
            continue;
        }
        expectScreen("[SOS2]");
        press(Key::Ent);
        expectScreen("[RUF2]");
        // After 1 s the learner is asked to tune by hand to the channel shown; ENT returns to
        // watch and clears the stored channel.
        advance(1000ms);
        EXPECT_EQ(panel().display[0], "manual tune then: ENT");
        EXPECT_EQ(panel().display[1], channelLine);
        press(Key::Ent);
        EXPECT_EQ(panel().display[0], kWatch);
        EXPECT_EQ(ini("CHAbeComp", "KK"), "");
    }
}

// --- the telephone call ------------------------------------------------------------------

TEST_F(NumberMemoryScenario, TelephoneCallFromTheCallMenuIsAnsweredAndLoggedOnce) {
    struct Case {
        bool radioControl;
        int reviewPagesBeforeCall; // 4: CALL from the last review page
    };
    for (const auto& [radioControl, pages] : {Case{false, 0}, Case{true, 0}, Case{false, 4}}) {
        SCOPED_TRACE(std::to_string(radioControl) + std::to_string(pages));
        useRadioControl(radioControl);
        // Reads the call log directly and gives an empty string for a missing key, where ini()
        // yields "<absent>".
        const auto logged = [&](const char* key) {
            return c->ini.find("CallWas", key).value_or("");
        };
        // Read before the call so that, afterwards, the second log entry can be compared with it.
        const std::string before = logged("Typ0");
        press(Key::Call);
        press(Key::Ent);
        next(4);
        press(Key::Ent);
        expectScreen("[DRSI13]");
        EXPECT_FALSE(panel().keyEnabledFor(Key::Next));
        // Seven digits are not accepted by ENT; CLR then takes back the last, leaving six, and
        // "200" completes the nine.
        type("0021142");
        press(Key::Ent); // incomplete
        EXPECT_EQ(panel().display[0], "  radio station MMSI #");
        press(Key::Clr);
        EXPECT_EQ(panel().display[1], "   0 0 2 1 1 4 _ _ _");
        type("200");
        press(Key::Ent);
        EXPECT_EQ(ini("Telefon", "msi"), "002114200");
        expectScreen("[TEL1]");

        press(Key::Clr); // nothing typed yet
        EXPECT_EQ(panel().display[1], "TN#: ________________");
        // Fifteen digits, and two CLRs leave the thirteen digits stored.
        type("004942112345678");
        press(Key::Clr);
        press(Key::Clr);
        EXPECT_EQ(panel().display[1], "TN#: 0049421123456___");
        press(Key::Ent);
        // The entry keeps the display's form with its "TN#: " prefix and blank places, while the
        // log gets the bare digits.
        EXPECT_EQ(ini("Telefon", "NR"), "TN#: 0049421123456___");
        expectScreen("[DRSI4]");

        next(pages);
        // Four NEXTs go once around the review pages and back to the ready screen, from which CALL
        // sends.
        if (pages == 4) expectScreen("[DRSI4]");
        press(Key::Call);
        if (!radioControl) {
            expectScreen("[SOS2]");
            press(Key::Ent);
        } else {
            EXPECT_EQ(panel().channelText, "70");
        }
        expectScreen("[TEL2]");
        EXPECT_TRUE(panel().animationVisible);
        // [TEL2] lasts 4 s and [TEL3] 2 s, then the coast station's answer stays about 5 s before
        // the watch screen.
        advance(4s);
        expectScreen("[TEL3]");
        advance(2s);
        // The coast station connects every second call.
        EXPECT_TRUE(panel().display[0] == "   call connected" ||
                    panel().display[0] == " coast station unable");
        advance(5s);
        EXPECT_EQ(panel().display[0], kWatch);

        EXPECT_EQ(ini("CallWas", "Resp0"), "1");
        EXPECT_EQ(ini("CallWas", "MSI0"), "002114200");
        EXPECT_EQ(ini("CallWas", "Tel0"), "0049421123456");
        EXPECT_EQ(logged("Typ1"), before); // one entry for the call
    }
}

TEST_F(NumberMemoryScenario, TelephoneReviewPagesShowTheCoastStationAndTheCentredNumber) {
    press(Key::Call);
    press(Key::Ent);
    next(4);
    press(Key::Ent);
    type("002114200");
    press(Key::Ent);
    type("0049421");
    press(Key::Ent);

    press(Key::Next);
    expectScreen("[DRSI2]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
    press(Key::Next);
    expectLines(" radio station MMSI#", "      002114200");
    press(Key::Next);
    // "TN#: 0049421" is 12 characters: (22 - 12) div 2 + 1 = 6 blanks.
    expectLines("       dialnumber", "      TN#: 0049421");
    press(Key::Next);
    expectScreen("[DRSI4]");
    press(Key::Next);
    // NEXT from the ready screen reaches the first review page; ENT there returns to the ready
    // screen with CALL on and leaves Timer10 stopped.
    press(Key::Ent); // ENT on the first page goes back to the ready screen
    expectScreen("[DRSI4]");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
    EXPECT_FALSE(timers.enabled(TimerId::Timer10));
}

} // namespace
} // namespace brelvox::test
