#include "PhoneticCode.h"

#include <gtest/gtest.h>

namespace brelvox {
namespace {

// Words are Windows-1252: "\xC4" Ä, "\xE4" ä, "\xF6" ö, "\xD6" Ö, "\xDC" Ü,
// "\xFC" ü, "\xDF" ß.
constexpr int K = 11 * 65536;
constexpr int M = 13 * 65536;

TEST(PhoneticCode, LetterIndexFoldsCaseAndKnowsTheGermanLetters) {
    const struct {
        const char* characters; // each of them has the index
        int index;
    } cases[] = {
        {"Aa", 1},
        {"Zz", 26},
        {"\xC4\xE4", 27}, // Ä ä
        {"\xD6\xF6", 28}, // Ö ö
        {"\xDC\xFC", 29}, // Ü ü
        {"\xDF", 30},     // ß
        // Between Z and the underscore, and their bit-5 twins; digits, blanks
        // and punctuation are no letters either.
        {"[\\]^{|}~1 -@`", 0},
        // ÿ loses bit 5 and lands on ß: the rule clears the bit first.
        {"\xFF", 30},
    };
    for (const auto& c : cases)
        for (const char* ch = c.characters; *ch; ++ch)
            EXPECT_EQ(LetterIndex(*ch), c.index) << "code " << int(static_cast<unsigned char>(*ch));
}

TEST(PhoneticCode, Table) {
    const struct {
        const char* word;
        int code;
    } cases[] = {
        {"", 0},
        {"K", K},
        {"a", 1 * 65536},
        // First letter whole, then N (5) and L (4); vowels and H add nothing.
        {"Kanal", K + 5 * 4096 + 4 * 256},
        {"Kanahl", K + 5 * 4096 + 4 * 256},
        {"KANAL", K + 5 * 4096 + 4 * 256},
        // A vowel does not separate two consonants of one class.
        {"Kanan", K + 5 * 4096},
        // The first letter's own class is not remembered: the S after it counts.
        {"Ss", 19 * 65536 + 2 * 4096},
        // Umlauts: 27..29 as first letter, silent inside a word.
        {"\xC4rzte", 27 * 65536 + 6 * 4096 + 2 * 256 + 3 * 16},
        {"\xE4rzte", 27 * 65536 + 6 * 4096 + 2 * 256 + 3 * 16},
        {"\xFCppig", 29 * 65536 + 1 * 4096 + 2 * 256},
        {"B\xF6", 2 * 65536},
        // ß is 30 as first letter and sounds like S inside a word.
        {"\xDF", 30 * 65536},
        {"Ma\xDF", M + 2 * 4096},
        {"Mass", M + 2 * 4096},
        // Four digits at most: the fifth consonant (C of Mastbruch, N of
        // Mastbrand) changes nothing, the fourth does.
        {"Mastb", M + 2 * 4096 + 3 * 256 + 1 * 16},
        {"Mastbr", M + 2 * 4096 + 3 * 256 + 1 * 16 + 6},
        {"Mastbruch", M + 2 * 4096 + 3 * 256 + 1 * 16 + 6},
        {"Mastbrand", M + 2 * 4096 + 3 * 256 + 1 * 16 + 6},
        // Words without letters all share code 0.
        {"16", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhoneticCode(c.word), c.code) << '"' << c.word << '"';
}

TEST(PhoneticCode, AnswerRule) {
    const struct {
        const char* answer;
        const char* expected;
        bool right;
    } cases[] = {
        {"channel", "channel", true},
        {"CHANNEL 16", "channel 16", true}, // letter case
        {"kanal", "Kanal", true},
        {"Kanahl", "Kanal", true}, // sound-alike
        {"Mass", "Ma\xDF", true},
        {"Boe", "B\xF6", true},
        {"Kabel", "Kanal", false},
        {"over", "out", false},
        {"", "Kanal", false}, // empty answer to a word
        {" ", "Kanal", false},
        {"", "", true},                       // nothing asked, nothing answered
        {"distress", "distress alert", true}, // same letter and first four digits
        // The German letters written out, as on a keyboard without them.
        {"Uebung",
         "\xDC"
         "bung",
         true},
        {"AERZTE", "\xC4rzte", true},
        {"Oel", "\xD6l", true},
        {"Strasse",
         "Stra\xDF"
         "e",
         true},
        {"Rueckruf",
         "R\xFC"
         "ckruf",
         true},
        {"Ubung",
         "\xDC"
         "bung",
         false}, // a letter left out is another word
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerIsRight(c.answer, c.expected, PhoneticCode(c.expected)), c.right)
            << '"' << c.answer << "\" for \"" << c.expected << '"';
}

} // namespace
} // namespace brelvox
