#include "ModelTranslation.h"

#include "PhoneticAlphabet.h"
#include "TextFold.h"

#include "WordAlignment.h"
#include <algorithm>

namespace brelvox::english {
namespace {

std::nullopt_t fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

std::vector<std::string> splitWordings(std::string_view inner) {
    std::vector<std::string> wordings;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = inner.find('|', start);
        wordings.emplace_back(
            inner.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) return wordings;
        start = bar + 1;
    }
}

bool blank(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

// Words that may stand between two words of a phrase ("benötige dringend
// sofortige Hilfe").
constexpr std::size_t kMaxGap = 2;

struct Step {
    std::size_t wording = 0, answer = 0; // words of each taken by one match
};

// The wording's word at w matched by the answer from a on: the same word,
// run together or apart ("panpan", "may day"), the letters of a call sign
// ("DJ" for "delta juliett"), or a slip of spelling or ending.
Step matchAt(const std::vector<std::string>& wording, std::size_t w,
             const std::vector<std::string>& answer, std::size_t a) {
    const std::string& word = wording[w];
    if (answer[a] == word) return {1, 1};
    if (w + 1 < wording.size() && answer[a] == word + wording[w + 1]) return {2, 1};
    if (a + 1 < answer.size() && answer[a] + answer[a + 1] == word) return {1, 2};
    if (answer[a].size() <= 3 && spellsLetters(wording, w, answer[a])) return {answer[a].size(), 1};
    // "unbekannt" is not a slip for "bekannt".
    const bool negatedByPrefix = (answer[a].rfind("un", 0) == 0 && answer[a].substr(2) == word) ||
                                 (word.rfind("un", 0) == 0 && word.substr(2) == answer[a]);
    if (!negatedByPrefix && misspeltWord(word, answer[a])) return {1, 1};
    return {};
}

struct Found {
    std::size_t begin = 0, end = 0; // the answer's words
};

// Every place where the wording stands in the answer, in order.
std::vector<Found> findWording(const std::vector<std::string>& wording,
                               const std::vector<std::string>& answer) {
    std::vector<Found> places;
    if (wording.empty()) return places;
    for (std::size_t start = 0; start < answer.size(); ++start) {
        std::size_t a = start, w = 0;
        bool ok = true;
        while (ok && w < wording.size()) {
            ok = false;
            for (std::size_t gap = 0; gap <= (w == 0 ? 0 : kMaxGap) && a + gap < answer.size();
                 ++gap) {
                // A figure left between would change the number.
                if (gap > 0 && isFigureWord(answer[a + gap - 1])) break;
                const Step step = matchAt(wording, w, answer, a + gap);
                if (step.wording == 0) continue;
                w += step.wording;
                a += gap + step.answer;
                ok = true;
                break;
            }
        }
        if (ok) places.push_back({start, a});
    }
    return places;
}

bool hasNegation(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end && k < words.size(); ++k)
        if (isNegationWord(words[k])) return true;
    return false;
}

// The words with each run of figures as one "#", and where each collapsed
// word starts in the words.
std::vector<std::string> figuresCollapsed(const std::vector<std::string>& words,
                                          std::vector<std::size_t>* starts = nullptr) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const bool figure = isFigureWord(words[k]) || words[k] == "decimal";
        if (figure && !out.empty() && out.back() == "#") continue;
        out.push_back(figure ? "#" : words[k]);
        if (starts) starts->push_back(k);
    }
    if (starts) starts->push_back(words.size());
    return out;
}

// Where the answer gives a number phrase with other figures ("5 Personen
// an Bord" for "4 Personen an Bord"): the wording with any figures in
// place of its figures. Empty when there is no such place or the phrase
// has no figures.
std::string otherFigures(const std::vector<std::string>& wording,
                         const std::vector<SpokenWord>& spoken,
                         const std::vector<std::string>& answer) {
    if (std::none_of(wording.begin(), wording.end(), isFigureWord)) return {};
    std::vector<std::size_t> starts;
    const auto collapsed = figuresCollapsed(answer, &starts);
    const auto places = findWording(figuresCollapsed(wording), collapsed);
    if (places.empty()) return {};
    return writtenText(spoken, starts[places.front().begin], starts[places.front().end]);
}

