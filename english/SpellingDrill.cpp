/*
 * Gives the voice, the display and the marking their spelling of an item with spellingWord, and
 * marks the learner's two kinds of answer with alignWords. A written-down answer is folded and
 * split into single upper-case characters, so each letter is one unit. A spelt answer is split
 * into folded words, brought to the preferred code words, and aligned without letters standing for
 * code words. Each one-word mark then gets back the word the learner typed, which preferredForms
 * needs to find the forms that differ from the preferred ones.
 */
#include "SpellingDrill.h"

#include "PhoneticAlphabet.h"

#include <algorithm>

namespace brelvox::english {
namespace {

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Words of a typed text, folded: everything but letters and digits
// separates.
std::vector<std::string> typedWords(std::string_view typed) {
    std::vector<std::string> words;
    std::string current;
    const auto flush = [&] {
        std::string folded = foldWord(current);
        if (!folded.empty()) words.push_back(std::move(folded));
        current.clear();
    };
    for (char c : typed) {
        const bool partOfWord = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
        if (partOfWord)
            current += c;
        else
            flush();
    }
    flush();
    return words;
}

} // namespace

std::vector<std::string> spellingWordsOf(std::string_view item) {
    std::vector<std::string> words;
    for (char c : item) {
        const auto word = spellingWord(c);
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

std::vector<SpokenWord> spokenSpelling(std::string_view item) {
    std::vector<SpokenWord> words;
    for (char c : item) {
        if (c == ' ') {
            // A blank turns the comma pause of the code word before it into a full stop; blanks
            // before the first code word are dropped, and several blanks count as one.
            if (!words.empty()) words.back().pause = '.';
            continue;
        }
        const auto word = spellingWord(c);
        if (!word.empty()) words.push_back({std::string(word), std::string(1, c), ','});
    }
    if (!words.empty()) words.back().pause = '.';
    return words;
}

std::string spellingLine(std::string_view item) {
    std::string line;
    bool gap = false;
    for (char c : item) {
        if (c == ' ') {
            gap = true;
            continue;
        }
        const auto word = spellingWord(c);
        if (word.empty()) continue;
        // A blank in the item gives two blanks here: "DB 2" becomes "DELTA BRAVO  TWO".
        if (!line.empty()) line += gap ? "  " : " ";
        line += upper(std::string(word));
        gap = false;
    }
    return line;
}

Alignment checkWrittenDown(std::string_view item, std::string_view typed) {
    std::vector<std::string> expected, written;
    for (char c : item)
        if (!spellingWord(c).empty()) expected.push_back(upper(std::string(1, c)));
    // Folding first drops case, blanks and punctuation, so "d-b 2" gives the units D, B and 2.
    for (char c : foldWord(typed))
        written.push_back(upper(std::string(1, c)));
    return alignWords(expected, written);
}

Alignment checkSpelt(std::string_view item, std::string_view typed) {
    const auto written = typedWords(typed);
    std::vector<std::string> canonical;
    for (const auto& w : written)
        canonical.push_back(canonicalSpellingWord(w));
    Alignment a = alignWords(spellingWordsOf(item), canonical, false);
    // Two halves run together ("x ray") keep what the alignment made of them.
    for (auto& w : a.words)
        if (w.typedCount == 1 && w.typedAt < written.size()) w.typed = written[w.typedAt];
    return a;
}

bool spellingPassed(const Alignment& a) {
    // Points equal to maxPoints are not enough on their own, because an extra word also adds an
    // entry that is not Right.
    return a.maxPoints > 0 && a.points == a.maxPoints &&
           std::all_of(a.words.begin(), a.words.end(),
                       [](const AlignedWord& w) { return w.mark == WordMark::Right; });
}

std::string preferredForms(const Alignment& a) {
    std::string out;
    for (const auto& w : a.words) {
        if (w.mark != WordMark::Right || w.typed == w.expected || w.typedCount != 1) continue;
        if (canonicalSpellingWord(w.typed) == w.typed) continue; // "x ray" and the like
        if (!out.empty()) out += ", ";
        out += upper(w.typed) + " → " + upper(w.expected);
    }
    return out;
}

} // namespace brelvox::english
