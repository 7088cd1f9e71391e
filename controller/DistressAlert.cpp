#include "DistressAlert.h"

#include "Controller.h"

namespace brelvox {

void DOIT(Controller& c) {
    const auto& s = c.state;
    if (!(s.DistressMenu || s.NatureMenu || s.PositionEntry || s.TimeConfirm || s.DistressReady ||
          s.OwnPosTime || s.PositionConfirm))
        return;
    // The dialogue steps of the alert are still to come.
}

} // namespace brelvox
