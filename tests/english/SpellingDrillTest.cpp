#include "SpellingDrill.h"
#include "PhoneticAlphabet.h"

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

TEST(SpellingDrill, CodeWordsAndRadioFigures) {
    EXPECT_EQ(spellingLine("DB 2345"), "DELTA BRAVO  TWO TREE FOUR FIFE");
    EXPECT_EQ(spellingLine("XJ9 0"), "XRAY JULIETT NINER  ZERO");
    EXPECT_EQ(spellingWordsOf("a z"), (std::vector<std::string>{"alfa", "zulu"}));
    EXPECT_TRUE(spellingWordsOf("-").empty());
    // The voice pauses after each code word and longer between words.
    EXPECT_EQ(speechText(spokenSpelling("AB C"), {}), "alfa, bravo. charlie.");
}

// What the learner wrote down while the item was spelt; the marks in the
// notation "=" right, "~" misspelt, "!" wrong, "-" missing, "+" extra, "<>"
// swapped, one per unit; and the points of 2 per unit.
struct DrillCase {
    const char* item;
    const char* typed;
    const char* marks;
    int points;
};

std::string marks(const Alignment& a) {
    std::string out;
    for (const auto& w : a.words)
        switch (w.mark) {
        case WordMark::Right:
            out += '=';
            break;
        case WordMark::Misspelt:
            out += '~';
            break;
        case WordMark::Wrong:
            out += '!';
            break;
        case WordMark::Missing:
            out += '-';
            break;
        case WordMark::Extra:
            out += '+';
            break;
        case WordMark::Swapped:
            out += (out.empty() || out.back() != '<') ? '<' : '>';
            break;
        }
    return out;
}

const DrillCase kWrittenDown[] = {
    {"DB2345", "DB2345", "======", 12},
    {"DB2345", "d b 2-3-4-5", "======", 12}, // case, blanks and dashes aside
    {"SEA EAGLE", "seaeagle", "========", 16},
    {"DB2345", "DB235", "====-=", 10},
    {"DB2345", "DB23445", "=====+=", 11},
    {"DB2345", "BD2345", "<>====", 10},
    {"DB2345", "DP2345", "=!====", 10}, // a letter is never "misspelt"
};

TEST(SpellingDrill, WritingDownIsMarkedLetterByLetter) {
    EXPECT_EQ(checkWrittenDown("DB 2345", "").maxPoints, 12);
    for (const auto& c : kWrittenDown) {
        const Alignment a = checkWrittenDown(c.item, c.typed);
        EXPECT_EQ(marks(a), c.marks) << c.item << " / " << c.typed;
        EXPECT_EQ(a.points, c.points) << c.item << " / " << c.typed;
    }
}

const DrillCase kSpelt[] = {
    {"DB 2345", "DELTA BRAVO TWO TREE FOUR FIFE", "======", 12},
    // The usual other spellings are right, in any case and with any separator.
    {"AJW X", "alpha, Juliet, whisky - x-ray", "====", 8},
    {"N9", "november nine", "==", 4},      // NINE as well as NINER
    {"C3", "charly tree", "~=", 3},        // CHARLIE misspelt
    {"DB", "DELTA DELTA BRAVO", "=+=", 3}, // an extra code word
    {"DB", "BRAVO DELTA", "<>", 2},        // the other order
    {"DB", "DELTA", "=-", 2},
    {"DB", "DB", "!-", 0}, // letters are no spelling
};

TEST(SpellingDrill, SpellingIsMarkedCodeWordByCodeWord) {
    for (const auto& c : kSpelt) {
        const Alignment a = checkSpelt(c.item, c.typed);
        EXPECT_EQ(marks(a), c.marks) << c.item << " / " << c.typed;
        EXPECT_EQ(a.points, c.points) << c.item << " / " << c.typed;
    }
}

} // namespace
} // namespace brelvox::english
