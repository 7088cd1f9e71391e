/*
 * Tests VocabularyFile and VocabularyQuiz on dictionaries written to a private temp file. The
 * files hold a word and its partner on alternate lines. A scripted picker stands in for the random
 * choice, so each test knows which pair is drawn and what count the quiz offered. The checks cover
 * line reading, pairing and odd last lines, scoring, the asking direction, the phonetic answer
 * rule together with the nearest-entry rule, list and print formatting, and due-pair ordering.
 */
#include "VocabularyQuiz.h"
#include "Errors.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace brelvox {
namespace {

using test::TempDir;
using test::writeFile;

// Picks the pair numbers it is given, in turn, and remembers the counts.
struct ScriptedPicker {
    // Zero-based pair indexes returned in turn, cycling: picks {0, 1} answer 0, 1, 0, 1.
    std::vector<int> picks;
    // The count argument of each call, that is how many pairs the quiz chose from.
    std::vector<int> counts;
    std::size_t next = 0;
    // The lambda captures this, so the picker must outlive every quiz built from it; the fixture
    // keeps it as a member for that reason.
    VocabularyQuiz::Picker fn() {
        return [this](int count) {
            counts.push_back(count);
            return picks.at(next++ % picks.size());
        };
    }
};

class VocabularyQuizTest : public ::testing::Test {
protected:
    // Every call overwrites the same dict.voc, so one test can build several quizzes from
    // different contents.
    std::string write(const std::string& bytes) {
        const auto path = (dir / "dict.voc").string();
        writeFile(path, bytes);
        return path;
    }

