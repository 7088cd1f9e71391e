#pragma once
// The check of a DSC exercise: what a task expects (keys of its section in
// the exercise file, beside the task lines "1".."4") compared with what the
// learner did on the controller since the task was shown. The verdict names
// every field that differs, in the words the learner reads on the exercise
// bar. The keys and their values are described in
// docs/exercise-expectations.md.
#include "ControllerEvents.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brelvox {

class Controller;
class IniFile;

struct Expectation {
    // The kind of outcome the task asks for; meaningful only when present.
    EventKind kind = EventKind::CallSent;
    bool present = false; // the task carries the key "expect"
    // "watch": the right answer is to send nothing by DSC (keep watch on
    // channel 16 and answer by voice); any DSC transmission is wrong.
    bool watch = false;
    // The fields to compare, in the order the verdict names them.
    std::vector<std::pair<std::string, std::string>> fields;
    // Why the keys cannot be checked (an unknown kind, a key that does not
    // belong to the kind, a value the controller never produces); empty
    // when they are sound.
    std::string problem;

    bool checkable() const { return present && problem.empty(); }
};

// The expectation of task `section` of an exercise file. A section without
// the key "expect" gives an expectation that is not present.
Expectation readExpectation(const IniFile& file, std::string_view section);
// The same from the key/value pairs of a section: keys match without
// regard to case, the task lines and unknown keys are ignored.
Expectation parseExpectation(const std::vector<std::pair<std::string, std::string>>& keyValues);

struct FieldDifference {
    std::string field;    // the key ("channel")
    std::string expected; // display form ("Kanal 72")
    std::string actual;   // display form ("kein Arbeitskanal")
};

struct ExerciseCheck {
    bool checked = false; // false for a task without a usable expectation
    bool right = false;
    // What the task asked for, in words: "Dringlichkeitsanruf an alle
    // Schiffe, Kanal 16, Priorität urgency".
    std::string summary;
    std::vector<FieldDifference> differences;
    std::string verb; // of the wrong lines: "gesendet", "gespeichert", ...
    // The lines the exercise bar shows: "Richtig: " + summary when right,
    // else one "Erwartet: … – gesendet: …" line per difference (the verb
    // fits the kind: gesendet, gespeichert, eingestellt, ausgeführt). A
    // task that is not checked gives one line that says so.
    std::vector<std::string> verdictLines() const;
};

// Judges the latest event of the kind the expectation asks for; events of
// other kinds are ignored. No such event at all is wrong, with the one
// difference "expect" (expected: the summary, actual: "nichts"). A "watch"
// task is the other way round: nothing sent by DSC is right, and the latest
// DSC transmission is named as the difference "expect".
ExerciseCheck check(const Expectation& expectation, const std::vector<ControllerEvent>& events);

// Whether the event is one the expectation judges: the moment an automatic
// check is worth making.
bool awaits(const Expectation& expectation, const ControllerEvent& event);

// The events of one controller since the last clear(): the task shown, or
// tried again. It listens from construction to destruction and must not
// outlive the controller.
class ExerciseRecorder {
public:
    explicit ExerciseRecorder(Controller& c);
    ~ExerciseRecorder();
    ExerciseRecorder(const ExerciseRecorder&) = delete;
    ExerciseRecorder& operator=(const ExerciseRecorder&) = delete;

    void clear() { events_.clear(); }
    const std::vector<ControllerEvent>& events() const { return events_; }
    // Told after each event is recorded (with the event as recorded: a
    // second logging of the same call arrives merged into the first).
    std::function<void(const ControllerEvent&)> onEvent;

private:
    Controller& c_;
    int listenerId_ = 0;
    std::vector<ControllerEvent> events_;
};

} // namespace brelvox
