#include "RadioWording.h"

#include "TextFold.h"

#include "PhoneticAlphabet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brelvox::english {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;

// Other spellings of the same spoken word, in both languages: the radio
// figures, the usual abbreviations, the letters of the hemispheres.
constexpr std::array<Alias, 31> kCommonAliases = {{
    {"niner", "nine"},
    {"fife", "five"},
    {"tree", "three"},
    {"fower", "four"},
    {"ait", "eight"},
    {"wun", "one"},
    {"kts", "knots"},
    {"kn", "knots"},
    // The figure code of the Radio Regulations (Appendix 14).
    {"nadazero", "zero"},
    {"unaone", "one"},
    {"bissotwo", "two"},
    {"terrathree", "three"},
    {"kartefour", "four"},
    {"pantafive", "five"},
    {"soxisix", "six"},
    {"setteseven", "seven"},
    {"oktoeight", "eight"},
    {"novenine", "nine"},
    {"deg", "degrees"},
    {"min", "minutes"},
    {"mins", "minutes"},
    {"point", "decimal"},
    {"alpha", "alfa"},
    {"juliet", "juliett"},
    {"whisky", "whiskey"},
    {"n", "north"},
    {"s", "south"},
    {"e", "east"},
    {"w", "west"},
    {"utc", "utc"},
    {"nm", "nautical miles"},
}};

// A German translation writes numbers and positions the German way; they
// compare equal with the model when they say the same.
constexpr std::array<Alias, 32> kGermanAliases = {{
    {"knoten", "knots"},      {"nr", "nummer"},         {"o", "east"},
    {"nord", "north"},        {"noerdlich", "north"},   {"noerdl", "north"},
    {"noerdlicher", "north"}, {"sued", "south"},        {"suedlich", "south"},
    {"suedl", "south"},       {"suedlicher", "south"},  {"ost", "east"},
    {"oestlich", "east"},     {"oestl", "east"},        {"oestlicher", "east"},
    {"westlich", "west"},     {"westl", "west"},        {"westlicher", "west"},
    {"grad", "degrees"},      {"minuten", "minutes"},   {"null", "zero"},
    {"eins", "one"},          {"zwei", "two"},          {"drei", "three"},
    {"vier", "four"},         {"fuenf", "five"},        {"sechs", "six"},
    {"sieben", "seven"},      {"acht", "eight"},        {"neun", "nine"},
    {"komma", "decimal"},     {"sm", "nautical miles"},
}};

constexpr std::array<std::string_view, 10> kDigits = {"zero", "one", "two",   "three", "four",
                                                      "five", "six", "seven", "eight", "nine"};

constexpr std::string_view kDegreeSign = "\xC2\xB0";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Bytes of a UTF-8 sequence count as letters: the punctuation among them is
// replaced before a text is cut into words.
bool isLetterByte(char c) {
    return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Typographic quotes, dashes, primes and no-break blanks in their plain
// forms, so that only plain punctuation is left to handle.
std::string plainPunctuation(std::string_view text) {
    std::string s(text);
    static constexpr std::array<Alias, 9> kPlain = {{
        {"\xE2\x80\x99", "'"},  // right single quote
        {"\xE2\x80\x98", "'"},  // left single quote
        {"\xE2\x80\xB2", "'"},  // prime
        {"\xE2\x80\x9C", "\""}, // left double quote
        {"\xE2\x80\x9D", "\""}, // right double quote
        {"\xE2\x80\x9E", "\""}, // low double quote
        {"\xE2\x80\x93", " "},  // en dash
        {"\xE2\x80\x94", " "},  // em dash
        {"\xC2\xA0", " "},      // no-break space
    }};
    for (const auto& [from, to] : kPlain)
        replaceAll(s, from, to);
    return s;
}

void pushWords(std::vector<std::string>& out, std::string_view words) {
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        if (end > start) out.emplace_back(words.substr(start, end - start));
        start = end + 1;
    }
}

