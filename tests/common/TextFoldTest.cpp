/*
 * The tests pin foldText's normal form: lower case, umlauts and ß spelled out, accents dropped,
 * and every run of spaces, signs and quotes turned into one space with none at either end;
 * foldedWords splits that form into words, and the negation checks work on whole folded words.
 */
#include "TextFold.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFold, FoldsCaseLettersAndSignsToOneForm) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"VO-Funk", "vo funk"},
        {"  Kanal   16! ", "kanal 16"},
        {"Grüße aus Köln", "gruesse aus koeln"},
        {"Gruesse aus Koeln", "gruesse aus koeln"},
        {"SÉCURITÉ", "securite"},
        {"54°30'N 007°15'E", "54 30 n 007 15 e"},
        {"„Seenotfall“ – bitte", "seenotfall bitte"},
        {"", ""},
        {"---", ""},
    };
    // "---" folds to empty because signs only separate words and none is left between them.
    for (const auto& c : cases)
        EXPECT_EQ(brelvox::foldText(c.text), c.folded) << c.text;
}

TEST(TextFold, WordsAndNegations) {
    EXPECT_EQ(brelvox::foldedWords("Keine sofortige Hilfe."),
              (std::vector<std::string>{"keine", "sofortige", "hilfe"}));
    EXPECT_TRUE(brelvox::foldedWords("").empty());
    EXPECT_EQ(brelvox::foldWord("Don't"), "dont");
    for (const char* w :
         {"nicht", "kein", "keine", "keinen", "keiner", "nie", "no", "not", "never"})
        EXPECT_TRUE(brelvox::isNegationWord(w)) << w;
    // These words begin like negations but are not, so a negation must match a whole word.
    for (const char* w : {"now", "note", "nieder", "keil", ""})
        EXPECT_FALSE(brelvox::isNegationWord(w)) << w;
    // German answers: "Not" is the distress, never the English negation.
    for (const char* w : {"nicht", "keine", "nie", "niemals"})
        EXPECT_TRUE(brelvox::isGermanNegationWord(w)) << w;
    for (const char* w : {"not", "no", "never", "nieder"})
        EXPECT_FALSE(brelvox::isGermanNegationWord(w)) << w;
}

} // namespace
