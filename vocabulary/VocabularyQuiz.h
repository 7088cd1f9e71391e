#pragma once
// What the vocabulary trainer knows apart from its window: the direction,
// the current pair, the score, and the lines of the list and the printout.
// Texts are Windows-1252 bytes, as they stand in "dict.voc".
#include "VocabularyFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

class VocabularyQuiz {
public:
    // Returns a pair number from 0 to count - 1; tests pass their own.
    using Picker = std::function<int(int count)>;

    explicit VocabularyQuiz(std::string vocPath, Picker pick = {});

    const VocabularyFile& file() const { return file_; }
    void setPicker(Picker pick);

    // Counts the lines of the file once, as the window does when it is
    // created; throws FileError when the file cannot be read.
    void countLines();
    int VocLineCount() const { return vocLineCount_; }
    int pairCount() const { return vocLineCount_ / 2; }

    bool EnglishToGerman() const { return englishToGerman_; }
    void setEnglishToGerman(bool on) { englishToGerman_ = on; }

    // Reads a pair drawn at random from the file (throws FileError). With no
    // pair in the file there is nothing to draw and the pair stays as it was.
    void drawPair();
    bool hasPair() const { return hasPair_; }
    const std::string& VocGerman() const { return vocGerman_; }
    const std::string& VocEnglish() const { return vocEnglish_; }
    // The drawn pair's number in the file, from 1.
    int pairNumber() const { return static_cast<int>(drawnIndex_) + 1; }

    // The word shown and the word expected, by the direction.
    const std::string& askedWord() const;
    const std::string& expectedWord() const;
    int expectedCode() const;

    // Counts the answer and tells whether it was right: the expected word,
    // letter case aside, or a misspelling of it, but never another entry's
    // word or a misspelling nearer to one.
    bool answer(std::string_view given);
    void clearScore();

    int AskedCount() const { return askedCount_; }
    int RightCount() const { return rightCount_; }
    int RightPercent() const { return rightPercent_; }
    std::string scoreLine() const;

    // The list: the asked word, a tab, the expected word, one line per pair,
    // in the order a reader looks words up (letter case and umlauts aside).
    std::vector<std::string> listLines() const;
    // The printout: the asked word padded to 30 characters, "    >>>    ",
    // the expected word; in the order of the list.
    std::vector<std::string> printLines() const;

    // The sort order of the list: A and a, Ä and A side by side.
    static bool listOrder(std::string_view a, std::string_view b);

private:
    std::vector<VocPair> sortedPairs() const;
    std::pair<const std::string&, const std::string&> sides(const VocPair& p) const;
    // The words of the other entries on the side of the expected word.
    std::vector<std::string_view> otherTerms() const;

    VocabularyFile file_;
    Picker pick_;
    int vocLineCount_ = 0;
    bool englishToGerman_ = false;
    bool hasPair_ = false;
    std::string vocGerman_;
    std::string vocEnglish_;
    std::vector<VocPair> dictionary_; // as read when the pair was drawn
    std::size_t drawnIndex_ = 0;
    int germanCode_ = 0;
    int englishCode_ = 0;
    int askedCount_ = 0;
    int rightCount_ = 0;
    int rightPercent_ = 0;
};

// A picker that draws the given pairs (numbers from 1) in their order, then
// at random: a repetition of what is due.
VocabularyQuiz::Picker duePairsFirst(std::vector<int> pairNumbers);

} // namespace brelvox
