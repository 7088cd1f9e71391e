/*
 * Puts the canned answers of a simulated peer station onto the peer display and then onto the own
 * display, choosing the texts by an answer kind kept in state.AcknKind. ShowAcknowledgement writes
 * the first answer and sets AcknKind; ConfirmAcknowledgement and SpecialAcknowledgement read that
 * same AcknKind later to write the closing lines, so ShowAcknowledgement has to run first. The
 * timer handlers installed here drive what follows a transmission: Timer6 and Timer7 end the
 * transmission picture and call ShowAcknowledgement, Timer10 walks a telephone call step by step,
 * and SpecialAnswerTick paces the position request, polling, medical and neutral answers on
 * Timer15. Every text is filled from the call's working values in the state file, with fixed
 * fallbacks for empty ones.
 */
#include "Acknowledgements.h"
#include "StateKeys.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogueKit.h"
#include "Display.h"
#include "Power.h"

namespace brelvox {
namespace {

constexpr const char* kWaiting = "    waiting for ackn";
// The confirmation of a relay's acknowledgement keeps the fixed ship the
// guidance shows; the peer's answer itself names the ship relayed.
constexpr const char* kRelayAcknShip = "211234560";
constexpr const char* kNoAddressStation = "002114200"; // coast station when no address was entered
// Used as the answering station in the closing lines of the medical (49) and neutral (50) answers.
constexpr const char* kMedNeutStation = "211230123";

// The fallback replaces only an empty value, e.g. orText("", "routine") gives "routine" and
// orText("urgency", "routine") gives "urgency".
std::string orText(const std::string& value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

void setPeer(Controller& c, const std::string& l1, const std::string& l2) {
    // Replaces both lines of the peer display at once.
    c.panel.peer = {l1, l2};
}

void startBlinking(Controller& c, bool peerClr) {
    // Starts Timer13 and decides whether the peer station's CLR key may be used to confirm the
    // answer.
    c.timers.start(TimerId::Timer13);
    c.panel.peerClrEnabled = peerClr;
}

// The answer lines of an all-ships call; a relay (type 57, 58) answers with
// its nature of distress instead of the priority.
void showAllShipsAnswer(Controller& c) {
    const std::string ch = c.ReadI(cdu::SafetyChannel);
    const std::string tc = c.ReadI(cdu::ProtocolTypeCode);
    std::string l2;
    // Example: type code "57" with a stored nature gives "     relay all " plus its abbreviation;
    // any other code gives "      all ships " and the priority, or "safety" when none is stored.
    if (tc == "57" || tc == "58") {
        l2 = std::string(tc == "57" ? "     relay all " : "     relay sel ") +
             abbreviatedNature(c.ReadI(cdu::DistressNature));
    } else {
        // The priority the call went out with: an empty one was sent as safety.
        l2 = "      all ships " + orText(c.ReadI(cdu::SafetyPriority), "safety");
    }
    // An empty safety channel shows as "CH16", e.g. " R00:211271430;CH16;S".
    setPeer(c, " R00:211271430;" + orText(ch, "CH16") + ";S", l2);
    c.panel.setKey(Key::Rst, false);
}

void startSpecialAnswer(Controller& c) {
    c.panel.showAnimation(true);
    // The interval is set before the start, so the ticks that SpecialAnswerTick handles come 2500
    // ms apart.
    c.timers.setInterval(TimerId::Timer15, 2500);
    c.timers.start(TimerId::Timer15);
}

// Line 2 of the "waiting" step of a special call.
std::string waitingLine(const char* word, const std::string& prio) {
    // An empty priority gives two blanks before "routine", a stored one only one, e.g. "  posn rq
    // routine" against "  posn rq urgency".
    return std::string("  ") + word + (prio.empty() ? std::string("  routine") : " " + prio);
}

} // namespace

std::string watchTimeLine(Controller& c) {
    auto t = c.clock.now();
    // The offset is added only while the set clock is in use; ClockOffsetMs is taken as
    // milliseconds.
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    return "     " + formatHhNnSs(t) + " UTC";
}

void installAcknowledgementTimers(Controller& c) {
    // These are the starting intervals; callers change Timer6 and Timer10 later, which is why
    // their handlers set their own intervals again.
    c.installTimer(TimerId::Timer6, 1000, Timer6Timer);
    c.installTimer(TimerId::Timer7, 1000, Timer7Timer);
    c.installTimer(TimerId::Timer10, 2000, Timer10Timer);
    c.installTimer(TimerId::Timer12, 1000, Timer12Timer);
}

void ShowAcknowledgement(Controller& c, int kind) {
    auto& s = c.state;
    // Stored before the switch so that unknown kinds still leave their number in AcknKind; kind 4
    // overwrites it with 33 below.
    s.AcknKind = kind;
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    const std::string chan = c.ReadI(cdu::WorkChannel);
    // An empty working channel shows as "CH__" in the selective, medical and neutral answers.
    const std::string ownWithChan =
        "R00: 211271430; CH" + (chan.empty() ? std::string("__") : chan) + "; S";
    // Kinds handled: 1 selective call, 2 relay, 3 and 4 all ships, 44 restore saved lines, 45
    // group, 46 area, 47 to 50 the special calls; any other kind shows nothing.
    switch (kind) {
    case 1:
        setPeer(c, ownWithChan,
                prio.empty() ? "       selcall      routine" : "    selcall " + prio);
        startBlinking(c, true);
        break;
    case 2:
        // The relay is acknowledged for the ship it was sent for.
        setPeer(c, "R00: 211271430; CH16; S", "  rel distress " + ReceivedAlertShip(c));
        startBlinking(c, true);
        break;
    case 3:
        showAllShipsAnswer(c);
        startBlinking(c, true);
        break;
    case 4:
        showAllShipsAnswer(c);
        // Answered on the own display with ENT, not with the peer's CLR.
        s.AcknKind = 33;
        startBlinking(c, false);
        break;
    case 44:
        // Kind 44 shows the peer lines saved before a ControllerReset and starts no timer, so
        // nothing is left to confirm.
        setPeer(c, s.SavedPeerLines[0], s.SavedPeerLines[1]);
        LockKeypad(c);
        break;
    case 45:
    case 46: {
        const std::string l1 =
            "R00: 211271430; CH" + (chan.empty() ? std::string("16") : chan) + "; S";
        if (kind == 45)
            setPeer(c, l1, prio.empty() ? "      group      routine" : "      group " + prio);
        else
            setPeer(c, l1, prio.empty() ? " area call routine" : " area call " + prio);
        startBlinking(c, true);
        break;
    }
    case 47:
        setPeer(c, "R00: 211271430; CH__; S", " posn rq   " + orText(prio, "routine"));
        startSpecialAnswer(c);
        break;
    case 48:
        setPeer(c, "R00: 211271430; CH__; S", " polling   " + orText(prio, "routine"));
        startSpecialAnswer(c);
        break;
    case 49:
        setPeer(c, ownWithChan, " medical   " + orText(prio, "routine"));
        startSpecialAnswer(c);
        break;
    case 50:
        setPeer(c, ownWithChan, " neutral   " + orText(prio, "routine"));
        startSpecialAnswer(c);
        break;
    default:
        break;
    }
}

void ConfirmAcknowledgement(Controller& c) {
    auto& s = c.state;
    const std::string msi = c.ReadI(cdu::SafetyAddress);
    const std::string chan = c.ReadI(cdu::WorkChannel);
    // Kinds 4, 44 and 47 to 50 fall to the default and leave the displays as they are.
    switch (s.AcknKind) {
    case 1:
    case 45:
        // Example for kind 1 with no address and no channel: " R00:002114200;CH 61; S"; kind 45
        // would show CH 16 instead.
        setMemoLines(c,
                     " R00:" + orText(msi, kNoAddressStation) + ";CH " +
                         orText(chan, s.AcknKind == 1 ? "61" : "16") + "; S",
                     s.AcknKind == 1 ? "     selcall   able" : "     group call able");
        c.panel.showAnimation(false);
        LockKeypad(c);
        break;
    case 2:
        // The two forms differ in spacing: the fixed station has no blank before "CH16", a stored
        // address has one.
        setMemoLines(c, msi.empty() ? " D00:002114200;CH16; S" : " D00:" + msi + "; CH16; S",
                     std::string(" relay ackn ") + kRelayAcknShip);
        c.panel.showAnimation(false);
        LockKeypad(c);
        break;
    case 3:
        c.panel.showAnimation(false);
        // Kind 3 writes no closing lines: the reset clears the call straight away.
        ControllerReset(c);
        break;
    case 33:
        c.panel.showAnimation(false);
        BeepOFF(c);
        // Only kind 33 stops Timer13 here and turns the peer text black before the watch screen
        // returns.
        c.timers.stop(TimerId::Timer13);
        c.panel.peerColor = TextColor::Black;
        setMemoLines(c, "     DSC on watch", watchTimeLine(c));
        LockKeypad(c);
        break;
    case 46:
        c.panel.showAnimation(false);
        setMemoLines(c, "     DSC on watch", "     Press  Reset");
        LockKeypad(c);
        break;
    default:
        break;
    }
}

void SpecialAcknowledgement(Controller& c) {
    auto& s = c.state;
    // The animation is hidden and the keypad locked for every kind, including unknown ones.
    c.panel.showAnimation(false);
    const std::string msi = c.ReadI(cdu::SafetyAddress);
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    const std::string chan = c.ReadI(cdu::WorkChannel);
    switch (s.AcknKind) {
    case 47: {
        auto t = c.clock.now();
        if (s.UseSetClock) t += std::chrono::milliseconds(s.ClockOffsetMs);
        // The position is a fixed text; only the hh:nn time follows the watch clock and its
        // offset.
        setMemoLines(c, " R00:" + msi + ";CH __ S", " 53:33N 006:33E  " + formatHhNn(t));
        break;
    }
    case 48:
        setMemoLines(c, " R00:" + msi + ";CH __ S", " poll akn " + orText(prio, "routine"));
        break;
    case 49:
        setMemoLines(c,
                     chan.empty() ? std::string(" R00: ") + kMedNeutStation + ";CH __ S"
                                  : std::string(" R00: ") + kMedNeutStation + ";CH " + chan + ";S",
                     " medical akn " + orText(prio, "urgency"));
        break;
    case 50:
        setMemoLines(c,
                     chan.empty() ? std::string(" R00: ") + kMedNeutStation + "; CH __S"
                                  : std::string(" R00: ") + kMedNeutStation + ";CH " + chan + ";S",
                     " neutral akn " + orText(prio, "safety"));
        break;
    default:
        break;
    }
    LockKeypad(c);
}

void SpecialAnswerTick(Controller& c) {
    auto& s = c.state;
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    // The final step is tested before the waiting step, so a tick that moves 232 to 233 does not
    // also give the final answer; with the 2500 ms interval the final answer comes one tick, 2.5
    // s, after the waiting lines.
    if (s.DialogStep == 233) {
        c.timers.stop(TimerId::Timer15);
        SpecialAcknowledgement(c);
    }
    if (s.DialogStep == 232) {
        s.DialogStep = 233;
        setMemoLine(c, 0, "  waiting for ackn");
        if (s.AcknKind == 47)
            setMemoLine(c, 1, waitingLine("posn rq", prio));
        else if (s.AcknKind == 49)
            setMemoLine(c, 1, waitingLine("medical", prio));
    }
    if (s.DialogStep == 243) {
        c.timers.stop(TimerId::Timer15);
        SpecialAcknowledgement(c);
    }
    // Kinds 48 and 50 run through steps 242 and 243 the same way as 47 and 49 run through 232 and
    // 233.
    if (s.DialogStep == 242) {
        s.DialogStep = 243;
        setMemoLine(c, 0, "  waiting for ackn");
        if (s.AcknKind == 48)
            setMemoLine(c, 1, waitingLine("polling", prio));
        else if (s.AcknKind == 50)
            setMemoLine(c, 1, waitingLine("neutral", prio));
    }
}

void Timer6Timer(Controller& c) {
    auto& s = c.state;
    // Stopped first so the handler runs once per start.
    c.timers.stop(TimerId::Timer6);
    // The transmission is over: its picture goes with it.
    c.panel.showAnimation(false);
    // Reset to 1000 ms because transmitSection sets 1500 and the relay sets 3000 before starting
    // this timer.
    c.timers.setInterval(TimerId::Timer6, 1000);
    BeepON(c);
    // With radio control at step 77 the answer needs no ENT: the beep just started stops, the
    // channel returns to 16 and the peer's CLR confirms kind 3.
    if (s.RadioControl && s.DialogStep == 77) {
        BeepOFF(c);
        s.Channel = 16;
        ShowChannel(c, "16");
        c.panel.peerClrEnabled = true;
        setMemoLines(c, "     DSC on watch", watchTimeLine(c));
        ShowAcknowledgement(c, 3);
        return;
    }
    // Kind 4 becomes 33, so the next ENT of the transmit menu confirms it through
    // ConfirmAcknowledgement.
    ShowAcknowledgement(c, 4);
    LoadMemo(c, "[DRSI8]");
    c.panel.setKey(Key::Ent, true);
    if (s.DialogStep == 128) {
        // The relay with radio control needs no ENT: its answer stays on the
        // peer display across the reset, and the clock must not overwrite it.
        s.SavedPeerLines = c.panel.peer;
        ControllerReset(c);
        // Set after the reset, followed by kind 44, which restores the peer lines saved just
        // before it.
        s.EntryCount = 254;
        ShowAcknowledgement(c, 44);
    }
}

void Timer7Timer(Controller& c) {
    c.timers.stop(TimerId::Timer7);
    c.panel.showAnimation(false);
    setMemoLine(c, 0, kWaiting);
    // RelayAddrSet, set when a received alert's relay gets its address, selects the relay answer
    // instead of the selective call one.
    ShowAcknowledgement(c, c.state.RelayAddrSet ? 2 : 1);
    c.panel.setKey(Key::Ent, true);
}

void Timer12Timer(Controller& c) {
    auto& s = c.state;
    // From QuickSetMode 110 up each tick is turned into an ENT for SettingsMenuKey and the timer
    // keeps running.
    if (s.QuickSetMode >= 110) {
        // The device tests borrow this timer and keep it running.
        s.KeyCode = KeyCodes::Ent;
        c.routines.SettingsMenuKey(c);
        return;
    }
    c.timers.stop(TimerId::Timer12);
    setMemoLine(c, 0, kWaiting);
    s.Channel = 16;
    ShowChannel(c, "16");
    c.panel.showAnimation(false);
}

void Timer10Timer(Controller& c) {
    auto& s = c.state;
    // ListStep counts the ticks: 1 shows the waiting line, 2 loads "[TEL3]", 3 decides the
    // connection and any later tick ends the call.
    ++s.ListStep;
    c.panel.setKey(Key::Call, false);
    switch (s.ListStep) {
    case 1:
        setMemoLine(c, 0, kWaiting);
        break;
    case 2:
        LoadMemo(c, "[TEL3]");
        break;
    case 3: {
        // Telephone calls are connected in turn; the first after a fresh file is.
        const std::string sit = c.ReadI(cdu::PhoneSituation);
        // PhoneSituation alternates: empty or "0" connects and stores "1", anything else fails and
        // stores "0", so calls succeed and fail in turn.
        if (sit.empty() || sit == "0") {
            c.WriteI(cdu::PhoneSituation, "1");
            LoadMemo(c, "[TEL4]");
        } else {
            c.WriteI(cdu::PhoneSituation, "0");
            LoadMemo(c, "[TEL4no]");
        }
        // The next tick, which resets the controller, comes 5 s later instead of 2 s.
        c.timers.setInterval(TimerId::Timer10, 5000);
        break;
    }
    default:
        c.timers.stop(TimerId::Timer10);
        ControllerReset(c);
        break;
    }
}

} // namespace brelvox
