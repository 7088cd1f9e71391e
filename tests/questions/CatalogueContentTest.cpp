// The catalogue as it ships: read from the packed archive through the same
// path the exam window takes, and held to the rules of an exam sheet and to
// the answers learners really write.
#include "CatalogueKey.h"
#include "ChoiceSheet.h"
#include "ExamRun.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "QuestionTestSupport.h"
#include "TextFold.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace quenlit {
namespace {

// Renders HTML through QTextDocument and returns its plain text, so tags and entities play no part
// when question and answer texts are compared.
QString plainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

std::string where(const Question& q) {
    // A question without a number is labelled with -1.
    return "FRNR " + std::to_string(q.frnr.value_or(-1));
}

int keyWordCount(const std::array<QString, 5>& words) {
    // Counts the filled key-word slots: two non-empty strings among five give 2.
    return static_cast<int>(
        std::count_if(words.begin(), words.end(), [](const QString& w) { return !w.isEmpty(); }));
}

// The table the build packed, unpacked as the exam window unpacks it.
class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        // Unpacks the shipped archive with the default password into the temporary folder and
        // stops with the archive's error text on failure; the table then opens from the extracted
        // folder and must not be empty.
        extracted_ = provisionCatalogue(test::shippedArchive(),
                                        QString::fromLatin1(kDefaultArchivePassword), root_.fs());
        ASSERT_TRUE(extracted_.ok()) << extracted_.error();
        table_.emplace(QuestionTable::open(extracted_.directory()));
        ASSERT_GT(table_->size(), 0u);
    }
    // table_ stays empty until SetUp opens it, so table() may only be used after SetUp succeeded.
    const QuestionTable& table() const { return *table_; }
    const std::filesystem::path& directory() const { return extracted_.directory(); }

private:
    // Members are destroyed in reverse order, so the catalogue and the table are gone before the
    // temporary folder is removed.
    test::TempDir root_;
    ExtractedCatalogue extracted_;
    std::optional<QuestionTable> table_;
};

TEST_F(ShippedCatalogue, EverySheetIsAFairExam) {
    const QuestionTable& t = table();
    std::map<qint64, std::size_t> numbers;
    for (std::size_t r = 0; r < t.size(); ++r) {
        const Question& q = t.at(r);
        const std::string at = "record " + std::to_string(r + 1) + " (" + where(q) + ")";
        ASSERT_TRUE(q.frnr.has_value()) << at;
        // emplace returns false for a number already in the map, which flags a reused FRNR.
        EXPECT_TRUE(numbers.emplace(*q.frnr, r).second) << at << ": number used twice";
        EXPECT_TRUE(q.bereich.has_value()) << at;
        EXPECT_GT(q.punkte.value_or(0), 0) << at;
        EXPECT_FALSE(plainText(q.frage).trimmed().isEmpty()) << at;
        EXPECT_TRUE(q.antwort.isEmpty()) << at << ": shipped with an answer";

        int sheets = 0;
        // A question counts as on a sheet when its entry for that sheet is 1 or more; a missing
        // entry counts as 0.
        for (int p = 0; p < kSheets; ++p)
            sheets += q.bogen[static_cast<std::size_t>(p)].value_or(0) >= 1;
        EXPECT_EQ(sheets, 1) << at << ": on " << sheets << " sheets";

        const auto words = keyWordsOf(q);
        EXPECT_GE(keyWordCount(words), 1) << at << ": no key words";
        // The model answer checked against itself must pass, or no learner's wording of it could.
        EXPECT_TRUE(ExamRun::checkAnswer(words, plainText(q.loesung), plainText(q.loesung)).right)
            << at << ": the model answer fails its own check";
    }
    // The questions of each sheet must total 45 points.
    for (int p = 0; p < kSheets; ++p)
        EXPECT_EQ(t.totalPoints(t.select(p, false)), 45) << "sheet " << p + 1;
    ::testing::Test::RecordProperty("questions", static_cast<int>(t.size()));
}

// Learners' answers to one question: right ones in different wordings, and
// wrong or partial ones.
struct BankEntry {
    QStringList right;
    QStringList wrong;
    bool used = false;
};

QStringList texts(const QJsonValue& v) {
    // A value that is not an array gives an empty list, and entries that are not strings give
    // empty strings, as QJsonValue converts them.
    QStringList out;
    for (const QJsonValue item : v.toArray())
        out << item.toString();
    return out;
}

