#pragma once
namespace brelvox {
class Controller;

// What the next Timer9 tick does (ControllerState::Timer9Mode).
namespace Timer9Modes {
inline constexpr int AfterTransmission = 0; // back to the watch screen
inline constexpr int AfterSave = 99;        // back to the watch screen
inline constexpr int ShowOccupied = 101;    // show the call that occupies the slot
} // namespace Timer9Modes

void installSaveTimers(Controller& c);
// Saving a composed call into a call memory.
void StoreCallKey(Controller& c);
// The return to the watch screen 1.5 s after a transmission or a save, or
// the occupied slot shown after "[MemOcc]".
void Timer9Timer(Controller& c);
} // namespace brelvox
