#include "SpecialCalls.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "EntryCheck.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

#include <span>

namespace brelvox {
namespace {

using namespace SpecialSteps;

// What sets the four calls apart; the two menus share everything else.
struct SpecialCall {
    bool addressed;              // an MMSI is typed (polling, position request)
    std::uint8_t ready;          // the ready step of the call's half of the menu
    int answer;                  // the kind of answer of the peer station
    const char* screen;          // the screen while transmitting
    const char* transmitPrefix;  // line 2 while transmitting: this and the priority
    const char* transmitDefault; // line 2 while transmitting without a priority
    const char* defaultPriority; // written when the call has none
    std::span<const ReviewPage> pages;
    const char* priorityScreen; // where CLR on the priority page leads
};

// --- review pages ----------------------------------------------------------------

constexpr ReviewPage typePage(const char* prefix) {
    return {.line1 = "      type of call",
            .value = cdu::SafetyType,
            .prefix = prefix,
            .enable = keyMask({Key::Ent}),
            .disable = keyMask({Key::Clr, Key::Call}),
            .digitsOff = true};
}
constexpr ReviewPage kPriorityPage{.line1 = "      priority",
                                   .value = cdu::SafetyPriority,
                                   .prefix = "      ",
                                   .enable = keyMask({Key::Clr})};
// The working channel page; without a channel line 2 says so (see channelPage).
constexpr ReviewPage kChannelPage{.line1 = "   working channel",
                                  .value = cdu::WorkChannel,
                                  .prefix = "       CH ",
                                  .enable = keyMask({Key::Clr})};
constexpr ReviewPage kCommTypePage{.screen = "[DRSI6]", .disable = keyMask({Key::Clr})};

constexpr ReviewPage kAddressedPages[] = {
    typePage("    "),
    {.line1 = " radio station MMSI#", .value = cdu::SafetyAddress, .prefix = "      "},
    kPriorityPage};
constexpr ReviewPage kMedicalPages[] = {typePage("   "),
                                        kPriorityPage,
                                        kCommTypePage,
                                        {.screen = "[MTNC]", .disable = keyMask({Key::Clr})},
                                        kChannelPage};
constexpr ReviewPage kNeutralPages[] = {typePage("     "),
                                        kPriorityPage,
                                        kCommTypePage,
                                        {.screen = "[NCMT]", .disable = keyMask({Key::Clr})},
                                        kChannelPage};

// The page of the priority in each menu's review (ListStep).
constexpr std::uint8_t kAddressedPriorityPage = 3;
constexpr std::uint8_t kMedNeutPriorityPage = 2;
constexpr std::uint8_t kMedNeutChannelPage = 5;

constexpr SpecialCall kPosition{true,      FirstReady,      47,
                                "[PRQ1]",  "  posn rq ",    "  posn rq  routine",
                                "routine", kAddressedPages, "[DRSI5]"};
constexpr SpecialCall kPolling{true,      SecondReady,     48,
                               "[PRQ2]",  "  polling  ",   "  polling  routine",
                               "routine", kAddressedPages, "[DRSI5]"};
constexpr SpecialCall kMedical{false,     FirstReady,    49,
                               "[MEDUE]", "  medical ",  "  medical  urgency",
                               "urgency", kMedicalPages, "[MNPrio1]"};
constexpr SpecialCall kNeutral{false,     SecondReady,   50,
                               "[MEDNT]", "  neutral  ", "  neutral  safety",
                               "safety",  kNeutralPages, "[MNPrio2]"};

// The second call of the pair: polling or neutral craft.
bool secondOfPair(const ControllerState& s) {
    if (s.DialogStep == PriorityList) return s.SubState == Sub::ReviewSecond;
    return s.DialogStep >= SecondChosen && s.DialogStep <= SecondAnswer;
}

const SpecialCall& callOf(const ControllerState& s) {
    if (s.PollPosMenu) return secondOfPair(s) ? kPolling : kPosition;
    return secondOfPair(s) ? kNeutral : kMedical;
}

bool reviewing(const ControllerState& s) {
    return s.SubState == Sub::ReviewFirst || s.SubState == Sub::ReviewSecond;
}

// The stored priority without the blanks of the list line it was chosen from.
std::string priority(Controller& c) {
    return StripBoth(c.ReadI(cdu::SafetyPriority));
}

// --- composing -------------------------------------------------------------------

void openEntry(Controller& c, const SpecialCall& call) {
    auto& s = c.state;
    auto& p = c.panel;
    s.DialogStep = static_cast<std::uint8_t>(call.ready - 1);
    s.EntryActive = false;
    s.ListStep = 0; // it counted the lines of the call-type list
    EnableDigits(c);
    if (call.addressed) {
        loadMmsiTemplate(c, "[DRSI13]");
        // CLR only steps back once a digit is typed (the entry check enables it).
        setKeys(c, {Key::Clr, Key::Ent, Key::Next, Key::Call}, false);
    } else {
        LoadMemo(c, "[DRSI3]");
        p.setKey(Key::Clr, true);
        setKeys(c, {Key::Next, Key::Call}, false);
    }
}

void showReady(Controller& c) {
    auto& s = c.state;
    LoadMemo(c, "[DRSI4]");
    s.ListStep = 0;
    s.SubState = Sub::None;
    setKeys(c, {Key::Next, Key::Call}, true);
    setKeys(c, {Key::Clr, Key::Ent}, false);
    EnableDigits(c);
}

void confirmAddress(Controller& c, const SpecialCall& call) {
    auto& s = c.state;
    if (posOf(s.DisplayLine2, '_') != 0) return; // the address is not complete yet
    s.DialogStep = call.ready;
    c.WriteI(cdu::SafetyAddress, RemoveBlanks(line(c, 1)));
    RecordStep(c, 2);
    c.WriteI(cdu::SafetyPriority, call.defaultPriority);
    showReady(c);
}

void confirmChannel(Controller& c, const SpecialCall& call) {
    auto& s = c.state;
    c.WriteI(cdu::SafetyAddress, kOwnMmsi);
    if (priority(c).empty()) c.WriteI(cdu::SafetyPriority, call.defaultPriority);
    if (s.DisplayLine2 != "    no information") {
        completeChannelLine(c);
        // An untouched template is no channel: the call goes out without one.
        if (s.DisplayLine2 != kChannelTemplate && s.DisplayLine2.size() >= 12) {
            c.WriteI(cdu::WorkChannel, s.DisplayLine2.substr(10, 2));
            RecordStep(c, 4);
        }
    }
    s.DialogStep = call.ready;
    showReady(c);
}

void showPage(Controller& c, const SpecialCall& call) {
    auto& s = c.state;
    const std::uint8_t page = s.ListStep >= call.pages.size() ? 1 : s.ListStep + 1;
    s.ListStep = page;
    if (page == 1) s.SubState = s.DialogStep == SecondReady ? Sub::ReviewSecond : Sub::ReviewFirst;
    ReviewPage shown = call.pages[page - 1u];
    if (!call.addressed && page == kMedNeutChannelPage && c.ReadI(cdu::WorkChannel).empty())
        shown.fixed = "    no information";
    showReviewPage(c, shown);
}

void openPriorityList(Controller& c, const SpecialCall& call) {
    LoadMemo(c, call.priorityScreen);
    c.state.DialogStep = PriorityList;
    c.state.ListStep = 0;
    c.panel.setKey(Key::Ent, true);
}

// The working channel typed anew from the review.
void reopenChannel(Controller& c) {
    auto& s = c.state;
    LoadMemo(c, "[DRSI3]");
    EnableDigits(c);
    c.panel.setKey(Key::Next, false);
    c.panel.setKey(Key::Ent, true);
    if (s.ListStep == kMedNeutChannelPage) s.SubState = Sub::ChannelAgain;
    s.ListStep = 0;
}

// --- transmitting ----------------------------------------------------------------

void logSent(Controller& c, const SpecialCall& call) {
    LogSentCall(c, 7);
    // The addressed calls keep the address without blanks and their priority.
    if (call.addressed) LogSentCall(c, 9);
}

void showTransmission(Controller& c, const SpecialCall& call) {
    ShowAcknowledgement(c, call.answer);
    LoadMemo(c, call.screen);
    const std::string prio = priority(c);
    setLine(c, 1, prio.empty() ? call.transmitDefault : call.transmitPrefix + prio);
}

void transmit(Controller& c, const SpecialCall& call) {
    auto& s = c.state;
    // One transmission per call: neither a second CALL nor a digit may
    // restart or store it while the answer is awaited.
    setKeys(c, {Key::Clr, Key::Next, Key::Call}, false);
    DisableDigits(c);
    if (s.RadioControl) {
        logSent(c, call);
        tuneChannel70(c);
        showTransmission(c, call);
    } else {
        s.SubState = Sub::TransmitWait;
        c.panel.setKey(Key::Ent, true);
        LoadMemo(c, "[SOS2]");
        BeepON(c);
    }
}

void sendAfterTuning(Controller& c, const SpecialCall& call) {
    c.state.SubState = Sub::None;
    c.panel.setKey(Key::Ent, false);
    BeepOFF(c);
    logSent(c, call);
    showTransmission(c, call);
}

// --- keys ------------------------------------------------------------------------

void entKey(Controller& c) {
    auto& s = c.state;
    const SpecialCall& call = callOf(s);
    const auto chosen = static_cast<std::uint8_t>(call.ready - 2);
    const auto entry = static_cast<std::uint8_t>(call.ready - 1);
    if (s.DialogStep == chosen) {
        openEntry(c, call);
    } else if (s.DialogStep == entry) {
        if (call.addressed)
            confirmAddress(c, call);
        else
            confirmChannel(c, call);
    } else if (s.DialogStep == PriorityList) {
        c.WriteI(cdu::SafetyPriority, StripBoth(line(c, 1)));
        s.DialogStep = call.ready;
        showReady(c); // the review closes in the same key press
    } else if (s.DialogStep == call.ready) {
        if (reviewing(s))
            showReady(c);
        else if (s.SubState == Sub::ChannelAgain && !call.addressed)
            confirmChannel(c, call);
        else if (s.SubState == Sub::TransmitWait)
            sendAfterTuning(c, call);
    }
}

void clrKey(Controller& c) {
    auto& s = c.state;
    const SpecialCall& call = callOf(s);
    if (call.addressed) {
        if (reviewing(s) && s.ListStep == kAddressedPriorityPage) {
            openPriorityList(c, call);
        } else if (!reviewing(s)) {
            stepBackInEntry(c);
            c.panel.setKey(Key::Ent, false);
        }
        return;
    }
    if (reviewing(s) && s.ListStep == kMedNeutPriorityPage) {
        openPriorityList(c, call);
    } else if (s.ListStep == 0 || s.ListStep == kMedNeutChannelPage) {
        reopenChannel(c);
    }
}

void digitKey(Controller& c, int digit) {
    auto& s = c.state;
    const SpecialCall& call = callOf(s);
    // On the ready screen a digit stores the call; while the channel is typed
    // anew it is a channel digit.
    if (s.DialogStep == call.ready && s.SubState != Sub::ChannelAgain) {
        handOverToSave(c);
        return;
    }
    const char d = static_cast<char>('0' + digit);
    if (call.addressed) {
        WriteMemoLine2(c, d, 0);
        CheckEntry(c);
        if (posOf(s.DisplayLine2, '_') == 0) c.panel.setKey(Key::Ent, true);
    } else {
        WriteMemoL(c, d, 0);
    }
    s.KeyCode = KeyCodes::None;
}

void specialKey(Controller& c) {
    auto& s = c.state;
    switch (s.KeyCode) {
    case KeyCodes::Ent:
        entKey(c);
        break;
    case KeyCodes::Next:
        if (s.DialogStep == PriorityList) {
            setLine(c, 1, nextInList(c, kSelCallPriorities));
            c.panel.setKey(Key::Ent, true);
            c.panel.setKey(Key::Clr, false);
        } else if (s.DialogStep == callOf(s).ready && s.SubState != Sub::TransmitWait) {
            showPage(c, callOf(s));
        }
        break;
    case KeyCodes::Clr:
        clrKey(c);
        break;
    case KeyCodes::Call:
        if (s.DialogStep == callOf(s).ready && s.SubState != Sub::TransmitWait)
            transmit(c, callOf(s));
        break;
    default: {
        const int digit = digitOfKeyCode(s.KeyCode);
        if (digit >= 0) digitKey(c, digit);
        return;
    }
    }
    // The key has done its work here.
    s.KeyCode = KeyCodes::None;
}

} // namespace

void PollPosKey(Controller& c) {
    if (!c.state.PollPosMenu) return;
    specialKey(c);
}

void MedNeutralKey(Controller& c) {
    if (!c.state.MedNeutMenu) return;
    specialKey(c);
}

} // namespace brelvox
