#pragma once
namespace brelvox {
class Controller;
// Saving a composed call into a call memory.
void StoreCallKey(Controller& c);
} // namespace brelvox
