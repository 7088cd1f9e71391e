// The multiple-choice sheet without a window: the draw, the shuffle, the
// scoring and pass rule, the countdown on virtual time, the keys, the
// report read back, the practice queue and the results file.
#include "ChoiceSheet.h"
#include "CatalogueKey.h"
#include "ExamResults.h"
#include "ExamRun.h"
#include "Provision.h"
#include "QuestionTestSupport.h"
#include "RtfReader.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace quenlit {
namespace {

std::vector<ChoiceQuestion> poolOf(const std::vector<int>& sizes) {
    // Wraps test::choicePool. As the tests below use it, areas are numbered from 1 and question
    // numbers carry their area in the hundreds.
    return test::choicePool(sizes);
}

// The sizes of the shipped catalogue's areas, and some lopsided ones.
const std::vector<std::vector<int>> kPools = {
    {14, 13, 14, 12, 18, 20, 15, 13, 13, 14, 17, 17},
    {60, 2, 2, 2, 2, 2},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {30},
    {5, 5},
};

TEST(ChoiceDraw, TwentyFourDistinctQuestionsSpreadByAreaSize) {
    // Besides the shipped areas, the pools cover one large area among tiny ones, more areas than
    // places, a single area, and fewer questions than a sheet holds.
    for (const auto& sizes : kPools) {
        const auto pool = poolOf(sizes);
        int total = 0;
        for (int s : sizes)
            total += s;
        // A sheet holds kChoiceSheetSize questions, or the whole pool if that is smaller: {5, 5}
        // gives 10.
        const int want = std::min(kChoiceSheetSize, total);
        for (std::uint32_t seed : {1u, 7u, 4242u}) {
            ChoiceRandom random(seed);
            const auto drawn = drawChoiceSheet(pool, random);
            SCOPED_TRACE(testing::Message() << sizes.size() << " areas, seed " << seed);
            ASSERT_EQ(static_cast<int>(drawn.size()), want);
            // Converting to a set must lose nothing, so no question is drawn twice.
            EXPECT_EQ(std::set<std::size_t>(drawn.begin(), drawn.end()).size(), drawn.size());
            std::map<int, int> perArea;
            for (std::size_t i : drawn)
                ++perArea[pool.at(i).bereichId];
            for (std::size_t a = 0; a < sizes.size(); ++a) {
                // For the first pool the total is 180, so an area of 20 has a share of 24 * 20 /
                // 180 = 2.67 and must get 1 to 4 questions.
                const double share = double(want) * sizes[a] / total;
                const int got = perArea[static_cast<int>(a) + 1];
                // Every area is asked while there are places for all of
                // them; none gets much more or less than its share.
                if (want >= static_cast<int>(sizes.size())) {
                    EXPECT_GE(got, 1) << "area " << a + 1;
                }
                EXPECT_LT(std::abs(got - share), 2.0) << "area " << a + 1;
            }
        }
    }
}

TEST(ChoiceDraw, TheSeedDecidesTheSheet) {
    const auto pool = poolOf(kPools[0]);
    const auto sheet = [&](std::uint32_t seed) {
        // Records each item's question index and answer order, so equal sheets mean the same draw
        // and the same shuffle.
        ChoiceRun run(pool, seed, true, true);
        std::vector<std::pair<std::size_t, std::array<int, 4>>> out;
        for (const auto& item : run.items())
            out.emplace_back(item.question, item.order);
        return out;
    };
    EXPECT_EQ(sheet(99), sheet(99));
    std::set<decltype(sheet(0))> different;
    for (std::uint32_t seed = 0; seed < 5; ++seed)
        different.insert(sheet(seed));
    // Five seeds must give five different sheets.
    EXPECT_EQ(different.size(), 5u);
    // The drawn set, not only the order, changes with the seed.
    ChoiceRandom a(1), b(2);
    EXPECT_NE(drawChoiceSheet(pool, a), drawChoiceSheet(pool, b));
}

TEST(ChoiceShuffle, TheRightAnswerIsTrackedToEveryPlace) {
    const auto pool = poolOf({40});
    std::set<int> places;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
        ChoiceRun run(pool, seed, true, true);
        for (std::size_t i = 0; i < run.items().size(); ++i) {
            const ChoiceItem& item = run.items()[i];
            // order must be a permutation of 0 to 3.
            auto sorted = item.order;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, (std::array<int, 4>{0, 1, 2, 3}));
            // rightPosition is the shown place of answers[0]; over 30 seeds it must land on every
            // place.
            const int right = item.rightPosition();
            places.insert(right);
            run.goTo(i);
            run.choose(right);
            // The report names the answer shown at the chosen place.
            const auto line = run.reportInput().lines[i];
            EXPECT_TRUE(line.correct);
            EXPECT_EQ(line.chosen, run.questionAt(i).answers[0]);
            // Adding 1 modulo 4 always picks another place, and choosing again replaces the first
            // choice.
            run.choose((right + 1) % 4);
            EXPECT_FALSE(run.items()[i].right());
            EXPECT_NE(run.reportInput().lines[i].chosen, run.questionAt(i).answers[0]);
        }
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
}

