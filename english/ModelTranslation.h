#pragma once
// A model translation with its key phrases, and the comparison of a
// learner's translation with it. A translation can be worded in many right
// ways, so it is not compared word by word: what counts is whether it
// carries the key phrases of the model (the position, the nature of
// distress, the help wanted ...). In the text file a key phrase is written
// in braces, with other right wordings after a bar:
//     "{Feuer an Bord|Brand an Bord}, {benötige sofortige Hilfe}."
// A phrase counts as found when every one of its words is in the
// translation, in any order, compared in the spoken form of RadioWording
// and allowing slips of spelling and endings.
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

    // The model as the learner reads it: the markers gone, each key phrase
    // in its first wording.
    std::string plain() const;
};

// Reads the marked model. nullopt, with the reason in error, for unbalanced
// or nested braces and empty wordings.
std::optional<ModelTranslation> parseModelTranslation(std::string_view marked,
                                                      std::string* error = nullptr);

struct PhraseCheck {
    std::vector<bool> found; // per key phrase
    int foundCount = 0;

    int total() const { return static_cast<int>(found.size()); }
    // At least 80 % of the key phrases.
    bool passed() const { return total() > 0 && foundCount * 10 >= total() * 8; }
};

PhraseCheck checkTranslation(const ModelTranslation& model, std::string_view answer,
                             Language language);

} // namespace brelvox::english
