/*
 * Drives EnglishTrainer through a small inline text set, with a view that records every call, and
 * checks the stage, the panel's text, what is spoken and each learner result. The fixture fixes
 * the picker to the first candidate and the clock to one time, so the chosen task and every
 * LearnerResult are known in advance. Each test begins with next() or setMode(), since the panel
 * shows Stage::None until a task is picked. After that, check(), listen(), translate() and
 * showText() act on that task. The last two tests build a trainer by hand to watch the order in
 * which tasks are picked.
 */
#include "EnglishTrainer.h"

#include <gtest/gtest.h>

#include <set>

namespace brelvox::english {
namespace {

// A small set of texts, written as the shipped file is.
const char* const kTexts = R"(# test texts
[pronounce]
utc = you tee see

[spelling]
DB2345
SEA EAGLE

[E01 mayday]
en: MAYDAY, this is Lucy, position 54°30'N, on fire, 1430 UTC.
de: {MAYDAY}, hier ist {Lucy}, Position {54°30' N}, {Feuer}, {14:30 UTC}.

[D01 routine]
de: Kiel Traffic, hier ist Lucy, erbitte einen Liegeplatz.
en: {Kiel Traffic}, this is {Lucy}, {request a berth|require a berth}.
)";

// Stands in for the window: voice decides what voiceAvailable() answers, and every other call is
// only logged or counted, so tests can compare the counts before and after a step.
struct RecordingView : TrainerView {
    bool voice = true;
    // Each request holds the said text and a repeat count: 2 for the first hearing of a dictation
    // or spelling task, 1 for a repeat asked for with listen().
    std::vector<std::pair<std::string, int>> spoken;
    int stops = 0;
    int clears = 0;
    std::vector<LearnerResult> results;

    bool voiceAvailable() const override { return voice; }
    void speak(const std::string& speech, int times) override {
        spoken.emplace_back(speech, times);
    }
    void stopSpeaking() override { ++stops; }
    void clearAnswer() override { ++clears; }
    void recordResult(const LearnerResult& r) override { results.push_back(r); }
};

class EnglishTrainerTest : public ::testing::Test {
protected:
    EnglishTrainerTest() { make(); }
    // Rebuilds the trainer from kTexts, and is called again after a test changes view, so the new
    // trainer is made with that view. Picker 0 always takes the first candidate, and the fixed
    // clock makes the time in every LearnerResult exact.
    void make() {
        EnglishTexts texts = parseEnglishTexts(kTexts);
        EXPECT_TRUE(texts.errors.empty());
        trainer = std::make_unique<EnglishTrainer>(std::move(texts), view);
        trainer->setPicker([](std::size_t) { return 0; });
        trainer->setClock([] { return std::string("2026-06-01T12:00:00"); });
    }
    const TrainerPanel& panel() const { return trainer->panel(); }

