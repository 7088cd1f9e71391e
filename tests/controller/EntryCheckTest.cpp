// The check after every digit typed into an MMSI template: where CLR steps
// back from, and whether ENT may accept the entry yet.
#include "EntryCheck.h"
#include "ControllerFixture.h"
#include "Wiring.h"

namespace brelvox::test {
namespace {

TEST(EntryCheck, CursorIsTheFirstOpenPlaceAndEntWaitsForACompleteRelayEntry) {
    struct Case {
        const char* line1;
        const char* line2;
        const char* workText;
        int cursor;
        bool open;
        bool ent;
    };
    const Case cases[] = {
        {"  radio station MMSI #", "   2 1 _ _ _ _ _ _ _", "corr", 8, true, false},
        {"  radio station MMSI #", "   2 1 1 2 3 4 5 6 _", "corr", 20, true, false},
        {"  radio station MMSI #", "   2 1 1 2 3 4 5 6 0", "corr", 22, false, true},
        // Outside a relay the menu itself decides about ENT.
        {"  radio station MMSI #", "   2 1 1 2 3 4 5 6 0", "", 22, false, false},
        // The ship in distress may stay unknown: ENT at any time.
        {"    ship in distress", "   2 _ _ _ _ _ _ _ _", "corr", 6, true, true},
        // Only places up to 20 count.
        {"  telephone number", "TN#: 123456789012345_", "", 22, false, false},
    };
    for (const auto& k : cases) {
        TempDir dir;
        copyShippedData(dir.path());
        TimerBank timers;
        VirtualClock clock{fixedStart(), timers};
        RecordingServices services;
        StandardController c(dir.str(), timers, clock, services);
        c.panel.display = {k.line1, k.line2};
        c.state.DisplayLine1 = k.line1;
        c.state.DisplayLine2 = k.line2;
        c.state.CallWorkText = k.workText;
        c.panel.setKey(Key::Clr, false);
        c.run([&] { CheckEntry(c); });
        EXPECT_EQ(c.state.EntryCursor, k.cursor) << k.line2;
        EXPECT_EQ(c.state.EntryOpen, k.open) << k.line2;
        EXPECT_EQ(c.panel.keyEnabledFor(Key::Ent), k.ent) << k.line2;
        EXPECT_TRUE(c.panel.keyEnabledFor(Key::Clr)) << k.line2;
        EXPECT_TRUE(c.state.EntryActive) << k.line2;
    }
}

} // namespace
} // namespace brelvox::test
