/*
 * Checks the text helpers against fixed strings and checks the Windows-1252/UTF-8 conversions. The
 * helpers covered are: which bytes count as blanks when stripping, removing one character, filling
 * to a length, padding with alignment, and case-insensitive comparison that also covers Latin
 * letters above 127. For the conversions, every byte from 1 to 255 must survive a trip to UTF-8
 * and back.
 */
#include "Text.h"
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace brelvox {
namespace {

// Every byte from 1 to 32 counts as a blank, tab, CR, LF and 0x01 included. Stripping one side
// leaves the other side's blanks exactly as they were.
TEST(Text, StripFamilyTreatsEveryCodeBelow33AsBlank) {
    const std::string s = " \t\x01 ab c \r\n";
    EXPECT_EQ(StripLeft(s), "ab c \r\n");
    EXPECT_EQ(StripRight(s), " \t\x01 ab c");
    EXPECT_EQ(StripBoth(s), "ab c");
    EXPECT_EQ(RemoveBlanks(s), "abc");
    // Windows-1252 letters above 127 are not blanks.
    EXPECT_EQ(StripBoth(" \xA7\xA7 "), "\xA7\xA7");
}

TEST(Text, RemoveCharAndFillString) {
    EXPECT_EQ(RemoveChar("_ _ _1", '_'), "  1");
    EXPECT_EQ(FillString('-', 3), "---");
    EXPECT_EQ(FillString('-', 0), "");
    // FillString never returns more than kMaxShortString characters, so asking for 999 gives
    // exactly that many.
    EXPECT_EQ(FillString('-', 999).size(), kMaxShortString);
}

struct PadCase {
    const char* text;
    int width;
    int align;
    const char* expected;
};

// Align 0 pads on the right and 2 pads on the left. Align 1 centres with the smaller share on the
// left: "ab" in 6 gets 1 fill before and 3 after, and "a" gets 2 and 3. Text longer than the width
// is cut to the width whatever the alignment. An unknown align of 7 gives only fill characters,
// and empty text stays empty with no padding.
TEST(Text, PadAlign) {
    const PadCase cases[] = {
        {"ab", 6, 0, "ab...."},      {"ab", 6, 1, ".ab..."},
        {"ab", 6, 2, "....ab"},      {"a", 6, 1, "..a..."},
        {"abc", 6, 1, ".abc.."},     {"abcdefg", 6, 0, "abcdef"},
        {"abcdefg", 6, 1, "abcdef"}, {"abcdefg", 6, 2, "abcdef"},
        {"ab", 6, 7, "......"},      {"", 6, 1, ""},
        {"abcdef", 6, 2, "abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PadAlign(c.text, '.', c.width, c.align), c.expected)
            << "\"" << c.text << "\" width " << c.width << " align " << c.align;
}

TEST(Text, CaseInsensitiveNamesIncludeLatinLetters) {
    EXPECT_TRUE(equalsNoCase("Konfig", "KONFIG"));
    EXPECT_TRUE(equalsNoCase("\xE4nderung", "\xC4NDERUNG")); // ä / Ä
    EXPECT_FALSE(equalsNoCase("Konfig", "Konfig1"));
}

TEST(Cp1252, RoundTripsEveryByteThatHasACharacter) {
    EXPECT_EQ(cp1252ToUtf8("\xA7\xA7"), "§§");
    EXPECT_EQ(cp1252ToUtf8("\x80\xE4\xDF"), "€äß");
    EXPECT_EQ(utf8ToCp1252("Prüfungsfragen §"), "Pr\xFC"
                                                "fungsfragen \xA7");
    // A character with no Windows-1252 byte, such as the check mark, becomes '?', while the euro
    // sign and the em dash map to their single bytes.
    EXPECT_EQ(utf8ToCp1252("€ — ✓"), "\x80 \x97 ?");
    EXPECT_EQ(utf8ToCp1252("\xC3"), "?"); // cut-off sequence
    // Bytes 1 to 255 are each converted alone; byte 0 is left out of the loop.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(one)), one) << "byte " << b;
    }
}

} // namespace
} // namespace brelvox