// Every *.json file of the folder: an array of {frnr, richtig, falsch}.
std::map<qint64, BankEntry> readAnswerBank(const std::filesystem::path& folder) {
    // Files are read in name order. A failed open or parse records a failure, but reading goes on;
    // an entry without frnr is keyed -1, and a repeated FRNR keeps its first entry.
    std::map<qint64, BankEntry> bank;
    const QDir dir(QString::fromStdString(folder.string()));
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    EXPECT_FALSE(files.isEmpty()) << folder << ": no answers";
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        EXPECT_TRUE(doc.isArray())
            << name.toStdString() << ": " << error.errorString().toStdString();
        for (const QJsonValue v : doc.array()) {
            const QJsonObject o = v.toObject();
            const qint64 frnr = o.value(QStringLiteral("frnr")).toInteger(-1);
            const bool added =
                bank.emplace(frnr, BankEntry{texts(o.value(QStringLiteral("richtig"))),
                                             texts(o.value(QStringLiteral("falsch")))})
                    .second;
            EXPECT_TRUE(added) << name.toStdString() << ": FRNR " << frnr << " twice";
        }
    }
    return bank;
}

std::string describe(const std::array<QString, 5>& words, const QString& answer,
                     const QString& model) {
    // The message reads, for example, 2 of 3 key words [a, b, c] in "...", listing only the
    // non-empty key words.
    const ExamRun::Check c = ExamRun::checkAnswer(words, answer, model);
    std::string list;
    for (const QString& w : words)
        if (!w.isEmpty()) list += (list.empty() ? "" : ", ") + w.toStdString();
    return std::to_string(c.found) + " of " + std::to_string(c.keyWords) + " key words [" + list +
           "] in \"" + answer.toStdString() + "\"";
}

TEST_F(ShippedCatalogue, KeyWordsPassRightAnswersAndFailWrongOnes) {
    std::map<qint64, BankEntry> bank = readAnswerBank(test::answerBank());
    // right and wrong count the bank answers tried; rejected and accepted count the misjudged ones
    // for the closing summary.
    int right = 0, rejected = 0, wrong = 0, accepted = 0;
    for (std::size_t r = 0; r < table().size(); ++r) {
        const Question& q = table().at(r);
        const auto words = keyWordsOf(q);
        // Typing the question back is never an answer.
        const QString asked = plainText(q.frage);
        const QString model = plainText(q.loesung);
        EXPECT_FALSE(ExamRun::checkAnswer(words, asked, model).right)
            << where(q) << ": the question text passes: " << describe(words, asked, model);

        // Questions are matched to bank entries by FRNR; a question missing from the bank fails
        // and is skipped.
        const auto entry = bank.find(q.frnr.value_or(-1));
        if (entry == bank.end()) {
            ADD_FAILURE() << where(q) << ": no learners' answers in the bank";
            continue;
        }
        // Marking the entry used lets the loop after the catalogue report bank entries for numbers
        // the catalogue lacks.
        entry->second.used = true;
        // Each question needs at least two right wordings and one wrong answer in the bank.
        EXPECT_GE(entry->second.right.size(), 2) << where(q) << ": too few right answers";
        EXPECT_GE(entry->second.wrong.size(), 1) << where(q) << ": no wrong answer";
        for (const QString& a : entry->second.right) {
            ++right;
            if (ExamRun::checkAnswer(words, a, model).right) continue;
            ++rejected;
            ADD_FAILURE() << where(q)
                          << ": right answer judged wrong: " << describe(words, a, model);
        }
        for (const QString& a : entry->second.wrong) {
            ++wrong;
            if (!ExamRun::checkAnswer(words, a, model).right) continue;
            ++accepted;
            ADD_FAILURE() << where(q)
                          << ": wrong answer judged right: " << describe(words, a, model);
        }
    }
    for (const auto& [frnr, entry] : bank)
        EXPECT_TRUE(entry.used) << "answers for FRNR " << frnr << ", which is not in the catalogue";
    EXPECT_EQ(rejected + accepted, 0)
        << rejected << " of " << right << " right answers judged wrong, " << accepted << " of "
        << wrong << " wrong answers judged right";
    ::testing::Test::RecordProperty("right_answers", right);
    ::testing::Test::RecordProperty("wrong_answers", wrong);
}

// Distinct words of three letters or more that an answer shares with its
// question: what a learner ticks who goes by the question's wording.
int sharedWords(const QString& answer, const QString& question) {
    // Both texts go through foldedWords. A shared word is counted once however often it appears,
    // and words under three letters are ignored.
    const auto asked = brelvox::foldedWords(question.toStdString());
    const std::set<std::string> words(asked.begin(), asked.end());
    std::set<std::string> shared;
    for (const std::string& w : brelvox::foldedWords(answer.toStdString()))
        if (w.size() >= 3 && words.count(w)) shared.insert(w);
    return static_cast<int>(shared.size());
}

