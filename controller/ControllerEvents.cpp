/*
 * Names the event kinds and keeps one controller's listeners as id and callback pairs: listen()
 * hands out rising ids, remove() drops by id, and report() calls each listener present when the
 * report began.
 */
#include "ControllerEvents.h"

#include <algorithm>

namespace brelvox {

std::string_view eventKindName(EventKind kind) {
    switch (kind) {
    case EventKind::CallSent:
        return "call";
    case EventKind::AlertAckn:
        return "ackn";
    case EventKind::AlertRelay:
        return "relay";
    case EventKind::ReplySent:
        return "reply";
    case EventKind::MemoryStored:
        return "memory";
    case EventKind::ClockSet:
        return "clock";
    case EventKind::TestDone:
        return "test";
    }
    // Reached only for a value outside the enumerators; the name is then empty.
    return "";
}

int ControllerEvents::listen(Listener listener) {
    // Ids start at 1 and are never reused, so removing an old id never drops a later listener.
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void ControllerEvents::remove(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ControllerEvents::report(const ControllerEvent& event) const {
    // A copy: a listener may add or remove listeners while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener(event);
}

} // namespace brelvox
