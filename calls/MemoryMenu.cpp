#include "MemoryMenu.h"

#include "Controller.h"

namespace brelvox {

void MemoryMenuKey(Controller& c) {
    const auto& s = c.state;
    if (!(s.QuickSetMenu || s.CallListMenu || s.CallReviewMenu)) return;
    // The memory menu, its detail views and the quick settings are still to come.
}

} // namespace brelvox
