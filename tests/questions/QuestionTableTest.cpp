/*
 * Tests the question table in four areas. The first is the rule that accepts a question for a
 * sheet index and the simplified flag. The second is how key words are packed into slots. The
 * third is selection and point totals over a five-record catalogue that the fixture writes into a
 * private directory. The fourth covers answers that persist across reopenings, and tables refused
 * when points, fields or memo data cannot be used. Each fixture test reopens the table from the
 * written files, so every check reads what is on disk.
 */
#include "QuestionTable.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

namespace quenlit {
namespace {

using test::field;
using test::TempDir;

// One row of the acceptance table: p goes to acceptQuestion as the sheet index, bogen is stored in
// q.bogen[p] only when p is 0 to 9, and accepted is the expected result.
struct FilterCase {
    int p;
    bool simplified;
    std::optional<qint64> bogen; // of the chosen sheet
    std::optional<bool> nichtKurz;
    bool accepted;
};

// The cases expect the following. For p 0 to 9 the sheet field must be nonzero, and null counts as
// 0. Index 10 accepts whatever its sheets say. Indices 11 and -1 are refused. In simplified mode a
// question with nichtKurz true is dropped, while an unset nichtKurz counts as false.
TEST(QuestionTable, FilterRuleBySheetAndKind) {
    const FilterCase cases[] = {
        {0, false, 1, std::nullopt, true},
        {0, false, 2, std::nullopt, true},
        {0, false, 0, std::nullopt, false},
        {0, false, std::nullopt, std::nullopt, false}, // null reads as 0
        {4, false, 1, true, true},
        {4, true, 1, true, false},
        {4, true, 1, false, true},
        {4, true, 1, std::nullopt, true},
        {10, false, 0, true, true},
        {10, true, 0, true, false},
        {10, true, 0, std::nullopt, true},
        {11, false, 1, false, false},
        {-1, false, 1, false, false},
    };
    for (const auto& c : cases) {
        Question q;
        // For p of 10 and beyond or below 0 nothing is stored, so those rows test the rule on an
        // empty sheet array.
        if (c.p >= 0 && c.p < 10) q.bogen[static_cast<std::size_t>(c.p)] = c.bogen;
        q.nichtKurz = c.nichtKurz;
        EXPECT_EQ(acceptQuestion(q, c.p, c.simplified), c.accepted)
            << "p=" << c.p << " simplified=" << c.simplified << " bogen=" << c.bogen.value_or(-1);
    }
}

// Slots 1 and 3 are left empty. The expected result packs the three words to the front in their
// order, cuts the 100-character word to 80, and leaves the last two slots empty.
TEST(QuestionTable, KeyWordsFillTheSlotsWithoutGaps) {
    Question q;
    q.sw[0] = QStringLiteral("Kanal");
    q.sw[2] = QString(100, QLatin1Char('x'));
    q.sw[4] = QStringLiteral("16");
    const auto words = keyWordsOf(q);
    EXPECT_EQ(words[0], QStringLiteral("Kanal"));
    EXPECT_EQ(words[1], QString(80, QLatin1Char('x')));
    EXPECT_EQ(words[2], QStringLiteral("16"));
    EXPECT_TRUE(words[3].isEmpty());
    EXPECT_TRUE(words[4].isEmpty());
}

class CatalogueTable : public ::testing::Test {
protected:
    // Sheet 1: three questions, one of them without points and one not part
    // of the simplified exam; sheet 2 has one question; sheet 3 none.
    void SetUp() override {
        // PUNKTE is written as an empty field, so record 2 has no points at all rather than 0.
        auto unscored = catalogueRecord(test::question(12, 1, 2));
        unscored[field("PUNKTE")] = std::monostate{};
        auto notShort = test::question(11, 1, 2);
        notShort.nichtKurz = true;
        // Record 4 has sheet 0 and all ten BOGEN fields empty, so it belongs to no sheet and can
        // only appear in the whole-catalogue selection, index 10.
        auto blankSheets = catalogueRecord(test::question(30, 0, 4));
        for (int i = 1; i <= 10; ++i)
            blankSheets[field(("BOGEN" + std::to_string(i)).c_str())] = std::monostate{};
        // The order here fixes the record indices 0 to 4 that the selection cases name: 10,
        // notShort, unscored, 20, blankSheets.
        writeCatalogueTable(dir.fs(),
                            {catalogueRecord(test::question(10, 1, 3)), catalogueRecord(notShort),
                             unscored, catalogueRecord(test::question(20, 2, 2)), blankSheets});
    }
    TempDir dir;
};

TEST_F(CatalogueTable, SelectionsCountTheirQuestionsAndPoints) {
    const QuestionTable t = QuestionTable::open(dir.fs());
    struct Case {
        int p;
        bool simplified;
        std::vector<std::size_t> records;
        int points;
    };
    // Sheet 1 sums 3+2+0 to 5, and simplified mode drops notShort, giving 3+0. Sheet 2 holds only
    // record 3 with 2 points, and sheet 3 is empty. The whole catalogue sums 3+2+0+2+4 to 11, and
    // 9 without notShort.
    const Case cases[] = {
        {0, false, {0, 1, 2}, 5}, // the question without points counts 0
        {0, true, {0, 2}, 3},        {1, false, {3}, 2},
        {2, false, {}, 0},           {10, false, {0, 1, 2, 3, 4}, 11},
        {10, true, {0, 2, 3, 4}, 9},
    };
    for (const auto& c : cases) {
        const auto selection = t.select(c.p, c.simplified);
        EXPECT_EQ(selection, c.records) << "p=" << c.p << " simplified=" << c.simplified;
        EXPECT_EQ(t.totalPoints(selection), c.points)
            << "p=" << c.p << " simplified=" << c.simplified;
    }
    // Empty fields read back as nullopt, not as 0.
    EXPECT_EQ(t.at(2).punkte, std::nullopt);
    EXPECT_EQ(t.at(4).bogen[0], std::nullopt);
}

TEST_F(CatalogueTable, SavedAnswerIsInTheTableFilesUntilCleared) {
    // Markup, an entity, a dash, umlauts and the euro sign check that non-ASCII text survives
    // being stored.
    const QString answer = QStringLiteral("<p>Kanal 16 &amp; 70 – Grüße, 5 €</p>");
    {
        // Each block opens its own table and drops it at the closing brace, so the next block sees
        // only what reached the files.
        QuestionTable t = QuestionTable::open(dir.fs());
        t.saveAnswer(1, answer);
        EXPECT_EQ(t.at(1).antwort, answer);
    }
    {
        QuestionTable t = QuestionTable::open(dir.fs());
        EXPECT_EQ(t.at(1).antwort, answer);
        EXPECT_TRUE(t.at(0).antwort.isEmpty());
        // Saving an answer must leave the question text of the same record as written.
        EXPECT_EQ(t.at(1).frage, test::question(11, 1, 2).frage);
        // A null string clears the stored answer, which the last reopen confirms.
        t.saveAnswer(1, QString());
    }
    EXPECT_TRUE(QuestionTable::open(dir.fs()).at(1).antwort.isEmpty());
}

TEST_F(CatalogueTable, PointsThatMakeNoSenseRefuseTheTable) {
    // A wide field holds what the shipped one cannot; no sum may overflow.
    auto fields = catalogueFields();
    const auto punkte = field("PUNKTE");
    // The field is widened to 20 characters so values such as INT64_MAX can be written at all and
    // the range check, not the field width, refuses them.
    fields[punkte].length = 20;
    for (const std::int64_t points : {std::int64_t{-1}, std::int64_t{101}, INT64_MAX}) {
        auto row = catalogueRecord(test::question(1, 1, 2));
        row[punkte] = points;
        // Each round overwrites the table and memo files, so every open sees only that round's two
        // rows.
        dbf::writeTable(dir / kTableName, dir / kMemoName, fields, {row, row}, dbf::Date{});
        EXPECT_THROW(QuestionTable::open(dir.fs()), dbf::DbfError) << points;
    }
    for (const std::int64_t points : {std::int64_t{0}, std::int64_t{100}}) {
        auto row = catalogueRecord(test::question(1, 1, 2));
        row[punkte] = points;
        dbf::writeTable(dir / kTableName, dir / kMemoName, fields, {row, row}, dbf::Date{});
        const auto t = QuestionTable::open(dir.fs());
        // Both ends of the accepted range open, and two rows give twice the value, for example 2 ×
        // 100 = 200.
        EXPECT_EQ(t.totalPoints(t.select(0, false)), 2 * points);
    }
}

TEST_F(CatalogueTable, TablesTheWindowCannotReadFailTheOpening) {
    // Rewrites a one-record table either without the named field, or with that field turned into a
    // 10-character field of the given type holding "zehn". An unknown name matches nothing and the
    // table is written unchanged.
    const auto without = [&](const char* dropped, char retype = 0) {
        auto fields = catalogueFields();
        std::vector<std::vector<dbf::Value>> rows = {catalogueRecord(test::question(1, 1, 2))};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name != dropped) continue;
            if (retype) {
                fields[i].type = retype;
                fields[i].length = 10;
                rows[0][i] = std::string("zehn");
            } else {
                fields.erase(fields.begin() + static_cast<long>(i));
                rows[0].erase(rows[0].begin() + static_cast<long>(i));
            }
            break;
        }
        dbf::writeTable(dir / kTableName, dir / kMemoName, fields, rows, dbf::Date{});
    };
    without("BOGEN3");
    EXPECT_THROW(QuestionTable::open(dir.fs()), dbf::DbfError);
    without("PUNKTE", 'C');
    EXPECT_THROW(QuestionTable::open(dir.fs()), dbf::DbfError);
    // Opening must succeed after this step.
    without("BOGEN17"); // sheets beyond 10 are not needed
    EXPECT_NO_THROW(QuestionTable::open(dir.fs()));

    // A damaged memo anywhere refuses the whole table at the door.
    std::string dbf = test::readBytes(dir / kTableName);
    // Opened only to learn the field count and the first field's offset inside a record.
    const auto table = dbf::Table::open(dir / kTableName, dir / kMemoName);
    // Skips the 32-byte header, one 32-byte descriptor per field and the terminator byte into the
    // first record, then overwrites ten bytes at the first field's offset.
    dbf.replace(32 * (table.fields().size() + 1) + 1 + table.fields()[0].offset, 10, "0000009999");
    test::writeBytes(dir / kTableName, dbf);
    EXPECT_THROW(QuestionTable::open(dir.fs()), dbf::DbfError);
}

} // namespace
} // namespace quenlit
