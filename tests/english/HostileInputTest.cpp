// What comes from outside, hostile or broken: the text file, the results
// file and what the learner types. Seeds and a fixed series of mutations of
// them, so every build (and the sanitizer build) runs the readers and the
// comparison on it; nothing may crash or break its own rules.
#include "DictationCheck.h"
#include "EnglishTexts.h"
#include "LearnerResults.h"
#include "ModelTranslation.h"
#include "Mutations.h"
#include "SpellingDrill.h"
#include "TempDir.h"
#include "WordAlignment.h"

#include <gtest/gtest.h>

namespace brelvox::english {
namespace {

template <typename Target> void replay(const std::vector<std::string>& seeds, Target target) {
    test::replayMutations(seeds, {20260601, 4096, "[]{}|:\t\n\xC3\xB0'°"}, target);
}

const std::string kMessage = "MAYDAY MAYDAY MAYDAY, this is DJ2345, position 54°30'N 007°15'E, "
                             "1430 UTC, 2.5 knots, niner. Over.";

TEST(HostileInput, TheTextFileReaderAndItsCheck) {
    const std::string shipped = test::readFile(test::shippedDataDir() / "english.txt");
    replay({shipped.substr(0, 3000), "[E01 mayday]\nen: x\nde: {a|b} {c}\n[spelling]\nAB 1\n", ""},
           [](const std::string& text) {
               const EnglishTexts t = parseEnglishTexts(text);
               for (const auto& m : t.messages)
                   EXPECT_EQ(m.id[0], 'E');
               // The check reports, it does not fail.
               checkEnglishTexts(t, [](std::string_view) { return true; });
           });
}

TEST(HostileInput, TheResultsReaderAfterAnyDamage) {
    test::TempDir dir;
    const auto file = dir / "results.tsv";
    const LearnerResult last{"2026-06-01T12:00:00", "english-dictation", "E01", 3, 4, false};
    replay({"# heading\n2026-06-01T11:00:00\texam-sheet\t  Fragebogen 1\t40\t45\t1\n", ""},
           [&](const std::string& text) {
               test::writeFile(file, text);
               for (const auto& r : readLearnerResults(file))
                   EXPECT_LE(r.score, r.max);
               // Whatever was there, the result appended is read back last.
               ASSERT_TRUE(appendLearnerResult(file, last));
               const auto back = readLearnerResults(file);
               ASSERT_FALSE(back.empty());
               EXPECT_EQ(back.back(), last);
           });
}

TEST(HostileInput, WhateverTheLearnerTypes) {
    const auto said = wordList(spokenWords(kMessage));
    const auto model =
        parseModelTranslation("{MAYDAY}, {position: Position 54°30' N}, {identity: DJ2345}");
    RadioText text{"E01", "mayday", kMessage, "", {}, 1};
    text.keys = {{KeyItem::Position, "54°30'N 007°15'E"}, {KeyItem::Time, "1430 UTC"}};
    replay({kMessage, "äöüß ÄÖÜ é \xFF\xFE \xC3", ""}, [&](const std::string& typed) {
        const Alignment a = alignWords(said, wordList(spokenWords(typed)));
        EXPECT_LE(a.points, a.maxPoints);
        EXPECT_GE(a.points, 0);
        EXPECT_EQ(checkDictation(text, typed).keys.size(), 2u);
        EXPECT_EQ(checkTranslation(*model, typed, Language::German).keys.size(), 2u);
        checkSpelt("DB 2345", typed);
        checkWrittenDown("DB 2345", typed);
    });
    // A whole book pasted into a dictation is marked, not aligned to the end.
    std::vector<std::string> book(200000, "word");
    const Alignment pasted = alignWords(said, book);
    EXPECT_EQ(pasted.count(WordMark::Extra) + pasted.count(WordMark::Wrong),
              static_cast<int>(book.size()));
    EXPECT_EQ(pasted.points, 0);
    std::string pastedText;
    for (int i = 0; i < 20000; ++i)
        pastedText += "position 54 30 N keine ";
    EXPECT_FALSE(checkDictation(text, pastedText).passed());
    EXPECT_FALSE(checkTranslation(*model, pastedText, Language::German).passed());
}

} // namespace
} // namespace brelvox::english
