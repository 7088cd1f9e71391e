#pragma once
// Simulated received calls and the peer station: the panel that shows how the
// learner's own distress alert arrives at another controller.
#include <string>

namespace brelvox {
class Controller;
void installPeerStationTimers(Controller& c);
void ReceivedAlertsKey(Controller& c);
void OpenReceivedAlert(Controller& c);
// Shows a received alert waiting for the reply ("show: ENT  ackn: CALL"),
// without alarm, after the caller reset the controller.
void ShowAlertForReply(Controller& c, const std::string& line1);
void ReceivedCallKey(Controller& c);
// Shows the peer-station panel for the own distress alert.
void ShowCon(Controller& c);
void Timer5Timer(Controller& c);
void Timer13Timer(Controller& c);
// The end of a relay's transmission, or of the self test's modem check.
void Timer11Timer(Controller& c);
// The learner confirms the peer station's notice with its CLR picture.
void Image4Click(Controller& c);
} // namespace brelvox
