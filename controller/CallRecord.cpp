/*
 * Keeps the records of composed and sent calls in the controller's ini store: the protocol (one
 * key per step, two display lines joined by kProtSeparator), a sent-call log of five entries, the
 * prepared-call memories and the detail views that page through a stored entry. RecordStep writes
 * the protocol while a call is composed and sets the type code; LogSentCall and WritePreparedCall
 * read that protocol back through P and FieldOf and store each field as its name from kCallFields
 * plus the entry number. SentCallListLines and ShowDetailPage read those fields back for the
 * display. State fields such as ProtTypeCode, LoggedKind, LogIndex, MemSlot and the View fields
 * carry data between these calls.
 */
#include "CallRecord.h"
#include "StateKeys.h"

#include "Controller.h"
#include "Display.h"
#include "EventReports.h"
#include "Power.h"
#include "Text.h"

#include <charconv>
#include <vector>

namespace brelvox {
namespace {

std::string num(int n) {
    return std::to_string(n);
}

// A stored value as it stands (no 80-character cut): copies must not shorten.
std::string raw(Controller& c, std::string_view section, const std::string& key) {
    return c.ini.find(section, key).value_or("");
}

// The key is the field name followed by the entry number: "MO" and 3 give "MO3".
std::string field(Controller& c, std::string_view section, const char* name, int i) {
    return c.ReadI(section, std::string(name) + num(i), "");
}

void putField(Controller& c, std::string_view section, const char* name, int i,
              const std::string& value) {
    c.WriteI(section, std::string(name) + num(i), value);
}

void clearEntry(Controller& c, std::string_view section, int i) {
    for (const char* f : kCallFields)
        putField(c, section, f, i, "");
}

// Each field of kCallFields is written, empty ones included, so the target entry ends up as a copy
// with nothing of its earlier content left.
void copyEntry(Controller& c, std::string_view from, int i, std::string_view to, int j) {
    for (const char* f : kCallFields)
        c.WriteI(to, std::string(f) + num(j), raw(c, from, std::string(f) + num(i)));
}

// Field f of protocol step n.
std::string P(Controller& c, int n, int f) {
    // Step n is stored under the key n; field 1 is the first display line, field 2 the second.
    return FieldOf(c.ReadI(cdu::section::PROT, num(n), ""), kProtSeparator, f);
}

// Empty or non-numeric text gives 0, which the list view shows as "no sent call".
int typeCodeOf(const std::string& text) {
    return wholeNumber(text).value_or(0);
}

std::string priorityOr(Controller& c, const char* fallback) {
    const std::string prio = c.ReadI(cdu::SafetyPriority);
    return prio.empty() ? fallback : prio;
}

} // namespace

// Fields are counted from 1. FieldOf("a:b:c", ':', 2) gives "b"; with n = 4 only two separators
// are found, so the result is empty, as it is for n < 1 or an empty text.
std::string FieldOf(std::string_view text, char separator, int n) {
    if (text.empty() || n < 1) return {};
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const auto sep = text.find(separator, start);
        if (sep == std::string_view::npos) return {};
        start = sep + 1;
    }
    const auto end = text.find(separator, start);
    // The last field runs to the end of the text.
    if (end == std::string_view::npos) return std::string(text.substr(start));
    return std::string(text.substr(start, end - start));
}

// Only an exact match is shortened; any other nature comes back unchanged.
std::string abbreviatedNature(std::string_view nature) {
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"fire, explosion", "fire, expl"},   {"danger of capsizing", "capsizing"},
        {"disabled and adrift", "disabled"}, {"abandoning ship", "abandoning"},
        {"person over board", "over board"},
    };
    for (const auto& [longForm, shortForm] : kShort)
        if (nature == longForm) return std::string(shortForm);
    return std::string(nature);
}

// Pads on the left only, with (width - length) / 2 + 1 blanks: "routine" (7) at width 23 gets 9. A
// value longer than the width is returned as it is.
std::string centred(std::string_view value, int width) {
    if (static_cast<int>(value.size()) > width) return std::string(value);
    return std::string(static_cast<std::size_t>((width - static_cast<int>(value.size())) / 2 + 1),
                       ' ') +
           std::string(value);
}

// --- the protocol ------------------------------------------------------------

