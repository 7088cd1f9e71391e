#include "WordAlignment.h"
#include "RadioWording.h"

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

// The alignment in a short notation: a right word as it is, "~typed>expected"
// misspelt, "!typed>expected" wrong, "-expected" missing, "+typed" extra,
// "<expected>" swapped.
std::string marks(const Alignment& a) {
    std::string out;
    for (const auto& w : a.words) {
        if (!out.empty()) out += ' ';
        switch (w.mark) {
        case WordMark::Right:
            out += w.expected;
            break;
        case WordMark::Misspelt:
            out += "~" + w.typed + ">" + w.expected;
            break;
        case WordMark::Wrong:
            out += "!" + w.typed + ">" + w.expected;
            break;
        case WordMark::Missing:
            out += "-" + w.expected;
            break;
        case WordMark::Extra:
            out += "+" + w.typed;
            break;
        case WordMark::Swapped:
            out += "<" + w.expected + ">";
            break;
        }
    }
    return out;
}

Alignment dictation(std::string_view said, std::string_view written) {
    return alignWords(wordList(spokenWords(said)), wordList(spokenWords(written)));
}

struct AlignCase {
    const char* said;
    const char* written;
    const char* marks;
    int points; // of 2 per word said
};

const AlignCase kDictations[] = {
    // Right, whatever the case and punctuation.
    {"All ships, this is Bremen Rescue.", "all ships this is bremen rescue",
     "all ships this is "
     "bremen rescue",
     12},
    // A word missing, a word added.
    {"I require immediate assistance", "I require assistance", "i require -immediate assistance",
     6},
    {"I require assistance", "I urgently require assistance", "i +urgently require assistance", 5},
    // Misspelt words are told from wrong ones.
    {"keep a sharp lookout", "keep a sharp lokout", "keep a sharp ~lokout>lookout", 7},
    {"the vessel is sinking", "the vesel is sinkin", "the ~vesel>vessel is ~sinkin>sinking", 6},
    {"the vessel is sinking", "the boat is sinking", "the !boat>vessel is sinking", 6},
    // Two words in the other order are one fault.
    {"this is yacht Lucy", "is this yacht Lucy", "<this> <is> yacht lucy", 6},
    // Numbers in figures or in words, and radio figures, are the same.
    {"position 54°30'N", "position five four degrees three zero minutes north",
     "position five four degrees three zero minutes north", 16},
    {"position five four degrees three zero minutes north", "position 54°30'N",
     "position five four degrees three zero minutes north", 16},
    {"at 1430 UTC", "at fourteen thirty UTC", "at !fourteen>one !thirty>four -three -zero utc", 4},
    {"channel 16", "channel one sixe", "channel one ~sixe>six", 5},
    {"nine persons on board", "niner persons on board", "nine persons on board", 8},
    // A wrong digit is a wrong number, never a misspelling.
    {"channel 16", "channel 15", "channel one !five>six", 4},
    // The letters of a call sign for its code words, apart or together.
    {"call sign DJ2345", "call sign DJ 2345", "call sign delta juliett two three four five", 16},
    {"call sign DJ2345", "call sign Delta Juliet 2345",
     "call sign delta juliett two three four five", 16},
    {"call sign DJ2345", "call sign DK 2345", "call sign !dk>delta -juliett two three four five",
     12},
    // Words run together or apart.
    {"MAYDAY MAYDAY", "may day mayday", "mayday mayday", 4},
    {"PAN PAN", "panpan", "pan pan", 4},
    // Nothing written, and nothing said.
    {"over", "", "-over", 0},
    {"", "hello", "+hello", 0},
};

TEST(WordAlignment, MarksADictationWordByWord) {
    for (const auto& c : kDictations) {
        const Alignment a = dictation(c.said, c.written);
        EXPECT_EQ(marks(a), c.marks) << c.said << " / " << c.written;
        EXPECT_EQ(a.points, c.points) << c.said << " / " << c.written;
    }
}

TEST(WordAlignment, ScoreAndPassMark) {
    // 10 words said: 20 points; 80 % pass.
    const char* said = "one two three four five six seven eight nine zero";
    EXPECT_EQ(dictation(said, said).points, 20);
    EXPECT_TRUE(dictation(said, said).passed());
    const Alignment twoMissing = dictation(said, "one two three four five six seven eight");
    EXPECT_EQ(twoMissing.maxPoints, 20);
    EXPECT_EQ(twoMissing.points, 16);
    EXPECT_TRUE(twoMissing.passed());
    EXPECT_EQ(twoMissing.count(WordMark::Missing), 2);
    EXPECT_FALSE(dictation(said, "one two three four five six seven").passed());
    // Extra words cost, but the score never drops below nothing.
    EXPECT_EQ(dictation("over", "a b c d").points, 0);
    EXPECT_FALSE(dictation("", "").passed());
}

struct SpellingCase {
    const char* expected;
    const char* typed;
    bool misspelt;
};

const SpellingCase kMisspellings[] = {
    {"vessel", "vesel", true},
    {"lookout", "lokout", true},
    {"assistance", "asistanse", true},
    {"the", "teh", true},
    {"the", "she", false},
    {"four", "five", false},
    {"four", "for", true},
    {"north", "south", false},
    {"in", "on", false},
    {"a", "i", false},
    {"tree", "three", true},
    {"mayday", "mayday", false},
    {"position", "posishun", false},
    {"rescue", "rescues", true},
};

TEST(WordAlignment, MisspeltMeansCloseForTheLengthOfTheWord) {
    for (const auto& c : kMisspellings)
        EXPECT_EQ(misspeltWord(c.expected, c.typed), c.misspelt) << c.expected << " / " << c.typed;
}

} // namespace
} // namespace brelvox::english
