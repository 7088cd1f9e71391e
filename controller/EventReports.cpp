#include "EventReports.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "StateKeys.h"
#include "Text.h"

namespace brelvox {
namespace {

// A value of the state file read past the controller: the read buffer that
// the routines look at stays as it was.
std::string stored(Controller& c, std::string_view section, const std::string& key) {
    return StripBoth(c.ini.find(section, key).value_or(""));
}

// The call of a type code in the words of the call-type lists.
std::string callName(int typeCode) {
    switch (typeCode) {
    case 1:
        return "distress alert";
    case 2:
        return "dialphone call";
    case 3:
        return "selective call";
    case 4:
        return "all ships call";
    case 5:
        return "special call";
    case 51:
        return "group call";
    case 52:
        return "geographic area call";
    case 53:
        return "polling call";
    case 54:
        return "position request";
    case 55:
        return "medical transport";
    case 56:
        return "neutral craft";
    case 57:
        return "distress relay all";
    case 58:
        return "distress relay sel";
    default:
        return typeCode == 0 ? std::string() : std::to_string(typeCode);
    }
}

// The quick alert stores its nature cut to the display's width.
std::string natureName(const std::string& text) {
    return text == "undesignate" ? "undesignated" : text;
}

// A working channel as logged ("CH 72", "no information") as a number, or
// "none" when the call named none.
std::string channelOf(const std::string& text) {
    const std::string digits = digitsOf(text);
    if (digits.empty()) return "none";
    return std::to_string(wholeNumber(digits).value_or(0));
}

void put(ControllerEvent& e, const char* name, const std::string& value) {
    if (!value.empty()) e.fields[name] = value;
}

// The logged position "53:33N 006:33E 12:05" (or "no position 12:05"):
// position and time of day apart.
void putPosition(ControllerEvent& e, const std::string& logged) {
    std::string pos = logged;
    const auto lastBlank = pos.find_last_of(' ');
    if (lastBlank != std::string::npos && pos.size() - lastBlank == 6 &&
        pos[lastBlank + 3] == ':') {
        put(e, "time", pos.substr(lastBlank + 1));
        pos = StripBoth(pos.substr(0, lastBlank));
    }
    if (pos.empty()) return;
    // Latitude and longitude with one blank between them, as typed.
    std::string collapsed;
    for (char ch : pos)
        if (ch != ' ' || (!collapsed.empty() && collapsed.back() != ' ')) collapsed += ch;
    put(e, "position", collapsed == "no position" ? "none" : collapsed);
}

void report(Controller& c, const ControllerEvent& e) {
    c.events.report(e);
}

} // namespace

void ReportCallSent(Controller& c, bool completesPrevious) {
    const std::string log{cdu::section::CallWas};
    const auto f = [&](const char* name) { return stored(c, log, std::string(name) + "0"); };
    ControllerEvent e;
    e.kind = EventKind::CallSent;
    e.completesPrevious = completesPrevious;
    int tc = wholeNumber(f("TC")).value_or(0);
    // A received alert relayed to one station goes out through the call
    // menu, whose record carries no type code: it is the selective relay.
    if (tc == 0 && c.state.RelayReceived) tc = 58;
    put(e, "call", callName(tc));
    put(e, "priority", f("Prio"));
    const std::string msi = RemoveBlanks(f("MSI"));
    if (tc == 52) {
        // The log keeps the area as the call's address; where a call handed
        // to the selective-call menus for editing logs none, the area it was
        // composed for stands.
        const std::string logged = f("MSI");
        put(e, "area",
            logged.empty() ? stored(c, cdu::AreaAll.section, std::string(cdu::AreaAll.key))
                           : logged);
    } else if (tc == 1 || tc == 4 || tc == 57 || (msi.empty() && (tc == 55 || tc == 56))) {
        // Calls to every station in range carry the own MMSI or nothing.
        put(e, "address", "all ships");
    } else {
        put(e, "address", msi);
    }
    put(e, "distressed", RemoveBlanks(f("SiD")));
    put(e, "nature", natureName(f("ToD")));
    putPosition(e, f("Pos"));
    put(e, "phone", digitsOf(f("Tel")));
    const std::string ch = f("CH");
    if (!ch.empty()) put(e, "channel", channelOf(ch));
    // A prepared call goes out from the detail view of its call memory.
    put(e, "from", c.state.MemMenuState == MemMenuStates::MemoryDetail ? "memory" : "composed");
    report(c, e);
}

void ReportAlertAnswered(Controller& c, EventKind kind) {
    const std::string n = std::to_string(c.state.LogIndex);
    ControllerEvent e;
    e.kind = kind;
    if (kind == EventKind::AlertRelay) put(e, "address", "all ships");
    put(e, "distressed", RemoveBlanks(stored(c, cdu::section::NotDetail, "msi" + n)));
    put(e, "nature", natureName(stored(c, cdu::section::NotDetail, "nat" + n)));
    report(c, e);
}

void ReportReplySent(Controller& c) {
    ControllerEvent e;
    e.kind = EventKind::ReplySent;
    const std::string reason =
        stored(c, cdu::ReplyReason.section, std::string(cdu::ReplyReason.key));
    if (reason.empty()) {
        put(e, "answer", "able");
        const std::string ch =
            stored(c, cdu::ReplyChannel.section, std::string(cdu::ReplyChannel.key));
        // The channel the caller proposed stands when none was typed.
        put(e, "channel", channelOf(ch.empty() ? std::string("72") : ch));
    } else {
        put(e, "answer", "unable");
        put(e, "reason", reason == "unable" ? "no reason given" : reason);
    }
    report(c, e);
}

void ReportMemoryStored(Controller& c, const std::string& list, int entry,
                        const std::string& number, const std::string& name,
                        bool completesPrevious) {
    ControllerEvent e;
    e.kind = EventKind::MemoryStored;
    e.completesPrevious = completesPrevious;
    put(e, "list", list);
    put(e, "entry", std::to_string(entry));
    put(e, "number", digitsOf(number));
    put(e, "name", StripBoth(name));
    report(c, e);
}

void ReportClockSet(Controller& c, const std::string& date, const std::string& time) {
    ControllerEvent e;
    e.kind = EventKind::ClockSet;
    put(e, "date", date);
    put(e, "time", time);
    report(c, e);
}

void ReportTestDone(Controller& c, const std::string& test) {
    ControllerEvent e;
    e.kind = EventKind::TestDone;
    put(e, "test", test);
    report(c, e);
}

} // namespace brelvox