void RecordStep(Controller& c, std::uint8_t step) {
    auto& s = c.state;
    if (step >= 50) {
        // The distress alert records its nature and position in one go.
        c.WriteI(cdu::ProtocolLine7,
                 std::string("select nat of distr") + kProtSeparator + "undesignate");
        const std::string lat = c.ReadI(cdu::GpsLatitude);
        std::string text;
        // An empty latitude or the unset pattern counts as no position.
        if (lat.empty() || lat == "__:___")
            text = "no position    ";
        else
            text = lat + " " + c.ReadI(cdu::GpsLongitude) + " ";
        auto now = c.clock.now();
        // With the set clock in use, the time carries the user's offset.
        if (s.UseSetClock) now += std::chrono::milliseconds(s.ClockOffsetMs);
        text += formatHhNn(now) + kProtSeparator + "edit: CLR  accept: ENT";
        c.WriteI(cdu::ProtocolLine8, text);
    } else {
        c.WriteI(cdu::section::PROT, num(step),
                 c.panel.display[0] + kProtSeparator + c.panel.display[1]);
    }

    const std::string& line2 = c.panel.display[1];
    if (step == 1) {
        // Matched against the display text exactly, leading blanks included.
        static constexpr std::pair<std::string_view, std::uint8_t> kList1[] = {
            {"     dialphone call", 2},
            {"     selective call", 3},
            {"     all ships call", 4},
            {"      special  call", 5}};
        for (const auto& [text, code] : kList1)
            if (line2 == text) s.ProtTypeCode = code;
    } else if (step == 5) {
        static constexpr std::string_view kList2[] = {
            "        group call",    "  geographic area call", "      polling call",
            "    position request",  "   medical transport",   "      neutral craft",
            "   distress relay all", "   distress relay sel"};
        // The index in list 2 gives the code: "    position request" is index 3, so 54.
        for (std::size_t i = 0; i < std::size(kList2); ++i)
            if (line2 == kList2[i]) s.ProtTypeCode = static_cast<std::uint8_t>(51 + i);
    }
    // The code stored before this step; it falls back to "5" when the key is missing.
    const std::string stored = c.ReadI(cdu::ProtocolTypeCode, "5");
    // A nature of distress makes a distress alert, unless a call of the
    // 51-58 family is being composed.
    if ((step == 7 || step == 55) && (stored.empty() || stored[0] != '5')) s.ProtTypeCode = 1;
    c.WriteI(cdu::ProtocolTypeCode, num(s.ProtTypeCode));
}

// --- the sent-call log ---------------------------------------------------------

void LogSentCall(Controller& c, std::uint8_t kind) {
    auto& s = c.state;
    // A repeated transmission adds no log entry.
    if (s.ResendCall) return;
    const std::string log{cdu::section::CallWas};
    // Some calls log twice per transmission: the distress alert (when it is
    // sent and when the radio is tuned), the relay (5, then 4 in the same
    // key) and the special calls (7, then 9). Only that second logging
    // completes entry 0; any other logging is a transmission of its own, even
    // when no reset came between them.
    const bool sameTransmission = (s.LoggedKind == 6 && kind == 6) ||
                                  (s.LoggedKind == 5 && kind == 4) ||
                                  (s.LoggedKind == 7 && kind == 9);
    if (!sameTransmission) {
        // A new transmission: everything moves down one place, the oldest of
        // the five drops off, and entry 0 starts empty.
        for (int i = 3; i >= 0; --i)
            copyEntry(c, log, i, log, i + 1);
        clearEntry(c, log, 0);
    }
    // Remembered so the next logging can tell whether it completes this entry.
    s.LoggedKind = kind;
    auto put = [&](const char* f, const std::string& v) { putField(c, log, f, 0, v); };
    const auto orDefault = [](const std::string& v, const char* d) {
        return v.empty() ? std::string(d) : v;
    };
    // Resp keeps the kind of logging that made the entry.
    put("Resp", num(kind));
    switch (kind) {
    case 1:
        put("Typ", P(c, 1, 2));
        put("MSI", RemoveBlanks(P(c, 2, 2)));
        put("Tel", FieldOf(c.ReadI(cdu::ProtocolLine3), ':', 2));
        break;
    case 2:
    case 7:
        put("Typ", P(c, 1, 2));
        put("CH", orDefault(P(c, 4, 2), "no information"));
        put("MSI", P(c, 2, 2));
        put("Prio", priorityOr(c, "routine"));
        break;
    case 3:
        put("Typ", P(c, 1, 2));
        put("CH", orDefault(P(c, 4, 2), "no information"));
        put("MSI", kOwnMmsi);
        put("Prio", orDefault(P(c, 10, 2), "safety"));
        break;
    case 4:
    case 5:
        put("Typ", P(c, 1, 2));
        // Only the relay to one station (kind 5) stores the addressee from step 9.
        if (kind == 5) put("MSI", P(c, 9, 2));
        put("Pos", P(c, 8, 1));
        put("SiD", P(c, 6, 2));
        put("ToD", P(c, 7, 2));
        break;
    case 6:
        put("Typ", "distress");
        put("MSI", P(c, 9, 2));
        put("Pos", P(c, 8, 1));
        put("SiD", kOwnMmsi);
        put("ToD", P(c, 7, 2));
        put("TC", "1");
        break;
    case 8:
        put("Typ", P(c, 1, 2));
        put("CH", orDefault(P(c, 4, 2), "no information"));
        put("MSI", c.ReadI(cdu::AreaAll));
        put("Prio", priorityOr(c, "routine"));
        break;
    case 9:
        put("Typ", P(c, 1, 2));
        put("MSI", RemoveBlanks(P(c, 2, 2)));
        put("Prio", priorityOr(c, "routine"));
        break;
    default:
        break;
    }
    // Every kind ends with the protocol's current type code and the second line of step 5.
    put("TC", c.ReadI(cdu::ProtocolTypeCode));
    put("SU", P(c, 5, 2));
    ReportCallSent(c, sameTransmission);
}

