#pragma once
// How a written radio text is said, word by word: numbers digit by digit
// ("1430" is "one four three zero"), positions with degrees, minutes and
// the hemisphere ("54°30'N" is "five four degrees three zero minutes
// north"), call signs with the spelling alphabet ("DJ2345" is "delta
// juliett two three four five").
//
// The same wording serves the voice, which speaks the words, and the
// comparison of what a learner typed, which is turned into words the same
// way: so "54°30'N", "54 degrees 30 minutes N" and "five four degrees three
// zero minutes north" all compare equal, and so do "niner" and "nine".
//
// Text is UTF-8. Words come out folded: lower case, German letters spelt
// out ("ä" is "ae", "ß" is "ss"), accents dropped, so that a learner
// without a German keyboard is not marked wrong for it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

enum class Language { English, German };

struct SpokenWord {
    std::string word;    // folded, as spoken and compared
    std::string written; // the written token it comes from, punctuation removed
    char pause = 0;      // ',' or '.' when the written token ended a phrase or sentence
    int token = 0;       // the number of the written token in the text
};

// A word the voice should say differently from how it is spelt, and what it
// should say instead (folded words, e.g. "securite" -> "say cure e tay").
using Pronunciations = std::map<std::string, std::string, std::less<>>;

// "1430" -> "one four three zero"; anything but digits is left out.
std::string digitWords(std::string_view digits);

// One word folded: lower case, ä ö ü ß as ae oe ue ss, accents dropped,
// everything but letters and digits dropped.
std::string foldWord(std::string_view word);

// The words of a text as they are spoken.
std::vector<SpokenWord> spokenWords(std::string_view text, Language language = Language::English);

// The words of a text as an answer is compared with its model: the spoken
// words with the forms the exam takes as the same brought to one ("ETA" and
// "expected time of arrival", "SW" and "south west", "SILENCE FINI" and
// "SEELONCE FEENEE", "No. 4" and "number 4", "Bremen Rescue" with or without
// "Radio"), the units after a number and the zeros before it left out, so
// that "54 30 N", "54°30'N", "7°15'E", "007°15'E", "12 kts" and "12"
// compare by their value.
std::vector<SpokenWord> comparedWords(std::string_view text, Language language = Language::English);

// The text the words from begin to end were made from, as it was written:
// each written token once, joined by blanks ("54°50'N 007°15'E").
std::string writtenText(const std::vector<SpokenWord>& words, std::size_t begin, std::size_t end);

// Whether a folded word is one of the figures "zero" to "nine".
bool isFigureWord(std::string_view word);

// Just the folded words.
std::vector<std::string> wordList(const std::vector<SpokenWord>& words);

// The text for the voice: the words with their pauses, each word replaced by
// its pronunciation where one is given.
std::string speechText(const std::vector<SpokenWord>& words, const Pronunciations& pronunciations);

} // namespace brelvox::english
