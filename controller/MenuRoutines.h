#pragma once
// The menu routines the key dispatch calls. Each subsystem owns its routine;
// the dispatch reaches them through this table so that the order in which a
// key visits them can be watched in tests.
#include <functional>

namespace brelvox {

class Controller;

struct MenuRoutines {
    using Routine = std::function<void(Controller&)>;
    Routine DOIT;              // distress alert
    Routine MemoryMenuKey;     // call memories, sent calls, quick settings
    Routine CallMenuKey;       // call menu (ends with the received-call and relay keys)
    Routine MedNeutralKey;     // medical transport and neutral craft calls
    Routine PollPosKey;        // polling and position request
    Routine GroupAreaKey;      // group and geographic area calls
    Routine ReceivedAlertsKey; // received alerts and relays
    Routine OpenReceivedAlert; // opens the alert chosen in the received list
    Routine NumberMemoryKey;   // number memories, replies, telephone
    Routine StoreCallKey;      // saving a composed call
    Routine SettingsMenuKey;   // device settings and tests
    Routine AutoAcknShow;      // first auto-acknowledgement screen

    // The program's own routines.
    static MenuRoutines standard();
};

} // namespace brelvox
