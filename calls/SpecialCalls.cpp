#include "SpecialCalls.h"

#include "Controller.h"

namespace brelvox {

void PollPosKey(Controller& c) {
    if (!c.state.PollPosMenu) return;
    // Polling and position request are still to come.
}

void MedNeutralKey(Controller& c) {
    if (!c.state.MedNeutMenu) return;
    // Medical transport and neutral craft calls are still to come.
}

} // namespace brelvox
