#include "Settings.h"

#include "Controller.h"

namespace brelvox {

void SettingsMenuKey(Controller& c) {
    const auto& s = c.state;
    if (!(s.SettingsMenu || s.SelfTestMenu || s.DateTimeMenu)) return;
    // The settings and test menus are still to come.
}

void AutoAcknShow(Controller& c) {
    if (!c.state.SettingsMenu) return;
    // The auto-acknowledgement screens are still to come.
}

} // namespace brelvox
