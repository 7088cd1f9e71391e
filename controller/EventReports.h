#pragma once
// The controller's routines tell what the learner did through these, each
// at the one place where it happens. They read what they report from the
// state file without touching the controller's state (not even the read
// buffer), so a report changes nothing of what follows.
#include "ControllerEvents.h"

#include <string>

namespace brelvox {

class Controller;

// Entry 0 of the sent-call log, just written. `completesPrevious` when this
// logging completes the one before it in the same transmission.
void ReportCallSent(Controller& c, bool completesPrevious);
// The acknowledgement or the relay to all ships of received alert LogIndex.
void ReportAlertAnswered(Controller& c, EventKind kind);
// The reply to a received routine call, with its stored reason and channel.
void ReportReplySent(Controller& c);
// A number memory entry stored: list "mmsi", "group" or "phone", the entry
// as the display numbers it. The name typed after the number completes the
// entry reported with the number.
void ReportMemoryStored(Controller& c, const std::string& list, int entry,
                        const std::string& number, const std::string& name,
                        bool completesPrevious = false);
// Date "dd.mm.yyyy" and time "hh:mm" set.
void ReportClockSet(Controller& c, const std::string& date, const std::string& time);
// A self test run to its end: "modem", "display", "keyboard", "printer",
// "alarm", "radio control", "radio input".
void ReportTestDone(Controller& c, const std::string& test);

} // namespace brelvox
