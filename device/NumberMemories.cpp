#include "NumberMemories.h"

#include "Controller.h"

namespace brelvox {

void NumberMemoryKey(Controller& c) {
    const auto& s = c.state;
    if (!(s.MmsiMemMenu || s.MsiMemMenu || s.TelMemMenu || s.NameEntryMenu || s.GroupMemMenu ||
          s.ReplyMenu || s.PhoneMenu))
        return;
    // The number memories and replies are still to come.
}

} // namespace brelvox
