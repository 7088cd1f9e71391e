// The code reads the screen script by name: every screen it loads must be in
// the shipped file, ended by INDEX, with lines that fit the display. The
// shipped state file's received alerts are shown as they stand, so they must
// fit the display and agree with each other.
#include "CallRecord.h"
#include "IniFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace brelvox::test {
namespace {

// Collects the section names that sources under the controller, calls and device folders pass to
// LoadMemo with the controller as first argument. Each .cpp file below them is read whole. A
// folder that does not exist is skipped instead of failing. Only names written as a literal
// "[...]" match the pattern, so a name built at run time is not checked.
std::set<std::string> sectionsLoadedByTheCode() {
    std::set<std::string> names;
    const std::regex call(R"re(LoadMemo\(\s*c\s*,\s*"(\[[^"\]]+\])")re");
    for (const char* folder : {"controller", "calls", "device"}) {
        const auto root = std::filesystem::path(BRELVOX_SOURCE_DIR) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".cpp") continue;
            const std::string text = readFile(e.path());
            // Group 1 is the bracketed name with its brackets: LoadMemo(c, "[SCREEN1]") yields
            // "[SCREEN1]". That is the same form the header lines take as keys in lineCount below.
            for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

TEST(ScreenScriptContent, EverySectionTheCodeLoadsIsThereAndWellFormed) {
    const std::string text = readFile(shippedDataDir() / "Option1.txt");
    ASSERT_FALSE(text.empty());
    std::map<std::string, int> lineCount; // section -> display lines; -1 while open
    std::string open;
    std::size_t start = 0, number = 0;
    // Splits on CRLF only. A last line without CRLF fails the assertion and ends the test, so the
    // file must end with CRLF.
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << number + 1 << " does not end with CRLF";
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        ++number;
        // Between an INDEX and the next header, only a line that starts with "[" matters. Any
        // other line there is passed over and not counted.
        if (open.empty()) {
            if (!line.empty() && line.front() == '[') {
                EXPECT_FALSE(lineCount.count(line)) << line << " appears twice";
                open = line;
                lineCount[open] = 0;
            }
            continue;
        }
        // INDEX closes the open section and is not a display line itself.
        if (line == "INDEX") {
            open.clear();
            continue;
        }
        // 24 characters is one display line; LoadMemo cuts anything longer.
        EXPECT_LE(line.size(), 24u)
            << "line " << number << " of " << open << ": \"" << line << "\"";
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank, line " << number;
        ++lineCount[open];
    }
    EXPECT_TRUE(open.empty()) << open << " is not ended by INDEX";

    // Checking [SCREEN1] guards the scan itself. If the pattern or the folder paths stopped
    // matching, loaded would be empty and the loop below would pass without checking anything.
    const auto loaded = sectionsLoadedByTheCode();
    EXPECT_TRUE(loaded.count("[SCREEN1]"));
    for (const auto& name : loaded)
        EXPECT_TRUE(lineCount.count(name)) << name << " is missing";
}

// Each list entry n appears three times: list line 1 (the caller), list line 2
// (the nature as the controller abbreviates it) and the six detail pages.
TEST(StateFileContent, ReceivedAlertsFitTheDisplayAndAgree) {
    const IniFile ini((shippedDataDir() / "cdu.ini").string());
    ASSERT_TRUE(ini.exists());
    // A missing key records a failure but returns "", so the other checks of that entry still run
    // and report.
    const auto value = [&](const char* section, const std::string& key) {
        const auto v = ini.find(section, key);
        EXPECT_TRUE(v.has_value()) << section << " " << key << " is missing";
        return v.value_or("");
    };
    // The natures the controller's own nature list offers.
    const std::set<std::string> natures = {
        "fire, explosion",     "flooding",          "collision",           "grounding",
        "danger of capsizing", "sinking",           "disabled and adrift", "abandoning ship",
        "piracy attack",       "person over board", "undesignated"};
    // Nine digits, or nine question marks for an entry without MMSI, then a two-digit CH channel
    // and S. "211234560; CH16; S" is 18 characters, within the 19 that fit after "Dnn: " on a
    // 24-character line.
    const std::regex callLine(R"(([0-9]{9}|\?{9}); CH[0-9]{2}; S)");
    const std::regex shipMmsi("[2-7][0-9]{8}");
    const std::regex time(
        R"([0-3][0-9] (jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec) 20[0-9]{2}  )"
        R"(([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9])");
    const std::regex position(
        R"([0-8][0-9]:[0-5][0-9][NS] (0[0-9]{2}|1[0-7][0-9]):[0-5][0-9][EW]  )"
        R"(([01][0-9]|2[0-3]):[0-5][0-9])");

    // Entry 0 is checked only for its fixed caller and nature; the loop covers entries 1 to 19.
    EXPECT_EQ(value("NotDetail", "msi0"), "211234560");
    EXPECT_EQ(value("NotDetail", "nat0"), "undesignated");
    bool withoutMmsi = false, withoutPosition = false;
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE("entry " + std::to_string(n));
        const std::string k = std::to_string(n);
        const std::string ez = value("SimNot", "EZ" + k), zz = value("SimNot", "ZZ" + k);
        const std::string msi = value("NotDetail", "msi" + k), nat = value("NotDetail", "nat" + k);
        const std::string tim = value("NotDetail", "tim" + k), pos = value("NotDetail", "pos" + k);

        EXPECT_TRUE(std::regex_match(ez, callLine)) << ez;
        EXPECT_LE(ez.size(), 19u) << "\"Dnn: \" and the call line must fit 24 characters";
        // An entry without MMSI stores an empty msi, and its call line must then begin with the
        // nine question marks.
        EXPECT_EQ(ez.substr(0, 9), msi.empty() ? "?????????" : msi);
        EXPECT_TRUE(msi.empty() || std::regex_match(msi, shipMmsi)) << msi;
        withoutMmsi |= msi.empty();

        EXPECT_TRUE(natures.count(nat)) << nat;
        // "fire, explosion" gives "distress fire, expl", 19 characters, within the 23 allowed.
        EXPECT_EQ(zz, "distress " + abbreviatedNature(nat));
        EXPECT_LE(zz.size(), 23u);

        EXPECT_TRUE(std::regex_match(tim, time)) << tim;
        // Degrees and minutes with hemispheres, two blanks, then hours and minutes, as in "53:33N
        // 006:33E  12:00". "no position" stands for the whole field.
        EXPECT_TRUE(pos == "no position" || std::regex_match(pos, position)) << pos;
        withoutPosition |= pos == "no position";
    }
    // These flags keep at least one shipped example of each special display case.
    EXPECT_TRUE(withoutMmsi) << "one entry shows the acknowledgement without MMSI";
    EXPECT_TRUE(withoutPosition) << "one entry shows an alert without position";
}

} // namespace
} // namespace brelvox::test
