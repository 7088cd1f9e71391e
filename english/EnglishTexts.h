#pragma once
// The texts of the English exercises, read from "english.txt" in the program
// directory: English radio messages to dictate, each with a German model
// translation; German texts to translate, each with an English model; names
// and call signs to spell; and how the voice says words it does not know.
//
// The file is UTF-8 text. '#' starts a comment line; blank lines are
// ignored. A text is a block:
//     [E07 mayday]
//     en: MAYDAY MAYDAY MAYDAY, this is ...
//     key: identity Osprey; identity DG9163; position 53°58'N 008°15'E; ...
//     de: {MAYDAY}, hier ist ...
// Ids beginning with 'E' are English messages (the German side carries the
// key phrases in braces, see ModelTranslation.h), ids beginning with 'D'
// German texts (the English side carries them). The "key:" line of an
// English message lists its key items for the dictation (KeyItems.h), each
// an item name and its words as they stand in the message, separated by
// ';'. The block [spelling] lists
// one name or call sign a line; [pronounce] lists "word = how to say it".
#include "KeyItems.h"
#include "RadioWording.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

struct RadioText {
    std::string id;            // "E07", "D03"
    std::string kind;          // "mayday", "securite-nav", ...
    std::string english;       // as in the file (with key phrases for a 'D' text)
    std::string german;        // as in the file (with key phrases for an 'E' text)
    std::vector<KeyMark> keys; // the key items of an 'E' text's dictation
    int line = 0;              // of the block's header, for messages about it
};

struct EnglishTexts {
    std::vector<RadioText> messages;    // 'E': dictation and translation into German
    std::vector<RadioText> germanTexts; // 'D': translation into English
    std::vector<std::string> spelling;
    Pronunciations pronunciations;
    std::vector<std::string> errors; // what could not be read, "line N: ..."
};

EnglishTexts parseEnglishTexts(std::string_view content);
// A file that cannot be read gives no texts and one error.
EnglishTexts readEnglishTexts(const std::filesystem::path& file);

// The kinds of message, in the order the learner meets them in the exam.
const std::vector<std::string>& textKinds();
// The German title of a kind, e.g. "Notmeldung (MAYDAY)".
std::string kindTitle(std::string_view kind);

// The content check: every problem of the texts, one line each; empty when
// they are fine. inDictionary tells whether a word is in the English
// pronouncing dictionary the voice was made from: a word that is not (a
// German place name, an abbreviation) would be guessed from its letters and
// needs a pronunciation in [pronounce]. Without it the words are not
// checked.
std::vector<std::string>
checkEnglishTexts(const EnglishTexts& texts,
                  const std::function<bool(std::string_view)>& inDictionary);

} // namespace brelvox::english
