#include "SaveResend.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "MenuRoutines.h"
#include "Power.h"
#include "StateKeys.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brelvox {
namespace {

std::string slotKey(const char* field, int n) {
    return std::string(field) + std::to_string(n);
}

// The thirteen fields of a slot exactly as stored (absent ones as nullopt),
// so that a save that stores nothing can put the slot back as it was.
using SlotSnapshot = std::array<std::optional<std::string>, kCallFields.size()>;

SlotSnapshot snapshot(Controller& c, int n) {
    SlotSnapshot snap;
    for (std::size_t i = 0; i < kCallFields.size(); ++i)
        snap[i] = c.ini.find(cdu::section::CallV, slotKey(kCallFields[i], n));
    return snap;
}

void restore(Controller& c, int n, const SlotSnapshot& snap) {
    for (std::size_t i = 0; i < kCallFields.size(); ++i)
        c.WriteI(cdu::section::CallV, slotKey(kCallFields[i], n), snap[i].value_or(""));
}

// After a save only RST and the return 1.5 s later remain: a further key
// would try to store the same call again.
void endOfDialogue(Controller& c) {
    DisableDigits(c);
    setKeys(c, {Key::Next, Key::Ent, Key::Clr, Key::Call}, false);
    c.state.Timer9Mode = Timer9Modes::AfterSave;
    c.timers.start(TimerId::Timer9);
}

// --- re-sending ------------------------------------------------------------------

// The stored call a re-send takes its values from: an entry of the sent-call
// log, or the call memory shown in its detail view.
struct StoredCall {
    Controller& c;
    std::string section;
    int index;
    // A field of the call; an empty one reads as the default.
    std::string operator()(const char* field, const char* fallback = "") const {
        std::string v = c.ReadI(section, slotKey(field, index), "");
        return v.empty() ? std::string(fallback) : v;
    }
};

// The two digits of a channel line ("CH 07", "CH07"), or empty where the
// line holds no channel ("CH __", "no information").
std::string channelDigits(const std::string& value) {
    if (value.size() < 3 || value.compare(0, 2, "CH") != 0) return {};
    const std::string digits = RemoveBlanks(value.substr(2));
    const bool isChannel =
        digits.size() == 2 && digits.find_first_not_of("0123456789") == std::string::npos;
    return isChannel ? digits : std::string();
}

// The working channel the call went out on, back into the working entries.
// Only a channel line ("CH 07") counts; anything else sends without one. A
// memory keeps an all ships channel without its blank ("CH07"): it is the
// same channel and goes back in the form the composition writes, so the
// answer shows it as it did the first time.
void restoreChannel(Controller& c, std::string value) {
    if (value == "no information" || value.empty() || value[0] != 'C') value.clear();
    const std::string digits = channelDigits(value);
    if (!digits.empty()) value = "CH " + digits;
    c.WriteI(cdu::SafetyChannel, value);
    c.WriteI(cdu::WorkChannel, digits);
}

// A call from a memory is a new transmission and is logged like a call just
// composed. The log is built from the protocol, so the protocol is written
// back from the stored fields first, each where its composition step puts it.
void rebuildProtocol(Controller& c, const StoredCall& call, int typeCode) {
    auto step = [&](int n, const std::string& line1, const std::string& line2) {
        WriteProtocolStep(c, n, line1, line2);
    };
    // The lines of the two call-type lists the composition recorded; a memory
    // keeps the type of only some calls, and a neutral craft call under
    // another name.
    static constexpr const char* kList2[] = {"        group call",    "  geographic area call",
                                             "      polling call",    "    position request",
                                             "   medical transport",  "      neutral craft",
                                             "   distress relay all", "   distress relay sel"};
    std::string type = call("Typ");
    if (typeCode == 2) type = "     dialphone call";
    if (typeCode >= 53 && typeCode <= 56) type = "      special  call";
    const std::string channel = channelDigits(call("CH"));
    step(1, "type of call", type);
    step(2, "radio station MMSI #", call("MSI"));
    step(3, "telephone number", call("Tel"));
    if (!channel.empty()) step(4, "working channel", "CH " + channel);
    step(5, "type of call", typeCode >= 51 && typeCode <= 58 ? kList2[typeCode - 51] : call("SU"));
    step(6, "ship in distress", call("SiD"));
    step(7, "select nat of distr", call("ToD"));
    c.WriteI(cdu::ProtocolLine8, call("Pos") + kProtSeparator);
    step(9, "radio station MMSI #", call("MSI"));
    step(10, "priority", call("Prio"));
    c.WriteI(cdu::ProtocolTypeCode, std::to_string(typeCode));
}

// Hands the call to its menu with CALL, at the step where that menu sends.
void sendFrom(Controller& c, std::uint8_t step, const MenuRoutines::Routine& menu) {
    auto& s = c.state;
    s.RelayAddrSet = false;
    s.RelayReceived = false;
    s.DialogStep = step;
    s.KeyCode = KeyCodes::Call;
    menu(c);
}

} // namespace