TEST(ChoiceScoring, AtMostFiveErrorsPass) {
    struct Case {
        int wrong, unanswered;
        bool passed;
    };
    // Errors are wrong answers plus unanswered items, and at most five pass: 3 + 2 passes, 4 + 2
    // fails.
    const Case cases[] = {{0, 0, true}, {5, 0, true},  {6, 0, false},
                          {3, 2, true}, {0, 6, false}, {4, 2, false}};
    const auto pool = poolOf(kPools[0]);
    for (const Case& c : cases) {
        ChoiceRun run(pool, 3, true, true);
        for (std::size_t i = 0; i < run.items().size(); ++i) {
            run.goTo(i);
            const int right = run.items()[i].rightPosition();
            const int n = static_cast<int>(i);
            // The first c.wrong items are answered wrong, the next c.unanswered are skipped, and
            // the rest are answered right.
            if (n < c.wrong)
                run.choose((right + 1) % 4);
            else if (n < c.wrong + c.unanswered)
                continue;
            else
                run.choose(right);
        }
        const ChoiceScore s = run.score();
        SCOPED_TRACE(testing::Message() << c.wrong << " wrong, " << c.unanswered << " unanswered");
        EXPECT_EQ(s.wrong, c.wrong);
        EXPECT_EQ(s.unanswered, c.unanswered);
        EXPECT_EQ(s.errors(), c.wrong + c.unanswered);
        EXPECT_EQ(s.passed(), c.passed);
        // The report input carries the same verdict as the score.
        EXPECT_EQ(run.reportInput().passed, c.passed);
    }
}

TEST(ChoiceCountdown, WarnsAtTenAndFiveMinutesAndEndsTheSheetAtThirty) {
    const auto pool = poolOf(kPools[0]);
    std::vector<int> sounds;
    // The sheet is timed with warnings, and each sound played is recorded.
    ChoiceRun run(pool, 5, false, true, [&](int n) { sounds.push_back(n); });
    const auto at = [&](int minutes, int seconds) {
        // Moves virtual time to the given minute and second, counted in milliseconds from the
        // start.
        run.timers.advanceTo((minutes * 60 + seconds) * 1000LL);
    };
    EXPECT_EQ(run.panel.timeText, QStringLiteral("Verbleibende Zeit: 30:00 Min"));
    at(0, 1);
    EXPECT_EQ(run.panel.timeText, QStringLiteral("Verbleibende Zeit: 29:59 Min"));
    at(19, 59);
    EXPECT_TRUE(run.panel.noticeText.isEmpty());
    at(20, 0);
    EXPECT_EQ(run.panel.noticeText,
              QStringLiteral("Noch 10 Minuten bis zum Ende der Bearbeitungszeit!"));
    // The notice is gone again five seconds after the warning.
    at(20, 5);
    EXPECT_TRUE(run.panel.noticeText.isEmpty());
    at(25, 0);
    EXPECT_EQ(run.panel.noticeText,
              QStringLiteral("Noch 5 Minuten bis zum Ende der Bearbeitungszeit!"));
    run.choose(run.items()[0].rightPosition());
    at(29, 59);
    // At 29:59 the sheet still takes answers; at 30:00 it expires and answering stops.
    EXPECT_TRUE(run.panel.answering);
    EXPECT_FALSE(run.expired());
    at(30, 0);
    EXPECT_TRUE(run.expired());
    EXPECT_FALSE(run.panel.answering);
    EXPECT_EQ(run.panel.noticeText, kExpiredText);
    // One sound is played per warning and one at expiry, in that order.
    EXPECT_EQ(sounds, (std::vector<int>{1, 2, 3}));
    // Nothing more is answered; the unanswered count as errors.
    run.goTo(1);
    run.choose(run.items()[1].rightPosition());
    // After expiry choose is ignored, so the item keeps -1 for no choice.
    EXPECT_EQ(run.items()[1].chosen, -1);
    at(40, 0);
    EXPECT_EQ(run.panel.noticeText, kExpiredText);
    // Time beyond the limit leaves the remaining time at zero and the notice in place.
    EXPECT_EQ(run.remainingSeconds(), 0);
    const auto report = run.reportInput();
    EXPECT_TRUE(report.expired);
    // Only the first item was answered, so the other 23 count as errors.
    EXPECT_EQ(report.errors, kChoiceSheetSize - 1);
    EXPECT_FALSE(report.passed);
}

