#include "SaveResend.h"

#include "CallRecord.h"
#include "Controller.h"
#include "Power.h"
#include "StateKeys.h"

namespace brelvox {

void installSaveTimers(Controller& c) {
    c.installTimer(TimerId::Timer9, 1500, Timer9Timer);
}

void StoreCallKey(Controller& c) {
    if (!c.state.StoreCallMenu) return;
    // The save dialogue is still to come.
}

void Timer9Timer(Controller& c) {
    auto& s = c.state;
    c.timers.stop(TimerId::Timer9);
    // After a transmission the radio goes to the working channel, except when
    // a distress acknowledgement was just sent.
    if (s.Timer9Mode < Timer9Modes::AfterSave && s.RadioControl && s.SimState != -56)
        ShowChannel(c, "72");
    if (s.Timer9Mode < Timer9Modes::ShowOccupied) ControllerReset(c);
    if (s.Timer9Mode == Timer9Modes::ShowOccupied) {
        ShowMemorySlot(c, cdu::section::CallV, s.StoreSlot);
        DisableDigits(c);
        c.panel.setKey(Key::Call, false);
        c.panel.setKey(Key::Ent, true);
        s.OverwriteArmed = 0;
    }
    s.Timer9Mode = Timer9Modes::AfterTransmission;
}

} // namespace brelvox
