#include "KeyWordMatch.h"

#include "TextFold.h"

#include <QStringList>

namespace quenlit {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// Whether one of the kNegationReach words before position `at` negates.
bool negatedAt(std::string_view text, std::size_t at) {
    std::string_view before = text.substr(0, at);
    for (int n = 0; n < kNegationReach; ++n) {
        while (!before.empty() && before.back() == ' ')
            before.remove_suffix(1);
        if (before.empty()) break;
        const std::size_t blank = before.rfind(' ');
        const bool first = blank == std::string_view::npos;
        if (brelvox::isGermanNegationWord(first ? before : before.substr(blank + 1))) return true;
        before = first ? std::string_view{} : before.substr(0, blank);
    }
    return false;
}

// Finds the key at word starts in text: whether it occurs unnegated, and
// whether it occurs negated.
struct Occurrence {
    bool plain = false;
    bool negated = false;
};

Occurrence occurrences(std::string_view key, std::string_view text) {
    Occurrence o;
    for (std::size_t i = text.find(key); i != std::string_view::npos; i = text.find(key, i + 1)) {
        const std::size_t end = i + key.size();
        if (i > 0 && text[i - 1] != ' ') continue;
        if (isDigit(key.back()) && end < text.size() && isDigit(text[end])) continue;
        (negatedAt(text, i) ? o.negated : o.plain) = true;
    }
    return o;
}

} // namespace

std::string matchForm(const QString& text) {
    const std::string folded = brelvox::foldText(text.toUtf8().toStdString());
    std::string out;
    out.reserve(folded.size() + folded.size() / 4);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        if (i > 0 && ((isLetter(folded[i - 1]) && isDigit(folded[i])) ||
                      (isDigit(folded[i - 1]) && isLetter(folded[i]))))
            out += ' ';
        out += folded[i];
    }
    return out;
}

bool keyWordFound(const QString& keyWord, std::string_view answerForm, std::string_view modelForm) {
    // Any alternative may stand under the negation, in the answer as in the
    // model answer ("nicht auf K16" against "nicht auf Kanal 16").
    bool negatedInAnswer = false, negatedInModel = false;
    for (const QString& part : keyWord.split(QLatin1Char(kKeyWordAlternative))) {
        const std::string key = matchForm(part);
        if (key.empty()) continue;
        const Occurrence inAnswer = occurrences(key, answerForm);
        if (inAnswer.plain) return true;
        negatedInAnswer = negatedInAnswer || inAnswer.negated;
        negatedInModel = negatedInModel || occurrences(key, modelForm).negated;
    }
    return negatedInAnswer && negatedInModel;
}

} // namespace quenlit
