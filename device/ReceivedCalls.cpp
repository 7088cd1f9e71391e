#include "ReceivedCalls.h"

#include "Controller.h"

namespace brelvox {

void ReceivedAlertsKey(Controller& c) {
    const auto& s = c.state;
    if (!(s.ReceivedAlertsMenu || s.RelayChoiceMenu || s.RelayAllMenu || s.RelayConfirm ||
          s.RelaySent))
        return;
    // The received-alerts list and its relays are still to come.
}

void OpenReceivedAlert(Controller&) {
    // Opening a received alert from the list is still to come.
}

void ReceivedCallKey(Controller& c) {
    if (!c.state.ReceivedCallMenu) return;
    // Replies to a received call are still to come.
}

void Image4Click(Controller& c) {
    if (!c.panel.peerNoticeVisible) return;
    c.panel.peerNoticeVisible = false;
}

} // namespace brelvox
