#pragma once
namespace brelvox {
class Controller;
// Polling, position request, medical transport and neutral craft calls.
void PollPosKey(Controller& c);
void MedNeutralKey(Controller& c);
} // namespace brelvox
