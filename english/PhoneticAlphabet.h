#pragma once
// The spelling alphabet of radio traffic (ITU/NATO letter code words) and
// the radio figures ("TREE", "FIFE", "NINER"). Code words are kept in lower
// case, the form in which the exercises compare them.
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

// "alfa" for 'A' or 'a'; empty for anything but a letter A-Z.
std::string_view letterCodeWord(char letter);

// "tree" for '3'; empty for anything but a digit.
std::string_view radioFigure(char digit);

// The code word or radio figure of a letter or digit; empty otherwise.
std::string_view spellingWord(char c);

// The canonical code word for a spelling word as learners write it: "alpha"
// is "alfa", "juliet" is "juliett", "whisky" is "whiskey", "fower" is
// "four". The word is expected folded (lower case). Any other word comes
// back unchanged.
std::string canonicalSpellingWord(std::string_view folded);

// Whether the words from index `at` on are the code words of the letters,
// as when "DJ" is written for "delta juliett" of a call sign.
bool spellsLetters(const std::vector<std::string>& words, std::size_t at, std::string_view letters);

} // namespace brelvox::english
