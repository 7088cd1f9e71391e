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
        const std::string_view word = first ? before : before.substr(blank + 1);
        if (word.size() == 1 && word[0] == kClauseBreak) break;
        if (brelvox::isGermanNegationWord(word)) return true;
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

// One clause folded, with a blank between letters and digits that touch.
std::string clauseForm(const QString& clause) {
    const std::string folded = brelvox::foldText(clause.toUtf8().toStdString());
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

} // namespace

std::string matchForm(const QString& text) {
    // Clause by clause, so that a negation reaches no further than its
    // clause; a comma or point between digits belongs to the number.
    static const QString marks = QStringLiteral(",;.:!?()");
    std::string out;
    const auto add = [&](const QString& clause) {
        const std::string form = clauseForm(clause);
        if (form.empty()) return;
        if (!out.empty()) out += std::string(" ") + kClauseBreak + " ";
        out += form;
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool inNumber =
            i > 0 && i + 1 < text.size() && text[i - 1].isDigit() && text[i + 1].isDigit();
        if (marks.contains(text[i]) && !inNumber) {
            add(text.mid(start, i - start));
            start = i + 1;
        }
    }
    add(text.mid(start));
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
