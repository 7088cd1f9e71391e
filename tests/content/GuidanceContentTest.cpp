// The guidance file is read by fixed character positions: a topic the menus
// ask for must be there once, with a header the window can size itself by,
// colour lines only, and no more lines than fit the window it asks for.
#include "GuideFileReader.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

namespace brelvox::test {
namespace {

// Every topic the solution menu and the device menu open.
std::set<int> requestedTopics() {
    std::set<int> t;
    for (int i = 1; i <= 13; ++i)
        t.insert(i);
    t.insert(22);
    for (int i = 30; i <= 37; ++i)
        t.insert(i);
    for (int i = 50; i <= 71; ++i)
        t.insert(i);
    return t;
}

// The list draws Times New Roman 15 points, 22 pixels a line (the item height
// of 16 is only its minimum), inside a thin frame.
constexpr int kLineHeight = 22;
constexpr int kFrame = 8;
// Beside a maximised main window on a 768-pixel screen; a taller window
// would be cut down to the main window and scroll.
constexpr int kTallest = 640;
// The program keeps at most 50 characters of a line and 50 lines of a topic
// for the colours; the font averages about 8 pixels a character.
constexpr std::size_t kLineLength = 50;
constexpr std::size_t kTopicLines = 50;
constexpr int kCharWidth = 8;

GuideFile shippedGuide() {
    return readGuideFile(readFile(shippedDataDir() / "wie.gms"));
}

std::string at(const GuideFileLine& l) {
    return "line " + std::to_string(l.number) + " \"" + l.text + "\"";
}

TEST(GuidanceContent, FileIsWindowsTextWithShortCleanLines) {
    const auto bytes = readFile(shippedDataDir() / "wie.gms");
    ASSERT_FALSE(bytes.empty()) << "wie.gms is not shipped";
    const auto f = readGuideFile(bytes);
    EXPECT_TRUE(f.linesWithoutCrlf.empty())
        << "line " << f.linesWithoutCrlf.front() << " does not end with CRLF";
    for (const auto& l : f.all) {
        EXPECT_LE(l.text.size(), kLineLength) << at(l);
        EXPECT_TRUE(l.text.empty() || l.text.back() != ' ') << "trailing blank, " << at(l);
        for (std::size_t i = 0; i < l.text.size(); ++i) {
            const auto ch = static_cast<unsigned char>(l.text[i]);
            // Umlauts written as UTF-8 would show as two wrong letters.
            const bool utf8Lead = ch == 0xC3 && i + 1 < l.text.size() &&
                                  (static_cast<unsigned char>(l.text[i + 1]) & 0xC0) == 0x80;
            EXPECT_FALSE(utf8Lead) << "UTF-8 in a Windows-1252 file, " << at(l);
            EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << "control character, " << at(l);
        }
    }
    for (const auto& l : f.outside)
        ADD_FAILURE() << "outside every topic (the program skips it): " << at(l);
}

TEST(GuidanceContent, EveryRequestedTopicOnceWithSizeAndEnd) {
    const auto f = shippedGuide();
    const std::regex header(R"(  \[T\d+\] *(\d{3})(\d{3}))");
    for (const int topic : requestedTopics()) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        const auto it = f.topics.find(topic);
        ASSERT_NE(it, f.topics.end()) << "missing";
        // A second header would silently add its lines to the first.
        ASSERT_EQ(it->second.size(), 1u) << "appears more than once";
        const auto& t = it->second.front();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(t.header.text, m, header))
            << "header must be the name at 3-7, width at 8-10, height at 11-13: " << at(t.header);
        const int width = std::stoi(m[1]);
        const int height = std::stoi(m[2]);
        EXPECT_TRUE(t.ended) << "no INDEX line after " << at(t.header);

        const auto count = static_cast<int>(t.lines.size());
        EXPECT_LE(t.lines.size(), kTopicLines);
        EXPECT_GE(height, kLineHeight * count + kFrame) << count << " lines scroll";
        EXPECT_LE(height, kTallest);
        std::size_t longest = 0;
        for (const auto& l : t.lines)
            longest = std::max(longest, l.text.size());
        EXPECT_GE(width, kCharWidth * static_cast<int>(longest) + 10)
            << "the longest line is " << longest << " characters";
    }
}

TEST(GuidanceContent, InnerLinesAreColourLinesWithKeysAndDisplay) {
    const auto f = shippedGuide();
    for (const auto& [topic, versions] : f.topics) {
        for (const auto& t : versions) {
            SCOPED_TRACE("topic " + std::to_string(topic));
            std::set<char> colours;
            for (const auto& l : t.lines) {
                // A line that does not start with a digit stops the list with
                // an error message.
                ASSERT_FALSE(l.text.empty()) << "empty line (a spacer is \"0\"), " << at(l);
                EXPECT_TRUE(l.text[0] >= '0' && l.text[0] <= '3') << "colour 0-3, " << at(l);
                EXPECT_TRUE(l.text.size() == 1 || l.text[1] == ' ') << at(l);
                colours.insert(l.text[0]);
            }
            EXPECT_TRUE(colours.count('2')) << "no key to press (red)";
            EXPECT_TRUE(colours.count('3')) << "no display text (blue)";
        }
    }
}

} // namespace
} // namespace brelvox::test