void installSaveTimers(Controller& c) {
    c.installTimer(TimerId::Timer9, 1500, Timer9Timer);
}

void StoreCallKey(Controller& c) {
    auto& s = c.state;
    if (!s.StoreCallMenu) return;
    const int digit = digitOfKeyCode(s.KeyCode);
    if (digit >= 0) {
        SaveCall(c, digit, false);
    } else if (s.KeyCode == KeyCodes::Next) {
        s.StoreSlot = s.StoreSlot >= 9 ? 0 : s.StoreSlot + 1;
        ShowMemorySlot(c, cdu::section::CallV, s.StoreSlot);
    } else if (s.KeyCode == KeyCodes::Ent) {
        if (s.OverwriteArmed != 0) {
            SaveCall(c, s.StoreSlot, true);
        } else {
            // The first ENT only asks; the second one overwrites.
            LoadMemo(c, "[MemOcS]");
            s.OverwriteArmed = 10;
            c.panel.setKey(Key::Clr, true);
        }
    } else if (s.KeyCode == KeyCodes::Clr) {
        const bool fromView = s.DialogStep == SaveSteps::FromDetailView;
        LoadMemo(c, "[callCC]");
        s.StoreCallMenu = false;
        s.CallReviewMenu = true;
        EndDetailView(c);
        // Back in a detail view its pages and CALL work as before; after a
        // composition there is no call to page through.
        if (!fromView) s.ViewTypeCode = 0;
        s.OverwriteArmed = 0;
    } else {
        return;
    }
    s.KeyCode = KeyCodes::None;
}

void SaveCall(Controller& c, int n, bool overwrite) {
    auto& s = c.state;
    if (!overwrite && !c.ReadI(cdu::section::CallV, slotKey("MO", n), "").empty()) {
        LoadMemo(c, "[MemOcc]");
        s.Timer9Mode = Timer9Modes::ShowOccupied;
        s.StoreSlot = n;
        c.timers.start(TimerId::Timer9);
        return;
    }
    const SlotSnapshot before = snapshot(c, n);
    if (s.DialogStep == SaveSteps::FromDetailView)
        CopyScratchToSlot(c, cdu::section::CallV, n);
    else
        WritePreparedCall(c, n);
    // A call without a memory layout, or an empty scratch copy, writes no
    // display line: nothing was stored, and the slot keeps what it held.
    if (c.ReadI(cdu::section::CallV, slotKey("MO", n), "").empty()) {
        restore(c, n, before);
        setMemoLines(c, "   call not saved", "   no call to store");
    } else {
        setMemoLines(c, "   call is saved", "   memory number: " + std::to_string(n));
    }
    endOfDialogue(c);
}

