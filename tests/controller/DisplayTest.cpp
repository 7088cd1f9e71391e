/*
 * Checks the two ways the controller writes its two-line display. LoadMemo reads a named section
 * of a script into the panel and into the working copies DisplayLine1 and DisplayLine2. The
 * template writers WriteMemoL and WriteMemoLine2 fill the "_" placeholders of those working copies
 * one digit at a time, track their progress in TemplatePos and EntryCount, and redraw the panel
 * from the copies. The nature fitters TrimmString and TrimmString2 are checked on IniValue. The
 * fixture's automatic start is switched off, so each test sets the state it needs.
 */
#include "Display.h"
#include "ControllerFixture.h"
#include "Errors.h"

namespace brelvox::test {
namespace {

class DisplayTest : public ControllerFixture {
protected:
    DisplayTest() { startAutomatically = false; }

    // Loads a section from a script made of the given lines (CRLF).
    void load(const std::string& lines, const std::string& section) {
        // The path is given explicitly here; the one-argument LoadMemo reads Option1.txt.
        writeFile(dir / "script.txt", lines);
        LoadMemo(*c, (dir / "script.txt").string(), section);
    }
    void template2(const std::string& l1, const std::string& l2) {
        state().DisplayLine1 = l1;
        state().DisplayLine2 = l2;
    }
    // Mode 0 is used for position templates and mode 1 for the time template.
    void type(const std::string& digits, int mode) {
        for (const char d : digits)
            WriteMemoL(*c, d, mode);
    }
};

struct ScriptCase {
    const char* name;
    const char* script;
    const char* section;
    const char* line1;
    const char* line2;
};

// The header must match exactly, including case and trailing blanks. Only the first two lines
// show, each cut to 24 characters. A repeated header continues the same section. A missing section
// or header leaves both lines empty.
TEST_F(DisplayTest, LoadMemoShowsTheFirstTwoLinesOfTheNamedSection) {
    const ScriptCase cases[] = {
        {"two lines", "x\r\n[A]\r\none\r\ntwo\r\nINDEX\r\n", "[A]", "one", "two"},
        {"one line", "[A]\r\nonly\r\nINDEX\r\n", "[A]", "only", ""},
        {"empty section", "[A]\r\nINDEX\r\n", "[A]", "", ""},
        {"third line invisible", "[A]\r\n1\r\n2\r\n3\r\nINDEX\r\n", "[A]", "1", "2"},
        {"cut to 24", "[A]\r\n123456789012345678901234567890\r\nINDEX\r\n", "[A]",
         "123456789012345678901234", ""},
        {"header with a trailing blank does not match", "[A] \r\nno\r\nINDEX\r\n", "[A]", "", ""},
        {"case matters", "[a]\r\nno\r\nINDEX\r\n", "[A]", "", ""},
        {"repeated header continues",
         "[A]\r\nfirst\r\nINDEX\r\n[B]\r\nb\r\nINDEX\r\n[A]\r\nsecond\r\nINDEX\r\n", "[A]", "first",
         "second"},
        {"repeated header after two lines is invisible",
         "[A]\r\n1\r\n2\r\nINDEX\r\n[A]\r\n3\r\nINDEX\r\n", "[A]", "1", "2"},
        {"missing section", "[B]\r\nb\r\nINDEX\r\n", "[A]", "", ""},
        {"end of file before INDEX", "[A]\r\nhalf", "[A]", "half", ""},
        {"LF line ends", "[A]\none\ntwo\nINDEX\n", "[A]", "one", "two"},
        {"leading blanks count", "[A]\r\n     DSC on watch\r\nINDEX\r\n", "[A]",
         "     DSC on watch", ""},
    };
    for (const auto& k : cases) {
        // The "stale" value shows that the working copy is overwritten even when the section
        // yields empty lines.
        state().DisplayLine1 = "stale";
        load(k.script, k.section);
        EXPECT_EQ(panel().display[0], k.line1) << k.name;
        EXPECT_EQ(panel().display[1], k.line2) << k.name;
        EXPECT_EQ(state().DisplayLine1, k.line1) << k.name;
        EXPECT_EQ(state().DisplayLine2, k.line2) << k.name;
    }
}

// Without Option1.txt, LoadMemo clears the panel, reports one error naming the file and ends the
// run. The line after it never executes, and DisplayLine1 keeps its value.
TEST_F(DisplayTest, AMissingScriptClearsTheDisplayAndIsReportedOnce) {
    std::filesystem::remove(dir / "Option1.txt");
    panel().display = {"old 1", "old 2"};
    state().DisplayLine1 = "work 1";
    c->run([&] {
        LoadMemo(*c, "[SCREEN1]");
        panel().display[0] = "never reached";
    });
    EXPECT_EQ(panel().display[0], "");
    EXPECT_EQ(panel().display[1], "");
    EXPECT_EQ(state().DisplayLine1, "work 1");
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_NE(services.errors[0].find("Option1.txt"), std::string::npos);
}

TEST_F(DisplayTest, LatitudeEntryFillsLineOneThenLineTwo) {
    template2("lat:  __:__;_: N=2 S=8", "lon: ___:__;_: W=4 E=6");
    type("5307", 0);
    EXPECT_EQ(panel().display[0], "lat:  53:07;_: N=2 S=8");
    type("5", 0); // not a hemisphere key
    EXPECT_EQ(panel().display[0], "lat:  53:07;_: N=2 S=8");
    EXPECT_EQ(panel().display[1], "lon: ___:__;_: W=4 E=6") << "line 2 waits for line 1";
    type("2", 0);
    EXPECT_EQ(panel().display[0], "lat:  53:07;N: N=2 S=8");
    type("00833", 0);
    EXPECT_EQ(panel().display[1], "lon: 008:33;_: W=4 E=6");
    EXPECT_EQ(state().TemplatePos, 11);
    type("16", 0); // 1 is not W or E
    EXPECT_EQ(panel().display[1], "lon: 008:33;E: W=4 E=6");
    type("9", 0); // nothing left to fill
    EXPECT_EQ(state().TemplatePos, 0);
    EXPECT_EQ(panel().display[1], "lon: 008:33;E: W=4 E=6");
}

TEST_F(DisplayTest, SouthernLatitudeAndWesternLongitude) {
    template2("lat:  __:__;_: N=2 S=8", "lon: ___:__;_: W=4 E=6");
    type("1234"
         "8"
         "01234"
         "4",
         0);
    EXPECT_EQ(panel().display[0], "lat:  12:34;S: N=2 S=8");
    EXPECT_EQ(panel().display[1], "lon: 012:34;W: W=4 E=6");
}

struct TimeCase {
    const char* typed;
    const char* shown;
    int accepted;
};

// The hour's first digit must be 0 to 2, and the second must keep the hour at 23 or less. The tens
// of the minutes must be 0 to 5. In "1965", 6 is refused and 5 is taken, so 3 digits count. Digits
// after the fourth are ignored.
TEST_F(DisplayTest, TimeEntryKeepsHoursAndMinutesInRange) {
    const TimeCase cases[] = {
        {"25", "   time:  2_:__ UTC", 1},    {"23", "   time:  23:__ UTC", 2},
        {"19", "   time:  19:__ UTC", 2},    {"0959", "   time:  09:59 UTC", 4},
        {"3", "   time:  __:__ UTC", 0},     {"1965", "   time:  19:5_ UTC", 3},
        {"12345", "   time:  12:34 UTC", 4}, {"120599", "   time:  12:05 UTC", 4},
    };
    for (const auto& k : cases) {
        template2("   time:  __:__ UTC", " enter time, then ENT");
        state().EntryCount = 0;
        type(k.typed, 1);
        EXPECT_EQ(panel().display[0], k.shown) << k.typed;
        EXPECT_EQ(state().EntryCount, k.accepted) << k.typed;
        EXPECT_EQ(panel().display[1], " enter time, then ENT") << k.typed;
    }
}

// Even with no placeholder to fill, both panel lines are redrawn from the working copies,
// replacing text written straight to the panel.
TEST_F(DisplayTest, TemplateWriteRewritesBothLinesFromTheWorkingCopies) {
    template2("no placeholder", "none here either");
    panel().display = {"written directly", "also direct"};
    WriteMemoL(*c, '5', 0);
    EXPECT_EQ(panel().display[0], "no placeholder");
    EXPECT_EQ(panel().display[1], "none here either");
}

// Mode 0 fills the next placeholder and mode 1 replaces the last digit filled, so "2112" then 9
// gives "2119". After four digits TemplatePos is 7, the next "_". A position past the line changes
// neither panel line.
TEST_F(DisplayTest, LineTwoWriterEntersAndCorrects) {
    template2("edit MMSI       mem M01", "   _________");
    for (const char d : std::string("2112"))
        WriteMemoLine2(*c, d, 0);
    EXPECT_EQ(panel().display[1], "   2112_____");
    EXPECT_EQ(state().TemplatePos, 7);
    WriteMemoLine2(*c, '9', 1);
    EXPECT_EQ(panel().display[1], "   2119_____");
    panel().display[0] = "line 1 untouched";
    state().TemplatePos = 40;
    WriteMemoLine2(*c, '1', 1);
    EXPECT_EQ(panel().display[1], "   2119_____");
    EXPECT_EQ(panel().display[0], "line 1 untouched");
}

// TrimmString2 shortens only exact, case-sensitive matches of known natures and leaves other text
// unchanged. TrimmString gives "flooding" four leading blanks but leaves "undesignated" as it is.
TEST_F(DisplayTest, NatureTextFitters) {
    const std::pair<const char*, const char*> cases[] = {
        {"fire, explosion", "fire, expl"},      {"danger of capsizing", "capsizing"},
        {"disabled and adrift", "disabled"},    {"abandoning ship", "abandoning"},
        {"person over board", "over board"},    {"piracy/armed attack", "piracy/armed attack"},
        {"Fire, explosion", "Fire, explosion"},
    };
    for (const auto& [in, out] : cases) {
        state().IniValue = in;
        TrimmString2(*c);
        EXPECT_EQ(state().IniValue, out);
    }
    state().IniValue = "flooding";
    TrimmString(*c);
    EXPECT_EQ(state().IniValue, "    flooding");
    state().IniValue = "undesignated";
    TrimmString(*c);
    EXPECT_EQ(state().IniValue, "undesignated");
}

} // namespace
} // namespace brelvox::test
