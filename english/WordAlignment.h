#pragma once
// Word by word comparison of what the learner wrote with what was said: an
// alignment of the two word lists that finds missing, added, misspelt,
// wrong and swapped words, as a teacher marks a dictation, rather than a
// difference of characters. Words are compared in their folded, spoken
// form (RadioWording), so the learner may write numbers in digits or words.
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

enum class WordMark {
    Right,    // as said (also "may day" for "mayday" and the reverse)
    Misspelt, // the word, but spelt wrong ("vesel" for "vessel")
    Wrong,    // another word in its place
    Missing,  // said, not written
    Extra,    // written, not said
    Swapped,  // two neighbouring words written in the other order
};

struct AlignedWord {
    WordMark mark;
    std::string expected; // empty for Extra
    std::string typed;    // empty for Missing
    // Where the entry stands in the two word lists: the words of expected
    // from expectedAt on (expectedCount of them), and so for typed.
    std::size_t expectedAt = 0, expectedCount = 0;
    std::size_t typedAt = 0, typedCount = 0;
};

struct Alignment {
    std::vector<AlignedWord> words; // in the order of the text
    int points = 0;                 // 2 per right word, 1 per misspelt or swapped
                                    // word, less 1 per extra word; never below 0
    int maxPoints = 0;              // 2 per word said

    // At least 80 % of the points.
    bool passed() const { return maxPoints > 0 && points * 10 >= maxPoints * 8; }
    int count(WordMark mark) const;
};

// Whether typed is expected with a slip of spelling: close enough by edit
// distance for its length. Numbers are never misspelt: "four" for "five" is
// a wrong number, and single letters are right or wrong.
bool misspeltWord(std::string_view expected, std::string_view typed);

// lettersForCode: a written letter counts for the code word said ("DJ" for
// "delta juliett"), as in a dictation; not when spelling is the exercise.
Alignment alignWords(const std::vector<std::string>& expected,
                     const std::vector<std::string>& typed, bool lettersForCode = true);

} // namespace brelvox::english
