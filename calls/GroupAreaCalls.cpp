#include "GroupAreaCalls.h"

#include "Acknowledgements.h"
#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {
namespace {

using namespace GroupAreaSteps;
using SpecialSteps::Sub::GroupAreaReady;

// Character n (from 1) of a display line; a line too short for it has
// nothing there, which matches no digit or letter.
char charAt(const std::string& text, std::size_t n) {
    return n >= 1 && n <= text.size() ? text[n - 1] : '\0';
}

// Characters from..to (from 1) of a line, as far as the line reaches.
std::string chars(const std::string& text, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i <= to; ++i)
        if (const char ch = charAt(text, i)) out += ch;
    return out;
}

// Where the entries sit on the screens "[AREA1]" and "[AREA2]".
constexpr std::size_t kHemisphere = 13; // N/S on line 1, E/W on line 2
constexpr std::size_t kLatitudeTens = 9;
constexpr std::size_t kLongitudeHundreds = 8;
constexpr std::size_t kExtentNorthSouth = 8; // and 9
constexpr std::size_t kExtentEastWest = 17;  // and 18
// EntryCount once the corner position is complete (it starts at 1).
constexpr std::uint8_t kPositionComplete = 8;
constexpr std::uint8_t kExtentComplete = 4;

std::string priorityOrRoutine(Controller& c) {
    const std::string prio = StripBoth(c.ReadI(cdu::SafetyPriority));
    return prio.empty() ? "routine" : prio;
}

// --- the area entry --------------------------------------------------------------

// A digit the position or extent rules do not allow is ignored.
bool digitRejected(const ControllerState& s, int d) {
    const auto n = s.EntryCount;
    const std::string& l1 = s.DisplayLine1;
    const std::string& l2 = s.DisplayLine2;
    if (s.DialogStep == Extent && n >= kExtentComplete) return true;
    if (s.DialogStep == Entry) {
        if (n >= kPositionComplete) return true;
        if (n == 3 && d != 2 && d != 8) return true; // N or S
        if (n == 7 && d != 4 && d != 6) return true; // W or E
    }
    // At most 90 degrees of latitude and 180 of longitude.
    if (d >= 1 && n == 2 && charAt(l1, kLatitudeTens) == '9') return true;
    if (d >= 2 && n == 4 && charAt(l2, kLongitudeHundreds) == '_') return true;
    if (d >= 1 && n == 6 && chars(l2, kLongitudeHundreds, kLongitudeHundreds + 1) == "18")
        return true;
    if (d == 9 && n == 5 && charAt(l2, kLongitudeHundreds) == '1') return true;
    return false;
}

} // namespace

void AreaDigit(Controller& c, int digit) {
    auto& s = c.state;
    if (digitRejected(s, digit)) return;
    WriteMemoL(c, static_cast<char>('0' + digit), 0);
    ++s.EntryCount;
}

void AreaStepBack(Controller& c, int lineIndex, std::size_t position) {
    auto& s = c.state;
    std::string& text = lineIndex == 0 ? s.DisplayLine1 : s.DisplayLine2;
    if (position >= 1 && position <= text.size())
        text = replaceAt(text, position, '_', kDisplayLineMax);
    setLine(c, lineIndex, text);
    if (s.EntryCount > 0) --s.EntryCount;
}