TEST(ChoiceCountdown, OptionsSilenceTheWarningsOrTheLimit) {
    const auto pool = poolOf(kPools[0]);
    std::vector<int> sounds;
    // With warnings off only the expiry sound plays, and the limit still ends the sheet.
    ChoiceRun quiet(pool, 5, false, false, [&](int n) { sounds.push_back(n); });
    quiet.timers.advanceTo(30 * 60 * 1000LL);
    EXPECT_EQ(sounds, std::vector<int>{3});
    EXPECT_TRUE(quiet.expired());

    // With no limit there is no time text and no deadline, and five hours later the sheet still
    // takes answers.
    ChoiceRun unlimited(pool, 5, true, true, [&](int n) { sounds.push_back(n); });
    EXPECT_TRUE(unlimited.panel.timeText.isEmpty());
    EXPECT_FALSE(unlimited.timers.nextDeadline());
    unlimited.timers.advanceTo(5 * 3600 * 1000LL);
    EXPECT_FALSE(unlimited.expired());
    EXPECT_TRUE(unlimited.panel.answering);
}

TEST(ChoiceKeys, DigitsLettersArrowsAndEnterAnswerAndMove) {
    struct Case {
        int qtKey;
        std::optional<ChoiceKey> key;
    };
    const Case cases[] = {
        {Qt::Key_1, ChoiceKey::Answer1},    {Qt::Key_4, ChoiceKey::Answer4},
        {Qt::Key_A, ChoiceKey::Answer1},    {Qt::Key_D, ChoiceKey::Answer4},
        {Qt::Key_C, ChoiceKey::Answer3},    {Qt::Key_Enter, ChoiceKey::Enter},
        {Qt::Key_Return, ChoiceKey::Enter}, {Qt::Key_PageDown, ChoiceKey::Forward},
        {Qt::Key_Left, ChoiceKey::Back},    {Qt::Key_5, std::nullopt},
        {Qt::Key_E, std::nullopt},
    };
    // Digits 1 to 4 and letters A to D map to the four answers; 5 and E map to nothing.
    for (const Case& c : cases)
        EXPECT_EQ(choiceKeyOf(c.qtKey), c.key) << c.qtKey;

    const auto pool = poolOf(kPools[0]);
    ChoiceRun run(pool, 11, true, true);
    run.key(ChoiceKey::Down); // nothing marked: the first answer
    EXPECT_EQ(run.marked(), 0);
    run.key(ChoiceKey::Up); // wraps to the last
    EXPECT_EQ(run.marked(), 3);
    // Answer2 marks the second place, index 1, without moving on; Enter then moves to the next
    // item.
    run.key(ChoiceKey::Answer2);
    EXPECT_EQ(run.marked(), 1);
    run.key(ChoiceKey::Enter);
    EXPECT_EQ(run.current(), 1u);
    run.key(ChoiceKey::Back);
    EXPECT_EQ(run.current(), 0u);
    EXPECT_EQ(run.marked(), 1); // kept
    run.key(ChoiceKey::Back);   // stays on the first
    EXPECT_EQ(run.current(), 0u);
    // Forward stops at the last item however often it is pressed.
    for (int i = 0; i < kChoiceSheetSize; ++i)
        run.key(ChoiceKey::Forward);
    EXPECT_EQ(run.current(), std::size_t(kChoiceSheetSize - 1));
    EXPECT_FALSE(run.wantsFinish);
    // Enter on the last item sets wantsFinish instead of moving; once the sheet is finished, keys
    // return false.
    run.key(ChoiceKey::Enter);
    EXPECT_TRUE(run.wantsFinish);
    run.finish();
    EXPECT_FALSE(run.key(ChoiceKey::Answer1));
}

