/*
 * Handles the keys of the call menus: the choice of call type, the all ships call with its review
 * and transmission, the own identification, the selective call with its working channel, and the
 * distress relay. CallMenuKey passes the current KeyCode to one section for each menu flag set in
 * state, in a fixed order; a section that returns true ends the key, otherwise the later sections
 * and then ReceivedCallKey and RelayMenuKey see the same key. Sections hand over between menus by
 * switching these flags and DialogStep, and keep the call's values in the state file, where the
 * review pages, transmit lines and acknowledgements read them back. A section sets KeyCode to None
 * so later sections ignore the key, or to Ent so the transmission starts in the same press.
 */
#include "CallMenu.h"
#include "StateKeys.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "EntryCheck.h"
#include "GroupAreaCalls.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {
namespace {

constexpr const char* kList1[] = {"     selective call", "     all ships call",
                                  "      special  call", "     dialphone call"};
// The order matters: the NEXT handler sets RelayToAll from ListStep 6 and 7 while this list is
// browsed.
constexpr const char* kList2[] = {
    "  geographic area call", "      polling call",    "    position request",
    "   medical transport",   "      neutral craft",   "   distress relay all",
    "   distress relay sel",  "    back to main call", "        group call"};

constexpr const char* kTransmitting = "     transmitting";
constexpr const char* kRelayTransmitting = "      transmitting";
constexpr const char* kTypeOfCall = "      type of call";
constexpr const char* kPriority = "       priority";
constexpr const char* kRadioStation = "  radio station MMSI #";
constexpr const char* kShipInDistress = "    ship in distress";
// ListStep while the own identification is shown.
constexpr std::uint8_t kOwnIdShown = 121;
// 8 characters of prefix and 9 underscores, 17 in all; ownIdSection stores characters 9 to 17 with
// substr(8, 9).
constexpr const char* kOwnMmsiTemplate = "  MMSI: _________";

// --- the first screen, the two lists and the working channel ------------------

void startRelay(Controller& c, bool toAll) {
    auto& s = c.state;
    loadMmsiTemplate(c, toAll ? "[MAY9]" : "[DRSI13]");
    s.DialogStep = RelaySteps::ShipEntry;
    s.CallMenu = false;
    s.RelayCallMenu = true;
    s.RelayMode = true;
    // "corr" marks the MMSI entry for RelayMenuKey: its CLR steps back in the entry only while
    // this text is set.
    s.CallWorkText = "corr";
    s.RelayToAll = toAll;
    c.panel.setKey(Key::Clr, true);
    EnableDigits(c);
    // The addressee must be complete; the ship in distress may be unknown.
    if (!toAll) c.panel.setKey(Key::Ent, false);
}

void startChannelEntry(Controller& c) {
    c.state.DialogStep = CallSteps::ChannelEntry;
    LoadMemo(c, "[DRSI3]");
    c.panel.setKey(Key::Next, false);
    EnableDigits(c);
    c.panel.setKey(Key::Clr, true);
}

// A selective call needs its address before anything else.
void startAddressEntry(Controller& c) {
    auto& s = c.state;
    s.CallMenu = false;
    s.SelCallMenu = true;
    s.DialogStep = SelCallSteps::AddressEntry;
    s.ListStep = 0;
    loadMmsiTemplate(c, "[DRSI13]");
    EnableDigits(c);
    // CLR only steps back once a digit is typed (the entry check enables it).
    setKeys(c, {Key::Clr, Key::Ent, Key::Next, Key::Call}, false);
}

// Returns true when the key ends here.
bool callMenuEnt(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // Read once before any screen is loaded, so every comparison below uses the line shown when
    // ENT was pressed.
    const std::string l2 = line(c, 1);
    switch (s.DialogStep) {
    case CallSteps::FirstScreen:
        // 99 is set by CALL on the first screen; ENT clears it so CALL works again later.
        if (s.MemMenuState == 99) s.MemMenuState = 0;
        LoadMemo(c, "[DRSI2]");
        p.setKey(Key::Next, true);
        p.setKey(Key::Call, false);
        DisableDigits(c);
        s.DialogStep = CallSteps::TypeList1;
        break;
    case CallSteps::TypeList1:
        RecordStep(c, 1);
        if (l2 == "     dialphone call") {
            s.DialogStep = CallSteps::PhoneHandover;
            s.CallMenu = s.RelayCallMenu = false;
            s.PhoneMenu = true;
            EnableDigits(c);
            p.setKey(Key::Call, false);
            s.ListStep = 0;
            // The telephone menu takes this very key.
            c.routines.NumberMemoryKey(c);
            return true;
        }
        if (l2 == "      special  call") {
            s.DialogStep = CallSteps::TypeList2;
            s.ListStep = 0;
        } else {
            // The review and the transmit line show the chosen type.
            c.WriteI(cdu::SafetyType, StripLeft(l2));
            if (l2 == "     selective call")
                startAddressEntry(c);
            else
                startChannelEntry(c);
        }
        break;
    case CallSteps::TypeList2: {
        // Maps a list text to the menu flag to set (a pointer to a bool member of state) and the
        // DialogStep to start from; two texts share each flag and differ by step.
        struct Handover {
            const char* text;
            MenuFlag flag;
            std::uint8_t step;
        };
        static constexpr Handover kHandovers[] = {
            {"  geographic area call", &MenuFlags::AreaCallMenu, CallSteps::GroupOrArea},
            {"        group call", &MenuFlags::GroupCallMenu, CallSteps::GroupOrArea},
            {"      polling call", &MenuFlags::PollPosMenu, CallSteps::PollingOrNeutral},
            {"    position request", &MenuFlags::PollPosMenu, CallSteps::PositionOrMedical},
            {"   medical transport", &MenuFlags::MedNeutMenu, CallSteps::PositionOrMedical},
            {"      neutral craft", &MenuFlags::MedNeutMenu, CallSteps::PollingOrNeutral}};
        RecordStep(c, 5);
        for (const auto& h : kHandovers) {
            if (l2 != h.text) continue;
            s.CallMenu = false;
            s.*(h.flag) = true;
            s.DialogStep = h.step;
            c.WriteI(cdu::SafetyType, StripLeft(l2));
            // The chosen call stays on line 1 until ENT opens its entry.
            setMemoLines(c, l2, "   continue: ENT");
            setKeys(c, {Key::Next, Key::Call, Key::Clr}, false);
            p.setKey(Key::Ent, true);
            break;
        }
        // CallMenu is still set only when no handover matched, so the remaining entries are
        // handled below.
        if (!s.CallMenu) break;
        if (l2 == "    back to main call") {
            LoadMemo(c, "[DRSI2]");
            s.DialogStep = CallSteps::TypeList1;
        } else if (l2 == "   distress relay all" || l2 == "   distress relay sel") {
            startRelay(c, l2 == "   distress relay all");
        } else {
            // ENT before any NEXT: the working channel is asked for with the
            // keys of the list left as they are.
            LoadMemo(c, "[DRSI3]");
            EnableDigits(c);
            s.DialogStep = CallSteps::ChannelEntry;
        }
        break;
    }
    case CallSteps::ChannelEntry:
        // The completed channel line is what gets stored as the safety channel read by the all
        // ships review and answer.
        completeChannelLine(c);
        RecordStep(c, 4);
        s.CallReady = true;
        c.WriteI(cdu::SafetyChannel, line(c, 1));
        LoadMemo(c, "[DRSI4]");
        p.setKey(Key::Next, true);
        setKeys(c, {Key::Clr, Key::Ent}, false);
        p.setKey(Key::Call, true);
        DisableDigits(c);
        s.CallMenu = false;
        s.AllShipsMenu = true;
        s.DialogStep = AllShipsSteps::Ready;
        s.ListStep = 0;
        s.PageFlag = false;
        break;
    default:
        return false;
    }
    // What this menu opened waits for the next key.
    s.KeyCode = KeyCodes::None;
    return false;
}

bool callMenuSection(Controller& c) {
    auto& s = c.state;
    switch (s.KeyCode) {
    case KeyCodes::Call:
        // CALL opens the first screen only when no memory menu is in use; 99 then marks it open.
        if (s.MemMenuState != 0) break;
        LoadMemo(c, "[DRSI1]");
        ClockOff(c);
        DisableDigits(c);
        c.panel.setKey(Key::Clr, false);
        c.panel.setKey(Key::Next, false);
        s.MemMenuState = 99;
        break;
    case KeyCodes::Clr:
        LoadMemo(c, "[DRSI3]");
        break;
    case KeyCodes::Next:
        if (s.DialogStep == CallSteps::TypeList1) {
            setLine(c, 1, nextInList(c, kList1));
        } else if (s.DialogStep == CallSteps::TypeList2) {
            setLine(c, 1, nextInList(c, kList2));
            if (s.ListStep == 6) s.RelayToAll = true;
            if (s.ListStep == 7) s.RelayToAll = false;
        }
        break;
    case KeyCodes::Ent:
        return callMenuEnt(c);
    default: {
        const int digit = digitOfKeyCode(s.KeyCode);
        if (digit >= 0) WriteMemoL(c, static_cast<char>('0' + digit), 0);
        break;
    }
    }
    return false;
}

// --- review and editing of an all ships call ----------------------------------

void showTypePage(Controller& c) {
    setMemoLines(c, kTypeOfCall, "     " + c.ReadI(cdu::SafetyType));
}

void acceptPriority(Controller& c) {
    auto& s = c.state;
    c.WriteI(cdu::SafetyPriority, line(c, 1));
    RecordStep(c, 10);
    LoadMemo(c, "[DRSI6]");
    s.DialogStep = AllShipsSteps::CommTypePage;
}

// The priority page: the stored priority, or the screen that offers one.
void showPriorityPage(Controller& c) {
    // With a stored priority the page shows it and moves to PriorityShown; otherwise "[DRSI12AS]"
    // is loaded and DialogStep stays where it was.
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    if (!prio.empty()) {
        setMemoLines(c, kPriority, "       " + prio);
        c.state.DialogStep = AllShipsSteps::PriorityShown;
    } else {
        LoadMemo(c, "[DRSI12AS]");
    }
    setKeys(c, {Key::Clr, Key::Ent}, true);
}

bool allShipsSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Next:
        p.setKey(Key::Call, false);
        switch (s.DialogStep) {
        case AllShipsSteps::Ready:
            showTypePage(c);
            p.setKey(Key::Ent, true);
            s.DialogStep = AllShipsSteps::TypePage;
            break;
        case AllShipsSteps::TypePage:
            if (s.MemSlotShown) {
                acceptPriority(c);
                s.MemSlotShown = false;
            } else {
                const bool offered = c.ReadI(cdu::SafetyPriority).empty();
                showPriorityPage(c);
                if (offered) s.MemSlotShown = true;
            }
            setKeys(c, {Key::Clr, Key::Ent}, true);
            break;
        case AllShipsSteps::PriorityList:
            setLine(c, 1, nextInList(c, kAllShipsPriorities));
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            break;
        case AllShipsSteps::PriorityShown:
            acceptPriority(c);
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            break;
        case AllShipsSteps::CommTypePage:
            LoadMemo(c, "[DRSI7]");
            s.DialogStep = AllShipsSteps::TelecommandPage;
            p.setKey(Key::Ent, true);
            break;
        case AllShipsSteps::TelecommandPage:
            LoadMemo(c, "[DRSI3]");
            setLine(c, 1, "       " + c.ReadI(cdu::SafetyChannel));
            s.DialogStep = AllShipsSteps::ChannelPage;
            p.setKey(Key::Ent, true);
            break;
        case AllShipsSteps::ChannelPage:
            showTypePage(c);
            s.DialogStep = AllShipsSteps::LastTypePage;
            p.setKey(Key::Ent, true);
            break;
        case AllShipsSteps::LastTypePage:
            showPriorityPage(c);
            break;
        default:
            break;
        }
        break;
    case KeyCodes::Ent:
        if (s.DialogStep == AllShipsSteps::LastTypePage) {
            LoadMemo(c, "[DRSI4]");
            EnableDigits(c);
            s.DialogStep = AllShipsSteps::Ready;
            p.setKey(Key::Call, true);
        } else if (s.CallReady) {
            LoadMemo(c, "[DRSI4]");
            s.DialogStep = AllShipsSteps::Ready;
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            p.setKey(Key::Call, true);
            s.MemSlotShown = false;
        } else {
            acceptPriority(c);
            p.setKey(Key::Ent, true);
            setKeys(c, {Key::Clr, Key::Call}, false);
            s.CallReady = true;
        }
        break;
    case KeyCodes::Clr:
        LoadMemo(c, "[DRSI5]");
        s.DialogStep = AllShipsSteps::PriorityList;
        p.setKey(Key::Ent, true);
        // Cleared so that the ENT after choosing from the list takes the acceptPriority branch.
        s.CallReady = false;
        break;
    case KeyCodes::Call:
        LogSentCall(c, 3);
        s.CallMenu = s.AllShipsMenu = false;
        s.TransmitMenu = true;
        s.DialogStep = AllShipsSteps::Transmit;
        // The call is on its way: a second CALL would restart the call menu's
        // step count under the transmission and leave it without an ENT that works.
        p.setKey(Key::Call, false);
        if (s.RadioControl) {
            tuneChannel70(c);
            // TransmitMenu is now set, so CallMenuKey runs transmitSection with this ENT in the
            // same press; without radio control the learner presses ENT on "[SOS2]".
            s.KeyCode = KeyCodes::Ent; // sent at once, in this key press
        } else {
            LoadMemo(c, "[SOS2]");
            p.setKey(Key::Ent, true);
            BeepON(c);
        }
        break;
    default:
        if (digit < 0) break;
        {
            // Digit 0 selects slot 10 and 1 to 9 their own slot; typ, CH and prio of the working
            // section are copied there before the save menu takes over.
            const std::string slot =
                std::string(cdu::section::Safety) + std::to_string(digit == 0 ? 10 : digit);
            for (const char* key : {"typ", "CH", "prio"})
                c.WriteI(slot, key, c.ReadI(cdu::section::Safety, key, ""));
        }
        handOverToSave(c);
        return true;
    }
    return false;
}

