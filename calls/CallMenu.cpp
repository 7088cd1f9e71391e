#include "CallMenu.h"

#include "Controller.h"
#include "ReceivedCalls.h"

namespace brelvox {

void CallMenuKey(Controller& c) {
    const auto& s = c.state;
    if (s.CallMenu || s.OwnIdMenu || s.AllShipsMenu || s.TransmitMenu || s.SelCallMenu ||
        s.RelayCallMenu || s.SelChannelMenu || s.ReceivedCallMenu) {
        // The call menu's sections are still to come.
    }
    // A received call and a relay in composition see every key the call menu sees.
    ReceivedCallKey(c);
    RelayMenuKey(c);
}

void RelayMenuKey(Controller& c) {
    if (!c.state.RelayMode) return;
    // The distress relay composition is still to come.
}

} // namespace brelvox
