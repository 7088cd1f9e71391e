#pragma once
namespace brelvox {
class Controller;
// The call menu and the composition of all ships, selective and relay calls.
void CallMenuKey(Controller& c);
void RelayMenuKey(Controller& c);
} // namespace brelvox
