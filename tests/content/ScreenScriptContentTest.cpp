// The code reads the screen script by name: every screen it loads must be in
// the shipped file, ended by INDEX, with lines that fit the display.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace brelvox::test {
namespace {

std::set<std::string> sectionsLoadedByTheCode() {
    std::set<std::string> names;
    const std::regex call(R"re(LoadMemo\(\s*c\s*,\s*"(\[[^"\]]+\])")re");
    for (const char* folder : {"controller", "calls", "device"}) {
        const auto root = std::filesystem::path(BRELVOX_SOURCE_DIR) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".cpp") continue;
            const std::string text = readFile(e.path());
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
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "line " << number + 1 << " does not end with CRLF";
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        ++number;
        if (open.empty()) {
            if (!line.empty() && line.front() == '[') {
                EXPECT_FALSE(lineCount.count(line)) << line << " appears twice";
                open = line;
                lineCount[open] = 0;
            }
            continue;
        }
        if (line == "INDEX") {
            open.clear();
            continue;
        }
        EXPECT_LE(line.size(), 24u)
            << "line " << number << " of " << open << ": \"" << line << "\"";
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank, line " << number;
        ++lineCount[open];
    }
    EXPECT_TRUE(open.empty()) << open << " is not ended by INDEX";

    const auto loaded = sectionsLoadedByTheCode();
    EXPECT_TRUE(loaded.count("[SCREEN1]"));
    for (const auto& name : loaded)
        EXPECT_TRUE(lineCount.count(name)) << name << " is missing";
}

} // namespace
} // namespace brelvox::test
