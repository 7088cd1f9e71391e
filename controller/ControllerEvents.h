#pragma once
// What the learner did on the controller, told to whoever listens: a call
// transmitted, a received alert acknowledged or relayed, a reply sent, a
// number memory stored, the clock set, a self test run to its end. The
// controller only reports; a listener never changes what the controller does.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

enum class EventKind {
    CallSent,     // a call transmitted (the sent-call log's record)
    AlertAckn,    // a received distress alert acknowledged
    AlertRelay,   // a received distress alert relayed to all ships
    ReplySent,    // a reply to a received routine call
    MemoryStored, // a number memory entry stored
    ClockSet,     // date and time set
    TestDone,     // a self test run to its end
};

// The event kind's name as expectations and the simulator write it:
// "call", "ackn", "relay", "reply", "memory", "clock", "test".
std::string_view eventKindName(EventKind kind);

struct ControllerEvent {
    EventKind kind = EventKind::CallSent;
    // The event's values by field name ("call", "priority", "channel", ...;
    // docs/exercise-expectations.md lists them per kind). Values are plain
    // texts as the controller stores them, trimmed.
    std::map<std::string, std::string> fields;
    // Some calls are logged twice in one transmission, and a memory entry's
    // name follows its number: the second event completes the one before
    // it of the same kind and stands for both.
    bool completesPrevious = false;

    std::string field(const std::string& name) const {
        const auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
};

// The listeners of one controller. A listener records or checks and must
// not throw: it runs in the middle of a key's handler.
class ControllerEvents {
public:
    using Listener = std::function<void(const ControllerEvent&)>;
    // Returns an id for remove().
    int listen(Listener listener);
    void remove(int id);
    void report(const ControllerEvent& event) const;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

} // namespace brelvox
