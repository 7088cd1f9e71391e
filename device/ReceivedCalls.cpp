#include "ReceivedCalls.h"
#include "StateKeys.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "Display.h"
#include "Power.h"

namespace brelvox {

void installPeerStationTimers(Controller& c) {
    c.installTimer(TimerId::Timer5, 3500, Timer5Timer);
    c.installTimer(TimerId::Timer13, 500, Timer13Timer);
    c.installTimer(TimerId::Timer11, 3000, Timer11Timer);
}

void Timer11Timer(Controller& c) {
    c.timers.stop(TimerId::Timer11);
    c.panel.showAnimation(false);
    // The same timer ends the self test's modem check and a relay's
    // transmission.
    if (c.state.SelfTestMenu) {
        setMemoLine(c, 1, " modem ok");
        c.panel.setKey(Key::Ent, true);
    } else {
        LoadMemo(c, "[DRSI8]");
    }
}

void ReceivedAlertsKey(Controller& c) {
    const auto& s = c.state;
    if (!(s.ReceivedAlertsMenu || s.RelayChoiceMenu || s.RelayAllMenu || s.RelayConfirm ||
          s.RelaySent))
        return;
    // The received-alerts list and its relays are still to come.
}

void OpenReceivedAlert(Controller&) {
    // Opening a received alert from the list is still to come.
}

void ReceivedCallKey(Controller& c) {
    if (!c.state.ReceivedCallMenu) return;
    // Replies to a received call are still to come.
}

void Timer5Timer(Controller& c) {
    ShowCon(c);
    c.timers.stop(TimerId::Timer5);
    c.panel.showAnimation(false);
}

void ShowCon(Controller& c) {
    auto& p = c.panel;
    // The alert has arrived: the next distress key starts afresh with a reset.
    c.state.SosPressed = false;
    p.peerNotice = {"Der Ruf wurde von einem anderen DSC - Controller aufgenommem !",
                    "So sieht der eingegengene Ruf auf dem  Display des Empf\xE4ngers aus.",
                    "Best\xE4tigen Sie jetzt den Ruf, durch  \" click \"  auf die   CLR   Taste."};
    p.peerNoticeVisible = true;
    p.peer[0] = "D00:211271430; CH16; S";
    c.ReadI(cdu::DistressNature);
    if (!c.state.IniValue.empty()) {
        TrimmString2(c);
        p.peer[1] = "distress  " + c.state.IniValue;
    } else {
        p.peer[1] = "distress   undesignate";
    }
    c.state.PeerBlinkPhase = true;
    p.peerClrEnabled = true;
    c.timers.start(TimerId::Timer13);
    p.setKey(Key::Rst, false);
    p.setKey(Key::Sos, false);
}

void Timer13Timer(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    if (s.PeerBlinkPhase) {
        p.peerLed = true;
        // The hint stays hidden while the learner is being told to tune channel 16.
        p.peerConfirmHintVisible =
            !(p.display[1] == "     channel#: 16" && p.display[0] == "manual tune then: ENT");
        p.peerColor = TextColor::Silver;
        p.peerPanelSilver = false;
        s.PeerBlinkPhase = false;
    } else {
        p.peerLed = false;
        p.peerConfirmHintVisible = false;
        p.peerColor = TextColor::Black;
        p.peerPanelSilver = true;
        s.PeerBlinkPhase = true;
    }
    if (s.AcknKind != 0 && s.AcknKind != 33) AlarmTone(c);
}

void Image4Click(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    c.timers.stop(TimerId::Timer13);
    p.peerLed = true;
    p.peerColor = TextColor::Black;
    p.peerPanelSilver = true;
    p.peerClrEnabled = false;
    s.PeerBlinkPhase = false;
    p.setKey(Key::Rst, true);
    p.peerConfirmHintVisible = false;
    if (s.AcknKind == 0) {
        p.peerNoticeVisible = false;
        setMemoLine(c, 0, "D00:211271430;CH 16; S");
        setMemoLine(c, 1, "distress ackn 002114211");
        LockKeypad(c);
    }
    ConfirmAcknowledgement(c);
    s.AcknKind = 0;
}

} // namespace brelvox