// --- transmission of an all ships call ------------------------------------------

void transmitSection(Controller& c) {
    auto& s = c.state;
    // The first ENT starts the transmission, a second ENT after Timer6 has answered confirms or
    // resets.
    if (s.DialogStep == AllShipsSteps::Transmit) {
        setLine(c, 0, kTransmitting);
        s.CallTypeText = c.ReadI(cdu::SafetyType);
        std::string prio = c.ReadI(cdu::SafetyPriority);
        if (prio.empty()) prio = "safety";
        // Example: type "all ships call" and no priority give "   all ships safety", the type cut
        // to 9 characters.
        setLine(c, 1, "   " + s.CallTypeText.substr(0, 9) + " " + prio);
        // Under radio control Timer6 answers after 1.5 s; Timer6Timer sets the interval back to
        // 1000 ms.
        if (s.RadioControl) c.timers.setInterval(TimerId::Timer6, 1500);
        s.DialogStep = AllShipsSteps::Transmitting;
        c.panel.setKey(Key::Ent, false);
        c.panel.showAnimation(true);
        BeepOFF(c);
        c.timers.start(TimerId::Timer6);
    } else if (s.DialogStep == AllShipsSteps::Transmitting) {
        // AcknKind 33 comes from Timer6Timer's kind 4; any other kind ends the call with a reset.
        if (s.AcknKind == 33)
            ConfirmAcknowledgement(c);
        else
            ControllerReset(c);
    }
}

