#include "PhoneticAlphabet.h"

#include <array>
#include <utility>

namespace brelvox::english {
namespace {

constexpr std::array<std::string_view, 26> kLetters = {
    "alfa",    "bravo", "charlie", "delta",  "echo",     "foxtrot", "golf",   "hotel",  "india",
    "juliett", "kilo",  "lima",    "mike",   "november", "oscar",   "papa",   "quebec", "romeo",
    "sierra",  "tango", "uniform", "victor", "whiskey",  "xray",    "yankee", "zulu"};

constexpr std::array<std::string_view, 10> kFigures = {"zero", "one", "two",   "tree",  "four",
                                                       "fife", "six", "seven", "eight", "niner"};

// Spellings learners meet in books, films and on the air; all mean the same
// letter or figure: the plain English figures, the radio figures, and the
// figure code of the Radio Regulations (Appendix 14).
// ("x-ray" is typed apart and compares right with "xray" as two words run
// together.)
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kVariants = {{
    {"alpha", "alfa"},       {"juliet", "juliett"},  {"whisky", "whiskey"}, {"fower", "four"},
    {"wun", "one"},          {"three", "tree"},      {"five", "fife"},      {"nine", "niner"},
    {"ait", "eight"},        {"nadazero", "zero"},   {"unaone", "one"},     {"bissotwo", "two"},
    {"terrathree", "tree"},  {"kartefour", "four"},  {"pantafive", "fife"}, {"soxisix", "six"},
    {"setteseven", "seven"}, {"oktoeight", "eight"}, {"novenine", "niner"},
}};

} // namespace

std::string_view letterCodeWord(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return {};
    return kLetters[static_cast<std::size_t>(letter - 'A')];
}

std::string_view radioFigure(char digit) {
    if (digit < '0' || digit > '9') return {};
    return kFigures[static_cast<std::size_t>(digit - '0')];
}

std::string_view spellingWord(char c) {
    const auto letter = letterCodeWord(c);
    return letter.empty() ? radioFigure(c) : letter;
}

std::string canonicalSpellingWord(std::string_view folded) {
    for (const auto& [variant, canonical] : kVariants)
        if (folded == variant) return std::string(canonical);
    return std::string(folded);
}

bool spellsLetters(const std::vector<std::string>& words, std::size_t at,
                   std::string_view letters) {
    if (letters.empty() || at + letters.size() > words.size()) return false;
    for (std::size_t k = 0; k < letters.size(); ++k) {
        const auto code = letterCodeWord(letters[k]);
        if (code.empty() || words[at + k] != code) return false;
    }
    return true;
}

} // namespace brelvox::english
