// The catalogue as it ships: read from the packed archive through the same
// path the exam window takes, and held to the rules of an exam sheet and to
// the answers learners really write.
#include "CatalogueKey.h"
#include "ExamRun.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <optional>

namespace quenlit {
namespace {

QString plainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

std::string where(const Question& q) {
    return "FRNR " + std::to_string(q.frnr.value_or(-1));
}

int keyWordCount(const std::array<QString, 5>& words) {
    return static_cast<int>(
        std::count_if(words.begin(), words.end(), [](const QString& w) { return !w.isEmpty(); }));
}

// The table the build packed, unpacked as the exam window unpacks it.
class ShippedCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        extracted_ = provisionCatalogue(test::shippedArchive(),
                                        QString::fromLatin1(kDefaultArchivePassword), root_.fs());
        ASSERT_TRUE(extracted_.ok()) << extracted_.error();
        table_.emplace(QuestionTable::open(extracted_.directory()));
        ASSERT_GT(table_->size(), 0u);
    }
    const QuestionTable& table() const { return *table_; }

private:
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
        EXPECT_TRUE(numbers.emplace(*q.frnr, r).second) << at << ": number used twice";
        EXPECT_TRUE(q.bereich.has_value()) << at;
        EXPECT_GT(q.punkte.value_or(0), 0) << at;
        EXPECT_FALSE(plainText(q.frage).trimmed().isEmpty()) << at;
        EXPECT_TRUE(q.antwort.isEmpty()) << at << ": shipped with an answer";

        int sheets = 0;
        for (int p = 0; p < kSheets; ++p)
            sheets += q.bogen[static_cast<std::size_t>(p)].value_or(0) >= 1;
        EXPECT_EQ(sheets, 1) << at << ": on " << sheets << " sheets";

        const auto words = keyWordsOf(q);
        EXPECT_GE(keyWordCount(words), 1) << at << ": no key words";
        EXPECT_TRUE(ExamRun::checkAnswer(words, plainText(q.loesung)).right)
            << at << ": the model answer fails its own check";
    }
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
    QStringList out;
    for (const QJsonValue item : v.toArray())
        out << item.toString();
    return out;
}

// Every *.json file of the folder: an array of {frnr, richtig, falsch}.
std::map<qint64, BankEntry> readAnswerBank(const std::filesystem::path& folder) {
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

std::string describe(const std::array<QString, 5>& words, const QString& answer) {
    const ExamRun::Check c = ExamRun::checkAnswer(words, answer);
    std::string list;
    for (const QString& w : words)
        if (!w.isEmpty()) list += (list.empty() ? "" : ", ") + w.toStdString();
    return std::to_string(c.found) + " of " + std::to_string(c.keyWords) + " key words [" + list +
           "] in \"" + answer.toStdString() + "\"";
}

TEST_F(ShippedCatalogue, KeyWordsPassRightAnswersAndFailWrongOnes) {
    std::map<qint64, BankEntry> bank = readAnswerBank(test::answerBank());
    int right = 0, rejected = 0, wrong = 0, accepted = 0;
    for (std::size_t r = 0; r < table().size(); ++r) {
        const Question& q = table().at(r);
        const auto words = keyWordsOf(q);
        // Typing the question back is never an answer.
        const QString asked = plainText(q.frage);
        EXPECT_FALSE(ExamRun::checkAnswer(words, asked).right)
            << where(q) << ": the question text passes: " << describe(words, asked);

        const auto entry = bank.find(q.frnr.value_or(-1));
        if (entry == bank.end()) {
            ADD_FAILURE() << where(q) << ": no learners' answers in the bank";
            continue;
        }
        entry->second.used = true;
        EXPECT_GE(entry->second.right.size(), 2) << where(q) << ": too few right answers";
        EXPECT_GE(entry->second.wrong.size(), 1) << where(q) << ": no wrong answer";
        for (const QString& a : entry->second.right) {
            ++right;
            if (ExamRun::checkAnswer(words, a).right) continue;
            ++rejected;
            ADD_FAILURE() << where(q) << ": right answer judged wrong: " << describe(words, a);
        }
        for (const QString& a : entry->second.wrong) {
            ++wrong;
            if (!ExamRun::checkAnswer(words, a).right) continue;
            ++accepted;
            ADD_FAILURE() << where(q) << ": wrong answer judged right: " << describe(words, a);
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

} // namespace
} // namespace quenlit
