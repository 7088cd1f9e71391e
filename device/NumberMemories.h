#pragma once
namespace brelvox {
class Controller;
// Number memories, replies to routine calls and telephone calls.
void NumberMemoryKey(Controller& c);
} // namespace brelvox
