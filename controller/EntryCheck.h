#pragma once
namespace brelvox {
class Controller;
// After every digit typed into a template on display line 2: CLR may now
// step back, ENT waits for a complete entry (a ship in distress may stay
// unknown, so its MMSI can be accepted at any time), and EntryCursor is the
// place of the first open "_" (22 once none is left), where CLR steps back from.
void CheckEntry(Controller& c);
} // namespace brelvox
