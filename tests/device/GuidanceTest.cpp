// The guidance lists: "wie.gms" is read by its layout rules, the device menu
// opens every topic after a reset, and the simulator prints an open list.
#include "Guidance.h"
#include "ControllerFixture.h"
#include "SimSession.h"
#include "SolutionScenarios.h"

#include <sstream>

namespace brelvox::test {
namespace {

using Lines = std::vector<GuideLine>;

// Builds n lines, each with colour digit 1 and the text "line i", to match sixty below.
std::string repeatedLines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "1 line " + std::to_string(i) + "\n";
    return s;
}

// Each case parses a file from memory with 600 as the height the size rules measure against. Trace
// of the first: "300999" gives width 300 and height 999, and 999 is over 600, so the size becomes
// {300+20, 600-30} = {320, 570]. Only the single blank after the colour digit is dropped, so "3
// DISTRESS" keeps " DISTRESS".
TEST(LoadFG, ReadsTopicsByTheFileLayout) {
    struct Case {
        const char* what;
        std::string file;
        const char* topic;
        Lines lines;
        std::optional<GuideSize> size;
        const char* error = ""; // a part of the error text, "" for none
    };
    // 60 characters is over the 50-character line limit. The colour digit and its blank count
    // towards the limit, so 48 characters of text remain.
    const std::string longText(60, 'x');
    Lines sixty;
    for (int i = 0; i < 60; ++i)
        sixty.push_back({1, "line " + std::to_string(i)});
    // A line that lacks its colour digit ends reading altogether. In that case the second [T3]
    // block's "d" is never added, although the lines read before it are kept.
    const Case cases[] = {
        {"a height over the main window's gives its height less 30 and 20 more width",
         "  [T1] 300999\n2 DISTRESS dr\xFC"
         "cken\n3  DISTRESS\n  INDEX\n",
         "[T1]",
         {{2, "DISTRESS dr\xFC"
              "cken"},
          {3, " DISTRESS"}},
         GuideSize{320, 570}},
        {"a height within the main window's is taken as it is; the size follows a long name",
         "  [T12]400420\n1 a\n  INDEX\n",
         "[T12]",
         {{1, "a"}},
         GuideSize{400, 420}},
        {"a header followed by INDEX gives an empty list",
         "  [T7] 200300\n  INDEX\n1 outside\n",
         "[T7]",
         {},
         GuideSize{200, 300}},
        {"repeated headers add lines; other topics and [T11] are skipped",
         "1 before\n  [T11]\n1 eleven\n  INDEX\n  [T1]\n2 first\n  INDEX\n  [T2]\n1 two\n  "
         "INDEX\n  [T1]\n3 second\n  INDEX\n",
         "[T1]",
         {{2, "first"}, {3, "second"}},
         std::nullopt},
        {"blanks in the name field do not count; a blank width keeps the size",
         "  [T 7]   420\n0\n9 nine\n  INDEX\n",
         "[T7]",
         {{0, ""}, {9, "nine"}},
         std::nullopt},
        {"a missing INDEX ends the topic at the end of the file",
         "  [T3]\n1 a\n3 b",
         "[T3]",
         {{1, "a"}, {3, "b"}},
         std::nullopt},
        {"a line without a colour digit stops the list; the lines before stay",
         "  [T3]\n1 a\nkein Ziffer\n2 c\n  INDEX\n  [T3]\n1 d\n  INDEX\n",
         "[T3]",
         {{1, "a"}},
         std::nullopt,
         "Zeile 3 (Thema [T3])"},
        {"an empty line inside a topic is no line of it either",
         "  [T3]\n1 a\n\n  INDEX\n",
         "[T3]",
         {{1, "a"}},
         std::nullopt,
         "Zeile 3"},
        {"line ends of either kind; a line is cut at 50 characters",
         "  [T4] 200300\r\n2 " + longText + "\r\n  INDEX\r\n",
         "[T4]",
         {{2, longText.substr(0, 48)}},
         GuideSize{200, 300}},
        {"a topic may hold more than 50 lines", "  [T5]\n" + repeatedLines(60) + "  INDEX\n",
         "[T5]", sixty, std::nullopt},
        {"a topic not in the file gives an empty list",
         "  [T1]\n1 a\n  INDEX\n",
         "[T9]",
         {},
         std::nullopt},
        {"a size that is not a number is reported; the lines are shown",
         "  [T1] 2x0300\n1 a\n  INDEX\n",
         "[T1]",
         {{1, "a"}},
         std::nullopt,
         "Fenstergr"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::istringstream in(k.file);
        const auto list = LoadFG(in, k.topic, 600);
        EXPECT_EQ(list.lines, k.lines);
        EXPECT_EQ(list.size, k.size);
        // A non-empty error field must occur inside list.error; otherwise the error text must be
        // empty.
        if (*k.error)
            EXPECT_NE(list.error.find(k.error), std::string::npos) << list.error;
        else
            EXPECT_EQ(list.error, "");
    }
}

// For a missing file the message names the full path. A bad line inside a file is reported with
// only the file name, the line number counted from the file's start, and the topic.
TEST(LoadFG, AMissingFileIsAnErrorNamingIt) {
    TempDir dir;
    const auto list = LoadFG((dir / "wie.gms").string(), "[T1]", 600);
    EXPECT_TRUE(list.lines.empty());
    EXPECT_EQ(list.error, "Datei nicht gefunden: " + (dir / "wie.gms").string());

    writeFile(dir / "wie.gms", "  [T1]\n1 a\nx\n");
    EXPECT_EQ(LoadFG((dir / "wie.gms").string(), guideTopicName(1), 600).error,
              "wie.gms, Zeile 3 (Thema [T1]): die Zeile beginnt nicht mit einer Farbziffer: "
              "\"x\"");
}

// --- the device menu -----------------------------------------------------------

class DeviceMenu : public ControllerFixture {};

// For each item, CALL first changes the display so that a reset has something to undo. The item is
// then found by caption and run. It must show its topic on the panel, send the same topic to
// services.guides and bring the display back to the idle screen.
TEST_F(DeviceMenu, EveryItemResetsTheControllerAndOpensItsTopic) {
    struct Item {
        const char* caption;
        int topic;
    };
    const Item items[] = {
        {"Datum und Uhrzeit einstellen", 30},
        {"Modem testen", 31},
        {"Drucker testen", 32},
        {"Anzeige testen", 33},
        {"Tastatur testen", 34},
        {"Ext. Alarm testen", 35},
        {"radio control test", 36},
        {"radio input test", 37},
        {"Anzeigekontrast", 50},
        {"Alarmsummer einstellen", 51},
        {"Alarmsummer w\xE4hlen", 52},
        {"Eigene MMSI#", 53},
        {"MMSI # Speicher", 54},
        {"Group MMSI # Speicher", 55},
        {"Telefon # Speicher", 56},
        {"editieren", 61},
        {"neu eingeben", 63},
        {"senden", 64},
        {"l\xF6schen", 62},
        {"zuletzt gesendete Rufe", 65},
        {"empfangene Funkrufe", 60},
        {"empfangene Notrufe", 57},
        {"Position und Zeit einstellen", 58},
        {"Group Call", 66},
        {"Geographic Area Call", 67},
        {"Polling Call", 68},
        {"Position Request", 69},
        {"Medical Transport", 70},
        {"Neutral Craft", 71},
    };
    // The idle screen right after the fixture's setup, against which each item's reset is checked.
    const auto watch = panel().display;
    for (const auto& item : items) {
        SCOPED_TRACE(item.caption);
        press("CALL");
        ASSERT_NE(panel().display, watch);
        const auto* found = findSolutionItem(item.caption);
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->run, nullptr);
        c->run([&] { found->run(*c); });
        EXPECT_EQ(panel().guidanceTopic, item.topic);
        EXPECT_EQ(services.guides.back(), item.topic);
        EXPECT_EQ(panel().display, watch);
    }

    // The menu's own layout: "Weitere Lösungen..." leads to it, and every
    // item above is in it once.
    EXPECT_EQ(solutionMenuItems()[0].submenu.data(), deviceMenuItems().data());
    std::size_t leaves = 0;
    // A lambda cannot name itself, so count receives itself as self in order to recurse. An entry
    // with an empty submenu is a leaf.
    const auto count = [&](auto& self, std::span<const SolutionItem> menu) -> void {
        for (const auto& i : menu) {
            if (i.submenu.empty())
                ++leaves;
            else
                self(self, i.submenu);
        }
    };
    count(count, deviceMenuItems());
    // The leaf count must equal the 29 captions in the table. A submenu entry such as "Gerät
    // testen..." has no run of its own.
    EXPECT_EQ(leaves, std::size(items));
    EXPECT_EQ(findSolutionItem("Ger\xE4t testen...")->run, nullptr);
}

// --- the simulator ---------------------------------------------------------------

TEST(SimGuide, PrintsTheOpenTopicWithItsColoursAndReportsABadLine) {
    TempDir dir;
    copyShippedData(dir.path());
    writeFile(dir / "wie.gms", "  [T31]300200\r\n2 Taste 2 dr\xFC"
                               "cken\r\n3  test:    ENT\r\n0\r\n  INDEX\r\n"
                               "  [T4]\r\n1 Sicherheit\r\nohne Ziffer\r\n  INDEX\r\n");
    std::ostringstream out, err;
    SimSession session(dir.str(), *parseDateTime("2026-06-01 12:00:00"), out);
    std::istringstream script("guide\nmenu Modem testen\nguide\nmenu Sicherheitsruf\nguide\n"
                              "menu Ger\xC3\xA4t testen...\nmenu Alarmsummer w\xC3\xA4hlen\n"
                              "guide\n");
    // Errors are printed to out as lines, so the script as a whole still returns 0.
    EXPECT_EQ(session.runScript(script, err), 0) << err.str();
    EXPECT_EQ(out.str(), "guide: 0\n"
                         "guide: 31\n"
                         "  2 \"Taste 2 dr\xC3\xBC"
                         "cken\"\n"
                         "  3 \" test:    ENT\"\n"
                         "  0 \"\"\n"
                         "guide: 4\n"
                         "  1 \"Sicherheit\"\n"
                         "error: \"wie.gms, Zeile 8 (Thema [T4]): die Zeile beginnt nicht mit "
                         "einer Farbziffer: \"ohne Ziffer\"\"\n"
                         "error: \"no menu item: Ger\xC3\xA4t testen...\"\n"
                         "guide: 52\n");
}

} // namespace
} // namespace brelvox::test
