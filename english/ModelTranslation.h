#pragma once
// A model translation with its key phrases, and the comparison of a
// learner's translation with it. A translation can be worded in many right
// ways, so it is not compared word by word: what counts is whether it
// carries the key phrases of the model (the position, the nature of
// distress, the help wanted ...). In the text file a key phrase is written
// in braces, with other right wordings after a bar:
//     "{Feuer an Bord|Brand an Bord}, {benötige sofortige Hilfe}."
// A key phrase that is a key item of the message carries the item's name
// before a colon: "{position: 54°30' N 007°15' E}" (KeyItems.h).
//
// A phrase counts as found when its words stand together in the
// translation, in their order, compared in the form of comparedWords
// (RadioWording.h) and allowing slips of spelling and endings and a word or
// two between them, but never a figure: a number must be the same number in
// the same place. A negation ("nicht", "keine", "no", "not") at the phrase
// that the model does not have there, or the reverse, turns its sense, so
// the phrase is not found.
#include "KeyItems.h"
#include "RadioWording.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

struct ModelPiece {
    std::string text; // the text; for a key phrase its first wording
    int phrase = -1;  // the key phrase's number, or -1 for the text between
};

struct ModelTranslation {
    std::vector<ModelPiece> pieces;
    std::vector<std::vector<std::string>> phrases; // each key phrase's wordings
    std::vector<std::optional<KeyItem>> items;     // each key phrase's key item, if it is one

    // The model as the learner reads it: the markers gone, each key phrase
    // in its first wording.
    std::string plain() const;
};

// Reads the marked model. nullopt, with the reason in error, for unbalanced
// or nested braces and empty wordings.
std::optional<ModelTranslation> parseModelTranslation(std::string_view marked,
                                                      std::string* error = nullptr);

struct PhraseCheck {
    std::vector<bool> found;        // per key phrase
    std::vector<std::string> given; // per key phrase: the answer's words for it, or ""
    std::vector<KeyResult> keys;    // the key items among the phrases, in their order
    int foundCount = 0;

    int total() const { return static_cast<int>(found.size()); }
    bool keysRight() const;
    // Every key item found, and at least 80 % of all key phrases.
    bool passed() const { return keysRight() && total() > 0 && foundCount * 10 >= total() * 8; }
};

PhraseCheck checkTranslation(const ModelTranslation& model, std::string_view answer,
                             Language language);

} // namespace brelvox::english
