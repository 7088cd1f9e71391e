#pragma once
// The check of a dictation: the key items of the message first, then the
// words. A dictation that gets a key item wrong (the vessel, the position,
// the nature of distress, the persons on board ...) is of no use to a
// rescue centre, so it fails whatever share of the words is right.
#include "EnglishTexts.h"
#include "KeyItems.h"
#include "WordAlignment.h"

#include <string_view>
#include <vector>

namespace brelvox::english {

struct DictationCheck {
    Alignment alignment;         // word by word, in the form of comparedWords
    std::vector<KeyResult> keys; // one per key item of the message, in its order

    bool keysRight() const;
    // Every key item right, and the words as Alignment::passed asks.
    bool passed() const { return keysRight() && alignment.passed(); }
};

DictationCheck checkDictation(const RadioText& text, std::string_view answer);

// The whole percentage of points, rounded down.
int percentOf(int points, int maxPoints);

} // namespace brelvox::english
