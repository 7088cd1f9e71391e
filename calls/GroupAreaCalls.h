#pragma once
namespace brelvox {
class Controller;
// Group calls and geographic area calls.
void GroupAreaKey(Controller& c);
} // namespace brelvox
