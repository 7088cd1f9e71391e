#pragma once
// Power, reset, the watch clock, the alarm, the key tone and the radio's
// channel display.
namespace brelvox {

class Controller;

void installPowerTimers(Controller& c);

void ClockON(Controller& c);
void ClockOff(Controller& c);
void Timer1Timer(Controller& c);

} // namespace brelvox