TEST(ChoiceReport, ReadsBackWithResultVerdictAndEveryQuestion) {
    const auto pool = poolOf(kPools[0]);
    struct Case {
        int wrong;
        QString verdict;
    };
    for (const Case& c :
         {Case{5, QStringLiteral("\tSie haben die Prüfung bestanden! (Glückwunsch)")},
          Case{6, QStringLiteral("\tSie haben die Prüfung leider nicht bestanden!")}}) {
        // The sheet is timed with warnings; items before c.wrong get the answer two places away
        // from the right one.
        ChoiceRun run(pool, 21, false, true);
        for (std::size_t i = 0; i < run.items().size(); ++i) {
            run.goTo(i);
            const int right = run.items()[i].rightPosition();
            run.choose(static_cast<int>(i) < c.wrong ? (right + 2) % 4 : right);
        }
        // 12 minutes 34 seconds of virtual time give the time line checked below.
        run.timers.advanceTo(12 * 60 * 1000LL + 34 * 1000LL);
        run.finish();
        test::TempDir dir;
        ASSERT_TRUE(writeChoiceReportFile(dir / kChoiceReportFileName, run.reportInput()));
        // The report written as RTF is read back, and its paragraph texts must equal
        // choiceReportLines in order.
        const auto doc = readRtf(test::readBytes(dir / kChoiceReportFileName));
        ASSERT_TRUE(doc);
        QStringList lines;
        for (const auto& p : doc->paragraphs)
            lines << p.text();
        EXPECT_EQ(lines, choiceReportLines(run.reportInput()));
        EXPECT_TRUE(
            lines.contains(QStringLiteral("\t%1\t Fragen richtig beantwortet").arg(24 - c.wrong)));
        EXPECT_TRUE(lines.contains(
            QStringLiteral("\t%1\t Fehler (bestanden mit höchstens 5 Fehlern)").arg(c.wrong)));
        EXPECT_TRUE(lines.contains(c.verdict));
        EXPECT_TRUE(lines.contains(QStringLiteral("\t12:34 Min Bearbeitungszeit ohne Pausen")));
        EXPECT_TRUE(
            lines.contains(QStringLiteral("\t24 Fragen aus 12 Sachgebieten wurden gestellt")));
        // Each wrong answer is followed by the right one; right ones stand alone.
        const auto& first = run.questionAt(0);
        const auto at = lines.indexOf(QStringLiteral("\t1. ") + first.frage);
        // Item 0 was answered wrong in both cases, so a Falsch line and then the right answer
        // follow it; item 23 was answered right.
        ASSERT_GE(at, 0);
        EXPECT_TRUE(lines[at + 1].startsWith(QStringLiteral("\tFalsch: ")));
        EXPECT_EQ(lines[at + 2], QStringLiteral("\tRichtige Antwort: ") + first.answers[0]);
        const auto& last = run.questionAt(23);
        const auto end = lines.indexOf(QStringLiteral("\t24. ") + last.frage);
        ASSERT_GE(end, 0);
        EXPECT_EQ(lines[end + 1], QStringLiteral("\tRichtig: ") + last.answers[0]);
        // The verdict keeps the colours of the free-text report.
        const auto verdict =
            std::find_if(doc->paragraphs.begin(), doc->paragraphs.end(),
                         [&](const RtfParagraph& p) { return p.text() == c.verdict; });
        ASSERT_NE(verdict, doc->paragraphs.end());
        // The verdict's first run uses colour index 2 when the sheet is passed and 6 otherwise.
        EXPECT_EQ(verdict->runs.front().colour, c.wrong <= 5 ? 2 : 6);
    }
}

TEST(ChoicePractice, WrongAnswersComeBackUntilAnsweredRight) {
    const auto pool = poolOf({3, 4});
    // Practises area 2 of a pool whose area 2 has four questions, numbered 200 to 203.
    ChoicePractice p(pool, 2, 8);
    // questionCount counts the area's questions, not the attempts.
    EXPECT_EQ(p.questionCount(), 4);
    std::vector<int> asked;
    std::set<int> missedOnce;
    while (!p.done()) {
        const int nr = p.question().frnr;
        asked.push_back(nr);
        ASSERT_EQ(nr / 100, 2) << "only the chosen area";
        const int right = p.item().rightPosition();
        // The first two questions are answered wrong the first time.
        const bool wrong = (nr == 200 || nr == 201) && !missedOnce.count(nr);
        // Adding 3 modulo 4 gives a wrong place.
        p.answer(wrong ? (right + 3) % 4 : right);
        if (wrong) missedOnce.insert(nr);
        EXPECT_TRUE(p.answered());
        EXPECT_EQ(p.lastRight(), !wrong);
        EXPECT_TRUE(p.feedback().startsWith(wrong ? QStringLiteral("Leider falsch.")
                                                  : QStringLiteral("Richtig!")));
        EXPECT_TRUE(
            p.feedback().contains(QStringLiteral("Richtige Antwort: ") + p.question().answers[0]));
        EXPECT_TRUE(p.feedback().contains(p.question().loesung));
        p.next();
    }
    // Missed questions return after the others, so 200 and 201 are asked twice: six attempts, with
    // 202 and 203 right the first time.
    EXPECT_EQ(asked, (std::vector<int>{200, 201, 202, 203, 200, 201}));
    EXPECT_EQ(p.firstTimeRight(), 2);
    EXPECT_EQ(p.attempts(), 6);
}

