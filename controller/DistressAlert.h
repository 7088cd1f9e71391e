#pragma once
namespace brelvox {
class Controller;
// The distress alert: one block per dialogue step, in dispatch order.
void DOIT(Controller& c);
} // namespace brelvox
