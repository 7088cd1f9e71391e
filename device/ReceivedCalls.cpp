/*
 * Runs the simulated received-alert dialogue: paging the list of received alerts, showing one for
 * reply, paging its details, acknowledging it, and relaying it to all stations or selectively. It
 * also runs the peer-station panel that shows the learner's own alert as another controller
 * receives it. ReceivedAlertsKey and ReceivedCallKey return at once unless one of their menu flags
 * in c.state is set. They branch on KeyCode and DialogStep and hand the work to the helpers below.
 * DialogStep, ListStep, SimState, PageFlag and the relay flags carry the dialogue from key to key,
 * so what a key does depends on the keys pressed before it. The timers installed here end the
 * steps: Timer5 opens the peer panel, Timer13 blinks it until Image4Click confirms it, and Timer11
 * ends a relay or the modem check.
 */
#include "ReceivedCalls.h"
#include "StateKeys.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "EventReports.h"
#include "Power.h"
#include "SaveResend.h"

#include <string>

namespace brelvox {

// Intervals in milliseconds: Timer5 opens the peer panel after 3.5 s, Timer13 blinks every 0.5 s,
// and Timer11 ends a relay 3 s after it was sent.
void installPeerStationTimers(Controller& c) {
    c.installTimer(TimerId::Timer5, 3500, Timer5Timer);
    c.installTimer(TimerId::Timer13, 500, Timer13Timer);
    c.installTimer(TimerId::Timer11, 3000, Timer11Timer);
}

void Timer11Timer(Controller& c) {
    // The timer stops itself first, so each start gives one tick.
    c.timers.stop(TimerId::Timer11);
    c.panel.showAnimation(false);
    // The same timer ends the self test's modem check and a relay's
    // transmission.
    if (c.state.SelfTestMenu) {
        setMemoLine(c, 1, " modem ok");
        ReportTestDone(c, "modem");
        c.panel.setKey(Key::Ent, true);
    } else {
        LoadMemo(c, "[DRSI8]");
    }
}

namespace {

constexpr const char* kScenarioAlertLine = "D00: 211234560; CH16; S";
constexpr const char* kShowOrAckn = " show: ENT  ackn: CALL";
constexpr const char* kTransmitting = "      transmitting";
constexpr std::size_t kCentreWidth = 23;

// The two-digit list index, "01".."19".
std::string indexText(int n) {
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

// Blanks that centre a text in the display, or none for a text that fills
// it: a long text is shown whole rather than cut or shifted.
std::string centredOrWhole(const std::string& text) {
    if (text.size() >= kCentreWidth) return text;
    // Example: a 13-character text gets (23 - 13) / 2 = 5 leading blanks; an odd remainder drops
    // the spare blank, so the text sits half a column to the left.
    return std::string((kCentreWidth - text.size()) / 2, ' ') + text;
}

std::string alertDetail(Controller& c, const char* key) {
    // The key is the field name followed by LogIndex, for example "msi3" for alert 3; an absent
    // key reads as empty.
    return c.ReadI(cdu::section::NotDetail, key + std::to_string(c.state.LogIndex), "");
}

// The transmit line of a reply to alert LogIndex, or the screen that stands
// for it when the alert carries no MMSI.
void showTransmitLine(Controller& c, const char* prefix, const char* screenWithoutMmsi) {
    const std::string mmsi = alertDetail(c, "msi");
    if (mmsi.empty())
        LoadMemo(c, screenWithoutMmsi);
    else
        setMemoLines(c, kTransmitting, prefix + mmsi);
}

// The alert shown again: a list entry with its own line, the scenario alert
// with the fixed one.
void showAlertAgain(Controller& c) {
    const auto& s = c.state;
    // The fixed scenario line is the default. The list entry's EZ line replaces it only when an
    // index text exists and LogIndex is above 0.
    std::string line1 = "D" + s.CallIndexText + ": 211234560; CH16; S";
    if (!s.CallIndexText.empty() && s.LogIndex > 0)
        line1 = "D" + s.CallIndexText + ": " +
                c.ReadI(cdu::section::SimNot, "EZ" + std::to_string(s.LogIndex), "");
    setMemoLines(c, line1, kShowOrAckn);
}

void detailPage(Controller& c) {
    auto& s = c.state;
    // ListStep cycles through pages 1 to 6: a value above 5 wraps to 0 before the increment, so
    // NEXT after page 6 shows page 1 again. ENT's type-of-call page sets ListStep to 0, so the
    // first NEXT then shows "call received".
    if (s.ListStep > 5) s.ListStep = 0;
    ++s.ListStep;
    // Paging away from the armed acknowledgement cancels it.
    if (s.SimState == ReceivedSteps::Sim::AcknArmed) s.SimState = 0;
    switch (s.ListStep) {
    case 1:
        setMemoLines(c, "     call received", " " + alertDetail(c, "tim"));
        break;
    case 2:
        setMemoLines(c, "    ship in distress", "        " + alertDetail(c, "msi"));
        break;
    case 3:
        setMemoLines(c, "   nature of distress", centred(alertDetail(c, "nat"), kCentreWidth));
        break;
    case 4: {
        const std::string pos = alertDetail(c, "pos");
        // "no position" gets a wider indent than a real position, which gets one blank.
        setMemoLines(c, "   distress position", (pos == "no position" ? "       " : " ") + pos);
        break;
    }
    case 5:
        setMemoLines(c, "  communication type", "  phone      simplex");
        break;
    default:
        setMemoLines(c, "      typ of call", "     distress call");
        break;
    }
    // ENT stays enabled on every page, so the learner can leave the detail pages from any of them.
    c.panel.setKey(Key::Ent, true);
}

// The steps run in order. At AlertShown, CALL opens the reply menu; in the menu, CALL enables
// digit 3 (relay) and digit 4 (acknowledge). At TypePage a chosen relay opens the relay choice.
// Otherwise the first CALL arms the acknowledgement and the second sends it, either directly under
// radio control or after an alarm and an ENT confirmation.
void receivedCallOnCall(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    switch (s.DialogStep) {
    case ReceivedSteps::AlertShown:
        LoadMemo(c, "[MAY1]");
        s.DialogStep = ReceivedSteps::ReplyMenu;
        p.setKey(Key::Next, false);
        break;
    case ReceivedSteps::ReplyMenu:
        LoadMemo(c, "[MAY2]");
        setKeys(c, {Key::D3, Key::D4}, true);
        s.ListStep = 0;
        break;
    case ReceivedSteps::TypePage:
        s.ListStep = 0;
        if (s.PageFlag) {
            LoadMemo(c, "[MAY7]");
            p.setKey(Key::Next, true);
            s.RelayChoiceMenu = true;
            s.FromAlertList = false;
        } else if (s.SimState != ReceivedSteps::Sim::AcknArmed) {
            LoadMemo(c, "[MAY4]");
            s.SimState = ReceivedSteps::Sim::AcknArmed;
            p.setKey(Key::Next, true);
        } else if (s.RadioControl) {
            showTransmitLine(c, " distr. ackn. ", "[MAY5]");
            ReportAlertAnswered(c, EventKind::AlertAckn);
            s.Timer9Mode = Timer9Modes::AfterTransmission;
            c.timers.start(TimerId::Timer9);
            s.SimState = 0;
        } else {
            s.SimState = 0;
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.DialogStep = ReceivedSteps::AcknConfirm;
            p.setKey(Key::Ent, true);
        }
        break;
    default:
        break;
    }
    // The acknowledgement was chosen before the alert was shown again: CALL
    // goes straight back to the armed acknowledgement's screen.
    if (s.ListStep == ReceivedSteps::AcknChosen) {
        LoadMemo(c, "[MAY4]");
        p.setKey(Key::Ent, false);
        p.setKey(Key::Next, true);
        s.DialogStep = ReceivedSteps::TypePage;
    }
}

void receivedCallOnEnt(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // This runs before the switch, so a later step's display lines replace these.
    if (s.BlinkText) setMemoLines(c, kScenarioAlertLine, " distress undesignate");
    switch (s.DialogStep) {
    case ReceivedSteps::AlertShown:
        setMemoLines(c, "      typ of call", "     distress call");
        s.DialogStep = ReceivedSteps::TypePage;
        p.setKey(Key::Next, true);
        p.setKey(Key::Call, false);
        s.ListStep = 0;
        break;
    case ReceivedSteps::TypePage:
        // PageFlag alone does not start the handoff. FromAlertList, set by digit 3 and by
        // ShowAlertForReply, is cleared only when CALL opens the relay choice. The handoff
        // therefore happens only after that choice set PageFlag again for the selective relay.
        if (!s.PageFlag || s.FromAlertList) {
            showAlertAgain(c);
            p.setKey(Key::Call, true);
            p.setKey(Key::Next, false);
            s.DialogStep = ReceivedSteps::AlertShown;
        } else {
            // The selective relay: the selective call's address entry takes over.
            s.EntryCount = 0;
            s.SelCallMenu = true;
            s.DialogStep = SelCallSteps::AddressEntry;
            s.ReceivedCallMenu = false;
            s.RelayReceived = true;
            s.PageFlag = false;
            loadMmsiTemplate(c, "[DRSI13]");
            EnableDigits(c);
            p.setKey(Key::Next, false);
        }
        break;
    case ReceivedSteps::AcknConfirm:
        showTransmitLine(c, " distr. ackn. ", "[MAY5]");
        ReportAlertAnswered(c, EventKind::AlertAckn);
        BeepOFF(c);
        // Timer6 runs after the acknowledgement has gone out; the next ENT, at AcknSent, ends the
        // dialogue with a reset.
        c.timers.start(TimerId::Timer6);
        s.DialogStep = ReceivedSteps::AcknSent;
        break;
    case ReceivedSteps::AcknSent:
        s.DialogStep = 0;
        BeepOFF(c);
        ControllerReset(c);
        break;
    default:
        break;
    }
}

void relayChoice(Controller& c) {
    auto& s = c.state;
    // Each NEXT toggles between 1 and 2: from 0 or 1 it adds one, and from 2 it goes back to 1.
    // The first NEXT therefore selects "relay all".
    s.RelayChoiceStep = s.RelayChoiceStep > 1 ? 1 : s.RelayChoiceStep + 1;
    setKeys(c, {Key::D9, Key::D8, Key::D7, Key::Call}, false);
    c.panel.setKey(Key::Ent, true);
    s.RelayMode = true;
    if (s.RelayChoiceStep == 1) {
        setMemoLine(c, 1, "   distress relay all");
        s.ReceivedCallMenu = false;
        s.RelayAllMenu = true;
        s.PageFlag = false;
        s.RelayToAll = true;
    } else {
        // ENT then reaches the received alert's type-of-call step with the
        // relay chosen: the selective relay.
        setMemoLine(c, 1, "   distress relay sel");
        s.RelayToAll = false;
        s.ReceivedCallMenu = true;
        s.RelayAllMenu = s.RelayConfirm = s.RelaySent = false;
        s.PageFlag = true;
    }
}

// The order of the checks matters. The confirming ENT sets RelayAllMenu only after the first check
// has been tested, so the same ENT does not also show [MAY8]. That same ENT still passes the third
// check, because RelayConfirm is still set, and so logs the relay and starts Timer11. The CALL
// check never fires on an ENT.
void relayAllKeys(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const bool ent = s.KeyCode == KeyCodes::Ent;
    if (s.RelayAllMenu && ent) {
        LoadMemo(c, "[MAY8]");
        p.setKey(Key::Call, true);
    }
    // Without radio control the learner confirms after tuning: the first ENT
    // silences the alarm and the relay goes out.
    if (!s.RelayAllMenu && s.RelayConfirm && s.RelayConfirmShown && ent) {
        BeepOFF(c);
        LoadMemo(c, "[ALLXX]");
        p.showAnimation(true);
        s.RelayAllMenu = true;
    }
    if (s.RelayConfirm && ent) {
        LogReceivedAlertRelay(c, true);
        p.showAnimation(true);
        s.RelaySent = true;
        // After 3 s, Timer11 shows [DRSI8], because no self test is running.
        c.timers.start(TimerId::Timer11);
    }
    if (s.RelayAllMenu && s.KeyCode == KeyCodes::Call) {
        if (s.RadioControl) {
            showTransmitLine(c, " relay all   ", "[ALLXX]");
            LogReceivedAlertRelay(c, true);
            p.showAnimation(true);
            c.timers.start(TimerId::Timer6);
            s.KeyCode = KeyCodes::Ent;
            s.DialogStep = ReceivedSteps::RelayAllSending;
            s.RelayConfirm = s.RelayAllMenu = false;
            tuneChannel70(c);
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.RelayConfirm = true;
            s.RelayAllMenu = false;
            s.RelayConfirmShown = true;
            p.setKey(Key::Call, false);
            s.PageFlag = false;
        }
    }
}

} // namespace

void ReceivedAlertsKey(Controller& c) {
    auto& s = c.state;
    // Any of these five flags lets the key through; each block below tests its own flag again.
    if (!(s.ReceivedAlertsMenu || s.RelayChoiceMenu || s.RelayAllMenu || s.RelayConfirm ||
          s.RelaySent))
        return;
    if (s.ReceivedAlertsMenu && s.KeyCode == KeyCodes::Next) {
        // NEXT moves the list forward and wraps: 5 becomes 6, 19 becomes 1, and 0 becomes 1.
        s.LogIndex = static_cast<std::uint8_t>(s.LogIndex >= 19 ? 1 : s.LogIndex + 1);
        const std::string n = std::to_string(s.LogIndex);
        s.CallIndexText = indexText(s.LogIndex);
        setMemoLines(c, "D" + s.CallIndexText + ": " + c.ReadI(cdu::section::SimNot, "EZ" + n, ""),
                     centredOrWhole(c.ReadI(cdu::section::SimNot, "ZZ" + n, "")));
        c.timers.stop(TimerId::Timer2);
        c.panel.displayColor = TextColor::Black;
    }
    // Digit 7 leaves the list: it clears LogIndex and turns the clock off, and no other block runs
    // for this key.
    if (s.ReceivedAlertsMenu && s.KeyCode == KeyCodes::digit(7)) {
        s.LogIndex = 0;
        ClockOff(c);
        return;
    }
    if (s.RelayChoiceMenu && s.KeyCode == KeyCodes::Next) relayChoice(c);
    // Once a relay has been sent, the next key of any kind resets the controller before
    // relayAllKeys could handle it again.
    if (s.RelaySent) {
        ControllerReset(c);
        return;
    }
    relayAllKeys(c);
}

void ShowAlertForReply(Controller& c, const std::string& line1) {
    auto& s = c.state;
    ClockOff(c);
    s.ReceivedCallMenu = true;
    s.DialogStep = ReceivedSteps::AlertShown;
    s.FromAlertList = true;
    setKeys(c, {Key::Next, Key::Clr, Key::D4, Key::D3}, false);
    setMemoLines(c, line1, kShowOrAckn);
}

void OpenReceivedAlert(Controller& c) {
    auto& s = c.state;
    ControllerReset(c);
    // This runs after the reset, as ShowAlertForReply expects.
    s.CallIndexText = indexText(s.LogIndex);
    ShowAlertForReply(c, "D" + s.CallIndexText + ": " +
                             c.ReadI(cdu::section::SimNot, "EZ" + std::to_string(s.LogIndex), ""));
}

void ReceivedCallKey(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    if (!s.ReceivedCallMenu) return;
    switch (s.KeyCode) {
    case KeyCodes::Call:
        receivedCallOnCall(c);
        break;
    case KeyCodes::Clr:
        BeepOFF(c);
        // CLR always goes back to the fixed scenario line, never to a list entry, and restarts the
        // reply at AlertShown.
        setMemoLines(c, kScenarioAlertLine, kShowOrAckn);
        setKeys(c, {Key::Ent, Key::Call}, true);
        setKeys(c, {Key::Next, Key::Clr}, false);
        s.DialogStep = ReceivedSteps::AlertShown;
        s.ListStep = 0;
        break;
    case KeyCodes::Next:
        detailPage(c);
        break;
    case KeyCodes::Ent:
        receivedCallOnEnt(c);
        break;
    // Digit 3 chooses the relay: PageFlag makes the next CALL at TypePage open the relay choice.
    case KeyCodes::digit(3):
        LoadMemo(c, "[MAY6]");
        s.PageFlag = true;
        s.DialogStep = ReceivedSteps::TypePage;
        p.setKey(Key::Ent, true);
        s.FromAlertList = true;
        setKeys(c, {Key::D4, Key::D3}, false);
        s.ListStep = 0;
        break;
    case KeyCodes::digit(4):
        LoadMemo(c, "[MAY3]");
        s.PageFlag = false;
        s.DialogStep = ReceivedSteps::TypePage;
        p.setKey(Key::Ent, true);
        setKeys(c, {Key::D4, Key::D3}, false);
        // Digit 4 chooses the acknowledgement; AcknChosen lets CALL return to it after the alert
        // has been shown again.
        s.ListStep = ReceivedSteps::AcknChosen;
        break;
    default:
        break;
    }
}

void Timer5Timer(Controller& c) {
    // The panel opens 3.5 s after Timer5 starts; the timer is stopped so the panel opens only
    // once.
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
    // The lines below take the nature of distress from state.IniValue after this read. An empty
    // value shows "undesignate".
    c.ReadI(cdu::DistressNature);
    if (!c.state.IniValue.empty()) {
        TrimmString2(c);
        p.peer[1] = "distress  " + c.state.IniValue;
    } else {
        p.peer[1] = "distress   undesignate";
    }
    c.state.PeerBlinkPhase = true;
    p.peerClrEnabled = true;
    // Timer13 blinks the panel every 0.5 s until Image4Click stops it.
    c.timers.start(TimerId::Timer13);
    p.setKey(Key::Rst, false);
    p.setKey(Key::Sos, false);
}

void Timer13Timer(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // Each tick flips PeerBlinkPhase. One tick turns the LED on with silver text; the next turns
    // it off with black text on a silver panel. A full blink therefore takes 1 s.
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
    // While AcknKind is neither 0 nor 33, every tick also sounds the alarm tone.
    if (s.AcknKind != 0 && s.AcknKind != 33) AlarmTone(c);
}

void Image4Click(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // Stopping the blink first leaves the panel in the steady state set below, whichever phase it
    // was in.
    c.timers.stop(TimerId::Timer13);
    p.peerLed = true;
    p.peerColor = TextColor::Black;
    p.peerPanelSilver = true;
    p.peerClrEnabled = false;
    s.PeerBlinkPhase = false;
    p.setKey(Key::Rst, true);
    p.peerConfirmHintVisible = false;
    // Only for AcknKind 0 does the learner's own display show the acknowledgement and lock the
    // keypad. The confirmation and the reset of AcknKind always run.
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
