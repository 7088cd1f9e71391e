#pragma once
// The distress alert: the quick alert, the alert with nature, position and
// time, the distress menu, filing under a digit, the transmission; and the
// position and time entry that the own-position dialogue and the distress
// relay share with it.
namespace brelvox {
class Controller;
void installDistressTimers(Controller& c);
// One block per dialogue step, in dispatch order.
void DOIT(Controller& c);
void Timer3Timer(Controller& c);
void Timer4Timer(Controller& c);
} // namespace brelvox