// --- own identification -------------------------------------------------------------

// The own MMSI is protected once it is set: it is only shown. An empty one
// may be typed in once.
bool ownMmsiEditable(Controller& c) {
    return c.ReadI(cdu::OwnMmsi).empty();
}

void ownIdSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const int digit = digitOfKeyCode(s.KeyCode);
    // Key 8 opens the screen unless it is already shown; then 8 falls to the digit branch.
    if (s.KeyCode == KeyCodes::digit(8) && s.ListStep != kOwnIdShown) {
        ClockOff(c);
        const std::string own = c.ReadI(cdu::OwnMmsi);
        const bool editable = own.empty();
        s.DisplayLine1 = "  own identification";
        s.DisplayLine2 = editable ? std::string(kOwnMmsiTemplate) : "  MMSI: " + own;
        setMemoLines(c, s.DisplayLine1, s.DisplayLine2);
        setKeys(c, {Key::Call, Key::Clr, Key::Ent}, false);
        if (editable) p.setKey(Key::Clr, true);
        s.ListStep = kOwnIdShown;
    } else if (digit >= 0) {
        if (!ownMmsiEditable(c)) return;
        WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
        p.setKey(Key::Ent, posOf(s.DisplayLine2, '_') == 0);
    } else if (s.KeyCode == KeyCodes::Clr) {
        if (!ownMmsiEditable(c)) return;
        setWorkLine2(c, kOwnMmsiTemplate);
        p.setKey(Key::Ent, false);
    } else if (s.KeyCode == KeyCodes::Ent) {
        if (ownMmsiEditable(c)) {
            // An incomplete or short line is ignored, leaving the screen open; the substr below
            // needs at least 17 characters.
            if (posOf(s.DisplayLine2, '_') != 0 || s.DisplayLine2.size() < 17) return;
            c.WriteI(cdu::OwnMmsi, s.DisplayLine2.substr(8, 9));
        }
        // Reached both after storing a new MMSI and when the MMSI was already set.
        ControllerReset(c);
    }
}

