// The simulated peer station's answers to sent calls: the answer lines by
// kind and working values, the confirmation texts with their fall-backs,
// the paced answers of the special calls and the alternating telephone answer.
#include "Acknowledgements.h"
#include "ControllerFixture.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

class AcknowledgementTest : public ControllerFixture {
protected:
    // All four values are written on every call, empty ones too, so a case never inherits the
    // priority, channel, MSI or TC of the case before it.
    void working(const std::string& prio, const std::string& chan, const std::string& msi = "",
                 const std::string& tc = "") {
        c->WriteI("Safety", "prio", prio);
        c->WriteI("WorkCH", "CH", chan);
        c->WriteI("Safety", "msi", msi);
        c->WriteI("PROT", "TC", tc);
    }
    std::array<std::string, 2> lines() { return panel().display; }
    // The reset button by code: RST itself is disabled while some answers are shown.
    void reset() {
        c->run([&] { ButtClick(*c); });
    }
};

// One sent call and the answer expected for it; kindAfter is the AcknKind left in the state, which
// for kind 4 becomes 33.
struct AnswerCase {
    int kind;
    const char* prio;
    const char* chan;
    const char* tc;
    const char* peer1;
    const char* peer2;
    int kindAfter;
    bool peerClr; // confirmed with the peer's CLR
};

TEST_F(AcknowledgementTest, AnswerLinesFollowTheKindAndTheWorkingValues) {
    const AnswerCase cases[] = {
        {1, "", "", "", "R00: 211271430; CH__; S", "       selcall      routine", 1, true},
        {1, "urgency", "72", "", "R00: 211271430; CH72; S", "    selcall urgency", 1, true},
        {2, "", "", "", "R00: 211271430; CH16; S", "  rel distress 211234560", 2, true},
        {3, "", "", "4", " R00:211271430;CH16;S", "      all ships safety", 3, true},
        {3, "safety", "", "4", " R00:211271430;CH16;S", "      all ships safety", 3, true},
        {4, "urgency", "", "4", " R00:211271430;CH16;S", "      all ships urgency", 33, false},
        {4, "", "", "58", " R00:211271430;CH16;S", "     relay sel fire, expl", 33, false},
        {45, "", "", "", "R00: 211271430; CH16; S", "      group      routine", 45, true},
        {45, "safety", "06", "", "R00: 211271430; CH06; S", "      group safety", 45, true},
        {46, "", "", "", "R00: 211271430; CH16; S", " area call routine", 46, true},
        {47, "", "", "", "R00: 211271430; CH__; S", " posn rq   routine", 47, false},
        {48, "safety", "", "", "R00: 211271430; CH__; S", " polling   safety", 48, false},
        {49, "", "", "", "R00: 211271430; CH__; S", " medical   routine", 49, false},
        {50, "", "08", "", "R00: 211271430; CH08; S", " neutral   routine", 50, false},
    };
    for (const auto& k : cases) {
        // Each case starts from a reset panel, so the timers and enabled keys checked below belong
        // to this case only.
        reset();
        working(k.prio, k.chan, "", k.tc);
        // The distress type is set for every case, but only rows whose peer text names it, such as
        // kind 4 with TC 58 ("relay sel fire, expl"), depend on it.
        c->WriteI("Notfall", "TYP", "fire, explosion");
        c->run([&] { ShowAcknowledgement(*c, k.kind); });
        const std::string what = "kind " + std::to_string(k.kind) + " prio '" + k.prio + "'";
        EXPECT_EQ(panel().peer[0], k.peer1) << what;
        EXPECT_EQ(panel().peer[1], k.peer2) << what;
        EXPECT_EQ(state().AcknKind, k.kindAfter) << what;
        EXPECT_EQ(panel().peerClrEnabled, k.peerClr) << what;
        // Kinds 47 and above are the special calls: they start Timer15 for the paced answer
        // instead of Timer13 for the blinking peer, e.g. kind 46 enables Timer13, kind 47 enables
        // Timer15.
        const bool special = k.kind >= 47;
        EXPECT_EQ(timers.enabled(TimerId::Timer13), !special) << what << ": the peer blinks";
        EXPECT_EQ(timers.enabled(TimerId::Timer15), special) << what << ": paced final answer";
        // Kinds 3 and 4 disable RST while their answer is shown, which is why reset() goes through
        // ButtClick rather than the key.
        if (k.kind == 3 || k.kind == 4) {
            EXPECT_FALSE(panel().keyEnabledFor(Key::Rst)) << what;
        }
    }
}

