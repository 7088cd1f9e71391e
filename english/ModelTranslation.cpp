#include "ModelTranslation.h"

#include "PhoneticAlphabet.h"
#include "WordAlignment.h"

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

// Every word of the wording is in the answer; each answer word serves once.
// Words run together or apart ("panpan", "may day") count as the same.
bool wordingFound(const std::vector<std::string>& wording, const std::vector<std::string>& answer) {
    std::vector<bool> used(answer.size(), false);
    const std::size_t none = answer.size();
    for (std::size_t i = 0; i < wording.size(); ++i) {
        const std::string& word = wording[i];
        std::size_t match = none;
        std::size_t second = none; // the other half of a word written apart
        for (std::size_t k = 0; k < answer.size() && match == none; ++k)
            if (!used[k] && answer[k] == word) match = k;
        if (match == none && i + 1 < wording.size())
            for (std::size_t k = 0; k < answer.size() && match == none; ++k)
                if (!used[k] && answer[k] == word + wording[i + 1]) {
                    match = k;
                    ++i;
                }
        // Letters for the code words of a call sign ("DJ 2345").
        for (std::size_t k = 0; k < answer.size() && match == none; ++k)
            if (!used[k] && answer[k].size() <= 3 && spellsLetters(wording, i, answer[k])) {
                match = k;
                i += answer[k].size() - 1;
            }
        for (std::size_t k = 0; k + 1 < answer.size() && match == none; ++k)
            if (!used[k] && !used[k + 1] && answer[k] + answer[k + 1] == word) {
                match = k;
                second = k + 1;
            }
        for (std::size_t k = 0; k < answer.size() && match == none; ++k)
            if (!used[k] && misspeltWord(word, answer[k])) match = k;
        if (match == none) return false;
        used[match] = true;
        if (second != none) used[second] = true;
    }
    return true;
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
        auto wordings = splitWordings(inner);
        for (const auto& w : wordings)
            if (blank(w)) return fail(error, "empty key phrase");
        model.pieces.push_back({wordings.front(), static_cast<int>(model.phrases.size())});
        model.phrases.push_back(std::move(wordings));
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

PhraseCheck checkTranslation(const ModelTranslation& model, std::string_view answer,
                             Language language) {
    const auto answerWords = wordList(spokenWords(answer, language));
    PhraseCheck check;
    for (const auto& wordings : model.phrases) {
        bool found = false;
        for (const auto& wording : wordings)
            found = found || wordingFound(wordList(spokenWords(wording, language)), answerWords);
        check.found.push_back(found);
        check.foundCount += found ? 1 : 0;
    }
    return check;
}

} // namespace brelvox::english
