// The question module's readers of outside files: the table with its memo
// file, the packed catalogue, and the report read back.
#include "FuzzTargets.h"

#include "Catalogue.h"
#include "CatalogueKey.h"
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
    for (std::size_t r = 0; r < t.recordCount() && r < 256; ++r) {
        for (std::size_t f = 0; f < t.fields().size(); ++f) {
            const auto& field = t.fields()[f];
            check(t.raw(r, f).size() == field.length, "a field reads as wide as it is");
            try {
                switch (field.type) {
                case 'N':
                case 'F':
                    t.integer(r, f);
                    break;
                case 'L':
                    t.logical(r, f);
                    break;
                case 'M':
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
    try {
        auto table = quenlit::QuestionTable::open(dir);
        for (int p = 0; p <= quenlit::kSheets; ++p) {
            for (const bool simplified : {false, true}) {
                const auto selection = table.select(p, simplified);
                const auto points = table.totalPoints(selection);
                check(points >= 0 &&
                          static_cast<qint64>(points) <= static_cast<qint64>(selection.size()) *
                                                             quenlit::QuestionTable::kMaxPoints,
                      "the points of a selection are within what its questions can have");
            }
        }
        if (table.size() > 0) table.saveAnswer(0, QStringLiteral("<p>Kanal 16</p>"));
    } catch (const quenlit::dbf::DbfError&) {
        // Refused with the module's message.
    }
}

} // namespace

void dbfTable(const std::uint8_t* data, std::size_t size) {
    std::uint32_t tableSize = 0;
    if (size >= 4) std::memcpy(&tableSize, data, 4); // little-endian machines only
    const std::string_view rest(reinterpret_cast<const char*>(data) +
                                    std::min<std::size_t>(4, size),
                                size - std::min<std::size_t>(4, size));
    const auto split = std::min<std::size_t>(tableSize, rest.size());
    const auto dir = workDir() / "table";
    std::filesystem::create_directories(dir);
    put(dir / quenlit::kTableName, rest.substr(0, split));
    put(dir / quenlit::kMemoName, rest.substr(split));
    try {
        readEveryField(
            quenlit::dbf::Table::open(dir / quenlit::kTableName, dir / quenlit::kMemoName));
    } catch (const quenlit::dbf::DbfError&) {
    }
    openAsTheWindowDoes(dir);
}

void archive(const std::uint8_t* data, std::size_t size) {
    const auto path = workDir() / quenlit::kArchiveName;
    const auto root = workDir() / "extracted";
    std::filesystem::create_directories(root);
    put(path, {reinterpret_cast<const char*>(data), size});
    const auto catalogue = quenlit::provisionCatalogue(
        path, QString::fromLatin1(quenlit::kDefaultArchivePassword), root);
    if (!catalogue.ok()) {
        check(std::filesystem::is_empty(root), "a refused archive leaves nothing behind");
        return;
    }
    check(std::filesystem::exists(catalogue.directory() / quenlit::kTableName) &&
              std::filesystem::exists(catalogue.directory() / quenlit::kMemoName),
          "a provided catalogue has its table and memo file");
    openAsTheWindowDoes(catalogue.directory());
}

void rtf(const std::uint8_t* data, std::size_t size) {
    const auto document = quenlit::readRtf({reinterpret_cast<const char*>(data), size});
    if (!document) return;
    for (const auto& paragraph : document->paragraphs) {
        paragraph.text();
        check(paragraph.halfPoints > 0, "an empty line has a height");
        for (const auto& run : paragraph.runs)
            check(run.halfPoints > 0 && run.colour >= 0, "text has a size and a colour");
    }
}

} // namespace brelvox::fuzz