TEST_F(AcknowledgementTest, ConfirmationTextsFallBackToTheCoastStationAndDefaultChannels) {
    struct Case {
        int kind;
        const char* msi;
        const char* chan;
        const char* line1;
        const char* line2;
    };
    // Empty fields fall back: no MSI shows the coast station 002114200, no channel shows 61 for
    // kind 1 but 16 for kinds 2 and 45; kind 46 shows only the watch text.
    const Case cases[] = {
        {1, "211222330", "", " R00:211222330;CH 61; S", "     selcall   able"},
        {1, "", "72", " R00:002114200;CH 72; S", "     selcall   able"},
        {2, "211222440", "", " D00:211222440; CH16; S", " relay ackn 211234560"},
        {2, "", "", " D00:002114200;CH16; S", " relay ackn 211234560"},
        {45, "", "", " R00:002114200;CH 16; S", "     group call able"},
        {46, "", "", "     DSC on watch", "     Press  Reset"},
    };
    for (const auto& k : cases) {
        reset();
        working("", k.chan, k.msi);
        // AcknKind and a visible animation are set directly, as a shown answer leaves them, so the
        // test can see the confirmation hide the animation.
        state().AcknKind = k.kind;
        panel().animationVisible = true;
        c->run([&] { ConfirmAcknowledgement(*c); });
        EXPECT_EQ(panel().display[0], k.line1) << k.kind;
        EXPECT_EQ(panel().display[1], k.line2) << k.kind;
        EXPECT_FALSE(panel().animationVisible) << k.kind;
        EXPECT_TRUE(panel().resetHintVisible) << k.kind << ": locked until RST";
        EXPECT_FALSE(panel().keyEnabledFor(Key::Ent)) << k.kind;
    }

    // A kind without a confirmation leaves everything as it is.
    reset();
    // The screen after reset is the reference; kinds 0, 47 and 99 have no confirmation and must
    // leave it and the reset hint untouched.
    const auto before = lines();
    for (const int kind : {0, 47, 99}) {
        state().AcknKind = kind;
        c->run([&] { ConfirmAcknowledgement(*c); });
        EXPECT_EQ(lines(), before) << kind;
        EXPECT_FALSE(panel().resetHintVisible) << kind;
    }
}

// RST instead of the peer's CLR ends the call; a later click on the peer's
// CLR must not bring up an acknowledgement of a distress alert nobody sent.
TEST_F(AcknowledgementTest, ResetWithdrawsTheAnswerWaitingForThePeersClr) {
    working("", "", "211222330");
    c->run([&] { ShowAcknowledgement(*c, 1); });
    EXPECT_TRUE(panel().peerClrEnabled);
    // RST is pressed while the peer's CLR is still enabled; the click that follows must find
    // nothing waiting and leave the start screen with CALL usable.
    press(Key::Rst);
    c->click(PanelControl::PeerClr);
    expectScreen("[SCREEN1]");
    EXPECT_FALSE(panel().resetHintVisible);
    EXPECT_TRUE(panel().keyEnabledFor(Key::Call));
}

