#pragma once
// The spelling drill: names of ships and call signs spelt with the spelling
// alphabet and the radio figures. Either the program spells and the learner
// writes down the letters, or the program shows a name and the learner
// spells it in code words. Both are marked with the word alignment, one
// letter or code word a unit.
#include "RadioWording.h"
#include "WordAlignment.h"

#include <string>
#include <string_view>
#include <vector>

namespace brelvox::english {

// The code words of an item, blanks left out: "DB 2345" -> delta bravo two
// tree four fife.
std::vector<std::string> spellingWordsOf(std::string_view item);

// The item as the voice spells it: a short pause after each code word, a
// longer one where the item has a blank.
std::vector<SpokenWord> spokenSpelling(std::string_view item);

// "DELTA BRAVO  TWO TREE FOUR FIFE": the spelling as shown to the learner,
// two blanks where the item has one.
std::string spellingLine(std::string_view item);

// The learner wrote down what was spelt: compared letter by letter, case,
// blanks and punctuation aside.
Alignment checkWrittenDown(std::string_view item, std::string_view typed);

// The learner spelt the item: compared code word by code word, in any
// case, with the usual other spellings ("alpha", "x-ray", "three", "nine",
// "nadazero") taken as right. The marks keep the words as the learner wrote
// them beside the preferred code words.
Alignment checkSpelt(std::string_view item, std::string_view typed);

// A spelling passes when every letter and figure is spelt by a recognised
// word, and nothing else was added: one wrong letter makes another name.
bool spellingPassed(const Alignment& a);

// The recognised words the learner used in place of the preferred ones,
// "THREE → TREE, NINE → NINER"; empty when there are none.
std::string preferredForms(const Alignment& a);

} // namespace brelvox::english