// --- selective call -----------------------------------------------------------------

std::string selType9(Controller& c) {
    std::string typ = c.ReadI(cdu::SafetyType);
    // "selective call" becomes "  selcall", exactly 9 characters; other types are cut to 9.
    if (typ == "selective call") typ = "  selcall";
    return typ.substr(0, 9);
}

std::string transmitLineA(Controller& c, const std::string& prio) {
    // Example: "selective call" with "routine" gives "    selcall  routine".
    return "  " + selType9(c) + "  " + prio;
}

std::string transmitLineB(Controller& c, const std::string& prio) {
    // "shipmaster" is longer, so single blanks keep the line two characters shorter than
    // transmitLineA's.
    if (prio == "shipmaster") return " " + selType9(c) + " " + prio;
    return transmitLineA(c, prio);
}

std::string selPriority(Controller& c) {
    return reviewLine2(c, {.value = cdu::SafetyPriority, .fallback = "routine"});
}

// CALL while the selective-call menus edit a group or area call sends that
// call, as its own menu does.
bool sendHandedOverCall(Controller& c) {
    // When TakeBackGroupAreaCall returns true, GroupAreaKey gets this CALL and the section ends
    // the key.
    if (!TakeBackGroupAreaCall(c)) return false;
    c.routines.GroupAreaKey(c);
    return true;
}

void startSelTransmission(Controller& c, const std::string& line2) {
    setMemoLines(c, kTransmitting, line2);
    c.panel.showAnimation(true);
    c.timers.start(TimerId::Timer7);
    BeepOFF(c);
}

std::string relaySelAddress(Controller& c) {
    auto& s = c.state;
    if (s.RelayAddrSet)
        return c.ReadI(cdu::section::NotDetail, "msi" + std::to_string(s.LogIndex), "211234560");
    return c.ReadI(cdu::SafetyAddress);
}

// The review of a selective call, paged with NEXT from "ready to transmit".
// The last page hands over to the working channel.
constexpr ReviewPage kSelReviewPages[] = {
    {.line1 = "     type of call",
     .value = cdu::SafetyType,
     .prefix = "     ",
     .enable = keyMask({Key::Ent}),
     .disable = keyMask({Key::Call}),
     .digitsOff = true},
    {.line1 = kRadioStation, .value = cdu::SafetyAddress, .prefix = "      ", .digitsOff = true},
    {.line1 = "        priority",
     .value = cdu::SafetyPriority,
     .centreIn = 22,
     .fallback = "routine",
     .enable = keyMask({Key::Clr, Key::Ent}),
     .digitsOff = true},
    {.screen = "[DRSI6]", .disable = keyMask({Key::Clr}), .digitsOff = true},
};