const std::string_view* findAlias(std::string_view word, Language language) {
    for (const auto& [from, to] : kCommonAliases)
        if (word == from) return &to;
    if (language == Language::German)
        for (const auto& [from, to] : kGermanAliases)
            if (word == from) return &to;
    return nullptr;
}

// A word of letters: folded, then its alias if it has one.
void pushLetterWord(std::vector<std::string>& out, std::string_view letters, Language language) {
    const std::string folded = foldWord(letters);
    if (folded.empty()) return;
    if (const auto* alias = findAlias(folded, language))
        pushWords(out, *alias);
    else
        out.push_back(folded);
}

// Letters inside a token that also holds digits: a unit or a hemisphere
// when they are one ("8kn", "30N", "1430UTC"), otherwise letters of a call
// sign, which are spelt ("DJ2345").
void pushMixedLetters(std::vector<std::string>& out, std::string_view letters, Language language) {
    const std::string folded = foldWord(letters);
    if (const auto* alias = findAlias(folded, language)) {
        pushWords(out, *alias);
        return;
    }
    for (char c : folded) {
        const auto word = spellingWord(c);
        if (!word.empty() && !isDigit(c)) out.emplace_back(word);
    }
}

// Digits with an optional decimal part ("2.5", "2,5"); a colon between
// digits ("14:30") is read over, as a time is spoken "one four three zero".
std::size_t pushNumber(std::vector<std::string>& out, std::string_view s, std::size_t i) {
    std::string digits;
    bool decimalDone = false;
    while (i < s.size()) {
        if (isDigit(s[i])) {
            digits += s[i++];
        } else if (s[i] == ':' && i + 1 < s.size() && isDigit(s[i + 1]) && !digits.empty()) {
            ++i;
        } else if ((s[i] == '.' || s[i] == ',') && !decimalDone && i + 1 < s.size() &&
                   isDigit(s[i + 1]) && !digits.empty()) {
            pushWords(out, digitWords(digits));
            out.emplace_back("decimal");
            digits.clear();
            decimalDone = true;
            ++i;
        } else {
            break;
        }
    }
    pushWords(out, digitWords(digits));
    return i;
}

// The words of one token without its surrounding punctuation.
void pushTokenWords(std::vector<std::string>& out, std::string_view token, Language language) {
    bool hasDigit = false, hasLetter = false;
    for (char c : token) {
        hasDigit = hasDigit || isDigit(c);
        hasLetter = hasLetter || isLetterByte(c);
    }
    if (hasLetter && !hasDigit && token.find(kDegreeSign) == std::string_view::npos) {
        pushLetterWord(out, token, language);
        return;
    }
    std::size_t i = 0;
    while (i < token.size()) {
        const char c = token[i];
        if (isDigit(c)) {
            i = pushNumber(out, token, i);
            // A degree sign after the number makes it degrees, a minute
            // mark minutes.
            if (token.substr(i, kDegreeSign.size()) == kDegreeSign) {
                out.emplace_back("degrees");
                i += kDegreeSign.size();
                // Minutes may follow without their mark ("54°30N").
                if (i < token.size() && isDigit(token[i])) {
                    i = pushNumber(out, token, i);
                    out.emplace_back("minutes");
                    if (i < token.size() && token[i] == '\'') ++i;
                }
            } else if (i < token.size() && token[i] == '\'') {
                out.emplace_back("minutes");
                ++i;
            }
        } else if (isLetterByte(c)) {
            std::size_t end = i;
            while (end < token.size() && isLetterByte(token[end]) &&
                   token.substr(end, kDegreeSign.size()) != kDegreeSign)
                ++end;
            if (end == i) {
                ++i; // a degree sign without a number before it
                continue;
            }
            pushMixedLetters(out, token.substr(i, end - i), language);
            i = end;
        } else {
            ++i;
        }
    }
}