// The shipped archive carries four answers for every question of the
// free-text table, and a sheet drawn from it asks every subject area.
TEST(ChoiceCatalogue, EveryShippedQuestionHasFourDistinctAnswers) {
    test::TempDir root;
    const ExtractedCatalogue c = provisionCatalogue(
        test::shippedArchive(), QString::fromLatin1(kDefaultArchivePassword), root.fs());
    ASSERT_TRUE(c.ok()) << c.error();
    const QuestionTable table = QuestionTable::open(c.directory());
    const auto pool = loadChoiceQuestions(table, c.directory());
    ASSERT_TRUE(pool);
    // The choice pool must have one entry per question of the table.
    ASSERT_EQ(pool->size(), table.size());
    std::set<int> areas;
    for (const auto& q : *pool) {
        SCOPED_TRACE(q.frnr);
        std::set<QString> distinct(q.answers.begin(), q.answers.end());
        // Each question needs four distinct answers, none of them empty; the question must hold no
        // tags and the solution no numeric character references.
        EXPECT_EQ(distinct.size(), 4u);
        EXPECT_FALSE(distinct.count(QString()));
        EXPECT_FALSE(q.frage.contains(QLatin1Char('<'))) << q.frage.toStdString();
        EXPECT_FALSE(q.loesung.contains(QStringLiteral("&#"))) << q.loesung.toStdString();
        areas.insert(q.bereichId);
    }
    EXPECT_EQ(areas.size(), 12u);
    // A drawn sheet must hold kChoiceSheetSize items covering all twelve areas.
    ChoiceRun run(*pool, 2026, false, true);
    std::set<int> asked;
    for (std::size_t i = 0; i < run.items().size(); ++i)
        asked.insert(run.questionAt(i).bereichId);
    EXPECT_EQ(run.items().size(), std::size_t(kChoiceSheetSize));
    EXPECT_EQ(asked, areas);

    // An archive from before the answer choices still opens; it only has
    // no multiple-choice sheet.
    std::filesystem::remove(c.directory() / kChoiceTableName);
    EXPECT_FALSE(loadChoiceQuestions(table, c.directory()));
}

TEST(ChoiceCatalogue, MemoTextBecomesPlainText) {
    // Converting plain text to HTML and back keeps angle brackets, the ampersand, quotes, a line
    // break and umlauts.
    EXPECT_EQ(plainTextOf(plainTextToHtml(QStringLiteral("Kanal <16> & \"70\"\nÄrger"))),
              QStringLiteral("Kanal <16> & \"70\"\nÄrger"));
    // The bytes from memoFromHtml are read back as Latin-1, so the umlauts must survive in that
    // encoding.
    EXPECT_EQ(plainTextOf(QString::fromLatin1(
                  memoFromHtml(plainTextToHtml(QStringLiteral("Größe"))).c_str())),
              QStringLiteral("Größe"));
}