// A learner who knows nothing and picks by form: orders the shown answers
// by a score, highest first (equals in shown order), and ticks the one at
// a fixed place in that order.
using Score = std::function<int(const ChoiceQuestion&, const QString& answer)>;

struct Guessing {
    // passed counts the sheets passed; meanScore is the mean number of right answers per sheet.
    int passed = 0;
    double meanScore = 0;
};

// Plays one sheet for each seed from 1 to sheets. For each item it ticks the answer that the score
// ranks at place (0 highest, 3 lowest), then sums the right answers and the passes.
Guessing guess(const std::vector<ChoiceQuestion>& pool, const Score& score, int place, int sheets) {
    Guessing g;
    long total = 0;
    for (int seed = 1; seed <= sheets; ++seed) {
        ChoiceRun run(pool, static_cast<std::uint32_t>(seed), true, false);
        for (std::size_t i = 0; i < run.items().size(); ++i) {
            const ChoiceItem& item = run.items()[i];
            const ChoiceQuestion& q = pool[item.question];
            std::array<int, kChoiceAnswers> value{};
            std::array<int, kChoiceAnswers> shown{};
            for (std::size_t k = 0; k < shown.size(); ++k) {
                shown[k] = static_cast<int>(k);
                // order maps a shown place to an index in q.answers, so value[k] scores the answer
                // shown at place k.
                value[k] = score(q, q.answers[static_cast<std::size_t>(item.order[k])]);
            }
            // Sorts the shown places by value, keeping ties in order: values {10, 30, 20, 30} give
            // {1, 3, 2, 0}, so place 0 ticks shown answer 1 and place 3 ticks answer 0.
            std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) {
                return value[static_cast<std::size_t>(a)] > value[static_cast<std::size_t>(b)];
            });
            // goTo must come before choose, which answers the current item.
            run.goTo(i);
            run.choose(shown[static_cast<std::size_t>(place)]);
        }
        const ChoiceScore s = run.score();
        total += s.right;
        g.passed += s.passed();
    }
    g.meanScore = static_cast<double>(total) / sheets;
    return g;
}

// The multiple-choice sheet gives nothing away by form: the right answer is
// rarely the longest, and no guess by length (the longest answer, or the
// second, third or fourth longest) or by the question's wording passes a
// sheet or scores above a third of it.
TEST_F(ShippedCatalogue, ChoiceSheetsCannotBePassedByForm) {
    const auto pool = loadChoiceQuestions(table(), directory());
    ASSERT_TRUE(pool.has_value());
    ASSERT_EQ(pool->size(), table().size());

    int strictlyLongest = 0;
    // answers[0] holds the right answer; the loop counts questions where it is longer than each
    // wrong one.
    for (const ChoiceQuestion& q : *pool) {
        const auto longestWrong =
            std::max({q.answers[1].size(), q.answers[2].size(), q.answers[3].size()});
        if (q.answers[0].size() > longestWrong) ++strictlyLongest;
    }
    // At most 30 percent of questions may have a strictly longest right answer: with 300
    // questions, at most 90.
    EXPECT_LE(strictlyLongest * 10, static_cast<int>(pool->size()) * 3)
        << "the right answer is strictly the longest in " << strictlyLongest << " of "
        << pool->size() << " questions";

    constexpr int kSheetsTried = 1000;
    const Score length = [](const ChoiceQuestion&, const QString& a) {
        return static_cast<int>(a.size());
    };
    const Score questionWords = [](const ChoiceQuestion& q, const QString& a) {
        return sharedWords(a, q.frage);
    };
    const struct {
        const char* name;
        // score refers to length and questionWords, which outlive the array.
        const Score& score;
        int place;
    } strategies[] = {
        {"longest_answer", length, 0},
        {"second_longest_answer", length, 1},
        {"third_longest_answer", length, 2},
        {"shortest_answer", length, 3},
        {"most_words_of_the_question", questionWords, 0},
    };
    for (const auto& s : strategies) {
        const Guessing g = guess(*pool, s.score, s.place, kSheetsTried);
        // Over 1000 sheets at most one may pass, and the mean must stay at or below 8 right
        // answers.
        EXPECT_LE(g.passed, 1) << s.name << ": " << g.passed << " of " << kSheetsTried
                               << " sheets passed";
        EXPECT_LE(g.meanScore, 8.0)
            << s.name << ": mean score " << g.meanScore << " of " << kChoiceSheetSize;
        ::testing::Test::RecordProperty(std::string(s.name) + "_mean", std::to_string(g.meanScore));
        ::testing::Test::RecordProperty(std::string(s.name) + "_passed", g.passed);
    }
    ::testing::Test::RecordProperty("strictly_longest", strictlyLongest);
}

} // namespace
} // namespace quenlit
