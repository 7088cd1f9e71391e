/*
 * Reads the exercise text file into pronunciations, spelling items, English messages and German
 * texts, and checks the result. parseEnglishTexts walks the lines as a small state machine over
 * blocks opened by "[...]" headers, collecting each error with its line number and going on after
 * it. readEnglishTexts feeds it a size-limited file. checkEnglishTexts then adds problems across
 * the parsed texts: duplicate ids, unusable model translations, key items missing from their
 * messages, kinds without a message, and words the voice cannot pronounce.
 */
#include "EnglishTexts.h"

#include "ModelTranslation.h"
#include "PhoneticAlphabet.h"
#include "SpellingDrill.h"

#include "SafeFile.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace brelvox::english {
namespace {

// The known message kinds in order, each with its German title; textKinds and kindTitle both read
// this list.
const std::vector<std::pair<std::string, std::string>>& kinds() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"mayday", "Notmeldung (MAYDAY)"},
        {"mayday-relay", "Weitergabe einer Notmeldung (MAYDAY RELAY)"},
        {"distress-traffic", "Notverkehr: Bestätigung und Funkstille"},
        {"panpan", "Dringlichkeitsmeldung (PAN PAN)"},
        {"medico", "Dringlichkeitsmeldung: funkärztliche Beratung (PAN PAN)"},
        {"securite-nav", "Sicherheitsmeldung: nautische Warnung (SECURITE)"},
        {"securite-weather", "Sicherheitsmeldung: Wetterwarnung (SECURITE)"},
        {"routine", "Routineverkehr mit einer Küstenfunkstelle"},
    };
    return list;
}

std::string at(int line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// Only blanks and tabs count; an all-blank line becomes empty.
std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Exactly E or D followed by two digits: "E01" and "D12" pass, "E1" and "e01" do not. The letter
// later decides whether the text is an English message or a German text.
bool validId(std::string_view id) {
    return id.size() == 3 && (id[0] == 'E' || id[0] == 'D') && id[1] >= '0' && id[1] <= '9' &&
           id[2] >= '0' && id[2] <= '9';
}

// No blank at either end and never two in a row, so item[i - 1] exists whenever a blank is met;
// every other character needs a spelling word and must not be a lower-case letter.
bool validSpellingItem(std::string_view item) {
    if (item.empty() || item.front() == ' ' || item.back() == ' ') return false;
    for (std::size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        if (c == ' ' ? item[i - 1] == ' ' : spellingWord(c).empty() || (c >= 'a' && c <= 'z'))
            return false;
    }
    return true;
}

// The lead byte gives the sequence length (0xC3 has top bits 110, so two bytes) and each following
// byte must have top bits 10; a bad lead byte or a sequence cut off by the end fails.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80         ? 1
                                   : (c >> 5) == 6  ? 2
                                   : (c >> 4) == 14 ? 3
                                   : (c >> 3) == 30 ? 4
                                                    : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

} // namespace

// Built once from kinds(), names only, in the same order.
const std::vector<std::string>& textKinds() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> names;
        for (const auto& [name, title] : kinds())
            names.push_back(name);
        return names;
    }();
    return list;
}

// An unknown kind comes back unchanged, which the parser uses as its test for an unknown kind; the
// empty kind counts as unknown too.
std::string kindTitle(std::string_view kind) {
    for (const auto& [name, title] : kinds())
        if (name == kind) return title;
    return std::string(kind);
}

