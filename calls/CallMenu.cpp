#include "CallMenu.h"
#include "StateKeys.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "Display.h"
#include "EntryCheck.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {
namespace {

constexpr const char* kList1[] = {"     selective call", "     all ships call",
                                  "      special  call", "     dialphone call"};
constexpr const char* kList2[] = {
    "  geographic area call", "      polling call",    "    position request",
    "   medical transport",   "      neutral craft",   "   distress relay all",
    "   distress relay sel",  "    back to main call", "        group call"};
constexpr const char* kAllShipsPriorities[] = {"       shipmaster", "        urgency",
                                               "        distress", "        routine",
                                               "        safety"};
constexpr const char* kSelCallPriorities[] = {"       shipmaster", "        safety",
                                              "        urgency", "        distress",
                                              "        routine"};

constexpr const char* kTransmitting = "     transmitting";
constexpr const char* kRelayTransmitting = "      transmitting";
constexpr const char* kTypeOfCall = "      type of call";
constexpr const char* kPriority = "       priority";
constexpr const char* kRadioStation = "  radio station MMSI #";
constexpr const char* kShipInDistress = "    ship in distress";
constexpr const char* kChannelTemplate = "       CH __";
constexpr const char* kOwnMmsiTemplate = "  MMSI: _________";
constexpr int kFirstMmsiPlace = 4; // the first "_" of an MMSI template
// The address of a selective call chosen in list 1 is typed at this step.
constexpr std::uint8_t kAddressStep = 100;

std::string line(Controller& c, int i) {
    return c.panel.display[static_cast<std::size_t>(i)];
}
void setLine(Controller& c, int i, const std::string& text) {
    setMemoLine(c, i, text);
}
// Line 2 on the display and as the working copy the digit entry writes into.
void setWorkLine2(Controller& c, const std::string& text) {
    c.state.DisplayLine2 = text;
    setLine(c, 1, text);
}

void keys(Controller& c, std::initializer_list<Key> ks, bool on) {
    for (const auto k : ks)
        c.panel.setKey(k, on);
}

void tuneChannel70(Controller& c) {
    c.state.Channel = 70;
    ShowChannel(c, "70");
}

// Pages a list with NEXT: 1..n, then 1 again.
const char* nextInList(Controller& c, const char* const* list, int n) {
    auto& s = c.state;
    s.ListStep = s.ListStep >= n ? 1 : s.ListStep + 1;
    return list[s.ListStep - 1];
}

// A digit in a ready or review state stores the call: the save dialogue
// takes this very key.
void handOverToSave(Controller& c) {
    auto& s = c.state;
    s.DialogStep = 0;
    s.ClearMenuFlags();
    s.StoreCallMenu = true;
    c.routines.StoreCallKey(c);
}

// A single channel digit means channel 0d; none at all leaves the template.
// Done before the channel is recorded, so the protocol, the log and a re-send
// never carry a half-typed "7_".
void completeChannelLine(Controller& c) {
    const std::string l2 = c.state.DisplayLine2;
    if (l2.size() < 12 || l2[11] != '_') return;
    if (l2[10] == '_')
        setWorkLine2(c, kChannelTemplate);
    else
        setWorkLine2(c, std::string("       CH 0") + l2[10]);
}

// CLR in an MMSI template: the digit typed last is open again.
void stepBackInEntry(Controller& c) {
    auto& s = c.state;
    if (s.EntryCursor < 5) return;
    s.EntryCursor -= 2;
    setWorkLine2(c, replaceAt(s.DisplayLine2, static_cast<std::size_t>(s.EntryCursor), '_',
                              kDisplayLineMax));
}

void loadMmsiTemplate(Controller& c, const char* section) {
    LoadMemo(c, section);
    c.state.EntryCursor = kFirstMmsiPlace;
}

// --- the first screen, the two lists and the working channel ------------------

void startRelay(Controller& c, bool toAll) {
    auto& s = c.state;
    loadMmsiTemplate(c, toAll ? "[MAY9]" : "[DRSI13]");
    s.DialogStep = 0;
    s.CallMenu = false;
    s.RelayCallMenu = true;
    s.RelayMode = true;
    s.CallWorkText = "corr";
    s.RelayToAll = toAll;
    c.panel.setKey(Key::Clr, true);
    EnableDigits(c);
    // The addressee must be complete; the ship in distress may be unknown.
    if (!toAll) c.panel.setKey(Key::Ent, false);
}

void startChannelEntry(Controller& c) {
    c.state.DialogStep = 30;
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
    s.DialogStep = kAddressStep;
    s.ListStep = 0;
    loadMmsiTemplate(c, "[DRSI13]");
    EnableDigits(c);
    // CLR only steps back once a digit is typed (the entry check enables it).
    keys(c, {Key::Clr, Key::Ent, Key::Next, Key::Call}, false);
}

// Returns true when the key ends here.
bool callMenuEnt(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const std::string l2 = line(c, 1);
    switch (s.DialogStep) {
    case 10:
        if (s.MemMenuState == 99) s.MemMenuState = 0;
        LoadMemo(c, "[DRSI2]");
        p.setKey(Key::Next, true);
        p.setKey(Key::Call, false);
        DisableDigits(c);
        s.DialogStep = 20;
        break;
    case 20:
        RecordStep(c, 1);
        if (l2 == "     dialphone call") {
            s.DialogStep = 81;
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
            s.DialogStep = 21;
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
    case 21: {
        struct Handover {
            const char* text;
            MenuFlag flag;
            std::uint8_t step;
        };
        static constexpr Handover kHandovers[] = {
            {"  geographic area call", &MenuFlags::AreaCallMenu, 200},
            {"        group call", &MenuFlags::GroupCallMenu, 200},
            {"      polling call", &MenuFlags::PollPosMenu, 240},
            {"    position request", &MenuFlags::PollPosMenu, 230},
            {"   medical transport", &MenuFlags::MedNeutMenu, 230},
            {"      neutral craft", &MenuFlags::MedNeutMenu, 240}};
        RecordStep(c, 5);
        for (const auto& h : kHandovers) {
            if (l2 != h.text) continue;
            s.CallMenu = false;
            s.*(h.flag) = true;
            s.DialogStep = h.step;
            break;
        }
        if (!s.CallMenu) break;
        if (l2 == "    back to main call") {
            LoadMemo(c, "[DRSI2]");
            s.DialogStep = 20;
        } else if (l2 == "   distress relay all" || l2 == "   distress relay sel") {
            startRelay(c, l2 == "   distress relay all");
        } else {
            // ENT before any NEXT: the working channel is asked for with the
            // keys of the list left as they are.
            LoadMemo(c, "[DRSI3]");
            EnableDigits(c);
            s.DialogStep = 30;
        }
        break;
    }
    case 30:
        completeChannelLine(c);
        RecordStep(c, 4);
        s.CallReady = true;
        c.WriteI(cdu::SafetyChannel, line(c, 1));
        LoadMemo(c, "[DRSI4]");
        p.setKey(Key::Next, true);
        keys(c, {Key::Clr, Key::Ent}, false);
        p.setKey(Key::Call, true);
        DisableDigits(c);
        s.CallMenu = false;
        s.AllShipsMenu = true;
        s.DialogStep = 50;
        s.ListStep = 0;
        s.PageFlag = false;
        break;
    default:
        return false;
    }
    // What this menu opened waits for the next key.
    s.KeyCode = 0;
    return false;
}

bool callMenuSection(Controller& c) {
    auto& s = c.state;
    switch (s.KeyCode) {
    case 2:
        if (s.MemMenuState != 0) break;
        LoadMemo(c, "[DRSI1]");
        ClockOff(c);
        DisableDigits(c);
        c.panel.setKey(Key::Clr, false);
        c.panel.setKey(Key::Next, false);
        s.MemMenuState = 99;
        break;
    case 4:
        LoadMemo(c, "[DRSI3]");
        break;
    case 5:
        if (s.DialogStep == 20) {
            setLine(c, 1, nextInList(c, kList1, 4));
        } else if (s.DialogStep == 21) {
            setLine(c, 1, nextInList(c, kList2, 9));
            if (s.ListStep == 6) s.RelayToAll = true;
            if (s.ListStep == 7) s.RelayToAll = false;
        }
        break;
    case 6:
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
    s.DialogStep = 70;
}

// The priority page: the stored priority, or the screen that offers one.
void showPriorityPage(Controller& c) {
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    if (!prio.empty()) {
        setMemoLines(c, kPriority, "       " + prio);
        c.state.DialogStep = 61;
    } else {
        LoadMemo(c, "[DRSI12AS]");
    }
    keys(c, {Key::Clr, Key::Ent}, true);
}

bool allShipsSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case 5:
        p.setKey(Key::Call, false);
        switch (s.DialogStep) {
        case 50:
            showTypePage(c);
            p.setKey(Key::Ent, true);
            s.DialogStep = 51;
            break;
        case 51:
            if (s.MemSlotShown) {
                acceptPriority(c);
                s.MemSlotShown = false;
            } else {
                const bool offered = c.ReadI(cdu::SafetyPriority).empty();
                showPriorityPage(c);
                if (offered) s.MemSlotShown = true;
            }
            keys(c, {Key::Clr, Key::Ent}, true);
            break;
        case 60:
            setLine(c, 1, nextInList(c, kAllShipsPriorities, 5));
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            break;
        case 61:
            acceptPriority(c);
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            break;
        case 70:
            LoadMemo(c, "[DRSI7]");
            s.DialogStep = 80;
            p.setKey(Key::Ent, true);
            break;
        case 80:
            LoadMemo(c, "[DRSI3]");
            setLine(c, 1, "       " + c.ReadI(cdu::SafetyChannel));
            s.DialogStep = 90;
            p.setKey(Key::Ent, true);
            break;
        case 90:
            showTypePage(c);
            s.DialogStep = 100;
            p.setKey(Key::Ent, true);
            break;
        case 100:
            showPriorityPage(c);
            break;
        default:
            break;
        }
        break;
    case 6:
        if (s.DialogStep == 100) {
            LoadMemo(c, "[DRSI4]");
            EnableDigits(c);
            s.DialogStep = 50;
            p.setKey(Key::Call, true);
        } else if (s.CallReady) {
            LoadMemo(c, "[DRSI4]");
            s.DialogStep = 50;
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
            p.setKey(Key::Call, true);
            s.MemSlotShown = false;
        } else {
            acceptPriority(c);
            p.setKey(Key::Ent, true);
            keys(c, {Key::Clr, Key::Call}, false);
            s.CallReady = true;
        }
        break;
    case 4:
        LoadMemo(c, "[DRSI5]");
        s.DialogStep = 60;
        p.setKey(Key::Ent, true);
        s.CallReady = false;
        break;
    case 2:
        LogSentCall(c, 3);
        s.CallMenu = s.AllShipsMenu = false;
        s.TransmitMenu = true;
        s.DialogStep = 66;
        // The call is on its way: a second CALL would restart the call menu's
        // step count under the transmission and leave it without an ENT that works.
        p.setKey(Key::Call, false);
        if (s.RadioControl) {
            tuneChannel70(c);
            s.KeyCode = 6; // sent at once, in this key press
        } else {
            LoadMemo(c, "[SOS2]");
            p.setKey(Key::Ent, true);
            BeepON(c);
        }
        break;
    default:
        if (digit < 0) break;
        {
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
    if (s.DialogStep == 66) {
        setLine(c, 0, kTransmitting);
        s.CallTypeText = c.ReadI(cdu::SafetyType);
        std::string prio = c.ReadI(cdu::SafetyPriority);
        if (prio.empty()) prio = "safety";
        setLine(c, 1, "   " + s.CallTypeText.substr(0, 9) + " " + prio);
        if (s.RadioControl) c.timers.setInterval(TimerId::Timer6, 1500);
        s.DialogStep = 77;
        c.panel.setKey(Key::Ent, false);
        c.panel.showAnimation(true);
        BeepOFF(c);
        c.timers.start(TimerId::Timer6);
    } else if (s.DialogStep == 77) {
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
    if (s.KeyCode == 80 && s.ListStep != 121) {
        ClockOff(c);
        const std::string own = c.ReadI(cdu::OwnMmsi);
        const bool editable = own.empty();
        s.DisplayLine1 = "  own identification";
        s.DisplayLine2 = editable ? std::string(kOwnMmsiTemplate) : "  MMSI: " + own;
        setMemoLines(c, s.DisplayLine1, s.DisplayLine2);
        keys(c, {Key::Call, Key::Clr, Key::Ent}, false);
        if (editable) p.setKey(Key::Clr, true);
        s.ListStep = 121;
    } else if (digit >= 0) {
        if (!ownMmsiEditable(c)) return;
        WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
        p.setKey(Key::Ent, posOf(s.DisplayLine2, '_') == 0);
    } else if (s.KeyCode == 4) {
        if (!ownMmsiEditable(c)) return;
        setWorkLine2(c, kOwnMmsiTemplate);
        p.setKey(Key::Ent, false);
    } else if (s.KeyCode == 6) {
        if (ownMmsiEditable(c)) {
            if (posOf(s.DisplayLine2, '_') != 0 || s.DisplayLine2.size() < 17) return;
            c.WriteI(cdu::OwnMmsi, s.DisplayLine2.substr(8, 9));
        }
        ControllerReset(c);
    }
}

// --- selective call -----------------------------------------------------------------

std::string selType9(Controller& c) {
    std::string typ = c.ReadI(cdu::SafetyType);
    if (typ == "selective call") typ = "  selcall";
    return typ.substr(0, 9);
}

std::string transmitLineA(Controller& c, const std::string& prio) {
    return "  " + selType9(c) + "  " + prio;
}

std::string transmitLineB(Controller& c, const std::string& prio) {
    if (prio == "shipmaster") return " " + selType9(c) + " " + prio;
    return transmitLineA(c, prio);
}

std::string selPriority(Controller& c) {
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    return prio.empty() ? std::string("routine") : prio;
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

void selReviewPage(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    DisableDigits(c);
    s.EntryActive = false;
    const int page = s.ListStep;
    if (s.ListStep < 4) ++s.ListStep;
    switch (page) {
    case 0:
        p.setKey(Key::Call, false);
        setMemoLines(c, "     type of call", "     " + c.ReadI(cdu::SafetyType));
        s.SimState = 5;
        p.setKey(Key::Ent, true);
        break;
    case 1:
        setMemoLines(c, kRadioStation, "      " + c.ReadI(cdu::SafetyAddress));
        s.SimState = 5;
        break;
    case 2:
        s.SimState = 105;
        setMemoLines(c, "        priority", centred(selPriority(c), 22));
        keys(c, {Key::Clr, Key::Ent}, true);
        break;
    case 3:
        LoadMemo(c, "[DRSI6]");
        p.setKey(Key::Clr, false);
        s.SimState = 5;
        s.SelCallMenu = s.RelayCallMenu = false;
        if (c.ReadI(cdu::SafetyPriority).empty()) c.WriteI(cdu::SafetyPriority, "routine");
        s.SelChannelMenu = true;
        s.ListStep = 0;
        break;
    default:
        break;
    }
    s.KeyCode = 0;
}

void receivedAlertPage(Controller& c) {
    static constexpr const char* kPages[][2] = {{"    ship in distress", "        211222330"},
                                                {"   nature of distress", "      undesignate"},
                                                {"   distress position", "      no position"},
                                                {"  communication type", "  phone      simplex"},
                                                {"      typ of call", "     distress call"}};
    auto& s = c.state;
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
    case 5:
        if (s.DialogStep == 60) {
            selReviewPage(c);
        } else if (s.DialogStep == 61) {
            setLine(c, 1, nextInList(c, kSelCallPriorities, 5));
            p.setKey(Key::Ent, true);
            p.setKey(Key::Clr, false);
        } else if (s.DialogStep == 62) {
            s.ListStep = s.ListStep == 1 ? 2 : 1;
            LoadMemo(c, s.ListStep == 1 ? "[DRSI7]" : "[DRSI6]");
        } else if (s.DialogStep == 33) {
            receivedAlertPage(c);
        }
        break;
    case 6:
        switch (s.DialogStep) {
        case 101:
            if (s.SimState == 3) {
                s.SimState = 0;
            } else {
                RecordStep(c, 2);
                c.WriteI(cdu::SafetyAddress, RemoveBlanks(line(c, 1)));
                s.CallReady = true;
            }
            if (!s.RelayReceived) {
                LoadMemo(c, "[DRSI4]");
                s.DialogStep = 60;
                if (s.CallReady) s.ListStep = 0;
            } else {
                s.RelayAddrSet = true;
                LoadMemo(c, "[MAY8]");
                s.EntryActive = false;
                s.DialogStep = 33;
            }
            EnableDigits(c);
            keys(c, {Key::Next, Key::Call}, true);
            p.setKey(Key::Clr, false);
            break;
        case 33:
            LoadMemo(c, "[MAY8]");
            break;
        case 60:
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            keys(c, {Key::Ent, Key::Clr}, false);
            if (s.CallReady) s.ListStep = 0;
            if (s.MemMenuState == 1) EnableDigits(c);
            break;
        case 61:
            c.WriteI(cdu::SafetyPriority, line(c, 1));
            LoadMemo(c, "[DRSI6]");
            if (s.SimState == 105) {
                s.SimState = 5;
                s.SelCallMenu = s.RelayCallMenu = false;
                s.SelChannelMenu = true;
            } else {
                s.DialogStep = 62;
            }
            s.ListStep = 0;
            break;
        case 62:
            LoadMemo(c, "[DRSI4]");
            s.DialogStep = 0;
            p.setKey(Key::Call, true);
            break;
        case 64:
            startSelTransmission(c, s.RelayReceived ? "relay sel " + c.ReadI(cdu::SafetyAddress)
                                                    : transmitLineB(c, selPriority(c)));
            break;
        default:
            break;
        }
        break;
    case 4:
        if (s.EntryActive) {
            stepBackInEntry(c);
            p.setKey(Key::Ent, false);
        } else if (s.SimState != 5) {
            LoadMemo(c, "[DRSI5]");
            s.DialogStep = 61;
            p.setKey(Key::Ent, true);
            s.ListStep = 0;
        }
        break;
    case 2:
        LogSentCall(c, 2);
        if (s.RadioControl) {
            tuneChannel70(c);
            startSelTransmission(c, s.RelayReceived ? " relay sel " + relaySelAddress(c)
                                                    : transmitLineB(c, selPriority(c)));
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.DialogStep = 64;
            p.setKey(Key::Ent, true);
        }
        break;
    default:
        if (digit < 0) break;
        if (s.DialogStep == 60) {
            handOverToSave(c);
            return true;
        }
        WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
        CheckEntry(c);
        if (posOf(s.DisplayLine2, '_') == 0) {
            p.setKey(Key::Ent, true);
            s.DialogStep = 101;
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
    case 5:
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
            s.DialogStep = 80;
            p.setKey(Key::Clr, true);
        } else if (s.ListStep == 3 && s.SimState == 5) {
            s.ListStep = 0;
            s.SelChannelMenu = false;
            s.SelCallMenu = true;
            s.DialogStep = 60;
            s.SimState = 0;
            NButtCClick(c); // the first review page again
            return true;
        }
        break;
    case 6:
        switch (s.DialogStep) {
        case 60:
            if (!s.CallReady) break;
            s.SimState = 0;
            s.ListStep = 0;
            s.SelCallMenu = true;
            s.SelChannelMenu = false;
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            break;
        case 61:
            s.DialogStep = 60;
            break;
        case 80:
            completeChannelLine(c);
            // An untouched template is no channel: the call goes out without one.
            if (s.DisplayLine2 != "    no information" && s.DisplayLine2 != kChannelTemplate) {
                c.WriteI(cdu::WorkChannel,
                         s.DisplayLine2.size() >= 12 ? s.DisplayLine2.substr(10, 2) : "");
                RecordStep(c, 4);
            }
            LoadMemo(c, "[SHIP2]");
            s.DialogStep = 81;
            if (s.SimState == 5) {
                s.DialogStep = 60;
                s.SelCallMenu = true;
                s.SelChannelMenu = false;
                s.SimState = 0;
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
        case 81:
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
            keys(c, {Key::Ent, Key::Clr}, false);
            s.DialogStep = 0;
            break;
        case 88:
            startSelTransmission(c, transmitLineA(c, c.ReadI(cdu::SafetyPriority)));
            break;
        default:
            break;
        }
        break;
    case 4:
        LoadMemo(c, "[DRSI3]");
        EnableDigits(c);
        p.setKey(Key::Ent, true);
        s.CallReady = false;
        break;
    case 2:
        // Sent from here too, the call belongs in the sent-call log.
        LogSentCall(c, 2);
        if (s.RadioControl) {
            tuneChannel70(c);
            startSelTransmission(c, transmitLineA(c, c.ReadI(cdu::SafetyPriority)));
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            s.DialogStep = 88;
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
    std::string nature = c.ReadI(cdu::DistressNature);
    if (nature.size() > 12)
        nature = abbreviatedNature(nature);
    else
        nature.insert(0, 12 - nature.size(), ' ');
    return std::string(c.state.RelayToAll ? "relay all " : "relay sel ") + nature;
}

void relayReviewPage(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    if (s.ListStep > 4) s.ListStep = 0;
    switch (s.ListStep++) {
    case 0:
        DisableDigits(c);
        p.setKey(Key::Call, false);
        p.setKey(Key::Ent, true);
        setMemoLines(c, kTypeOfCall,
                     s.RelayToAll ? "   distress relay all" : "   distress relay sel");
        break;
    case 1:
        setMemoLines(c, kShipInDistress, "    " + c.ReadI(cdu::RelayShipMmsi));
        break;
    case 2:
        setMemoLines(c, "   nature of distress", centred(c.ReadI(cdu::DistressNature), 23));
        break;
    case 3:
        setMemoLines(c, "   distress position", " " + c.ReadI(cdu::RelayPosition));
        break;
    default:
        setMemoLines(c, "   communication type", "   phone      simplex");
        break;
    }
}

void relaySentScreen(Controller& c) {
    auto& s = c.state;
    if (s.RelayAllMenu)
        LoadMemo(c, "[ALLXX]");
    else
        LoadMemo(c, s.RelayToAll ? "[MAY10]" : "[MAY789]");
}

} // namespace

void CallMenuKey(Controller& c) {
    auto& s = c.state;
    if (!(s.CallMenu || s.OwnIdMenu || s.AllShipsMenu || s.TransmitMenu || s.SelCallMenu ||
          s.RelayCallMenu || s.SelChannelMenu || s.ReceivedCallMenu))
        return;
    if (s.CallMenu && callMenuSection(c)) return;
    if (s.AllShipsMenu && allShipsSection(c)) return;
    if (s.TransmitMenu && s.KeyCode == 6) transmitSection(c);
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
    const bool review = s.DialogStep == 107 && s.CallWorkText == "lookmaysel" && s.RelayMode;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case 4:
        if (s.CallWorkText != "corr") {
            LoadMemo(c, "[MAY9]");
            p.setKey(Key::Ent, true);
        } else {
            stepBackInEntry(c);
            p.setKey(Key::Ent, line(c, 0) == kShipInDistress);
        }
        break;
    case 5:
        if (s.CallWorkText == "lookmaysel") relayReviewPage(c);
        break;
    case 6:
        if (review) {
            p.setKey(Key::Call, true);
            s.ListStep = 0;
            LoadMemo(c, "[MAY8]");
            EnableDigits(c);
        } else if (s.DialogStep == 110) {
            s.SavedPeerLines = p.peer;
            ControllerReset(c);
            s.EntryCount = 254;
            ShowAcknowledgement(c, 44);
        } else if (s.DisplayLine1 == kRadioStation) {
            RecordStep(c, 9);
            c.WriteI(cdu::RelayStationMmsi, line(c, 1));
            loadMmsiTemplate(c, "[MAY9]");
        } else if (s.DialogStep == 0 && line(c, 0) == kShipInDistress) {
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
        } else if (s.DialogStep < 106) {
            c.WriteI(cdu::ReceivedAlertMmsi, RemoveBlanks(line(c, 1)));
            s.PositionEntry = true;
            s.RelayCallMenu = false;
            LoadMemo(c, "[SOS6]");
        } else if (s.DialogStep == 106 && s.RelayDetails) {
            setMemoLines(c, kRelayTransmitting, relayLine(c));
            BeepOFF(c);
            c.panel.showAnimation(true);
            s.RelayDetails = false;
            c.timers.start(TimerId::Timer11);
            s.DialogStep = 200;
            return;
        } else if (s.DialogStep == 200) {
            ControllerReset(c);
        } else if (s.DialogStep == 106) {
            relaySentScreen(c);
            c.panel.showAnimation(true);
            c.timers.start(TimerId::Timer6);
            BeepOFF(c);
            s.DialogStep = 110;
        }
        break;
    case 2:
        LogSentCall(c, 5);
        if (s.RadioControl && s.RelayDetails) {
            setMemoLines(c, kRelayTransmitting, relayLine(c));
            c.panel.showAnimation(true);
            tuneChannel70(c);
            s.RelayDetails = false;
            c.timers.start(TimerId::Timer12);
        } else if (s.RadioControl) {
            LogSentCall(c, 4);
            relaySentScreen(c);
            s.DialogStep = 128;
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
            s.DialogStep = 106;
        }
        s.CallWorkText.clear();
        s.CallIndexText.clear();
        break;
    default:
        if (digit < 0) break;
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