void WriteProtocolStep(Controller& c, int step, std::string_view line1, std::string_view line2) {
    c.WriteI(cdu::section::PROT, num(step),
             std::string(line1) + kProtSeparator + std::string(line2));
}

std::string ReceivedAlertShip(Controller& c) {
    // The received alert's ship comes from the detail section keyed by LogIndex, with a fixed MMSI
    // when none is stored.
    return c.ReadI(cdu::section::NotDetail, "msi" + num(c.state.LogIndex), "211234560");
}

// Writes protocol steps 1 and 5 to 9 as composing the relay would, sets type code 57 or 58, then
// logs it as kind 4 (to all) or 5 (to one station).
void LogReceivedAlertRelay(Controller& c, bool toAll) {
    auto& s = c.state;
    const std::string n = num(s.LogIndex);
    const auto detail = [&](const char* key) {
        return c.ReadI(cdu::section::NotDetail, key + n, "");
    };
    WriteProtocolStep(c, 1, "     type of call", "      special  call");
    WriteProtocolStep(c, 5, "     type of call",
                      toAll ? "   distress relay all" : "   distress relay sel");
    WriteProtocolStep(c, 6, "    ship in distress", ReceivedAlertShip(c));
    const std::string nature = detail("nat");
    WriteProtocolStep(c, 7, "select nat of distr", nature.empty() ? "undesignate" : nature);
    const std::string pos = detail("pos");
    // The position goes into the first line, where LogSentCall and WritePreparedCall read it with
    // P(c, 8, 1).
    WriteProtocolStep(c, 8, pos.empty() ? "no position" : pos, "");
    if (!toAll) WriteProtocolStep(c, 9, "  radio station MMSI #", c.ReadI(cdu::SafetyAddress));
    s.ProtTypeCode = toAll ? 57 : 58;
    c.WriteI(cdu::ProtocolTypeCode, num(s.ProtTypeCode));
    LogSentCall(c, toAll ? 4 : 5);
}

// --- memories --------------------------------------------------------------------

void ShowMemorySlot(Controller& c, std::string_view section, int n) {
    // Ent is enabled first; only an empty slot may disable it again below.
    c.panel.setKey(Key::Ent, true);
    const std::string mo = field(c, section, "MO", n);
    // The prepared-call section labels slots "TX" and the number; the other gets "R" with a zero
    // below 10: slot 3 gives "R03", slot 12 "R12".
    const std::string label =
        section == cdu::section::CallV ? "TX" + num(n) : (n < 10 ? "R0" : "R") + num(n);
    if (!mo.empty()) {
        setMemoLines(c, mo, field(c, section, "MU", n));
        return;
    }
    setMemoLines(c, label + ": no saved call", " ");
    // While a memory menu is open an empty slot cannot be taken with Ent, except in menu state 4.
    if (c.state.MemMenuState > 0) c.panel.setKey(Key::Ent, false);
    if (c.state.MemMenuState == 4) c.panel.setKey(Key::Ent, true);
}

