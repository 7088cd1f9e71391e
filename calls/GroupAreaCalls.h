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
} // namespace brelvox
