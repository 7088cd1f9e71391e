#include "Acknowledgements.h"

#include "Controller.h"

namespace brelvox {

void SpecialAnswerTick(Controller&) {
    // The answers of the special calls are still to come.
}

void ConfirmAcknowledgement(Controller& c) {
    if (c.state.AcknKind == 0) return;
    // The answers to sent calls are still to come.
}

} // namespace brelvox
