#pragma once
namespace brelvox {
class Controller;
// Simulated received calls and the list of received alerts.
void ReceivedAlertsKey(Controller& c);
void OpenReceivedAlert(Controller& c);
void ReceivedCallKey(Controller& c);
// The learner confirms the peer station's notice with its CLR picture.
void Image4Click(Controller& c);
} // namespace brelvox