void ClearMemorySlot(Controller& c, std::string_view section, int n) {
    clearEntry(c, section, n);
    // The reset follows the clearing so the panel leaves the cleared slot.
    ControllerReset(c);
}

void CopySlotToScratch(Controller& c, std::string_view section, int n) {
    // The scratch section keeps the entry at the same number it had in its slot.
    copyEntry(c, section, n, "CallTmP", n);
}

void CopyScratchToSlot(Controller& c, std::string_view section, int n) {
    // The source is the scratch entry at MemSlot, not at n, so a call can move to another slot
    // number.
    const int from = c.state.MemSlot;
    copyEntry(c, "CallTmP", from, section, n);
    std::string mo = raw(c, "CallTmP", "MO" + num(from));
    // The third character of the MO line is the slot digit: "TX3: ..." copied to slot 5 becomes
    // "TX5: ...". A line shorter than three characters stays as copied.
    if (mo.size() >= 3) {
        mo.replace(2, 1, num(n));
        putField(c, section, "MO", n, mo);
    }
}

// Stores the composed call in prepared-call slot n, taking its fields from the protocol by type
// code; codes not handled below leave only TC.
void WritePreparedCall(Controller& c, int n) {
    const std::string slot{cdu::section::CallV};
    // The slot takes the new call whole: nothing of a call stored there before stays.
    clearEntry(c, slot, n);
    const std::string tcText = c.ReadI(cdu::ProtocolTypeCode);
    putField(c, slot, "TC", n, tcText);
    auto put = [&](const char* f, const std::string& v) { putField(c, slot, f, n, v); };
    const std::string tx = "TX" + num(n) + ": ";
    const int tc = typeCodeOf(tcText);
    auto channelOf3 = [&] {
        const std::string ch = P(c, 4, 2);
        return ch.empty() ? std::string("no information") : ch;
    };
    switch (tc) {
    case 1: {
        const std::string nature = StripBoth(P(c, 7, 2));
        put("ToD", nature);
        put("Typ", abbreviatedNature(nature));
        put("Pos", P(c, 8, 1));
        // The MO line is the label, the address, the channel and "S"; MU is the second line shown
        // with it.
        put("MO", tx + kOwnMmsi + "; CH16; S");
        put("MU", "distress " + abbreviatedNature(nature));
        break;
    }
    case 2: {
        const std::string msi = RemoveBlanks(P(c, 2, 2));
        put("MSI", msi);
        put("Tel", RemoveChar(P(c, 3, 2), '_'));
        put("MO", tx + msi + "; CH72; S");
        put("MU", "dialphone call");
        break;
    }
    case 3:
    case 51: {
        const std::string ch = channelOf3();
        // A missing channel shows as "CH__" in the MO line while the CH field keeps "no
        // information".
        const std::string chan = ch == "no information" ? "CH__" : StripLeft(ch);
        const std::string msi = RemoveBlanks(P(c, 2, 2));
        const std::string prio = priorityOr(c, "routine");
        put("Typ", P(c, 1, 2));
        put("CH", ch);
        put("MSI", msi);
        put("Prio", prio);
        if (tc == 51) put("SU", P(c, 5, 2));
        put("MO", tx + msi + "; " + chan + ";S");
        put("MU", (tc == 51 ? "group call " : "sel call ") + prio);
        break;
    }
    case 4: {
        // Here the blanks are removed from the channel before the fallback, unlike the channelOf3
        // cases.
        std::string ch = RemoveBlanks(P(c, 4, 2));
        if (ch.empty()) ch = "no information";
        const std::string chan = ch == "no information" ? "CH__" : ch;
        const std::string prio = RemoveBlanks(P(c, 10, 2));
        put("Typ", P(c, 1, 2));
        put("CH", ch);
        put("MSI", kOwnMmsi);
        put("Prio", prio);
        put("MO", tx + kOwnMmsi + "; " + chan + "; S");
        put("MU", "all ships " + prio);
        break;
    }
    case 52: {
        const std::string ch = channelOf3();
        const std::string chan = ch == "no information" ? "CH__" : StripLeft(ch);
        const std::string prio = priorityOr(c, "routine");
        put("Typ", P(c, 1, 2));
        put("CH", ch);
        put("MSI", c.ReadI(cdu::AreaAll));
        put("Prio", prio);
        put("SU", P(c, 5, 2));
        put("MO", tx + "area call; " + chan + ";S");
        put("MU", "area call " + prio);
        break;
    }
    case 53:
    case 54: {
        const std::string msi = RemoveBlanks(P(c, 2, 2));
        const std::string prio = priorityOr(c, "routine");
        put("MSI", msi);
        put("Prio", prio);
        put("SU", tc == 53 ? "polling call" : "position request");
        put("MO", tx + msi + "; CH__; S");
        put("MU", (tc == 53 ? "polling " : "posn rq ") + prio);
        break;
    }
    case 55:
    case 56: {
        // With no work channel the CH field becomes "CH ", which the detail view treats as no
        // channel.
        const std::string work = c.ReadI(cdu::WorkChannel);
        const std::string chan = work.empty() ? "CH__" : "CH" + work;
        const std::string prio = priorityOr(c, tc == 55 ? "urgency" : "safety");
        put("CH", "CH " + work);
        put("Prio", prio);
        put("SU", tc == 55 ? "medical transport" : "neutral transport");
        put("MO", tx + "all ships; " + chan + ";S;");
        put("MU", (tc == 55 ? "medical " : "neutral ") + prio);
        break;
    }
    case 57:
    case 58: {
        // The relay's ship in distress with blanks removed becomes its address in the MO line.
        const std::string sid = RemoveBlanks(P(c, 6, 2));
        const std::string nature = StripLeft(P(c, 7, 2));
        put("Typ", P(c, 1, 2));
        put("Pos", P(c, 8, 1));
        put("SiD", sid);
        put("ToD", nature);
        put("SU", P(c, 5, 2));
        if (tc == 58) put("MSI", P(c, 9, 2));
        put("MO", tx + sid + "; CH16; S");
        put("MU", (tc == 57 ? "relay all " : "relay sel ") + abbreviatedNature(nature));
        break;
    }
    default:
        break;
    }
}

