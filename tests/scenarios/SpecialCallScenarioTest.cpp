// The special calls of call-type list 2 as a learner walks them: position
// request and polling call to a typed MMSI, medical transport and neutral
// craft calls with a working channel, group and geographic area calls; each
// with and without radio control, answered by the simulated peer station and
// logged once among the sent calls.
#include "CallRecord.h"
#include "ControllerFixture.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "GroupAreaCalls.h"
#include "KeyDispatch.h"
#include "Power.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;
using V = std::vector<std::string>;

class SpecialCallScenario : public ControllerFixture {
protected:
    // With false the fixture's default, without radio control, is kept. With true the device type
    // is written and RST is pressed, so the new type is read before the test goes on.
    void setRadioControl(bool on) {
        if (!on) return;
        c->WriteI("Konfig", "TYP", "0");
        press(Key::Rst);
        ASSERT_TRUE(state().RadioControl);
    }
    // CALL, and ENT after tuning where the device has no radio control.
    void transmit() {
        // With radio control, CALL alone sends the call. Without it, CALL leads to the "[SOS2]"
        // tuning screen, where only SOS, RST and ENT are enabled and ENT sends.
        press(Key::Call);
        if (state().RadioControl) return;
        expectScreen("[SOS2]");
        EXPECT_EQ(enabledKeys(), (V{"SOS", "RST", "ENT"})) << "nothing but ENT sends it";
        press(Key::Ent);
    }
    // The group list hands the typed or chosen number back to the group call.
    void groupListDone(const std::string& line2) {
        c->run([&] {
            auto& s = state();
            s.GroupMemMenu = false;
            s.MemEditMode = false;
            s.DialogStep = GroupAreaSteps::Ready;
            DisableDigits(*c);
            setWorkLine2(*c, line2);
            s.KeyCode = KeyCodes::Ent;
            c->routines.GroupAreaKey(*c);
        });
    }
    // The first "TC" log entry must hold the code and the second must be empty. The sent-call list
    // line shows the code centred in 23 columns with the first column dropped.
    void expectLoggedOnce(const std::string& typeCode) {
        EXPECT_EQ(log("TC"), typeCode);
        EXPECT_EQ(log("TC", 1), "") << "one transmission, one entry";
        EXPECT_EQ(SentCallListLines(*c, 0)[1], centred(typeCode, 23).substr(1))
            << "the list shows the type code centred";
    }
};

// --- position request and polling call -----------------------------------------------

struct AddressedCase {
    const char* name;
    int nexts; // line of list 2
    bool radio;
    // typ is the call type text written to Safety/typ as soon as the call is chosen from list 2.
    const char* typ;
    const char* transmitLine2;
    const char* waitingLine2;
    const char* answerLine2; // "" for the position line with the time
    const char* typeCode;
};

class AddressedCall : public SpecialCallScenario,
                      public ::testing::WithParamInterface<AddressedCase> {};

