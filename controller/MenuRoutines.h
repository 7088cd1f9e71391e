#pragma once
// The menu routines the kernel calls. Each menu family owns its routine; the
// kernel reaches them through this table, never through an include, so the
// menus can build on the kernel and not the other way round. Tests replace
// entries to watch the order in which a key visits them. The wiring unit
// fills the table with the program's own routines.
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
    Routine ResendLoggedCall;  // CALL in a detail view: the call shown goes out again
    Routine SettingsMenuKey;   // device settings and tests
    Routine AutoAcknShow;      // first auto-acknowledgement screen
    Routine ReceivedCallKey;   // received calls, at the end of the call menu
    Routine Image4Click;       // the peer station's CLR picture
    Routine SpecialAnswerTick; // a Timer15 tick while a special call is answered
};

} // namespace brelvox