// --- the sent-call list and the detail views ----------------------------------------

std::array<std::string, 2> SentCallListLines(Controller& c, int i) {
    // Builds the two list lines for log entry i, labelled "RP" and i; an entry whose TC is empty
    // or not a number is shown as having no sent call.
    const std::string log{cdu::section::CallWas};
    const std::string label = "RP" + num(i) + ": ";
    const int tc = typeCodeOf(field(c, log, "TC", i));
    auto f = [&](const char* name) { return field(c, log, name, i); };
    std::string l1 = c.panel.display[0];
    std::string l2;
    switch (tc) {
    case 0:
        return {label + "no sent call", ""};
    case 1:
        l1 = label + f("SiD") + "; CH16;S;";
        l2 = f("Typ") + " " + abbreviatedNature(f("ToD"));
        break;
    case 2:
        l1 = label + RemoveBlanks(f("MSI")) + "; CH16;S;";
        l2 = f("Typ");
        break;
    case 3: {
        std::string ch = RemoveBlanks(f("CH"));
        // RemoveBlanks turns "no information" into "noinformation", so that form is tested here.
        if (ch == "noinformation") ch = "CH__";
        l1 = label + RemoveBlanks(f("MSI")) + "; " + ch + ";S;";
        const std::string typ = f("Typ");
        l2 = (typ == "selective call" ? "sel call" : typ) + " " + f("Prio");
        break;
    }
    case 4: {
        std::string msi = RemoveBlanks(f("MSI"));
        // An entry without an MSI shows the own MMSI.
        if (msi.empty()) msi = kOwnMmsi;
        l1 = label + msi + "; " + RemoveBlanks(f("CH")) + ";S;";
        std::string typ = f("Typ");
        if (typ == "all ships call")
            typ = "all ships";
        else if (typ == "selective call")
            typ = "sel call";
        l2 = typ + " " + f("Prio");
        break;
    }
    case 57:
    case 58: {
        l1 = label + RemoveBlanks(f("SiD")) + "; 16;S;";
        std::string su = f("SU");
        if (su == "distress relay all")
            su = "relay all";
        else if (su == "distress relay sel")
            su = "relay sel";
        l2 = su + " " + abbreviatedNature(f("ToD"));
        break;
    }
    default:
        l2 = num(tc);
        break;
    }
    // Centred by left padding of (23 - length) / 2 blanks: "sel call routine" (16) gets 3.
    if (l2.size() < 23) l2.insert(0, (23 - l2.size()) / 2, ' ');
    return {l1, l2};
}

