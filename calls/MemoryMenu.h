#pragma once
namespace brelvox {
class Controller;
// Call memories, the last sent calls and the quick settings.
void MemoryMenuKey(Controller& c);
// A digit in a detail view: save the call shown under that digit.
void StoreFromView(Controller& c);
} // namespace brelvox
