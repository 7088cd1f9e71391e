// Saving calls into the call memories and sending them again, as a learner
// does it: a digit on the ready screen stores the call, the memory menu shows
// and sends it, and CALL in the sent-call log sends a logged call once more
// without logging it a second time.
#include "CallRecord.h"
#include "ControllerFixture.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

#include <regex>

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

class SaveResendScenario : public ControllerFixture {
public:
    // --- the calls, each up to the key that sends it ---------------------------------

    void distressWithDetails() {
        press(Key::Sos);
        press(Key::Ent);
        next(2); // flooding
        press(Key::Ent);
        press(Key::Ent); // the GPS position and time accepted: armed
        expectScreen("[SOSXX100]");
    }
    void allShips() {
        chooseFromList1(2);
        type("7");
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void selective() { selectiveTo("211234567"); }
    void selectiveTo(const std::string& mmsi) {
        chooseFromList1(1);
        type(mmsi);
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void selectiveWithChannel() {
        selective();
        next(6);
        expectScreen("[SHIP1]");
        press(Key::Clr);
        type("72");
        press(Key::Ent);
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void group() {
        chooseFromList2(9);
        press(Key::Ent);
        expectScreen("[Group1]");
        type("021112223");
        press(Key::Ent);
        reviewToThePriority();
    }
    // The review writes the priority the call goes out with.
    void reviewToThePriority() {
        expectScreen("[DRSI4]");
        next(4);
        expectScreen("[DRSI6]");
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void area() {
        chooseFromList2(1);
        press(Key::Ent);
        type("5320066");
        press(Key::Ent);
        type("1020");
        press(Key::Ent);
        press(Key::Ent);
        press(Key::Ent);
        reviewToThePriority();
    }
    void addressed(int nexts) {
        chooseFromList2(nexts);
        press(Key::Ent);
        type("211234567");
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void polling() { addressed(2); }
    void positionRequest() { addressed(3); }
    void medNeut(int nexts) {
        chooseFromList2(nexts);
        press(Key::Ent);
        press(Key::Ent); // no working channel
        expectScreen("[DRSI4]");
    }
    void medical() { medNeut(4); }
    void neutral() { medNeut(5); }
    void telephone() {
        chooseFromList1(4);
        type("002114200");
        press(Key::Ent);
        type("0049421123456");
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
    void relay(int nexts, const std::string& addressee) {
        chooseFromList2(nexts);
        if (!addressee.empty()) {
            type(addressee);
            press(Key::Ent);
        }
        type("211234560");
        press(Key::Ent);
        next(1); // fire, explosion
        press(Key::Ent);
        press(Key::Ent);
        expectScreen("[MAY8]");
    }
    void relayToAll() { relay(6, ""); }
    void relayToOne() { relay(7, "002114200"); }

    // --- what the learner sees -------------------------------------------------------

    // Both displays, with the running clock masked: a re-send comes later.
    std::string screens() {
        static const std::regex runningClock("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
        const std::string all = panel().display[0] + "|" + panel().display[1] + "|" +
                                panel().peer[0] + "|" + panel().peer[1];
        return std::regex_replace(all, runningClock, "hh:mm:ss");
    }
    // The transmit line, then the answer as it stands after a while (and
    // after the peer station's CLR where the answer waits for it). Without
    // radio control every call waits on "[SOS2]" for ENT after tuning.
    std::vector<std::string> transmission(Key firstKey) {
        std::vector<std::string> seen;
        press(firstKey);
        if (panel().display[0] == "manual tune then: ENT") press(Key::Ent);
        // The peer station still shows the end of the last call here.
        seen.push_back(panel().display[0] + "|" + panel().display[1]);
        advance(6s);
        seen.push_back(screens());
        if (panel().peerClrEnabled) {
            c->click(PanelControl::PeerClr);
            seen.push_back(screens());
        }
        // Some answers wait for ENT before RST ends the call.
        for (int i = 0; i < 3 && !panel().keyEnabledFor(Key::Rst); ++i)
            press(Key::Ent);
        press(Key::Rst);
        return seen;
    }
    // Every value of the sent-call log as stored.
    std::vector<std::string> sentCallLog() {
        std::vector<std::string> all;
        for (int i = 0; i < 5; ++i)
            for (const char* f : kCallFields)
                all.push_back(log(f, i));
        return all;
    }
    // From the watch screen into the detail view of the newest sent call.
    void openNewestSentCall() {
        press(Key::Next);
        press(Key::Ent);
        expectScreen("[DRSI4]");
    }
};

// --- the save dialogue ---------------------------------------------------------------

TEST_F(SaveResendScenario, SavingUnderZeroThenOverwritingOnlyAfterTheSecondEnt) {
    selective();
    press("0");
    expectLines("   call is saved", "   memory number: 0");
    EXPECT_EQ(value("CallV", "MO0"), "TX0: 211234567; CH__;S");
    EXPECT_EQ(value("CallV", "MU0"), "sel call routine");
    advance(1500ms);
    expectScreen("[SCREEN1]");

    selectiveTo("211222330");
    press("0");
    expectScreen("[MemOcc]");
    advance(1500ms);
    expectLines("TX0: 211234567; CH__;S", "sel call routine");
    // NEXT goes round the ten memories.
    next(9);
    expectLines("TX9: no saved call", " ");
    next(1);
    expectLines("TX0: 211234567; CH__;S", "sel call routine");

    press(Key::Ent);
    expectScreen("[MemOcS]");
    EXPECT_EQ(value("CallV", "MU0"), "sel call routine") << "the first ENT only asks";
    press(Key::Ent);
    expectLines("   call is saved", "   memory number: 0");
    EXPECT_EQ(value("CallV", "MO0"), "TX0: 211222330; CH__;S");
    advance(1500ms);
    expectScreen("[SCREEN1]");
}

TEST_F(SaveResendScenario, ADetailViewSavesItsCopyUnderAnotherDigitAndClrGoesBack) {
    selective();
    press("3");
    advance(1500ms);

    press("0");
    press("3");
    press(Key::Ent);
    expectScreen("[callCC]");
    press("7");
    expectLines("   call is saved", "   memory number: 7");
    for (const char* f : kCallFields) {
        if (std::string(f) == "MO") continue;
        EXPECT_EQ(value("CallV", f + std::string("7")), value("CallV", f + std::string("3"))) << f;
    }
    EXPECT_EQ(value("CallV", "MO7"), "TX7: 211234567; CH__;S");
    advance(1500ms);

    // Saving onto itself finds the memory occupied; CLR leaves it as it was.
    press("0");
    press("3");
    press(Key::Ent);
    press("3");
    expectScreen("[MemOcc]");
    advance(1500ms);
    press(Key::Clr);
    expectScreen("[callCC]");
    EXPECT_EQ(value("CallV", "MO3"), "TX3: 211234567; CH__;S");
    EXPECT_FALSE(state().StoreCallMenu);
    press(Key::Next); // the view pages on
    expectLines("     type of call", "    selective call");
}

TEST_F(SaveResendScenario, NothingToStoreIsSaidSoAndLeavesTheMemoryAlone) {
    // The sent-call view has no copy to store: the save finds nothing.
    selective();
    transmission(Key::Call);
    c->WriteI("CallV", "MO5", "TX5: 211222330; CH__;S");
    c->WriteI("CallV", "MU5", "sel call routine");
    openNewestSentCall();
    next(7); // to the end of the view, where the digits work again
    expectScreen("[DRSI4]");
    press("5");
    expectScreen("[MemOcc]");
    advance(1500ms);
    press(Key::Ent);
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "   call not saved");
    EXPECT_EQ(value("CallV", "MO5"), "TX5: 211222330; CH__;S");
    EXPECT_EQ(value("CallV", "MU5"), "sel call routine");
    advance(1500ms);
    expectScreen("[SCREEN1]");
}

// --- sending a stored call -------------------------------------------------------------

TEST_F(SaveResendScenario, AStoredCallIsShownAndSentAndLoggedAsTheNewestCall) {
    // One call in the log already.
    allShips();
    transmission(Key::Call);
    const std::string olderTc = log("TC");

    selective();
    press("2");
    advance(1500ms);

    press("0");
    press("2");
    expectLines("TX2: 211234567; CH__;S", "sel call routine");
    press(Key::Ent);
    expectScreen("[callCC]");
    const std::pair<const char*, const char*> pages[] = {
        {"     type of call", "    selective call"},
        {"  radio station MMSI #", "   211234567"},
        {"        priority", "        routine"}};
    for (const auto& [l1, l2] : pages) {
        press(Key::Next);
        expectLines(l1, l2);
    }
    next(3);
    expectScreen("[SHIP1]"); // no working channel
    next(1);
    expectScreen("[callCC]");

    const auto sent = transmission(Key::Call);
    EXPECT_EQ(sent[0], "     transmitting|    selcall  routine");
    EXPECT_EQ(sent.back().substr(0, 24), " R00:211234567;CH 61; S|");

    EXPECT_EQ(log("TC"), "3");
    EXPECT_EQ(RemoveBlanks(log("MSI")), "211234567");
    EXPECT_EQ(log("CH"), "no information");
    EXPECT_EQ(log("Prio"), "routine");
    EXPECT_EQ(log("TC", 1), olderTc);
    EXPECT_EQ(log("TC", 2), "") << "logged once";
}

TEST_F(SaveResendScenario, CallOnAnEmptyEntryDoesNothing) {
    press(Key::Next);
    expectLines("RP0: no sent call", "");
    press(Key::Ent);
    expectScreen("[DRSI4]");
    press(Key::Call);
    expectScreen("[DRSI4]");
    EXPECT_EQ(log("TC"), "");
    EXPECT_FALSE(timers.enabled(TimerId::Timer7));
}

// --- re-sending from the log -------------------------------------------------------------

using Page = std::array<const char*, 2>;

struct ResendCase {
    const char* name;
    void (SaveResendScenario::*compose)();
    Key firstKey; // the key that sends the composed call
    // The pages of the log's detail view, where this test looks at them.
    std::vector<Page> pages = {};
};

const Page kNoChannel{"   working channel", "    no information"};

class Resend : public SaveResendScenario,
               public ::testing::WithParamInterface<std::tuple<ResendCase, bool>> {};

TEST_P(Resend, OneCallInTheLogSendsTheCallAgainAsBeforeAndLeavesTheLogAlone) {
    const auto& [k, radioControl] = GetParam();
    if (radioControl) useRadioControl();
    (this->*k.compose)();
    // The coast station takes every second telephone call: both go out alike.
    const std::string phoneSituation = value("TelRandom", "Sit");
    const auto original = transmission(k.firstKey);
    const auto logged = sentCallLog();
    ASSERT_NE(log("TC"), "");

    c->WriteI("TelRandom", "Sit", phoneSituation);
    openNewestSentCall();
    for (const auto& [l1, l2] : k.pages) {
        press(Key::Next);
        expectLines(l1, l2);
    }
    if (!k.pages.empty()) {
        press(Key::Next);
        expectScreen("[DRSI4]"); // the end of the view; CALL still sends
    }
    const auto again = transmission(Key::Call);
    EXPECT_EQ(again, original);
    EXPECT_EQ(sentCallLog(), logged) << "a re-sent call is not logged again";
}

INSTANTIATE_TEST_SUITE_P(
    , Resend,
    ::testing::Combine(
        ::testing::Values(
            ResendCase{"DistressWithDetails", &SaveResendScenario::distressWithDetails, Key::Sos},
            ResendCase{"AllShips", &SaveResendScenario::allShips, Key::Call},
            ResendCase{"Selective", &SaveResendScenario::selectiveWithChannel, Key::Call},
            ResendCase{"Group",
                       &SaveResendScenario::group,
                       Key::Call,
                       {{"     type of call", "       group call"},
                        {"     group MMSI #", "        021112223"},
                        {"        priority", "        routine"},
                        kNoChannel}},
            ResendCase{"Area",
                       &SaveResendScenario::area,
                       Key::Call,
                       {{"     type of call", "  geographic area call"},
                        {"    geographic area", "   53N 006E   v10  h20"},
                        {"        priority", "        routine"},
                        kNoChannel}},
            ResendCase{"Polling",
                       &SaveResendScenario::polling,
                       Key::Call,
                       {{"     type of call", "      polling call"},
                        {"  radio station MMSI #", "        211234567"},
                        {"        priority", "        routine"}}},
            ResendCase{"PositionRequest",
                       &SaveResendScenario::positionRequest,
                       Key::Call,
                       {{"     type of call", "    position request"},
                        {"  radio station MMSI #", "        211234567"},
                        {"        priority", "        routine"}}},
            ResendCase{"Medical",
                       &SaveResendScenario::medical,
                       Key::Call,
                       {{"     type of call", "    medical transport"},
                        {"        priority", "        urgency"},
                        kNoChannel}},
            ResendCase{"Neutral",
                       &SaveResendScenario::neutral,
                       Key::Call,
                       {{"     type of call", "      neutral craft"},
                        {"        priority", "         safety"},
                        kNoChannel}},
            ResendCase{"Telephone", &SaveResendScenario::telephone, Key::Call}),
        ::testing::Bool()),
    [](const auto& p) {
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "RadioControl" : "");
    });

// A relay from the log goes out with its details: the relay line, the
// tuning screen [DRSI8] 3 s later, and no station answers it; the keypad
// stays free. With radio control it is sent at once on channel 70 and says
// it waits for an acknowledgement a second later.
struct RelayResendCase {
    const char* name;
    void (SaveResendScenario::*compose)();
    const char* relayLine;
};

class RelayResend : public SaveResendScenario,
                    public ::testing::WithParamInterface<std::tuple<RelayResendCase, bool>> {};

TEST_P(RelayResend, GoesOutWithItsDetailsAndNoAnswer) {
    const auto& [k, radioControl] = GetParam();
    if (radioControl) useRadioControl();
    (this->*k.compose)();
    transmission(Key::Call);
    const auto logged = sentCallLog();

    openNewestSentCall();
    press(Key::Call);
    if (!radioControl) {
        expectScreen("[SOS2]");
        press(Key::Ent);
    }
    expectLines("      transmitting", k.relayLine);
    EXPECT_FALSE(state().RelayDetails);
    EXPECT_EQ(panel().channelText, radioControl ? "70" : "16");
    if (radioControl) {
        advance(1s);
        expectLines("    waiting for ackn", k.relayLine);
        EXPECT_EQ(panel().channelText, "16");
    } else {
        advance(3s);
        expectScreen("[DRSI8]");
    }
    advance(6s);
    EXPECT_EQ(panel().peer[0], "       DSC on watch") << "no station answers";
    EXPECT_FALSE(timers.enabled(TimerId::Timer13));
    EXPECT_EQ(state().AcknKind, 0);
    EXPECT_FALSE(panel().resetHintVisible) << "the keypad is not locked";
    EXPECT_EQ(sentCallLog(), logged) << "a re-sent call is not logged again";
    if (!radioControl) {
        press(Key::Ent);
        expectScreen("[SCREEN1]");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RelayResend,
    ::testing::Combine(::testing::Values(RelayResendCase{"ToAll", &SaveResendScenario::relayToAll,
                                                         "relay all fire, expl"},
                                         RelayResendCase{"ToOne", &SaveResendScenario::relayToOne,
                                                         "relay sel fire, expl"}),
                       ::testing::Bool()),
    [](const auto& p) {
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "RadioControl" : "");
    });

// --- sending a call from a memory ---------------------------------------------------------

// A call saved from its ready screen and sent from its memory goes out as the
// same call sent straight away, and the log gets it as a call of its own.
class FromMemory : public SaveResendScenario, public ::testing::WithParamInterface<ResendCase> {
protected:
    // The peer station shows a call whose priority was never touched in its
    // own way; a stored call always has its priority. The own display shows
    // the transmission and the answer alike.
    static std::vector<std::string> ownDisplay(std::vector<std::string> seen) {
        for (auto& s : seen) {
            const auto first = s.find('|');
            const auto second = first == std::string::npos ? first : s.find('|', first + 1);
            if (second != std::string::npos) s.resize(second);
        }
        return seen;
    }
    // Entry 0 of the log, with the address blanks a display line keeps
    // taken out, and without the kind of logging.
    std::vector<std::string> newestEntry() {
        std::vector<std::string> fields;
        for (const char* f : kCallFields)
            if (std::string(f) != "Resp") fields.push_back(RemoveBlanks(log(f)));
        return fields;
    }
};

TEST_P(FromMemory, AStoredCallGoesOutAsWhenItWasComposedAndIsLoggedAsANewCall) {
    const auto& k = GetParam();
    const std::string phoneSituation = value("TelRandom", "Sit");
    (this->*k.compose)();
    const auto direct = transmission(k.firstKey);
    const auto directEntry = newestEntry();

    (this->*k.compose)();
    press("1");
    expectLines("   call is saved", "   memory number: 1");
    advance(1500ms);
    expectScreen("[SCREEN1]");

    c->WriteI("TelRandom", "Sit", phoneSituation);
    press("0");
    press("1");
    press(Key::Ent);
    expectScreen("[callCC]");
    EXPECT_EQ(ownDisplay(transmission(Key::Call)), ownDisplay(direct));
    EXPECT_EQ(newestEntry(), directEntry);
    EXPECT_EQ(RemoveBlanks(log("MSI", 1)), directEntry[4]) << "the direct call moved down";
    EXPECT_EQ(log("TC", 1), log("TC"));
    EXPECT_EQ(log("TC", 2), "") << "one entry per transmission";
}

INSTANTIATE_TEST_SUITE_P(
    , FromMemory,
    ::testing::Values(
        ResendCase{"DistressWithDetails", &SaveResendScenario::distressWithDetails, Key::Sos},
        ResendCase{"Selective", &SaveResendScenario::selective, Key::Call},
        ResendCase{"Group", &SaveResendScenario::group, Key::Call},
        ResendCase{"Area", &SaveResendScenario::area, Key::Call},
        ResendCase{"Polling", &SaveResendScenario::polling, Key::Call},
        ResendCase{"PositionRequest", &SaveResendScenario::positionRequest, Key::Call},
        ResendCase{"Medical", &SaveResendScenario::medical, Key::Call},
        ResendCase{"Neutral", &SaveResendScenario::neutral, Key::Call},
        ResendCase{"Telephone", &SaveResendScenario::telephone, Key::Call},
        ResendCase{"RelayToAll", &SaveResendScenario::relayToAll, Key::Call},
        ResendCase{"RelayToOne", &SaveResendScenario::relayToOne, Key::Call}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace brelvox::test