void ShowSentCallListLine(Controller& c) {
    // LogIndex counts from 1 on the display; log entries count from 0.
    const auto lines = SentCallListLines(c, c.state.LogIndex - 1);
    setMemoLines(c, lines[0], lines[1]);
}

namespace {

// The special calls of call-type list 2 in a detail view: the type, the
// address (MMSI, group or area) where the call has one, the priority and the
// working channel where it has one, then the end of the view. The log and the
// memories keep the same fields for them, so one table serves both.
struct SpecialCallKind {
    // The call-type code, as stored in TC.
    int code;
    const char* type;
    const char* addressLine; // nullptr: no address page
    const char* defaultPriority;
    // Whether the kind has a working-channel page.
    bool channel;
};
// Kinds 57 and 58 have their own pages in ShowDetailPage and are not in this table.
constexpr SpecialCallKind kSpecialCallKinds[] = {
    {51, "group call", "     group MMSI #", "routine", true},
    {52, "geographic area call", "    geographic area", "routine", true},
    {53, "polling call", "  radio station MMSI #", "routine", false},
    {54, "position request", "  radio station MMSI #", "routine", false},
    {55, "medical transport", nullptr, "urgency", true},
    {56, "neutral craft", nullptr, "safety", true},
};

const SpecialCallKind* specialCallKind(int typeCode) {
    for (const auto& k : kSpecialCallKinds)
        if (k.code == typeCode) return &k;
    return nullptr;
}

// The pages a special call shows before the end of the view: 1 type,
// 2 address, 3 priority, 4 channel.
std::vector<int> specialCallPages(const SpecialCallKind& kind) {
    // Code 53 gives {1, 2, 3}; code 55, without an address, gives {1, 3, 4}.
    std::vector<int> pages{1};
    if (kind.addressLine) pages.push_back(2);
    pages.push_back(3);
    if (kind.channel) pages.push_back(4);
    return pages;
}

} // namespace

// The number of pages includes the final one that ends the view; an unknown code keeps previous.
// Code 55 gives 3 + 1 = 4.
int detailPageCount(int typeCode, int previous) {
    switch (typeCode) {
    case 1:
        return 4;
    case 2:
        return 4;
    case 3:
        return 7;
    case 4:
        return 6;
    case 57:
        return 5;
    case 58:
        return 6;
    default:
        // A special call's pages, then the end of the view.
        if (const auto* kind = specialCallKind(typeCode))
            return static_cast<int>(specialCallPages(*kind).size()) + 1;
        return previous;
    }
}

// Digits are enabled again in every menu state; only states 6 and 4 load a memo as well.
void EndDetailView(Controller& c) {
    EnableDigits(c);
    if (c.state.MemMenuState == 6)
        LoadMemo(c, "[callCC]");
    else if (c.state.MemMenuState == 4)
        LoadMemo(c, "[DRSI4]");
}

namespace {

// One page of a special call's detail view (kSpecialCallKinds).
template <class Field>
void showSpecialCallPage(Controller& c, int typeCode, int page, const Field& f) {
    const SpecialCallKind* kind = specialCallKind(typeCode);
    if (!kind) return;
    const std::vector<int> pages = specialCallPages(*kind);
    // The page after the last content page is the end of the view.
    if (page < 1 || page > static_cast<int>(pages.size())) {
        EndDetailView(c);
        return;
    }
    // The page number is an index into the kind's page list; 4, the channel, falls to default.
    switch (pages[static_cast<std::size_t>(page - 1)]) {
    case 1:
        setMemoLines(c, "     type of call", centred(kind->type, 23));
        break;
    case 2:
        setMemoLines(c, kind->addressLine, centred(f("MSI"), 23));
        break;
    case 3: {
        const std::string prio = f("Prio");
        setMemoLines(c, "        priority",
                     centred(prio.empty() ? kind->defaultPriority : prio, 22));
        break;
    }
    default: {
        const std::string ch = f("CH");
        // Each form a stored call can hold when it has no channel, including "CH " from
        // WritePreparedCall.
        const bool none = ch.empty() || ch == "no information" || ch == "CH__" || ch == "CH ";
        setMemoLines(c, "   working channel", none ? "    no information" : centred(ch, 23));
        break;
    }
    }
}

} // namespace