bool isPauseMark(char c) {
    return c == ',' || c == ';' || c == ':' || c == '.' || c == '!' || c == '?';
}

} // namespace

std::string digitWords(std::string_view digits) {
    std::string words;
    for (char c : digits) {
        if (!isDigit(c)) continue;
        if (!words.empty()) words += ' ';
        words += kDigits[static_cast<std::size_t>(c - '0')];
    }
    return words;
}

std::string foldWord(std::string_view word) {
    return brelvox::foldWord(word);
}

namespace {

// The tokens of a text: cut at blanks, surrounding brackets and quotes
// taken off, a closing punctuation mark kept as the pause after it.
struct Token {
    std::string_view text;
    char pause = 0;
};

std::vector<Token> tokensOf(const std::string& s) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
            ++i;
        std::size_t end = i;
        while (end < s.size() && s[end] != ' ' && s[end] != '\t' && s[end] != '\n' &&
               s[end] != '\r')
            ++end;
        std::string_view token(s.data() + i, end - i);
        i = end;
        if (token.empty()) continue;

        while (!token.empty() && (token.front() == '(' || token.front() == '[' ||
                                  token.front() == '"' || token.front() == '\''))
            token.remove_prefix(1);
        char pause = 0;
        while (!token.empty()) {
            const char last = token.back();
            // A closing quote, but not the minute mark of a number ("30'").
            const bool quote =
                last == '"' ||
                (last == '\'' && (token.size() < 2 || !isDigit(token[token.size() - 2])));
            if (isPauseMark(last)) {
                if (pause != '.') pause = (last == ',' || last == ';' || last == ':') ? ',' : '.';
            } else if (!(quote || last == ')' || last == ']')) {
                break;
            }
            token.remove_suffix(1);
        }
        tokens.push_back({token, pause});
    }
    return tokens;
}

} // namespace

std::vector<SpokenWord> spokenWords(std::string_view text, Language language) {
    std::string s = plainPunctuation(text);
    // Hyphens and slashes join words that are spoken apart ("MAYDAY-RELAY",
    // "M/Y").
    for (char& c : s)
        if (c == '-' || c == '/') c = ' ';

    std::vector<SpokenWord> words;
    int number = 0;
    for (const Token& token : tokensOf(s)) {
        std::vector<std::string> tokenWords;
        pushTokenWords(tokenWords, token.text, language);
        for (auto& w : tokenWords)
            words.push_back({std::move(w), std::string(token.text), 0, number});
        ++number;
        // A mark standing alone still ends the phrase before it.
        if (token.pause && !words.empty()) words.back().pause = token.pause;
    }
    return words;
}

std::string writtenText(const std::vector<SpokenWord>& words, std::size_t begin, std::size_t end) {
    std::string text;
    int last = -1;
    for (std::size_t k = begin; k < end && k < words.size(); ++k) {
        if (words[k].token == last) continue;
        last = words[k].token;
        if (!text.empty()) text += ' ';
        text += words[k].written;
    }
    return text;
}

bool isFigureWord(std::string_view word) {
    return std::find(kDigits.begin(), kDigits.end(), word) != kDigits.end();
}