void selReviewPage(Controller& c) {
    auto& s = c.state;
    s.EntryActive = false;
    // The page is ListStep before its increment, which stops at 4, so NEXT past the last page only
    // disables the digits.
    const int page = s.ListStep;
    if (s.ListStep < 4) ++s.ListStep;
    if (page < 4) {
        showReviewPage(c, kSelReviewPages[page]);
        s.SimState = page == 2 ? SelCallSteps::Sim::PriorityPage : SelCallSteps::Sim::Reviewing;
    } else {
        DisableDigits(c);
    }
    // The last page hands over to the channel menu, filling an empty priority with "routine" so
    // the transmit line has one.
    if (page == 3) {
        s.SelCallMenu = s.RelayCallMenu = false;
        if (c.ReadI(cdu::SafetyPriority).empty()) c.WriteI(cdu::SafetyPriority, "routine");
        s.SelChannelMenu = true;
        s.ListStep = 0;
    }
    // Cleared so that selChannelSection, run next in the same pass, does not take this NEXT too.
    s.KeyCode = KeyCodes::None;
}

void receivedAlertPage(Controller& c) {
    static constexpr const char* kPages[][2] = {{"    ship in distress", "        211222330"},
                                                {"   nature of distress", "      undesignate"},
                                                {"   distress position", "      no position"},
                                                {"  communication type", "  phone      simplex"},
                                                {"      typ of call", "     distress call"}};
    auto& s = c.state;
    // ListStep runs 1 to 6 and back to 1: page 1 shows the received time, pages 2 to 6 take
    // kPages[0] to kPages[4].
    s.ListStep = s.ListStep >= 6 ? 1 : s.ListStep + 1;
    if (s.ListStep == 1)
        setMemoLines(c, "     call received", " " + c.ReadI(cdu::ReceivedAlertTime));
    else
        setMemoLines(c, kPages[s.ListStep - 2][0], kPages[s.ListStep - 2][1]);
}

bool selCallSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Next:
        if (s.DialogStep == SelCallSteps::Ready) {
            selReviewPage(c);
        } else if (s.DialogStep == SelCallSteps::PriorityList) {
            setLine(c, 1, nextInList(c, kSelCallPriorities));
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
        } else if (s.DialogStep == SelCallSteps::PagesAfterPriority) {
            // Toggles between the pages: ListStep 0 or 2 goes to 1 ("[DRSI7]"), 1 goes to 2
            // ("[DRSI6]").
            s.ListStep = s.ListStep == 1 ? 2 : 1;
            LoadMemo(c, s.ListStep == 1 ? "[DRSI7]" : "[DRSI6]");
        } else if (s.DialogStep == SelCallSteps::RelayAlertPages) {
            receivedAlertPage(c);
        }
        break;
    case KeyCodes::Ent:
        switch (s.DialogStep) {
        case SelCallSteps::AddressComplete:
            // When SimState is AddressAgain, ENT only clears it, without recording or storing the
            // address again.
            if (s.SimState == SelCallSteps::Sim::AddressAgain) {
                s.SimState = SelCallSteps::Sim::None;
            } else {
                RecordStep(c, 2);
                c.WriteI(cdu::SafetyAddress, RemoveBlanks(line(c, 1)));
                s.CallReady = true;
            }
            if (!s.RelayReceived) {
                LoadMemo(c, "[DRSI4]");
                s.DialogStep = SelCallSteps::Ready;
                if (s.CallReady) s.ListStep = 0;
            } else {
                // RelayAddrSet makes Timer7 answer as a relay and relaySelAddress read the
                // received alert's ship.
                s.RelayAddrSet = true;
                LoadMemo(c, "[MAY8]");
                s.EntryActive = false;
                s.DialogStep = SelCallSteps::RelayAlertPages;
            }
            EnableDigits(c);
            setKeys(c, {Key::Next, Key::Call}, true);
            p.setKey(Key::Clr, false);
            break;
        case SelCallSteps::RelayAlertPages:
            LoadMemo(c, "[MAY8]");
            break;
        case SelCallSteps::Ready:
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            setKeys(c, {Key::Ent, Key::Clr}, false);
            if (s.CallReady) s.ListStep = 0;
            if (s.MemMenuState == 1) EnableDigits(c);
            break;
        case SelCallSteps::PriorityList:
            c.WriteI(cdu::SafetyPriority, line(c, 1));
            LoadMemo(c, "[DRSI6]");
            if (TakeBackGroupAreaCall(c)) {
                // Its review goes on after "[DRSI6]", as the selective call's does.
                s.ListStep = 4;
                s.KeyCode = KeyCodes::None;
                return true;
            }
            // A priority changed from the review page goes straight on to the channel menu; one
            // chosen from the ready screen pages through "[DRSI6]" and "[DRSI7]" first.
            if (s.SimState == SelCallSteps::Sim::PriorityPage) {
                s.SimState = SelCallSteps::Sim::Reviewing;
                s.SelCallMenu = s.RelayCallMenu = false;
                s.SelChannelMenu = true;
            } else {
                s.DialogStep = SelCallSteps::PagesAfterPriority;
            }
            s.ListStep = 0;
            break;
        case SelCallSteps::PagesAfterPriority:
            LoadMemo(c, "[DRSI4]");
            s.DialogStep = 0;
            p.setKey(Key::Call, true);
            break;
        case SelCallSteps::TransmitWait:
            startSelTransmission(c, s.RelayReceived ? "relay sel " + c.ReadI(cdu::SafetyAddress)
                                                    : transmitLineB(c, selPriority(c)));
            break;
        default:
            break;
        }
        break;
    case KeyCodes::Clr:
        // During an entry CLR steps back one character; while reviewing it does nothing; otherwise
        // it opens the priority list.
        if (s.EntryActive) {
            stepBackInEntry(c);
            p.setKey(Key::Ent, false);
        } else if (s.SimState != SelCallSteps::Sim::Reviewing) {
            LoadMemo(c, "[DRSI5]");
            s.DialogStep = SelCallSteps::PriorityList;
            p.setKey(Key::Ent, true);
            s.ListStep = 0;
        }
        break;
    case KeyCodes::Call:
        if (sendHandedOverCall(c)) return true;
        // The relay of a received alert is logged as the distress relay it is.
        if (s.RelayReceived)
            LogReceivedAlertRelay(c, false);
        else
            LogSentCall(c, 2);
        // Under radio control the call goes out at once; otherwise "[SOS2]" waits for ENT in
        // TransmitWait.
        if (s.RadioControl) {
            tuneChannel70(c);
            startSelTransmission(c, s.RelayReceived ? " relay sel " + relaySelAddress(c)
                                                    : transmitLineB(c, selPriority(c)));
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.DialogStep = SelCallSteps::TransmitWait;
            p.setKey(Key::Ent, true);
        }
        break;
    default:
        if (digit < 0) break;
        // On the ready screen a digit opens the save menu; elsewhere it goes into the address, and
        // a line without '_' completes it.
        if (s.DialogStep == SelCallSteps::Ready) {
            handOverToSave(c);
            return true;
        }
        WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
        CheckEntry(c);
        if (posOf(s.DisplayLine2, '_') == 0) {
            p.setKey(Key::Ent, true);
            s.DialogStep = SelCallSteps::AddressComplete;
        }
        break;
    }
    return false;
}

