#pragma once
#include <cstddef>

namespace brelvox {
class Controller;
// Group calls and geographic area calls.
void GroupAreaKey(Controller& c);
// A digit of the area's corner position or extent, checked against the
// position rules; a digit they do not allow is ignored.
void AreaDigit(Controller& c, int digit);
// CLR in the area entry: character position (from 1) of display line
// lineIndex (0 or 1) is open again.
void AreaStepBack(Controller& c, int lineIndex, std::size_t position);
// A group or area call whose priority or channel the selective-call menus
// edited comes back to its own menu at its review (ready to transmit), and
// stays the call it is. False when they were editing a call of their own.
bool TakeBackGroupAreaCall(Controller& c);
} // namespace brelvox