TEST_P(AddressedCall, AddressPriorityOnTheReviewTransmissionAnswerAndLog) {
    const auto& k = GetParam();
    setRadioControl(k.radio);
    chooseFromList2(k.nexts);
    EXPECT_EQ(panel().display[1], "   continue: ENT");
    EXPECT_EQ(ini("Safety", "typ"), k.typ);
    press(Key::Ent);
    expectScreen("[DRSI13]");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Ent));
    // Eight digits typed, then CLR removes the eighth. "67" then completes the nine-digit MMSI,
    // and only then does ENT store it.
    type("21123456");
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   2 1 1 2 3 4 5 _ _") << "CLR opens the last digit again";
    type("67");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "msi"), "211234567");
    // The priority starts as "routine" until it is edited on the review.
    EXPECT_EQ(ini("Safety", "prio"), "routine");

    next(1);
    expectLines("      type of call", std::string("    ") + k.typ);
    // CALL stays off while the review pages are shown.
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
    next(1);
    expectLines(" radio station MMSI#", "      211234567");
    next(1);
    expectLines("      priority", "      routine");
    // CLR on the priority page opens the priority choice. Three NEXTs reach "urgency", and ENT
    // stores it and returns to the ready screen with CALL enabled.
    press(Key::Clr);
    expectScreen("[DRSI5]");
    next(3);
    EXPECT_EQ(panel().display[1], "        urgency");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "prio"), "urgency");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));

    transmit();
    expectLines("      transmitting", k.transmitLine2);
    // The channel shown during sending is 70 with radio control and 16 without it.
    EXPECT_EQ(panel().channelText, k.radio ? "70" : "16");
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call)) << "sent once";
    // The waiting line appears after 2.5 s and the peer's answer after 5 s in total.
    advance(2500ms);
    expectLines("  waiting for ackn", k.waitingLine2);
    advance(2500ms);
    EXPECT_EQ(panel().display[0], " R00:211234567;CH __ S");
    // A position request's answer shows the peer's position and time instead of a fixed
    // acknowledgement line.
    if (*k.answerLine2)
        EXPECT_EQ(panel().display[1], k.answerLine2);
    else
        EXPECT_EQ(panel().display[1], " 53:33N 006:33E  12:00");
    EXPECT_EQ(enabledKeys(), V{"RST"});

    expectLoggedOnce(k.typeCode);
    EXPECT_EQ(log("MSI"), "211234567");
    EXPECT_EQ(log("Prio"), "urgency");
    EXPECT_EQ(log("SU"), std::string(k.nexts == 2 ? "polling call" : "position request"));
}