namespace {

void areaClr(Controller& c) {
    auto& s = c.state;
    const auto n = s.EntryCount;
    if (s.DialogStep == Entry) {
        if (n == 2 || n == 3)
            AreaStepBack(c, 0, n + 7u);
        else if (n == 4)
            AreaStepBack(c, 0, kHemisphere);
        else if (n >= 5 && n <= 7)
            AreaStepBack(c, 1, n + 3u);
        else if (n == kPositionComplete)
            AreaStepBack(c, 1, kHemisphere);
    } else if (s.DialogStep == Extent) {
        if (n == 1 || n == 2)
            AreaStepBack(c, 1, n + 7u);
        else if (n == 3 || n == 4)
            AreaStepBack(c, 1, n + 14u);
    }
}

void openAreaEntry(Controller& c) {
    auto& s = c.state;
    s.DialogStep = Entry;
    LoadMemo(c, "[AREA1]");
    s.EntryCount = 1;
    c.panel.setKey(Key::Clr, true);
    setKeys(c, {Key::Call, Key::Next}, false);
    EnableDigits(c);
}

void takePosition(Controller& c) {
    auto& s = c.state;
    const std::string& l1 = s.DisplayLine1;
    const std::string& l2 = s.DisplayLine2;
    if (charAt(l2, kHemisphere) == '_' || charAt(l2, kHemisphere) == '\0') return;
    c.WriteI(cdu::AreaLatitude, chars(l1, 9, 10) + charAt(l1, kHemisphere));
    c.WriteI(cdu::AreaLongitude, chars(l2, 8, 10) + charAt(l2, kHemisphere));
    s.DialogStep = Extent;
    s.EntryCount = 0;
    LoadMemo(c, "[AREA2]");
}

void takeExtent(Controller& c) {
    auto& s = c.state;
    const std::string l2 = s.DisplayLine2;
    if (charAt(l2, kExtentEastWest + 1) == '_' || charAt(l2, kExtentEastWest + 1) == '\0') return;
    const std::string ns = chars(l2, kExtentNorthSouth, kExtentNorthSouth + 1);
    const std::string ew = chars(l2, kExtentEastWest, kExtentEastWest + 1);
    c.WriteI(cdu::AreaExtentNorthSouth, "v" + ns);
    c.WriteI(cdu::AreaExtentEastWest, "h" + ew);
    s.DialogStep = Summary;
    s.EntryCount = 0;
    const std::string summary = " " + c.ReadI(cdu::AreaLatitude) + " " +
                                c.ReadI(cdu::AreaLongitude) + "   v" + ns + "  h" + ew;
    s.DisplayLine1 = " geographic area";
    s.DisplayLine2 = summary;
    setMemoLines(c, s.DisplayLine1, s.DisplayLine2);
    c.WriteI(cdu::AreaAll, summary);
    DisableDigits(c);
    setKeys(c, {Key::Clr, Key::Next}, false);
}

// --- ready and review ------------------------------------------------------------

void showReady(Controller& c) {
    auto& s = c.state;
    s.ListStep = 0;
    s.SubState = GroupAreaReady;
    s.SimState = 0;
    LoadMemo(c, "[DRSI4]");
    setKeys(c, {Key::Call, Key::Next}, true);
    setKeys(c, {Key::Clr, Key::Ent}, false);
    EnableDigits(c);
}

void reviewPage(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const bool group = s.GroupCallMenu;
    p.setKey(Key::Clr, false);
    s.EntryActive = false;
    const std::uint8_t page = s.ListStep > 5 ? 0 : s.ListStep;
    s.ListStep = page == 5 ? 0 : page + 1;
    s.SimState = 0;
    switch (page) {
    case 0:
        DisableDigits(c);
        p.setKey(Key::Call, false);
        p.setKey(Key::Ent, true);
        setMemoLines(c, group ? "     type of call" : " type of call",
                     (group ? "      " : " ") + c.ReadI(cdu::SafetyType));
        break;
    case 1:
        if (group)
            setMemoLines(c, "  group MMSI #", "  " + c.ReadI(cdu::SafetyAddress));
        else
            setMemoLines(c, " geographic area", " " + c.ReadI(cdu::AreaAll));
        break;
    case 2:
        s.SimState = Sim::PriorityPage;
        setMemoLines(c, "        priority", centred(priorityOrRoutine(c), 22));
        p.setKey(Key::Clr, true);
        break;
    case 3:
        LoadMemo(c, "[DRSI6]");
        if (StripBoth(c.ReadI(cdu::SafetyPriority)).empty())
            c.WriteI(cdu::SafetyPriority, "routine");
        break;
    case 4:
        LoadMemo(c, "[DRSI7]");
        break;
    default: {
        LoadMemo(c, "[SHIP1]");
        const std::string ch = c.ReadI(cdu::WorkChannel);
        if (!ch.empty()) setWorkLine2(c, "      CH " + ch);
        s.SimState = Sim::ChannelPage;
        p.setKey(Key::Clr, true);
        break;
    }
    }
}

// Priority and working channel are edited in the selective-call menus, which
// take this very CLR and hand the call back once the value is taken: it goes
// out as the group or area call it is.
void handOverClr(Controller& c) {
    auto& s = c.state;
    c.panel.setKey(Key::Ent, false);
    s.EntryActive = false;
    s.HandedOverCall = s.GroupCallMenu ? 51 : 52;
    s.GroupCallMenu = s.AreaCallMenu = false;
    s.SubState = SpecialSteps::Sub::None;
    if (s.SimState == Sim::PriorityPage) {
        s.SelCallMenu = true;
    } else {
        s.SimState = 0;
        s.DialogStep = SelChannelSteps::ChannelEntry;
        s.SelChannelMenu = true;
    }
}

// --- transmitting ----------------------------------------------------------------

void sendNow(Controller& c) {
    const bool group = c.state.GroupCallMenu;
    LogSentCall(c, group ? 7 : 8);
    c.panel.showAnimation(true);
    ShowAcknowledgement(c, group ? 45 : 46);
    c.state.DialogStep = Answer;
}

void transmit(Controller& c) {
    auto& s = c.state;
    const bool group = s.GroupCallMenu;
    // One transmission per call: neither a second CALL nor a digit may
    // restart or store it while the answer is awaited.
    s.SubState = SpecialSteps::Sub::None;
    setKeys(c, {Key::Call, Key::Next, Key::Clr}, false);
    DisableDigits(c);
    if (s.RadioControl) {
        tuneChannel70(c);
        sendNow(c);
        LoadMemo(c, group ? "[Group2]" : "[AREA3]");
        const std::string prio = StripBoth(c.ReadI(cdu::SafetyPriority));
        if (group)
            setLine(c, 1, prio.empty() ? "  group     routine" : "  group  " + prio);
        else
            setLine(c, 1, prio.empty() ? "  area call routine" : "  area call " + prio);
    } else {
        s.DialogStep = TransmitWait;
        c.panel.setKey(Key::Ent, true);
        LoadMemo(c, "[SOS2]");
        BeepON(c);
    }
}

void sendAfterTuning(Controller& c) {
    const bool group = c.state.GroupCallMenu;
    c.panel.setKey(Key::Ent, false);
    sendNow(c);
    BeepOFF(c);
    const std::string prio = StripBoth(c.ReadI(cdu::SafetyPriority));
    if (group)
        setMemoLines(c, " transmitting", prio.empty() ? " group     routine" : " group " + prio);
    else
        setMemoLines(c, " transmitting",
                     prio.empty() ? " area call routine" : " area call  " + prio);
}

// --- keys ------------------------------------------------------------------------

void openGroupList(Controller& c) {
    // The number typed or chosen in the group list is the address; one left
    // from an earlier call must not stand in for it.
    c.WriteI(cdu::SafetyAddress, "");
    openGroupMmsiEntry(c);
}

// ENT is tested against the steps in this order, each against the step the
// one before may have left: the ENT that completes the position finds the
// fresh extent template and stops there.
void entKey(Controller& c) {
    auto& s = c.state;
    if (s.DialogStep == TransmitWait) sendAfterTuning(c);
    if (s.AreaCallMenu && s.DialogStep == Entry) takePosition(c);
    if (s.AreaCallMenu && s.DialogStep == Summary) {
        LoadMemo(c, "[SHIP1]");
        s.DialogStep = Ready;
        s.SimState = Sim::ChannelPage;
        c.panel.setKey(Key::Clr, true);
        return;
    }
    if (s.AreaCallMenu && s.DialogStep == Extent) takeExtent(c);
    if (s.DialogStep == Ready) {
        if (s.GroupCallMenu && c.ReadI(cdu::SafetyAddress).empty()) {
            c.WriteI(cdu::SafetyAddress, RemoveBlanks(line(c, 1)));
            RecordStep(c, 2);
        }
        showReady(c);
    }
    if (s.DialogStep == Chosen) {
        s.SubState = SpecialSteps::Sub::None;
        if (s.GroupCallMenu)
            openGroupList(c);
        else
            openAreaEntry(c);
    }
}

} // namespace