// --- working channel of a selective call -------------------------------------------

bool selChannelSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Next:
        // ListStep 1 shows "[DRSI7]", 2 the channel entry, 3 returns to the review only while
        // reviewing; from 4 NEXT is ignored.
        if (s.ListStep >= 4) break;
        ++s.ListStep;
        if (s.ListStep == 1) {
            LoadMemo(c, "[DRSI7]");
        } else if (s.ListStep == 2) {
            LoadMemo(c, "[SHIP1]");
            const std::string ch = c.ReadI(cdu::WorkChannel);
            // The channel sits where the entry template has it (characters
            // 11-12), so that ENT takes it over again unchanged.
            if (!ch.empty() && ch != "or" && ch != "H") setWorkLine2(c, "       CH " + ch);
            s.DialogStep = SelChannelSteps::ChannelEntry;
            p.setKey(Key::Clr, true);
        } else if (s.ListStep == 3 && s.SimState == SelCallSteps::Sim::Reviewing) {
            s.ListStep = 0;
            s.SelChannelMenu = false;
            s.SelCallMenu = true;
            s.DialogStep = SelChannelSteps::Ready;
            s.SimState = SelCallSteps::Sim::None;
            NButtCClick(c); // the first review page again
            return true;
        }
        break;
    case KeyCodes::Ent:
        switch (s.DialogStep) {
        case SelChannelSteps::Ready:
            // ENT on the ready step does nothing until the call is complete.
            if (!s.CallReady) break;
            s.SimState = SelCallSteps::Sim::None;
            s.ListStep = 0;
            s.SelCallMenu = true;
            s.SelChannelMenu = false;
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            break;
        case SelChannelSteps::PriorityShown:
            s.DialogStep = SelChannelSteps::Ready;
            break;
        case SelChannelSteps::ChannelEntry:
            completeChannelLine(c);
            // An untouched template is no channel: the call goes out without one.
            if (s.DisplayLine2 != "    no information" && s.DisplayLine2 != kChannelTemplate) {
                c.WriteI(cdu::WorkChannel,
                         s.DisplayLine2.size() >= 12 ? s.DisplayLine2.substr(10, 2) : "");
                RecordStep(c, 4);
            }
            LoadMemo(c, "[SHIP2]");
            s.DialogStep = SelChannelSteps::ChannelAccepted;
            if (TakeBackGroupAreaCall(c)) {
                // ENT goes on to its ready screen.
                s.ListStep = 0;
                DisableDigits(c);
                p.setKey(Key::Clr, false);
                s.KeyCode = KeyCodes::None;
                return true;
            }
            // Coming from the review, a complete call returns to its ready screen (ListStep 0), an
            // incomplete one continues the review at its second page (ListStep 1).
            if (s.SimState == SelCallSteps::Sim::Reviewing) {
                s.DialogStep = SelChannelSteps::Ready;
                s.SelCallMenu = true;
                s.SelChannelMenu = false;
                s.SimState = SelCallSteps::Sim::None;
                if (s.CallReady) {
                    s.ListStep = 0;
                    LoadMemo(c, "[DRSI4]");
                    p.setKey(Key::Call, true);
                } else {
                    s.ListStep = 1;
                }
            }
            DisableDigits(c);
            p.setKey(Key::Clr, false);
            break;
        case SelChannelSteps::ChannelAccepted:
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            setKeys(c, {Key::Ent, Key::Clr}, false);
            s.DialogStep = 0;
            break;
        case SelChannelSteps::TransmitWait:
            startSelTransmission(c, transmitLineA(c, c.ReadI(cdu::SafetyPriority)));
            break;
        default:
            break;
        }
        break;
    case KeyCodes::Clr:
        LoadMemo(c, "[DRSI3]");
        EnableDigits(c);
        p.setKey(Key::Ent, true);
        // Cleared so that ENT on the ready step waits until the call is complete again.
        s.CallReady = false;
        break;
    case KeyCodes::Call:
        if (sendHandedOverCall(c)) return true;
        // Sent from here too, the call belongs in the sent-call log.
        LogSentCall(c, 2);
        if (s.RadioControl) {
            tuneChannel70(c);
            startSelTransmission(c, transmitLineA(c, c.ReadI(cdu::SafetyPriority)));
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.DialogStep = SelChannelSteps::TransmitWait;
            p.setKey(Key::Ent, true);
        }
        break;
    default:
        if (digit >= 0) WriteMemoL(c, static_cast<char>('0' + digit), 0);
        break;
    }
    return false;
}

