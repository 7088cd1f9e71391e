#pragma once
namespace brelvox {
class Controller;
// Call memories, the last sent calls and the quick settings.
void MemoryMenuKey(Controller& c);
} // namespace brelvox
