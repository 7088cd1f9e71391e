#pragma once
// The one folding of texts that every answer check uses (English exercises,
// free-text exam answers, vocabulary): a learner's answer and the model are
// compared after both went through it, so that letter case, accents, the
// German letters written out (ä/ae, ö/oe, ü/ue, ß/ss), punctuation and
// hyphens never decide a verdict. Header-only, because the exam module
// shares it and links nothing of the program.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox {

namespace fold_detail {

inline bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The folded form of the Latin-1 letter whose UTF-8 second byte (after 0xC3)
// is `second`, or "" for a sign that is no letter (× and ÷).
inline std::string_view latin1Letter(unsigned char second) {
    if (second == 0x9F) return "ss";
    const unsigned char l = second | 0x20; // upper and lower case differ by 0x20
    if (l == 0xA4) return "ae";
    if (l == 0xB6) return "oe";
    if (l == 0xBC) return "ue";
    if (l >= 0xA0 && l <= 0xA5) return "a";
    if (l == 0xA6) return "ae";
    if (l == 0xA7) return "c";
    if (l >= 0xA8 && l <= 0xAB) return "e";
    if (l >= 0xAC && l <= 0xAF) return "i";
    if (l == 0xB1) return "n";
    if ((l >= 0xB2 && l <= 0xB5) || l == 0xB8) return "o";
    if (l >= 0xB9 && l <= 0xBB) return "u";
    if (l == 0xBD || l == 0xBF) return "y";
    return "";
}

} // namespace fold_detail

// One word folded: lower case, German letters written out, accents dropped;
// anything that is neither letter nor digit is left out ("VO-Funk" ->
// "vofunk", "don't" -> "dont").
inline std::string foldWord(std::string_view word) {
    using namespace fold_detail;
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (isAsciiDigit(c)) {
            out += c;
        } else if (isAsciiLetter(c)) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < word.size()) {
            out += latin1Letter(static_cast<unsigned char>(word[++i]));
        }
    }
    return out;
}

// A whole text folded: each letter as foldWord folds it, every other sign
// (blanks, punctuation, hyphens, quotes, degree and minute marks, other
// scripts) a word break; the words joined by single blanks, none at either
// end. "VO-Funk, Kanal 16!" -> "vo funk kanal 16".
inline std::string foldText(std::string_view text) {
    using namespace fold_detail;
    std::string out;
    bool gap = false;
    auto put = [&](std::string_view s) {
        if (s.empty()) return;
        if (gap && !out.empty()) out += ' ';
        gap = false;
        out += s;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (isAsciiDigit(c)) {
            put(std::string_view(&c, 1));
        } else if (isAsciiLetter(c)) {
            const char l = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            put(std::string_view(&l, 1));
        } else if (u == 0xC3 && i + 1 < text.size()) {
            const std::string_view letter = latin1Letter(static_cast<unsigned char>(text[++i]));
            if (letter.empty())
                gap = true;
            else
                put(letter);
        } else {
            gap = true;
            // Skip the rest of a multi-byte sign so that its continuation
            // bytes are not read as signs of their own.
            if (u >= 0xC0)
                while (i + 1 < text.size() &&
                       (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                    ++i;
        }
    }
    return out;
}

// The words of a folded text.
inline std::vector<std::string> foldedWords(std::string_view text) {
    std::vector<std::string> words;
    const std::string folded = foldText(text);
    std::size_t i = 0;
    while (i < folded.size()) {
        const std::size_t end = folded.find(' ', i);
        const std::size_t stop = end == std::string::npos ? folded.size() : end;
        words.emplace_back(folded.substr(i, stop - i));
        i = stop + 1;
    }
    return words;
}

// Whether a folded word is a German negation: nicht, kein, keine, keinen,
// keiner, keinem, keines, nie, niemals. German answers need this list alone:
// there "Not" is the distress, not the English negation.
inline bool isGermanNegationWord(std::string_view folded) {
    static constexpr std::array<std::string_view, 9> kNegations = {
        "nicht", "kein", "keine", "keinen", "keiner", "keinem", "keines", "nie", "niemals"};
    for (std::string_view n : kNegations)
        if (folded == n) return true;
    return false;
}

// Whether a folded word negates what follows it, in German or English:
// the German negations and no, not, never, none, cannot ("can not" folds to
// two words, "cannot" to one).
inline bool isNegationWord(std::string_view folded) {
    static constexpr std::array<std::string_view, 5> kEnglish = {"no", "not", "never", "none",
                                                                 "cannot"};
    for (std::string_view n : kEnglish)
        if (folded == n) return true;
    return isGermanNegationWord(folded);
}

} // namespace brelvox