// The last word of a text before a phrase, folded.
std::string lastWord(std::string_view text) {
    const auto words = foldedWords(text);
    return words.empty() ? std::string() : words.back();
}

} // namespace

std::string ModelTranslation::plain() const {
    std::string text;
    for (const auto& piece : pieces)
        text += piece.text;
    return text;
}

std::optional<ModelTranslation> parseModelTranslation(std::string_view marked, std::string* error) {
    ModelTranslation model;
    std::size_t i = 0;
    while (i < marked.size()) {
        const std::size_t open = marked.find('{', i);
        const std::size_t close = marked.find('}', i);
        if (close < open) return fail(error, "'}' without '{'");
        if (open == std::string_view::npos) {
            model.pieces.push_back({std::string(marked.substr(i)), -1});
            break;
        }
        if (open > i) model.pieces.push_back({std::string(marked.substr(i, open - i)), -1});
        if (close == std::string_view::npos) return fail(error, "'{' without '}'");
        const std::string_view inner = marked.substr(open + 1, close - open - 1);
        if (inner.find('{') != std::string_view::npos)
            return fail(error, "key phrase inside a key phrase");
        std::optional<KeyItem> item;
        std::string_view words = inner;
        if (const auto colon = inner.find(':'); colon != std::string_view::npos) {
            item = keyItemNamed(inner.substr(0, colon));
            if (item) words = inner.substr(colon + 1);
        }
        auto wordings = splitWordings(words);
        for (auto& w : wordings) {
            if (blank(w)) return fail(error, "empty key phrase");
            w.erase(0, w.find_first_not_of(" \t"));
            w.erase(w.find_last_not_of(" \t") + 1);
        }
        model.pieces.push_back({wordings.front(), static_cast<int>(model.phrases.size())});
        model.phrases.push_back(std::move(wordings));
        model.items.push_back(item);
        i = close + 1;
    }
    if (marked.find('|') != std::string_view::npos) {
        // A bar belongs inside braces only; outside it would be read aloud.
        for (const auto& piece : model.pieces)
            if (piece.phrase < 0 && piece.text.find('|') != std::string::npos)
                return fail(error, "'|' outside a key phrase");
    }
    return model;
}

bool PhraseCheck::keysRight() const {
    for (const auto& k : keys)
        if (!k.right) return false;
    return true;
}

PhraseCheck checkTranslation(const ModelTranslation& model, std::string_view answer,
                             Language language) {
    const auto spoken = comparedWords(answer, language);
    const auto answerWords = wordList(spoken);
    PhraseCheck check;
    std::string before; // the model's text before the phrase
    std::size_t phrase = 0;
    for (const auto& piece : model.pieces) {
        if (piece.phrase < 0) {
            before += piece.text;
            continue;
        }
        // A negation just before the phrase belongs to it, in the model as in
        // the answer ("keine {sofortige Hilfe}").
        const bool modelNegatedBefore = isNegationWord(lastWord(before));
        before += piece.text;
        bool found = false;
        std::string given;
        for (const auto& wording : model.phrases[phrase]) {
            const auto words = wordList(comparedWords(wording, language));
            const bool modelNegated = modelNegatedBefore || hasNegation(words, 0, words.size());
            for (const Found& place : findWording(words, answerWords)) {
                const std::size_t from = place.begin > 0 ? place.begin - 1 : 0;
                const bool answerNegated = hasNegation(answerWords, from, place.end);
                const bool same = answerNegated == modelNegated;
                if (given.empty() || same)
                    given = writtenText(spoken,
                                        answerNegated &&
                                                !hasNegation(answerWords, place.begin, place.end)
                                            ? from
                                            : place.begin,
                                        place.end);
                if (same) {
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        for (std::size_t w = 0; !found && given.empty() && w < model.phrases[phrase].size(); ++w)
            given = otherFigures(wordList(comparedWords(model.phrases[phrase][w], language)),
                                 spoken, answerWords);
        check.found.push_back(found);
        check.given.push_back(given);
        check.foundCount += found ? 1 : 0;
        if (const auto& item = model.items[phrase])
            check.keys.push_back({*item, model.phrases[phrase].front(), given, found});
        ++phrase;
    }
    return check;
}

} // namespace brelvox::english
