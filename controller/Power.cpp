#include "Power.h"

#include "Controller.h"
#include "Display.h"

namespace brelvox {

void installPowerTimers(Controller& c) {
    c.timers.setInterval(TimerId::Timer1, 1000);
    c.setTimerHandler(TimerId::Timer1, Timer1Timer);
}

void ClockON(Controller& c) { c.timers.start(TimerId::Timer1); }
void ClockOff(Controller& c) { c.timers.stop(TimerId::Timer1); }

void Timer1Timer(Controller& c) {
    auto t = c.clock.now();
    if (c.state.UseSetClock) t += std::chrono::milliseconds(c.state.ClockOffsetMs);
    const std::string hms = formatHhNnSs(t);
    setMemoLine(c, 1, "     " + hms + " UTC");
    // While an acknowledgement is kept on the peer display, its clock stands.
    if (c.state.EntryCount != 254) c.panel.peer[1] = "       " + hms + "  UTC";
}

} // namespace brelvox
