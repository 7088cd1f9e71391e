/*
 * Tests reading a model translation, where key phrases stand in braces with their other wordings
 * split by "|", and the check that looks for those phrases in a learner's answer. A parsed model
 * holds each phrase's wordings, the pieces of text in order and a plain form. Broken markers give
 * no model and a reason. The check gives one flag per phrase, a count and a pass.
 */
#include "ModelTranslation.h"

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

TEST(ModelTranslation, KeyPhrasesWithTheirWordings) {
    const auto model = parseModelTranslation(
        "{MAYDAY}, hier ist {Segelyacht Lucy}, {Feuer an Bord|Brand an Bord}.");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->phrases.size(), 3u);
    // Wordings keep the order written; the plain form on the next line takes the first one.
    EXPECT_EQ(model->phrases[2], (std::vector<std::string>{"Feuer an Bord", "Brand an Bord"}));
    EXPECT_EQ(model->plain(), "MAYDAY, hier ist Segelyacht Lucy, Feuer an Bord.");
    // Phrases and the text between them alternate: pieces 0, 2 and 4 are phrases 0, 1 and 2, and
    // pieces 1, 3 and 5 are plain text with phrase -1.
    ASSERT_EQ(model->pieces.size(), 6u);
    EXPECT_EQ(model->pieces[1].text, ", hier ist ");
    EXPECT_EQ(model->pieces[1].phrase, -1);
    EXPECT_EQ(model->pieces[4].phrase, 2);
}

TEST(ModelTranslation, BrokenMarkersAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> broken[] = {
        {"{offen", "'{' without '}'"},
        {"zu}", "'}' without '{'"},
        {"{a {b} c}", "key phrase inside a key phrase"},
        {"{}", "empty key phrase"},
        {"{a| }", "empty key phrase"},
        {"a | b", "'|' outside a key phrase"},
    };
    // Each text must give no model and set exactly its reason; "{a| }" shows that a wording of
    // blanks counts as empty.
    for (const auto& [text, reason] : broken) {
        std::string error;
        EXPECT_FALSE(parseModelTranslation(text, &error)) << text;
        EXPECT_EQ(error, reason) << text;
    }
    // Text with no braces at all parses, and the error string may be left out.
    EXPECT_TRUE(parseModelTranslation("ohne Schlüsselbegriffe"));
}

// One answer and the flag expected for each phrase, in the order of the phrases in the model.
struct TranslationCase {
    const char* answer;
    std::vector<bool> found;
};

TEST(ModelTranslation, GermanTranslationFindsPhrasesWhateverTheWording) {
    const auto model = parseModelTranslation(
        "{MAYDAY}, hier ist {Segelyacht Lucy}, Position {54°30' N}, {Feuer an Bord|Brand an "
        "Bord}, {benötige sofortige Hilfe}, {4 Personen}.");
    ASSERT_TRUE(model);
    const TranslationCase cases[] = {
        {"Mayday, hier ist die Segelyacht Lucy. Position 54 Grad 30 Minuten Nord. Feuer an Bord, "
         "ich benötige sofortige Hilfe. 4 Personen an Bord.",
         {true, true, true, true, true, true}},
        // Other order of the phrases, other wording, slips of ending and
        // spelling, a word between; a phrase's own words out of order do
        // not count.
        {"mayday. Brand an Bord auf Segeljacht Lucy bei 54°30'N, benötige dringend sofortiger "
         "Hilfe, vier Personen",
         {true, true, true, true, true, true}},
        {"MAYDAY, Segelyacht Lucy, 54°30'N, Feuer an Bord, sofortige Hilfe benötigt, 4 Personen",
         {true, true, true, true, false, true}},
        // A wrong position, no help asked, the people missing.
        {"MAYDAY Segelyacht Lucy Position 54°20'N, Feuer an Bord",
         {true, true, false, true, false, false}},
        {"", {false, false, false, false, false, false}},
    };
    // The third case misses only "benötige sofortige Hilfe", whose words stand there as "sofortige
    // Hilfe benötigt".
    for (const auto& c : cases) {
        const PhraseCheck check = checkTranslation(*model, c.answer, Language::German);
        EXPECT_EQ(check.found, c.found) << c.answer;
    }
    const auto all = checkTranslation(*model, cases[0].answer, Language::German);
    // All six found passes; the fourth case, with three of six, does not.
    EXPECT_EQ(all.foundCount, 6);
    EXPECT_TRUE(all.passed());
    EXPECT_FALSE(checkTranslation(*model, cases[3].answer, Language::German).passed());
}

TEST(ModelTranslation, EnglishTranslationToleratesCasePunctuationAndNumbers) {
    const auto model = parseModelTranslation(
        "{PAN PAN} x3, all stations, this is {motor yacht Maria}, {engine failure}, {drifting "
        "towards the shore|drifting to the shore}, {require a tow|request a tow}, {at 1430 UTC}.");
    ASSERT_TRUE(model);
    const auto check = checkTranslation(
        *model,
        "panpan. This is Motor Yacht MARIA: Engine failure! We are drifting to the shore and "
        "require tow at one four three zero UTC.",
        Language::English);
    // "panpan" matches PAN PAN and "one four three zero" matches 1430, but "require tow" lacks the
    // "a" of both wordings, so the fifth phrase is not found.
    EXPECT_EQ(check.found, (std::vector<bool>{true, true, true, true, false, true}));
    EXPECT_EQ(check.foundCount, 5);
    EXPECT_TRUE(check.passed()); // 5 of 6
    // Each word of the answer counts once: one MAYDAY is not three.
    const auto three = parseModelTranslation("{MAYDAY MAYDAY MAYDAY}");
    EXPECT_FALSE(checkTranslation(*three, "mayday", Language::English).found[0]);
    EXPECT_TRUE(checkTranslation(*three, "mayday mayday mayday", Language::English).found[0]);
}

} // namespace
} // namespace brelvox::english