bool TakeBackGroupAreaCall(Controller& c) {
    auto& s = c.state;
    if (s.HandedOverCall == 0) return false;
    (s.HandedOverCall == 51 ? s.GroupCallMenu : s.AreaCallMenu) = true;
    s.HandedOverCall = 0;
    s.SelCallMenu = s.SelChannelMenu = false;
    s.DialogStep = Ready;
    s.SubState = GroupAreaReady;
    s.SimState = 0;
    s.EntryActive = false;
    return true;
}

void GroupAreaKey(Controller& c) {
    auto& s = c.state;
    if (!(s.GroupCallMenu || s.AreaCallMenu)) return;
    if (s.GroupMemMenu) return; // the group list has the key
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Ent:
        entKey(c);
        break;
    case KeyCodes::Next:
        if (s.DialogStep == Ready) reviewPage(c);
        break;
    case KeyCodes::Clr:
        if (s.SimState == Sim::PriorityPage ||
            (s.SimState == Sim::ChannelPage && s.DialogStep == Ready)) {
            handOverClr(c);
            return; // the selective-call menu takes this CLR
        }
        if (s.AreaCallMenu) areaClr(c);
        break;
    case KeyCodes::Call:
        if (s.DialogStep != TransmitWait && s.DialogStep != Answer) transmit(c);
        break;
    default:
        if (digit < 0) return;
        if (s.SubState == GroupAreaReady) {
            handOverToSave(c);
            return;
        }
        if (s.AreaCallMenu && (s.DialogStep == Entry || s.DialogStep == Extent))
            AreaDigit(c, digit);
        break;
    }
    // The key has done its work here.
    s.KeyCode = KeyCodes::None;
}

} // namespace brelvox
