#include "EntryCheck.h"

#include "Controller.h"

namespace brelvox {

void CheckEntry(Controller& c) {
    auto& s = c.state;
    auto& p = c.panel;
    p.setKey(Key::Clr, true);
    s.EntryActive = true;

    // Templates end by position 20; a line without "_" up to there is complete.
    const std::string& line2 = s.DisplayLine2;
    s.EntryCursor = 22;
    bool open = false;
    for (std::size_t i = 1; i <= line2.size() && i <= 20; ++i) {
        if (line2[i - 1] == '_') {
            open = true;
            s.EntryCursor = static_cast<int>(i);
            break;
        }
    }
    p.setKey(Key::Ent, !open && s.CallWorkText == "corr");
    if (p.display[0] == "    ship in distress") p.setKey(Key::Ent, true);
    s.EntryOpen = open;
}

} // namespace brelvox
