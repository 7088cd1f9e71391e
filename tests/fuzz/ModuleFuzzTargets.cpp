// The question module's readers of outside files: the table with its memo
// file, the packed catalogue, and the report read back.
#include "FuzzTargets.h"

#include "Catalogue.h"
#include "CatalogueKey.h"
#include "ChoiceSheet.h"
#include "Dbf.h"
#include "Provision.h"
#include "QuestionTable.h"
#include "RtfReader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace brelvox::fuzz {
namespace {

// Every field of every record, the way the window and the report read them.
void readEveryField(const quenlit::dbf::Table& t) {
    using quenlit::dbf::DbfError;
    // Only the first 256 records are visited, which bounds the time a header claiming a huge
    // record count can cost. The width check sits outside the try, so it must hold even for fields
    // whose typed read throws.
    for (std::size_t r = 0; r < t.recordCount() && r < 256; ++r) {
        for (std::size_t f = 0; f < t.fields().size(); ++f) {
            const auto& field = t.fields()[f];
            check(t.raw(r, f).size() == field.length, "a field reads as wide as it is");
            try {
                // The type letter picks the read the window uses for that column: 'N' and 'F' as
                // integers, 'L' as logical, 'M' through the memo file, any other letter as text. A
                // DbfError ends only this field, and the loop goes on.
                switch (field.type) {
                case 'N':
                case 'F':
                    t.integer(r, f);
                    break;
                case 'L':
                    t.logical(r, f);
                    break;
                case 'M':
                    // Whatever lengths the memo file claims, a memo handed out must stay within
                    // Table::kMaxMemoSize.
                    check(t.memo(r, f).size() <= quenlit::dbf::Table::kMaxMemoSize,
                          "a memo is never larger than allowed");
                    break;
                default:
                    t.text(r, f);
                }
            } catch (const DbfError&) {
                // A damaged field: the window refuses the table.
            }
        }
    }
}

// The table as the exam window opens it: selections, their points, and the
// one field it writes back.
void openAsTheWindowDoes(const std::filesystem::path& dir) {
    // Opening goes through QuestionTable rather than the plain reader, so the module's own checks
    // apply. A DbfError from any step, saveAnswer included, ends the whole walk.
    try {
        auto table = quenlit::QuestionTable::open(dir);
        // p runs from 0 through kSheets inclusive, and each value is tried both plain and
        // simplified, giving 2 * (kSheets + 1) selections.
        for (int p = 0; p <= quenlit::kSheets; ++p) {
            for (const bool simplified : {false, true}) {
                const auto selection = table.select(p, simplified);
                const auto points = table.totalPoints(selection);
                // Both sides are widened to qint64 before multiplying, so a large selection times
                // kMaxPoints cannot overflow int. With 3 selected questions, the total may be at
                // most 3 * kMaxPoints.
                check(points >= 0 &&
                          static_cast<qint64>(points) <= static_cast<qint64>(selection.size()) *
                                                             quenlit::QuestionTable::kMaxPoints,
                      "the points of a selection are within what its questions can have");
            }
        }
        // The one write-back runs after every read, and only when record 0 exists.
        if (table.size() > 0) table.saveAnswer(0, QStringLiteral("<p>Kanal 16</p>"));
    } catch (const quenlit::dbf::DbfError&) {
        // Refused with the module's message.
    }
}

} // namespace

// The first four bytes are copied as they lie in memory, so they read as little-endian only on
// such machines. With fewer than four bytes, tableSize stays 0 and rest is empty, so both files
// are written empty.
void dbfTable(const std::uint8_t* data, std::size_t size) {
    std::uint32_t tableSize = 0;
    if (size >= 4) std::memcpy(&tableSize, data, 4); // little-endian machines only
    const std::string_view rest(reinterpret_cast<const char*>(data) +
                                    std::min<std::size_t>(4, size),
                                size - std::min<std::size_t>(4, size));
    // The split is clamped to the bytes present. For example, a prefix of 1000 followed by 300
    // bytes puts all 300 into the table and leaves the memo file empty.
    const auto split = std::min<std::size_t>(tableSize, rest.size());
    const auto dir = workDir() / "table";
    std::filesystem::create_directories(dir);
    // Both files are written again for each input, so the table and memo of the previous input
    // never mix with this one.
    put(dir / quenlit::kTableName, rest.substr(0, split));
    put(dir / quenlit::kMemoName, rest.substr(split));
    // A refusal from the plain reader is swallowed here so that the window's own open below still
    // runs on the same two files.
    try {
        readEveryField(
            quenlit::dbf::Table::open(dir / quenlit::kTableName, dir / quenlit::kMemoName));
    } catch (const quenlit::dbf::DbfError&) {
    }
    openAsTheWindowDoes(dir);
}