void ResendLoggedCall(Controller& c) {
    auto& s = c.state;
    const bool fromLog = s.MemMenuState != MemMenuStates::MemoryDetail;
    const StoredCall call{c, std::string(fromLog ? cdu::section::CallWas : cdu::section::CallV),
                          fromLog ? s.LogIndex - 1 : s.MemSlot};
    const int tc = s.ViewTypeCode;
    static constexpr int kResent[] = {1, 2, 3, 4, 51, 52, 53, 54, 55, 56, 57, 58};
    if (std::find(std::begin(kResent), std::end(kResent), tc) == std::end(kResent)) return;
    const MenuRoutines& r = c.routines;

    s.ClearMenuFlags();
    if (!fromLog) rebuildProtocol(c, call, tc);
    // The answer of the peer station tells the call's type by the protocol's code.
    c.WriteI(cdu::ProtocolTypeCode, std::to_string(tc));
    s.ProtTypeCode = static_cast<std::uint8_t>(tc);
    // A call from the log went out before and is not logged again.
    s.ResendCall = fromLog;

    auto safety = [&](const char* type, const char* prioDefault) {
        c.WriteI(cdu::SafetyType, type);
        c.WriteI(cdu::SafetyPriority, call("Prio", prioDefault));
    };
    switch (tc) {
    case 1:
        c.WriteI(cdu::DistressNature, call("ToD", "undesignate"));
        s.DistressMenu = true;
        s.DialogStep = 1;
        s.AlertPrepared = true;
        s.AlertSent = true;
        // The old menus send the alert with CALL, the new ones with the distress key.
        s.KeyCode = s.OldMenuMode ? KeyCodes::Call : KeyCodes::Distress;
        r.DOIT(c);
        break;
    case 2:
        if (!fromLog) {
            c.WriteI(cdu::PhoneCoastMmsi, call("MSI"));
            c.WriteI(cdu::PhoneNumber, call("Tel"));
        }
        s.PhoneMenu = true;
        sendFrom(c, PhoneSteps::Ready, r.NumberMemoryKey);
        break;
    case 3:
        safety("selective call", "routine");
        c.WriteI(cdu::SafetyAddress, RemoveBlanks(call("MSI")));
        restoreChannel(c, call("CH"));
        s.SelCallMenu = true;
        sendFrom(c, SelCallSteps::Ready, r.CallMenuKey);
        break;
    case 4:
        // An all ships call without a priority went out as a safety call.
        safety("all ships call", "safety");
        restoreChannel(c, call("CH"));
        s.AllShipsMenu = true;
        c.panel.setKey(Key::Ent, true);
        sendFrom(c, AllShipsSteps::Ready, r.CallMenuKey);
        break;
    case 51:
    case 52:
        safety(tc == 51 ? "group call" : "geographic area call", "routine");
        if (tc == 51)
            c.WriteI(cdu::SafetyAddress, RemoveBlanks(call("MSI")));
        else
            c.WriteI(cdu::AreaAll, call("MSI"));
        restoreChannel(c, call("CH"));
        (tc == 51 ? s.GroupCallMenu : s.AreaCallMenu) = true;
        sendFrom(c, GroupAreaSteps::Ready, r.GroupAreaKey);
        break;
    case 53:
    case 54:
        safety(tc == 53 ? "polling call" : "position request", "routine");
        c.WriteI(cdu::SafetyAddress, RemoveBlanks(call("MSI", "211330555")));
        s.PollPosMenu = true;
        sendFrom(c, tc == 53 ? SpecialSteps::SecondReady : SpecialSteps::FirstReady, r.PollPosKey);
        break;
    case 55:
    case 56:
        safety(tc == 55 ? "medical transport" : "neutral craft", tc == 55 ? "urgency" : "safety");
        c.WriteI(cdu::SafetyAddress, RemoveBlanks(call("MSI", "211330555")));
        // The log keeps no channel for these calls: a re-send goes out on the
        // working channel set now. A memory keeps the channel it was saved with.
        if (!fromLog) restoreChannel(c, call("CH"));
        s.MedNeutMenu = true;
        sendFrom(c, tc == 55 ? SpecialSteps::FirstReady : SpecialSteps::SecondReady,
                 r.MedNeutralKey);
        break;
    case 57:
    case 58:
        c.WriteI(cdu::DistressNature, call("ToD", "undesignate"));
        s.RelayToAll = tc == 57;
        s.RelayCallMenu = true;
        // A relay from the log goes out with its details: the relay line on
        // the display, [DRSI8] when it is through, and no station answers it.
        // A relay from a memory goes out as the composed relay it was saved from.
        s.RelayDetails = fromLog;
        sendFrom(c, tc == 57 ? static_cast<std::uint8_t>(RelaySteps::TransmitWait) : s.DialogStep,
                 r.CallMenuKey);
        break;
    default:
        break;
    }
}

void Timer9Timer(Controller& c) {
    auto& s = c.state;
    c.timers.stop(TimerId::Timer9);
    // After a transmission the radio goes to the working channel, except when
    // a distress acknowledgement was just sent.
    if (s.Timer9Mode < Timer9Modes::AfterSave && s.RadioControl && s.SimState != -56)
        ShowChannel(c, "72");
    if (s.Timer9Mode < Timer9Modes::ShowOccupied) ControllerReset(c);
    if (s.Timer9Mode == Timer9Modes::ShowOccupied) {
        ShowMemorySlot(c, cdu::section::CallV, s.StoreSlot);
        DisableDigits(c);
        c.panel.setKey(Key::Call, false);
        c.panel.setKey(Key::Ent, true);
        // ENT asks to overwrite, NEXT looks at the next slot, CLR cancels.
        c.panel.setKey(Key::Next, true);
        c.panel.setKey(Key::Clr, true);
        s.OverwriteArmed = 0;
    }
    s.Timer9Mode = Timer9Modes::AfterTransmission;
}

} // namespace brelvox
