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
// The save dialogue: a digit stores into that memory, NEXT browses the
// memories, ENT (twice) overwrites an occupied one, CLR goes back.
void StoreCallKey(Controller& c);
// Stores the call into memory n; an occupied memory is only shown unless
// overwrite is set.
void SaveCall(Controller& c, int n, bool overwrite);
// CALL in a detail view: the call shown goes out again through the menu of
// its kind, straight at the point of transmission. A call from the sent-call
// log is not logged again; a call from a memory is logged as a new one.
void ResendLoggedCall(Controller& c);
// The return to the watch screen 1.5 s after a transmission or a save, or
// the occupied slot shown after "[MemOcc]".
void Timer9Timer(Controller& c);
} // namespace brelvox
