// Transmissions that meet each other: the log entry of each, a distress
// alert sent from the old menus' review pages, the peer station's display and
// notice across a power cycle, and what a finished transmission leaves behind.
#include "ControllerFixture.h"

namespace brelvox::test {
namespace {

using namespace std::chrono_literals;

class TransmissionScenario : public ControllerFixture {
protected:
    std::string log(const std::string& field, int i = 0) {
        return ini("CallWas", field + std::to_string(i));
    }
    void configure(const char* deviceType, const char* menus) {
        c->WriteI("Konfig", "TYP", deviceType);
        c->WriteI("Konfig", "B", menus);
        press(Key::Rst);
    }
    // An all ships call on channel 16 sent and answered by the coast station.
    void sendAllShipsCall() {
        press(Key::Call);
        press(Key::Ent);
        press(Key::Next);
        press(Key::Next);
        press(Key::Ent);
        type("16");
        press(Key::Ent);
        press(Key::Call);
        press(Key::Ent);
        advance(1s);
        expectScreen("[DRSI8]");
    }
    void quickDistressAlert() {
        press(Key::Sos);
        advance(2s);
        press(Key::Sos);
        press(Key::Ent);
        advance(3500ms);
    }
};

TEST_F(TransmissionScenario, OldMenusWithRadioControlSendTheAlertFromItsReviewPages) {
    configure("0", "1");
    press(Key::Sos);
    press(Key::Ent); // the natures
    press(Key::Ent); // undesignated; the position
    press(Key::Ent); // position accepted: ready, armed
    for (int i = 0; i < 5; ++i)
        press(Key::Next);
    expectScreen("[SOS1A]");
    press(Key::Call);
    EXPECT_EQ(panel().channelText, "70");
    EXPECT_EQ(panel().display[0], "      transmitting");
    EXPECT_EQ(panel().display[1], "distress undesignated");
    advance(3s);
    expectScreen("[SOS4A]");
    advance(500ms);
    EXPECT_TRUE(panel().peerNoticeVisible);
    EXPECT_EQ(log("Typ"), "distress");
    EXPECT_EQ(log("Typ", 1), "") << "one transmission, one entry";
}

TEST_F(TransmissionScenario, OldMenusWithoutRadioControlSendTheAlertFromItsReviewPages) {
    configure("1", "1");
    press(Key::Sos);
    press(Key::Ent);
    press(Key::Ent);
    press(Key::Ent);
    for (int i = 0; i < 5; ++i)
        press(Key::Next);
    press(Key::Call);
    expectScreen("[SOS2]");
    press(Key::Ent);
    EXPECT_EQ(panel().display[0], "      transmitting") << "ENT tunes, it does not page back";
}

TEST_F(TransmissionScenario, EachTransmissionHasAnEntryOfItsOwnWithoutAResetBetween) {
    press(Key::Sos);
    press(Key::Rst); // the distress key now skips its reset
    sendAllShipsCall();
    quickDistressAlert();

    EXPECT_EQ(log("Typ"), "distress");
    EXPECT_EQ(log("CH"), "") << "no field of the all ships call";
    EXPECT_EQ(log("Prio"), "");
    EXPECT_EQ(log("ToD"), "undesignate");
    EXPECT_EQ(log("Typ", 1), "all ships call");
    EXPECT_EQ(log("CH", 1), "CH 16");
    EXPECT_EQ(log("Typ", 2), "");
}

TEST_F(TransmissionScenario, ThePeerStationShowsItsWatchLinesFromTheStart) {
    EXPECT_EQ(panel().peer[0], "       DSC on watch");
    press(Key::Call); // composing a call leaves the peer station alone
    EXPECT_EQ(panel().peer[0], "       DSC on watch");
}

TEST_F(TransmissionScenario, ThePeerStationsNoticeCanBeConfirmedAfterAPowerCycle) {
    quickDistressAlert();
    ASSERT_TRUE(panel().peerNoticeVisible);
    c->click(PanelControl::Power);
    EXPECT_FALSE(panel().peerClrEnabled) << "nothing answers while the device is off";
    c->click(PanelControl::Power);
    advance(6s); // the power-on test
    EXPECT_TRUE(panel().peerNoticeVisible);
    EXPECT_TRUE(panel().peerClrEnabled) << "the notice still asks for its CLR";
    c->click(PanelControl::PeerClr);
    EXPECT_EQ(panel().display[0], "D00:211271430;CH 16; S");
    EXPECT_EQ(panel().display[1], "distress ackn 002114211");
    EXPECT_EQ(enabledKeys(), std::vector<std::string>{"RST"});
    EXPECT_FALSE(panel().peerNoticeVisible);
}

// The transmission picture goes when the transmission's timer ends, and the
// reset always hides "Weiter mit RESET !".
TEST_F(TransmissionScenario, AFinishedTransmissionLeavesNoPictureAndTheResetNoHint) {
    sendAllShipsCall();
    EXPECT_FALSE(panel().animationVisible) << "all ships call answered";
    press(Key::Ent);
    EXPECT_TRUE(panel().resetHintVisible);
    press(Key::Rst);
    EXPECT_FALSE(panel().resetHintVisible);

    quickDistressAlert();
    EXPECT_FALSE(panel().animationVisible) << "distress alert at the peer station";
    c->click(PanelControl::PeerClr);
    EXPECT_TRUE(panel().resetHintVisible);
    press(Key::Rst);
    EXPECT_FALSE(panel().resetHintVisible);
    expectScreen("[SCREEN1]");
}

} // namespace
} // namespace brelvox::test