// --- distress relay -------------------------------------------------------------------

std::string relayLine(Controller& c) {
    // Natures up to 12 characters are right-aligned in 12, e.g. "fire" gets 8 leading blanks;
    // longer ones are abbreviated.
    std::string nature = c.ReadI(cdu::DistressNature);
    if (nature.size() > 12)
        nature = abbreviatedNature(nature);
    else
        nature.insert(0, 12 - nature.size(), ' ');
    return std::string(c.state.RelayToAll ? "relay all " : "relay sel ") + nature;
}

// The review of a distress relay, paged with NEXT round and round. The first
// page depends on where the relay goes.
constexpr ReviewPage kRelayTypePage[] = {
    {.line1 = kTypeOfCall,
     .fixed = "   distress relay sel",
     .enable = keyMask({Key::Ent}),
     .disable = keyMask({Key::Call}),
     .digitsOff = true},
    {.line1 = kTypeOfCall,
     .fixed = "   distress relay all",
     .enable = keyMask({Key::Ent}),
     .disable = keyMask({Key::Call}),
     .digitsOff = true},
};
// relayReviewPage shows these after the type page as ListStep 1 to 4.
constexpr ReviewPage kRelayReviewPages[] = {
    {.line1 = kShipInDistress, .value = cdu::RelayShipMmsi, .prefix = "    "},
    {.line1 = "   nature of distress", .value = cdu::DistressNature, .centreIn = 23},
    {.line1 = "   distress position", .value = cdu::RelayPosition, .prefix = " "},
    {.line1 = "   communication type", .fixed = "   phone      simplex"},
};

void relayReviewPage(Controller& c) {
    auto& s = c.state;
    // ListStep runs 0 to 4 and wraps, so NEXT goes round the type page and the four detail pages.
    if (s.ListStep > 4) s.ListStep = 0;
    const int page = s.ListStep++;
    showReviewPage(c,
                   page == 0 ? kRelayTypePage[s.RelayToAll ? 1 : 0] : kRelayReviewPages[page - 1]);
}

void relaySentScreen(Controller& c) {
    auto& s = c.state;
    // RelayAllMenu takes precedence over RelayToAll in choosing the sent screen.
    if (s.RelayAllMenu)
        LoadMemo(c, "[ALLXX]");
    else
        LoadMemo(c, s.RelayToAll ? "[MAY10]" : "[MAY789]");
}

} // namespace

void CallMenuKey(Controller& c) {
    auto& s = c.state;
    // With no call menu flag set neither ReceivedCallKey nor RelayMenuKey sees the key.
    if (!(s.CallMenu || s.OwnIdMenu || s.AllShipsMenu || s.TransmitMenu || s.SelCallMenu ||
          s.RelayCallMenu || s.SelChannelMenu || s.ReceivedCallMenu))
        return;
    if (s.CallMenu && callMenuSection(c)) return;
    if (s.AllShipsMenu && allShipsSection(c)) return;
    // Runs after allShipsSection, so an ENT set there under radio control transmits in the same
    // press.
    if (s.TransmitMenu && s.KeyCode == KeyCodes::Ent) transmitSection(c);
    if (s.OwnIdMenu) ownIdSection(c);
    if (s.SelCallMenu && selCallSection(c)) return;
    if (s.SelChannelMenu && selChannelSection(c)) return;
    // A received call and a relay in composition see every key the call menu sees.
    c.routines.ReceivedCallKey(c);
    RelayMenuKey(c);
}