// Each call moves to the next page first, wrapping from ViewPageCount back to 1; with ViewPage at
// 0 the first call shows page 1, and with a count of 4 the pages run 1, 2, 3, end, 1.
void ShowDetailPage(Controller& c) {
    auto& s = c.state;
    DisableDigits(c);
    // Without a page count nothing is shown, but digits stay disabled.
    if (s.ViewPageCount <= 0) return;
    s.ViewPage = s.ViewPage >= s.ViewPageCount ? 1 : s.ViewPage + 1;
    const std::string& section = s.ViewSection;
    // Fields are read from ViewSection at entry MemSlot.
    auto f = [&](const char* name) { return field(c, section, name, s.MemSlot); };
    const int page = s.ViewPage;
    auto lines = [&](const std::string& a, const std::string& b) { setMemoLines(c, a, b); };
    auto prioOrRoutine = [&] {
        const std::string p = f("Prio");
        return centred(p.empty() ? "routine" : p, 22);
    };
    switch (s.ViewTypeCode) {
    case 1:
        if (page == 1)
            lines("     type of call", "    distress call");
        else if (page == 2)
            lines("   nature of distress", centred(f("ToD"), 23));
        else if (page == 3) {
            const std::string pos = f("Pos");
            // A position starting with 'n' (such as "no position") gets three blanks, any other
            // two.
            lines("   distress position", (!pos.empty() && pos[0] == 'n' ? "   " : "  ") + pos);
        } else
            EndDetailView(c);
        break;
    case 2:
        if (page == 1)
            lines("     type of call", "    dialphone call");
        else if (page == 2)
            lines("  radio station MMSI #", "       " + f("MSI"));
        else if (page == 3)
            lines("       dialnumber", centred(f("Tel"), 22));
        else
            EndDetailView(c);
        break;
    case 3:
        if (page == 1)
            lines("     type of call", "    selective call");
        else if (page == 2)
            lines("  radio station MMSI #", "   " + f("MSI"));
        else if (page == 3)
            lines("        priority", prioOrRoutine());
        else if (page == 4)
            LoadMemo(c, "[DRSI6]");
        else if (page == 5)
            LoadMemo(c, "[DRSI7]");
        else if (page == 6) {
            const std::string ch = f("CH");
            // A call without a channel shows a stored memo in place of the channel page.
            if (ch == "no information")
                LoadMemo(c, "[SHIP1]");
            else
                lines("    working channel", centred(ch, 23));
        } else
            EndDetailView(c);
        break;
    case 4:
        if (page == 1) {
            // Ent is enabled again on the first page of an all-ships call.
            c.panel.setKey(Key::Ent, true);
            lines("     type of call", "    all ships call");
        } else if (page == 2) {
            const std::string ch = f("CH");
            const bool none = ch.empty() || ch == "no information" || ch == "CH__";
            lines("   working channel", none ? "    no information" : "         " + ch);
        } else if (page == 3)
            lines("        priority", prioOrRoutine());
        else if (page == 4)
            LoadMemo(c, "[DRSI6]");
        else if (page == 5)
            LoadMemo(c, "[DRSI7]");
        else
            EndDetailView(c);
        break;
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
        showSpecialCallPage(c, s.ViewTypeCode, page, f);
        break;
    case 57:
    case 58: {
        const std::string su = f("SU");
        const std::string kind = centred(su.empty() ? "     special call" : su, 23);
        // A relay to one station has its addressee as an extra second page.
        const int p = (s.ViewTypeCode == 57 && page >= 2) ? page + 1 : page;
        if (p == 1)
            lines("     type of call", kind);
        else if (p == 2)
            lines("  radio station MMSI #", "   " + f("MSI"));
        else if (p == 3)
            lines("    ship in distress", "   " + f("SiD"));
        else if (p == 4)
            lines("   nature of distress", centred(f("ToD"), 23));
        else if (p == 5)
            lines("   distress position", (s.ViewTypeCode == 57 ? "  " : " ") + f("Pos"));
        else
            EndDetailView(c);
        break;
    }
    default:
        break;
    }
}

} // namespace brelvox