EnglishTexts parseEnglishTexts(std::string_view content) {
    EnglishTexts texts;
    enum class Block { None, Pronounce, Spelling, Text } block = Block::None;
    RadioText current;
    bool haveEnglish = false, haveGerman = false, haveKeys = false;

    // Stores the open text only when both its en: and de: lines were seen, into messages for an E
    // id and germanTexts for a D id; a missing line is reported at the header's line. Called at
    // each header and at the end, so the last text is not lost.
    const auto finishText = [&] {
        if (block != Block::Text) return;
        if (!haveEnglish) texts.errors.push_back(at(current.line, current.id + " has no en: line"));
        if (!haveGerman) texts.errors.push_back(at(current.line, current.id + " has no de: line"));
        if (haveEnglish && haveGerman)
            (current.id[0] == 'E' ? texts.messages : texts.germanTexts).push_back(current);
    };

    // Parsing goes on after this, so the errors of the lines show too.
    if (!validUtf8(content)) texts.errors.push_back("the file is not UTF-8 text");
    std::istringstream in{std::string(content)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A CR before the newline is dropped, so files with CRLF line ends read the same.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A three-byte marker at the very start of the first line is removed before anything else
        // looks at it.
        if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        // Checked on the raw line, before trimming hides the blank.
        if (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t'))
            texts.errors.push_back(at(lineNo, "blank at the end of the line"));
        const std::string line = trim(raw);
        if (line.empty() || line.front() == '#') continue;

        if (line.front() == '[') {
            finishText();
            if (line.back() != ']') {
                texts.errors.push_back(at(lineNo, "a block header ends with ']'"));
                block = Block::None;
                continue;
            }
            // The header is split at its first blank: "[E01 mayday]" gives id E01 and kind mayday.
            // A header without a kind has an empty kind and is refused as unknown.
            const std::string header = trim(std::string_view(line).substr(1, line.size() - 2));
            if (header == "pronounce") {
                block = Block::Pronounce;
            } else if (header == "spelling") {
                block = Block::Spelling;
            } else {
                const auto blank = header.find(' ');
                current = RadioText{};
                current.id = header.substr(0, blank);
                current.kind =
                    blank == std::string::npos ? std::string() : trim(header.substr(blank));
                current.line = lineNo;
                haveEnglish = haveGerman = haveKeys = false;
                block = Block::Text;
                if (!validId(current.id)) {
                    texts.errors.push_back(
                        at(lineNo, "'" + current.id + "' is no text id (E01, D01)"));
                    // A refused header leaves the block closed, so each following line that is
                    // neither blank nor a comment reports text outside a block until the next
                    // header.
                    block = Block::None;
                } else if (kindTitle(current.kind) == current.kind) {
                    texts.errors.push_back(at(lineNo, "unknown kind '" + current.kind + "'"));
                    block = Block::None;
                }
            }
            continue;
        }

        switch (block) {
        case Block::None:
            texts.errors.push_back(at(lineNo, "text outside a block"));
            break;
        case Block::Pronounce: {
            const auto eq = line.find('=');
            const std::string word =
                eq == std::string::npos ? std::string() : trim(line.substr(0, eq));
            const std::string said =
                eq == std::string::npos ? std::string() : trim(line.substr(eq + 1));
            // foldWord must leave the word unchanged, which the error message calls lower case;
            // both sides of '=' must be non-empty.
            if (word.empty() || said.empty() || foldWord(word) != word) {
                texts.errors.push_back(
                    at(lineNo, "expected 'word = how to say it', word in lower case"));
                break;
            }
            // A repeated word is reported and the first pronunciation is kept.
            if (!texts.pronunciations.emplace(word, said).second)
                texts.errors.push_back(at(lineNo, "'" + word + "' is pronounced twice"));
            break;
        }
        case Block::Spelling:
            if (!validSpellingItem(line))
                texts.errors.push_back(at(lineNo, "a spelling item is A-Z, 0-9 and single blanks"));
            else
                texts.spelling.push_back(line);
            break;
        case Block::Text: {
            const bool english = line.rfind("en:", 0) == 0;
            const bool german = line.rfind("de:", 0) == 0;
            // key: is tested before en: and de:; a second key: line is reported but still parsed,
            // and when it parses its keys replace the first ones.
            if (line.rfind("key:", 0) == 0) {
                if (haveKeys) texts.errors.push_back(at(lineNo, "second 'key:' line"));
                haveKeys = true;
                std::string error;
                if (auto keys = parseKeyMarks(std::string_view(line).substr(4), &error))
                    current.keys = std::move(*keys);
                else
                    texts.errors.push_back(at(lineNo, error));
                break;
            }
            if (!english && !german) {
                texts.errors.push_back(at(lineNo, "expected 'en:', 'key:' or 'de:'"));
                break;
            }
            // A second en: or de: line is reported and its text replaces the earlier one.
            bool& have = english ? haveEnglish : haveGerman;
            if (have) texts.errors.push_back(at(lineNo, "second '" + line.substr(0, 3) + "' line"));
            have = true;
            (english ? current.english : current.german) = trim(std::string_view(line).substr(3));
            break;
        }
        }
    }
    finishText();
    return texts;
}

// The texts fill some tens of kilobytes; a larger file is no file of ours.
constexpr std::uint64_t kEnglishTextsLimit = 1u << 20;

// A refused or unreadable file becomes the only error, and the texts stay empty.
EnglishTexts readEnglishTexts(const std::filesystem::path& file) {
    const FileText content = readFileSafely(file.string(), kEnglishTextsLimit);
    if (!content.ok()) {
        EnglishTexts texts;
        texts.errors.push_back(content.refused() ? content.message(file.string())
                                                 : "cannot read " + file.string());
        return texts;
    }
    return parseEnglishTexts(content.text);
}

std::vector<std::string>
checkEnglishTexts(const EnglishTexts& texts,
                  const std::function<bool(std::string_view)>& inDictionary) {
    // Starts from the parse errors, so one list holds every problem.
    std::vector<std::string> problems = texts.errors;
    const auto problem = [&](const RadioText& t, std::string_view what) {
        problems.push_back(at(t.line, t.id + ": " + std::string(what)));
    };
    // Words the voice would have to guess: neither in its dictionary nor
    // given a pronunciation here.
    const auto checkSpoken = [&](const std::vector<SpokenWord>& words, const auto& report) {
        // With no dictionary function every pronunciation check is skipped. Unknown words gather
        // in a set, so each is reported once per text or spelling item, in sorted order.
        if (!inDictionary) return;
        std::set<std::string> unknown;
        for (const auto& w : words)
            if (!texts.pronunciations.count(w.word) && !inDictionary(w.word))
                unknown.insert(w.word);
        for (const auto& w : unknown)
            report("'" + w + "' is not in the pronouncing dictionary");
    };

    std::set<std::string> ids;
    std::set<std::string> kindsSeen;
    // Ids must be unique across both lists together, so E01 and D01 may both exist but no id may
    // appear twice.
    for (const auto* list : {&texts.messages, &texts.germanTexts}) {
        for (const auto& t : *list) {
            if (!ids.insert(t.id).second) problem(t, "the id is used twice");
            const bool fromEnglish = t.id[0] == 'E';
            if (fromEnglish) kindsSeen.insert(t.kind);
            const std::string& source = fromEnglish ? t.english : t.german;
            const std::string& target = fromEnglish ? t.german : t.english;
            // source is what the learner hears or reads and target the model translation with its
            // key phrases: English and German for an E message, the other way round for a D text.
            if (source.empty() || target.empty()) problem(t, "a text or its translation is empty");
            if (source.find_first_of("{}|") != std::string::npos)
                problem(t, "key phrases belong in the translation, not in the text");
            std::string error;
            const auto model = parseModelTranslation(target, &error);
            if (!model) {
                problem(t, "model translation: " + error);
                // Without a parsed model the remaining checks of this text are skipped.
                continue;
            }
            if (model->phrases.size() < 2) problem(t, "the model translation needs key phrases");
            if (std::none_of(model->items.begin(), model->items.end(),
                             [](const auto& item) { return item.has_value(); }))
                problem(t, "the model translation marks no key item");
            if (fromEnglish) {
                // A key item must stand in the message as written, or no
                // dictation could get it right.
                if (t.keys.empty()) problem(t, "the message has no key: line");
                // Compared in the form comparedWords gives, as the dictation check compares them,
                // and as one run of consecutive words.
                const auto said = wordList(comparedWords(t.english));
                for (const auto& key : t.keys) {
                    const auto words = wordList(comparedWords(key.text));
                    if (words.empty() || std::search(said.begin(), said.end(), words.begin(),
                                                     words.end()) == said.end())
                        problem(t, "key item '" + key.text + "' is not in the message");
                }
            } else if (!t.keys.empty()) {
                problem(t, "a key: line belongs to an English message");
            }
            // A German text has its English only in the model, so the model's plain words are what
            // gets checked for pronunciation.
            const std::string& englishText = fromEnglish ? t.english : model->plain();
            checkSpoken(spokenWords(englishText), [&](const std::string& p) { problem(t, p); });
        }
    }
    // Only English messages count here, so a kind found only among German texts is still reported
    // missing.
    for (const auto& kind : textKinds())
        if (!kindsSeen.count(kind)) problems.push_back("no English message of the kind " + kind);

    std::set<std::string> items;
    for (const auto& item : texts.spelling) {
        if (!items.insert(item).second) problems.push_back("spelling item '" + item + "' twice");
        checkSpoken(spokenSpelling(item), [&](const std::string& p) {
            problems.push_back("spelling " + item + ": " + p);
        });
    }
    if (texts.spelling.empty()) problems.push_back("no spelling items");

    // The voice gets a pronunciation as it is written: its words as they stand.
    if (inDictionary)
        for (const auto& [word, said] : texts.pronunciations) {
            // Each blank-separated word of a pronunciation must be known to the dictionary and
            // left unchanged by foldWord.
            std::istringstream words(said);
            std::string w;
            while (words >> w)
                if (!inDictionary(w) || foldWord(w) != w)
                    problems.push_back("pronunciation of '" + word + "': '" + w +
                                       "' is not in the pronouncing dictionary");
        }
    return problems;
}

} // namespace brelvox::english