    TempDir dir;
    ScriptedPicker picker;
};

TEST_F(VocabularyQuizTest, ReadsCrLfAndLfLinesAndAMissingLastLineEnd) {
    // CR LF as shipped, a lone LF from an editor, no line end at the very end.
    VocabularyFile file(write("Kanal\r\nchannel\nNotfall\r\nemergency"));
    // Four lines are counted even though the last one has no line end.
    EXPECT_EQ(file.countLines(), 4);
    EXPECT_EQ(file.readPair(1), (VocPair{"Notfall", "emergency"}));
    EXPECT_EQ(file.readPair(2), VocPair{});
    EXPECT_EQ(VocabularyFile(write("")).countLines(), 0);
    EXPECT_THROW(VocabularyFile((dir / "missing.voc").string()).countLines(), FileError);
    // A folder of that name is as unreadable as no file.
    EXPECT_THROW(VocabularyFile(dir.str()).readAll(), FileError);
}

TEST_F(VocabularyQuizTest, OddLastLineIsNeverAskedButListedWithAnEmptyPartner) {
    // Four draws alternate between the two complete pairs.
    picker.picks = {0, 1, 1, 0};
    VocabularyQuiz quiz(write("Kanal\r\nchannel\r\nNotfall\r\nemergency\r\nWaise\r\n"),
                        picker.fn());
    quiz.countLines();
    // Five lines give 5 / 2 = 2 pairs; "Waise" is left without a partner.
    EXPECT_EQ(quiz.VocLineCount(), 5);
    EXPECT_EQ(quiz.pairCount(), 2);
    std::set<std::string> asked;
    for (int i = 0; i < 4; ++i) {
        quiz.drawPair();
        asked.insert(quiz.askedWord());
    }
    EXPECT_EQ(asked, (std::set<std::string>{"Kanal", "Notfall"}));
    // Each draw offers a count of 2, so index 2, the odd line, can never be picked.
    EXPECT_EQ(picker.counts, (std::vector<int>{2, 2, 2, 2}));

    EXPECT_EQ(quiz.listLines(),
              (std::vector<std::string>{"Kanal\tchannel", "Notfall\temergency", "Waise\t"}));
    // Turning the direction swaps the columns and re-sorts, so the orphan, whose English side is
    // empty, comes first as "\tWaise".
    quiz.setEnglishToGerman(true);
    EXPECT_EQ(quiz.listLines(),
              (std::vector<std::string>{"\tWaise", "channel\tKanal", "emergency\tNotfall"}));
}

TEST_F(VocabularyQuizTest, ScoreCountsAnswersAndDropsTheFractionOfThePercentage) {
    picker.picks = {0};
    VocabularyQuiz quiz(write("Kanal\r\nchannel\r\n"), picker.fn());
    quiz.countLines();
    quiz.drawPair();
    EXPECT_EQ(quiz.askedWord(), "Kanal");
    EXPECT_TRUE(quiz.answer("Channel"));
    // An empty answer is wrong and still counts as asked.
    EXPECT_FALSE(quiz.answer(""));
    // "chanel" has the same phonetic code as "channel" and is accepted.
    EXPECT_TRUE(quiz.answer("chanel"));
    EXPECT_EQ(quiz.RightCount(), 2);
    EXPECT_EQ(quiz.AskedCount(), 3);
    // 2 of 3 is 66.67 percent, and the fraction is dropped, giving 66.
    EXPECT_EQ(quiz.RightPercent(), 66);
    EXPECT_EQ(quiz.scoreLine(),
              "Sie haben 2 von 3 bearbeiteten Fragen richtig beantwortet ! (66%)");

    quiz.clearScore();
    // With nothing asked the percentage reads 0 rather than dividing by zero.
    EXPECT_EQ(quiz.scoreLine(), "Sie haben 0 von 0 bearbeiteten Fragen richtig beantwortet ! (0%)");
}

TEST_F(VocabularyQuizTest, DirectionChoosesTheAskedWordAndTheCodeOfTheAnswer) {
    picker.picks = {0};
    VocabularyQuiz quiz(write("Seenotfunkbake\r\nEPIRB\r\n"), picker.fn());
    quiz.countLines();
    quiz.drawPair();
    EXPECT_EQ(quiz.askedWord(), "Seenotfunkbake");
    // Before turning, the expected word is the English "EPIRB", so the German word itself is
    // wrong.
    EXPECT_FALSE(quiz.answer("Seenotfunkbake"));
    // Turning after the draw keeps the same pair and swaps which word is asked and which is
    // expected.
    quiz.setEnglishToGerman(true);
    EXPECT_EQ(quiz.askedWord(), "EPIRB");
    EXPECT_EQ(quiz.expectedWord(), "Seenotfunkbake");
    // Sounds like the German word, not like the English one.
    EXPECT_TRUE(quiz.answer("Senotfunkbacke"));
}

TEST_F(VocabularyQuizTest, AnotherEntrysWordIsWrongAMisspellingOfTheRightOneIsNot) {
    // Pairs the exam tells apart; within each group every word sounds like
    // the others to the four-digit code.
    const std::string dict = "Notalarm\r\ndistress alert\r\nNotanruf\r\ndistress call\r\n"
                             "Sicherheitsanruf\r\nsafety call\r\n"
                             "Sicherheitsmeldung\r\nsafety message\r\n"
                             "Radar\r\nradar\r\nRuder\r\nrudder\r\n"
                             "Kanal\r\nchannel\r\nKanal 16\r\nchannel 16\r\n"
                             "Sturm\r\nstrong gale\r\nSt\xFCrmischer Wind\r\ngale\r\n";
    // Pairs are zero-based: 0 Notalarm, 1 Notanruf, 2 Sicherheitsanruf, 3 Sicherheitsmeldung, 4
    // Radar, 5 Ruder, 6 Kanal, 7 Kanal 16, 8 Sturm, 9 Stürmischer Wind. When an answer sounds like
    // several entries, the entry it spells nearest wins. For example, "rader" is one letter from
    // "radar" but two from "rudder", so it is wrong for pair 5.
    const struct {
        int pair;
        bool englishToGerman;
        const char* answer;
        bool right;
    } cases[] = {
        {0, false, "distress alert", true},
        {0, false, "DISTRESS ALERT", true},
        {0, false, "distres alert", true},  // misspelt
        {0, false, "distress call", false}, // the other entry's word
        {0, false, "Distress Call", false},
        {0, false, "distress cal", false}, // nearer to "distress call"
        {1, false, "distress alert", false},
        {2, true, "Sicherheitsanruf", true},
        {2, true, "Sicherheitsanrf", true},
        {2, true, "Sicherheitsmeldung", false},
        {2, true, "sicherheitsmeldung", false},
        {5, false, "rudder", true},
        {5, false, "ruder", true}, // one letter from "rudder", two from "radar"
        {5, false, "radar", false},
        {5, false, "rader", false},
        {4, false, "rudder", false},
        {6, true, "Kanahl", true}, // the sound-alike of the rule, still right
        {6, true, "Kanal 16", false},
        {9, true, "ST\xDCRMISCHER WIND", true}, // Ü sounds like ü
    };
    for (const auto& c : cases) {
        // picker.next keeps growing across cases, but with a single pick the modulo always returns
        // c.pair.
        picker.picks = {c.pair};
        // A fresh quiz for each case keeps score and draw from leaking between cases.
        VocabularyQuiz quiz(write(dict), picker.fn());
        quiz.countLines();
        quiz.drawPair();
        quiz.setEnglishToGerman(c.englishToGerman);
        EXPECT_EQ(quiz.answer(c.answer), c.right)
            << '"' << c.answer << "\" for \"" << quiz.expectedWord() << '"';
    }
}

TEST_F(VocabularyQuizTest, NothingToDrawFromAFileWithoutPairs) {
    VocabularyQuiz quiz(write("Waise\r\n"), picker.fn());
    quiz.countLines();
    EXPECT_EQ(quiz.pairCount(), 0);
    // Drawing with no pairs leaves no pair and never calls the picker.
    quiz.drawPair();
    EXPECT_FALSE(quiz.hasPair());
    EXPECT_TRUE(picker.counts.empty());
}

TEST_F(VocabularyQuizTest, ListSortsLikeADictionary) {
    // No countLines call is made here; listLines works on the file directly.
    VocabularyQuiz quiz(write("Zoll\r\ncustoms\r\n\xD6lverschmutzung\r\noil pollution\r\n"
                              "achteraus\r\nastern\r\nOst\r\neast\r\nAnker\r\nanchor\r\n"
                              "Kanal 16\r\nchannel 16\r\nKanal\r\nchannel\r\n"));
    // Sorting ignores letter case, puts Ö with O (before "Ost"), and places a word before its
    // longer extension, as with "Kanal" before "Kanal 16".
    EXPECT_EQ(quiz.listLines(),
              (std::vector<std::string>{"achteraus\tastern", "Anker\tanchor", "Kanal\tchannel",
                                        "Kanal 16\tchannel 16", "\xD6lverschmutzung\toil pollution",
                                        "Ost\teast", "Zoll\tcustoms"}));
}

TEST_F(VocabularyQuizTest, PrintLinesPadTheAskedWordToThirtyCharacters) {
    const std::string thirty(30, 'X');
    // Words of 5, 30 and 31 characters: shorter ones are padded to 30, and 31 overflows without
    // being cut.
    VocabularyQuiz quiz(write("Kanal\r\nchannel\r\n" + thirty + "\r\nthirty\r\n" + thirty +
                              "Y\r\nthirty-one\r\nWaise\r\n"));
    const std::string arrow = "    >>>    ";
    // Print lines are sorted like the list, and the orphan still gets the arrow, followed by
    // nothing.
    EXPECT_EQ(quiz.printLines(), (std::vector<std::string>{
                                     "Kanal" + std::string(25, ' ') + arrow + "channel",
                                     "Waise" + std::string(25, ' ') + arrow,
                                     thirty + arrow + "thirty",
                                     thirty + "Y" + arrow + "thirty-one",
                                 }));
}

// A repetition asks the due pairs first, by their numbers in the file, and
// records which pair was asked.
TEST_F(VocabularyQuizTest, DuePairsComeFirstAndAreNamedByTheirNumber) {
    // Due pairs are given by 1-based numbers in the file; 9 is skipped because the file has only
    // three pairs.
    VocabularyQuiz quiz(write("Kanal\nchannel\nNotfall\nemergency\nWache\nwatch\n"),
                        duePairsFirst({3, 9, 1}));
    quiz.countLines();
    std::vector<int> asked;
    for (int i = 0; i < 3; ++i) {
        quiz.drawPair();
        asked.push_back(quiz.pairNumber());
    }
    EXPECT_EQ(asked[0], 3);
    EXPECT_EQ(asked[1], 1); // 9 is past the end of the file
    // Once the due numbers are used up, the draw falls back to the default picker, so only the
    // range is checked.
    EXPECT_GE(asked[2], 1);
    EXPECT_LE(asked[2], 3);
    // pairNumber is 1-based while readPair takes a 0-based index, hence the minus one.
    EXPECT_EQ(quiz.VocGerman(), quiz.file().readPair(asked[2] - 1).german);
}

} // namespace
} // namespace brelvox
