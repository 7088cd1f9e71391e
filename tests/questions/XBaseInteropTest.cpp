// Our tables against an independent reader and writer: Perl's XBase.
#include "Dbf.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <map>

namespace quenlit::dbf {
namespace {

using test::TempDir;

// Runs perl with -MXBase -e1, which loads the module and runs an empty program. The result is true
// only if perl finishes within 10 seconds, exits normally and returns code 0. A perl that cannot
// start, hangs or lacks the module therefore counts as not installed.
bool perlXBaseInstalled() {
    QProcess perl;
    perl.start(QStringLiteral("perl"), {QStringLiteral("-MXBase"), QStringLiteral("-e1")});
    return perl.waitForFinished(10000) && perl.exitStatus() == QProcess::NormalExit &&
           perl.exitCode() == 0;
}

// Joins the test source directory given by QUENLIT_TEST_SOURCE_DIR with the script name, so the
// Perl helpers are found next to the test sources whatever the working directory is.
QString script(const char* name) {
    return QStringLiteral(QUENLIT_TEST_SOURCE_DIR "/") + QLatin1String(name);
}

// record number -> field -> value bytes ("-" for undefined), as XBase reads them.
using Dump = std::map<int, std::map<std::string, std::string>>;

// Runs xbase_dump.pl on the table and parses what it prints. A "record=N ..." line sets the
// current record and, if deleted is given, counts a trailing "deleted=1". Each later "name=value"
// line stores the hex-decoded value under that record and field, and keeps "-" as it is. Lines
// before the first record line are ignored because record starts at -1.
Dump dumpWithPerl(const std::filesystem::path& dbf, int* deleted = nullptr) {
    QProcess perl;
    perl.start(QStringLiteral("perl"),
               {script("xbase_dump.pl"), QString::fromStdString(dbf.string())});
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function. A failure is
    // recorded and parsing goes on with whatever output there is.
    EXPECT_TRUE(perl.waitForFinished(30000));
    EXPECT_EQ(perl.exitCode(), 0) << perl.readAllStandardError().toStdString();
    Dump dump;
    int record = -1;
    for (const QByteArray& line : perl.readAllStandardOutput().split('\n')) {
        if (line.startsWith("record=")) {
            // The record number lies between "record=" and the first blank. For "record=12
            // deleted=0" the blank is at 9, so mid(7, 2) gives "12".
            record = line.mid(7, line.indexOf(' ') - 7).toInt();
            if (deleted && line.endsWith("deleted=1")) ++*deleted;
        } else if (record >= 0 && line.contains('=')) {
            // Splits at the first '=' only. The script sends values as hex, so bytes such as 0xFC
            // or line breaks cannot break the line format.
            const auto eq = line.indexOf('=');
            const QByteArray value = line.mid(eq + 1);
            dump[record][line.left(eq).toStdString()] =
                value == "-" ? std::string("-") : QByteArray::fromHex(value).toStdString();
        }
    }
    return dump;
}

// Every test of this fixture is skipped when Perl's XBase cannot be loaded, so machines without it
// still pass the suite.
class XBaseInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!perlXBaseInstalled())
            GTEST_SKIP() << "Perl XBase (Debian package libdbd-xbase-perl) is not installed";
    }
    // Each test gets its own temporary directory for the table and memo files.
    TempDir dir;
};

