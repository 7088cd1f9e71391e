#include "NumberMemories.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "DialogueKit.h"
#include "Display.h"
#include "EntryCheck.h"
#include "EventReports.h"
#include "KeyDispatch.h"
#include "Power.h"
#include "SaveResend.h"
#include "Text.h"

#include <algorithm>
#include <array>

namespace brelvox {
namespace {

constexpr const char* kNoSavedNumber = "    no saved number";
// Entries per list. stepIndex wraps at these counts, and a CLR edit clamps MemIndex into them.
constexpr int kIndividualEntries = 25;
constexpr int kGroupEntries = 5;
constexpr int kPhoneEntries = 25;

// A missing key reads as the empty string, which the show functions take as no stored entry.
std::string read(Controller& c, std::string_view section, const std::string& key) {
    return c.ReadI(section, key, "");
}

std::string keyOf(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// The entry number as the learner sees it: MemIndex - 1, two digits.
std::string twoDigitNumber(int memIndex) {
    // Example: MemIndex 1 shows "00", MemIndex 12 shows "11".
    const int n = memIndex - 1;
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The next entry, 1 again after the last. Every key of an entry is built
// from MemIndex after this, so nothing outside the list is ever touched.
void stepIndex(ControllerState& s, int count) {
    // Example with count 25: MemIndex 0 or 25 steps to 1, and 7 steps to 8. A typed index above
    // the count, such as 30, also goes to 1.
    s.MemIndex = static_cast<std::uint8_t>(s.MemIndex >= count ? 1 : s.MemIndex + 1);
}

// Clears both typed digits, so the next digit starts a new two-digit number.
void forgetTypedNumber(ControllerState& s) {
    s.IndexTyped = false;
    s.TypedDigit1 = 0;
    s.TypedDigit2 = 0;
    s.QuickSetMode = 0;
}

// Characters first..last of line 2 without the open places.
std::string typedPart(const ControllerState& s, int first, int last) {
    const std::string& l2 = s.DisplayLine2;
    const auto from = static_cast<std::size_t>(first - 1);
    // Places are 1-based: the group list's places 4..12 are nine characters starting at index 3,
    // with the '_' of open places removed.
    if (from >= l2.size()) return {};
    return RemoveChar(l2.substr(from, static_cast<std::size_t>(last - first + 1)), '_');
}

// CLR while editing: the place typed last is open again; never before the first place.
void stepBackInList(Controller& c, int first, int last) {
    auto& s = c.state;
    // EntryCount is the place typed last, clamped into first..last. Example for places 4..12:
    // after one digit EntryCount is 4, so CLR opens place 4 and sets 3. Another CLR clamps 3 up to
    // 4, opens place 4 again and leaves 3.
    const int pos = std::clamp<int>(s.EntryCount, first, last);
    setWorkLine2(c, replaceAt(s.DisplayLine2, static_cast<std::size_t>(pos), '_', kDisplayLineMax));
    s.EntryCount = static_cast<std::uint8_t>(pos - 1);
}

// Line 1 of an edit or name screen with the entry number after it.
void appendEntryNumber(Controller& c, const std::string& number) {
    auto& s = c.state;
    s.DisplayLine1 += number;
    setLine(c, 0, s.DisplayLine1);
}

} // namespace

// --- showing entries -------------------------------------------------------------

void ShowGroupEntry(Controller& c) {
    auto& s = c.state;
    // Each show function advances MemIndex before reading, so a caller that wants the same entry
    // again steps MemIndex back first.
    stepIndex(s, kGroupEntries);
    const std::string number = read(c, cdu::section::MSIMEM, keyOf("GMSI", s.MemIndex));
    // Group numbers get a leading blank; an empty key shows the no-number line instead.
    setMemoLines(c, read(c, cdu::section::MSIMEM, keyOf("GMEM", s.MemIndex)),
                 number.empty() ? std::string(kNoSavedNumber) : " " + number);
}

void ShowMsiEntry(Controller& c) {
    auto& s = c.state;
    stepIndex(s, kIndividualEntries);
    const std::string number = read(c, cdu::section::MSIMEM, keyOf("MSI", s.MemIndex));
    const std::string name = read(c, cdu::section::MSIMEM, keyOf("NMSI", s.MemIndex));
    setMemoLines(c, read(c, cdu::section::MSIMEM, keyOf("MEM", s.MemIndex)),
                 number.empty() ? std::string(kNoSavedNumber) : number + "    " + name);
}

void ShowTelEntry(Controller& c) {
    auto& s = c.state;
    stepIndex(s, kPhoneEntries);
    std::string name = read(c, cdu::section::TMEM, keyOf("NMSIT", s.MemIndex));
    std::string line1;
    if (!name.empty()) {
        // Names shorter than nine characters are padded to nine, so the "mem T" label follows at a
        // fixed distance; longer names are kept whole.
        if (name.size() < 9) name.append(9 - name.size(), ' ');
        line1 = name + "      mem T" + twoDigitNumber(s.MemIndex);
    } else {
        line1 = read(c, cdu::section::TMEM, keyOf("MEMT", s.MemIndex));
    }
    const std::string number = read(c, cdu::section::TMEM, keyOf("MSIT", s.MemIndex));
    setMemoLines(c, line1, number.empty() ? std::string(kNoSavedNumber) : "TN#: " + number);
}

// The typed number becomes the list position at once, while the display
// waits: ENT or NEXT shows the entry after it (the typed number as the list
// counts its entries), CLR edits the entry at it.
void TypeEntryNumber(Controller& c, int digit) {
    auto& s = c.state;
    // QuickSetMode 1 means one digit is waiting for a second.
    if (s.QuickSetMode == 1) {
        s.TypedDigit2 = digit;
        s.QuickSetMode = 0;
        // Example: 1 then 2 gives MemIndex 12, and a third digit starts again as a single digit.
        // Typing 0, 7 and ENT sets 7, and the show step then displays entry 8, numbered "07".
        s.MemIndex = static_cast<std::uint8_t>(s.TypedDigit1 * 10 + s.TypedDigit2);
    } else {
        s.TypedDigit1 = digit;
        s.TypedDigit2 = 0;
        s.QuickSetMode = 1;
        // One digit alone already sets the position, e.g. 5 sets MemIndex 5.
        s.MemIndex = static_cast<std::uint8_t>(digit);
    }
    s.IndexTyped = true;
}

namespace {

// --- the memory menu ---------------------------------------------------------------

struct MemoryList {
    // The state member that marks this list as open; openList sets it through s.*flag.
    MenuFlag flag;
    const char* editScreen;
    int first, last; // the places of the number in line 2
    void (*show)(Controller&);
    int count;
};

constexpr MemoryList kGroupList{&MenuFlags::GroupMemMenu, "[EGMSI]",    4, 12,
                                ShowGroupEntry,           kGroupEntries};
constexpr MemoryList kIndividualList{&MenuFlags::MsiMemMenu, "[EDITMSI]",       4, 12,
                                     ShowMsiEntry,           kIndividualEntries};
constexpr MemoryList kPhoneList{&MenuFlags::TelMemMenu, "[EDITT]",    7, 22,
                                ShowTelEntry,           kPhoneEntries};

void showMenuScreen(Controller& c) {
    // The screen is chosen by MemIndex % 4. Indices 0 and 3 both show [MMSI1], so NEXT's cycle 1,
    // 2, 3 comes back to the first screen.
    static constexpr const char* kScreens[] = {"[MMSI1]", "[MMSI2]", "[GOMMSI]", "[MMSI1]"};
    LoadMemo(c, kScreens[c.state.MemIndex % 4]);
}

// The list keys: digits type an entry number (or the number being edited),
// CALL as the list allows.
void listKeys(Controller& c) {
    const auto& s = c.state;
    // CALL is off only while the group list was opened for a group call's number entry.
    c.panel.setKey(Key::Call, !(s.GroupMemMenu && s.DialogStep == GroupListSteps::NumberEntry));
    // In edit mode the digit keys are left as they stand.
    if (!s.MemEditMode) EnableDigits(c);
}

void openList(Controller& c, const MemoryList& list) {
    auto& s = c.state;
    s.MmsiMemMenu = false;
    s.*(list.flag) = true;
    // MemIndex 0 makes the show function's step land on entry 1.
    s.MemIndex = 0;
    s.MemEditMode = false;
    forgetTypedNumber(s);
    list.show(c);
    listKeys(c);
}

void memoryMenuSection(Controller& c) {
    auto& s = c.state;
    switch (s.KeyCode) {
    case KeyCodes::digit(9):
        s.MemIndex = 0;
        showMenuScreen(c);
        ClockOff(c);
        DisableDigits(c);
        c.panel.setKey(Key::Call, false);
        break;
    case KeyCodes::Next:
        s.MemEditMode = false;
        // NEXT cycles MemIndex 1, 2, 3, 1, showing [MMSI2], [GOMMSI], [MMSI1].
        s.MemIndex = static_cast<std::uint8_t>(s.MemIndex >= 3 ? 1 : s.MemIndex + 1);
        showMenuScreen(c);
        break;
    case KeyCodes::Ent: {
        // Indexed like kScreens, so ENT opens the list the shown screen names: [MMSI1] the
        // individual list, [MMSI2] the telephone list, [GOMMSI] the group list.
        static constexpr const MemoryList* kByScreen[] = {&kIndividualList, &kPhoneList,
                                                          &kGroupList, &kIndividualList};
        openList(c, *kByScreen[s.MemIndex % 4]);
        break;
    }
    default:
        break;
    }
}

// --- the three lists -----------------------------------------------------------------

void leaveList(Controller& c) {
    auto& s = c.state;
    s.MemIndex = 0;
    // Name entry is cleared too, so of these sections only the memory menu stays active.
    s.GroupMemMenu = s.MsiMemMenu = s.TelMemMenu = s.NameEntryMenu = false;
    s.MmsiMemMenu = true;
    LoadMemo(c, "[MMSI1]");
    // As when the menu was opened with digit 9.
    DisableDigits(c);
    c.panel.setKey(Key::Call, false);
}

// The individual or telephone entry MemIndex as it now stands in the memory.
void reportEntry(Controller& c, bool phone, bool nameTyped = false) {
    // n is the 1-based position; the report gets n - 1, the number the learner sees.
    const int n = c.state.MemIndex;
    const std::string_view section = phone ? cdu::section::TMEM : cdu::section::MSIMEM;
    const auto stored = [&](const char* prefix) {
        // Reads the ini directly, so a missing key is reported as empty text.
        return c.ini.find(section, keyOf(prefix, n)).value_or("");
    };
    ReportMemoryStored(c, phone ? "phone" : "mmsi", n - 1, stored(phone ? "MSIT" : "MSI"),
                       stored(phone ? "NMSIT" : "NMSI"), nameTyped);
}

void startNameEntry(Controller& c, const char* screen) {
    auto& s = c.state;
    LoadMemo(c, screen);
    appendEntryNumber(c, twoDigitNumber(s.MemIndex));
    s.NameEntryMenu = true;
    s.GroupMemMenu = s.MsiMemMenu = s.TelMemMenu = false;
    s.ChoiceMade = true;
    // EntryCount 8 puts the first letter at place 9. LetterStep 100 and LastLetterKey 0 leave NEXT
    // nothing to cycle until a digit is typed.
    s.LetterStep = 100;
    s.LastLetterKey = 0;
    s.EntryCount = 8;
}

// ENT while editing: the number on line 2 goes into the memory.
void saveEntry(Controller& c, const MemoryList& list) {
    auto& s = c.state;
    const std::string typed = typedPart(s, list.first, list.last);
    if (&list == &kGroupList) {
        // A group number that does not start with '0' after padding is stored empty.
        std::string number = PadAlign(typed, '*', 9, 2);
        if (number.empty() || number[0] != '0') number.clear();
        c.WriteI(cdu::section::MSIMEM, keyOf("GMSI", s.MemIndex), number);
        ReportMemoryStored(c, "group", s.MemIndex - 1, number, "");
        // MemIndex is stepped back so ShowGroupEntry, which steps forward, shows the entry just
        // edited.
        s.MemIndex = static_cast<std::uint8_t>(s.MemIndex - 1);
        ShowGroupEntry(c);
        s.MemEditMode = false;
    } else if (&list == &kIndividualList) {
        c.WriteI(cdu::section::MSIMEM, keyOf("MSI", s.MemIndex), PadAlign(typed, '*', 9, 2));
        reportEntry(c, false);
        // Individual and telephone numbers go on to name entry for the same MemIndex; group
        // entries have no names.
        startNameEntry(c, "[EDITMSIN]");
    } else {
        c.WriteI(cdu::section::TMEM, keyOf("MSIT", s.MemIndex), PadAlign(typed, ' ', 16, 2));
        reportEntry(c, true);
        startNameEntry(c, "[EDITTN]");
    }
}

// The group call takes its number from the group list: nine digits, and
// nothing is stored.
void handGroupNumberToGroupCall(Controller& c) {
    auto& s = c.state;
    // EntryCount starts at 3 in this list, so 12 means all nine places 4..12 were typed. With
    // fewer, ENT does nothing.
    if (s.EntryCount < 12) return;
    s.MemEditMode = false;
    s.GroupMemMenu = false;
    s.DialogStep = GroupListSteps::NumberTaken;
    DisableDigits(c);
    // The group call's key handler runs with ENT as if pressed there; NumberMemoryKey then sets
    // KeyCode back to None.
    s.KeyCode = KeyCodes::Ent;
    c.routines.GroupAreaKey(c);
}

void listSection(Controller& c, const MemoryList& list) {
    auto& s = c.state;
    listKeys(c);
    const int digit = digitOfKeyCode(s.KeyCode);
    if (s.KeyCode == KeyCodes::Next) {
        // NEXT after a typed number shows the entry after it, as ENT does, since the show step
        // starts from the typed MemIndex.
        forgetTypedNumber(s);
        if (!s.MemEditMode) list.show(c);
    } else if (digit >= 0) {
        if (s.MemEditMode) {
            WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
            // EntryCount is a byte, so it stops at 255 instead of wrapping to 0.
            if (s.EntryCount < 255) ++s.EntryCount;
        } else {
            TypeEntryNumber(c, digit);
        }
    } else if (s.KeyCode == KeyCodes::Clr) {
        if (s.MemEditMode) {
            stepBackInList(c, list.first, list.last);
        } else {
            // The entry at the list position is edited; a typed number outside
            // the list edits the first entry, which ENT would show for it, so
            // nothing is ever written beside the list.
            forgetTypedNumber(s);
            // For example, a typed 30 in a 25-entry list edits entry 1, and MemIndex 0 also
            // becomes 1.
            if (s.MemIndex < 1 || s.MemIndex > list.count) s.MemIndex = 1;
            // With EntryCount at first - 1, the first digit lands at list.first.
            s.EntryCount = static_cast<std::uint8_t>(list.first - 1);
            s.MemEditMode = true;
            LoadMemo(c, list.editScreen);
            // The group edit screen shows MemIndex - 1 without a leading zero, e.g. 3 for entry 4;
            // the other lists show two digits.
            appendEntryNumber(c, &list == &kGroupList ? std::to_string(s.MemIndex - 1)
                                                      : twoDigitNumber(s.MemIndex));
        }
    } else if (s.KeyCode == KeyCodes::Ent) {
        if (s.MemEditMode) {
            if (&list == &kGroupList && s.GroupCallMenu)
                handGroupNumberToGroupCall(c);
            else
                saveEntry(c, list);
        } else if (s.IndexTyped) {
            forgetTypedNumber(s);
            list.show(c);
        } else {
            // ENT with nothing typed and no edit running returns to the memory menu.
            leaveList(c);
        }
    }
}

// --- name entry ----------------------------------------------------------------------

// The letters of a digit key: the first one typed, then NEXT 1..4.
struct LetterCycle {
    char first;
    std::array<char, 4> next;
};
// Example: key 2 writes D, then NEXT gives E, F, 2 and D again. LetterStep runs 1..4 and wraps.
constexpr std::array<LetterCycle, 10> kLetterCycles = {{
    {'0', {0, 0, 0, 0}}, // key 0 has no cycle
    {'1', {'A', 'B', 'C', '1'}},
    {'D', {'E', 'F', '2', 'D'}},
    {'G', {'H', 'I', '3', 'G'}},
    {'J', {'K', 'L', '4', 'J'}},
    {'M', {'N', 'O', '5', 'M'}},
    {'P', {'Q', 'R', '6', 'P'}},
    {'S', {'T', 'U', '7', 'S'}},
    {'V', {'W', 'X', '8', 'V'}},
    {'Y', {'Z', ' ', '9', 'Y'}},
}};

constexpr int kFirstNamePlace = 9;
constexpr int kLastNamePlace = 17;

void nameEntrySection(Controller& c) {
    auto& s = c.state;
    const int digit = digitOfKeyCode(s.KeyCode);
    if (digit >= 0) {
        WriteMemoLine2(c, kLetterCycles[static_cast<std::size_t>(digit)].first, 0);
        // LetterStep 0 makes the first NEXT pick next[0].
        s.LetterStep = 0;
        s.ChoiceMade = true;
        // A full name takes no more letters, and NEXT has nothing to change.
        s.LastLetterKey = s.TemplatePos != 0 ? s.KeyCode : 0;
        if (s.EntryCount < 255) ++s.EntryCount;
    } else if (s.KeyCode == KeyCodes::Next) {
        const int key = digitOfKeyCode(s.LastLetterKey);
        if (key <= 0) return; // no letter typed yet, or the key 0
        s.LetterStep = static_cast<std::uint8_t>(s.LetterStep >= 4 ? 1 : s.LetterStep + 1);
        WriteMemoLine2(c, kLetterCycles[static_cast<std::size_t>(key)].next[s.LetterStep - 1u], 1);
    } else if (s.KeyCode == KeyCodes::Clr) {
        stepBackInList(c, kFirstNamePlace, kLastNamePlace);
        // Together with LastLetterKey 0, NEXT does nothing until the next digit sets LetterStep to
        // 0 again.
        s.LetterStep = 100;
        // The place just opened is no letter NEXT may change.
        s.LastLetterKey = 0;
    } else if (s.KeyCode == KeyCodes::Ent) {
        // When ChoiceMade is unset, this ENT only sets it and stores nothing; the next ENT stores
        // the name.
        if (!s.ChoiceMade) {
            s.ChoiceMade = true;
            s.LetterStep = 100;
            return;
        }
        // Places 9..17 hold the name: open places are removed, then the text is padded to nine
        // characters.
        const std::string name = PadAlign(typedPart(s, kFirstNamePlace, kLastNamePlace), ' ', 9, 2);
        // The telephone name screen carries "T" at character 19 of line 1.
        const bool phone = s.DisplayLine1.size() >= 19 && s.DisplayLine1[18] == 'T';
        s.MemEditMode = false;
        s.NameEntryMenu = false;
        if (phone) {
            c.WriteI(cdu::section::TMEM, keyOf("NMSIT", s.MemIndex), name);
            reportEntry(c, true, true);
            // As in saveEntry, MemIndex is stepped back so the show function shows the entry just
            // named, with its list active again.
            s.MemIndex = static_cast<std::uint8_t>(s.MemIndex - 1);
            s.TelMemMenu = true;
            ShowTelEntry(c);
        } else {
            c.WriteI(cdu::section::MSIMEM, keyOf("NMSI", s.MemIndex), name);
            reportEntry(c, false, true);
            s.MemIndex = static_cast<std::uint8_t>(s.MemIndex - 1);
            s.MsiMemMenu = true;
            ShowMsiEntry(c);
        }
        listKeys(c);
    }
}

// --- reply to a received routine call -----------------------------------------------------

constexpr const char* kReasonLine1 = "    unable to comply";
constexpr const char* kPage4NoReason = "    no reason given";

struct Reason {
    const char* art;
    const char* answerScreen;
};
// In paging order, one reason to each line; the answer screen is chosen by
// the stored reason.
constexpr const char* kReasonLines[] = {"          busy", "   equipment disabled",
                                        "   channel not useable", kPage4NoReason};
// Paired by index with kReasonLines, whose size the static_assert keeps equal. The reason line
// shown at ListStep n stores art n, and that art picks the answer screen.
constexpr Reason kReasons[] = {{"busy", "[RUF9]"},
                               {"equipment disabled", "[RUF7]"},
                               {"channel not useable", "[RUF8]"},
                               {"unable", "[RUF6]"}};
static_assert(std::size(kReasons) == std::size(kReasonLines));

// The answer screen: an acceptance, or the refusal with its reason. An
// unknown reason shows nothing new.
void showAnswerScreen(Controller& c) {
    // With ChoiceMade unset, [RUF2] is shown and no stored reason is consulted.
    if (!c.state.ChoiceMade) {
        LoadMemo(c, "[RUF2]");
        return;
    }
    const std::string art = c.ReadI(cdu::ReplyReason);
    // If the stored reason matches no art, the display keeps its current screen.
    for (const auto& r : kReasons)
        if (art == r.art) LoadMemo(c, r.answerScreen);
}

void startTransmission(Controller& c) {
    c.panel.showAnimation(true);
}

void openReplyChannelEntry(Controller& c) {
    auto& s = c.state;
    LoadMemo(c, "[DRSI3]");
    s.EntryCount = 0;
    s.SimState = ReplySteps::Sim::ChannelEntry;
    EnableDigits(c);
    setKeys(c, {Key::Clr, Key::Ent}, true);
    c.panel.setKey(Key::Call, false);
}

bool needsWorkingChannel(const ControllerState& s) {
    // A working channel is asked for only when the call came without one and key 1 was not chosen;
    // key 1 sets ReplyKeyOne.
    return s.SimState == ReplySteps::Sim::NoChannelGiven && !s.ReplyKeyOne;
}

void sendReply(Controller& c) {
    auto& s = c.state;
    // With RadioControl the reply goes out at once on channel 70. Otherwise [SOS2] waits for ENT,
    // which sends from ReadyToSend.
    if (s.RadioControl) {
        tuneChannel70(c);
        showAnswerScreen(c);
        if (s.ChoiceMade) c.panel.setKey(Key::Next, false);
        if (needsWorkingChannel(s)) {
            openReplyChannelEntry(c);
            return;
        }
        startTransmission(c);
        ReportReplySent(c);
        BeepOFF(c);
        // Timer9 follows a direct transmission here; Timer8 is started from ENT at ReadyToSend
        // when key 1 was not chosen.
        c.timers.start(TimerId::Timer9);
        return;
    }
    if (needsWorkingChannel(s)) {
        openReplyChannelEntry(c);
        return;
    }
    LoadMemo(c, "[SOS2]");
    BeepON(c);
    c.panel.setKey(Key::Ent, true);
    s.DialogStep = ReplySteps::ReadyToSend;
    c.panel.setKey(Key::Next, false);
}

void reviewPage(Controller& c) {
    static constexpr ReviewPage kPages[] = {
        {.screen = "[RUF4]", .disable = keyMask({Key::Clr, Key::Ent})},
        {.line1 = "   radio station MMSI#",
         .fixed = "       211222440",
         .disable = keyMask({Key::Clr, Key::Ent})},
        {.line1 = "       priority",
         .fixed = "       routine",
         .disable = keyMask({Key::Clr, Key::Ent})},
        {.line1 = "    additional info",
         .fixed = kPage4NoReason,
         .enable = keyMask({Key::Clr, Key::Ent})},
    };
    auto& s = c.state;
    // ListStep cycles 1..4. Page 4 also stores the reason "unable" and makes the dialog ready to
    // send, so ENT there takes the page-4 branch in replySection.
    s.ListStep = static_cast<std::uint8_t>(s.ListStep >= 4 ? 1 : s.ListStep + 1);
    s.DialogStep = ReplySteps::ReviewPages;
    showReviewPage(c, kPages[s.ListStep - 1u]);
    if (s.ListStep == 4) {
        c.WriteI(cdu::ReplyReason, "unable");
        s.DialogStep = ReplySteps::ReadyToSend;
        s.ChoiceMade = true;
    }
}

void replySection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const auto step = s.DialogStep;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Call:
        // CALL first opens the answer choice with keys 1 and 0; CALL again at Answering sends.
        if (step == ReplySteps::CallShown) {
            LoadMemo(c, "[RUF1]");
            setKeys(c, {Key::D1, Key::D0}, true);
            p.setKey(Key::Call, false);
            s.DialogStep = ReplySteps::Answering;
        } else if (step == ReplySteps::Answering) {
            sendReply(c);
        }
        break;
    case KeyCodes::Next:
        // Outside the reason list NEXT pages the review. In the working channel step it shows
        // [RUF4] and resets the reason to unable; in the reason list it advances the line and
        // stores the matching art.
        if (!s.ReasonListActive) {
            reviewPage(c);
        } else if (step == ReplySteps::WorkingChannel) {
            LoadMemo(c, "[RUF4]");
            c.WriteI(cdu::ReplyReason, "unable");
        } else if (step == ReplySteps::ReasonList) {
            setMemoLines(c, kReasonLine1, nextInList(c, kReasonLines));
            c.WriteI(cdu::ReplyReason, kReasons[s.ListStep - 1u].art);
            p.setKey(Key::Ent, true);
        }
        break;
    case KeyCodes::Clr:
        // Only the working channel entry steps back at step 16: the ready
        // screen shown there has no places to open.
        if (step == ReplySteps::Answering && s.SimState == ReplySteps::Sim::ChannelEntry) {
            // The channel fills places 11 and 12. EntryCount is clamped to 1 or 2, and place 10 +
            // EntryCount is opened. Example: after two digits CLR opens 12 and leaves 1, the next
            // opens 11 and leaves 0, and a further one opens 11 again.
            s.EntryCount = s.EntryCount > 1 ? 2 : 1;
            setWorkLine2(c, replaceAt(s.DisplayLine2, s.EntryCount + 10u, '_', kDisplayLineMax));
            --s.EntryCount;
        } else if (step == ReplySteps::ReadyToSend || step == ReplySteps::ReviewPages) {
            // CLR on the ready screen or a review page starts the reason list over with ListStep 0
            // and the reason preset to unable.
            setMemoLines(c, "   unable to comply", "   no reason given");
            s.ListStep = 0;
            s.ReasonListActive = true;
            p.setKey(Key::Ent, true);
            c.WriteI(cdu::ReplyReason, "unable");
            s.DialogStep = ReplySteps::ReasonList;
        }
        break;
    case KeyCodes::Ent:
        if (step == ReplySteps::Answering) {
            // Only a complete working channel is taken; the ready screen's
            // line 2 is no channel.
            if (s.SimState != ReplySteps::Sim::ChannelEntry || s.DisplayLine2.size() < 12 ||
                posOf(s.DisplayLine2, '_') != 0)
                break;
            s.SimState = 0;
            c.WriteI(cdu::ReplyChannel, s.DisplayLine2.substr(10, 2));
            LoadMemo(c, "[DRSI4]");
            // The keypad is locked, CLR is switched off and CALL on, so the next CALL at Answering
            // sends the reply.
            LockKeypad(c);
            p.resetHintVisible = false;
            p.setKey(Key::Clr, false);
            p.setKey(Key::Call, true);
        } else if (step == ReplySteps::ReasonList) {
            setMemoLines(c, "   working channel", "        CH 72");
            s.DialogStep = ReplySteps::WorkingChannel;
            p.setKey(Key::Next, true);
            s.ReasonListActive = false;
            s.ListStep = 0;
        } else if (step == ReplySteps::WorkingChannel) {
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Next, false);
            p.setKey(Key::Call, true);
            s.ChoiceMade = true;
            s.DialogStep = ReplySteps::Answering;
            s.ListStep = 0;
        } else if (step == ReplySteps::ReadyToSend) {
            BeepOFF(c);
            if (s.ChoiceMade && line(c, 1) == kPage4NoReason) {
                // ENT on review page 4: back to the ready screen.
                LoadMemo(c, "[DRSI4]");
                s.DialogStep = ReplySteps::Answering;
                p.setKey(Key::Next, false);
                break;
            }
            showAnswerScreen(c);
            startTransmission(c);
            ReportReplySent(c);
            // Key 1 goes on to Timer9. Otherwise Timer8 starts with the beep and shows the channel
            // screen when it fires.
            if (s.ReplyKeyOne) {
                c.timers.start(TimerId::Timer9);
            } else {
                c.timers.start(TimerId::Timer8);
                BeepON(c);
            }
        } else if (step == ReplySteps::ChannelShown) {
            // ENT on the shown channel screen ends the dialog with a controller reset.
            ControllerReset(c);
        }
        break;
    default:
        if (digit < 0) break;
        // In channel entry every digit is typed. Otherwise only 1 and 0 choose, and both keys are
        // then switched off.
        if (s.SimState == ReplySteps::Sim::ChannelEntry) {
            WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
            if (s.EntryCount < 255) ++s.EntryCount;
        } else if (digit == 1) {
            LoadMemo(c, "[DRSI4]");
            setKeys(c, {Key::D0, Key::D1}, false);
            p.setKey(Key::Next, true);
            s.ListStep = 0;
            s.ReplyKeyOne = true;
            p.setKey(Key::Call, true);
            s.ChoiceMade = true;
            s.ReasonListActive = false;
            c.WriteI(cdu::ReplyReason, "unable");
        } else if (digit == 0) {
            LoadMemo(c, "[DRSI4]");
            setKeys(c, {Key::D0, Key::D1}, false);
            p.setKey(Key::Call, true);
            // Key 0 leaves NEXT as it stands.
            s.ReplyKeyOne = false;
            s.ReasonListActive = false;
        }
        break;
    }
}

// --- telephone call --------------------------------------------------------------------

// The place CLR opens next in the dial number: the first open place, or the
// one after the last. The entry check looks only at the first 20
// characters, and the dial number runs to character 21.
int dialCursor(const ControllerState& s) {
    const auto pos = posOf(s.DisplayLine2, '_');
    // posOf is 1-based and 0 when no place is open. Example: digits at places 6 and 7 leave 8
    // first open, so EntryCursor becomes 8 and CLR opens 7; a full number gives 22, and CLR opens
    // 21.
    return pos != 0 ? static_cast<int>(pos) : 22;
}

constexpr int kFirstDialPlace = 6;

void transmitPhoneCall(Controller& c) {
    auto& s = c.state;
    LoadMemo(c, "[TEL2]");
    BeepOFF(c);
    c.timers.start(TimerId::Timer10); // the coast station answers
    s.ListStep = 0;
    c.panel.setKey(Key::Ent, false);
    startTransmission(c);
}

void phoneReviewPage(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    // PhonePage runs 1..4 and wraps to 1 after 4.
    if (s.PhonePage > 3) s.PhonePage = 0;
    ++s.PhonePage;
    if (s.CallFromMemMenu) p.setKey(Key::Ent, true);
    switch (s.PhonePage) {
    case 1:
        // SubState 10 marks the first review page, so ENT at Ready returns to the ready screen
        // instead of transmitting.
        s.SubState = 10;
        p.setKey(Key::Ent, true);
        LoadMemo(c, "[DRSI2]");
        p.setKey(Key::Call, false);
        DisableDigits(c);
        break;
    case 2:
        setMemoLines(c, " radio station MMSI#", "      " + c.ReadI(cdu::PhoneCoastMmsi));
        break;
    case 3:
        s.PageFlag = true;
        // The stored dial number still holds its open places; they are removed for this page.
        setMemoLines(c, "       dialnumber",
                     centred(RemoveChar(c.ReadI(cdu::PhoneNumber), '_'), 22));
        break;
    default:
        if (s.CallFromMemMenu) {
            LoadMemo(c, "[callCC]");
        } else {
            LoadMemo(c, "[DRSI4]");
            p.setKey(Key::Call, true);
        }
        p.setKey(Key::Ent, true);
        EnableDigits(c);
        break;
    }
}

void phoneSection(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    const auto step = s.DialogStep;
    const int digit = digitOfKeyCode(s.KeyCode);
    switch (s.KeyCode) {
    case KeyCodes::Ent:
        if (step == PhoneSteps::Start) {
            loadMmsiTemplate(c, "[DRSI13]");
            EnableDigits(c);
            p.setKey(Key::Clr, true);
            // The review pages come once the call is complete.
            p.setKey(Key::Next, false);
            s.DialogStep = PhoneSteps::CoastStation;
        } else if (step == PhoneSteps::CoastStation) {
            // ENT waits until no place of the coast station MMSI is open.
            if (posOf(s.DisplayLine2, '_') != 0) break;
            RecordStep(c, 2);
            c.WriteI(cdu::PhoneCoastMmsi, RemoveBlanks(s.DisplayLine2));
            LoadMemo(c, "[TEL1]");
            // Dial digits start at place 6, and CLR never opens a place before it.
            s.EntryCursor = kFirstDialPlace;
            s.DialogStep = PhoneSteps::DialNumber;
        } else if (step == PhoneSteps::DialNumber) {
            c.WriteI(cdu::PhoneNumber, s.DisplayLine2);
            p.setKey(Key::Clr, false);
            setWorkLine2(c, RemoveChar(s.DisplayLine2, '_'));
            RecordStep(c, 3);
            if (s.CallFromMemMenu) {
                LoadMemo(c, "[callCC]");
                p.setKey(Key::Next, true);
            } else {
                LoadMemo(c, "[DRSI4]");
                setKeys(c, {Key::Call, Key::Next}, true);
            }
            p.setKey(Key::Ent, false);
            s.DialogStep = PhoneSteps::Ready;
        } else if (step == PhoneSteps::Ready) {
            // When the call was started from the memory menu, ENT at Ready stays on [callCC] and
            // restarts the review pages.
            if (s.CallFromMemMenu) {
                LoadMemo(c, "[callCC]");
                s.PhonePage = 0;
                EnableDigits(c);
            } else if (s.SubState == 10) {
                // ENT on the first review page: back to the ready screen.
                s.SubState = 0;
                s.PhonePage = 0;
                p.setKey(Key::Ent, false);
                LoadMemo(c, "[DRSI4]");
                p.setKey(Key::Call, true);
            } else {
                transmitPhoneCall(c);
            }
        } else if (step == PhoneSteps::Done) {
            ControllerReset(c);
        }
        break;
    case KeyCodes::Clr:
        // In the coast station step CLR acts only while EntryCursor is past 4.
        if (step == PhoneSteps::CoastStation && s.EntryCursor > 4) {
            stepBackInEntry(c);
            p.setKey(Key::Ent, false);
        } else if (step == PhoneSteps::DialNumber && s.EntryCursor > kFirstDialPlace) {
            --s.EntryCursor;
            setWorkLine2(c, replaceAt(s.DisplayLine2, static_cast<std::size_t>(s.EntryCursor), '_',
                                      kDisplayLineMax));
        }
        break;
    case KeyCodes::Next:
        if (step == PhoneSteps::Ready) phoneReviewPage(c);
        break;
    case KeyCodes::Call:
        LogSentCall(c, 1);
        // After CALL, ENT confirms the transmission, even from a review page.
        s.SubState = 0;
        // With RadioControl CALL transmits at once. Otherwise [SOS2] waits, and ENT at Ready then
        // transmits because SubState was cleared.
        if (s.RadioControl) {
            tuneChannel70(c);
            transmitPhoneCall(c);
        } else {
            LoadMemo(c, "[SOS2]");
            BeepON(c);
            p.setKey(Key::Ent, true);
            p.setKey(Key::Next, false);
        }
        break;
    default:
        if (digit < 0) break;
        if (step == PhoneSteps::Ready) {
            // A digit on the ready screen hands over to saving, and nothing is typed.
            handOverToSave(c);
            return;
        }
        WriteMemoLine2(c, static_cast<char>('0' + digit), 0);
        CheckEntry(c);
        if (step == PhoneSteps::DialNumber) s.EntryCursor = dialCursor(s);
        // In the coast station step ENT follows the entry check's EntryOpen; in the dial number
        // step it is on after every digit.
        p.setKey(Key::Ent, !s.EntryOpen || step == PhoneSteps::DialNumber);
        s.EntryActive = false;
        break;
    }
}

} // namespace

