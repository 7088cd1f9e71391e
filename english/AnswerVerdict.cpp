/*
 * Judges one answer for a task given as command-line words and turns the verdict into a line
 * report. judgeAnswer picks the spelling, dictation or translation check by the task's words. It
 * fills the passed flag, the percentage, the key results and the word marks from that check, and
 * puts any reason it cannot judge into error. verdictReport prints either that error or the
 * results.
 */
#include "AnswerVerdict.h"

#include "DictationCheck.h"
#include "ModelTranslation.h"
#include "SpellingDrill.h"

namespace brelvox::english {
namespace {

// Only '"' gets a backslash, so a"b becomes "a\"b"; every other character passes unchanged.
std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out + '"';
}

// Right has no name, because the report leaves right words out.
std::string_view markName(WordMark mark) {
    switch (mark) {
    case WordMark::Missing:
        return "missing";
    case WordMark::Extra:
        return "extra";
    case WordMark::Misspelt:
        return "misspelt";
    case WordMark::Swapped:
        return "swapped";
    case WordMark::Wrong:
        return "wrong";
    case WordMark::Right:
        break;
    }
    return {};
}

const RadioText* findText(const std::vector<RadioText>& list, std::string_view id) {
    for (const auto& t : list)
        if (t.id == id) return &t;
    return nullptr;
}

AnswerVerdict failed(std::string why) {
    AnswerVerdict v;
    v.error = std::move(why);
    return v;
}

} // namespace

AnswerVerdict judgeAnswer(const EnglishTexts& texts, const std::vector<std::string>& task,
                          std::string_view answer) {
    AnswerVerdict v;
    // Spelling needs exactly three words; "write" checks a written-down name, "spell" a spelt one,
    // and a name without spelling words is an error.
    if (task.size() == 3 && task[0] == "spelling" && (task[1] == "write" || task[1] == "spell")) {
        const std::string& name = task[2];
        if (spellingWordsOf(name).empty()) return failed("nothing to spell: " + name);
        const Alignment a =
            task[1] == "write" ? checkWrittenDown(name, answer) : checkSpelt(name, answer);
        v.passed = spellingPassed(a);
        v.percent = percentOf(a.points, a.maxPoints);
        v.marks = a;
        return v;
    }
    // Every other task must be exactly two words, dictation or translation.
    if (task.size() != 2 || (task[0] != "dictation" && task[0] != "translation"))
        return failed("usage: brelvox-english [--dir DIR] dictation ID | translation ID | "
                      "spelling write|spell NAME");
    const std::string& id = task[1];
    const RadioText* message = findText(texts.messages, id);
    // A dictation ID must be an English message; German texts are not looked up for it.
    if (task[0] == "dictation") {
        if (!message) return failed("no text: " + id);
        DictationCheck check = checkDictation(*message, answer);
        v.passed = check.passed();
        v.percent = percentOf(check.alignment.points, check.alignment.maxPoints);
        v.keys = std::move(check.keys);
        v.marks = std::move(check.alignment);
        return v;
    }
    // An English message is translated into German against its de: model, a German text into
    // English against its en: model; marks stay empty for translations.
    const RadioText* text = message ? message : findText(texts.germanTexts, id);
    if (!text) return failed("no text: " + id);
    const bool intoGerman = text == message;
    const auto model = parseModelTranslation(intoGerman ? text->german : text->english);
    if (!model) return failed("no model translation: " + id);
    PhraseCheck check =
        checkTranslation(*model, answer, intoGerman ? Language::German : Language::English);
    v.passed = check.passed();
    v.percent = percentOf(check.foundCount, check.total());
    v.keys = std::move(check.keys);
    return v;
}

// An error hides everything else; otherwise the lines come as verdict, score, the keys in their
// order, then the marks of every word not marked right.
std::string verdictReport(const AnswerVerdict& v) {
    if (!v.error.empty()) return "error: " + inQuotes(v.error) + "\n";
    std::string out = std::string("verdict: ") + (v.passed ? "pass" : "fail") + "\n";
    out += "score: " + std::to_string(v.percent) + "%\n";
    for (const auto& k : v.keys)
        out += "key: " + std::string(keyItemName(k.item)) + (k.right ? " right " : " wrong ") +
               inQuotes(k.expected) + ' ' + inQuotes(k.given) + '\n';
    if (v.marks)
        for (const auto& w : v.marks->words)
            if (w.mark != WordMark::Right)
                out += "mark: " + std::string(markName(w.mark)) + ' ' + inQuotes(w.expected) + ' ' +
                       inQuotes(w.typed) + '\n';
    return out;
}

} // namespace brelvox::english
