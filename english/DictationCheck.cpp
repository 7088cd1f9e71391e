#include "DictationCheck.h"

#include "RadioWording.h"

#include <algorithm>

namespace brelvox::english {
namespace {

// Every place where the words of a key item stand in the message.
std::vector<std::size_t> placesOf(const std::vector<std::string>& words,
                                  const std::vector<std::string>& text) {
    std::vector<std::size_t> places;
    if (words.empty() || words.size() > text.size()) return places;
    for (std::size_t at = 0; at + words.size() <= text.size(); ++at)
        if (std::equal(words.begin(), words.end(), text.begin() + static_cast<long>(at)))
            places.push_back(at);
    return places;
}

struct Rendering {
    bool right = false;
    std::string given;
};

// How the learner rendered the message's words from begin to end: right
// when every one of them is right or only misspelt (a figure is never
// misspelt) and no figure was added among them.
Rendering rendering(const Alignment& a, const std::vector<SpokenWord>& typed, std::size_t begin,
                    std::size_t end) {
    std::size_t first = a.words.size(), last = 0;
    for (std::size_t e = 0; e < a.words.size(); ++e) {
        const auto& w = a.words[e];
        if (w.mark == WordMark::Extra) continue;
        if (w.expectedAt < end && w.expectedAt + w.expectedCount > begin) {
            first = std::min(first, e);
            last = e;
        }
    }
    Rendering r;
    if (first == a.words.size()) return r;
    r.right = true;
    std::size_t typedBegin = typed.size(), typedEnd = 0;
    for (std::size_t e = first; e <= last; ++e) {
        const auto& w = a.words[e];
        // A word added among the item's words changes it only when it is a
        // figure ("54 5 30 N"); "immediate urgent assistance" is still
        // immediate assistance.
        const bool harmless = w.mark == WordMark::Right || w.mark == WordMark::Misspelt ||
                              (w.mark == WordMark::Extra && !isFigureWord(w.typed));
        if (!harmless) r.right = false;
        if (w.typedCount > 0) {
            typedBegin = std::min(typedBegin, w.typedAt);
            typedEnd = std::max(typedEnd, w.typedAt + w.typedCount);
        }
    }
    if (typedBegin < typedEnd) r.given = writtenText(typed, typedBegin, typedEnd);
    return r;
}

} // namespace

bool DictationCheck::keysRight() const {
    return std::all_of(keys.begin(), keys.end(), [](const KeyResult& k) { return k.right; });
}

int percentOf(int points, int maxPoints) {
    return maxPoints > 0 ? points * 100 / maxPoints : 0;
}

DictationCheck checkDictation(const RadioText& text, std::string_view answer) {
    const auto said = wordList(comparedWords(text.english));
    const auto typed = comparedWords(answer);
    DictationCheck check;
    check.alignment = alignWords(said, wordList(typed));
    for (const auto& mark : text.keys) {
        KeyResult key{mark.item, mark.text, {}, false};
        const auto words = wordList(comparedWords(mark.text));
        // A name said three times is right when it is written right once;
        // otherwise the first place where something was written shows.
        for (std::size_t at : placesOf(words, said)) {
            const Rendering r = rendering(check.alignment, typed, at, at + words.size());
            if (r.right || (key.given.empty() && !r.given.empty())) key.given = r.given;
            if (r.right) {
                key.right = true;
                break;
            }
        }
        check.keys.push_back(std::move(key));
    }
    return check;
}

} // namespace brelvox::english