// The special calls are answered without a key: a waiting step after 2.5 s,
// the final answer 2.5 s later, then the keypad waits for RST.
TEST_F(AcknowledgementTest, SpecialCallsAreAnsweredInTwoPacedSteps) {
    struct Case {
        int kind;
        int step;
        const char* prio;
        const char* chan;
        const char* waiting;
        const char* final1;
        const char* final2;
    };
    const Case cases[] = {
        {47, 232, "", "", "  posn rq  routine", " R00:211222330;CH __ S", " 53:33N 006:33E  12:00"},
        {48, 242, "safety", "", "  polling safety", " R00:211222330;CH __ S", " poll akn safety"},
        {49, 232, "", "", "  medical  routine", " R00: 211230123;CH __ S", " medical akn urgency"},
        {49, 232, "distress", "06", "  medical distress", " R00: 211230123;CH 06;S",
         " medical akn distress"},
        {50, 242, "", "", "  neutral  routine", " R00: 211230123; CH __S", " neutral akn safety"},
    };
    for (const auto& k : cases) {
        reset();
        working(k.prio, k.chan, "211222330");
        // The dialog step the call is sent from; the cases pair kinds 48 and 50 with 242 and the
        // others with 232.
        state().DialogStep = static_cast<std::uint8_t>(k.step);
        c->run([&] { ShowAcknowledgement(*c, k.kind); });
        EXPECT_TRUE(panel().animationRunning) << k.kind;
        // 2499 ms then 1 ms pins the waiting step to exactly 2.5 s after the call.
        advance(2499ms);
        EXPECT_NE(panel().display[0], "  waiting for ackn") << k.kind;
        advance(1ms);
        EXPECT_EQ(panel().display[0], "  waiting for ackn") << k.kind;
        EXPECT_EQ(panel().display[1], k.waiting) << k.kind;
        // A second 2.5 s brings the final answer and stops Timer15, leaving the keypad waiting for
        // RST.
        advance(2500ms);
        EXPECT_EQ(panel().display[0], k.final1) << k.kind;
        EXPECT_EQ(panel().display[1], k.final2) << k.kind;
        EXPECT_FALSE(panel().animationVisible) << k.kind;
        EXPECT_TRUE(panel().resetHintVisible) << k.kind;
        EXPECT_FALSE(timers.enabled(TimerId::Timer15)) << k.kind;
    }
}

TEST_F(AcknowledgementTest, TelephoneCallsAreConnectedInTurnStartingWithTheFirst) {
    // An empty Sit makes the first call of the test the connected one.
    c->WriteI("TelRandom", "Sit", ""); // as after a fresh state file
    auto call = [&] {
        // Timer10 is started directly as a sent telephone call would; the timeline is: waiting
        // text at 2 s, [TEL3] at 4 s, the answer at 6 s, held until 11 s, then [SCREEN1] with
        // Timer10 stopped and its interval back to 2000 ms.
        c->run([&] { c->timers.start(TimerId::Timer10); });
        advance(2s);
        EXPECT_EQ(panel().display[0], "    waiting for ackn");
        EXPECT_FALSE(panel().keyEnabledFor(Key::Call));
        advance(2s);
        expectScreen("[TEL3]");
        advance(2s);
        const std::string shown = panel().display[0];
        advance(4999ms);
        EXPECT_EQ(panel().display[0], shown) << "the answer stays five seconds";
        advance(1ms);
        expectScreen("[SCREEN1]");
        EXPECT_FALSE(timers.enabled(TimerId::Timer10));
        EXPECT_EQ(timers.interval(TimerId::Timer10), 2000);
        return shown;
    };
    // The expected answer lines are taken from the [TEL4] and [TEL4no] sections of Option1.txt, so
    // the test follows that file's text.
    const auto connected = readScriptSection((dir / "Option1.txt").string(), "[TEL4]").lines.at(0);
    const auto busy = readScriptSection((dir / "Option1.txt").string(), "[TEL4no]").lines.at(0);
    // Sit alternates with each call: "1" after a connected answer, "0" after a busy one, so the
    // third call connects again.
    EXPECT_EQ(call(), connected);
    EXPECT_EQ(ini("TelRandom", "Sit"), "1");
    EXPECT_EQ(call(), busy);
    EXPECT_EQ(ini("TelRandom", "Sit"), "0");
    EXPECT_EQ(call(), connected);
}

} // namespace
} // namespace brelvox::test