    // Declared before trainer, so the view is built before and destroyed after the trainer it is
    // handed to.
    RecordingView view;
    std::unique_ptr<EnglishTrainer> trainer;
};

TEST_F(EnglishTrainerTest, DictationIsSpokenTwiceMarkedThenTranslated) {
    trainer->next();
    EXPECT_EQ(panel().stage, Stage::Dictating);
    EXPECT_EQ(panel().heading, "Diktat E01 · Notmeldung (MAYDAY)");
    EXPECT_TRUE(panel().sourceText.empty()) << "heard, not read";
    ASSERT_EQ(view.spoken.size(), 1u);
    // The [pronounce] entry turns UTC into 'you tee see', the position is read figure by figure
    // with degrees, minutes and north, the text is lower-cased, and the first hearing is given
    // twice.
    EXPECT_EQ(view.spoken[0],
              std::make_pair(std::string("mayday, this is lucy, position five four degrees three "
                                         "zero minutes north, on fire, one four three zero you "
                                         "tee see."),
                             2));
    trainer->listen();
    EXPECT_EQ(view.spoken.back().second, 1) << "on request once more";

    // Commas are left out and 'fire' is written 'fir'; only the one misspelt word is marked, which
    // leaves 31 of 32 points.
    trainer->check("Mayday this is Lucy position 54°30'N on fir 1430 UTC");
    EXPECT_EQ(panel().stage, Stage::DictationChecked);
    ASSERT_TRUE(panel().alignment);
    EXPECT_EQ(panel().alignment->count(WordMark::Misspelt), 1);
    EXPECT_EQ(panel().alignment->count(WordMark::Missing), 0);
    EXPECT_EQ(panel().sourceText, trainer->currentText()->english);
    EXPECT_TRUE(panel().passed);
    // 31 of 32 is 96.9 %, shown as 96, so the percentage is cut off rather than rounded; the
    // dictation still passes.
    EXPECT_EQ(panel().verdict, "Diktat: 31 von 32 Punkten (96 %): bestanden.");
    ASSERT_EQ(view.results.size(), 1u);
    EXPECT_EQ(view.results[0],
              (LearnerResult{"2026-06-01T12:00:00", "english-dictation", "E01", 31, 32, true}));
    EXPECT_FALSE(panel().canCheck);
    EXPECT_TRUE(panel().canTranslate);

    trainer->translate();
    EXPECT_EQ(panel().stage, Stage::Translating);
    EXPECT_EQ(panel().answerLabel, "Ihre Übersetzung ins Deutsche:");
    // Key phrases are found in any order, and a position spelt out in words still counts. Only
    // '14:30 UTC' is missing, so the fifth flag is false and 4 of 5 (80 %) passes.
    trainer->check("Mayday, hier ist Lucy, Feuer, Position 54 Grad 30 Minuten Nord");
    EXPECT_EQ(panel().stage, Stage::TranslationChecked);
    EXPECT_EQ(panel().phrases.found, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(panel().verdict, "4 von 5 Schlüsselbegriffen gefunden (80 %): bestanden.");
    ASSERT_EQ(view.results.size(), 2u);
    EXPECT_EQ(view.results[1],
              (LearnerResult{"2026-06-01T12:00:00", "english-translation-de", "E01", 4, 5, true}));
    // Checking again changes nothing.
    trainer->check("anything");
    EXPECT_EQ(view.results.size(), 2u);
}

// showText() before the check reveals the answer, so even a perfect copy is scored but marked
// 'Nicht gezählt' and no result is recorded; the translation that follows is not affected.
TEST_F(EnglishTrainerTest, ReadingTheTextBeforeTheCheckIsNoDictation) {
    trainer->next();
    trainer->showText();
    EXPECT_EQ(panel().sourceText, trainer->currentText()->english);
    EXPECT_FALSE(panel().canShowText);
    trainer->check(trainer->currentText()->english);
    EXPECT_EQ(panel().alignment->points, panel().alignment->maxPoints);
    EXPECT_NE(panel().verdict.find("Nicht gezählt"), std::string::npos);
    EXPECT_TRUE(view.results.empty());
    EXPECT_TRUE(panel().canTranslate) << "the translation still counts";
}

TEST_F(EnglishTrainerTest, WithoutAVoiceTheWindowSaysSoAndOffersTheText) {
    view.voice = false;
    // Rebuilt so the trainer is made with a view that has no voice; the notice is set before any
    // task is picked.
    make();
    EXPECT_FALSE(panel().voiceNotice.empty());
    trainer->next();
    EXPECT_TRUE(view.spoken.empty());
    EXPECT_FALSE(panel().canListen);
    EXPECT_TRUE(panel().canShowText);
    // The spelling drill keeps to spelling, which needs no voice.
    trainer->setMode(Mode::Spelling);
    // Three picks in a row stay at Stage::Spelling, where the learner spells a shown item, and
    // never reach WritingDown, which needs a spoken item.
    for (int i = 0; i < 3; ++i) {
        trainer->next();
        EXPECT_EQ(panel().stage, Stage::Spelling);
    }
    EXPECT_TRUE(view.spoken.empty());
}

TEST_F(EnglishTrainerTest, TranslationIntoEnglishAndTheModelSpoken) {
    trainer->setMode(Mode::IntoEnglish);
    EXPECT_EQ(panel().stage, Stage::None);
    trainer->next();
    EXPECT_EQ(panel().stage, Stage::Translating);
    EXPECT_EQ(panel().sourceText, "Kiel Traffic, hier ist Lucy, erbitte einen Liegeplatz.");
    EXPECT_FALSE(panel().canListen);
    // 'require a berth' is the second alternative of the last key phrase, so all three phrases
    // count; the answer needs no commas and may add words such as 'I'.
    trainer->check("kiel traffic this is lucy I require a berth");
    EXPECT_EQ(panel().phrases.foundCount, 3);
    EXPECT_EQ(view.results.back().kind, "english-translation-en");
    ASSERT_TRUE(panel().canListen);
    EXPECT_EQ(panel().listenCaption, "Musterübersetzung anhören");
    // The model is spoken with its braces removed and only the first alternative of each key
    // phrase kept.
    trainer->listen();
    EXPECT_EQ(view.spoken.back().first, "kiel traffic, this is lucy, request a berth.");
}

TEST_F(EnglishTrainerTest, SpellingAlternatesWritingDownAndSpelling) {
    trainer->setMode(Mode::Spelling);
    // With a voice, the first spelling task is WritingDown: the item stays hidden and is spelt
    // aloud in code words, twice.
    trainer->next();
    EXPECT_EQ(panel().stage, Stage::WritingDown);
    EXPECT_TRUE(panel().sourceText.empty());
    ASSERT_EQ(view.spoken.size(), 1u);
    EXPECT_EQ(view.spoken[0],
              std::make_pair(std::string("delta, bravo, two, tree, four, fife."), 2));
    // Two figures are swapped: the answer earns 10 of 12 points and still fails.
    trainer->check("db2354");
    EXPECT_EQ(panel().stage, Stage::SpellingChecked);
    EXPECT_FALSE(panel().passed) << "one wrong figure makes a wrong call sign";
    EXPECT_EQ(panel().sourceText, "DB2345\nDELTA BRAVO TWO TREE FOUR FIFE");
    EXPECT_EQ(view.results.back(), (LearnerResult{"2026-06-01T12:00:00", "english-spelling-write",
                                                  "DB2345", 10, 12, false}));

    // The next spelling task switches to Spelling: the item is shown, and the learner writes its
    // code words, in any case.
    trainer->next();
    EXPECT_EQ(panel().stage, Stage::Spelling);
    EXPECT_EQ(panel().sourceText, "DB2345");
    trainer->check("Delta Bravo Two Tree Four Fife");
    EXPECT_TRUE(panel().passed);
    EXPECT_EQ(panel().verdict, "6 von 6 Codewörtern richtig: bestanden.");
    EXPECT_EQ(view.results.back().kind, "english-spelling-spell");
    trainer->listen();
    EXPECT_EQ(view.spoken.back().second, 1);
}

TEST_F(EnglishTrainerTest, ANewTaskOrModeStopsTheVoiceAndEmptiesTheAnswer) {
    trainer->next();
    const int stops = view.stops, clears = view.clears;
    trainer->next();
    EXPECT_GT(view.stops, stops);
    EXPECT_GT(view.clears, clears);
    trainer->setMode(Mode::IntoEnglish);
    // Changing the mode drops the current task.
    EXPECT_EQ(trainer->currentText(), nullptr);
    EXPECT_EQ(panel().stage, Stage::None);
}

// No picker is set here, so the trainer's own one is used; five picks from five items give five
// different items.
TEST(EnglishTrainerPick, EveryTaskComesOnceBeforeOneComesAgain) {
    RecordingView view;
    EnglishTexts texts;
    for (int i = 1; i <= 5; ++i)
        texts.spelling.push_back("A" + std::to_string(i));
    EnglishTrainer trainer(texts, view);
    view.voice = false;
    trainer.setMode(Mode::Spelling);
    std::set<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        trainer.next();
        seen.insert(trainer.currentSpellingItem());
    }
    EXPECT_EQ(seen.size(), 5u);
}

// Due repetitions come first, each in its mode; unknown ones are passed over.
TEST(EnglishTrainerPick, DueItemsComeFirstInTheirMode) {
    RecordingView view;
    EnglishTexts texts;
    for (int i = 1; i <= 5; ++i)
        texts.spelling.push_back("A" + std::to_string(i));
    EnglishTrainer trainer(texts, view);
    trainer.setPicker([](std::size_t) { return 0; });
    // practise() returns false when none of the ids is known.
    EXPECT_FALSE(trainer.practise({"E99", "nothing"}));
    // Unknown ids are skipped, and the known ones switch the trainer to the mode they belong to.
    ASSERT_TRUE(trainer.practise({"E99", "A4", "A2"}));
    EXPECT_EQ(trainer.panel().mode, Mode::Spelling);
    std::vector<std::string> given;
    for (int i = 0; i < 3; ++i) {
        trainer.next();
        given.push_back(trainer.currentSpellingItem());
    }
    // The due items come first in the order given; then picker 0 takes the first item not yet
    // given, A1.
    EXPECT_EQ(given, (std::vector<std::string>{"A4", "A2", "A1"}));
}

} // namespace
} // namespace brelvox::english