void RelayMenuKey(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    if (!s.RelayCallMenu) return;
    // The review is open only while all three hold: the review step, "lookmaysel" in CallWorkText,
    // and relay mode.
    const bool review =
        s.DialogStep == RelaySteps::Review && s.CallWorkText == "lookmaysel" && s.RelayMode;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Clr:
        if (s.CallWorkText != "corr") {
            LoadMemo(c, "[MAY9]");
            p.setKey(Key::Ent, true);
        } else {
            stepBackInEntry(c);
            // ENT is offered only on the ship in distress line, so its MMSI may stay incomplete
            // while the addressee's may not.
            p.setKey(Key::Ent, line(c, 0) == kShipInDistress);
        }
        break;
    case KeyCodes::Next:
        if (s.CallWorkText == "lookmaysel") relayReviewPage(c);
        break;
    case KeyCodes::Ent:
        if (review) {
            p.setKey(Key::Call, true);
            s.ListStep = 0;
            LoadMemo(c, "[MAY8]");
            EnableDigits(c);
        } else if (s.DialogStep == RelaySteps::SentWait) {
            // The same hand-back as Timer6Timer uses at step 128: the peer lines survive the reset
            // through kind 44.
            s.SavedPeerLines = p.peer;
            ControllerReset(c);
            s.EntryCount = 254;
            ShowAcknowledgement(c, 44);
        } else if (s.DisplayLine1 == kRadioStation) {
            RecordStep(c, 9);
            c.WriteI(cdu::RelayStationMmsi, line(c, 1));
            loadMmsiTemplate(c, "[MAY9]");
        } else if (s.DialogStep == RelaySteps::ShipEntry && line(c, 0) == kShipInDistress) {
            c.WriteI(cdu::RelayShipMmsi, line(c, 1));
            RecordStep(c, 6);
            LoadMemo(c, "[SOS5]");
            s.NatureMenu = true;
            s.RelayDetails = true;
            s.RelayCallMenu = false;
            s.CallWorkText = "\xA7\xA7\xA7\xA7\xA7";
            s.EntryActive = false;
            s.ListStep = 0;
            return;
        } else if (s.DialogStep < RelaySteps::TransmitWait) {
            c.WriteI(cdu::ReceivedAlertMmsi, RemoveBlanks(line(c, 1)));
            s.PositionEntry = true;
            s.RelayCallMenu = false;
            LoadMemo(c, "[SOS6]");
        } else if (s.DialogStep == RelaySteps::TransmitWait && s.RelayDetails) {
            setMemoLines(c, kRelayTransmitting, relayLine(c));
            BeepOFF(c);
            c.panel.showAnimation(true);
            s.RelayDetails = false;
            // The next ENT, at the Transmitting step, resets the controller.
            c.timers.start(TimerId::Timer11);
            s.DialogStep = RelaySteps::Transmitting;
            return;
        } else if (s.DialogStep == RelaySteps::Transmitting) {
            ControllerReset(c);
        } else if (s.DialogStep == RelaySteps::TransmitWait) {
            relaySentScreen(c);
            c.panel.showAnimation(true);
            // Timer6 runs with whatever interval it last had; Timer6Timer sets it back to 1000 ms.
            c.timers.start(TimerId::Timer6);
            BeepOFF(c);
            s.DialogStep = RelaySteps::SentWait;
        }
        break;
    case KeyCodes::Call:
        // Every CALL logs kind 5; the two branches without details log kind 4 as well.
        LogSentCall(c, 5);
        if (s.RadioControl && s.RelayDetails) {
            setMemoLines(c, kRelayTransmitting, relayLine(c));
            c.panel.showAnimation(true);
            tuneChannel70(c);
            s.RelayDetails = false;
            // Timer12Timer stops itself, shows the waiting line and returns the channel to 16.
            c.timers.start(TimerId::Timer12);
        } else if (s.RadioControl) {
            LogSentCall(c, 4);
            relaySentScreen(c);
            s.DialogStep = RelaySteps::RadioTransmit;
            c.timers.setInterval(TimerId::Timer6, 3000);
            BeepOFF(c);
            tuneChannel70(c);
            c.panel.showAnimation(true);
            c.timers.start(TimerId::Timer6);
        } else {
            LogSentCall(c, 4);
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            p.setKey(Key::Ent, true);
            // The relay waits only for ENT once the radio is tuned: a stray
            // digit would be taken as a ship's MMSI and switch ENT off, and a
            // second CALL would log and start the relay again.
            DisableDigits(c);
            p.setKey(Key::Call, false);
            s.DialogStep = RelaySteps::TransmitWait;
        }
        // Clearing these ends the "corr" and "lookmaysel" modes that CLR, NEXT and the review
        // test.
        s.CallWorkText.clear();
        s.CallIndexText.clear();
        break;
    default:
        if (digit < 0) break;
        // On the review page a digit opens the save menu instead of typing.
        if (review) {
            handOverToSave(c);
            return;
        }
        WriteMemoL(c, static_cast<char>('0' + digit), 0);
        CheckEntry(c);
        break;
    }
}

} // namespace brelvox