// Each call type runs once without and once with radio control. The name field becomes the test
// suffix.
INSTANTIATE_TEST_SUITE_P(
    , AddressedCall,
    ::testing::Values(AddressedCase{"PositionRequest", 3, false, "position request",
                                    "  posn rq urgency", "  posn rq urgency", "", "54"},
                      AddressedCase{"PositionRequestRadioControl", 3, true, "position request",
                                    "  posn rq urgency", "  posn rq urgency", "", "54"},
                      AddressedCase{"Polling", 2, false, "polling call", "  polling  urgency",
                                    "  polling urgency", " poll akn urgency", "53"},
                      AddressedCase{"PollingRadioControl", 2, true, "polling call",
                                    "  polling  urgency", "  polling urgency", " poll akn urgency",
                                    "53"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- medical transport and neutral craft ---------------------------------------------

struct MedNeutCase {
    const char* name;
    int nexts;
    bool radio;
    const char* typePageLine2;
    const char* telecommand;
    const char* priority; // written at the channel step
    const char* transmitLine2;
    const char* answer;
    const char* typeCode;
};

class MedNeutCall : public SpecialCallScenario,
                    public ::testing::WithParamInterface<MedNeutCase> {};

TEST_P(MedNeutCall, ChannelDefaultPriorityReviewTransmissionAnswerAndLog) {
    const auto& k = GetParam();
    setRadioControl(k.radio);
    chooseFromList2(k.nexts);
    // No priority is stored before the channel step; ENT at that step writes the type's own
    // default.
    EXPECT_EQ(value("Safety", "prio"), "") << "no priority before the channel step";
    press(Key::Ent);
    expectScreen("[DRSI3]");
    // A single typed digit is taken as a channel with a leading zero, so 6 becomes "06". The MMSI
    // is set to a fixed value without any typing.
    type("6");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("WorkCH", "CH"), "06") << "a single digit is channel 0d";
    EXPECT_EQ(ini("Safety", "prio"), k.priority);
    EXPECT_EQ(ini("Safety", "msi"), "211271430");

    // The review shows type, priority, a fixed page, the type's telecommand page and the working
    // channel, then wraps back to the type page.
    next(1);
    expectLines("      type of call", k.typePageLine2);
    next(1);
    expectLines("      priority", std::string("      ") + k.priority);
    next(1);
    expectScreen("[DRSI6]");
    next(1);
    expectScreen(k.telecommand);
    next(1);
    expectLines("   working channel", "       CH 06");
    // CLR is enabled on the working channel page, which lets the channel be edited from the
    // review.
    EXPECT_TRUE(panel().keyEnabledFor(Key::Clr));
    next(1);
    expectLines("      type of call", k.typePageLine2); // the pages start again
    press(Key::Ent);
    expectScreen("[DRSI4]");

    transmit();
    expectLines("      transmitting", k.transmitLine2);
    // The peer's answer, with the working channel, appears after 5 s.
    advance(5000ms);
    expectLines(" R00: 211230123;CH 06;S", k.answer);
    EXPECT_EQ(enabledKeys(), V{"RST"});

    expectLoggedOnce(k.typeCode);
    EXPECT_EQ(log("CH"), "CH 06");
    EXPECT_EQ(log("Prio"), k.priority);
}

INSTANTIATE_TEST_SUITE_P(
    , MedNeutCall,
    ::testing::Values(MedNeutCase{"Medical", 4, false, "   medical transport", "[MTNC]", "urgency",
                                  "  medical urgency", " medical akn urgency", "55"},
                      MedNeutCase{"MedicalRadioControl", 4, true, "   medical transport", "[MTNC]",
                                  "urgency", "  medical urgency", " medical akn urgency", "55"},
                      MedNeutCase{"Neutral", 5, false, "     neutral craft", "[NCMT]", "safety",
                                  "  neutral  safety", " neutral akn safety", "56"},
                      MedNeutCase{"NeutralRadioControl", 5, true, "     neutral craft", "[NCMT]",
                                  "safety", "  neutral  safety", " neutral akn safety", "56"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpecialCallScenario, MedicalPriorityAndChannelChangedFromTheReview) {
    chooseFromList2(4);
    press(Key::Ent);
    type("16");
    press(Key::Ent);
    // Two NEXTs reach the priority page. CLR opens the medical priority screen, and ENT there
    // keeps "urgency".
    next(2);
    press(Key::Clr);
    expectScreen("[MNPrio1]");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "prio"), "urgency");

    // Five NEXTs from the ready screen reach the working channel page. CLR reopens the channel
    // entry in the ChannelAgain sub-state.
    next(5);
    press(Key::Clr);
    expectScreen("[DRSI3]");
    EXPECT_EQ(state().SubState, SpecialSteps::Sub::ChannelAgain);
    // Here digits are channel digits. On the ready screen a digit would open the save dialogue
    // instead, as the last test shows.
    type("72"); // channel digits, not a save
    EXPECT_FALSE(state().StoreCallMenu);
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("WorkCH", "CH"), "72");
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
}

// --- group call ------------------------------------------------------------------------

struct GroupCase {
    const char* name;
    bool radio;
    const char* listLine2; // as the group list leaves it
    const char* mmsi;
};

class GroupCall : public SpecialCallScenario, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupCall, NumberFromTheGroupListReviewTransmissionAnswerAndLog) {
    const auto& k = GetParam();
    setRadioControl(k.radio);
    chooseFromList2(9);
    EXPECT_EQ(ini("Safety", "typ"), "group call");
    press(Key::Ent);
    // ENT opens the group list in edit mode with the entry count at 3. CALL stays off until a
    // number is handed back.
    expectScreen("[Group1]");
    EXPECT_TRUE(state().GroupMemMenu);
    EXPECT_TRUE(state().MemEditMode);
    EXPECT_EQ(state().EntryCount, 3);
    EXPECT_FALSE(panel().keyEnabledFor(Key::Call));

    groupListDone(k.listLine2);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "msi"), k.mmsi);
    // Handing the number back also records type code 51 under "PROT".
    EXPECT_EQ(ini("PROT", "TC"), "51");

    // Seven NEXTs go through six review pages and wrap back to the first.
    const std::pair<const char*, std::string> pages[] = {
        {"     type of call", "      group call"},
        {"  group MMSI #", std::string("  ") + k.mmsi},
        {"        priority", "        routine"},
        {"  communication type", "  phone      simplex"},
        {"   2nd telecommand", "   no information"},
        {"    working channel", "    no information"},
        {"     type of call", "      group call"}};
    for (const auto& [l1, l2] : pages) {
        press(Key::Next);
        expectLines(l1, l2);
    }
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_EQ(ini("Safety", "msi"), k.mmsi) << "the review's ENT keeps the address";

    transmit();
    // The transmit lines are laid out differently with and without radio control.
    if (k.radio)
        expectLines("      transmitting", "  group  routine");
    else
        expectLines(" transmitting", " group routine");
    EXPECT_TRUE(panel().animationVisible);
    EXPECT_EQ(panel().peer[1], "      group routine");
    // Clicking the peer's CLR makes the simulated station answer that it can take the group call.
    c->click(PanelControl::PeerClr);
    expectLines(std::string(" R00:") + k.mmsi + ";CH 16; S", "     group call able");
    EXPECT_EQ(enabledKeys(), V{"RST"});

    expectLoggedOnce("51");
    // Group calls log response code 7; the area call tests expect 8.
    EXPECT_EQ(log("Resp"), "7");
    EXPECT_EQ(log("Prio"), "routine");
}

