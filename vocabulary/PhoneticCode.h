#pragma once
// The sound-alike code the trainer uses to accept an answer that is spelt
// differently but sounds the same (Kanal / Kanahl). Words are Windows-1252
// bytes, so the German letters Ä Ö Ü ß are single characters here.
//
// The code keeps the first letter whole (its index times 65536) and then up
// to four consonant-class digits in the hexadecimal places below it. Vowels
// do not separate consonants of the same class, and everything after the
// fourth digit is ignored.
#include <string_view>
#include <vector>

namespace brelvox {

// 1..26 for A..Z in either case, 27..30 for Ä Ö Ü ß, 0 for everything else.
int LetterIndex(char c);

// 0 for vowels and non-letters, otherwise the consonant class 1..6.
int LetterDigit(int letterIndex);

int PhoneticCode(std::string_view word);

// Equal after upper-casing a..z; every other byte must match as it is.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The learner's answer is right when it equals the expected word apart from
// the case of a..z, or when it sounds alike (same PhoneticCode).
bool AnswerIsRight(std::string_view answer, std::string_view expected, int expectedCode);

// The same rule within a dictionary: otherTerms are the words the other
// entries have on the side of the expected word. The sound-alike tolerance is
// for misspellings of the expected word only. An answer that is another
// entry's word (letter case aside) is wrong, and so is one that sounds alike
// but is spelt nearer to another entry's word than to the expected one:
// "distress call" is no misspelling of "distress alert", nor "radar" of
// "rudder". Entries that share the expected word are no other word.
bool AnswerIsRight(std::string_view answer, std::string_view expected, int expectedCode,
                   const std::vector<std::string_view>& otherTerms);

} // namespace brelvox
