#include "GroupAreaCalls.h"

#include "Controller.h"

namespace brelvox {

void GroupAreaKey(Controller& c) {
    if (!(c.state.GroupCallMenu || c.state.AreaCallMenu)) return;
    // Group and area calls are still to come.
}

} // namespace brelvox