INSTANTIATE_TEST_SUITE_P(, GroupCall,
                         ::testing::Values(GroupCase{"Typed", false, "   021112223", "021112223"},
                                           GroupCase{"StoredRadioControl", true, "  023456789",
                                                     "023456789"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The group number typed key by key in the group list the call opens, handed
// back by that list's own ENT, and sent to that group.
TEST_F(SpecialCallScenario, GroupNumberTypedInTheGroupListIsTheAddress) {
    // An earlier address is preset, so the test can show that the typed group replaces it.
    c->WriteI("Safety", "msi", "211234567"); // the address of an earlier call
    const std::string storedGroup = ini("MSIMEM", "GMSI1");
    chooseFromList2(9);
    press(Key::Ent);
    expectScreen("[Group1]");
    type("02111222");
    // Eight digits are not enough: ENT keeps the list open and leaves the cursor on the ninth
    // place.
    press(Key::Ent);
    EXPECT_EQ(panel().display[1], "   02111222_");
    EXPECT_TRUE(state().GroupMemMenu) << "eight digits are no group number yet";
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "   0211122__");
    type("23");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    EXPECT_FALSE(state().GroupMemMenu);
    EXPECT_EQ(state().DialogStep, GroupAreaSteps::Ready);
    EXPECT_EQ(ini("Safety", "msi"), "021112223") << "the typed group, not the earlier address";
    // Handing the number back leaves the stored group memory unchanged.
    EXPECT_EQ(ini("MSIMEM", "GMSI1"), storedGroup) << "the group list stores nothing here";
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
    next(2);
    expectLines("  group MMSI #", "  021112223");
    press(Key::Ent);

    transmit();
    EXPECT_EQ(panel().display[0], " transmitting");
    c->click(PanelControl::PeerClr);
    expectLines(" R00:021112223;CH 16; S", "     group call able");
    expectLoggedOnce("51");
    EXPECT_EQ(log("MSI"), "021112223");
}

TEST_F(SpecialCallScenario, GroupPriorityAndChannelAreEditedInTheSelectiveCallMenus) {
    chooseFromList2(9);
    press(Key::Ent);
    groupListDone("   021112223");
    // Three NEXTs reach the priority page. Its CLR opens the selective call's priority menu, not a
    // group one.
    next(3);
    press(Key::Clr);
    expectScreen("[DRSI5]");
    EXPECT_TRUE(state().SelCallMenu);
    EXPECT_FALSE(state().GroupCallMenu);

    // Once more, for the channel.
    press(Key::Rst);
    chooseFromList2(9);
    press(Key::Ent);
    groupListDone("   021112223");
    // Six NEXTs reach the working channel page. Its CLR opens the selective channel menu at the
    // channel entry step.
    next(6);
    press(Key::Clr);
    expectScreen("[DRSI3]");
    EXPECT_TRUE(state().SelChannelMenu);
    EXPECT_EQ(state().DialogStep, SelChannelSteps::ChannelEntry);
}

// A group or area call whose priority or channel is edited on its review
// goes out as that call: its transmit line, its answer, its log entry.
struct EditedCase {
    const char* name;
    bool group;
    bool priority; // the priority edited, else the working channel
    bool radio;
};

class EditedGroupOrArea : public SpecialCallScenario,
                          public ::testing::WithParamInterface<EditedCase> {};

TEST_P(EditedGroupOrArea, StaysTheCallItIs) {
    const auto& k = GetParam();
    setRadioControl(k.radio);
    // The group number, or the area's corner, extent, summary and channel
    // page; then the ready screen.
    chooseFromList2(k.group ? 9 : 1);
    // For the group, the number and ENT. For the area, the corner, ENT, the extent, ENT, then ENT
    // on the summary and ENT on the channel page.
    walk(k.group ? "ENT 021112223 ENT" : "ENT 5320066 ENT 1020 ENT ENT ENT");
    expectScreen("[DRSI4]");
    // ENT on the edited priority moves on to the next review page instead of the ready screen.
    if (k.priority) {
        next(3);
        press(Key::Clr);
        expectScreen("[DRSI5]");
        next(2);
        EXPECT_EQ(panel().display[1], "        safety");
        press(Key::Ent);
        expectScreen("[DRSI6]");
    } else {
        next(6);
        expectScreen("[SHIP1]");
        press(Key::Clr);
        type("72");
        press(Key::Ent);
        expectScreen("[SHIP2]");
    }
    // After the edit the call's own menu flag is set again, and neither selective call menu stays
    // open.
    EXPECT_TRUE(k.group ? state().GroupCallMenu : state().AreaCallMenu) << "back in its own menu";
    EXPECT_FALSE(state().SelCallMenu || state().SelChannelMenu);
    if (k.priority) {
        // The review goes on after the priority, round to its first page.
        press(Key::Next);
        expectScreen("[DRSI7]");
        press(Key::Next);
        expectScreen("[SHIP1]");
        press(Key::Next);
        EXPECT_EQ(panel().display[0], k.group ? "     type of call" : " type of call");
    }
    press(Key::Ent);
    expectScreen("[DRSI4]");

    transmit();
    const std::string prio = k.priority ? "safety" : "routine";
    if (k.radio)
        EXPECT_EQ(panel().display[1], (k.group ? "  group  " : "  area call ") + prio);
    else
        expectLines(" transmitting", (k.group ? " group " : " area call  ") + prio);
    // The peer sees channel 16 when only the priority was edited, and 72 when the channel was.
    EXPECT_EQ(panel().peer[0],
              std::string("R00: 211271430; CH") + (k.priority ? "16" : "72") + "; S");
    EXPECT_EQ(panel().peer[1], (k.group ? "      group " : " area call ") + prio);
    c->click(PanelControl::PeerClr);
    // The group station answers. After an area call the panel returns to the watch screen instead.
    if (k.group)
        expectLines(std::string(" R00:021112223;CH ") + (k.priority ? "16" : "72") + "; S",
                    "     group call able");
    else
        expectLines("     DSC on watch", "     Press  Reset");

    expectLoggedOnce(k.group ? "51" : "52");
    EXPECT_EQ(log("Resp"), k.group ? "7" : "8");
    EXPECT_EQ(log("Prio"), prio);
    EXPECT_EQ(log("MSI"), k.group ? "021112223" : "53N 006E   v10  h20");
    // An untouched channel is logged as "no information".
    EXPECT_EQ(log("CH"), k.priority ? "no information" : "CH 72");
}

// Group and area, each with a priority or a channel edit, with and without radio control in some
// of the combinations.
INSTANTIATE_TEST_SUITE_P(
    , EditedGroupOrArea,
    ::testing::Values(EditedCase{"GroupPriority", true, true, false},
                      EditedCase{"GroupChannel", true, false, false},
                      EditedCase{"AreaPriority", false, true, false},
                      EditedCase{"AreaChannelRadioControl", false, false, true},
                      EditedCase{"GroupPriorityRadioControl", true, true, true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- area call -------------------------------------------------------------------------

TEST_F(SpecialCallScenario, AreaCallWithRadioControl) {
    setRadioControl(true);
    chooseFromList2(1);
    EXPECT_EQ(ini("Safety", "typ"), "geographic area call");
    press(Key::Ent);
    expectScreen("[AREA1]");
    // After the latitude digits 53, key 2 sets N. After the longitude 006, key 6 sets E, as the
    // hints on the screen show.
    type("532");
    type("0066");
    expectLines("NW lat: 53  N N=2 S=8", "  lon: 006  E W=4 E=6");
    press(Key::Ent);
    expectScreen("[AREA2]");
    // The hemispheres are stored as letters after the degrees, and the longitude keeps three
    // digits.
    EXPECT_EQ(ini("GArea", "N"), "53N");
    EXPECT_EQ(ini("GArea", "E"), "006E");
    press(Key::Ent);
    expectScreen("[AREA2]"); // an incomplete extent is not taken
    // The extent takes only four digits, so the fifth digit 5 is ignored. The values are 10
    // degrees N-S and 20 degrees E-W.
    type("10205");
    expectLines(" area size (degrees)", "  N-S: 10  E-W: 20");
    press(Key::Ent);
    expectLines(" geographic area", " 53N 006E   v10  h20");
    EXPECT_EQ(ini("GArea", "ALL"), "53N 006E   v10  h20"); // the file keeps no leading blank
    EXPECT_EQ(ini("GArea", "V"), "v10");
    EXPECT_EQ(ini("GArea", "H"), "h20");
    press(Key::Ent);
    expectScreen("[SHIP1]");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    // Two NEXTs show the area summary page. Four more wrap back to the first page, and ENT returns
    // to the ready screen.
    next(2);
    expectLines(" geographic area", " 53N 006E   v10  h20");
    next(4);
    press(Key::Ent);

    // With radio control, CALL alone sends the call.
    press(Key::Call);
    expectLines("      transmitting", "  area call routine");
    EXPECT_EQ(panel().channelText, "70");
    EXPECT_EQ(panel().peer[1], " area call routine");
    c->click(PanelControl::PeerClr);
    expectLines("     DSC on watch", "     Press  Reset");

    expectLoggedOnce("52");
    EXPECT_EQ(log("Resp"), "8");
    EXPECT_EQ(log("MSI"), "53N 006E   v10  h20");
}

TEST_F(SpecialCallScenario, AreaCallWithoutRadioControlWaitsForEnt) {
    chooseFromList2(1);
    press(Key::Ent);
    type("5320066");
    press(Key::Ent);
    type("1020");
    press(Key::Ent);
    press(Key::Ent);
    press(Key::Ent);
    transmit();
    expectLines(" transmitting", " area call routine");
    // After sending, the dialogue waits in the Answer step.
    EXPECT_EQ(state().DialogStep, GroupAreaSteps::Answer);
    expectLoggedOnce("52");
}

// The rules of the area entry, key by key: the keys typed and the two lines after them.
TEST_F(SpecialCallScenario, AreaEntryAcceptsOnlyPositionsThatExist) {
    struct Case {
        const char* keys;
        const char* line1;
        const char* line2;
    };
    // Each row lists the keys typed and the lines expected after them. A refused key leaves its
    // place open.
    const Case cases[] = {
        {"91", "NW lat: 9_  _ N=2 S=8", "  lon: ___  _ W=4 E=6"}, // after 9 only 0
        {"90", "NW lat: 90  _ N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"5352", "NW lat: 53  N N=2 S=8", "  lon: ___  _ W=4 E=6"}, // third key N or S
        {"538", "NW lat: 53  S N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"53221", "NW lat: 53  N N=2 S=8", "  lon: 1__  _ W=4 E=6"},   // first lon digit 0/1
        {"5321819", "NW lat: 53  N N=2 S=8", "  lon: 18_  _ W=4 E=6"}, // after 18 only 0
        {"5321800", "NW lat: 53  N N=2 S=8", "  lon: 180  _ W=4 E=6"},
        {"532195", "NW lat: 53  N N=2 S=8", "  lon: 15_  _ W=4 E=6"},   // after 1 no 9
        {"53217051", "NW lat: 53  N N=2 S=8", "  lon: 170  _ W=4 E=6"}, // eighth W or E
        {"532170544", "NW lat: 53  N N=2 S=8", "  lon: 170  W W=4 E=6"},
        {"53217064", "NW lat: 53  N N=2 S=8", "  lon: 170  E W=4 E=6"}, // complete: no more
    };
    // Each case starts from the watch screen. No digit typed during the area entry may open the
    // save dialogue.
    for (const auto& k : cases) {
        press(Key::Rst);
        chooseFromList2(1);
        press(Key::Ent);
        type(k.keys);
        expectLines(k.line1, k.line2);
        EXPECT_FALSE(state().StoreCallMenu) << k.keys;
    }

    // CLR after a complete position: E/W, the longitude from the right, N/S,
    // then the latitude digits.
    const std::pair<const char*, const char*> back[] = {
        {"NW lat: 53  N N=2 S=8", "  lon: 006  _ W=4 E=6"},
        {"NW lat: 53  N N=2 S=8", "  lon: 00_  _ W=4 E=6"},
        {"NW lat: 53  N N=2 S=8", "  lon: 0__  _ W=4 E=6"},
        {"NW lat: 53  N N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"NW lat: 53  _ N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"NW lat: 5_  _ N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"NW lat: __  _ N=2 S=8", "  lon: ___  _ W=4 E=6"},
        {"NW lat: __  _ N=2 S=8", "  lon: ___  _ W=4 E=6"}};
    // Seven CLR presses undo the seven places of a complete corner, and the eighth, on an empty
    // entry, changes nothing.
    press(Key::Rst);
    chooseFromList2(1);
    press(Key::Ent);
    type("5320066");
    for (const auto& [l1, l2] : back) {
        press(Key::Clr);
        expectLines(l1, l2);
    }
    // After the entry has been emptied, the first digit lands in the first latitude place again.
    type("4"); // the entry starts again at the first place
    EXPECT_EQ(panel().display[0], "NW lat: 4_  _ N=2 S=8");

    // The extent: a fifth digit is ignored, CLR opens the places from the right.
    press(Key::Rst);
    chooseFromList2(1);
    press(Key::Ent);
    type("5320066");
    press(Key::Ent);
    type("12345");
    EXPECT_EQ(panel().display[1], "  N-S: 12  E-W: 34");
    // CLR opens the extent's places from the right: three presses leave only the first digit, 1.
    press(Key::Clr);
    press(Key::Clr);
    press(Key::Clr);
    EXPECT_EQ(panel().display[1], "  N-S: 1_  E-W: __");
}

TEST_F(SpecialCallScenario, AreaDigitTreatsAShortLineAsNoMatch) {
    // Calls AreaDigit with display lines shorter than the places it checks. For counts 2, 4, 5 and
    // 6, a 9 only advances the count by one.
    c->run([&] {
        auto& s = state();
        s.AreaCallMenu = true;
        s.DialogStep = GroupAreaSteps::Entry;
        s.DisplayLine1 = "NW";
        s.DisplayLine2 = "  lon";
        for (const int n : {2, 4, 5, 6}) {
            s.EntryCount = static_cast<std::uint8_t>(n);
            AreaDigit(*c,
                      9); // nothing to compare with: no rule applies, nothing read past the line
            EXPECT_EQ(s.EntryCount, n + 1);
        }
    });
}

// --- saving from the ready screen ------------------------------------------------------

TEST_F(SpecialCallScenario, ADigitOnTheReadyScreenHandsTheCallToTheSaveDialogue) {
    struct Case {
        const char* name;
        int nexts;
        const char* entry;
        int enters; // ENT presses after the entry to reach the ready screen
    };
    // "enters" counts the ENT presses still needed after the entry, to reach the ready screen.
    const Case cases[] = {{"position request", 3, "211234567", 1},
                          {"neutral craft", 5, "16", 1},
                          {"area call", 1, "53200661020", 3}};
    for (const auto& k : cases) {
        press(Key::Rst);
        chooseFromList2(k.nexts);
        press(Key::Ent);
        for (const char d : std::string(k.entry)) {
            type(std::string(1, d));
            if (state().DialogStep == GroupAreaSteps::Entry &&
                panel().display[1].find('_') == std::string::npos)
                press(Key::Ent); // the corner is complete: on to the extent
        }
        for (int i = 0; i < k.enters; ++i)
            press(Key::Ent);
        expectScreen("[DRSI4]");
        // A digit on the ready screen opens the save dialogue and clears the call's own menu
        // flags.
        press(Key::D3);
        EXPECT_TRUE(state().StoreCallMenu) << k.name;
        EXPECT_FALSE(state().PollPosMenu || state().MedNeutMenu || state().AreaCallMenu) << k.name;
    }
}

} // namespace
} // namespace brelvox::test