TEST_F(XBaseInterop, PerlReadsWhatWeWriteAndWhatWeUpdate) {
    const auto dbf = dir / "OURS.dbf";
    const auto dbt = dir / "OURS.dbt"; // XBase finds the memo file by the table's name
    // Memos of 1300, 504 and 505 bytes check that XBase returns each memo in full, whatever its
    // length.
    const std::string longMemo(1300, 'm');
    // std::monostate marks an empty (null) value. The rows cover a full record, a non-ASCII byte
    // with a negative number and an empty memo, and a record that is almost all nulls.
    writeTable(dbf, dbt,
               {{"NAME", 'C', 20},
                {"AMOUNT", 'N', 6},
                {"FLAG", 'L'},
                {"DAY", 'D'},
                {"NOTE", 'M'},
                {"TEXT", 'M'}},
               {
                   {std::string("Kanal 16"), std::int64_t{16}, true, std::string("20240131"),
                    std::string("kurz"), longMemo},
                   {std::string("Sch\xFCrze"), std::int64_t{-3}, false, std::monostate{},
                    std::string(), std::string(504, 'a')},
                   {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
                    std::string(505, 'b'), std::monostate{}},
               },
               Date{2024, 1, 31});
    {
        // The inner scope ends the Table's lifetime before Perl opens the files.
        Table t = Table::open(dbf, dbt);
        t.setMemo(1, *t.fieldIndex("NOTE"), "nachgetragen"); // appended behind everything
        t.setMemo(0, *t.fieldIndex("NOTE"), "");             // cleared
    }
    const Dump dump = dumpWithPerl(dbf);
    ASSERT_EQ(dump.size(), 3u);
    // XBase reports an empty memo, a null number, logical or date, and a cleared memo as "-"
    // (undefined). A null character field, however, reads back as an empty string.
    const std::map<std::string, std::string> expected[] = {
        {{"NAME", "Kanal 16"},
         {"AMOUNT", "16"},
         {"FLAG", "1"},
         {"DAY", "20240131"},
         {"NOTE", "-"},
         {"TEXT", longMemo}},
        {{"NAME", "Sch\xFCrze"},
         {"AMOUNT", "-3"},
         {"FLAG", "0"},
         {"DAY", "-"},
         {"NOTE", "nachgetragen"},
         {"TEXT", std::string(504, 'a')}},
        {{"NAME", ""},
         {"AMOUNT", "-"},
         {"FLAG", "-"},
         {"DAY", "-"},
         {"NOTE", std::string(505, 'b')},
         {"TEXT", "-"}},
    };
    // dump.at throws if a record or field is missing, so a missing field fails the test instead of
    // being compared against a default value.
    for (int r = 0; r < 3; ++r)
        for (const auto& [name, value] : expected[r])
            EXPECT_EQ(dump.at(r).at(name), value) << "record " << r << " " << name;
}

// xbase_make.pl writes PERLTAB.dbf and PERLTAB.dbt into the test directory, and our Table must
// read them back.
TEST_F(XBaseInterop, WeReadWhatPerlWrites) {
    QProcess perl;
    perl.start(QStringLiteral("perl"), {script("xbase_make.pl"), dir.path()});
    ASSERT_TRUE(perl.waitForFinished(30000));
    ASSERT_EQ(perl.exitCode(), 0) << perl.readAllStandardError().toStdString();

    const Table t = Table::open(dir / "PERLTAB.dbf", dir / "PERLTAB.dbt");
    ASSERT_EQ(t.recordCount(), 4u);
    // Dereferences the optional from fieldIndex, so every name used below must exist in the
    // Perl-written table.
    const auto i = [&](const char* name) { return *t.fieldIndex(name); };
    EXPECT_EQ(t.text(0, i("NAME")), "Kanal 16");
    EXPECT_EQ(t.integer(0, i("AMOUNT")), 16);
    EXPECT_EQ(t.logical(0, i("FLAG")), true);
    EXPECT_EQ(t.text(0, i("DAY")), "20240131");
    EXPECT_EQ(t.memo(0, i("NOTE")), "kurz");
    EXPECT_EQ(t.memo(0, i("TEXT")), std::string(600, 'x'));

    EXPECT_EQ(t.text(1, i("NAME")), "Sch\xFCrze");
    EXPECT_EQ(t.integer(1, i("AMOUNT")), -3);
    EXPECT_EQ(t.logical(1, i("FLAG")), false);
    // A null date comes back as std::nullopt from text(), not as an empty string.
    EXPECT_EQ(t.text(1, i("DAY")), std::nullopt);
    // An empty memo written by XBase reads back as an empty string, not as nullopt.
    EXPECT_EQ(t.memo(1, i("NOTE")), "");
    EXPECT_EQ(t.memo(1, i("TEXT")), "zweiter");

    // Record 2 is deleted by the script. The always-true predicate shows that select() still
    // leaves deleted records out, which gives 0, 1, 3.
    EXPECT_TRUE(t.deleted(2));
    EXPECT_EQ(t.select([](std::size_t) { return true; }), (std::vector<std::size_t>{0, 1, 3}));

    EXPECT_EQ(t.text(3, i("NAME")), std::nullopt);
    EXPECT_EQ(t.integer(3, i("AMOUNT")), std::nullopt);
    EXPECT_EQ(t.logical(3, i("FLAG")), std::nullopt);
    // Memos of 504 and 505 bytes must both come back in full.
    EXPECT_EQ(t.memo(3, i("NOTE")), std::string(504, 'a'));
    EXPECT_EQ(t.memo(3, i("TEXT")), std::string(505, 'b'));
}

} // namespace
} // namespace quenlit::dbf
