/*
 * Checks what the learner did against what an exercise task asks for. parseExpectation (or
 * readExpectation from a task section) turns "expect" and field keys into an Expectation, checking
 * each value against the forms and words the controller itself produces. ExerciseRecorder keeps
 * the controller's events as they are reported, and check compares the latest event the
 * expectation awaits, field by field, after both sides pass through comparable. display and
 * summaryOf put expected and actual values into German phrases, and verdictLines turns the result
 * into the lines shown to the learner. The recorder must be built before the events happen,
 * because it sees only events reported while its listener is registered.
 */
#include "ExerciseCheck.h"

#include "Controller.h"
#include "IniFile.h"
#include "Text.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace brelvox {
namespace {

// The kinds an "expect" key may name, matched against eventKindName after lowercasing; "watch" is
// handled apart from these.
constexpr EventKind kKinds[] = {
    EventKind::CallSent,     EventKind::AlertAckn, EventKind::AlertRelay, EventKind::ReplySent,
    EventKind::MemoryStored, EventKind::ClockSet,  EventKind::TestDone};

std::string lower(std::string_view text) {
    std::string out;
    // Each byte goes through unsigned char before tolower, since a negative char value would be
    // undefined behaviour there.
    for (char ch : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

// Trimmed, with every run of blanks as one blank.
std::string collapsed(std::string_view text) {
    std::string out;
    for (char ch : text) {
        const bool blank = ch == ' ' || ch == '\t';
        // A blank is dropped at the start and after another blank, and a tab becomes a blank: "
        // CH\t 72 " builds "CH 72 ", and the trailing blank is popped below, leaving "CH 72".
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : ch;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool allDigits(std::string_view text) {
    // An empty text is not all digits, so a missing value never passes as a number.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch)) != 0;
    });
}

// "h:mm" or "hh:mm" as "hh:mm"; anything else unchanged.
std::string clockTime(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return text;
    const auto h = wholeNumber(text.substr(0, colon));
    const auto m = wholeNumber(text.substr(colon + 1));
    // Only one or two hour digits followed by exactly two minute digits are padded: "9:05" gives
    // h=9, m=5, size minus colon = 3, so "09:05"; "9:5" and "24:00" come back as typed.
    if (!h || !m || *h > 23 || *m > 59 || text.size() - colon != 3) return text;
    return (*h < 10 ? "0" : "") + std::to_string(*h) + ":" + text.substr(colon + 1);
}

// "d.m.yyyy" as "dd.mm.yyyy"; anything else unchanged.
std::string calendarDate(const std::string& text) {
    const auto a = text.find('.');
    const auto b = a == std::string::npos ? a : text.find('.', a + 1);
    // Day and month are padded to two digits and the year must be four digits; everything after
    // the second dot counts as the year, so a third dot leaves the text unchanged. Day and month
    // ranges are not checked.
    if (b == std::string::npos) return text;
    const auto d = wholeNumber(text.substr(0, a));
    const auto m = wholeNumber(text.substr(a + 1, b - a - 1));
    const std::string y = text.substr(b + 1);
    if (!d || !m || y.size() != 4 || !allDigits(y)) return text;
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return two(*d) + "." + two(*m) + "." + y;
}

// Chooses how comparable normalises a value and which extra form checks parseExpectation applies.
enum class Form { Text, Number, Digits, Channel, Time, Date };

// key is both the field name of a ControllerEvent and the key in the task file; kinds lists the
// event kinds that may carry the field.
struct FieldSpec {
    const char* key;
    std::initializer_list<EventKind> kinds;
    Form form;
    // The values the controller can produce; empty when any value will do.
    std::initializer_list<const char*> values;
};

// In the order the verdict names them.
const FieldSpec kFields[] = {
    {"call",
     {EventKind::CallSent},
     Form::Text,
     {"distress alert", "dialphone call", "selective call", "all ships call", "group call",
      "geographic area call", "polling call", "position request", "medical transport",
      "neutral craft", "distress relay all", "distress relay sel"}},
    {"address", {EventKind::CallSent, EventKind::AlertRelay}, Form::Digits, {}},
    {"area", {EventKind::CallSent}, Form::Text, {}},
    {"distressed",
     {EventKind::CallSent, EventKind::AlertAckn, EventKind::AlertRelay},
     Form::Digits,
     {}},
    {"nature",
     {EventKind::CallSent, EventKind::AlertAckn, EventKind::AlertRelay},
     Form::Text,
     {"fire, explosion", "flooding", "collision", "grounding", "danger of capsizing", "sinking",
      "disabled and adrift", "abandoning ship", "piracy attack", "person over board",
      "undesignated"}},
    {"position", {EventKind::CallSent}, Form::Text, {}},
    {"date", {EventKind::ClockSet}, Form::Date, {}},
    {"time", {EventKind::CallSent, EventKind::ClockSet}, Form::Time, {}},
    {"phone", {EventKind::CallSent}, Form::Digits, {}},
    {"channel", {EventKind::CallSent, EventKind::ReplySent}, Form::Channel, {}},
    {"from", {EventKind::CallSent}, Form::Text, {"memory", "composed"}},
    {"priority", {EventKind::CallSent}, Form::Text, {"routine", "safety", "urgency", "distress"}},
    {"answer", {EventKind::ReplySent}, Form::Text, {"able", "unable"}},
    {"reason",
     {EventKind::ReplySent},
     Form::Text,
     {"busy", "equipment disabled", "channel not useable", "no reason given"}},
    {"list", {EventKind::MemoryStored}, Form::Text, {"mmsi", "group", "phone"}},
    {"entry", {EventKind::MemoryStored}, Form::Number, {}},
    {"number", {EventKind::MemoryStored}, Form::Digits, {}},
    {"name", {EventKind::MemoryStored}, Form::Text, {}},
    {"test",
     {EventKind::TestDone},
     Form::Text,
     {"modem", "display", "keyboard", "printer", "alarm", "radio control", "radio input"}},
};

bool belongsTo(const FieldSpec& spec, EventKind kind) {
    // True when the field may appear in an event of this kind; parseExpectation reports a field
    // given for any other kind.
    return std::find(spec.kinds.begin(), spec.kinds.end(), kind) != spec.kinds.end();
}

// The value as compared: case, blanks, leading zeros and separators do not
// count.
std::string comparable(const FieldSpec& spec, const std::string& value) {
    // Both sides are collapsed and lowercased first, then the form decides: Number "007" gives
    // "7", Digits "211 234 567" gives "211234567", and Channel "CH 72" gives "72".
    const std::string v = lower(collapsed(value));
    switch (spec.form) {
    case Form::Text:
        return v;
    case Form::Number:
        return allDigits(v) ? std::to_string(wholeNumber(v).value_or(0)) : v;
    case Form::Digits: {
        // An MMSI or a telephone number by its digits; "all ships" as it is.
        const std::string d = digitsOf(v);
        // A value without digits, such as "all ships", keeps its text, so it compares equal only
        // to the same words.
        return d.empty() ? v : d;
    }
    case Form::Channel: {
        const std::string d = digitsOf(v);
        // "none", "no information" and any text without digits all become "none", so the
        // controller's "none" matches a task's "no information".
        if (v.empty() || v == "none" || v == "no information" || d.empty()) return "none";
        return std::to_string(wholeNumber(d).value_or(0));
    }
    case Form::Time:
        return clockTime(v);
    case Form::Date:
        return calendarDate(v);
    }
    // Reached only for a Form value outside the enumerators.
    return v;
}

std::string lookup(std::initializer_list<std::pair<const char*, const char*>> table,
                   const std::string& value) {
    // The first matching pair wins; a value with no pair comes back unchanged, so an unknown word
    // still shows as typed.
    for (const auto& [from, to] : table)
        if (value == from) return to;
    return value;
}

std::string germanCall(const std::string& call) {
    return lookup({{"distress alert", "Notalarm"},
                   {"dialphone call", "Telefonanruf"},
                   {"selective call", "Selektivruf"},
                   {"all ships call", "Anruf an alle Schiffe"},
                   {"special call", "Sonderanruf"},
                   {"group call", "Gruppenanruf"},
                   {"geographic area call", "Gebietsanruf"},
                   {"polling call", "Polling-Anruf"},
                   {"position request", "Positionsabfrage"},
                   {"medical transport", "Sanitätstransport"},
                   {"neutral craft", "Neutrales Fahrzeug"},
                   {"distress relay all", "Notalarm-Weiterleitung an alle Schiffe"},
                   {"distress relay sel", "selektive Notalarm-Weiterleitung"}},
                  call);
}

// A value in the words of the exercise bar ("Kanal 72", "kein Arbeitskanal").
std::string display(const FieldSpec& spec, EventKind kind, const std::string& raw) {
    const std::string key = spec.key;
    const std::string v = comparable(spec, raw);
    // Channel and position are decided before the empty test, because their empty value has its
    // own wording; the position is shown from raw, not in the lowercased comparable form.
    if (key == "channel") return v == "none" ? "kein Arbeitskanal" : "Kanal " + v;
    if (key == "position") return v.empty() || v == "none" ? "keine Position" : "Position " + raw;
    if (v.empty()) return "keine Angabe";
    if (key == "call") return germanCall(v);
    if (key == "address") return v == "all ships" ? "an alle Schiffe" : "MMSI " + v;
    if (key == "area") return "Gebiet " + collapsed(raw);
    if (key == "distressed") return "Schiff in Not " + v;
    if (key == "nature") return "Notfallart " + v;
    if (key == "date") return "Datum " + v;
    // A clock setting shows a plain time, while a time inside a sent call is a UTC time.
    if (key == "time") return kind == EventKind::ClockSet ? "Uhrzeit " + v : "Zeit " + v + " UTC";
    if (key == "phone") return "Rufnummer " + v;
    if (key == "from")
        return lookup({{"memory", "aus dem Rufspeicher"}, {"composed", "neu eingegeben"}}, v);
    if (key == "priority") return "Priorität " + v;
    if (key == "answer") return v == "able" ? "Zusage" : v == "unable" ? "Absage" : v;
    if (key == "reason") return "Grund " + v;
    if (key == "list")
        return lookup({{"mmsi", "Speicher MMSI"},
                       {"group", "Speicher Gruppen-MMSI"},
                       {"phone", "Speicher Telefon"}},
                      v);
    if (key == "entry") return "Eintrag " + v;
    if (key == "number") return "Nummer " + v;
    if (key == "name") return "Name " + collapsed(raw);
    if (key == "test")
        return lookup({{"modem", "Modemtest"},
                       {"display", "Anzeigetest"},
                       {"keyboard", "Tastaturtest"},
                       {"printer", "Druckertest"},
                       {"alarm", "Alarmtest"},
                       {"radio control", "Test radio control"},
                       {"radio input", "Test radio input"}},
                      v);
    // Keys without their own wording show the value with blanks collapsed.
    return collapsed(raw);
}

const FieldSpec* specOf(const std::string& key) {
    // Null for a key outside kFields; the callers below dereference it only for keys that
    // parseExpectation accepted through this lookup, or for "test".
    for (const auto& spec : kFields)
        if (key == spec.key) return &spec;
    return nullptr;
}

std::string valueOf(const Expectation& x, const std::string& key) {
    // The first field of that key, or empty when the task gave none.
    for (const auto& [k, v] : x.fields)
        if (k == key) return v;
    return {};
}

// A transmission of the kind in words: "Dringlichkeitsanruf an alle
// Schiffe", "Bestätigung des Notalarms".
std::string transmissionPhrase(EventKind kind, const std::string& callValue,
                               const std::string& priorityValue) {
    // Only an all ships call with a priority is named by its priority: "all ships call" with
    // "urgency" gives "Dringlichkeitsanruf an alle Schiffe". Kinds that are not transmissions give
    // an empty phrase.
    switch (kind) {
    case EventKind::CallSent: {
        const std::string call = lower(collapsed(callValue));
        const std::string prio = lower(collapsed(priorityValue));
        if (call == "all ships call" && !prio.empty())
            return lookup({{"routine", "Routineanruf"},
                           {"safety", "Sicherheitsanruf"},
                           {"urgency", "Dringlichkeitsanruf"},
                           {"distress", "Notanruf"}},
                          prio) +
                   " an alle Schiffe";
        return call.empty() ? "Anruf" : germanCall(call);
    }
    case EventKind::AlertAckn:
        return "Bestätigung des Notalarms";
    case EventKind::AlertRelay:
        return "Weiterleitung des Notalarms";
    case EventKind::ReplySent:
        return "Antwort auf den Anruf";
    default:
        return {};
    }
}

// Whatever the controller transmits by DSC: a call, an acknowledgement, a
// relay, a reply.
bool isTransmission(const ControllerEvent& e) {
    return e.kind == EventKind::CallSent || e.kind == EventKind::AlertAckn ||
           e.kind == EventKind::AlertRelay || e.kind == EventKind::ReplySent;
}

constexpr const char* kWatchSummary =
    "Kein DSC-Anruf, Hörwache auf Kanal 16 und Antwort im Sprechfunk";

// What the task asks for, in one phrase.
std::string summaryOf(const Expectation& x) {
    // A watch task has a fixed phrase; any other task starts with its kind and appends each field
    // except call and test, in kFields order, because parseExpectation stored them in that order.
    if (x.watch) return kWatchSummary;
    std::string phrase;
    switch (x.kind) {
    case EventKind::CallSent:
    case EventKind::AlertAckn:
    case EventKind::AlertRelay:
    case EventKind::ReplySent:
        phrase = transmissionPhrase(x.kind, valueOf(x, "call"), valueOf(x, "priority"));
        break;
    case EventKind::MemoryStored:
        phrase = "Speichereintrag";
        break;
    case EventKind::ClockSet:
        phrase = "Datum und Uhrzeit";
        break;
    case EventKind::TestDone:
        phrase = valueOf(x, "test").empty() ? "Selbsttest"
                                            : display(*specOf("test"), x.kind, valueOf(x, "test"));
        break;
    }
    for (const auto& [key, value] : x.fields) {
        if (key == "call" || key == "test") continue;
        phrase += ", " + display(*specOf(key), x.kind, value);
    }
    return phrase;
}

const char* verbOf(EventKind kind) {
    // The verb that follows "Erwartet: ..." in each line of the verdict.
    switch (kind) {
    case EventKind::MemoryStored:
        return "gespeichert";
    case EventKind::ClockSet:
        return "eingestellt";
    case EventKind::TestDone:
        return "ausgeführt";
    default:
        return "gesendet";
    }
}

bool isRelayCall(const ControllerEvent& e) {
    // A relay sent through the call menus is logged as a sent call; awaits accepts it where the
    // task expects an AlertRelay.
    const std::string call = e.field("call");
    return e.kind == EventKind::CallSent &&
           (call == "distress relay all" || call == "distress relay sel");
}

} // namespace

Expectation parseExpectation(const std::vector<std::pair<std::string, std::string>>& keyValues) {
    Expectation x;
    std::vector<std::string> problems;
    std::vector<std::pair<std::string, std::string>> given;
    for (const auto& [key, value] : keyValues) {
        // Keys are matched lowercased and with blanks collapsed; keys that name neither "expect"
        // nor a field are ignored.
        const std::string k = lower(collapsed(key));
        if (k == "expect") {
            x.present = true;
            const std::string kind = lower(collapsed(value));
            if (kind == "watch") {
                // A watch task keeps the default kind; later checks go by x.watch instead.
                x.watch = true;
                continue;
            }
            const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                             [&](EventKind e) { return eventKindName(e) == kind; });
            if (found == std::end(kKinds))
                problems.push_back("expect: unknown kind \"" + value + "\"");
            else
                x.kind = *found;
        } else if (specOf(k) != nullptr) {
            given.emplace_back(k, collapsed(value));
        }
    }
    // Without an "expect" key, the task is left unchecked and its field keys are not examined.
    if (!x.present) return x;
    // In the verdict's order, whatever order the file has.
    for (const auto& spec : kFields) {
        for (const auto& [key, value] : given) {
            if (key != spec.key) continue;
            // A watch task sends nothing, so nothing sent has fields.
            if (problems.empty() && (x.watch || !belongsTo(spec, x.kind))) {
                problems.push_back(key + ": not a field of \"" +
                                   std::string(x.watch ? "watch" : eventKindName(x.kind)) + "\"");
                continue;
            }
            const std::string v = comparable(spec, value);
            const bool listed = spec.values.size() == 0 ||
                                std::any_of(spec.values.begin(), spec.values.end(),
                                            [&](const char* known) { return v == known; }) ||
                                (key == "address" && v == "all ships");
            // Channel "CH 72": v is "72" and bare is "ch72"; the text after its last "h" is "72",
            // all digits, and v is not "0", so it is sound. A bare value without "h" is checked
            // whole, because npos + 1 is 0.
            bool sound = listed && !v.empty();
            const std::string bare = lower(RemoveBlanks(value));
            if (spec.form == Form::Channel)
                sound = sound && (bare == "none" ||
                                  (allDigits(bare.substr(bare.rfind('h') + 1)) && v != "0"));
            // After normalising, a time must read "hh:mm" and a date "dd.mm.yyyy"; "9:05" passes
            // as "09:05", while "25:00" stays five characters but fails because its third
            // character is not a colon.
            if (spec.form == Form::Time) sound = sound && v.size() == 5 && v[2] == ':';
            if (spec.form == Form::Date) sound = sound && v.size() == 10 && v[2] == '.';
            if (spec.form == Form::Number || spec.form == Form::Digits)
                sound = sound && (allDigits(bare) || (key == "address" && v == "all ships"));
            // An MMSI has nine digits.
            if (key == "address" || key == "distressed")
                sound = sound && (v == "all ships" || bare.size() == 9);
            if (!sound)
                problems.push_back(key + ": value \"" + value +
                                   "\" is not one the controller gives");
            // The field is kept even when unsound, so check still compares it and the problem text
            // names it.
            x.fields.emplace_back(key, value);
        }
    }
    for (const auto& p : problems)
        x.problem += (x.problem.empty() ? "" : "; ") + p;
    return x;
}

Expectation readExpectation(const IniFile& file, std::string_view section) {
    std::vector<std::pair<std::string, std::string>> keyValues;
    // Only "expect" and the keys of kFields are read, in kFields order; keys that are absent from
    // the section are skipped.
    if (auto kind = file.find(section, "expect")) keyValues.emplace_back("expect", *kind);
    for (const auto& spec : kFields)
        if (auto value = file.find(section, spec.key)) keyValues.emplace_back(spec.key, *value);
    return parseExpectation(keyValues);
}

bool awaits(const Expectation& x, const ControllerEvent& e) {
    if (!x.checkable()) return false;
    // A watch task is broken by any DSC transmission, whatever its fields.
    if (x.watch) return isTransmission(e);
    if (x.kind == EventKind::AlertRelay && isRelayCall(e)) return true;
    return e.kind == x.kind;
}

ExerciseCheck check(const Expectation& x, const std::vector<ControllerEvent>& events) {
    ExerciseCheck result;
    if (!x.checkable()) return result;
    result.checked = true;
    result.summary = summaryOf(x);
    result.verb = verbOf(x.kind);
    // Searching from the end makes the most recent matching event the one judged; earlier attempts
    // do not count.
    const auto latest = std::find_if(events.rbegin(), events.rend(),
                                     [&](const ControllerEvent& e) { return awaits(x, e); });
    if (x.watch) {
        // Under a watch task, the last transmission found becomes the only difference, and a task
        // with none found is right.
        if (latest != events.rend())
            result.differences.push_back({"expect", "kein DSC-Anruf",
                                          transmissionPhrase(latest->kind, latest->field("call"),
                                                             latest->field("priority"))});
        result.right = result.differences.empty();
        return result;
    }
    if (latest == events.rend()) {
        // Nothing that matches was recorded: one difference, shown as the task's summary against
        // "nichts".
        result.differences.push_back({"expect", result.summary, "nichts"});
        return result;
    }
    for (const auto& [key, value] : x.fields) {
        const FieldSpec& spec = *specOf(key);
        const std::string actual = latest->field(key);
        // Fields compare in their normalised forms, so "CH 72" expected matches "72" reported, and
        // only fields named by the task are checked.
        if (comparable(spec, value) == comparable(spec, actual)) continue;
        result.differences.push_back(
            {key, display(spec, x.kind, value), display(spec, x.kind, actual)});
    }
    result.right = result.differences.empty();
    return result;
}

std::vector<std::string> ExerciseCheck::verdictLines() const {
    if (!checked) return {"Diese Aufgabe wird nicht geprüft."};
    if (right) return {"Richtig: " + summary};
    std::vector<std::string> lines;
    for (const auto& d : differences)
        lines.push_back("Erwartet: " + d.expected + " \u2013 " + verb + ": " + d.actual);
    return lines;
}

ExerciseRecorder::ExerciseRecorder(Controller& c) : c_(c) {
    // The listener captures this, and the destructor removes it by its id, so no event reaches a
    // destroyed recorder.
    listenerId_ = c_.events.listen([this](const ControllerEvent& e) {
        // The second logging of one transmission completes the call
        // recorded from the first (and a name the memory entry stored with
        // its number): one event, not two.
        if (e.completesPrevious && !events_.empty() && events_.back().kind == e.kind)
            events_.back() = e;
        else
            events_.push_back(e);
        // onEvent receives the entry as now stored, which is the merged one when the event
        // completed the previous one.
        if (onEvent) onEvent(events_.back());
    });
}

ExerciseRecorder::~ExerciseRecorder() {
    c_.events.remove(listenerId_);
}

} // namespace brelvox