namespace {

// Ways of saying the same that the exam accepts, each brought to the form
// on the right. Both the model and the answer go through them.
constexpr std::array<Alias, 24> kSameSaying = {{
    {"bremen rescue radio", "bremen rescue"},
    {"silence fini", "seelonce feenee"},
    {"silence feenee", "seelonce feenee"},
    {"seelonce fini", "seelonce feenee"},
    {"silence mayday", "seelonce mayday"},
    {"pan pan", "panpan"},
    {"may day", "mayday"},
    {"eta", "expected time of arrival"},
    {"estimated time of arrival", "expected time of arrival"},
    {"pob", "persons on board"},
    {"tss", "traffic separation scheme"},
    {"dr", "dead reckoning"},
    {"ne", "northeast"},
    {"nw", "northwest"},
    {"se", "southeast"},
    {"sw", "southwest"},
    {"north east", "northeast"},
    {"north west", "northwest"},
    {"south east", "southeast"},
    {"south west", "southwest"},
    {"nordost", "northeast"},
    {"nordwest", "northwest"},
    {"suedost", "southeast"},
    {"suedwest", "southwest"},
}};

// Units that may follow a number or be left out.
constexpr std::array<std::string_view, 10> kUnits = {
    "degrees", "degree", "minutes", "minute", "utc", "knots", "knot", "nautical", "miles", "mile"};

std::vector<std::string> splitBlanks(std::string_view s) {
    std::vector<std::string> out;
    pushWords(out, s);
    return out;
}

bool isUnit(std::string_view w) {
    return std::find(kUnits.begin(), kUnits.end(), w) != kUnits.end();
}

} // namespace

std::vector<SpokenWord> comparedWords(std::string_view text, Language language) {
    std::vector<SpokenWord> spoken = spokenWords(text, language);
    // "No. 4" is "number 4"; a plain "no" stays.
    for (std::size_t i = 0; i + 1 < spoken.size(); ++i)
        if (spoken[i].word == "no" && spoken[i].pause == '.' && isFigureWord(spoken[i + 1].word))
            spoken[i].word = "number";

    static const auto sayings = [] {
        std::vector<std::pair<std::vector<std::string>, std::string_view>> list;
        for (const auto& [from, to] : kSameSaying)
            list.emplace_back(splitBlanks(from), to);
        return list;
    }();
    std::vector<SpokenWord> out;
    std::size_t i = 0;
    while (i < spoken.size()) {
        bool replaced = false;
        for (const auto& [fromWords, to] : sayings) {
            if (i + fromWords.size() > spoken.size()) continue;
            bool match = true;
            for (std::size_t k = 0; k < fromWords.size() && match; ++k)
                match = spoken[i + k].word == fromWords[k];
            if (!match) continue;
            for (auto& w : splitBlanks(to)) {
                SpokenWord sw = spoken[i];
                sw.word = std::move(w);
                sw.pause = 0;
                out.push_back(std::move(sw));
            }
            out.back().pause = spoken[i + fromWords.size() - 1].pause;
            i += fromWords.size();
            replaced = true;
            break;
        }
        if (replaced) continue;
        // A unit after a figure (or after another unit of the same number)
        // says nothing the figures do not.
        if (isUnit(spoken[i].word) && !out.empty() &&
            (isFigureWord(out.back().word) || out.back().word == "decimal")) {
            if (spoken[i].pause) out.back().pause = spoken[i].pause;
            while (i < spoken.size() && isUnit(spoken[i].word))
                ++i;
            continue;
        }
        // A number by its value: "007" is "7", but "0" stays.
        const bool startsNumber =
            out.empty() || !(isFigureWord(out.back().word) || out.back().word == "decimal");
        if (spoken[i].word == "zero" && startsNumber && i + 1 < spoken.size() &&
            isFigureWord(spoken[i + 1].word)) {
            ++i;
            continue;
        }
        out.push_back(spoken[i++]);
    }
    return out;
}

std::vector<std::string> wordList(const std::vector<SpokenWord>& words) {
    std::vector<std::string> list;
    list.reserve(words.size());
    for (const auto& w : words)
        list.push_back(w.word);
    return list;
}

std::string speechText(const std::vector<SpokenWord>& words, const Pronunciations& pronunciations) {
    std::string text;
    for (const auto& w : words) {
        if (!text.empty()) text += ' ';
        const auto said = pronunciations.find(w.word);
        text += said == pronunciations.end() ? w.word : said->second;
        if (w.pause) text += w.pause;
    }
    if (!text.empty() && text.back() != '.' && text.back() != ',') text += '.';
    return text;
}

} // namespace brelvox::english