void installNumberMemoryTimers(Controller& c) {
    // Timer8 runs Timer8Timer at an interval of 1000.
    c.installTimer(TimerId::Timer8, 1000, Timer8Timer);
}

void Timer8Timer(Controller& c) {
    // It stops itself at once, so it fires once per start.
    c.timers.stop(TimerId::Timer8);
    // Channel 72 when none was stored.
    const std::string channel = c.ReadI(cdu::ReplyChannel, "72");
    LoadMemo(c, "[RUF3]");
    if (!channel.empty()) setWorkLine2(c, "     channel#: " + channel);
    // ChannelShown makes the next ENT reset the controller.
    c.state.DialogStep = ReplySteps::ChannelShown;
}

void NumberMemoryKey(Controller& c) {
    auto& s = c.state;
    // Returns without touching KeyCode when none of these sections is open.
    if (!(s.MmsiMemMenu || s.MsiMemMenu || s.TelMemMenu || s.NameEntryMenu || s.GroupMemMenu ||
          s.ReplyMenu || s.PhoneMenu))
        return;
    // Each active section uses the key up; a section a key switched on
    // further down waits for the next key.
    const auto section = [&](bool active, auto&& handle) {
        if (!active || s.KeyCode == KeyCodes::None) return;
        handle();
        s.KeyCode = KeyCodes::None;
    };
    // The first active section in this order takes the key. Example: ENT in the memory menu opens
    // the individual list, but KeyCode is already None, so the list does not act on the same ENT.
    section(s.MmsiMemMenu, [&] { memoryMenuSection(c); });
    section(s.GroupMemMenu, [&] { listSection(c, kGroupList); });
    section(s.MsiMemMenu, [&] { listSection(c, kIndividualList); });
    section(s.TelMemMenu, [&] { listSection(c, kPhoneList); });
    section(s.NameEntryMenu, [&] { nameEntrySection(c); });
    section(s.ReplyMenu, [&] { replySection(c); });
    section(s.PhoneMenu, [&] { phoneSection(c); });
}

} // namespace brelvox