void choiceTable(const std::uint8_t* data, std::size_t size) {
    // A question table of five questions, made once: the answer table is
    // read against it, as the exam window reads it against the catalogue.
    static const std::filesystem::path dir = [] {
        // The catalogue is built once per process inside the static initializer. Each input
        // afterwards only replaces the answer table beside it.
        const auto d = workDir() / "choice";
        std::filesystem::create_directories(d);
        std::vector<std::vector<quenlit::dbf::Value>> records;
        // Question numbers are 1 to 5, and nr % 2 + 1 alternates the area: odd numbers get area 2
        // and even numbers area 1, e.g. nr 3 gives 2 and nr 4 gives 1.
        for (int nr = 1; nr <= 5; ++nr) {
            quenlit::CatalogueEntry e;
            e.frage = QStringLiteral("<p>Frage %1</p>").arg(nr);
            e.bereich = QStringLiteral("Gebiet %1").arg(nr % 2 + 1);
            e.stichworte = {QStringLiteral("kanal")};
            e.loesung = QStringLiteral("<p>Kanal 16</p>");
            e.bereichId = nr % 2 + 1;
            e.frnr = nr;
            e.bogen = 1;
            e.punkte = 2;
            records.push_back(quenlit::catalogueRecord(e));
        }
        quenlit::writeCatalogueTable(d, records);
        return d;
    }();
    put(dir / quenlit::kChoiceTableName, {reinterpret_cast<const char*>(data), size});
    try {
        const auto table = quenlit::QuestionTable::open(dir);
        const auto pool = quenlit::loadChoiceQuestions(table, dir);
        // A present answer table must either load or throw DbfError. An empty result with the file
        // there breaks the rule.
        check(pool.has_value(), "a present answer table is read or refused, never passed over");
        for (const auto& q : *pool) {
            // Only frnr 1 to 5 exist in the fixed catalogue, so an answer row naming any other
            // number must not reach the pool.
            check(q.frnr >= 1 && q.frnr <= 5, "only questions of the catalogue have answers");
            for (const auto& answer : q.answers)
                check(!answer.trimmed().isEmpty(), "a question on the sheet has four answers");
        }
        // A sheet drawn from what was read: no question twice.
        quenlit::ChoiceRandom random(7);
        // The fixed seed 7 makes each pool give the same draw on every run, so a failure
        // reproduces.
        const auto drawn = quenlit::drawChoiceSheet(*pool, random);
        // Sorting a copy puts any repeated index next to its twin, so adjacent_find finds
        // duplicates in one pass.
        std::vector<std::size_t> sorted(drawn);
        std::sort(sorted.begin(), sorted.end());
        check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(),
              "a sheet asks no question twice");
        for (std::size_t i : drawn)
            check(i < pool->size(), "a sheet draws from the pool");
    } catch (const quenlit::dbf::DbfError&) {
        // Refused with the module's message.
    }
}

void archive(const std::uint8_t* data, std::size_t size) {
    const auto path = workDir() / quenlit::kArchiveName;
    const auto root = workDir() / "extracted";
    // The root exists before provisioning so the emptiness check below has a folder to inspect
    // even when the archive is refused.
    std::filesystem::create_directories(root);
    put(path, {reinterpret_cast<const char*>(data), size});
    const auto catalogue = quenlit::provisionCatalogue(
        path, QString::fromLatin1(quenlit::kDefaultArchivePassword), root);
    if (!catalogue.ok()) {
        check(std::filesystem::is_empty(root), "a refused archive leaves nothing behind");
        return;
    }
    // An accepted archive must yield both the table and its memo file, and then goes through the
    // same window walk as a table given directly.
    check(std::filesystem::exists(catalogue.directory() / quenlit::kTableName) &&
              std::filesystem::exists(catalogue.directory() / quenlit::kMemoName),
          "a provided catalogue has its table and memo file");
    openAsTheWindowDoes(catalogue.directory());
}

void rtf(const std::uint8_t* data, std::size_t size) {
    const auto document = quenlit::readRtf({reinterpret_cast<const char*>(data), size});
    // An input the reader refuses gives no document, and there is nothing more to check.
    if (!document) return;
    for (const auto& paragraph : document->paragraphs) {
        // The text is built only for its own work and then dropped, so only a crash or a sanitizer
        // report can fail this step.
        paragraph.text();
        check(paragraph.halfPoints > 0, "an empty line has a height");
        for (const auto& run : paragraph.runs)
            check(run.halfPoints > 0 && run.colour >= 0, "text has a size and a colour");
    }
}

} // namespace brelvox::fuzz
