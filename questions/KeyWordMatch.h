#pragma once
// How a key word of the free-text check is found in an answer. Answer and
// key word are folded alike by the shared folding (letter case, ä/ae, ö/oe,
// ü/ue, ß/ss, accents; every sign that is neither letter nor digit a word
// break), and a blank goes between letters and digits that touch, so that
// "K16" reads "k 16". A key word counts where it begins a word of the answer
// ("seenot" in "Seenotfall", not "5 sm" in "25 sm"); one that ends in a
// digit only where the number ends too ("400 sm" is not in "4000 sm"). A
// key-word field may list alternatives separated by "|", any one counts.
// An occurrence with a negation among the two words before it does not
// count, unless the model answer has the key word under a negation too; a
// negation reaches no further than its clause (up to , ; . : ! ? or a
// bracket; a comma or point between digits belongs to the number).
// tools/check_catalogue.py follows the same rule; a shared table of cases
// keeps the two in step.
#include <QString>

#include <string>
#include <string_view>

namespace quenlit {

inline constexpr char kKeyWordAlternative = '|';
inline constexpr int kNegationReach = 2;  // words before a key word
inline constexpr char kClauseBreak = '#'; // between clauses in matchForm

// A text as the matching reads it: folded clause by clause, the clauses
// joined by " # ", letters and digits apart.
std::string matchForm(const QString& text);

// Whether the key-word field counts in the answer. Both texts are in
// matchForm; modelForm is the model answer's (may be empty).
bool keyWordFound(const QString& keyWord, std::string_view answerForm, std::string_view modelForm);

} // namespace quenlit
