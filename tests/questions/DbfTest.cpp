/*
 * Tests a reader and writer for dBASE-style tables with a separate memo file. A fixture writes a
 * three-record table holding every field type, with memo lengths chosen around block edges. Each
 * test then reads that table back, marks records deleted, replaces memos, or patches bytes of the
 * written files. The patches sit at offsets derived from a 32-byte header, one 32-byte descriptor
 * per field and a one-byte terminator. Damage must surface as DbfError, either when the table is
 * opened or when a single field is read, and never as a crash.
 */
#include "Dbf.h"
#include "QuestionTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>

namespace quenlit::dbf {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Seven fields in this order; descriptor offsets below depend on it (NOTE is index 5, so its
// descriptor starts at 32 + 32 * 5 = 192).
const std::vector<FieldDefinition> kFields = {
    {"NAME", 'C', 12}, {"COUNT", 'N', 5}, {"PRICE", 'N', 8, 2}, {"OK", 'L'},
    {"DAY", 'D'},      {"NOTE", 'M'},     {"MORE", 'M'},
};

// Memo lengths around the block edges: 504 bytes fill a block exactly
// together with the eight header bytes.
std::string bytesOf(std::size_t n) {
    // Each byte depends on its position, so a memo read from a wrong block or offset compares
    // unequal.
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(i * 7 + 3);
    return s;
}

// Every test gets its own temporary directory, so tests can overwrite the files freely.
struct Fixture {
    TempDir dir;
    std::filesystem::path dbf = dir / "T.dbf";
    std::filesystem::path dbt = dir / "T.DBT";

    Fixture() {
        // Null cells are std::monostate. 505 bytes plus the eight header bytes spill one byte into
        // a second block. Record 2's 2000-byte NOTE takes ceil(2008 / 512) = 4 blocks.
        writeTable(dbf, dbt, kFields,
                   {
                       {std::string("Kanal 16"), std::int64_t{16}, std::int64_t{4}, true,
                        std::string("20250131"), std::string("kurz"), bytesOf(504)},
                       {std::string("Sch\xFCrze"), std::int64_t{-3}, std::monostate{}, false,
                        std::monostate{}, std::string(), bytesOf(505)},
                       {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
                        std::monostate{}, bytesOf(2000), std::monostate{}},
                   },
                   Date{2025, 1, 31});
    }
    Table open() const { return Table::open(dbf, dbt); }
};

TEST(Dbf, WrittenTableReadsBackFieldByField) {
    const Fixture f;
    const Table t = f.open();
    ASSERT_EQ(t.recordCount(), 3u);
    // The first byte of the written table file is checked against a fixed value.
    EXPECT_EQ(static_cast<unsigned char>(readBytes(f.dbf)[0]), 0x8B);
    const auto i = [&](const char* name) { return *t.fieldIndex(name); };
    // Field lookup ignores case.
    EXPECT_EQ(t.fieldIndex("note"), t.fieldIndex("NOTE"));

    EXPECT_EQ(t.text(0, i("NAME")), "Kanal 16");
    EXPECT_EQ(t.text(1, i("NAME")), "Sch\xFCrze");
    EXPECT_EQ(t.text(2, i("NAME")), std::nullopt);
    EXPECT_EQ(t.integer(0, i("COUNT")), 16);
    EXPECT_EQ(t.integer(1, i("COUNT")), -3);
    EXPECT_EQ(t.integer(2, i("COUNT")), std::nullopt);
    // PRICE is width 8 with 2 decimals, so 4 is stored right-aligned as "    4.00". integer()
    // still reads it as 4.
    EXPECT_EQ(t.raw(0, i("PRICE")), "    4.00");
    EXPECT_EQ(t.integer(0, i("PRICE")), 4);
    EXPECT_EQ(t.logical(0, i("OK")), true);
    EXPECT_EQ(t.logical(1, i("OK")), false);
    EXPECT_EQ(t.logical(2, i("OK")), std::nullopt);
    EXPECT_EQ(t.text(0, i("DAY")), "20250131");
    EXPECT_EQ(t.text(1, i("DAY")), std::nullopt);
    EXPECT_EQ(t.memo(0, i("NOTE")), "kurz");
    // An empty string and a null memo both read back as "".
    EXPECT_EQ(t.memo(1, i("NOTE")), "");
    EXPECT_EQ(t.memo(2, i("NOTE")), bytesOf(2000));
    EXPECT_EQ(t.memo(0, i("MORE")), bytesOf(504));
    EXPECT_EQ(t.memo(1, i("MORE")), bytesOf(505));
    EXPECT_EQ(t.memo(2, i("MORE")), "");
    // The first memo written goes to block 1, since block 0 holds the memo file header.
    EXPECT_EQ(t.raw(0, i("NOTE")), "0000000001"); // the block number as ten digits
}

TEST(Dbf, DeletedRecordsAreLeftOutOfSelections) {
    const Fixture f;
    std::string bytes = readBytes(f.dbf);
    // 32 + 32 * 7 + 1 = 257: past the header, the seven descriptors and the terminator, the first
    // byte of record 0 is its deletion flag.
    bytes[32 + 32 * kFields.size() + 1] = '*'; // deletion flag of the first record
    writeBytes(f.dbf, bytes);
    const Table t = f.open();
    EXPECT_TRUE(t.deleted(0));
    EXPECT_FALSE(t.deleted(1));
    // select drops deleted records before the predicate is applied, so record 0 never appears,
    // even when the predicate accepts it.
    EXPECT_EQ(t.select([](std::size_t) { return true; }), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(t.select([](std::size_t r) { return r != 2; }), (std::vector<std::size_t>{1}));
}

TEST(Dbf, ReplacedMemoIsOnDiskAndLeavesEveryOtherMemoAlone) {
    const Fixture f;
    {
        Table t = f.open();
        t.setMemo(0, *t.fieldIndex("NOTE"), bytesOf(1500));
        // Record 2's 2000-byte memo is emptied while record 0's grows to 1500 bytes.
        t.setMemo(2, *t.fieldIndex("NOTE"), "");
        EXPECT_EQ(t.memo(0, *t.fieldIndex("NOTE")), bytesOf(1500));
    }
    // A header that lags behind the file must not lead to overwriting.
    std::string dbt = readBytes(f.dbt);
    // Sets the first four bytes to little-endian 1, the next-free-block value a fresh file would
    // have. Writing "neu" must still not land on blocks that other memos use.
    dbt[0] = 1;
    dbt[1] = dbt[2] = dbt[3] = 0;
    writeBytes(f.dbt, dbt);
    {
        Table t = f.open();
        t.setMemo(1, *t.fieldIndex("NOTE"), "neu");
    }
    const Table t = f.open();
    const auto note = *t.fieldIndex("NOTE");
    const auto more = *t.fieldIndex("MORE");
    // Every memo is checked after reopening, so an overwrite of any block would show here.
    EXPECT_EQ(t.memo(0, note), bytesOf(1500));
    EXPECT_EQ(t.memo(1, note), "neu");
    EXPECT_EQ(t.memo(2, note), "");
    EXPECT_EQ(t.memo(0, more), bytesOf(504));
    EXPECT_EQ(t.memo(1, more), bytesOf(505));
}

// Each case damages the table file; opening must refuse it.
struct DamagedTable {
    const char* what;
    std::function<void(std::string&)> damage;
};

TEST(Dbf, DamagedTablesAreRefusedWhenOpened) {
    const Fixture f;
    const std::string good = readBytes(f.dbf);
    const auto le16 = [](std::string& s, std::size_t at, unsigned v) {
        // Writes a 16-bit little-endian value into a header field.
        s[at] = static_cast<char>(v & 0xFF);
        s[at + 1] = static_cast<char>(v >> 8);
    };
    // The offsets are: 8, header length; 10, record length; 4, low byte of the record count (3
    // becomes 4); 32 + 11, first field's type; 32 * 6 + 16, NOTE's width; 256, the terminator;
    // 257, record 0's deletion flag.
    const std::vector<DamagedTable> cases = {
        {"shorter than a header", [](std::string& s) { s.resize(20); }},
        {"foreign version byte", [](std::string& s) { s[0] = '\x30'; }},
        {"header length too small", [&](std::string& s) { le16(s, 8, 40); }},
        {"header length past the end", [&](std::string& s) { le16(s, 8, 60000); }},
        {"record length not the fields' sum", [&](std::string& s) { le16(s, 10, 77); }},
        {"more records counted than present", [](std::string& s) { s[4] = 4; }},
        {"records cut off", [](std::string& s) { s.resize(s.size() - 40); }},
        {"field type unknown", [](std::string& s) { s[32 + 11] = 'X'; }},
        {"memo field not ten wide", [](std::string& s) { s[32 * 6 + 16] = 8; }},
        {"field list without terminator", [](std::string& s) { s[32 + 32 * 7] = 'Z'; }},
        {"damaged deletion flag", [](std::string& s) { s[32 + 32 * 7 + 1] = 'Q'; }},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        writeBytes(f.dbf, bytes);
        EXPECT_THROW(f.open(), DbfError) << c.what;
    }
    // Restoring the good bytes and opening without error shows that the refusals came from the
    // damage.
    writeBytes(f.dbf, good);
    EXPECT_NO_THROW(f.open());
}

TEST(Dbf, DamagedMemoPointersAndBlocksAreErrorsNotCrashes) {
    const Fixture f;
    const std::string goodDbf = readBytes(f.dbf);
    const std::string goodDbt = readBytes(f.dbt);
    const Table layout = f.open();
    const auto note = *layout.fieldIndex("NOTE");
    // Offset of record 0's ten-digit NOTE block number: record start, plus one flag byte, plus the
    // field's offset in the record.
    const std::size_t pointerAt =
        32 + 32 * kFields.size() + 1 + layout.fields()[note].offset; // record 0
    // Blocks are 512 bytes, so block 1, where record 0's NOTE memo starts, begins at byte 512.
    const std::size_t block1 = 512;
    const auto le32 = [](std::string& s, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            s[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    struct Case {
        const char* what;
        std::function<void(std::string& dbf, std::string& dbt)> damage;
    };
    // The memo header carries a signature at its start and a 32-bit length at +4. A length of 4 is
    // below the eight header bytes it includes.
    const std::vector<Case> cases = {
        {"pointer with letters",
         [&](std::string& d, std::string&) { d.replace(pointerAt, 10, "00000001x2"); }},
        {"pointer past the end",
         [&](std::string& d, std::string&) { d.replace(pointerAt, 10, "9999999999"); }},
        {"pointer into the middle of a memo",
         [&](std::string& d, std::string&) { d.replace(pointerAt, 10, "0000000006"); }},
        {"block without signature", [&](std::string&, std::string& t) { t[block1] = 'A'; }},
        {"length below the header", [&](std::string&, std::string& t) { le32(t, block1 + 4, 4); }},
        {"length past the end",
         [&](std::string&, std::string& t) { le32(t, block1 + 4, 0x7FFFFFF0u); }},
        {"memo file cut short", [&](std::string&, std::string& t) { t.resize(block1 + 6); }},
    };
    for (const auto& c : cases) {
        std::string dbf = goodDbf, dbt = goodDbt;
        c.damage(dbf, dbt);
        writeBytes(f.dbf, dbf);
        writeBytes(f.dbt, dbt);
        // Memo damage is not detected at open. Only the memo read throws, and other fields stay
        // readable.
        const Table t = f.open();
        EXPECT_THROW(t.memo(0, note), DbfError) << c.what;
        EXPECT_EQ(t.text(1, 0), "Sch\xFCrze") << c.what; // the rest of the table still reads
    }
}

TEST(Dbf, NumericFieldsHoldingTextAreErrors) {
    const Fixture f;
    std::string bytes = readBytes(f.dbf);
    const Table layout = f.open();
    const auto count = *layout.fieldIndex("COUNT");
    const std::size_t at = 32 + 32 * kFields.size() + 1 + layout.fields()[count].offset;
    // The text sits in COUNT of record 0. open() still succeeds, and integer() throws.
    bytes.replace(at, 5, " 1x2 ");
    writeBytes(f.dbf, bytes);
    EXPECT_THROW(f.open().integer(0, count), DbfError);
}

TEST(Dbf, NumbersBeyondSixtyFourBitsAreInvalidNotWrapped) {
    TempDir dir;
    const auto dbf = dir / "W.dbf";
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {" 9223372036854775807", INT64_MAX},    {"-9223372036854775808", INT64_MIN},
        {"00000000000000000042", 42},           {" 9223372036854775808", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"-9999999999999999999", std::nullopt},
        {"18446744073709551617", std::nullopt}, // 2^64 + 1: wraps to 1
    };
    // One 20-wide numeric field makes each record 21 bytes. Records start at 32 + 32 + 1 = 65.
    std::vector<std::vector<Value>> rows(std::size(cases), {std::int64_t{0}});
    writeTable(dbf, dir / "W.DBT", {{"BIG", 'N', 20}}, rows, Date{});
    std::string bytes = readBytes(dbf);
    for (std::size_t r = 0; r < std::size(cases); ++r)
        bytes.replace(32 + 32 + 1 + 21 * r + 1, 20, cases[r].first);
    writeBytes(dbf, bytes);
    const Table t = Table::open(dbf, dir / "W.DBT");
    for (std::size_t r = 0; r < std::size(cases); ++r) {
        if (cases[r].second)
            EXPECT_EQ(t.integer(r, 0), cases[r].second) << cases[r].first;
        else
            EXPECT_THROW(t.integer(r, 0), DbfError) << cases[r].first;
    }
}

// Random damage anywhere in both files: every outcome is a table or a
// DbfError, never a read outside the data (the sanitizer build watches).
TEST(Dbf, RandomlyDamagedFilesNeverCrashTheReader) {
    const Fixture f;
    const std::string goodDbf = readBytes(f.dbf);
    const std::string goodDbt = readBytes(f.dbt);
    // A fixed seed makes every round reproducible when a failure is reported.
    std::mt19937 random(20250131);
    int opened = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string dbf = goodDbf, dbt = goodDbt;
        // Odd rounds damage the memo file and even rounds the table file. Each round restarts from
        // the good bytes.
        std::string& victim = round % 2 ? dbt : dbf;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int k = 0; k < flips; ++k)
            victim[random() % victim.size()] = static_cast<char>(random() % 256);
        // Every 50th round also truncates the file at a random length.
        if (round % 50 == 0) victim.resize(random() % victim.size());
        writeBytes(f.dbf, dbf);
        writeBytes(f.dbt, dbt);
        try {
            const Table t = f.open();
            ++opened;
            for (std::size_t r = 0; r < t.recordCount(); ++r)
                for (std::size_t i = 0; i < t.fields().size(); ++i) {
                    // Read errors are caught per field, so one bad field does not stop the scan of
                    // the rest.
                    try {
                        switch (t.fields()[i].type) {
                        case 'N':
                            (void)t.integer(r, i);
                            break;
                        case 'L':
                            (void)t.logical(r, i);
                            break;
                        case 'M':
                            (void)t.memo(r, i);
                            break;
                        default:
                            (void)t.text(r, i);
                            break;
                        }
                    } catch (const DbfError&) {
                    }
                }
        } catch (const DbfError&) {
        }
    }
    // At least one damaged table must open, or the field readers above were never exercised.
    EXPECT_GT(opened, 0); // the damage was not all caught at the door
}

} // namespace
} // namespace quenlit::dbf
