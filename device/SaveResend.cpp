#include "SaveResend.h"

#include "Controller.h"

namespace brelvox {

void StoreCallKey(Controller& c) {
    if (!c.state.StoreCallMenu) return;
    // The save dialogue is still to come.
}

} // namespace brelvox
