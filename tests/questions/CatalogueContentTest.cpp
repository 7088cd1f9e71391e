// The catalogue as it ships: read from the packed archive through the same
// path the exam window takes, and held to the rules of an exam sheet.
#include "CatalogueKey.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <map>

namespace quenlit {
namespace {

QString plainText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

TEST(ShippedCatalogue, EverySheetIsAFairExam) {
    const test::TempDir root;
    const ExtractedCatalogue c = provisionCatalogue(
        test::shippedArchive(), QString::fromLatin1(kDefaultArchivePassword), root.fs());
    ASSERT_TRUE(c.ok()) << c.error();
    const QuestionTable t = QuestionTable::open(c.directory());
    ASSERT_GT(t.size(), 0u);

    std::map<qint64, std::size_t> numbers;
    for (std::size_t r = 0; r < t.size(); ++r) {
        const Question& q = t.at(r);
        const std::string where = "record " + std::to_string(r + 1) + " (FRNR " +
                                  std::to_string(q.frnr.value_or(-1)) + ")";
        ASSERT_TRUE(q.frnr.has_value()) << where;
        EXPECT_TRUE(numbers.emplace(*q.frnr, r).second) << where << ": number used twice";
        EXPECT_TRUE(q.bereich.has_value()) << where;
        EXPECT_GT(q.punkte.value_or(0), 0) << where;
        EXPECT_FALSE(plainText(q.frage).trimmed().isEmpty()) << where;
        EXPECT_TRUE(q.antwort.isEmpty()) << where << ": shipped with an answer";

        int sheets = 0;
        for (int p = 0; p < kSheets; ++p)
            sheets += q.bogen[static_cast<std::size_t>(p)].value_or(0) >= 1;
        EXPECT_EQ(sheets, 1) << where << ": on " << sheets << " sheets";

        const auto words = keyWordsOf(q);
        const int n = static_cast<int>(std::count_if(
            words.begin(), words.end(), [](const QString& w) { return !w.isEmpty(); }));
        EXPECT_GE(n, 1) << where << ": no key words";
        const QString answer = plainText(q.loesung);
        int found = 0;
        for (int k = 0; k < n; ++k)
            found += answer.contains(words[static_cast<std::size_t>(k)], Qt::CaseInsensitive);
        EXPECT_GE(found, requiredKeyWords(n))
            << where << ": the model answer fails its own check (" << found << " of " << n << ")";
    }
    for (int p = 0; p < kSheets; ++p)
        EXPECT_EQ(t.totalPoints(t.select(p, false)), 45) << "sheet " << p + 1;
    ::testing::Test::RecordProperty("questions", static_cast<int>(t.size()));
}

} // namespace
} // namespace quenlit