// What a finished sheet leaves in the learner's results file, and what the
// exam window reads back from it.
TEST(ExamResults, FinishedSheetsBecomeResultLines) {
    ReportInput in;
    in.QuestionCount = 3;
    in.TotalPoints = 7;
    in.EarnedPoints = 6;
    in.SheetText = QStringLiteral("  Fragebogen 2");
    struct Case {
        int answered;
        bool expired;
        int total;
        bool kept;
    };
    // All answered is kept; two of three answered is kept only when time ran out; two of three
    // otherwise, or no total points, gives no result.
    for (const Case& c : {Case{3, false, 7, true}, Case{2, true, 7, true}, Case{2, false, 7, false},
                          Case{3, false, 0, false}}) {
        in.Answered = c.answered;
        in.EndedByExpiry = c.expired;
        in.TotalPoints = c.total;
        const auto r = freeTextResult(in, evaluateRun(in), "2026-12-01T10:00:00");
        ASSERT_EQ(r.has_value(), c.kept) << c.answered << c.expired << c.total;
        if (!r) continue;
        // Kept results carry the sheet text unchanged and 6 of 7 points, marked passed.
        EXPECT_EQ(*r, (brelvox::LearnerResult{"2026-12-01T10:00:00", "exam-sheet", "  Fragebogen 2",
                                              6, 7, true}));
    }

    // The pass rule of the multiple-choice sheet travels with its result.
    for (const int errors : {5, 6}) {
        ChoiceScore score;
        // One unanswered item plus errors - 1 wrong ones makes max - score equal errors, so
        // unanswered items count against the score.
        score.right = 24 - errors;
        score.wrong = errors - 1;
        score.unanswered = 1;
        const auto r = choiceResult(score, 24, "2026-12-01T10:00:00");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->max - r->score, errors);
        EXPECT_EQ(r->passed, errors <= 5);
        EXPECT_EQ(QString::fromStdString(r->item), kChoiceSheetName);
    }
    const auto practice =
        practiceResult(QStringLiteral("Notverkehr"), 11, 14, "2026-12-01T10:00:00");
    ASSERT_TRUE(practice);
    EXPECT_EQ(practice->kind, "exam-choice-practice");
    EXPECT_FALSE(practice->passed); // 11 of 14 is below 80 %
    // choiceResult yields nothing when no question was asked.
    EXPECT_FALSE(choiceResult(ChoiceScore{}, 0, "2026-12-01T10:00:00")) << "nothing asked";
}

TEST(ExamResults, TheWindowShowsTheLatestTenAndChartsTheChoiceSheets) {
    test::TempDir dir;
    const QString file = dir.path() + QStringLiteral("/results.tsv");
    EXPECT_TRUE(latestResults(readResultsFile(file), 10).empty());
    // Twelve days of choice sheets are recorded with day % 8 errors, that is 1 to 7 and then 0 to
    // 4; a dictation result on day 6 and a later exam sheet on day 12 are added.
    for (int day = 1; day <= 12; ++day) {
        const std::string when =
            QStringLiteral("2026-12-%1T09:30:00").arg(day, 2, 10, QLatin1Char('0')).toStdString();
        ChoiceScore score;
        score.wrong = day % 8;
        score.right = 24 - score.wrong;
        ASSERT_TRUE(recordResult(file, *choiceResult(score, 24, when)));
        if (day == 6) {
            ASSERT_TRUE(recordResult(
                file, brelvox::LearnerResult{when, "english-dictation", "E07", 1, 2, false}));
        }
        if (day == 12) {
            ASSERT_TRUE(
                recordResult(file, brelvox::LearnerResult{"2026-12-12T10:00:00", "exam-sheet",
                                                          "  Fragebogen 3", 38, 45, true}));
        }
    }
    const auto all = readResultsFile(file);
    const auto latest = latestResults(all, 10);
    // The ten latest are the day-12 exam sheet and the choice sheets of days 12 down to 4; the
    // dictation is left out.
    ASSERT_EQ(latest.size(), 10u);
    EXPECT_EQ(resultLine(latest[0]),
              QStringLiteral("12.12.26 10:00  Fragebogen 3: 38/45 Punkte, bestanden"));
    EXPECT_EQ(resultLine(latest[1]),
              QStringLiteral("12.12.26 09:30  Multiple Choice: 4 Fehler, bestanden"));
    EXPECT_EQ(latest[9].when, "2026-12-04T09:30:00") << "oldest shown; other kinds left out";

    // The series runs oldest first over the twelve choice sheets: index 6 is day 7, with 7 errors,
    // failed.
    const auto series = choiceErrorSeries(all, 20);
    ASSERT_EQ(series.size(), 12u);
    EXPECT_EQ(series.front().errors, 1);
    EXPECT_EQ(series[6].errors, 7);
    EXPECT_FALSE(series[6].passed);
    EXPECT_EQ(series.back().when, QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    EXPECT_EQ(choiceErrorSeries(all, 3).front().errors, 2) << "the latest three: days 10-12";

    // Recording to an empty path fails.
    EXPECT_FALSE(
        recordResult(QString(), *choiceResult(ChoiceScore{24, 0, 0}, 24, "2026-12-01T10:00:00")));
}

} // namespace
} // namespace quenlit
